#include "platform/byte_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "platform/exception.h"
#include "platform/stream.h"

namespace platform {
namespace {

using Bytes = std::vector<uint8_t>;

// The bytes 01 02 03 04 05 06 07 08 and what each read decodes from their start.
const Bytes kCounting = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08};

TEST(ByteReader, DecodesLittleEndian) {
  const struct {
    const char* what;
    std::function<uint64_t(ByteReader&)> read;
    uint64_t expected;
    size_t size;
  } cases[] = {
      {"u8", [](ByteReader& r) { return r.read_u8(); }, 0x01, 1},
      {"i8", [](ByteReader& r) { return r.read_i8(); }, 0x01, 1},
      {"u16", [](ByteReader& r) { return r.read_u16(); }, 0x0201, 2},
      {"i16", [](ByteReader& r) { return r.read_i16(); }, 0x0201, 2},
      {"u32", [](ByteReader& r) { return r.read_u32(); }, 0x04030201, 4},
      {"i32", [](ByteReader& r) { return r.read_i32(); }, 0x04030201, 4},
      {"u64", [](ByteReader& r) { return r.read_u64(); }, 0x0807060504030201, 8},
      {"i64", [](ByteReader& r) { return r.read_i64(); }, 0x0807060504030201, 8},
  };
  for (const auto& c : cases) {
    ByteReader reader(kCounting);
    EXPECT_EQ(c.read(reader), c.expected) << c.what;
    EXPECT_EQ(reader.position(), c.size) << c.what;
    EXPECT_EQ(reader.remaining(), kCounting.size() - c.size) << c.what;
  }
}

TEST(ByteReader, DecodesSignsAndFloats) {
  // -2 as int16 and int32, 2.5 as float32 (40 20 00 00) and -0.75 as float64 (BF E8 00 ...).
  const Bytes bytes = {0xFE, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x20, 0x40,
                       0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE8, 0xBF, 0xFF};
  ByteReader reader(bytes);
  EXPECT_EQ(reader.read_i16(), -2);
  EXPECT_EQ(reader.read_i32(), -2);
  EXPECT_EQ(reader.read_f32(), 2.5f);
  EXPECT_EQ(reader.read_f64(), -0.75);
  EXPECT_EQ(reader.read_i8(), -1);
  EXPECT_TRUE(reader.at_end());
}

TEST(ByteReader, EncodesWhatItDecodes) {
  EXPECT_EQ(ToLittleEndian<uint32_t>(0x04030201), (std::array<uint8_t, 4>{1, 2, 3, 4}));
  EXPECT_EQ(ToLittleEndian<int16_t>(-2), (std::array<uint8_t, 2>{0xFE, 0xFF}));
  EXPECT_EQ(ToLittleEndian<double>(-0.75), (std::array<uint8_t, 8>{0, 0, 0, 0, 0, 0, 0xE8, 0xBF}));
  for (const double value :
       {0.0, -1.5, std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()}) {
    const auto bytes = ToLittleEndian(value);
    EXPECT_EQ(FromLittleEndian<double>(bytes), value);
  }
}

// Every read one byte short of its size, at the end of the data: it raises EReadError with a
// message that says what was wrong, and consumes nothing.
TEST(ByteReader, ReadsPastTheEndSayWhatWasWrong) {
  const struct {
    const char* what;
    Bytes bytes;
    std::function<void(ByteReader&)> read;
    const char* message;
  } cases[] = {
      {"u8 at the end",
       {},
       [](ByteReader& r) { r.read_u8(); },
       "uint8 at offset 0 needs 1 bytes, 0 left"},
      {"i8 at the end",
       {},
       [](ByteReader& r) { r.read_i8(); },
       "int8 at offset 0 needs 1 bytes, 0 left"},
      {"u16", {1}, [](ByteReader& r) { r.read_u16(); }, "uint16 at offset 0 needs 2 bytes, 1 left"},
      {"i16", {1}, [](ByteReader& r) { r.read_i16(); }, "int16 at offset 0 needs 2 bytes, 1 left"},
      {"u32",
       {1, 2, 3},
       [](ByteReader& r) { r.read_u32(); },
       "uint32 at offset 0 needs 4 bytes, 3 left"},
      {"i32 after a byte",
       {1, 2, 3, 4},
       [](ByteReader& r) {
         r.read_u8();
         r.read_i32();
       },
       "int32 at offset 1 needs 4 bytes, 3 left"},
      {"u64",
       {1, 2, 3, 4, 5, 6, 7},
       [](ByteReader& r) { r.read_u64(); },
       "uint64 at offset 0 needs 8 bytes, 7 left"},
      {"i64",
       {1, 2, 3, 4, 5, 6, 7},
       [](ByteReader& r) { r.read_i64(); },
       "int64 at offset 0 needs 8 bytes, 7 left"},
      {"f32",
       {1, 2, 3},
       [](ByteReader& r) { r.read_f32(); },
       "float32 at offset 0 needs 4 bytes, 3 left"},
      {"f64",
       {1, 2, 3, 4, 5, 6, 7},
       [](ByteReader& r) { r.read_f64(); },
       "float64 at offset 0 needs 8 bytes, 7 left"},
      {"bytes one too many",
       {1, 2, 3},
       [](ByteReader& r) { r.read_bytes(4); },
       "byte count 4 exceeds the 3 bytes left"},
      {"string length past the end", Bytes(12, 'a'), [](ByteReader& r) { r.read_string(4000000); },
       "string length 4000000 exceeds the 12 bytes left"},
      {"string after a prefix", Bytes(12, 'a'),
       [](ByteReader& r) {
         r.skip(4);
         r.read_string(9);
       },
       "string length 9 exceeds the 8 bytes left"},
      {"skip",
       {1, 2},
       [](ByteReader& r) { r.skip(3); },
       "skip of 3 bytes exceeds the 2 bytes left"},
      {"seek",
       {1, 2},
       [](ByteReader& r) { r.seek(3); },
       "offset 3 lies past the end of the 2 bytes"},
      {"largest length",
       {1},
       [](ByteReader& r) { r.read_bytes(std::numeric_limits<size_t>::max()); },
       "byte count 18446744073709551615 exceeds the 1 bytes left"},
  };
  for (const auto& c : cases) {
    ByteReader reader(c.bytes);
    try {
      c.read(reader);
      ADD_FAILURE() << c.what << ": nothing raised";
    } catch (const EReadError& e) {
      EXPECT_EQ(e.Message(), c.message) << c.what;
      EXPECT_STREQ(e.ClassName(), "EReadError") << c.what;
    }
    // The failed read took nothing: what was left before is still there.
    const size_t left = reader.remaining();
    EXPECT_EQ(reader.read_bytes(left).size(), left) << c.what;
    EXPECT_TRUE(reader.at_end()) << c.what;
  }
}

// Reads that exactly reach the end succeed and leave nothing.
TEST(ByteReader, ReadsUpToTheEndSucceed) {
  const struct {
    const char* what;
    size_t size;
    std::function<void(ByteReader&)> read;
  } cases[] = {
      {"u8", 1, [](ByteReader& r) { r.read_u8(); }},
      {"u16", 2, [](ByteReader& r) { r.read_u16(); }},
      {"u32", 4, [](ByteReader& r) { r.read_u32(); }},
      {"f32", 4, [](ByteReader& r) { r.read_f32(); }},
      {"u64", 8, [](ByteReader& r) { r.read_u64(); }},
      {"f64", 8, [](ByteReader& r) { r.read_f64(); }},
      {"bytes", 5, [](ByteReader& r) { r.read_bytes(5); }},
      {"string", 5, [](ByteReader& r) { EXPECT_EQ(r.read_string(5), "abcde"); }},
      {"nothing", 0, [](ByteReader& r) { EXPECT_EQ(r.read_string(0), ""); }},
      {"skip", 3, [](ByteReader& r) { r.skip(3); }},
      {"seek to the end", 3, [](ByteReader& r) { r.seek(3); }},
  };
  for (const auto& c : cases) {
    const Bytes letters = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
    const Bytes bytes(letters.begin(), letters.begin() + static_cast<std::ptrdiff_t>(c.size));
    ByteReader reader(bytes);
    c.read(reader);
    EXPECT_TRUE(reader.at_end()) << c.what;
    EXPECT_EQ(reader.position(), c.size) << c.what;
  }
}

TEST(ByteReader, SeekMovesBothWays) {
  ByteReader reader(kCounting);
  reader.seek(6);
  EXPECT_EQ(reader.read_u16(), 0x0807);
  reader.seek(1);
  EXPECT_EQ(reader.read_u8(), 0x02);
  EXPECT_EQ(reader.remaining(), 6u);
}

// Stream values go through the same decoding: golden bytes in, values out, and back.
TEST(ByteReader, StreamValuesUseTheSameByteOrder) {
  TMemoryStream stream(kCounting);
  EXPECT_EQ(stream.ReadValue<uint32_t>(), 0x04030201u);
  EXPECT_EQ(stream.ReadValue<int16_t>(), 0x0605);
  EXPECT_EQ(stream.ReadValue<uint8_t>(), 0x07);
  TMemoryStream written;
  written.WriteValue<uint32_t>(0x04030201);
  written.WriteValue<int16_t>(0x0605);
  written.WriteValue<uint8_t>(0x07);
  written.WriteValue<uint8_t>(0x08);
  EXPECT_EQ(written.Bytes(), kCounting);
}

}  // namespace
}  // namespace platform
