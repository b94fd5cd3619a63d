// The dimension chains: which dimensions a project gets and where they lie, where a value label
// and its box stand, and the three constructions every dimension leaves in the document.

#include "plate_drawing/dimension_chains.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "anchormodel/datenformat_container.h"
#include "cad/entities/curves/line.h"
#include "cad/entities/surfaces/face3d.h"
#include "cad/entities/texts/text_entity.h"
#include "plate_drawing/tests/plate_drawing_fixture.h"

namespace plate_drawing {
namespace {

using test_support::PlateDrawingTest;

// The order of the rows is kept, so comparing the result checks the drawing sequence as well as
// the selection.
std::vector<int32_t> SortOrders(const std::vector<DimensionRow>& Rows) {
  std::vector<int32_t> orders;
  for (const DimensionRow& row : Rows) orders.push_back(row.SortOrder);
  return orders;
}

// The pointer refers into the caller's vector, so that vector must be a named variable that
// outlives it. An absent row gives nullptr, and the tests below dereference the result directly,
// so they ask only for rows their setup produces.
const DimensionRow* RowOf(const std::vector<DimensionRow>& Rows, int32_t SortOrder) {
  for (const DimensionRow& row : Rows)
    if (row.SortOrder == SortOrder) return &row;
  return nullptr;
}

TEST_F(PlateDrawingTest, TheDimensionsDrawnFollowThePlateTheLayoutTheSymmetryAndTheEdges) {
  struct Case {
    const char* name;
    std::function<void()> set;
    std::vector<int32_t> drawn;
  };
  // Each list is in drawing order, with the thickness 10045 last. Against the first case, symmetry
  // removes the margins 10047, 10048, 10051 and 10052, and the edge distances 10080 to 10083 come
  // just before the thickness.
  const Case cases[] = {
      {"layout 6", [] {}, {10024, 10025, 10046, 10047, 10048, 10050, 10051, 10052, 10045}},
      {"no plate",
       [&] {
         geometrie().SetTyp(1);
         geometrie().SetAnkerplatteVorhanden(false);
       },
       {10047, 10048, 10051, 10052, 10045}},
      {"circular plate: no length",
       [&] { geometrie().SetTyp(26); },
       {10024, 10046, 10047, 10048, 10049, 10051, 10052, 10045}},
      {"type 46: no length",
       [&] { geometrie().SetTyp(46); },
       {10024, 10046, 10047, 10048, 10049, 10051, 10052, 10045}},
      {"type 36: both",
       [&] { geometrie().SetTyp(36); },
       {10024, 10025, 10046, 10047, 10048, 10049, 10051, 10052, 10045}},
      {"type 110: every spacing",
       [&] { geometrie().SetTyp(110); },
       {10024, 10025, 10046, 10047, 10048, 10049, 10050, 10051, 10052, 10053, 10045}},
      {"symmetric: no margins",
       [&] { params_.GetProjektParameter()->SetSymDuebelanordnung(true); },
       {10024, 10025, 10046, 10050, 10045}},
      {"four edges",
       [&] { SetEdges(100, 110, 120, 130); },
       {10024, 10025, 10046, 10047, 10048, 10050, 10051, 10052, 10080, 10081, 10082, 10083, 10045}},
  };
  for (const Case& c : cases) {
    // The cases share one project, so each starts again from layout 6 with a plate, no symmetry
    // and distant edges. Without this reset the symmetric case would also strip the margins from
    // the four-edges case after it.
    geometrie().SetTyp(6);
    geometrie().SetAnkerplatteVorhanden(true);
    params_.GetProjektParameter()->SetSymDuebelanordnung(false);
    // At 10000 an edge gets no dimension; the distances of 100 to 130 in the last case do.
    SetEdges(10000, 10000, 10000, 10000);
    c.set();
    EXPECT_EQ(SortOrders(DimensionRows(params_)), c.drawn) << c.name;
  }
}

TEST_F(PlateDrawingTest, DimensionsShowTheStoredValuesAtTheirLevels) {
  // Row 10051 is a margin and exists only while the layout is not symmetric.
  params_.GetProjektParameter()->SetSymDuebelanordnung(false);
  geometrie().Setd(301);
  geometrie().Setd2(40);
  geometrie().Seth(150);
  geometrie().SetDicke(0);
  SetEdges(100, 10000, 10000, 10000);
  const std::vector<DimensionRow> rows = DimensionRows(params_);
  // The plate length uses the exact half of an odd length, the chain the whole half.
  EXPECT_EQ(RowOf(rows, 10025)->P2, (cad::TPoint3D{-245, 150.5, 1}));
  // Half of 301 is 150 in whole numbers here, against 150.5 for the plate length. The levels
  // differ too: the chain lies at z = 101, the plate dimension at z = 1.
  EXPECT_EQ(RowOf(rows, 10051)->P2, (cad::TPoint3D{245, 150, 101}));
  EXPECT_EQ(RowOf(rows, 10051)->Value, 40);
  // The left edge distance runs from the member's edge to the first anchor, 240 beyond the
  // plate's half length.
  const DimensionRow& left = *RowOf(rows, 10080);
  // The two ends are 100 apart, the edge distance set above, and y is 150 + 240 = 390.
  EXPECT_EQ(left.P1, (cad::TPoint3D{-175, 390, 101}));
  EXPECT_EQ(left.P2, (cad::TPoint3D{-75, 390, 101}));
  EXPECT_EQ(left.E1, (cad::TPoint3D{-175, 75, 101}));
  EXPECT_EQ(left.LineColour, 140);
  // A member without thickness is dimensioned 50 deep, its "0" as a warning.
  const DimensionRow& thickness = *RowOf(rows, 10045);
  EXPECT_EQ(thickness.P1.z, -50);
  EXPECT_EQ(thickness.P2.z, 0);
  EXPECT_EQ(thickness.Value, 0);
  EXPECT_TRUE(thickness.Warn);
  EXPECT_FALSE(RowOf(rows, 10024)->Warn);
}

TEST(DimensionLabelTest, TheLabelStandsOffTheLineOnABoxAsWideAsItsValue) {
  struct Case {
    const char* name;
    cad::TPoint3D p1, p2;
    int32_t value;
    cad::TPoint3D at;
    int32_t attachment;
    double box_left, box_right, box_bottom, box_top;
  };
  // The label stands 20 off the middle of the line, and its attachment uses the MTEXT numbers: 8
  // is bottom centre, 4 middle left, 2 top centre. The box is 31.5 high. Its width follows the
  // characters, minus sign included: up to three give 52.5, so 50 - 26.25 = 23.75 on the left, and
  // four give 70.
  const Case cases[] = {
      {"along +x", {0, 0, 1}, {100, 0, 1}, 100, {50, 20, 1}, 8, 23.75, 76.25, 16.5, 48},
      {"999 is narrow", {0, 0, 1}, {100, 0, 1}, 999, {50, 20, 1}, 8, 23.75, 76.25, 16.5, 48},
      {"1000 is wide", {0, 0, 1}, {100, 0, 1}, 1000, {50, 20, 1}, 8, 15, 85, 16.5, 48},
      {"-99 is narrow", {0, 0, 1}, {100, 0, 1}, -99, {50, 20, 1}, 8, 23.75, 76.25, 16.5, 48},
      {"-100 is wide", {0, 0, 1}, {100, 0, 1}, -100, {50, 20, 1}, 8, 15, 85, 16.5, 48},
      {"along +y", {0, 0, 1}, {0, 100, 1}, 100, {20, 50, 1}, 4, 20, 72.5, 34.25, 65.75},
      {"zero length", {5, 5, 1}, {5, 5, 1}, 0, {25, 5, 1}, 4, 25, 77.5, -10.75, 20.75},
      {"along z", {0, 0, -50}, {0, 0, 0}, 200, {0, -20, -25}, 2, -26.25, 26.25, -48, -16.5},
  };
  for (const Case& c : cases) {
    const DimensionLabel label = PlaceDimensionLabel(c.p1, c.p2, c.value);
    EXPECT_EQ(label.At, c.at) << c.name;
    EXPECT_EQ(label.Attachment, c.attachment) << c.name;
    // Only the extremes of the corners are compared, so the test does not depend on the order in
    // which the box lists them.
    double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
    for (const cad::TPoint3D& p : label.Box) {
      left = std::min(left, p.x);
      right = std::max(right, p.x);
      bottom = std::min(bottom, p.y);
      top = std::max(top, p.y);
      // The box lies half a unit below its text, so that the fill does not cover the value when
      // seen from above.
      EXPECT_EQ(p.z, c.at.z - 0.5) << c.name;
    }
    EXPECT_DOUBLE_EQ(left, c.box_left) << c.name;
    EXPECT_DOUBLE_EQ(right, c.box_right) << c.name;
    EXPECT_DOUBLE_EQ(bottom, c.box_bottom) << c.name;
    EXPECT_DOUBLE_EQ(top, c.box_top) << c.name;
  }
}

TEST(DimensionLabelTest, EndStrokesCrossBothEndsInThePlaneOrInSpace) {
  // Only the far end of each stroke is kept. x and y are rounded to nine decimals because the
  // points are compared exactly and turning the strokes can leave tiny remainders.
  auto ends = [](const cad::TPoint3D& p1, const cad::TPoint3D& p2) {
    std::vector<cad::TPoint3D> out;
    for (const auto& s : DimensionEndStrokes(p1, p2, PlaceDimensionLabel(p1, p2, 1))) {
      out.push_back({std::round(s[1].x * 1e9) / 1e9, std::round(s[1].y * 1e9) / 1e9, s[1].z});
    }
    return out;
  };
  // A zero-length dimension turns like one along +x: across, back and across at P1; across,
  // beyond and across at P2.
  EXPECT_EQ(ends({5, 5, 1}, {5, 5, 1}),
            (std::vector<cad::TPoint3D>{
                {5, 25, 1}, {-15, 5, 1}, {5, -15, 1}, {5, -15, 1}, {25, 5, 1}, {5, 25, 1}}));
  // Along z: six arms at each end.
  const std::vector<cad::TPoint3D> spatial = ends({0, 0, -50}, {0, 0, 0});
  // The check stops the test here if strokes are missing, as the lines below index into the list.
  ASSERT_EQ(spatial.size(), 12u);
  // Arms are 20 long, so the two along z at the first end reach -50 + 20 = -30 and -50 - 20 = -70.
  // Index 6 is the first arm at the other end.
  EXPECT_EQ(spatial[4], (cad::TPoint3D{0, 0, -30}));
  EXPECT_EQ(spatial[5], (cad::TPoint3D{0, 0, -70}));
  EXPECT_EQ(spatial[6], (cad::TPoint3D{0, -20, 0}));
}

TEST_F(PlateDrawingTest, EveryDimensionLeavesACatchableLabelItsLinesAndItsBox) {
  // The zero must be set before the drawing is built, since the last part of this test expects the
  // red warning value.
  geometrie().SetDicke(0);
  drawing_->Init();
  const cad::TUniversalCADObject& group = Node("Massketten");
  // The list is flat, with three constructions per dimension: dimension i has its label at 3 * i,
  // its lines at 3 * i + 1 and its box at 3 * i + 2.
  const cad::TUniversalCADList& parts = *group.GetChildList();
  // A symmetric layout (the default): plate width and length, sy1, sz1, thickness.
  ASSERT_EQ(parts.Count(), 3 * 5);
  // The plate width: its value above the line, then its lines, then its box.
  const cad::TUniversalCADObject& width = *parts.Get(0);
  EXPECT_EQ(width.GetName(), "text 30046");
  EXPECT_EQ(width.GetSortOrder(), 10024);
  // Only the label can be caught; the lines and the box expect false here, so a pick on the
  // dimension leads to its value.
  EXPECT_TRUE(width.GetShellFang());
  ASSERT_EQ(width.GetEntities()->Count(), 1);
  auto& value = dynamic_cast<cad::TMText_&>(*width.GetEntities()->GetItem(0));
  // The part up to the semicolon is the MTEXT font code; the text shown is just 250.
  EXPECT_EQ(value.GetTextStr(), "\\fArial|b0|i0|c0|p34;250");
  EXPECT_EQ(value.GetColIndex(), 7);
  // The point is the middle of the line from -125 to 125 at y = -245, moved up by 20.
  EXPECT_EQ(value.GetP1(), (cad::TPoint3D{0, -225, 1}));
  EXPECT_EQ(value.GetFlag71(), 8);
  const cad::TUniversalCADObject& lines = *parts.Get(1);
  EXPECT_EQ(lines.GetName(), "text 30046_");
  EXPECT_FALSE(lines.GetShellFang());
  // Three lines plus three end strokes at each end. The thickness at the end of this test has
  // twelve strokes instead of six.
  ASSERT_EQ(lines.GetEntities()->Count(), 9);
  auto& line = dynamic_cast<cad::TLine_&>(*lines.GetEntities()->GetItem(0));
  EXPECT_EQ(line.GetP1(), (cad::TPoint3D{-125, -245, 1}));
  EXPECT_EQ(line.GetP2(), (cad::TPoint3D{125, -245, 1}));
  EXPECT_EQ(line.GetColIndex(), 252);
  EXPECT_TRUE(line.GetEntityOptions().Contains(cad::eoNoLightning));
  const cad::TUniversalCADObject& box = *parts.Get(2);
  EXPECT_EQ(box.GetName(), "text 30046__");
  EXPECT_FALSE(box.GetShellFang());
  ASSERT_EQ(box.GetEntities()->Count(), 5);
  auto& fill = dynamic_cast<cad::TSolid_&>(*box.GetEntities()->GetItem(0));
  EXPECT_EQ(fill.GetColIndex(), 2);
  // 250 has three characters, so the box is 52.5 wide and starts at -26.25. Its top is 28 above
  // the label point, -225 + 28 = -197, and its level is 1 - 0.5.
  EXPECT_EQ(fill.GetP1(), (cad::TPoint3D{-26.25, -197, 0.5}));

  // The member thickness, last: a 3D cross of six arms at each end, its "0" in red.
  const cad::TUniversalCADObject& thickness = *parts.Get(3 * 4);
  // Index 12 is the label of the fifth and last dimension.
  EXPECT_EQ(thickness.GetSortOrder(), 10045);
  EXPECT_EQ(thickness.GetEntities()->GetItem(0)->GetColIndex(), 1);
  EXPECT_EQ(parts.Get(3 * 4 + 1)->GetEntities()->Count(), 3 + 12);
}

}  // namespace
}  // namespace plate_drawing
