#include "cad/geometry/point_generators.h"

#include <gtest/gtest.h>

#include <cmath>

#include "cad/geometry/tests/geometry_test_util.h"

namespace cad {
namespace {

void ExpectVeryNear(const TPoint3D& actual, const TPoint3D& expected, double tol = 1e-14) {
  geometry_test::ExpectNear(actual, expected, tol);
}
using geometry_test::kPi;

TEST(PointGenerators, ArcPointCounts) {
  struct Case {
    const char* what;
    double start, end;
    int32_t segments;
    size_t count;
    double first_angle, last_angle;
  };
  const Case cases[] = {
      {"full turn has aSegments points", 0, 2 * kPi, 36, 36, 0, 2 * kPi},
      {"half turn", 0, kPi, 36, 18, 0, kPi},
      {"through zero", 3 * kPi / 2, kPi / 2, 36, 18, 3 * kPi / 2, 5 * kPi / 2},
      {"no sweep", 1, 1, 36, 4, 1, 1},
      {"quarter with 3 segments", 0, kPi / 2, 3, 4, 0, kPi / 2},
      {"both above 2 pi", 7, 8, 36, 6, 7 - 2 * kPi, 8 - 2 * kPi},
      {"only the end above 2 pi", 1, 7, 36, 34, 1, 7},
      {"full turn with few segments", 0, 2 * kPi, 2, 4, 0, 2 * kPi},
  };
  for (const Case& c : cases) {
    const TPointList pts = TPointUtils::GetArcPoints({1, 2, 3}, 2, c.start, c.end, c.segments);
    ASSERT_EQ(pts.size(), c.count) << c.what;
    ExpectVeryNear(pts.front(),
                   {1 + 2 * std::cos(c.first_angle), 2 + 2 * std::sin(c.first_angle), 3});
    ExpectVeryNear(pts.back(), {1 + 2 * std::cos(c.last_angle), 2 + 2 * std::sin(c.last_angle), 3});
  }
  // "1 to 7" sweeps 6 radians: Round(6 / 2 pi * 36) = 34 points.
  EXPECT_EQ(TPointUtils::GetArcPoints(1, 1, 7, 36).size(), 34u);
  // Through zero: counterclockwise on the +X side, and Round(0.5 * 37) is 18, half to even.
  const TPointList through = TPointUtils::GetArcPoints(1, 3 * kPi / 2, kPi / 2, 37);
  EXPECT_EQ(through.size(), 18u);
  for (const TPoint3D& p : through) EXPECT_GT(p.x, -1e-15);
  EXPECT_EQ(TPointUtils::GetArcPoints(1, 0, kPi, 39).size(), 20u);
}

TEST(PointGenerators, CirclesAndPolygons) {
  const TPointList c = TPointUtils::GetCirclePoints({0, 0, 5}, 1, 4);
  const TPoint3D expected[] = {{1, 0, 5}, {0, 1, 5}, {-1, 0, 5}, {0, -1, 5}, {1, 0, 5}};
  ASSERT_EQ(c.size(), 5u);
  for (size_t i = 0; i < c.size(); ++i) ExpectVeryNear(c[i], expected[i]);
  EXPECT_EQ(TPointUtils::GetCirclePoints(2, 32).size(), 33u);
  EXPECT_TRUE(TPointUtils::GetCirclePoints(2, 0).empty());

  const TPointList d = GetCirclePointsFromDiameter(uint8_t{32}, 4);
  ASSERT_EQ(d.size(), 33u);
  ExpectVeryNear(d[8], {0, 2, 0});
  ExpectVeryNear(d.back(), d.front());
  EXPECT_EQ(GetCirclePointsFromDiameter(uint8_t{255}, 1).size(), 256u);
  EXPECT_TRUE(GetCirclePointsFromDiameter(uint8_t{0}, 1).empty());

  const TPointList hex = TPointUtils::GetRegularPolygon(6, 2, 0);
  ASSERT_EQ(hex.size(), 6u);
  ExpectVeryNear(hex[0], {1, 0, 0});
  ExpectVeryNear(hex[1], {0.5, std::sqrt(3.0) / 2, 0});
  EXPECT_TRUE(TPointUtils::GetRegularPolygon(0, 2, 0).empty());
  ExpectVeryNear(TPointUtils::GetRegularPolygon(4, 2, kPi / 2)[0], {0, 1, 0});

  const TPointList sq = TPointUtils::GetSquarePoints({1, 1, 2}, 2);
  const TPoint3D corners[] = {{0, 0, 2}, {2, 0, 2}, {2, 2, 2}, {0, 2, 2}};
  ASSERT_EQ(sq.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(sq[i], corners[i]);
}

TEST(PointGenerators, EllipseArcs) {
  const TPointList full = GetEllipseArcPoints({2, 0, 0}, TEllipseRatio(0.5), 0, 2 * kPi);
  ASSERT_EQ(full.size(), 33u);
  ExpectVeryNear(full[0], {2, 0, 0});
  ExpectVeryNear(full[8], {0, 1, 0});  // parameter pi/2
  ExpectVeryNear(full[16], {-2, 0, 0});
  ExpectVeryNear(full[32], {2, 0, 0});

  // A tilted major axis with a z: point(t) = R cos t u + r sin t v, z of the axis.
  const TPoint3D axis(0, 3, 7);
  const TPointList tilted = GetEllipseArcPoints(axis, TEllipseRatio(1.0 / 3), 0, 2 * kPi);
  ExpectVeryNear(tilted[0], {0, std::sqrt(58.0), 7}, 1e-13);
  ExpectVeryNear(tilted[8], {-std::sqrt(58.0) / 3, 0, 7}, 1e-13);

  const TPointList half = GetEllipseArcPoints({2, 0, 0}, TEllipseRatio(0.5), 0, kPi);
  EXPECT_EQ(half.size(), 16u);
  ExpectVeryNear(half.back(), {-2, 0, 0});

  // An end below the start is not wrapped: 4 points running clockwise.
  const TPointList back = GetEllipseArcPoints({2, 0, 0}, TEllipseRatio(0.5), kPi / 2, 0);
  ASSERT_EQ(back.size(), 4u);
  ExpectVeryNear(back.front(), {0, 1, 0});
  ExpectVeryNear(back.back(), {2, 0, 0});
  EXPECT_GT(back[1].y, back[2].y);

  const TPointList moved =
      GetEllipseArcPointsAt({10, 20, 1}, {2, 0, 0}, TEllipseRatio(0.5), 0, 2 * kPi);
  ExpectVeryNear(moved[8], {10, 21, 1});
}

}  // namespace
}  // namespace cad
