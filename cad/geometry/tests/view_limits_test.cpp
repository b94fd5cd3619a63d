#include "cad/geometry/view_limits.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cad {
namespace {

using platform::TPoint;

// Parallel projection onto the screen: x to the right, y up, one unit one pixel.
TPoint Orthographic(const TPoint3D& p, pMatrix m) {
  const TPoint3D q = m ? TransformPoint3D(p, *m) : p;
  return {static_cast<int32_t>(std::lround(q.x)), static_cast<int32_t>(std::lround(-q.y))};
}

TEST(ViewLimits, ParallelFit) {
  struct Case {
    const char* what;
    double xmin, xmax, ymin, ymax;
    int32_t width, height;
    double scale;
  };
  const Case cases[] = {
      {"wide window, y governs", 0, 200, 0, 100, 400, 200, 0.5},
      {"tall window, x governs", 0, 200, 0, 100, 200, 400, 0.25},
      {"square window, x governs", 0, 200, 0, 100, 300, 300, 0.5},
      {"zero extents", 5, 5, 7, 7, 400, 200, 1},
      {"zero within 1e-16", 5, 5 + 1e-17, 7, 7, 400, 200, 1},
      {"only y zero: x governs", 0, 200, 0, 0, 400, 200, 0.5},
      {"only x zero: y governs", 0, 0, 0, 100, 400, 200, 0.5},
      {"no height and no y extent", 0, 200, 0, 0, 400, 0, 1},
  };
  for (const Case& c : cases) {
    TCAD_ViewDimensions d;
    d.Init(c.xmax, c.ymax, 1, c.xmin, c.ymin, 0);
    EXPECT_DOUBLE_EQ(d.CalculateScaleFromLimits(c.width, c.height), c.scale) << c.what;
    TCubePoints cube;
    cube.Initialize({c.xmin, c.ymin, 0}, {c.xmax, c.ymax, 1});
    EXPECT_DOUBLE_EQ(cube.CalculateScaleFromCubePoints(c.width, c.height), c.scale) << c.what;
  }
}

TEST(ViewLimits, ProjectedFit) {
  TCAD_ViewDimensions d;
  d.Init(200, 100, 50, 0, 0, 0);
  const Matrix ocs = TMatrixUtils::TranslateMatrix({1000, 0, 0});
  int calls = 0;
  const coord_convert project = [&](const TPoint3D& p, pMatrix m) {
    ++calls;
    EXPECT_NE(m, &ocs);  // a copy
    return Orthographic(p, m);
  };
  // Spans of 200 and 100 pixels in a 400 x 200 window: 0.95 * min(2, 2).
  EXPECT_DOUBLE_EQ(d.CalculateScaleFromLimitsPerspective(400, 200, project, ocs), 0.95 * 2);
  EXPECT_EQ(calls, 8);
  EXPECT_DOUBLE_EQ(d.CalculateScaleFromLimitsPerspective(100, 200, project, ocs), 0.95 * 0.5);

  // All corners on one screen point: the window's own sizes stand in for the spans.
  const coord_convert one_point = [](const TPoint3D&, pMatrix) { return TPoint{3, 4}; };
  EXPECT_DOUBLE_EQ(d.CalculateScaleFromLimitsPerspective(400, 300, one_point, ocs), 0.95 * 300);

  // Screen points far apart must not overflow the span.
  const coord_convert extreme = [](const TPoint3D& p, pMatrix) {
    return p.x > 0 ? TPoint{2147483647, 2147483647} : TPoint{-2147483647, -2147483647};
  };
  EXPECT_NEAR(d.CalculateScaleFromLimitsPerspective(400, 200, extreme, ocs),
              0.95 * 200 / 4294967294.0, 1e-20);

  TCAD_ViewDimensions empty;
  empty.Init(3, 4, 10, 3, 4, 0);
  calls = 0;
  EXPECT_EQ(empty.CalculateScaleFromLimitsPerspective(400, 200, project, ocs), 1);
  EXPECT_EQ(calls, 0);

  TCubePoints cube;
  cube.Initialize({0, 0, 0}, {200, 100, 50});
  EXPECT_DOUBLE_EQ(cube.CalculateScaleFromCubePointsPerspective(400, 200, project, ocs), 0.95 * 2);
  TCubePoints flat;
  calls = 0;
  EXPECT_EQ(flat.CalculateScaleFromCubePointsPerspective(400, 200, project, ocs), 1);
  EXPECT_EQ(calls, 0);
}

TEST(ViewLimits, CornerOrders) {
  TCAD_ViewDimensions d;
  d.Init(10, 20, 30, 1, 2, 3);
  const TPointList cube = d.GetCubePoints();
  const TPoint3D expected[8] = {{1, 2, 3},  {10, 2, 3},  {1, 20, 3},  {10, 20, 3},
                                {1, 2, 30}, {10, 2, 30}, {1, 20, 30}, {10, 20, 30}};
  ASSERT_EQ(cube.size(), 8u);
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(cube[i], expected[i]) << i;

  const TPoint3D ext[2] = {{1, 2, 3}, {10, 20, 30}};
  const TPointList fromExtents = GetExtentsCorners(ext);
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(fromExtents[i], expected[i]) << i;

  TCubePoints cp;
  cp.Initialize({1, 2, 3}, {10, 20, 30});
  for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(cp.GetItem(i), expected[i]) << i;

  // The second point gives the low corner.
  const TPointList box = GetBoxCorners({1, 1, 1}, {0, 0, 0});
  EXPECT_EQ(box.front(), TPoint3D(0, 0, 0));
  EXPECT_EQ(box[1], TPoint3D(1, 0, 0));
  EXPECT_EQ(box.back(), TPoint3D(1, 1, 1));

  Matrix halve = TMatrixUtils::TranslateMatrix({2, 0, 0});
  halve.val[3][3] = 2;
  const TPointList moved = GetTransformedBoxCorners({1, 1, 1}, {0, 0, 0}, halve);
  EXPECT_EQ(moved.front(), TPoint3D(1, 0, 0));
  EXPECT_EQ(moved.back(), TPoint3D(1.5, 0.5, 0.5));
}

TEST(ViewLimits, CubeExtremesAreClamped) {
  TCubePoints cube;
  cube.Initialize({3e9, -4e9, 1}, {4e9, -3e9, 2});
  EXPECT_EQ(cube.MinX(), 2147483647);
  EXPECT_EQ(cube.MaxX(), 4e9);
  EXPECT_EQ(cube.MinY(), -4e9);
  EXPECT_EQ(cube.MaxY(), -2147483647);
  EXPECT_EQ(cube.MinZ(), 1);
  EXPECT_EQ(cube.MaxZ(), 2);

  cube.Initialize({0, 0, 0}, {1, 1, 1});
  cube.Transform(TMatrixUtils::ScaleMatrix(3));
  EXPECT_EQ(cube.MaxZ(), 3);
  cube.SetItem(7, {-5, 0, 0});
  EXPECT_EQ(cube.MinX(), -5);

  TCAD_ViewDimensions a, b;
  a.Init(1, 2, 3, -1, -2, -3);
  b.Assign(a);
  EXPECT_EQ(b.GetZ().GetMin(), -3);
  EXPECT_EQ(b.GetY().GetMax(), 2);
}

TEST(ViewLimits, KeepMinMaxPoints) {
  TPoint lo{CADMaxCoord, CADMaxCoord}, hi{CADMinCoord, CADMinCoord};
  for (const TPoint& p : {TPoint{5, -3}, TPoint{-2, 7}}) {
    KeepMinPoint(lo, p);
    KeepMaxPoint(hi, p);
  }
  EXPECT_EQ(lo.X, -2);
  EXPECT_EQ(lo.Y, -3);
  EXPECT_EQ(hi.X, 5);
  EXPECT_EQ(hi.Y, 7);
}

}  // namespace
}  // namespace cad
