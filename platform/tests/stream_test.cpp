#include "platform/stream.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/exception.h"
#include "platform/file_util.h"

namespace platform {
namespace {

TEST(MemoryStream, ExactReadsRaiseOnShortData) {
  TMemoryStream s;
  s.WriteValue<int32_t>(0x01020304);
  s.WriteValue<double>(2.5);
  EXPECT_EQ(s.GetSize(), 12);
  s.SetPosition(0);
  EXPECT_EQ(s.ReadValue<int32_t>(), 0x01020304);
  EXPECT_EQ(s.ReadValue<double>(), 2.5);
  EXPECT_EQ(s.Remaining(), 0);
  EXPECT_THROW(s.ReadValue<uint8_t>(), EReadError);
  s.SetPosition(10);
  uint8_t buf[4];
  EXPECT_EQ(s.Read(buf, 4), 2);  // Read answers what it could get
}

TEST(MemoryStream, BytesAreLittleEndian) {
  TMemoryStream s;
  s.WriteValue<uint16_t>(0x1234);
  EXPECT_EQ(s.Bytes(), (std::vector<uint8_t>{0x34, 0x12}));
}

TEST(FileStream, RoundTripAndAtomicSave) {
  const auto dir = std::filesystem::temp_directory_path() / "brimlow_stream_test";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "a.bin").string();
  {
    TFileStream f(path, fmCreate);
    f.WriteValue<int64_t>(-7);
  }
  {
    TFileStream f(path, fmOpenRead);
    EXPECT_EQ(f.GetSize(), 8);
    EXPECT_EQ(f.ReadValue<int64_t>(), -7);
    EXPECT_THROW(f.ReadValue<int8_t>(), EReadError);
  }
  TMemoryStream m;
  m.WriteValue<uint8_t>(9);
  m.SaveToFile(path);
  EXPECT_EQ(ReadWholeFile(path), std::vector<uint8_t>{9});
  EXPECT_THROW(TFileStream((dir / "missing").string(), fmOpenRead), EFOpenError);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace platform
