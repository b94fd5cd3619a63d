#include "cad/geometry/entity_utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace cad {
namespace {

using platform::TPoint;
using U = TCADEntityUtils;

// Orthographic pixel mapping: 10 pixels per unit, origin at pixel (100, 100), y up on screen.
// Counts its calls and checks that every call gets the matrix it was given.
struct PixelMap {
  int calls = 0;
  Matrix expected = IdentityMatrix;
  coord_convert Fn() {
    return [this](const TPoint3D& p, pMatrix m) {
      ++calls;
      EXPECT_EQ(std::memcmp(m, &expected, sizeof(Matrix)), 0);
      const TPoint3D q = TransformPoint3D(p, *m);
      return TPoint{static_cast<int32_t>(std::lround(100 + 10 * q.x)),
                    static_cast<int32_t>(std::lround(100 - 10 * q.y))};
    };
  }
};

TEST(EntityUtils, PointInRectTakesTopAsTheSmallerY) {
  const TDblRect screen{0, 0, 10, 10};
  EXPECT_TRUE(U::IsPointInRect({5, 0}, screen));
  EXPECT_TRUE(U::IsPointInRect({5, 10}, screen));
  EXPECT_TRUE(U::IsPointInRect({0, 5}, screen));
  EXPECT_FALSE(U::IsPointInRect({10.5, 5}, screen));
  const TDblRect upside{0, 10, 10, 0};
  for (double y : {0.0, 5.0, 10.0}) EXPECT_FALSE(U::IsPointInRect({5, y}, upside)) << y;
}

TEST(EntityUtils, PointAndLineRectTables) {
  const TPoint a{0, 0}, b{10, 10};
  struct PointCase {
    TPoint p;
    bool touch;
  };
  const PointCase points[] = {{{0, 5}, true},   {{10, 5}, true},  {{5, 0}, true},  {{5, 10}, true},
                              {{10, 10}, true}, {{11, 5}, false}, {{5, -1}, false}};
  for (const PointCase& c : points) {
    EXPECT_EQ(U::IsTouchRect_Point(c.p, a, b), c.touch) << c.p.X << "," << c.p.Y;
    EXPECT_EQ(U::IsTouchRect_Point(c.p, b, a), c.touch) << c.p.X << "," << c.p.Y;
    EXPECT_EQ(U::IsTouchRect_Point(c.p, {0, 10}, {10, 0}), c.touch) << c.p.X << "," << c.p.Y;
  }

  struct LineCase {
    TPoint p1, p2;
    bool inside;
  };
  const LineCase lines[] = {
      {{0, 0}, {9, 9}, true},   {{0, 0}, {10, 5}, false}, {{5, 10}, {5, 5}, false},
      {{-1, 5}, {5, 5}, false}, {{3, 3}, {3, 3}, true},
  };
  for (const LineCase& c : lines) {
    EXPECT_EQ(U::IsLineInRect(c.p1, c.p2, a, b), c.inside)
        << c.p1.X << "," << c.p1.Y << " " << c.p2.X << "," << c.p2.Y;
  }
  EXPECT_FALSE(U::IsLineInRect({5, 5}, {6, 6}, b, a));  // corners in the wrong order

  struct TouchCase {
    TPoint p1, p2;
    bool touch;
  };
  const TouchCase touches[] = {
      {{5, 15}, {5, 8}, true},      // vertical, into the rectangle from below
      {{-2, 9}, {1, 12}, false},    // passes the corner outside
      {{3, 3}, {3, 3}, true},       // a point inside
      {{20, 20}, {30, 30}, false},  // rejected by the bounding boxes
      {{-5, 5}, {15, 5}, true},     // crosses left and right edges
      {{5, -5}, {5, 15}, true},     // crosses top and bottom
      {{10, 10}, {20, 20}, true},   // touches a corner
      {{11, 0}, {11, 10}, false},   // beside the right edge
      {{12, 9}, {9, 12}, false},    // crosses the corner's lines outside
      {{-3, 8}, {3, 14}, false},    // passes outside the lower left corner
      {{-3, 5}, {3, 8}, true},      // crosses the left edge
      {{5, 5}, {6, 6}, true},       // inside entirely: the infinite line meets the left edge
  };
  for (const TouchCase& c : touches) {
    EXPECT_EQ(U::IsTouchRect_Line(c.p1, c.p2, a, b), c.touch)
        << c.p1.X << "," << c.p1.Y << " " << c.p2.X << "," << c.p2.Y;
    EXPECT_EQ(U::IsTouchRect_Line(c.p1, c.p2, b, a), c.touch)
        << c.p1.X << "," << c.p1.Y << " " << c.p2.X << "," << c.p2.Y;
  }
  // Far-apart screen points do not overflow.
  EXPECT_TRUE(U::IsTouchRect_Line({-2147483647, 5}, {2147483647, 5}, a, b));
}

TEST(EntityUtils, Cylinder) {
  PixelMap map;
  // Radius 1 and height 2 along z: on screen x and y within 90..110.
  EXPECT_TRUE(
      U::IsInsideRect_Cylinder(1, 1, 2, 8, 2, {80, 80}, {121, 121}, map.Fn(), map.expected));
  EXPECT_EQ(map.calls, 2 * (8 + 16));  // 8 ring edges of the middle ring, then 16 slice edges
  map.calls = 0;
  EXPECT_TRUE(
      U::IsInsideRect_Cylinder(1, 1, 2, 8, 1, {80, 80}, {121, 121}, map.Fn(), map.expected));
  EXPECT_EQ(map.calls, 2 * 8);  // one stack: slice edges only
  map.calls = 0;
  EXPECT_FALSE(
      U::IsInsideRect_Cylinder(1, 1, 2, 8, 2, {95, 80}, {121, 121}, map.Fn(), map.expected));
  EXPECT_LT(map.calls, 2 * 24);  // stopped at the first edge outside

  EXPECT_TRUE(
      U::IsTouchRect_Cylinder(1, 1, 2, 8, 2, {105, 95}, {120, 105}, map.Fn(), map.expected));
  EXPECT_FALSE(
      U::IsTouchRect_Cylinder(1, 1, 2, 8, 2, {200, 200}, {210, 210}, map.Fn(), map.expected));
  // A cone with its tip at the top: the tip lies inside a small rectangle at the centre only
  // through edges that reach out to the base, which touch it.
  EXPECT_TRUE(U::IsTouchRect_Cylinder(1, 0, 2, 8, 1, {99, 99}, {101, 101}, map.Fn(), map.expected));
  // No edges at all: inside is true, touch is false.
  EXPECT_TRUE(U::IsInsideRect_Cylinder(1, 1, 2, 0, 2, {0, 0}, {1, 1}, map.Fn(), map.expected));
  EXPECT_FALSE(U::IsTouchRect_Cylinder(1, 1, 2, 0, 2, {0, 0}, {999, 999}, map.Fn(), map.expected));

  // The matrix reaches the callback unchanged: moved away, the cylinder leaves the rectangle.
  PixelMap moved;
  moved.expected = TMatrixUtils::TranslateMatrix({5, 0, 0});
  EXPECT_FALSE(
      U::IsInsideRect_Cylinder(1, 1, 2, 8, 2, {80, 80}, {121, 121}, moved.Fn(), moved.expected));
}

TEST(EntityUtils, Disk) {
  PixelMap map;
  // A quarter from -90 to 0 degrees: (r sin a, r cos a) lies left of and above the centre.
  const TPoint upperLeftA{85, 85}, upperLeftB{101, 101};
  EXPECT_TRUE(
      U::IsInsideRect_Disk(0.5, 1, 0, -90, 4, 1, upperLeftA, upperLeftB, map.Fn(), map.expected));
  EXPECT_EQ(map.calls, 2 * (2 * 4 + 5));  // two arcs of 4 edges, then s + 1 radial edges
  map.calls = 0;
  EXPECT_TRUE(
      U::IsInsideRect_Disk(0.5, 1, 0, 360, 4, 1, {85, 85}, {116, 116}, map.Fn(), map.expected));
  EXPECT_EQ(map.calls, 2 * (2 * 4 + 4));  // a full disk has s radial edges
  EXPECT_FALSE(
      U::IsInsideRect_Disk(0.5, 1, 0, 360, 4, 1, upperLeftA, upperLeftB, map.Fn(), map.expected));
  // Out-of-range sweeps are a full disk.
  EXPECT_FALSE(
      U::IsInsideRect_Disk(0.5, 1, 0, 400, 4, 1, upperLeftA, upperLeftB, map.Fn(), map.expected));
  EXPECT_FALSE(
      U::IsInsideRect_Disk(0.5, 1, 0, NAN, 4, 1, upperLeftA, upperLeftB, map.Fn(), map.expected));

  const TPoint lowerRightA{103, 103}, lowerRightB{120, 120};
  EXPECT_FALSE(
      U::IsTouchRect_Disk(0.5, 1, 0, -90, 8, 2, lowerRightA, lowerRightB, map.Fn(), map.expected));
  EXPECT_TRUE(
      U::IsTouchRect_Disk(0.5, 1, 0, 360, 8, 2, lowerRightA, lowerRightB, map.Fn(), map.expected));
  EXPECT_TRUE(
      U::IsTouchRect_Disk(0.5, 1, 90, 90, 8, 2, lowerRightA, lowerRightB, map.Fn(), map.expected));

  // Equal radii: one arc only.
  map.calls = 0;
  EXPECT_TRUE(
      U::IsInsideRect_Disk(1, 1, 0, 360, 6, 3, {85, 85}, {116, 116}, map.Fn(), map.expected));
  EXPECT_EQ(map.calls, 2 * 6);
  EXPECT_TRUE(U::IsInsideRect_Disk(1, 1, 0, 360, 0, 3, {0, 0}, {1, 1}, map.Fn(), map.expected));
}

TEST(EntityUtils, Torus) {
  PixelMap map;
  // Major radius 2, minor 0.5: the tube passes through (2, 0) and (-2, 0).
  EXPECT_TRUE(
      U::IsTouchRect_Torus(2, 0.5, 0, 360, 8, 6, {115, 95}, {125, 105}, map.Fn(), map.expected));
  EXPECT_TRUE(
      U::IsTouchRect_Torus(2, 0.5, 0, 360, 8, 6, {75, 95}, {85, 105}, map.Fn(), map.expected));
  EXPECT_FALSE(
      U::IsTouchRect_Torus(2, 0.5, 0, 360, 8, 6, {97, 97}, {103, 103}, map.Fn(), map.expected));
  // A quarter from 0 to 90 degrees lies in the first quadrant only.
  const TPoint lowerLeftA{70, 110}, lowerLeftB{90, 130};
  EXPECT_TRUE(
      U::IsTouchRect_Torus(2, 0.5, 0, 360, 8, 6, lowerLeftA, lowerLeftB, map.Fn(), map.expected));
  EXPECT_FALSE(
      U::IsTouchRect_Torus(2, 0.5, 0, 90, 8, 6, lowerLeftA, lowerLeftB, map.Fn(), map.expected));
  EXPECT_TRUE(
      U::IsTouchRect_Torus(2, 0.5, 0, 90, 8, 6, {110, 70}, {130, 90}, map.Fn(), map.expected));
  // A start above the end wraps round through 360.
  EXPECT_TRUE(
      U::IsTouchRect_Torus(2, 0.5, 270, 90, 8, 6, {115, 95}, {125, 105}, map.Fn(), map.expected));
  EXPECT_FALSE(
      U::IsTouchRect_Torus(2, 0.5, 270, 90, 8, 6, {75, 95}, {85, 105}, map.Fn(), map.expected));
  map.calls = 0;
  EXPECT_FALSE(
      U::IsTouchRect_Torus(2, 0.5, 0, 360, 0, 6, {0, 0}, {999, 999}, map.Fn(), map.expected));
  EXPECT_EQ(map.calls, 0);
}

}  // namespace
}  // namespace cad
