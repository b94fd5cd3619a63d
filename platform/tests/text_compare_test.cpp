#include "platform/text_compare.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <string>
#include <vector>

namespace platform {
namespace {

int sign(int v) {
  return (v > 0) - (v < 0);
}

TEST(TextCompare, CollationOrderNotByteOrder) {
  struct Case {
    const char *a, *b;
    int str, text;
  } cases[] = {
      {"a", "B", -1, -1},  // bytes would put "B" first
      {"a", "A", -1, 0},   // lower case first, equal ignoring case
      {"Ärger", "Bach", -1, -1}, {"abc", "abc", 0, 0},
      {"ab", "abc", -1, -1},     {"Zebra", "apfel", 1, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sign(AnsiCompareStr(c.a, c.b)), c.str) << c.a << " " << c.b;
    EXPECT_EQ(sign(AnsiCompareText(c.a, c.b)), c.text) << c.a << " " << c.b;
  }
}

TEST(TextCompare, CaseMapping) {
  EXPECT_EQ(AnsiLowerCase("ÄÖÜ Straße ABC"), "äöü straße abc");
  EXPECT_EQ(AnsiUpperCase("äöü abc"), "ÄÖÜ ABC");
  EXPECT_TRUE(AnsiSameText("Dübel", "DÜBEL"));
}

// Printable ASCII texts are answered without the collator: the answer must be the collator's
// for every pair of characters and for longer texts.
TEST(TextCompare, SameTextOfPrintableAsciiAgreesWithTheCollator) {
  std::vector<std::string> texts;
  for (char c = 0x20; c <= 0x7e; ++c) texts.emplace_back(1, c);
  for (const char* text : {"", "Arial", "ARIAL", "arial ", "MS Sans Serif", "ms sans serif",
                           "MSSansSerif", "Times New Roman", "times-new-roman", "a1", "A1"}) {
    texts.emplace_back(text);
  }
  for (const std::string& a : texts) {
    for (const std::string& b : texts) {
      ASSERT_EQ(AnsiSameText(a, b), AnsiCompareText(a, b) == 0) << "'" << a << "' '" << b << "'";
    }
  }
}

// ASCII texts are mapped without ICU: the answer must be ICU's root mapping for every ASCII
// character, control characters and NUL included; one other character anywhere sends the
// whole text through ICU's full mapping.
TEST(TextCompare, CaseMappingOfAsciiAgreesWithIcu) {
  std::vector<std::string> texts;
  for (int c = 0; c < 0x80; ++c) texts.emplace_back(1, static_cast<char>(c));
  texts.emplace_back("");
  texts.emplace_back(std::string("Dim\0Style 1_a~Z", 16));
  for (const std::string& text : texts) {
    std::string upper;
    std::string lower;
    icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getRoot()).toUTF8String(upper);
    icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getRoot()).toUTF8String(lower);
    EXPECT_EQ(AnsiUpperCase(text), upper) << static_cast<int>(text.empty() ? -1 : text[0]);
    EXPECT_EQ(AnsiLowerCase(text), lower) << static_cast<int>(text.empty() ? -1 : text[0]);
  }
  EXPECT_EQ(AnsiUpperCase("iso straße"), "ISO STRASSE");
  EXPECT_EQ(AnsiLowerCase("ISO ÄRGER"), "iso ärger");
}

}  // namespace
}  // namespace platform
