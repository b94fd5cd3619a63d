// The matrix stream and file format.

#include <array>
#include <cstring>

#include "cad/geometry/double_matrix.h"
#include "platform/exception.h"
#include "platform/stream.h"

namespace cad {
namespace {

constexpr std::array<uint8_t, 4> kSignature = {3, 'M', 'M', 'E'};
constexpr uint16_t kHeaderMarker = 9554;
constexpr uint16_t kVersion = 257;
constexpr int64_t kHeaderSize = 16;

uint16_t read_u16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

int32_t read_i32(const uint8_t* p) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | p[i];
  return static_cast<int32_t>(v);
}

}  // namespace

void TMatrix::SaveToStream(platform::TStream& AStream) const {
  AStream.WriteBuffer(kSignature.data(), kSignature.size());
  AStream.WriteValue<uint16_t>(kHeaderMarker);
  AStream.WriteValue<uint16_t>(kVersion);
  AStream.WriteValue<int32_t>(Acol);
  AStream.WriteValue<int32_t>(Arow);
  for (int32_t r = 0; r < Arow; ++r) {
    for (int32_t c = 0; c < Acol; ++c) AStream.WriteValue<double>(At(r, c));
  }
}

void TMatrix::LoadFromStream(platform::TStream& AStream) {
  std::array<uint8_t, kHeaderSize> header{};
  const int64_t got = AStream.Read(header.data(), kHeaderSize);
  // The checks run in the stored order; bytes a short stream lacks count as wrong.
  if (got < 4 || std::memcmp(header.data(), kSignature.data(), kSignature.size()) != 0) {
    throw platform::Exception("Wrong signature of matrix");
  }
  if (got < 6 || read_u16(&header[4]) != kHeaderMarker) {
    throw platform::Exception("Wrong header of matrix");
  }
  if (got < 8 || read_u16(&header[6]) != kVersion) {
    throw platform::Exception("Version of file not supported");
  }
  if (got < kHeaderSize) throw platform::EReadError("Stream read error");
  const int32_t cols = read_i32(&header[8]);
  const int32_t rows = read_i32(&header[12]);
  if (cols < 0 || rows < 0 ||
      static_cast<int64_t>(cols) * rows >
          AStream.Remaining() / static_cast<int64_t>(sizeof(double))) {
    throw platform::EReadError("Stream read error");
  }
  TMatrix loaded(cols, rows);
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < cols; ++c) loaded.At(r, c) = AStream.ReadValue<double>();
  }
  *this = std::move(loaded);
}

void TMatrix::SaveToFile(const std::string& Name) const {
  // Written whole into memory, then through a temporary file renamed over Name.
  platform::TMemoryStream stream;
  SaveToStream(stream);
  stream.SaveToFile(Name);
}

void TMatrix::LoadFromFile(const std::string& Name) {
  platform::TFileStream stream(Name, platform::fmOpenRead);
  LoadFromStream(stream);
}

}  // namespace cad
