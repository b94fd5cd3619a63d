#pragma once
// Small but valid files of the four graphic classes, built in the tests, and a JPEG encoder and
// decoder over libjpeg for the round trips.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "objectlist/properties/picture.h"

namespace objectlist::test_support {

// A picture holding a graphic of class G loaded from File.
template <typename G>
std::unique_ptr<TPicture> picture_of(const std::vector<uint8_t>& File) {
  auto graphic = std::make_unique<G>();
  platform::TMemoryStream bytes(File);
  graphic->LoadFromStream(bytes);
  auto picture = std::make_unique<TPicture>();
  picture->SetGraphic(std::move(graphic));
  return picture;
}

inline void put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}

inline void put32(std::vector<uint8_t>& b, uint32_t v) {
  put16(b, static_cast<uint16_t>(v));
  put16(b, static_cast<uint16_t>(v >> 16));
}

// A 24-bit bitmap file of Width x Height pixels; each row padded to 4 bytes.
inline std::vector<uint8_t> bitmap_file(int32_t Width, int32_t Height) {
  const uint32_t row = static_cast<uint32_t>((Width * 24 + 31) / 32 * 4);
  const uint32_t pixels = row * static_cast<uint32_t>(Height);
  std::vector<uint8_t> b = {'B', 'M'};
  put32(b, 54 + pixels);
  put32(b, 0);
  put32(b, 54);
  put32(b, 40);
  put32(b, static_cast<uint32_t>(Width));
  put32(b, static_cast<uint32_t>(Height));
  put16(b, 1);
  put16(b, 24);
  for (int i = 0; i < 6; ++i) put32(b, 0);  // compression, image size, resolution, palette
  for (uint32_t i = 0; i < pixels; ++i) b.push_back(static_cast<uint8_t>(i * 37));
  return b;
}

// An icon file with one 16 x 16 image whose bytes are a stand-in.
inline std::vector<uint8_t> icon_file() {
  std::vector<uint8_t> b;
  put16(b, 0);
  put16(b, 1);
  put16(b, 1);
  b.insert(b.end(), {16, 16, 0, 0});
  put16(b, 1);
  put16(b, 32);
  put32(b, 8);   // image size
  put32(b, 22);  // image offset
  for (int i = 0; i < 8; ++i) b.push_back(static_cast<uint8_t>(0xA0 + i));
  return b;
}

// A placeable Windows metafile with its header record and the end record.
inline std::vector<uint8_t> placeable_metafile() {
  std::vector<uint8_t> b;
  put32(b, 0x9AC6CDD7);
  for (int i = 0; i < 8; ++i) put16(b, i == 5 ? 1440 : 0);  // handle, bounds, units, reserved
  put16(b, 0);                                              // checksum (not tested)
  put16(b, 1);                                              // memory metafile
  put16(b, 9);                                              // header words
  put16(b, 0x0300);
  put32(b, 12);  // file size in words: header 9 + end record 3
  put16(b, 0);
  put32(b, 3);
  put16(b, 0);
  put32(b, 3);  // end record: size 3 words, function 0
  put16(b, 0);
  return b;
}

// An enhanced metafile: its 88-byte header record followed by the end-of-file record.
inline std::vector<uint8_t> enhanced_metafile() {
  std::vector<uint8_t> b;
  put32(b, 1);
  put32(b, 88);
  for (int i = 0; i < 8; ++i) put32(b, 0);  // bounds and frame
  put32(b, 0x464D4520);
  put32(b, 0x00010000);
  put32(b, 88 + 20);  // total bytes
  put32(b, 2);        // records
  while (b.size() < 88) b.push_back(0);
  put32(b, 14);
  put32(b, 20);
  put32(b, 0);
  put32(b, 16);
  put32(b, 20);
  return b;
}

// A baseline JPEG of Width x Height RGB pixels in a gradient.
inline std::vector<uint8_t> jpeg_file(int Width, int Height) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long out_size = 0;
  jpeg_mem_dest(&info, &out, &out_size);
  info.image_width = static_cast<JDIMENSION>(Width);
  info.image_height = static_cast<JDIMENSION>(Height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row(static_cast<size_t>(Width) * 3);
  while (info.next_scanline < info.image_height) {
    for (int x = 0; x < Width; ++x) {
      row[x * 3] = static_cast<uint8_t>(x * 255 / Width);
      row[x * 3 + 1] = static_cast<uint8_t>(info.next_scanline * 255 / info.image_height);
      row[x * 3 + 2] = 128;
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::vector<uint8_t> result(out, out + out_size);
  free(out);
  return result;
}

struct DecodedJpeg {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
};

// Decodes a JPEG that is known to be valid (libjpeg's default error handler ends the test).
inline DecodedJpeg decode_jpeg(const std::vector<uint8_t>& Bytes) {
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, Bytes.data(), static_cast<unsigned long>(Bytes.size()));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  DecodedJpeg result;
  result.width = static_cast<int>(info.output_width);
  result.height = static_cast<int>(info.output_height);
  result.rgb.resize(static_cast<size_t>(result.width) * result.height * 3);
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[] = {result.rgb.data() + info.output_scanline * result.width * 3};
    jpeg_read_scanlines(&info, rows, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return result;
}

}  // namespace objectlist::test_support
