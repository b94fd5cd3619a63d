#include "objectlist/packers/lzrw1kh.h"

#include <algorithm>
#include <cstring>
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

const char kCorruptBlock[] = "Packer - Fehler beim Einlesen des Streames!";

// Only bits 4 to 15 of the product count; unsigned so that the product wraps, never overflows.
uint32_t HashAt(const uint8_t* p) {
  const uint32_t key = ((((uint32_t{p[0]} << 4) ^ p[1]) << 4) ^ p[2]);
  return ((key * 40543u) >> 4) & 0xFFF;
}

void PutWord(uint8_t* dest, uint32_t value) {
  dest[0] = static_cast<uint8_t>(value >> 8);
  dest[1] = static_cast<uint8_t>(value);
}

}  // namespace

TLZR::TLZR() {
  try {
    Hash = std::make_unique<HashTable>();
  } catch (const std::bad_alloc&) {
    throw ELzrw1KHCompressor(
        "Packer - Für das Erstellen der HASH - Tabelle steht nicht genügend Speicher zur "
        "Verfügung");
  }
}

BufferSize TLZR::Compression(const BufferArray& Source, BufferArray& Dest, BufferSize SourceSize) {
  const int32_t size = std::min<int32_t>(SourceSize, kChunkSize);
  const uint8_t* src = Source.data();
  uint8_t* dst = Dest.data();
  HashTable& table = *Hash;
  table.fill(-1);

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
    int32_t run = 1;
    while (x + run < size && run < kMaxRun && src[x + run] == src[x]) ++run;
    if (run >= kMinRun) {
      dst[y] = 0;
      PutWord(dst + y + 1, static_cast<uint32_t>(run - kMinRun));
      dst[y + 3] = src[x];
      y += 4;
      x += run;
      command = (command << 1) | 1;
    } else {
      int32_t match = 0;
      int32_t from = 0;
      // With fewer than three bytes left no match is possible; skipping the probe keeps the
      // hash from reading past the chunk.
      if (x + kMinMatch <= size) {
        int16_t& slot = table[HashAt(src + x)];
        from = slot;
        if (from != -1 && x - from <= kMaxOffset) {
          while (match < kMaxMatch && x + match < size && src[x + match] == src[from + match]) {
            ++match;
          }
        }
        slot = static_cast<int16_t>(x);
      }
      if (match >= kMinMatch) {
        PutWord(dst + y, static_cast<uint32_t>((x - from) * 16 + (match - kMinMatch)));
        y += 2;
        x += match;
        command = (command << 1) | 1;
      } else {
        dst[y] = src[x];
        y += 1;
        x += 1;
        command <<= 1;
      }
    }
    ++bit;
  }
  PutWord(dst + z, (command << (16 - bit)) & 0xFFFF);

  if (y > size) {
    dst[0] = kFlagStored;
    std::memcpy(dst + 1, src, static_cast<size_t>(size));
    return static_cast<BufferSize>(size + 1);
  }
  return static_cast<BufferSize>(y);
}

BufferSize TLZR::Decompression(const BufferArray& Source, BufferArray& Dest, uint32_t SourceSize) {
  if (SourceSize > static_cast<uint32_t>(kMaxBlockSize)) throw ELzrw1KHCompressor(kCorruptBlock);
  const int32_t size = static_cast<int32_t>(SourceSize);
  if (size <= 1) return 0;
  const uint8_t* src = Source.data();
  uint8_t* dst = Dest.data();
  if (src[0] == kFlagStored) {
    std::memcpy(dst, src + 1, static_cast<size_t>(size - 1));
    return static_cast<BufferSize>(size - 1);
  }
  if (size < 3) throw ELzrw1KHCompressor(kCorruptBlock);

  int32_t x = 3;
  int32_t y = 0;
  uint32_t command = (uint32_t{src[1]} << 8) | src[2];
  int32_t bit = 16;
  auto need = [&](int32_t in_bytes) {
    if (x + in_bytes > size) throw ELzrw1KHCompressor(kCorruptBlock);
  };
  while (x < size) {
    if (bit == 0) {
      need(2);
      command = (uint32_t{src[x]} << 8) | src[x + 1];
      x += 2;
      bit = 16;
      // A control word must be followed by at least one item.
      need(1);
    }
    if ((command & 0x8000) == 0) {
      if (y >= kChunkSize) throw ELzrw1KHCompressor(kCorruptBlock);
      dst[y++] = src[x++];
    } else {
      need(2);
      const int32_t offset = (int32_t{src[x]} << 4) | (src[x + 1] >> 4);
      if (offset == 0) {
        need(4);
        // The high nibble of the second byte belongs to D, so a run is at most 4111 bytes.
        const int32_t count = ((int32_t{src[x + 1]} << 8) | src[x + 2]) + kMinRun;
        if (count > kChunkSize - y) throw ELzrw1KHCompressor(kCorruptBlock);
        std::memset(dst + y, src[x + 3], static_cast<size_t>(count));
        y += count;
        x += 4;
      } else {
        const int32_t length = (src[x + 1] & 0x0F) + kMinMatch;
        if (offset > y || length > kChunkSize - y) throw ELzrw1KHCompressor(kCorruptBlock);
        if (offset >= length) {
          std::memcpy(dst + y, dst + y - offset, static_cast<size_t>(length));
          y += length;
        } else {
          // Byte by byte: an offset shorter than the length repeats the last bytes.
          for (int32_t k = 0; k < length; ++k, ++y) dst[y] = dst[y - offset];
        }
        x += 2;
      }
    }
    command = (command << 1) & 0xFFFF;
    --bit;
  }
  return static_cast<BufferSize>(y);
}

}  // namespace objectlist
