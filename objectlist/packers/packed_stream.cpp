#include "objectlist/packers/packed_stream.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <new>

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

TMemoryStream* AsMemoryStream(platform::TStream* stream) {
  return dynamic_cast<TMemoryStream*>(stream);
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

void Tlzrw1::AllocateBuffers() {
  try {
    SRCBuf = std::make_unique<BufferArray>();
    DSTBuf = std::make_unique<BufferArray>();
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
  int64_t packed = 0;
  int64_t n = 0;
  do {
    n = FInputStream->Read(SRCBuf->data(), kChunkSize);
    if (n < 0) throw ELzrw1Exception(std::string(kReadError) + " (LZRW1/KH)");
    SRCSize = static_cast<int32_t>(n);
    const BufferSize length = FLZR->Compression(*SRCBuf, *DSTBuf, static_cast<BufferSize>(SRCSize));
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

  RunBody(3 * FInputStream->GetSize(), [&] {
    const uint32_t stored = ReadLE(4);
    if (stored > kMaxStoredSize) throw ELzrw1Exception(kReadError);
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
  while (DSTSize == kChunkSize) {
    const uint32_t length = ReadLE(2);
    if (length > static_cast<uint32_t>(kMaxBlockSize)) throw ELzrw1Exception(kReadError);
    ReadExact(SRCBuf->data(), length);
    SRCSize = static_cast<int32_t>(length);
    try {
      DSTSize = FLZR->Decompression(*SRCBuf, *DSTBuf, length);
    } catch (const ELzrw1KHCompressor& e) {
      throw ELzrw1Exception(e.Message());
    }
    // More blocks than the stored size allows: stop before producing them.
    if (OutSize + DSTSize > StoredSize) throw ELzrw1Exception(kSizeMismatch);
    WriteExact(DSTBuf->data(), DSTSize);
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
  if (NBytes > kChunkSize) {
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
