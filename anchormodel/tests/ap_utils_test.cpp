#include "anchormodel/ap_utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace anchormodel {
namespace {

using TypeTest = bool (*)(int32_t);

std::set<int32_t> range(int32_t from, int32_t to, std::set<int32_t> more = {}) {
  for (int32_t t = from; t <= to; ++t) more.insert(t);
  return more;
}

// The layout types each test answers true for; every other type from -1 to 200 is false.
TEST(APUtilsTest, ShapeAndGroupTestsOverEveryType) {
  struct Row {
    const char* name;
    TypeTest test;
    std::set<int32_t> types;
  } rows[] = {
      {"IsAPRechteck", TAPUtils::IsAPRechteck, range(1, 19, {110})},
      {"IsAPKreis", TAPUtils::IsAPKreis, range(20, 29, {120})},
      {"IsAPEllipse", TAPUtils::IsAPEllipse, range(30, 39, {130})},
      {"IsAPRhombus", TAPUtils::IsAPRhombus, range(40, 49, {140})},
      {"IsAPAchtEck", TAPUtils::IsAPAchtEck, range(50, 59, {150})},
      {"IsAPSechseckHoch", TAPUtils::IsAPSechseckHoch, range(60, 69, {160})},
      {"IsAPSechseckBreit", TAPUtils::IsAPSechseckBreit, range(70, 79, {170})},
      {"IsEinzelDuebel", TAPUtils::IsEinzelDuebel, {1, 20, 30, 40, 50, 60, 70, 100}},
      {"IsZweiergruppeHorz", TAPUtils::IsZweiergruppeHorz, {2, 11, 21, 31, 41, 51, 61, 71}},
      {"IsZweiergruppeVert", TAPUtils::IsZweiergruppeVert, {3, 12, 22, 32, 42, 52, 62, 72}},
      {"IsZweiergruppe",
       TAPUtils::IsZweiergruppe,
       {2, 11, 21, 31, 41, 51, 61, 71, 3, 12, 22, 32, 42, 52, 62, 72}},
      {"IsDreiergruppeHorz", TAPUtils::IsDreiergruppeHorz, {4, 26, 36, 46, 56, 66, 76}},
      {"IsDreiergruppeVert", TAPUtils::IsDreiergruppeVert, {5, 27, 37, 47, 57, 67, 77}},
      {"IsDreiergruppe",
       TAPUtils::IsDreiergruppe,
       {4, 26, 36, 46, 56, 66, 76, 5, 27, 37, 47, 57, 67, 77, 14, 15, 24, 25}},
      {"IsVierergruppe", TAPUtils::IsVierergruppe, {6, 13, 23, 33, 43, 53, 63, 73}},
      {"IsSechsergruppeHoch", TAPUtils::IsSechsergruppeHoch, {7, 16, 28, 38, 48, 58, 68, 78}},
      {"IsSechsergruppeBreit", TAPUtils::IsSechsergruppeBreit, {8, 17, 29, 39, 49, 59, 69, 79}},
      {"IsSechsergruppe",
       TAPUtils::IsSechsergruppe,
       {7, 16, 28, 38, 48, 58, 68, 78, 8, 17, 29, 39, 49, 59, 69, 79}},
      {"IsAchtergruppe", TAPUtils::IsAchtergruppe, {9, 110, 120, 130, 140, 150, 160, 170}},
  };
  for (const Row& row : rows) {
    for (int32_t typ = -1; typ <= 200; ++typ)
      EXPECT_EQ(row.test(typ), row.types.count(typ) == 1) << row.name << " " << typ;
  }
}

TEST(APUtilsTest, SpacingInputsOverEveryType) {
  const std::set<int32_t> eight = {110, 120, 130, 140, 150, 160, 170};
  auto with_eight = [&](std::set<int32_t> types) {
    types.insert(eight.begin(), eight.end());
    return types;
  };
  struct Row {
    TEingabetyp input;
    std::set<int32_t> types;
  } rows[] = {
      {tb1, with_eight({2,  4,  6,  7,  8,  9,  11, 13, 14, 15, 16, 17, 21, 23, 24,
                        25, 26, 28, 29, 31, 33, 36, 38, 39, 41, 43, 46, 48, 49, 51,
                        53, 56, 58, 59, 61, 63, 66, 68, 69, 71, 73, 76, 78, 79})},
      {tb4, with_eight({4, 8, 9, 17, 26, 29, 36, 39, 46, 49, 56, 59, 66, 69, 76, 79})},
      {td1, with_eight({3,  5,  6,  7,  8,  9,  12, 13, 14, 15, 16, 17, 22, 23, 24,
                        25, 27, 28, 29, 32, 33, 37, 38, 39, 42, 43, 47, 48, 49, 52,
                        53, 57, 58, 59, 62, 63, 67, 68, 69, 72, 73, 77, 78, 79})},
      {td4, with_eight({5, 7, 9, 16, 27, 28, 37, 38, 47, 48, 57, 58, 67, 68, 77, 78})},
  };
  for (const Row& row : rows) {
    for (int32_t typ = -1; typ <= 200; ++typ)
      EXPECT_EQ(TAPUtils::IsEditValueValid(row.input, typ), row.types.count(typ) == 1)
          << int(row.input) << " " << typ;
  }
  EXPECT_TRUE(TAPUtils::IsEditValueValid(tb4, 8));
  EXPECT_FALSE(TAPUtils::IsEditValueValid(tb4, 7));
  EXPECT_FALSE(TAPUtils::IsEditValueValid(td1, 176));
  EXPECT_FALSE(TAPUtils::IsEditValueValid(static_cast<TEingabetyp>(4), 9));
}

// Type 100 is a single anchor without a plate shape; 14 is a triangle, not a row.
TEST(APUtilsTest, TypesWithTwoMeanings) {
  EXPECT_TRUE(TAPUtils::IsEinzelDuebel(100));
  EXPECT_TRUE(TAPUtils::GetAPPoints(100, 300, 200).empty());
  EXPECT_TRUE(TAPUtils::IsDreiergruppe(14));
  EXPECT_FALSE(TAPUtils::IsDreiergruppeHorz(14));
}

double max_abs(const cad::TPointList& points, double cad::TPoint3D::*axis) {
  double m = 0;
  for (const cad::TPoint3D& p : points) m = std::max(m, std::fabs(p.*axis));
  return m;
}

// Rectangle corners exactly; the other shapes by their point count, closing point and extent
// along each axis.
TEST(APUtilsTest, OutlinesOfTheShapes) {
  const double b = 300, d = 200;
  const cad::TPointList rect = TAPUtils::GetAPPoints(6, b, d);
  const cad::TPointList expected = {{-150, 100, 0}, {-150, -100, 0}, {150, -100, 0}, {150, 100, 0}};
  ASSERT_EQ(rect.size(), expected.size());
  for (size_t i = 0; i < rect.size(); ++i) {
    EXPECT_EQ(rect[i].x, expected[i].x) << i;
    EXPECT_EQ(rect[i].y, expected[i].y) << i;
    EXPECT_EQ(rect[i].z, 0) << i;
  }

  struct Case {
    int32_t typ;
    size_t count;
    double max_x, max_y;
  } cases[] = {
      {20, 33, b / 2, b / 2},                       // circle of radius b/2
      {120, 33, b / 2, b / 2},                      // circle with eight anchors
      {31, 33, b / 2, d / 2},                       // ellipse
      {40, 5, b / 2, b / 2},                        // rhombus, d not used
      {55, 9, b / 2, b / 2},                        // octagon
      {60, 7, b / 2, b / std::sqrt(3.0)},           // hexagon, corners at top and bottom
      {170, 7, b / 2, b / 2 * std::sqrt(3.0) / 2},  // hexagon, corners at left and right
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typ);
    const cad::TPointList points = TAPUtils::GetAPPoints(c.typ, b, d);
    ASSERT_EQ(points.size(), c.count);
    EXPECT_NEAR(points.front().x, points.back().x, 1e-9);
    EXPECT_NEAR(points.front().y, points.back().y, 1e-9);
    EXPECT_NEAR(max_abs(points, &cad::TPoint3D::x), c.max_x, 1e-9);
    EXPECT_NEAR(max_abs(points, &cad::TPoint3D::y), c.max_y, 1e-9);
  }

  for (int32_t typ : {-1, 0, 80, 99, 100, 109, 176, 180})
    EXPECT_TRUE(TAPUtils::GetAPPoints(typ, b, d).empty()) << typ;
  EXPECT_TRUE(TAPUtils::GetAPPoints(33, b, 0).empty());  // an ellipse needs d
}

// The polygons' sides: the octagon's and the upright hexagon's sides parallel to the axes lie b
// apart; the rhombus has its corners on the axes.
TEST(APUtilsTest, PolygonSidesAndCorners) {
  const double b = 240;
  const cad::TPointList octagon = TAPUtils::GetAPPoints(50, b, 0);
  int on_left_side = 0, on_top_side = 0;
  for (const cad::TPoint3D& p : octagon) {
    on_left_side += std::fabs(p.x + b / 2) < 1e-9;
    on_top_side += std::fabs(p.y - b / 2) < 1e-9;
  }
  EXPECT_EQ(on_left_side, 2);
  EXPECT_EQ(on_top_side, 2);

  const cad::TPointList hexagon = TAPUtils::GetAPPoints(66, b, 0);
  on_left_side = 0;
  for (const cad::TPoint3D& p : hexagon) on_left_side += std::fabs(p.x + b / 2) < 1e-9;
  EXPECT_EQ(on_left_side, 2);

  const cad::TPointList rhombus = TAPUtils::GetAPPoints(44, b, 999);
  const double corners[][2] = {{120, 0}, {0, 120}, {-120, 0}, {0, -120}, {120, 0}};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_NEAR(rhombus[i].x, corners[i][0], 1e-9) << i;
    EXPECT_NEAR(rhombus[i].y, corners[i][1], 1e-9) << i;
  }
}

TEST(APUtilsTest, AnchorInTheOutlineRegion) {
  cad::TPoint3DList square;
  square.AddList(TAPUtils::GetAPPoints(6, 20, 20));
  cad::TPoint3DList fractional;  // rounds half to even onto the same square
  fractional.AddList({{-10.5, 9.5, 0}, {-9.5, -10.5, 0}, {10.5, -9.5, 0}, {9.5, 10.5, 0}});
  cad::TPoint3DList empty;
  cad::TPoint3DList two_points;
  two_points.AddList({{-10, 0, 0}, {10, 0, 0}});
  cad::TPoint3DList not_finite;
  not_finite.AddList({{-10, 10, 0}, {NAN, -10, 0}, {10, -10, 0}, {10, 10, 0}});
  cad::TPoint3DList too_large;
  too_large.AddList({{-10, 10, 0}, {-10, -10, 0}, {3e9, -10, 0}, {10, 10, 0}});

  struct Case {
    const char* what;
    int32_t x, y;
    double offset;
    const cad::TPoint3DList& outline;
    bool inside;
  } cases[] = {
      {"centre", 0, 0, 0, square, true},
      {"circle touches the right edge", 0, 0, 10, square, false},
      {"circle inside", 0, 0, 9, square, true},
      {"left edge", -10, 0, 0, square, true},
      {"right edge", 10, 0, 0, square, false},
      {"bottom edge", 0, -10, 0, square, true},
      {"top edge", 0, 10, 0, square, false},
      {"outside", 11, 0, 0, square, false},
      {"rounded outline, left edge", -10, 0, 0, fractional, true},
      {"rounded outline, right edge", 10, 0, 0, fractional, false},
      {"empty outline", 0, 0, 0, empty, false},
      {"two points", 0, 0, 0, two_points, false},
      {"not a number", 0, 0, 0, not_finite, false},
      {"beyond the Integer range", 0, 0, 0, too_large, false},
      {"offset not a number", 0, 0, NAN, square, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TAPUtils::IsDuebelInAPRegion({c.x, c.y}, c.offset, c.outline), c.inside) << c.what;
}

}  // namespace
}  // namespace anchormodel
