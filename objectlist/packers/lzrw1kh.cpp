#include "objectlist/packers/lzrw1kh.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <new>

namespace objectlist {

namespace {

constexpr uint8_t kFlagCoded = 0x40;
constexpr uint8_t kFlagStored = 0x80;
constexpr int32_t kMaxOffset = 4095;
constexpr int32_t kMinMatch = 3;
constexpr int32_t kMaxMatch = 18;
constexpr int32_t kMinRun = 16;
constexpr int32_t kMaxRun = 4095;
// The bytes a copy item moves as three blocks of 8, its longest length rounded up.
constexpr size_t kLongestMatchBlock = 24;
// What the items of one control word read at most without runs (15 copy items of two bytes,
// then a literal block of 16 bytes), and write at most (15 copies of the longest length, then
// the last item moved as 24 bytes).
constexpr size_t kWordInput = 15 * 2 + 16;
constexpr size_t kWordOutput = 15 * kMaxMatch + kLongestMatchBlock;

const char kCorruptBlock[] = "Packer - Fehler beim Einlesen des Streames!";

// Only bits 4 to 15 of the product count; unsigned so that the product wraps, never overflows.
uint32_t HashAt(const uint8_t* p) {
  const uint32_t key = ((((uint32_t{p[0]} << 4) ^ p[1]) << 4) ^ p[2]);
  return ((key * 40543u) >> 4) & 0xFFF;
}

uint64_t Load64(const uint8_t* p) {
  uint64_t value;
  std::memcpy(&value, p, sizeof value);
  return value;
}

// The number of equal bytes in front of the first differing one of two 8-byte loads; Diff is
// their exclusive or, not zero.
size_t EqualBytes(uint64_t Diff) {
  return static_cast<size_t>(std::endian::native == std::endian::little ? std::countr_zero(Diff)
                                                                        : std::countl_zero(Diff)) /
         8;
}

// Copies Length bytes from Offset bytes back to To. With RoomForBlocks (kLongestMatchBlock
// bytes writable at To) and an offset of at least 8, as three 8-byte blocks: each block then
// reads only bytes that are final already, the same as the forward byte copy; bytes past Length
// are overwritten by later items. Otherwise byte by byte: an offset shorter than the copy
// repeats the last bytes.
void CopyMatch(uint8_t* To, size_t Offset, size_t Length, bool RoomForBlocks) {
  const uint8_t* from = To - Offset;
  if (Offset >= 8 && RoomForBlocks) {
    std::memcpy(To, from, 8);
    std::memcpy(To + 8, from + 8, 8);
    std::memcpy(To + 16, from + 16, 8);
  } else {
    for (size_t k = 0; k < Length; ++k) To[k] = from[k];
  }
}

// How many of the Room bytes at P repeat P[0], P[0] included, at most kMaxRun; eight bytes a
// step where all eight lie inside.
size_t RunLength(const uint8_t* p, size_t room) {
  const size_t limit = std::min(room, static_cast<size_t>(kMaxRun));
  if (limit < 2 || p[1] != p[0]) return 1;
  const uint64_t pattern = uint64_t{p[0]} * 0x0101010101010101u;
  size_t run = 2;
  for (; run + 8 <= limit; run += 8) {
    const uint64_t diff = Load64(p + run) ^ pattern;
    if (diff != 0) return run + EqualBytes(diff);
  }
  while (run < limit && p[run] == p[0]) ++run;
  return run;
}

// How many bytes at A equal those at B, at most kMaxMatch and Room (the bytes left at A).
size_t MatchLength(const uint8_t* a, const uint8_t* b, size_t room) {
  if (room >= static_cast<size_t>(kMaxMatch)) {
    uint64_t diff = Load64(a) ^ Load64(b);
    if (diff != 0) return EqualBytes(diff);
    diff = Load64(a + 8) ^ Load64(b + 8);
    if (diff != 0) return 8 + EqualBytes(diff);
    return a[16] != b[16] ? 16 : a[17] != b[17] ? 17 : 18;
  }
  size_t match = 0;
  while (match < room && a[match] == b[match]) ++match;
  return match;
}

void PutWord(uint8_t* dest, uint32_t value) {
  dest[0] = static_cast<uint8_t>(value >> 8);
  dest[1] = static_cast<uint8_t>(value);
}

}  // namespace

TLZR::TLZR() {
  try {
    // Left as it comes: each chunk packed fills it first, and a packer that only unpacks
    // never touches its pages.
    Hash = std::make_unique_for_overwrite<HashTable>();
  } catch (const std::bad_alloc&) {
    throw ELzrw1KHCompressor(
        "Packer - Für das Erstellen der HASH - Tabelle steht nicht genügend Speicher zur "
        "Verfügung");
  }
}

BufferSize TLZR::Compression(const BufferArray& Source, BufferArray& Dest, BufferSize SourceSize) {
  return CompressChunk(std::span(Source.data(), std::min<size_t>(SourceSize, kChunkSize)), Dest);
}

BufferSize TLZR::CompressChunk(std::span<const uint8_t> Chunk, BufferArray& Dest) {
  const int32_t size = static_cast<int32_t>(std::min<size_t>(Chunk.size(), kChunkSize));
  const uint8_t* src = Chunk.data();
  uint8_t* dst = Dest.data();
  int16_t* const table = Hash->data();
  // An empty slot lies further back than any offset reaches, so one comparison rejects it.
  std::fill_n(table, Hash->size(), std::numeric_limits<int16_t>::min());

  dst[0] = kFlagCoded;
  int32_t x = 0;
  int32_t y = 3;
  int32_t z = 1;
  int32_t bit = 0;
  uint32_t command = 0;
  // Y may pass the chunk length by at most 6 bytes (a control word and a run) before the loop
  // ends; the slack of BufferArray holds them.
  while (x < size && y <= size) {
    if (bit > 15) {
      PutWord(dst + z, command);
      z = y;
      y += 2;
      bit = 0;
    }
    ++bit;
    const uint8_t* const p = src + x;
    const int32_t left = size - x;
    // Only a run of kMinRun bytes or more becomes a run item: test its first 16 bytes at once
    // (bytes 0 to 8 equal, and bytes 7 to 15), which rules out nearly every position.
    static_assert(kMinRun == 16);
    if (left >= kMinRun && Load64(p) == Load64(p + 1) && Load64(p + 7) == Load64(p + 8)) {
      const int32_t run = static_cast<int32_t>(RunLength(p, static_cast<size_t>(left)));
      if (run >= kMinRun) {
        dst[y] = 0;
        PutWord(dst + y + 1, static_cast<uint32_t>(run - kMinRun));
        dst[y + 3] = p[0];
        y += 4;
        x += run;
        command = (command << 1) | 1;
        continue;
      }
    }
    // With fewer than three bytes left no match is possible; skipping the probe keeps the
    // hash from reading past the chunk.
    if (left >= kMinMatch) {
      int16_t* const slot = table + HashAt(p);
      const int32_t from = *slot;
      int32_t match = 0;
      if (x - from <= kMaxOffset) {
        match = static_cast<int32_t>(MatchLength(p, src + from, static_cast<size_t>(left)));
      }
      // Stored after the comparison, so that its loads need not wait for the store.
      *slot = static_cast<int16_t>(x);
      if (match >= kMinMatch) {
        PutWord(dst + y, static_cast<uint32_t>((x - from) * 16 + (match - kMinMatch)));
        y += 2;
        x += match;
        command = (command << 1) | 1;
        continue;
      }
    }
    dst[y] = p[0];
    y += 1;
    x += 1;
    command <<= 1;
  }
  PutWord(dst + z, (command << (16 - bit)) & 0xFFFF);

  if (y > size) {
    dst[0] = kFlagStored;
    // An empty chunk may lie nowhere.
    if (size > 0) std::memcpy(dst + 1, src, static_cast<size_t>(size));
    return static_cast<BufferSize>(size + 1);
  }
  return static_cast<BufferSize>(y);
}

BufferSize TLZR::Decompression(const BufferArray& Source, BufferArray& Dest, uint32_t SourceSize) {
  if (SourceSize > static_cast<uint32_t>(kMaxBlockSize)) throw ELzrw1KHCompressor(kCorruptBlock);
  return static_cast<BufferSize>(
      DecodeLzrw1khBlock(std::span(Source.data(), SourceSize), std::span(Dest.data(), kChunkSize)));
}

// Bounds are checked once per item, never per byte. Literals and copies move in blocks of 16
// or 8 bytes where both areas have room for the whole block; a block may write past the item's
// end, into output that later items overwrite. A copy moved in blocks of C bytes is the same
// as the forward byte copy when its offset is at least C: each block then reads only bytes
// that are final already.
size_t DecodeLzrw1khBlock(std::span<const uint8_t> Block, std::span<uint8_t> Dest) {
  if (Block.size() > static_cast<size_t>(kMaxBlockSize)) throw ELzrw1KHCompressor(kCorruptBlock);
  const size_t size = Block.size();
  if (size <= 1) return 0;
  const uint8_t* src = Block.data();
  uint8_t* dst = Dest.data();
  const size_t limit = std::min(Dest.size(), static_cast<size_t>(kChunkSize));
  if (src[0] == kFlagStored) {
    if (size - 1 > limit) throw ELzrw1KHCompressor(kCorruptBlock);
    std::memcpy(dst, src + 1, size - 1);
    return size - 1;
  }
  if (size < 3) throw ELzrw1KHCompressor(kCorruptBlock);

  size_t x = 3;
  size_t y = 0;
  // The control word's unread bits, left-aligned, and how many of them are left.
  uint32_t command = ((uint32_t{src[1]} << 8) | src[2]) << 16;
  uint32_t bits = 16;
  for (;;) {
    // Most control words lie where neither the block nor the chunk can end within their 16
    // items: these need no bounds test per item. A run, a copy from before the output's start
    // and the words near either end go the careful way below, from the item they reached.
    if (size - x >= kWordInput && limit - y >= kWordOutput) {
      while (bits > 0) {
        if ((command & 0x80000000u) == 0) {
          const uint32_t n = std::min(static_cast<uint32_t>(std::countl_zero(command | 1)), bits);
          std::memcpy(dst + y, src + x, 16);
          x += n;
          y += n;
          command <<= n;
          bits -= n;
          continue;
        }
        const size_t offset = (size_t{src[x]} << 4) | (src[x + 1] >> 4);
        // Offset 0 (a run) wraps round to the largest value.
        if (offset - 1 >= y) break;
        const size_t length = (src[x + 1] & 0x0F) + kMinMatch;
        CopyMatch(dst + y, offset, length, true);  // kWordOutput leaves room for the blocks
        y += length;
        x += 2;
        command <<= 1;
        --bits;
      }
    }
    while (bits > 0 && x < size) {
      if ((command & 0x80000000u) == 0) {
        // The literals up to the next copy item, the control word's end or the block's end.
        const size_t zeros = command == 0 ? 32 : static_cast<size_t>(std::countl_zero(command));
        const size_t n = std::min({zeros, size_t{bits}, size - x});
        if (n > limit - y) throw ELzrw1KHCompressor(kCorruptBlock);
        if (size - x >= 16 && limit - y >= 16) {
          std::memcpy(dst + y, src + x, 16);
        } else {
          std::memcpy(dst + y, src + x, n);
        }
        x += n;
        y += n;
        command <<= n;
        bits -= static_cast<uint32_t>(n);
        continue;
      }
      if (size - x < 2) throw ELzrw1KHCompressor(kCorruptBlock);
      const size_t offset = (size_t{src[x]} << 4) | (src[x + 1] >> 4);
      if (offset == 0) {
        if (size - x < 4) throw ELzrw1KHCompressor(kCorruptBlock);
        // The high nibble of the second byte belongs to D, so a run is at most 4111 bytes.
        const size_t count = ((size_t{src[x + 1]} << 8) | src[x + 2]) + kMinRun;
        if (count > limit - y) throw ELzrw1KHCompressor(kCorruptBlock);
        std::memset(dst + y, src[x + 3], count);
        y += count;
        x += 4;
      } else {
        const size_t length = (src[x + 1] & 0x0F) + kMinMatch;
        if (offset > y || length > limit - y) throw ELzrw1KHCompressor(kCorruptBlock);
        CopyMatch(dst + y, offset, length, limit - y >= kLongestMatchBlock);
        y += length;
        x += 2;
      }
      command <<= 1;
      --bits;
    }
    if (x >= size) return y;
    // A control word must be followed by at least one item.
    if (size - x < 3) throw ELzrw1KHCompressor(kCorruptBlock);
    command = ((uint32_t{src[x]} << 8) | src[x + 1]) << 16;
    bits = 16;
    x += 2;
  }
}

}  // namespace objectlist
