#include "objectlist/properties/picture.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "platform/byte_reader.h"
#include "platform/exception.h"

namespace objectlist {

namespace {

// Little-endian fields of a file header at fixed offsets; a field beyond the bytes makes the
// file invalid with the graphic's message.
class HeaderFields {
 public:
  HeaderFields(const std::vector<uint8_t>& Bytes, const char* Invalid)
      : bytes_(Bytes), invalid_(Invalid) {}

  size_t size() const { return bytes_.size(); }
  uint8_t u8(size_t Offset) const { return at<uint8_t>(Offset); }
  uint16_t u16(size_t Offset) const { return at<uint16_t>(Offset); }
  uint32_t u32(size_t Offset) const { return at<uint32_t>(Offset); }
  int32_t i32(size_t Offset) const { return at<int32_t>(Offset); }
  // Fails unless Condition holds.
  void expect(bool Condition) const {
    if (!Condition) throw EInvalidGraphic(invalid_);
  }

 private:
  template <typename T>
  T at(size_t Offset) const {
    try {
      platform::ByteReader reader(bytes_);
      reader.seek(Offset);
      return reader.read<T>();
    } catch (const platform::EReadError&) {
      throw EInvalidGraphic(invalid_);
    }
  }

  const std::vector<uint8_t>& bytes_;
  const char* invalid_;
};

constexpr uint32_t kPlaceableMetafileKey = 0x9AC6CDD7;
constexpr uint32_t kEnhancedMetafileSignature = 0x464D4520;  // " EMF"

// libjpeg reports fatal errors through error_exit, which must not return.
struct JpegErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};

void jpeg_error_exit(j_common_ptr Info) {
  std::longjmp(reinterpret_cast<JpegErrorManager*>(Info->err)->jump, 1);
}

void jpeg_silent_message(j_common_ptr) {}

// True when libjpeg reads a complete image header from the bytes. Only plain C objects live in
// this frame, so the long jump out of libjpeg skips no destructor.
bool jpeg_header_reads(const uint8_t* Data, size_t Size) {
  jpeg_decompress_struct info{};
  JpegErrorManager errors{};
  info.err = jpeg_std_error(&errors.pub);
  errors.pub.error_exit = jpeg_error_exit;
  errors.pub.output_message = jpeg_silent_message;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, Data, static_cast<unsigned long>(Size));
  const int result = jpeg_read_header(&info, TRUE);
  jpeg_destroy_decompress(&info);
  return result == JPEG_HEADER_OK;
}

}  // namespace

void TGraphic::LoadFromStream(platform::TStream& Stream) {
  FData.clear();
  const int64_t count = Stream.Remaining();
  if (count <= 0) return;
  std::vector<uint8_t> bytes(static_cast<size_t>(count));
  Stream.ReadBuffer(bytes.data(), count);
  check_file(bytes);
  FData = std::move(bytes);
}

void TGraphic::SaveToStream(platform::TStream& Stream) const {
  Stream.WriteBuffer(FData.data(), static_cast<int64_t>(FData.size()));
}

std::unique_ptr<TGraphic> TBitmap::Clone() const {
  return std::make_unique<TBitmap>(*this);
}

void TBitmap::check_file(const std::vector<uint8_t>& Bytes) const {
  const HeaderFields f(Bytes, "Bitmap image is not valid");
  constexpr size_t kFileHeader = 14;
  f.expect(f.u8(0) == 'B' && f.u8(1) == 'M');
  const uint32_t info_size = f.u32(kFileHeader);
  f.expect(info_size == 12 || (info_size >= 40 && info_size <= 124));
  f.expect(kFileHeader + info_size <= f.size());
  int64_t width, height;
  uint16_t planes, bits;
  uint32_t compression = 0;
  if (info_size == 12) {
    width = f.u16(18);
    height = f.u16(20);
    planes = f.u16(22);
    bits = f.u16(24);
  } else {
    width = f.i32(18);
    height = f.i32(22);
    planes = f.u16(26);
    bits = f.u16(28);
    compression = f.u32(30);
  }
  f.expect(width > 0 && height != 0 && planes == 1);
  f.expect(bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32);
  const uint32_t pixels_at = f.u32(10);
  f.expect(pixels_at >= kFileHeader + info_size && pixels_at <= f.size());
  // Uncompressed rows (plain or with bit-field masks) must all be present.
  if (compression == 0 || compression == 3) {
    const int64_t available = static_cast<int64_t>(f.size() - pixels_at);
    const int64_t row = (width * bits + 31) / 32 * 4;
    const int64_t rows = height < 0 ? -height : height;
    f.expect(row <= available && row * rows <= available);
  }
}

std::unique_ptr<TGraphic> TMetafile::Clone() const {
  return std::make_unique<TMetafile>(*this);
}

void TMetafile::check_file(const std::vector<uint8_t>& Bytes) const {
  const HeaderFields f(Bytes, "Metafile is not valid");
  if (f.u32(0) == 1) {
    // Enhanced metafile: the header record with its signature and the file's total size.
    const uint32_t header_size = f.u32(4);
    f.expect(header_size >= 80 && header_size <= f.size());
    f.expect(f.u32(40) == kEnhancedMetafileSignature);
    f.expect(f.u32(48) >= header_size && f.u32(48) <= f.size());
    return;
  }
  // Placeable Windows metafile: the 22-byte placeable header, then the metafile header whose
  // size counts 16-bit words.
  constexpr size_t kPlaceableHeader = 22;
  f.expect(f.u32(0) == kPlaceableMetafileKey);
  const uint16_t type = f.u16(kPlaceableHeader);
  f.expect(type == 1 || type == 2);
  f.expect(f.u16(kPlaceableHeader + 2) == 9);
  const uint64_t words = f.u32(kPlaceableHeader + 6);
  f.expect(words >= 9 && words * 2 <= f.size() - kPlaceableHeader);
}

std::unique_ptr<TGraphic> TJPEGImage::Clone() const {
  return std::make_unique<TJPEGImage>(*this);
}

void TJPEGImage::check_file(const std::vector<uint8_t>& Bytes) const {
  const HeaderFields f(Bytes, "JPEG image is not valid");
  f.expect(f.u8(0) == 0xFF && f.u8(1) == 0xD8);
  f.expect(jpeg_header_reads(Bytes.data(), Bytes.size()));
}

std::unique_ptr<TGraphic> TIcon::Clone() const {
  return std::make_unique<TIcon>(*this);
}

void TIcon::check_file(const std::vector<uint8_t>& Bytes) const {
  const HeaderFields f(Bytes, "Icon image is not valid");
  constexpr size_t kDirectory = 6;
  constexpr size_t kEntry = 16;
  f.expect(f.u16(0) == 0 && f.u16(2) == 1);
  const size_t count = f.u16(4);
  f.expect(count >= 1);
  const size_t images_from = kDirectory + count * kEntry;
  f.expect(images_from <= f.size());
  for (size_t i = 0; i < count; ++i) {
    const size_t entry = kDirectory + i * kEntry;
    const uint64_t size = f.u32(entry + 8);
    const uint64_t offset = f.u32(entry + 12);
    f.expect(size > 0 && offset >= images_from && offset + size <= f.size());
  }
}

void TPicture::SetGraphic(const TGraphic* Value) {
  FGraphic = Value ? Value->Clone() : nullptr;
}

void TPicture::Assign(const TPicture* Source) {
  SetGraphic(Source ? Source->GetGraphic() : nullptr);
}

}  // namespace objectlist
