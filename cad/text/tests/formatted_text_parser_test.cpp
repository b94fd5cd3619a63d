// Formatting codes parsed into lines of runs.

#include "cad/text/formatted_text_parser.h"

#include <gtest/gtest.h>

#include <sstream>

#include "cad/render/cad_colors.h"

namespace cad {
namespace {

// Lines joined by " / ", runs by "|": text@height, then what differs from a plain Arial run:
// another face, b i u s for the styles, c<index> for a colour of the palette, ^ or v for a
// raised or lowered run.
std::string describe(const TGLTextLines& lines) {
  // Only differences are written, so a failed comparison shows at once which attribute of which
  // run is wrong.
  std::ostringstream out;
  for (int32_t l = 0; l < lines.Count(); ++l) {
    if (l > 0) out << " / ";
    const TGLTextItemList& line = *lines.GetItem(l);
    for (int32_t i = 0; i < line.Count(); ++i) {
      const TGLTextItem& item = *line.GetItem(i);
      const TGLTextDescription& d = item.GetTextDescription();
      if (i > 0) out << "|";
      out << item.GetText() << "@" << d.GetTextHeight();
      if (d.GetFontname() != "Arial") out << " " << d.GetFontname();
      const TFontStyles s = d.GetTextStyle();
      if (s.Contains(fsBold)) out << " b";
      if (s.Contains(fsItalic)) out << " i";
      if (s.Contains(fsUnderline)) out << " u";
      if (s.Contains(fsStrikeOut)) out << " s";
      if (d.GetFontColor() != 0) {
        // The lowest matching index wins when the palette holds a colour twice. A colour outside
        // the palette leaves no mark at all.
        for (size_t c = 1; c < 256; ++c)
          if (ColorIndexPalette[c] == d.GetFontColor()) {
            out << " c" << c;
            break;
          }
      }
      // Only the sign of the offset is shown; its size is not compared.
      if (d.VerticalOffset > 0) out << " ^";
      if (d.VerticalOffset < 0) out << " v";
    }
  }
  return out.str();
}

// A start height of 0 stands for the default of 8, as "abc" giving "abc@8" shows.
std::string parse(const std::string& text, double start_height = 0) {
  TGLTextLines lines(nullptr);
  TGLTextACTextParser(nullptr).Parse(text, start_height, &lines);
  return describe(lines);
}

TEST(FormattedTextParserTest, Codes) {
  // Backslashes are doubled for C++. In "\\C3;{a\\H2x;b}c" the height goes from 8 to 16 for b, and
  // the closing brace brings 8 back; the colour stays 3 because it was set before the group. A
  // space ends its run, and a code with no text after it makes none.
  const struct {
    const char* text;
    double start;
    const char* runs;
  } cases[] = {
      {"abc", 2.5, "abc@2.5"},
      {"abc", 0, "abc@8"},
      {"two words", 0, "two @8|words@8"},
      {"a\\Pb", 0, "a@8 / b@8"},
      {"{\\H2x;big} small", 5, "big@10| @5|small@5"},
      {"\\\\", 0, "\\@8"},
      {"\\{x\\}", 0, "{@8|x}@8"},
      {"\\C1;a", 0, "a@8 c1"},
      {"\\C300;a", 0, "a@8 c255"},
      {"\\Cxyz;a", 0, "a@8 c255"},
      {"\\C-3;a", 0, "a@8 c255"},
      {"\\C3;{a\\H2x;b}c", 0, "a@8 c3|b@16 c3|c@8 c3"},
      {"\\Fcourier|b1|i0;a", 0, "a@8 courier b"},
      {"\\Fcourier|i1;a\\F|i0;b", 0, "a@8 courier i|b@8 courier"},
      {"\\Sa^ ;", 0, "a@8 ^"},
      {"\\S^ b;c", 0, "b@8 v|c@8 v"},
      {"x\\H2.5;", 0, "x@8"},
      {"\\H2.5;y", 0, "y@2.5"},
      {"\\H2,5;y", 0, "y@2.5"},
      {"\\H;y", 4, "y@8"},
      {"\\Hzx;y", 4, "y@4"},
      {"a\\", 0, "a@8"},
      {"\\Tab;", 0, "ab;@8"},
      {"\\A1;a", 0, "a@8"},
      {"\\Q7;a", 0, "a@8"},
      {"\\Lu\\lv\\Ow\\ox", 0, "u@8 u|v@8|w@8 s|x@8"},
      {"a\\~b", 0, "a@8| @8|b@8"},
      {"{a}}b{", 0, "a@8|b@8"},
      {"\\H3;unterminated", 0, "unterminated@3"},
      {"\\Hunterminated", 0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(parse(c.text, c.start), c.runs) << c.text;
}

TEST(FormattedTextParserTest, AnEmptyTextIsOneEmptyLine) {
  TGLTextLines lines(nullptr);
  TGLTextACTextParser(nullptr).Parse(std::string(), 0, &lines);
  ASSERT_EQ(lines.Count(), 1);
  // Callers can rely on a first line being there, but not on a run in it.
  EXPECT_EQ(lines.GetItem(0)->Count(), 0);
}

TEST(FormattedTextParserTest, LineSpaceStylesAndValues) {
  TGLTextLineSpace space;
  int changes = 0;
  space.SetOnChange([&](TObject*) { ++changes; });
  space.SetSpaceStyle(lssTwo);
  EXPECT_EQ(space.GetSpaceValue(), 2.0);
  space.SetSpaceValue(1.5);
  EXPECT_EQ(space.GetSpaceStyle(), lssOneAndAHalf);
  // 1.7 matches no named spacing, so the style turns to lssAsDefinied and the value is kept.
  space.SetSpaceValue(1.7);
  EXPECT_EQ(space.GetSpaceStyle(), lssAsDefinied);
  space.SetSpaceStyle(lssAsDefinied);
  EXPECT_EQ(space.GetSpaceValue(), 1.7);
  // The first three setters each report a change. The fourth sets the style that is already there
  // and reports nothing.
  EXPECT_EQ(changes, 3);
}

TEST(FormattedTextParserTest, ListsIgnoreIndexesOutsideAndCopyOnAssign) {
  TGLTextItemList line(nullptr);
  int changes = 0;
  line.SetOnChange([&](TObject*) { ++changes; });
  line.AddNew()->SetText("a");
  EXPECT_EQ(line.Add(nullptr), -1);
  EXPECT_EQ(line.GetItem(5), nullptr);
  line.Delete(5);
  line.GetItem(0)->SetText("b");  // an item's change is the list's
  // Adding the item and setting its text twice make the three; the null item and the index outside
  // the list report nothing.
  EXPECT_EQ(changes, 3);
  TGLTextItemList copy(nullptr);
  copy.Assign(&line);
  ASSERT_EQ(copy.Count(), 1);
  EXPECT_EQ(copy.GetItem(0)->GetText(), "b");
  const TGLTextCharRange range = copy.GetItem(0)->CharRange();
  EXPECT_EQ(range.FirstChar, 'b');
  TGLTextItem empty(nullptr);
  // An empty text gives an inverted range, first above last, so that widening it by any
  // character's code yields just that code.
  EXPECT_EQ(empty.CharRange().FirstChar, 2147483647);
  EXPECT_EQ(empty.CharRange().LastChar, -2147483647);
}

}  // namespace
}  // namespace cad
