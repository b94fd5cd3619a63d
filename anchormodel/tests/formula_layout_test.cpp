#include "anchormodel/formula_layout.h"

#include <gtest/gtest.h>

namespace anchormodel {
namespace {

// Every character is 10 units wide at any size: positions follow from character counts.
int fake_width(const std::string& text, bool, int) {
  return static_cast<int>(text.size()) * 10;
}

FormulaLayout layout(const std::string& markup, int size = 12) {
  return LayoutFormula(markup, size, 7.0 / 12.0, 16, fake_width);
}

TEST(FormulaLayout, PlainTextIsOneNormalSegment) {
  const auto l = layout("N = 5");
  ASSERT_EQ(l.items.size(), 1u);
  EXPECT_EQ(l.items[0].text, "N = 5");
  EXPECT_EQ(l.items[0].y, 3);
  EXPECT_EQ(l.items[0].size, 12);
  EXPECT_EQ(l.extend_x, 50);
  EXPECT_EQ(l.extend_y, 3 + 9);  // full-size height 16 x 7/12
}

TEST(FormulaLayout, SizesAndOffsetsRoundHalvesToEven) {
  struct {
    int size, offset, small, lower_y;
  } cases[] = {{12, 3, 7, 11}, {10, 2, 6, 9}};
  for (const auto& c : cases) {
    const auto l = layout(R"(N\\{0|Rk,s})", c.size);
    ASSERT_EQ(l.items.size(), 3u);
    EXPECT_EQ(l.items[0].y, c.offset);
    EXPECT_EQ(l.items[1].size, c.small);
    EXPECT_EQ(l.items[1].y, 0);
    EXPECT_EQ(l.items[2].size, c.small);
    EXPECT_EQ(l.items[2].y, c.lower_y);
  }
}

TEST(FormulaLayout, GroupsAndSymbols) {
  // A leading group: empty normal part, the upper part at x 0.
  auto l = layout(R"(\\{1|2})");
  ASSERT_EQ(l.items.size(), 2u);
  EXPECT_EQ(l.items[0].text, "1");
  EXPECT_EQ(l.items[0].x, 0);

  // B starts at the larger end of its predecessor's upper and lower parts.
  l = layout(R"(A\\{1|22}B\\{3|4})");
  ASSERT_EQ(l.items.size(), 6u);
  EXPECT_EQ(l.items[3].text, "B");
  EXPECT_EQ(l.items[3].x, 10 + 20);

  // The installation dialog's alpha with a lower index.
  l = layout(R"(\#a\\{| m} = 5)");
  ASSERT_EQ(l.items.size(), 3u);
  EXPECT_TRUE(l.items[0].symbol);
  EXPECT_EQ(l.items[0].text, "α");
  EXPECT_EQ(l.items[1].text, " m");
  EXPECT_EQ(l.items[2].text, " = 5");

  // A trailing "\#" draws an empty symbol and nothing after it.
  l = layout(R"(x\#)");
  ASSERT_EQ(l.items.size(), 2u);
  EXPECT_TRUE(l.items[1].symbol);
  EXPECT_EQ(l.items[1].text, "");
}

}  // namespace
}  // namespace anchormodel
