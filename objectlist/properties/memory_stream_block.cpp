#include "objectlist/properties/memory_stream_block.h"

#include <limits>

#include "platform/exception.h"

namespace objectlist {

namespace {

constexpr int32_t kNoStream = -1;

enum GraphicFormatCode : uint8_t {
  kBitmapCode = 1,
  kMetafileCode = 2,
  kJpegCode = 3,
  kIconCode = 4,
  kOtherGraphicCode = 10,
};

// An empty graphic of the class a format code names; nullptr for every other code.
std::unique_ptr<TGraphic> graphic_of_format_code(uint8_t Code) {
  switch (Code) {
    case kBitmapCode:
      return std::make_unique<TBitmap>();
    case kMetafileCode:
      return std::make_unique<TMetafile>();
    case kJpegCode:
      return std::make_unique<TJPEGImage>();
    case kIconCode:
      return std::make_unique<TIcon>();
    default:
      return nullptr;
  }
}

}  // namespace

void write_memory_stream_block(platform::TStream& mStream, const platform::TMemoryStream* Value) {
  if (!Value) {
    mStream.WriteValue<int32_t>(kNoStream);
    return;
  }
  const auto& bytes = Value->Bytes();
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
    throw platform::EWriteError("Stream write error");
  const auto length = static_cast<int32_t>(bytes.size());
  mStream.WriteValue<int32_t>(length);
  mStream.WriteBuffer(bytes.data(), length);
}

int32_t read_memory_stream_block(platform::TStream& mStream,
                                 std::unique_ptr<platform::TMemoryStream>& Target) {
  if (mStream.GetSize() == 0) return kNoStream;
  const auto length = mStream.ReadValue<int32_t>();
  if (length == kNoStream) return length;
  if (length > mStream.Remaining()) throw platform::EReadError("Stream read error");
  if (!Target) Target = std::make_unique<platform::TMemoryStream>();
  if (length >= 1) {
    const int64_t at = Target->GetPosition();
    Target->SetSize(Target->GetSize() + length);
    mStream.ReadBuffer(Target->Memory() + at, length);
    Target->SetPosition(0);
  }
  return length;
}

uint8_t graphic_format_code(const TGraphic& Graphic) {
  if (dynamic_cast<const TBitmap*>(&Graphic)) return kBitmapCode;
  if (dynamic_cast<const TMetafile*>(&Graphic)) return kMetafileCode;
  if (dynamic_cast<const TJPEGImage*>(&Graphic)) return kJpegCode;
  if (dynamic_cast<const TIcon*>(&Graphic)) return kIconCode;
  return kOtherGraphicCode;
}

void write_picture_block(platform::TStream& mStream, const TPicture* Value) {
  const TGraphic* graphic = Value ? Value->GetGraphic() : nullptr;
  if (!graphic || graphic->GetEmpty()) {
    write_memory_stream_block(mStream, nullptr);
    return;
  }
  platform::TMemoryStream bytes;
  graphic->SaveToStream(bytes);
  write_memory_stream_block(mStream, &bytes);
  mStream.WriteValue<uint8_t>(graphic_format_code(*graphic));
}

std::unique_ptr<TPicture> read_picture_block(platform::TStream& mStream) {
  std::unique_ptr<platform::TMemoryStream> bytes;
  if (read_memory_stream_block(mStream, bytes) < 1) return nullptr;
  const auto code = mStream.ReadValue<uint8_t>();
  std::unique_ptr<TGraphic> graphic = graphic_of_format_code(code);
  if (!graphic) return nullptr;
  graphic->LoadFromStream(*bytes);
  auto picture = std::make_unique<TPicture>();
  picture->SetGraphic(std::move(graphic));
  return picture;
}

}  // namespace objectlist
