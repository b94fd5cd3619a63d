/*
 * Checks the button grid for choosing a layout or its slotted holes. A cell's column is the layout
 * type and its row selects a slotted-hole bit set, with row 1 standing for none. The request's
 * mode decides whether the picker offers row 1 across all nine columns or the single column of the
 * current type. Placement then gives the window position and visible region, and Click followed by
 * Result gives the choice. Buttons are 35 units square, which is where the expected coordinates
 * come from.
 */
#include "app/dialogs/langloch_picker.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "anchormodel/anchor_utils.h"
#include "platform/exception.h"

namespace platform {
// Found by argument lookup for the comparisons of points and point lists below.
bool operator==(const TPoint& a, const TPoint& b) {
  return a.X == b.X && a.Y == b.Y;
}
// GoogleTest finds this by the same lookup and prints points as "(x, y)" in failure messages.
void PrintTo(const TPoint& p, std::ostream* os) {
  *os << "(" << p.X << ", " << p.Y << ")";
}
}  // namespace platform

namespace app {
namespace {

using Cells = std::vector<TLanglochCell>;
using Points = std::vector<platform::TPoint>;

// The slotted-hole bit set of every picture below row 1, by layout type and row.
const std::map<int32_t, std::vector<int32_t>> kValuesFromRow2 = {
    {2, {2, 1, 66, 129}},
    {3, {128, 64, 129, 66}},
    {4, {4, 1, 6, 3}},
    {5, {256, 64, 384, 192}},
    {6, {10, 5, 192, 768, 771, 204}},
    {7, {3072, 192, 3840, 960, 42, 21}},
    {8, {36, 9, 54, 27, 448, 3584}},
};

TEST(LanglochPickerTable, ButtonsValuesAndPictures) {
  const Cells cells = LanglochCells();
  // Nine buttons in row 1 plus the 34 values of the table above.
  ASSERT_EQ(cells.size(), 43u);
  for (const TLanglochCell& cell : cells) {
    SCOPED_TRACE(LanglochButtonName(cell));
    // The table begins at row 2, hence the shift by two: column 6, row 6 reads index 4, which is
    // 771. A cell missing from the table makes at() throw.
    const int32_t expected =
        cell.Row == 1 ? 0 : kValuesFromRow2.at(cell.Column).at(static_cast<size_t>(cell.Row - 2));
    EXPECT_EQ(LanglochButtonValue(cell), expected);
    // The button shows the picture of its layout and slotted holes: "l<column>_<row>".
    EXPECT_EQ(anchormodel::GetLayoutBitmapName(static_cast<uint8_t>(cell.Column), expected),
              "l" + std::to_string(cell.Column) + "_" + std::to_string(cell.Row));
  }
  EXPECT_EQ(LanglochButtonName({2, 5}), "sb25");
  EXPECT_EQ(LanglochButtonName({9, 1}), "sb91");
  // An absent cell yields 0, the same as row 1, so the value alone does not tell whether a cell
  // exists.
  EXPECT_EQ(LanglochButtonValue({1, 2}), 0) << "a cell the picker lacks";
  EXPECT_EQ(LanglochButtonValue({2, 6}), 0) << "a cell the picker lacks";
}

// Each count is row 1 plus the type's entries in the table; types 1 and 9 have no entries and so a
// single row.
TEST(LanglochPickerTable, RowCountsAndTheInvalidType) {
  const std::map<int32_t, int32_t> rows = {{1, 1}, {2, 5}, {3, 5}, {4, 5}, {5, 5},
                                           {6, 7}, {7, 7}, {8, 7}, {9, 1}};
  for (const auto& [typ, count] : rows) EXPECT_EQ(LanglochRowCount(typ), count) << typ;
  for (int32_t typ : {0, 10, 13, 110, 255}) {
    try {
      LanglochRowCount(typ);
      // Reached only if the call above returned instead of throwing.
      ADD_FAILURE() << "no failure for type " << typ;
    } catch (const platform::EAssertionFailed& e) {
      EXPECT_EQ(e.Message(), "ungültiger Typ");
    }
  }
}

constexpr int32_t kDesktopWidth = 1920;
constexpr int32_t kDesktopHeight = 1080;

// The strip is 9 × 35 = 315 wide. Started at 1900 it would end at 2215, so it moves left to 1605;
// started at 1605 it ends exactly at 1920 and stays. Its height is not corrected: from 1070 it
// runs to 1105, past the desktop's 1080.
TEST(LanglochPicker, LayoutModeOffersTheStripOfNineLayouts) {
  struct Case {
    platform::TPoint start;
    platform::TPoint top_left;
  } cases[] = {
      {{100, 200}, {100, 200}},
      {{1900, 200}, {kDesktopWidth - 315, 200}},  // ends at the desktop's right edge
      {{1605, 1070}, {1605, 1070}},               // the strip is not moved up
  };
  for (const Case& c : cases) {
    TLanglochPicker picker({6, c.start, false});
    const TLanglochPlacement placement = picker.Placement(kDesktopWidth, kDesktopHeight);
    EXPECT_EQ(placement.TopLeft, c.top_left) << c.start.X;
    EXPECT_EQ(placement.Region, (Points{{0, 0}, {0, 35}, {315, 35}, {315, 0}}));
  }
  TLanglochPicker picker({6, {0, 0}, false});
  EXPECT_EQ(picker.OfferedCells(),
            (Cells{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}}));
  EXPECT_EQ(picker.CaptionTextId(), 50039);
}

// The window keeps the full grid's coordinates and shows one column of it. Type 6 begins at 5 × 35
// = 175, so the window shifts left by 175 to bring that column to the mouse. For type 3 at y 1000
// the column would end at 1175; the top moves to 1080 - 245 = 835, using the height of seven rows
// although this column has five.
TEST(LanglochPicker, SlottedHoleModeOffersTheColumnOfTheLayoutAtTheMouse) {
  struct Case {
    uint8_t typ;
    platform::TPoint start;
    platform::TPoint top_left;
    Points region;
    size_t offered;
  } cases[] = {
      {6, {500, 300}, {500 - 175, 300}, {{175, 0}, {175, 245}, {210, 245}, {210, 0}}, 7},
      {1, {500, 300}, {500, 300}, {{0, 0}, {0, 35}, {35, 35}, {35, 0}}, 1},
      {9, {500, 300}, {500 - 280, 300}, {{280, 0}, {280, 35}, {315, 35}, {315, 0}}, 1},
      {3,
       {500, 1000},
       {500 - 70, kDesktopHeight - 245},
       {{70, 0}, {70, 175}, {105, 175}, {105, 0}},
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typ);
    TLanglochPicker picker({c.typ, c.start, true});
    const TLanglochPlacement placement = picker.Placement(kDesktopWidth, kDesktopHeight);
    EXPECT_EQ(placement.TopLeft, c.top_left);
    EXPECT_EQ(placement.Region, c.region);
    const Cells offered = picker.OfferedCells();
    ASSERT_EQ(offered.size(), c.offered);
    for (size_t i = 0; i < offered.size(); ++i)
      EXPECT_EQ(offered[i], (TLanglochCell{c.typ, static_cast<int32_t>(i + 1)}));
    EXPECT_EQ(picker.CaptionTextId(), 130003);
  }
}

// Both calls depend on the column of the current type, and type 13 has none.
TEST(LanglochPicker, SlottedHolesOfATypeWithoutColumnAreRefused) {
  TLanglochPicker picker({13, {0, 0}, true});
  EXPECT_THROW(picker.Placement(kDesktopWidth, kDesktopHeight), platform::EAssertionFailed);
  EXPECT_THROW(picker.OfferedCells(), platform::EAssertionFailed);
  // The layout strip needs no column of the current type.
  TLanglochPicker layout({13, {0, 0}, false});
  EXPECT_EQ(layout.OfferedCells().size(), 9u);
}

TEST(LanglochPicker, AClickChooses) {
  struct Case {
    TLanglochRequest request;
    TLanglochCell clicked;
    TLanglochChoice expected;
  } cases[] = {
      {{6, {}, true}, {6, 6}, {true, 6, 771}},  {{6, {}, true}, {6, 1}, {true, 6, 0}},
      {{1, {}, true}, {1, 1}, {true, 1, 0}},    {{9, {}, true}, {9, 1}, {true, 9, 0}},
      {{8, {}, true}, {8, 7}, {true, 8, 3584}}, {{6, {}, false}, {4, 1}, {true, 4, 0}},
      {{6, {}, false}, {9, 1}, {true, 9, 0}},   {{13, {}, false}, {1, 1}, {true, 1, 0}},
  };
  // With slotted holes the clicked row supplies the value, so cell 6, 6 gives 771. In layout mode
  // the clicked column becomes the type and the value is 0, even when the current type, 13, has no
  // column.
  for (const Case& c : cases) {
    SCOPED_TRACE(LanglochButtonName(c.clicked));
    TLanglochPicker picker(c.request);
    picker.FRes = 5;  // a click starts from no slotted holes
    picker.Click(c.clicked);
    const TLanglochChoice choice = picker.Result();
    EXPECT_EQ(choice.Chosen, c.expected.Chosen);
    EXPECT_EQ(choice.Typ, c.expected.Typ);
    EXPECT_EQ(choice.Res, c.expected.Res);
  }
}

// The result repeats the requested type with value 0. Since 0 is also what choosing no slotted
// holes returns, callers must look at Chosen before using the value.
TEST(LanglochPicker, ClosingWithoutAClickChoosesNothing) {
  for (bool langloch_mode : {false, true}) {
    TLanglochPicker picker({7, {10, 10}, langloch_mode});
    const TLanglochChoice choice = picker.Result();
    EXPECT_FALSE(choice.Chosen);
    EXPECT_EQ(choice.Typ, 7);
    EXPECT_EQ(choice.Res, 0);
  }
}

}  // namespace
}  // namespace app
