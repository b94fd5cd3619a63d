#include "cad/geometry/angle_utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace cad {
namespace {

TEST(AngleUtils, NormalizeAngleRad) {
  struct Case {
    double in, out;
  };
  const Case cases[] = {
      {-std::numbers::pi / 2, 3 * std::numbers::pi / 2},
      {7 * std::numbers::pi, std::numbers::pi},
      {2 * std::numbers::pi, 2 * std::numbers::pi},
      {0, 0},
      {-2 * std::numbers::pi, 0},
      {1, 1},
  };
  for (const Case& c : cases) EXPECT_NEAR(NormalizeAngleRad(c.in), c.out, 1e-14) << c.in;
  // Huge angles end in range instead of looping for ever.
  const double huge = NormalizeAngleRad(1e300);
  EXPECT_GE(huge, 0);
  EXPECT_LE(huge, 2 * std::numbers::pi);
  EXPECT_NEAR(NormalizeAngleRad(1e5 * 2 * std::numbers::pi + 1), 1, 1e-9);
}

TEST(AngleUtils, AngleAtVertexAndCircumRadius) {
  EXPECT_DOUBLE_EQ(AngleAtVertexDeg({1, 0, 0}, {0, 1, 0}, {0, 0, 0}), 90);
  EXPECT_EQ(AngleAtVertexDeg({1, 0, 0}, {0, 1, 0}, {1, 0, 0}), 0);  // V on A
  EXPECT_NEAR(AngleAtVertexDeg({1, 0, 0}, {-1, 0, 0}, {0, 0, 0}), 180, 1e-12);
  EXPECT_NEAR(AngleAtVertexDeg({1, 0, 0}, {1, 1, 0}, {0, 0, 0}), 45, 1e-12);
  EXPECT_NEAR(AngleAtVertexDeg({0, 0, 1}, {1, 0, 0}, {0, 0, 0}), 90, 1e-12);
  // Not-a-number input gives 0 when A and B lie right of V, else 180.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(AngleAtVertexDeg({2, nan, 0}, {3, 0, 0}, {1, 0, 0}), 0);
  EXPECT_EQ(AngleAtVertexDeg({2, nan, 0}, {-3, 0, 0}, {1, 0, 0}), 180);

  EXPECT_NEAR(CircumRadius({1, 0, 0}, {-1, 0, 0}, {0, 1, 0}), 1, 1e-15);
  EXPECT_GT(CircumRadius({1, 0, 0}, {-1, 0, 0}, {0, 0, 0}), 1e12);  // C between A and B
  EXPECT_EQ(CircumRadius({1, 0, 0}, {2, 0, 0}, {3, 0, 0}), 0);      // C outside AB
  EXPECT_EQ(CircumRadius({1, 0, 0}, {2, 0, 0}, {1, 0, 0}), 0);      // C on A
}

TEST(AngleUtils, VectorAngleXYDeg) {
  struct Case {
    TPoint3D v;
    double deg;
  };
  const Case cases[] = {
      {{0, -1, 0}, 270}, {{1e-9, 0, 0}, 0}, {{-1, 0, 0}, 180}, {{1, 1, 0}, 45},
      {{1, -1, 0}, 315}, {{0, 0, 5}, 90},   {{0, 1, 0}, 90},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(VectorAngleXYDeg(c.v), c.deg, 1e-12) << c.v.x << "," << c.v.y << "," << c.v.z;
}

TEST(AngleUtils, RotatePointXY) {
  const TPoint3D r = RotatePointXY({0, 0, 5}, {1, 0, 0}, 90);
  EXPECT_NEAR(r.x, 0, 1e-15);
  EXPECT_NEAR(r.y, 1, 1e-15);
  EXPECT_EQ(r.z, 5);  // the centre's z, not the point's
  const TPoint3D c(1, 1, 1);
  EXPECT_EQ(RotatePointXY(c, {1 + 1e-11, 1, 1}, 90).x, 1);  // on the centre
  const TPoint3D q = RotatePointXY({1, 1, 0}, {3, 1, 7}, -90);
  EXPECT_NEAR(q.x, 1, 1e-14);
  EXPECT_NEAR(q.y, -1, 1e-14);
  EXPECT_EQ(q.z, 0);
}

TEST(AngleUtils, IsSamePoint3D) {
  EXPECT_TRUE(IsSamePoint3D({0, 0, 0}, {0.001, 0.001, 0.001}, 0.001));
  EXPECT_FALSE(IsSamePoint3D({0, 0, 0}, {0.0011, 0.001, 0.001}, 0.001));
  EXPECT_TRUE(IsSamePoint3D({1, 1, 1}, {1, 1, 1}, 0));
  EXPECT_FALSE(IsSamePoint3D({1, 1, 1}, {1, 1, 1 + 1e-15}, 0));  // 0 means an absolute 1e-16
}

TEST(AngleUtils, IsPointInsidePointList) {
  const TPointList square{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
  struct Case {
    TPoint3D p;
    bool inside;
  };
  const Case cases[] = {
      {{1, 1, 0}, true}, {{3, 1, 0}, false}, {{0, 1, 0}, true},  {{2, 1, 0}, false},
      {{1, 0, 0}, true}, {{1, 2, 0}, false}, {{1, 1, 99}, true},  // z is ignored
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsPointInsidePointList(c.p, square), c.inside) << c.p.x << "," << c.p.y;
  EXPECT_FALSE(IsPointInsidePointList({0, 0, 0}, {}));
  // A concave outline: the notch is outside.
  const TPointList u{{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {2, 3, 0},
                     {2, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}};
  EXPECT_FALSE(IsPointInsidePointList({1.5, 2, 0}, u));
  EXPECT_TRUE(IsPointInsidePointList({0.5, 2, 0}, u));
}

}  // namespace
}  // namespace cad
