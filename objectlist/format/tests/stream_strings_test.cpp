/*
 * Pins the exact bytes of the string block on both sides of version 17, then checks that text
 * survives a round trip and that damaged counts are refused.
 */
#include "objectlist/format/stream_strings.h"

#include <gtest/gtest.h>

#include "platform/exception.h"

namespace objectlist {
namespace {

std::vector<uint8_t> written(const std::string& text, int32_t version) {
  platform::TMemoryStream s;
  WriteUniString(s, text, version);
  return s.Bytes();
}

TEST(StreamStrings, GoldenBytesByVersion) {
  // "Dü" as 8-bit code page text (v15) and as UTF-16LE (v17).
  EXPECT_EQ(written("Dü", 15), (std::vector<uint8_t>{2, 0, 0, 0, 'D', 0xFC}));
  EXPECT_EQ(written("Dü", 17), (std::vector<uint8_t>{2, 0, 0, 0, 'D', 0, 0xFC, 0}));
  EXPECT_EQ(written("", 17), (std::vector<uint8_t>{0, 0, 0, 0}));
  EXPECT_EQ(written("ψ", 15), (std::vector<uint8_t>{1, 0, 0, 0, '?'}));  // not in the code page
  EXPECT_EQ(UniStringSaveSize("Dü", 17), 8);
}

TEST(StreamStrings, RoundTripAndCorruptCounts) {
  // The sample text lies wholly within the 8-bit code page, so it also survives the versions below
  // 17.
  for (int32_t version : {2, 15, 16, 17}) {
    platform::TMemoryStream s;
    WriteUniString(s, "Dübel M12", version);
    s.SetPosition(0);
    EXPECT_EQ(ReadUniString(s, version), "Dübel M12");
  }
  // In turn: five characters announced but one present, the largest int32 count, a UTF-16 unit
  // with only one of its two bytes, and a count that is itself cut short.
  struct {
    std::vector<uint8_t> bytes;
    int32_t version;
  } corrupt[] = {{{5, 0, 0, 0, 'a'}, 15},
                 {{0xFF, 0xFF, 0xFF, 0x7F}, 17},
                 {{1, 0, 0, 0, 'a'}, 17},
                 {{1, 0}, 15}};
  for (auto& c : corrupt) {
    platform::TMemoryStream s(c.bytes);
    EXPECT_THROW(ReadUniString(s, c.version), platform::EReadError);
  }
  // The count is -2: only its four bytes are consumed and the 'x' stays unread.
  platform::TMemoryStream negative(std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF, 'x'});
  EXPECT_EQ(ReadUniString(negative, 17), "");
  EXPECT_EQ(negative.GetPosition(), 4);
}

}  // namespace
}  // namespace objectlist
