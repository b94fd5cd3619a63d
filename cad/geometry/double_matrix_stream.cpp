// The matrix stream and file format.

#include <algorithm>
#include <array>
#include <span>

#include "cad/geometry/double_matrix.h"
#include "platform/byte_reader.h"
#include "platform/exception.h"
#include "platform/stream.h"

namespace cad {
namespace {

constexpr std::array<uint8_t, 4> kSignature = {3, 'M', 'M', 'E'};
constexpr uint16_t kHeaderMarker = 9554;
constexpr uint16_t kVersion = 257;
constexpr int64_t kHeaderSize = 16;

}  // namespace

void TMatrix::SaveToStream(platform::TStream& AStream) const {
  AStream.WriteBuffer(kSignature.data(), kSignature.size());
  AStream.WriteValue<uint16_t>(kHeaderMarker);
  AStream.WriteValue<uint16_t>(kVersion);
  AStream.WriteValue<int32_t>(Acol);
  AStream.WriteValue<int32_t>(Arow);
  // A shape without elements (no columns of two billion rows) is written at once.
  if (AItems.empty()) return;
  for (int32_t r = 0; r < Arow; ++r) {
    for (int32_t c = 0; c < Acol; ++c) AStream.WriteValue<double>(At(r, c));
  }
}

void TMatrix::LoadFromStream(platform::TStream& AStream) {
  std::array<uint8_t, kHeaderSize> stored{};
  const int64_t got = AStream.Read(stored.data(), kHeaderSize);
  platform::ByteReader header(
      std::span<const uint8_t>(stored.data(), static_cast<size_t>(std::max<int64_t>(got, 0))));
  // The checks run in the stored order; bytes a short stream lacks count as wrong.
  if (header.remaining() < kSignature.size() ||
      !std::ranges::equal(header.read_bytes(kSignature.size()), kSignature)) {
    throw platform::Exception("Wrong signature of matrix");
  }
  if (header.remaining() < 2 || header.read_u16() != kHeaderMarker) {
    throw platform::Exception("Wrong header of matrix");
  }
  if (header.remaining() < 2 || header.read_u16() != kVersion) {
    throw platform::Exception("Version of file not supported");
  }
  if (header.remaining() < 8) throw platform::EReadError("Stream read error");
  const int32_t cols = header.read_i32();
  const int32_t rows = header.read_i32();
  if (cols < 0 || rows < 0 ||
      static_cast<int64_t>(cols) * rows >
          AStream.Remaining() / static_cast<int64_t>(sizeof(double))) {
    throw platform::EReadError("Stream read error");
  }
  TMatrix loaded(cols, rows);
  // A 24-byte stream may name no columns of two billion rows: it holds no element to read.
  for (int32_t r = 0; cols > 0 && r < rows; ++r) {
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
