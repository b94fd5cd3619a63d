// The stored form of a run description, and corrupt forms of it.

#include <gtest/gtest.h>

#include <vector>

#include "cad/text/formatted_text.h"
#include "platform/exception.h"

namespace cad {
namespace {

// The face and height differ from the Arial and 8 of a new description, so a test can tell a read
// one from an untouched one.
TGLTextDescription sample() {
  TGLTextDescription d;
  d.SetFontname("Courier New");
  d.SetTextStyle({fsBold, fsStrikeOut});
  d.SetTextHeight(2.5);
  d.SetVertAdjust(vaCenter);
  d.SetFontColor(0x00FF00);
  return d;
}

TEST(TextDescriptionTest, TheStoredFormReadsBackAndFiresOnce) {
  // The style byte 0x09 is bit 0 for bold plus bit 3 for strike-out.
  const std::vector<uint8_t> bytes = sample().WriteDescription();
  // Version 1, bold and strike-out, 22 name bytes ("Courier New" in UTF-16), ...
  const std::vector<uint8_t> head{0x01, 0, 0, 0, 0x09, 22, 0, 0, 0, 'C', 0};
  EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));
  // Version, styles, name length, name, height, alignment and colour: 44 bytes.
  EXPECT_EQ(bytes.size(), 4U + 1 + 4 + 22 + 8 + 1 + 4);
  TGLTextDescription read;
  int changes = 0;
  read.SetOnChanged([&](TObject*) { ++changes; });
  read.ReadDescription(bytes);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(read.GetFontname(), "Courier New");
  EXPECT_EQ(read.GetTextStyle(), (TFontStyles{fsBold, fsStrikeOut}));
  EXPECT_EQ(read.GetTextHeight(), 2.5);
  EXPECT_EQ(read.GetVertAdjust(), vaCenter);
  EXPECT_EQ(read.GetFontColor(), 0x00FF00U);
}

TEST(TextDescriptionTest, AnotherVersionIsIgnored) {
  std::vector<uint8_t> bytes = sample().WriteDescription();
  // The low byte of the version; an unknown version is skipped without an error.
  bytes[0] = 2;
  TGLTextDescription read;
  read.ReadDescription(bytes);
  EXPECT_EQ(read.GetFontname(), "Arial");
  EXPECT_EQ(read.GetTextHeight(), 8.0);
}

// Every truncation and every bad length: a clear error and the description unchanged.
TEST(TextDescriptionTest, CorruptFormsRaiseAndChangeNothing) {
  const std::vector<uint8_t> good = sample().WriteDescription();
  std::vector<std::vector<uint8_t>> corpus;
  // Starts at 4 so that the version is whole and only the fields after it are cut.
  for (size_t n = 4; n < good.size(); ++n) corpus.emplace_back(good.begin(), good.begin() + n);
  for (const uint8_t high : {0x7F, 0x80, 0xFF}) {
    std::vector<uint8_t> bad = good;
    // The top byte of the little-endian length in bytes 5 to 8: 0x7F makes it huge, 0x80 and 0xFF
    // negative.
    bad[8] = high;  // name length far past the end, or negative
    corpus.push_back(bad);
  }
  std::vector<uint8_t> bad_alignment = good;
  // The alignment sits just before the four colour bytes; its valid values are 0 to 3.
  bad_alignment[good.size() - 5] = 9;
  corpus.push_back(bad_alignment);
  for (const auto& bytes : corpus) {
    TGLTextDescription read;
    EXPECT_THROW(read.ReadDescription(bytes), platform::EReadError) << bytes.size();
    EXPECT_EQ(read.GetFontname(), "Arial");
    EXPECT_EQ(read.GetTextHeight(), 8.0);
  }
}

TEST(TextDescriptionTest, AssignCopiesTheColourAndOffset) {
  TGLTextDescription source = sample();
  source.VerticalOffset = 0.6;
  TGLTextDescription copy;
  copy.Assign(&source);
  EXPECT_EQ(copy.WriteDescription(), source.WriteDescription());
  // The stored form has no offset, so equal bytes would not show it missing.
  EXPECT_EQ(copy.VerticalOffset, 0.6);
}

}  // namespace
}  // namespace cad
