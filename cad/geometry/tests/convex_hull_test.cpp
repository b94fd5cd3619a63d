#include "cad/geometry/convex_hull.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace cad {
namespace {

std::string Text(const TPointList2D& points) {
  std::string text;
  for (const TPoint2D& p : points) {
    text += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
  }
  return text;
}

TEST(ConvexHull, Cases) {
  struct Case {
    const char* what;
    TPointList2D input;
    TPointList2D hull;
  };
  const Case cases[] = {
      {"empty", {}, {}},
      {"one point", {{2, 3}}, {{2, 3}}},
      {"two points, larger first", {{1, 1}, {0, 5}}, {{0, 5}, {1, 1}}},
      {"collinear", {{2, 2}, {0, 0}, {1, 1}, {3, 3}}, {{0, 0}, {3, 3}}},
      {"square with inner, edge and duplicate points",
       {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5, 0.5}, {0.5, 0}, {1, 1}},
       {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
      {"clockwise input, start at smallest x then y",
       {{1, 2}, {2, 1}, {1, 0}, {0, 1}, {0, 0.5}},
       {{0, 0.5}, {1, 0}, {2, 1}, {1, 2}, {0, 1}}},
      {"1e-13 apart are duplicates", {{0, 0}, {1e-13, 0}, {1, 1}}, {{0, 0}, {1, 1}}},
      {"2e-12 apart are not", {{0, 0}, {2e-12, 0}}, {{0, 0}, {2e-12, 0}}},
      // The middle point lies 1e-13 left of the chord (0,0)-(1,0): the cross product is 1e-13.
      {"nearly collinear point dropped",
       {{0, 0}, {0.5, 1e-13}, {1, 0}, {0.5, -1}},
       {{0, 0}, {0.5, -1}, {1, 0}}},
  };
  for (const Case& c : cases) {
    TPointList2D result = {{9, 9}};  // replaced, not appended to
    ConvexHull2D(c.input, result);
    EXPECT_EQ(Text(result), Text(c.hull)) << c.what;
  }
}

TEST(ConvexHull, ManyPointsOnACircleAllCorners) {
  TPointList2D points;
  for (int i = 0; i < 360; i += 10) {
    const double a = i * kDegToRad;
    points.push_back({std::cos(a), std::sin(a)});
    points.push_back({0.5 * std::cos(a), 0.5 * std::sin(a)});
  }
  TPointList2D hull;
  ConvexHull2D(points, hull);
  ASSERT_EQ(hull.size(), 36u);
  EXPECT_DOUBLE_EQ(hull[0].x, -1);
  for (size_t i = 0; i < hull.size(); ++i) {
    const TPoint2D& o = hull[i];
    const TPoint2D& a = hull[(i + 1) % hull.size()];
    const TPoint2D& b = hull[(i + 2) % hull.size()];
    EXPECT_GT((a - o).Cross(b - o), 0) << i;  // counterclockwise throughout
  }
}

}  // namespace
}  // namespace cad
