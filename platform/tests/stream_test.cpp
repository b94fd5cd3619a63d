#include "platform/stream.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// A stream that is not exactly a memory stream: its values and fields go the general way.
class DerivedMemoryStream : public TMemoryStream {
 public:
  using TMemoryStream::TMemoryStream;
};

std::vector<uint8_t> counting_bytes(size_t Count) {
  std::vector<uint8_t> bytes(Count);
  for (size_t i = 0; i < Count; ++i) bytes[i] = static_cast<uint8_t>(i + 1);
  return bytes;
}

// Fields read in one step from 8 stored bytes: in place from a plain memory stream, copied
// from any other; a block the bytes left cannot hold raises the read error of ReadBuffer and
// leaves the position at the end, whichever way it was read.
TEST(StreamFields, ReadFieldsTakesWholeBlocksOrRaises) {
  const struct {
    int64_t start;
    size_t wanted;
    bool fits;
  } cases[] = {{0, 8, true},  {3, 5, true},  {7, 1, true},  {0, 9, false},
               {4, 5, false}, {8, 1, false}, {12, 1, false}};
  const std::vector<uint8_t> stored = counting_bytes(8);
  for (const auto& c : cases) {
    TMemoryStream plain(stored);
    DerivedMemoryStream derived(stored);
    for (TMemoryStream* s : {&plain, static_cast<TMemoryStream*>(&derived)}) {
      const std::string what = std::to_string(c.start) + "+" + std::to_string(c.wanted) +
                               (s == &plain ? " plain" : " derived");
      s->SetPosition(c.start);
      std::vector<uint8_t> scratch(c.wanted);
      if (c.fits) {
        ByteReader fields = s->ReadFields(scratch);
        const std::span<const uint8_t> got = fields.read_bytes(c.wanted);
        EXPECT_EQ(std::vector<uint8_t>(got.begin(), got.end()),
                  std::vector<uint8_t>(stored.begin() + c.start,
                                       stored.begin() + c.start + static_cast<int64_t>(c.wanted)))
            << what;
        EXPECT_TRUE(fields.at_end()) << what;
        EXPECT_EQ(s->GetPosition(), c.start + static_cast<int64_t>(c.wanted)) << what;
      } else {
        try {
          s->ReadFields(scratch);
          ADD_FAILURE() << what << ": nothing raised";
        } catch (const EReadError& e) {
          EXPECT_EQ(e.Message(), "Stream read error") << what;
        }
        EXPECT_EQ(s->GetPosition(), std::max<int64_t>(c.start, 8)) << what;
      }
    }
  }
}

// A value past the end raises the same way from a plain memory stream as from any other.
TEST(StreamFields, ValuesPastTheEndRaiseAlike) {
  for (int64_t start : {5, 8, 20}) {
    TMemoryStream plain(counting_bytes(8));
    DerivedMemoryStream derived(counting_bytes(8));
    for (TMemoryStream* s : {&plain, static_cast<TMemoryStream*>(&derived)}) {
      s->SetPosition(start);
      EXPECT_THROW(s->ReadValue<double>(), EReadError) << start;
      EXPECT_EQ(s->GetPosition(), std::max<int64_t>(start, 8)) << start;
    }
  }
}

// Gathered fields reach the stream as the same bytes as one value at a time, over bytes
// already there and past the end.
TEST(StreamFields, WriteFieldsWritesWhatWriteValueWrites) {
  for (int64_t start : {0, 2, 6}) {
    TMemoryStream one_by_one(counting_bytes(6));
    one_by_one.SetPosition(start);
    one_by_one.WriteValue<uint8_t>(0xAB);
    one_by_one.WriteValue<int32_t>(-2);
    one_by_one.WriteValue<double>(1.5);
    one_by_one.WriteValue<int16_t>(0x1234);
    TMemoryStream plain(counting_bytes(6));
    DerivedMemoryStream derived(counting_bytes(6));
    for (TMemoryStream* s : {&plain, static_cast<TMemoryStream*>(&derived)}) {
      s->SetPosition(start);
      s->WriteFields<15>([](FieldWriter& fields) {
        fields.put(uint8_t{0xAB}).put(int32_t{-2}).put(1.5).put(int16_t{0x1234});
      });
      EXPECT_EQ(s->Bytes(), one_by_one.Bytes()) << start;
      EXPECT_EQ(s->GetPosition(), start + 15) << start;
    }
  }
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
