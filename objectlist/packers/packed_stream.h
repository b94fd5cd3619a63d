#pragma once
// The packed stream container every stored object list passes through. Layout, integers little
// endian: coder id (4 bytes, "WRZL" for the LZRW1/KH coder, "!HZL" for the LZH coder), the
// unpacked size (uint32, below 2^31), then the coded data: for LZRW1/KH a sequence of blocks,
// each a uint16 length and one block (a chunk of 32768 bytes each, the first shorter chunk
// being the last, so a multiple of 32768 ends with the empty block 80); for LZH one bit stream
// up to the end.

#include <cstdint>
#include <memory>

#include "objectlist/packers/lzh.h"
#include "objectlist/packers/lzrw1kh.h"
#include "platform/exception.h"
#include "platform/stream.h"

namespace objectlist {

BRIMLOW_DECLARE_EXCEPTION(ELzrw1Exception, platform::Exception);

enum class TCompressMode : uint8_t {
  Good = 0,  // LZH coder
  Fast = 1,  // LZRW1/KH coder
  Auto = 2,  // chosen per input by Advise
};

constexpr uint32_t kLzrw1Id = 0x4C5A5257;  // "WRZL"
constexpr uint32_t kLzhId = 0x4C5A4821;    // "!HZL"

// Failures raise ELzrw1Exception (ElzhException when the LZH tables cannot be allocated).
// A failure while writing leaves a memory output cut to the bytes written so far. A plain
// memory stream (not a class derived from it) is read and written in place; a memory output
// is sized for the stored size before unpacking, as far as the coded data could fill it.
class Tlzrw1 {
 public:
  Tlzrw1();
  ~Tlzrw1();
  Tlzrw1(const Tlzrw1&) = delete;
  Tlzrw1& operator=(const Tlzrw1&) = delete;

  platform::TStream* GetInputStream() const { return FInputStream; }
  void SetInputStream(platform::TStream* Stream) { FInputStream = Stream; }
  platform::TStream* GetOutputStream() const { return FOutputStream; }
  void SetOutputStream(platform::TStream* Stream) { FOutputStream = Stream; }
  TCompressMode GetCompressMode() const { return FCompressMode; }
  void SetCompressMode(TCompressMode Mode) { FCompressMode = Mode; }
  int32_t GetThreshold() const { return FThreshold; }
  void SetThreshold(int32_t Threshold) { FThreshold = Threshold; }

  // Packs InputStream from its position to its end into a container written at the position
  // of OutputStream; answers the bytes written, header included.
  int32_t Compress();
  // Unpacks the container at the position of InputStream to the position of OutputStream;
  // answers the bytes written.
  int32_t Decompress();
  // Fast when two sample chunks of the input shrink below Threshold percent with the fast
  // coder, else Good; inputs below three chunks are Good (and set the packer's mode to Good).
  // Leaves the input position where it was.
  TCompressMode Advise();

 private:
  struct BufferScope;

  // Not zeroed: every operation reads only what it has written, and untouched, their pages
  // are never faulted in.
  void AllocateBuffers();
  // Answers the input position; fails for a stream that cannot report its position.
  int64_t CheckPositions();
  void PresizeOutput(int64_t Estimate);
  void ReserveOutput(int64_t Estimate);
  void CutOutput();
  template <typename Body>
  void RunBody(int64_t Estimate, Body&& body);

  void ReadExact(void* Buffer, int64_t Count);
  void WriteExact(const void* Buffer, int64_t Count);
  uint32_t ReadLE(int Count);
  void WriteLE(uint32_t Value, int Count);

  // Both answer the number of input bytes packed.
  int64_t PackFast();
  int64_t PackGood();
  void UnpackFast(uint32_t StoredSize);
  void UnpackGood(uint32_t StoredSize);

  TReadProc MakeReadProc();
  TWriteProc MakeWriteProc();
  void ReadProc(uint8_t* DTA, uint16_t NBytes, uint16_t& Bytes_Got);
  void WriteProc(const uint8_t* DTA, uint16_t NBytes, uint16_t& Bytes_Put);
  void FlushLzhOutput();

  std::unique_ptr<TLZH> FLZH;
  std::unique_ptr<TLZR> FLZR;
  TCompressMode FCompressMode = TCompressMode::Good;
  platform::TStream* FInputStream = nullptr;
  platform::TStream* FOutputStream = nullptr;
  int32_t FThreshold = 40;

  // Work buffers, allocated for one operation only. The LZH byte source and sink use them.
  std::unique_ptr<BufferArray> SRCBuf;
  std::unique_ptr<BufferArray> DSTBuf;
  int32_t SRCSize = 0;
  int32_t DSTSize = 0;
  uint32_t Identifier = 0;
  uint32_t CompIdentifier = 0;
  // Bytes written by the running operation. Kept wide so that a runaway output is caught
  // before it passes the 32-bit answer.
  int64_t OutSize = 0;
  int64_t Size = 0;
  int32_t Buf = 0;
  uint16_t PosnR = 1;
  uint16_t PosnW = 1;
};

}  // namespace objectlist
