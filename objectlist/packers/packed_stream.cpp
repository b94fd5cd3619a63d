#include "objectlist/packers/packed_stream.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <new>
#include <span>
#include <typeinfo>
#include <vector>

#include "platform/byte_reader.h"

namespace objectlist {

namespace {

using platform::TMemoryStream;
using platform::TSeekOrigin;

const char kNoMemory[] = "Packer - Es ist nicht genügend Speicher vorhanden!";
const char kNoInputSize[] = "Packer - Fehler bei Größenbestimmung des Eingabestreames!";
const char kBadInput[] = "Packer - Eingabestream konnte nicht erstellt werden!";
const char kBadOutput[] = "Packer - Ausgabestream konnte nicht erstellt werden!";
const char kAdviseNoSize[] = "Packer - Größe des Eingabestreames konnte nicht ermittelt werden!";
const char kAdviseNoSeek[] = "Packer - Eingabestream konnte nicht initialisiert werden!";
const char kAdviseReadError[] = "Packer - Lesefehler des Eingabestreames!";
const char kReadError[] = "Packer - Fehler beim Einlesen des Streames!";
const char kWriteError[] = "Packer - Feher beim Schreiben des Streames!";
const char kBadId[] = "Packer - Eingabestream hat ungültigen Dateibeginn!";
const char kSizeMismatch[] = "Packer - Orginalgröße und gepackte Größe stimmen nicht überein!";

// Inputs below three chunks are always packed with the LZH coder.
constexpr int64_t kAdviseMinSize = 3 * int64_t{kChunkSize};
constexpr int64_t kMaxStoredSize = std::numeric_limits<int32_t>::max();

// What a memory output is sized for up front per byte of coded data. One coded byte can yield
// far more (some 880 bytes with the fast coder, 48 with the tight one), but sizing for that
// zeroed megabytes for every file whose stored size was damaged. A fast output that outgrows
// it grows chunk by chunk to twice what it holds, a tight one as the stream grows: either way
// at most about one more copy of the output.
constexpr int64_t kPresizedOutputPerByte = 16;

TMemoryStream* AsMemoryStream(platform::TStream* stream) {
  return dynamic_cast<TMemoryStream*>(stream);
}

// A stream that is exactly a memory stream is read and written in place; a derived class may
// read or write its own way.
TMemoryStream* AsPlainMemoryStream(platform::TStream* stream) {
  return stream && typeid(*stream) == typeid(TMemoryStream) ? static_cast<TMemoryStream*>(stream)
                                                            : nullptr;
}

// Room for a whole chunk at the position of a memory output, within the room reserved for it
// (ReserveOutput); nullptr when there is none. The output grows a chunk at a time, just before
// the chunk is written, while its bytes are still in the cache.
uint8_t* chunk_room(TMemoryStream& Output) {
  std::vector<uint8_t>& bytes = Output.Bytes();
  const auto end = static_cast<size_t>(Output.GetPosition()) + static_cast<size_t>(kChunkSize);
  if (end > bytes.capacity()) return nullptr;
  if (end > bytes.size()) bytes.resize(end);
  return bytes.data() + Output.GetPosition();
}

}  // namespace

// Frees the work buffers when an operation ends, also after a failure.
struct Tlzrw1::BufferScope {
  Tlzrw1& packer;
  ~BufferScope() {
    packer.SRCBuf.reset();
    packer.DSTBuf.reset();
  }
};

Tlzrw1::Tlzrw1() : FLZH(std::make_unique<TLZH>()), FLZR(std::make_unique<TLZR>()) {}

Tlzrw1::~Tlzrw1() = default;

// Left as they come: every operation writes the bytes of a buffer before it reads them (a
// chunk is coded from its own length only), and zeroing would fault in 64 kB for each file.
void Tlzrw1::AllocateBuffers() {
  try {
    SRCBuf = std::make_unique_for_overwrite<BufferArray>();
    DSTBuf = std::make_unique_for_overwrite<BufferArray>();
  } catch (const std::bad_alloc&) {
    SRCBuf.reset();
    DSTBuf.reset();
    throw ELzrw1Exception(kNoMemory);
  }
}

int64_t Tlzrw1::CheckPositions() {
  const int64_t in_pos = FInputStream ? FInputStream->Seek(0, TSeekOrigin::soCurrent) : -1;
  if (in_pos < 0) throw ELzrw1Exception(kBadInput);
  if (!FOutputStream || FOutputStream->Seek(0, TSeekOrigin::soCurrent) < 0) {
    throw ELzrw1Exception(kBadOutput);
  }
  return in_pos;
}

// Sizes a memory output ahead of the body so that it does not grow byte by byte; never below
// its position, which would lose bytes before the ones this operation writes.
void Tlzrw1::PresizeOutput(int64_t Estimate) {
  if (TMemoryStream* memory = AsMemoryStream(FOutputStream)) {
    memory->SetSize(std::max(Estimate, memory->GetPosition()));
  }
}

// Makes room in a memory output for the bytes to come without sizing it, so that no byte is
// cleared first and written after: a product database unpacks to tens of megabytes, and a
// clearing pass over them leaves the cache holding its end when the unpacking starts.
void Tlzrw1::ReserveOutput(int64_t Estimate) {
  if (TMemoryStream* memory = AsMemoryStream(FOutputStream)) {
    memory->Bytes().reserve(static_cast<size_t>(std::max(Estimate, memory->GetSize())));
  }
}

// A memory output ends at the last byte written, also after a failure: no undefined bytes
// follow the ones this operation wrote.
void Tlzrw1::CutOutput() {
  if (TMemoryStream* memory = AsMemoryStream(FOutputStream)) memory->SetSize(memory->GetPosition());
}

// Runs Body with the output pre-sized; cuts the output after it, whether it succeeds or not.
template <typename Body>
void Tlzrw1::RunBody(int64_t Estimate, Body&& body) {
  PresizeOutput(Estimate);
  try {
    body();
  } catch (...) {
    CutOutput();
    throw;
  }
  CutOutput();
}

void Tlzrw1::ReadExact(void* Buffer, int64_t Count) {
  if (Count > 0 && FInputStream->Read(Buffer, Count) != Count) throw ELzrw1Exception(kReadError);
}

void Tlzrw1::WriteExact(const void* Buffer, int64_t Count) {
  if (Count <= 0) return;
  const int64_t written = FOutputStream->Write(Buffer, Count);
  if (written > 0) OutSize += written;
  if (written != Count || OutSize > kMaxStoredSize) throw ELzrw1Exception(kWriteError);
}

uint32_t Tlzrw1::ReadLE(int Count) {
  std::array<uint8_t, 4> bytes{};
  ReadExact(bytes.data(), Count);
  // The bytes past Count stay zero, so all four decode to the Count-byte value.
  return platform::ByteReader(bytes).read_u32();
}

void Tlzrw1::WriteLE(uint32_t Value, int Count) {
  const std::array<uint8_t, 4> bytes = platform::ToLittleEndian(Value);
  WriteExact(bytes.data(), Count);
}

// ---- Compress ----

int32_t Tlzrw1::Compress() {
  const TCompressMode mode = FCompressMode == TCompressMode::Auto ? Advise() : FCompressMode;
  AllocateBuffers();
  BufferScope buffers{*this};
  CompIdentifier = mode == TCompressMode::Fast ? kLzrw1Id : kLzhId;
  Size = FInputStream ? FInputStream->GetSize() : -1;
  if (Size < 0) throw ELzrw1Exception(kNoInputSize);
  const int64_t start = CheckPositions();
  // The container holds what is packed: the bytes from the input's position on.
  const int64_t stored = std::max<int64_t>(0, Size - start);
  if (stored > kMaxStoredSize) throw ELzrw1Exception(kNoInputSize);

  OutSize = 0;
  RunBody(Size / 4, [&] {
    WriteLE(CompIdentifier, 4);
    WriteLE(static_cast<uint32_t>(stored), 4);
    const int64_t packed = mode == TCompressMode::Fast ? PackFast() : PackGood();
    // The input changed size under us: the stored size would not match.
    if (packed != stored) throw ELzrw1Exception(kReadError);
  });
  return static_cast<int32_t>(OutSize);
}

int64_t Tlzrw1::PackFast() {
  TMemoryStream* const memory_in = AsPlainMemoryStream(FInputStream);
  int64_t packed = 0;
  int64_t n = 0;
  do {
    std::span<const uint8_t> chunk;
    if (memory_in) {
      // The chunk is coded where it lies; a position past the end holds no chunk.
      n = std::clamp<int64_t>(memory_in->Remaining(), 0, kChunkSize);
      if (n > 0) {
        chunk = std::span(memory_in->Memory() + memory_in->GetPosition(), static_cast<size_t>(n));
        memory_in->Seek(n, TSeekOrigin::soCurrent);
      }
    } else {
      n = FInputStream->Read(SRCBuf->data(), kChunkSize);
      if (n < 0) throw ELzrw1Exception(std::string(kReadError) + " (LZRW1/KH)");
      chunk = std::span(SRCBuf->data(), static_cast<size_t>(n));
    }
    SRCSize = static_cast<int32_t>(n);
    const BufferSize length = FLZR->CompressChunk(chunk, *DSTBuf);
    DSTSize = length;
    WriteLE(length, 2);
    WriteExact(DSTBuf->data(), length);
    packed += n;
  } while (n == kChunkSize);
  return packed;
}

int64_t Tlzrw1::PackGood() {
  Buf = 0;
  PosnR = 1;
  PosnW = 1;
  int32_t packed = 0;
  FLZH->LZHPack(packed, MakeReadProc(), MakeWriteProc());
  FlushLzhOutput();
  return packed;
}

// ---- Decompress ----

int32_t Tlzrw1::Decompress() {
  AllocateBuffers();
  BufferScope buffers{*this};
  CheckPositions();
  OutSize = 0;
  Identifier = ReadLE(4);
  if (Identifier != kLzrw1Id && Identifier != kLzhId) throw ELzrw1Exception(kBadId);
  DSTSize = kChunkSize;

  RunBody(0, [&] {
    const uint32_t stored = ReadLE(4);
    if (stored > kMaxStoredSize) throw ELzrw1Exception(kReadError);
    // The output has room for the stored size up front, unless that is more than the coded
    // data is likely to yield: a corrupt size then costs no more memory than the input fills.
    const int64_t coded = std::max<int64_t>(0, FInputStream->Remaining());
    ReserveOutput(FOutputStream->GetPosition() +
                  std::min<int64_t>(stored, coded * kPresizedOutputPerByte));
    if (Identifier == kLzrw1Id) {
      UnpackFast(stored);
    } else {
      UnpackGood(stored);
    }
    if (OutSize != stored) throw ELzrw1Exception(kSizeMismatch);
  });
  return static_cast<int32_t>(OutSize);
}

void Tlzrw1::UnpackFast(uint32_t StoredSize) {
  TMemoryStream* const memory_in = AsPlainMemoryStream(FInputStream);
  TMemoryStream* const memory_out = AsPlainMemoryStream(FOutputStream);
  while (DSTSize == kChunkSize) {
    const uint32_t length = ReadLE(2);
    if (length > static_cast<uint32_t>(kMaxBlockSize)) throw ELzrw1Exception(kReadError);
    std::span<const uint8_t> block;
    if (memory_in) {
      if (memory_in->Remaining() < length) throw ELzrw1Exception(kReadError);
      block = std::span(memory_in->Memory() + memory_in->GetPosition(), length);
      memory_in->Seek(length, TSeekOrigin::soCurrent);
    } else {
      ReadExact(SRCBuf->data(), length);
      block = std::span(SRCBuf->data(), length);
    }
    SRCSize = static_cast<int32_t>(length);
    // A chunk the stored size still has room for goes straight into a memory output grown for
    // it; the last, shorter one goes through the work buffer, so that a block beyond the stored
    // size is reported as such and never written.
    uint8_t* direct = nullptr;
    if (memory_out && StoredSize - OutSize >= kChunkSize) {
      const int64_t position = memory_out->GetPosition();
      if (static_cast<int64_t>(memory_out->Bytes().capacity()) - position < kChunkSize) {
        // Doubling what this operation wrote keeps the copies of a growing output in
        // proportion to its size, and never reserves more than the data gave so far.
        const int64_t room =
            std::min<int64_t>(StoredSize - OutSize, std::max<int64_t>(OutSize, kChunkSize));
        memory_out->Bytes().reserve(static_cast<size_t>(position + room));
      }
      direct = chunk_room(*memory_out);
    }
    try {
      DSTSize = static_cast<int32_t>(DecodeLzrw1khBlock(
          block, std::span(direct ? direct : DSTBuf->data(), static_cast<size_t>(kChunkSize))));
    } catch (const ELzrw1KHCompressor& e) {
      throw ELzrw1Exception(e.Message());
    }
    // More blocks than the stored size allows: stop before producing them.
    if (OutSize + DSTSize > StoredSize) throw ELzrw1Exception(kSizeMismatch);
    if (direct) {
      memory_out->Seek(DSTSize, TSeekOrigin::soCurrent);
      OutSize += DSTSize;
    } else {
      WriteExact(DSTBuf->data(), DSTSize);
    }
  }
}

void Tlzrw1::UnpackGood(uint32_t StoredSize) {
  PosnR = 1;
  Buf = 0;
  PosnW = 1;
  FLZH->LZHUnpack(static_cast<int32_t>(StoredSize), MakeReadProc(), MakeWriteProc());
  FlushLzhOutput();
  if (FLZH->ReadPastEnd()) throw ELzrw1Exception(kReadError);
}

// ---- Advise ----

TCompressMode Tlzrw1::Advise() {
  TCompressMode result = TCompressMode::Good;
  if (!FInputStream) throw ELzrw1Exception(kAdviseNoSize);
  const int64_t position = FInputStream->GetPosition();
  AllocateBuffers();
  BufferScope buffers{*this};
  try {
    Size = FInputStream->GetSize();
    if (Size < 0) throw ELzrw1Exception(kAdviseNoSize);
    if (FInputStream->Seek(0, TSeekOrigin::soBeginning) != 0) throw ELzrw1Exception(kAdviseNoSeek);
    if (Size < kAdviseMinSize) {
      FCompressMode = TCompressMode::Good;
    } else {
      int64_t coded = 0;
      int64_t read = 0;
      for (int64_t k = 1; k <= 2; ++k) {
        const int64_t offset = (k * Size / 3) / kChunkSize * kChunkSize;
        FInputStream->Seek(offset, TSeekOrigin::soBeginning);
        const int64_t n = FInputStream->Read(SRCBuf->data(), kChunkSize);
        if (n < 0) throw ELzrw1Exception(kAdviseReadError);
        coded += FLZR->Compression(*SRCBuf, *DSTBuf, static_cast<BufferSize>(n));
        read += n;
      }
      if (coded < read * FThreshold / 100) result = TCompressMode::Fast;
    }
  } catch (...) {
    FInputStream->Seek(position, TSeekOrigin::soBeginning);
    throw;
  }
  FInputStream->Seek(position, TSeekOrigin::soBeginning);
  return result;
}

// ---- byte source and sink of the LZH coder ----

TReadProc Tlzrw1::MakeReadProc() {
  return [this](uint8_t* DTA, uint16_t NBytes, uint16_t& Bytes_Got) {
    ReadProc(DTA, NBytes, Bytes_Got);
  };
}

TWriteProc Tlzrw1::MakeWriteProc() {
  return [this](const uint8_t* DTA, uint16_t NBytes, uint16_t& Bytes_Put) {
    WriteProc(DTA, NBytes, Bytes_Put);
  };
}

// Hands out up to NBytes of the input, refilling the buffer one chunk at a time.
void Tlzrw1::ReadProc(uint8_t* DTA, uint16_t NBytes, uint16_t& Bytes_Got) {
  Bytes_Got = 0;
  if (NBytes == 0) return;
  if (Buf < PosnR) {
    const int64_t n = FInputStream->Read(SRCBuf->data(), kChunkSize);
    if (n < 0) throw ELzrw1Exception(std::string(kReadError) + " (LZH)");
    Buf = static_cast<int32_t>(n);
    PosnR = 1;
    if (n == 0) return;
  }
  const int32_t count = std::min<int32_t>(NBytes, Buf - PosnR + 1);
  std::memcpy(DTA, SRCBuf->data() + (PosnR - 1), static_cast<size_t>(count));
  PosnR += count;
  Bytes_Got = static_cast<uint16_t>(count);
}

// Collects output bytes a chunk at a time; NBytes = 0 writes what is collected.
void Tlzrw1::WriteProc(const uint8_t* DTA, uint16_t NBytes, uint16_t& Bytes_Put) {
  Bytes_Put = 0;
  if (NBytes == 0) {
    FlushLzhOutput();
    return;
  }
  if (PosnW > kChunkSize || PosnW + NBytes > kChunkSize + 1) FlushLzhOutput();
  // The unpacker's blocks of a chunk or more go out as they are.
  if (NBytes >= kChunkSize) {
    WriteExact(DTA, NBytes);
  } else {
    std::copy(DTA, DTA + NBytes, DSTBuf->data() + (PosnW - 1));
    PosnW = static_cast<uint16_t>(PosnW + NBytes);
  }
  Bytes_Put = NBytes;
}

void Tlzrw1::FlushLzhOutput() {
  const int32_t pending = PosnW - 1;
  PosnW = 1;
  WriteExact(DSTBuf->data(), pending);
}

}  // namespace objectlist
