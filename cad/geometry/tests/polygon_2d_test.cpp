#include "cad/geometry/polygon_2d.h"

#include <gtest/gtest.h>

#include <string>

namespace cad {
namespace {

TPolygon Make(const TPointList2D& points) {
  TPolygon p;
  for (const TPoint2D& v : points) p.Add(v);
  return p;
}

std::string Text(const TPolygon& polygon) {
  std::string text;
  for (const TPoint2D& p : polygon)
    text += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
  return text;
}

const TPolygon kSquare = Make({{0, 0}, {1, 0}, {1, 1}, {0, 1}});

TEST(Polygon, PointInPolygon) {
  struct Case {
    TPoint2D point;
    TPointInPolygonRelationship expected;
  };
  const Case cases[] = {
      {{0.5, 0.5}, piInside},
      {{1, 0.5}, piOnEdge},
      {{0, 0}, piOnEdge},
      {{0.5, 1}, piOnEdge},
      {{1.5, 0.5}, piOutside},
      {{-0.5, 0.5}, piOutside},
      {{0.5, 1.5}, piOutside},
      {{0.5, -1e-5}, piOutside},
      {{1e-5, 0.999}, piInside},
      // The edge test compares directions, not distances: 1e-9 beside an edge is on it.
      {{0.5, -1e-9}, piOnEdge},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kSquare.IsPointInPolygon(c.point), c.expected) << c.point.x << "," << c.point.y;
  }
  EXPECT_EQ(TPolygon().IsPointInPolygon({0, 0}), piOutside);

  // A concave L: the notch is outside.
  const TPolygon l = Make({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  EXPECT_EQ(l.IsPointInPolygon({1.5, 1.5}), piOutside);
  EXPECT_EQ(l.IsPointInPolygon({0.5, 1.5}), piInside);
  EXPECT_EQ(l.IsPointInPolygon({1.5, 0.5}), piInside);
}

TEST(Polygon, AreaCentreAndMoments) {
  EXPECT_DOUBLE_EQ(kSquare.Flaeche(), 1);
  EXPECT_EQ(kSquare.Schwerpunkt(), TPoint2D(0.5, 0.5));
  EXPECT_DOUBLE_EQ(kSquare.Ix({0, 0}), 1.0 / 3);
  EXPECT_DOUBLE_EQ(kSquare.Iy({0, 0}), 1.0 / 3);
  EXPECT_DOUBLE_EQ(kSquare.Ixy({0, 0}), 0.25);
  EXPECT_NEAR(kSquare.Ix({0.5, 0.5}), 1.0 / 12, 1e-15);
  EXPECT_NEAR(kSquare.Ixy({0.5, 0.5}), 0, 1e-15);

  const TPolygon clockwise = Make({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  EXPECT_DOUBLE_EQ(clockwise.Flaeche(), -1);
  EXPECT_EQ(clockwise.Schwerpunkt(), TPoint2D(0.5, 0.5));
  EXPECT_EQ(clockwise.AllMomentValues({0, 0}).SchwerPunkt, TPoint2D(0.5, 0.5));

  // Points on one line, far from the origin: their terms cancel only up to rounding.
  const TPolygon line = Make({{1e6, 1e6}, {1e6 + 0.1, 1e6 + 0.3}, {1e6 + 0.3, 1e6 + 0.9}});
  EXPECT_EQ(line.Schwerpunkt(), TPoint2D(0, 0));
  const TPolygon far_square =
      Make({{1e6, 1e6}, {1e6 + 1, 1e6}, {1e6 + 1, 1e6 + 1}, {1e6, 1e6 + 1}});
  EXPECT_NEAR(far_square.Schwerpunkt().x, 1e6 + 0.5, 1e-6);
  EXPECT_NEAR(far_square.Schwerpunkt().y, 1e6 + 0.5, 1e-6);
  const TPolygon triangle_clockwise = Make({{0, 0}, {0, 3}, {3, 0}});
  EXPECT_NEAR(triangle_clockwise.Schwerpunkt().x, 1, 1e-15);
  EXPECT_NEAR(triangle_clockwise.Schwerpunkt().y, 1, 1e-15);

  const TPolygon empty;
  EXPECT_EQ(empty.Flaeche(), 0);
  EXPECT_EQ(empty.Schwerpunkt(), TPoint2D(0, 0));
  EXPECT_EQ(empty.Ix({1, 1}), 0);
  EXPECT_EQ(empty.AllMomentValues({1, 1}).INTx0y0, 0);
}

TEST(Polygon, TriangleMomentValues) {
  const TPolygon triangle = Make({{0, 0}, {2, 0}, {0, 3}});
  const TMomentValues m = triangle.AllMomentValues({0, 0});
  // Closed forms for the right triangle with legs b = 2 along x and h = 3 along y.
  struct Value {
    const char* name;
    double actual, expected;
  };
  const Value values[] = {
      {"INTx0y0", m.INTx0y0, 3},
      {"INTx1y0", m.INTx1y0, 2},
      {"INTx0y1", m.INTx0y1, 3},
      {"INTx1y1", m.INTx1y1, 1.5},
      {"INTx2y0", m.INTx2y0, 8 * 3 / 12.0},
      {"INTx0y2", m.INTx0y2, 2 * 27 / 12.0},
      {"INTx3y0", m.INTx3y0, 16 * 3 / 20.0},
      {"INTx0y3", m.INTx0y3, 2 * 81 / 20.0},
      {"INTx2y1", m.INTx2y1, 8 * 9 / 60.0},
      {"INTx1y2", m.INTx1y2, 4 * 27 / 60.0},
  };
  for (const Value& v : values) EXPECT_NEAR(v.actual, v.expected, 1e-12) << v.name;
  EXPECT_NEAR(m.SchwerPunkt.x, 2.0 / 3, 1e-15);
  EXPECT_NEAR(m.SchwerPunkt.y, 1, 1e-15);
  EXPECT_NEAR(triangle.Ixy({0, 0}), 1.5, 1e-15);
  EXPECT_NEAR(triangle.Ix({0, 0}), m.INTx0y2, 1e-15);
  EXPECT_NEAR(triangle.Iy({0, 0}), m.INTx2y0, 1e-15);

  const TMomentValues shifted = triangle.AllMomentValues({10, -5});
  EXPECT_NEAR(shifted.SchwerPunkt.x, 2.0 / 3, 1e-12);
  EXPECT_NEAR(shifted.SchwerPunkt.y, 1, 1e-12);
}

TEST(Polygon, CutAboveLine) {
  TGerade line;
  line.SetKonstanten(1, 0, -0.5);  // keeps x <= 0.5
  TPolygon target = Make({{7, 7}});
  kSquare.CutAboveLine(line, target);
  EXPECT_EQ(Text(target), Text(Make({{0, 0}, {0.5, 0}, {0.5, 1}, {0, 1}})));

  // An explicitly closed polygon stays closed.
  TPolygon closed = Make({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
  line.SetKonstanten(-1, 0, 0.5);  // keeps x >= 0.5
  closed.CutAboveLine(line);
  EXPECT_EQ(Text(closed), Text(Make({{0.5, 0}, {1, 0}, {1, 1}, {0.5, 1}, {0.5, 0}})));

  line.SetKonstanten(0, 1, 5);  // everything above
  kSquare.CutAboveLine(line, target);
  EXPECT_EQ(target.Count(), 0);
  line.Clear();
  EXPECT_EQ(line.Value({3, 4}), 0);
}

TEST(Polygon, CutOutsideRect) {
  TDblRect rect;
  rect.Left = -1;
  rect.Bottom = -1;
  rect.Right = 2;
  rect.Top = 2;
  TPolygon target;
  kSquare.CutOutsideRect(rect, target);
  EXPECT_EQ(Text(target), Text(kSquare));

  const TPolygon far_away = Make({{10, 10}, {11, 10}, {11, 11}});
  far_away.CutOutsideRect(rect, target);
  EXPECT_EQ(target.Count(), 0);

  TPolygon big = Make({{-2, -2}, {3, -2}, {3, 3}, {-2, 3}});
  rect.Left = 0;
  rect.Bottom = 0;
  rect.Right = 1;
  rect.Top = 1;
  big.CutOutsideRect(rect);
  EXPECT_DOUBLE_EQ(big.Flaeche(), 1);
  for (const TPoint2D& p : big) EXPECT_EQ(kSquare.IsPointInPolygon(p), piOnEdge);
}

}  // namespace
}  // namespace cad
