#pragma once
// The fast block coder of the stream packer: LZ77 with a single-probe hash table, 12-bit
// offsets, 4-bit lengths and run items. One chunk of at most 32768 bytes becomes one block;
// blocks are independent of each other.
//
// Block: flag byte (0x80 stored, anything else coded; the coder writes 0x40), then either the
// chunk itself or groups of a 16-bit control word (high byte first, one bit per item from the
// top: 0 literal, 1 copy) and up to 16 items. A copy item is D * 16 + (length - 3) for
// D = 1..4095 (length 3..18), or a run: 00, count - 16 (2 bytes, high first), the byte.

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/exception.h"

namespace objectlist {

BRIMLOW_DECLARE_EXCEPTION(ELzrw1KHCompressor, platform::Exception);

// A chunk or block length. A full chunk stored unpacked is one byte longer than a chunk.
using BufferSize = uint16_t;

constexpr int32_t kChunkSize = 32768;
constexpr int32_t kMaxBlockSize = kChunkSize + 1;

// Holds a chunk or a block. The 15 bytes past a chunk are slack: the coder writes a few bytes
// beyond the chunk length before it notices that storing the chunk is shorter.
using BufferArray = std::array<uint8_t, kChunkSize + 15>;

using HashTable = std::array<int16_t, 4096>;

class TLZR {
 public:
  // ELzrw1KHCompressor when the hash table cannot be allocated.
  TLZR();

  // Codes the first SourceSize (<= 32768) bytes of Source into Dest; answers the block length.
  BufferSize Compression(const BufferArray& Source, BufferArray& Dest, BufferSize SourceSize);
  // The same for a chunk of at most 32768 bytes anywhere in memory; reads no byte past it.
  BufferSize CompressChunk(std::span<const uint8_t> Chunk, BufferArray& Dest);

  // Decodes the block of SourceSize bytes in Source into Dest, as DecodeLzrw1khBlock.
  BufferSize Decompression(const BufferArray& Source, BufferArray& Dest, uint32_t SourceSize);

 private:
  std::unique_ptr<HashTable> Hash;
};

// Decodes Block into Dest; answers the bytes produced. A block that breaks the format's limits
// (longer than 32769 bytes, an item cut off, more output than 32768 bytes or than Dest holds, a
// copy from before the first output byte) raises ELzrw1KHCompressor; Dest then holds what was
// decoded before the faulty item, and maybe more bytes behind them.
size_t DecodeLzrw1khBlock(std::span<const uint8_t> Block, std::span<uint8_t> Dest);

}  // namespace objectlist
