#include "platform/encoding.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

std::string bytes(std::initializer_list<int> list) {
  std::string s;
  for (int b : list) s += static_cast<char>(b);
  return s;
}

TEST(Encoding, Win1252EveryByteRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string utf8 = Win1252ToUtf8(all);
  EXPECT_EQ(Utf8ToWin1252(utf8), all);
  EXPECT_EQ(Utf16Length(utf8), 256u);
}

TEST(Encoding, Win1252Table) {
  struct Case {
    const char* utf8;
    std::string win1252;
  } cases[] = {
      {"Dübel Ø12 €", bytes({'D', 0xFC, 'b', 'e', 'l', ' ', 0xD8, '1', '2', ' ', 0x80})},
      {"„Straße“ – ™ Œ Ÿ", bytes({0x84, 'S', 't', 'r', 'a', 0xDF, 'e', 0x93, ' ', 0x96, ' ', 0x99,
                                  ' ', 0x8C, ' ', 0x9F})},
      {"\u0081\u008D\u008F\u0090\u009D", bytes({0x81, 0x8D, 0x8F, 0x90, 0x9D})},  // undefined
      {"\u00A0\u00FF", bytes({0xA0, 0xFF})},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToWin1252(c.utf8), c.win1252) << c.utf8;
    EXPECT_EQ(Win1252ToUtf8(c.win1252), c.utf8) << c.utf8;
  }
}

TEST(Encoding, UnmappableAndInvalidBecomeQuestionMarks) {
  struct Case {
    std::string utf8;
    const char* win1252;
  } cases[] = {
      {"Ā漢😀x", "???x"},             // no Windows-1252 byte; one "?" per character
      {"\u0080\u009F", "??"},        // C1 controls that the code page shows as other characters
      {"a\377b", "a?b"},             // not a UTF-8 byte
      {"\xC3", "?"},                 // sequence cut off at the end
      {"\xE2\x82", "??"},            // each byte of a cut-off sequence
      {"\xC0\xAF", "??"},            // overlong "/"
      {"\xED\xA0\x80", "???"},       // an encoded surrogate
      {"\xF4\x90\x80\x80", "????"},  // above U+10FFFF
      {"\x80z", "?z"},               // stray continuation byte
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToWin1252(c.utf8), c.win1252) << c.win1252;
}

TEST(Encoding, Utf16LE) {
  // "A€😀": 41 00 | AC 20 | surrogate pair 3D D8 00 DE.
  const std::vector<uint8_t> golden = {0x41, 0x00, 0xAC, 0x20, 0x3D, 0xD8, 0x00, 0xDE};
  EXPECT_EQ(Utf8ToUtf16LE("A€😀"), golden);
  EXPECT_EQ(Utf16LEToUtf8(golden), "A€😀");
  EXPECT_EQ(Utf8ToUtf16LE(""), std::vector<uint8_t>{});
  EXPECT_EQ(Utf16LEToUtf8(std::vector<uint8_t>{}), "");

  struct Case {
    std::vector<uint8_t> utf16;
    const char* utf8;
  } cases[] = {
      {{0x41, 0x00, 0x42}, "A"},                          // odd last byte ignored
      {{0x41, 0x00, 0x7F, 0x00}, "A\x7F"},                // ASCII throughout
      {{0x41, 0x00, 0xE9, 0x00, 0x42, 0x00}, "AéB"},      // a low byte beyond ASCII
      {{0x41, 0x00, 0x41, 0x01, 0x42, 0x00}, "AŁB"},      // an ASCII low byte, a high byte
      {{0x3D, 0xD8}, "\uFFFD"},                           // high surrogate at the end
      {{0x3D, 0xD8, 0x41, 0x00}, "\uFFFDA"},              // high surrogate without low
      {{0x00, 0xDE, 0x41, 0x00}, "\uFFFDA"},              // low surrogate alone
      {{0x3D, 0xD8, 0x3D, 0xD8, 0x00, 0xDE}, "\uFFFD😀"},  // the second high one pairs
  };
  for (const auto& c : cases) EXPECT_EQ(Utf16LEToUtf8(c.utf16), c.utf8) << c.utf8;
  // Invalid UTF-8 turns into one U+FFFD per bad byte.
  EXPECT_EQ(Utf8ToUtf16LE("a\xE2\x82"), (std::vector<uint8_t>{0x61, 0, 0xFD, 0xFF, 0xFD, 0xFF}));
}

TEST(Encoding, Utf16LengthAndCut) {
  const std::string text = "Aä€😀z";  // units: 1 1 1 2 1
  EXPECT_EQ(Utf16Length(text), 6u);
  EXPECT_EQ(Utf16Length(""), 0u);
  EXPECT_EQ(Utf16Length("a\xE2\x82"), 3u);
  struct Case {
    size_t max;
    const char* cut;
  } cases[] = {{0, ""},     {1, "A"},     {2, "Aä"},     {3, "Aä€"}, {4, "Aä€"},  // no half pair
               {5, "Aä€😀"}, {6, "Aä€😀z"}, {100, "Aä€😀z"}};
  for (const auto& c : cases) {
    const std::string cut = Utf8CutToUtf16Length(text, c.max);
    EXPECT_EQ(cut, c.cut) << c.max;
    EXPECT_LE(Utf16Length(cut), c.max);
  }
  // A bad byte counts as one unit and is kept as it is; a cut never ends inside a sequence.
  EXPECT_EQ(Utf8CutToUtf16Length("a\377bc", 2), "a\377");
  EXPECT_EQ(Utf8CutToUtf16Length("€€", 1), "€");
}

}  // namespace
}  // namespace platform
