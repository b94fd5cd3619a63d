#include <gtest/gtest.h>

#include <cmath>

#include "cad/geometry/cad_types.h"
#include "cad/geometry/tests/geometry_test_util.h"
#include "cad/geometry/tolerance.h"

namespace cad {
namespace {

using geometry_test::ExpectNear;
using geometry_test::kPi;

TEST(Tolerance, RulesTable) {
  struct Case {
    const char* what;
    bool actual;
    bool expected;
  };
  const Case cases[] = {
      {"same_value default is relative for large values", same_value(1e6, 1e6 + 1e-7), true},
      {"same_value default fails beyond relative 1e-12", same_value(1e6, 1e6 + 1e-5), false},
      {"same_value default floor is 1e-12 near zero", same_value(0, 1e-12), true},
      {"same_value default floor excludes 2e-12", same_value(0, 2e-12), false},
      {"same_value relative uses the smaller magnitude", same_value(1, 1 + 1.5e-12), false},
      {"same_value explicit epsilon", same_value(0, 0.4, 0.5), true},
      {"is_zero default 1e-12", is_zero(1e-12), true},
      {"is_zero default excludes 1.1e-12", is_zero(-1.1e-12), false},
      {"is_zero explicit epsilon", is_zero(0.3, 0.5), true},
      {"is_zero_extended default 1e-16", is_zero_extended(1e-16L), true},
      {"is_zero_extended default excludes 1e-13", is_zero_extended(1e-13L), false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(Point3D, EqualityIsRelativeButPoint2DOperatorIsDenormalNoise) {
  EXPECT_TRUE(TPoint3D(1, 2, 3) == TPoint3D(1 + 1e-13, 2, 3));
  EXPECT_FALSE(TPoint3D(1, 2, 3) != TPoint3D(1 + 1e-13, 2, 3));
  EXPECT_FALSE(TPoint3D(1, 2, 3) == TPoint3D(1 + 1e-11, 2, 3));
  EXPECT_TRUE(TPoint3D(0, 0, 0).Equals(TPoint3D(0.4, 0, 0), 0.5f));

  EXPECT_FALSE(TPoint2D(1, 2) == TPoint2D(1 + 1e-13, 2));
  EXPECT_TRUE(TPoint2D(1, 2) != TPoint2D(1, 2 + 1e-13));
  EXPECT_EQ(static_cast<double>(kPoint2DOperatorEpsilon), 9.99994610111476e-41);
  EXPECT_TRUE(TPoint2D(0, 0) == TPoint2D(9e-41, 0));
  EXPECT_FALSE(TPoint2D(0, 0) == TPoint2D(2e-40, 0));
  // Equals with 0 asks for the absolute 1e-16.
  EXPECT_TRUE(TPoint2D(0, 0).Equals(TPoint2D(1e-17, 0), 0));
  EXPECT_FALSE(TPoint2D(1, 0).Equals(TPoint2D(1 + 1e-13, 0), 0));
  EXPECT_TRUE(TPoint2D(1, 0).Equals(TPoint2D(1.5, 0), 0.5f));
}

TEST(Point3D, Normalize) {
  EXPECT_EQ(TPoint3D(0, 0, 0).Normalize(), ZeroPoint3D);
  ExpectNear(TPoint3D(1e-13, 0, 0).Normalize(), XAxis3D);
  EXPECT_EQ(TPoint3D(1e-13, 0, 0).NormalizeOrOrigin(), ZeroPoint3D);
  ExpectNear(TPoint3D(0, 3, 4).NormalizeOrOrigin(), {0, 0.6, 0.8});
  ExpectNear(TPoint3D(1, 1, 1).NormalizedDirection({1, 1, 3}), ZAxis3D);
  EXPECT_EQ(TPoint2D(0, 0).Normalize(), ZeroPoint2D);
  EXPECT_TRUE(TPoint2D(1e-13, 0).NormalizeOrOrigin() == ZeroPoint2D);
  EXPECT_DOUBLE_EQ(TPoint2D(1e-13, 0).Normalize().x, 1);
}

TEST(Point3D, Angles) {
  struct Case {
    TPoint3D v;
    double rad;
  };
  const Case cases3d[] = {{{0, 0, 0}, kPi / 2},
                          {{-1, 0, 0}, kPi},
                          {{0, -1, 0}, kPi / 2},
                          {{2, 0, 0}, 0},
                          {{1, 1, 0}, kPi / 4}};
  for (const Case& c : cases3d)
    EXPECT_NEAR(c.v.AngleInRad(), c.rad, 1e-15) << c.v.x << "," << c.v.y;
  EXPECT_NEAR(TPoint3D(0, 1, 0).AngleInDegree(), 90, 1e-12);

  struct Case2 {
    TPoint2D v;
    double rad;
  };
  const Case2 cases2d[] = {{{0, -1}, -kPi / 2}, {{0, 0}, 0}, {{1e-13, 1e-13}, 0}, {{-1, 0}, kPi}};
  for (const Case2& c : cases2d)
    EXPECT_NEAR(c.v.AngleInRad(), c.rad, 1e-15) << c.v.x << "," << c.v.y;
  EXPECT_NEAR(TPoint2D(0, -1).AngleInDegree(), -90, 1e-12);
}

TEST(Point3D, RoundIsHalfEven) {
  const TPoint3D r = TPoint3D(0.5, 1.5, -2.5).Round();
  EXPECT_EQ(r.x, 0);
  EXPECT_EQ(r.y, 2);
  EXPECT_EQ(r.z, -2);
  EXPECT_EQ(TPoint3D(2.5, 3.5, -0.6).Round().x, 2);
  EXPECT_EQ(TPoint3D(2.5, 3.5, -0.6).Round().y, 4);
  EXPECT_EQ(TPoint3D(2.5, 3.5, -0.6).Round().z, -1);
}

TEST(Point3D, ArithmeticAndDot) {
  const TPoint3D a(1, 2, 3), b(4, 5, 6);
  EXPECT_EQ(a + b, TPoint3D(5, 7, 9));
  EXPECT_EQ(a.SubtractFrom(b), TPoint3D(3, 3, 3));
  EXPECT_EQ(a.VectorTo(b), b - a);
  EXPECT_EQ(2.0 * a, TPoint3D(2, 4, 6));
  EXPECT_EQ(a / 2, TPoint3D(0.5, 1, 1.5));
  EXPECT_EQ(a.Scale(b), TPoint3D(4, 10, 18));
  EXPECT_EQ(a.DecY(2), TPoint3D(1, 0, 3));
  EXPECT_EQ(a.SetZ(9), TPoint3D(1, 2, 9));
  EXPECT_EQ(a.Cross(b), TPoint3D(-3, 6, -3));
  EXPECT_EQ(a.Norm(), 14);
  EXPECT_EQ(a.Middle(b), TPoint3D(2.5, 3.5, 4.5));
  EXPECT_EQ(a.Move(XAxis3D, 2), TPoint3D(3, 2, 3));
  EXPECT_DOUBLE_EQ(TPoint3D(1, 2, 3).Distance2D({4, 9, 7}, csIgnoreY), 5);
  // The dot product is summed in 80-bit precision: in plain doubles 1e16 + 1 would lose the 1.
  const TPoint3D big(1e16, 1, -1e16);
  EXPECT_EQ(big.Dot({1, 1, 1}), 1);
  EXPECT_EQ(big.Dot80({1, 1, 1}), 1.0L);
  TPoint3D p = a, q = b;
  TPoint3D::Swap(p, q);
  EXPECT_EQ(p, b);
  EXPECT_EQ(q, a);
  EXPECT_EQ(TPoint2D(1, 2).Cross({3, 4}), -2);
}

TEST(Point3D, PolarAndRotation) {
  ExpectNear(TPoint3D(1, 1, 5).NewPointPolar(2, 90), {1, 3, 5});
  ExpectNear(TPoint3D(1, 0, 0).Rotate(ZeroPoint3D, ZAxis3D, 90), {0, 1, 0});
  ExpectNear(TPoint3D(2, 1, 7).Rotate({1, 1, 0}, {0, 0, 5}, 180), {0, 1, 7});
  ExpectNear(TPoint3D(0, 1, 0).Rotate(ZeroPoint3D, XAxis3D, 90), {0, 0, 1});
  // A zero axis only scales the offset by cos.
  ExpectNear(TPoint3D(3, 1, 1).Rotate({1, 1, 1}, ZeroPoint3D, 60), {2, 1, 1});
  const TPoint2D r = TPoint2D(2, 1).Rotate({1, 1}, 90);
  EXPECT_NEAR(r.x, 1, 1e-15);
  EXPECT_NEAR(r.y, 2, 1e-15);
  const TPoint2D polar = TPoint2D(1, 1).NewPointPolar(1, 180);
  EXPECT_NEAR(polar.x, 0, 1e-15);
  EXPECT_NEAR(polar.y, 1, 1e-15);
}

TEST(Point3D, SegmentHelpers) {
  const TPoint3D L1(-1, 0, 0), L2(1, 0, 0);
  struct Case {
    TPoint3D p;
    bool on_segment;
    TPoint3D closest;
    double distance;
  };
  const Case cases[] = {
      {{0, 1, 0}, false, {0, 0, 0}, 1},
      {{3, 1, 0}, false, L2, std::sqrt(5.0)},
      {{0, 0, 2}, false, {0, 0, 0}, 2},
      {{0.5, 0, 0}, true, {0.5, 0, 0}, 0},
      {L1, true, L1, 0},
      {{0, 1e-6, 0}, false, {0, 0, 0}, 1e-6},  // no distance tolerance
      {{2, 0, 0}, false, L2, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.p.IsOnLineSegment(L1, L2), c.on_segment) << c.p.x << "," << c.p.y;
    ExpectNear(c.p.ClosestPointOnLineSegment(L1, L2), c.closest);
    EXPECT_NEAR(c.p.DistanceToLineSegment(L1, L2), c.distance, 1e-12) << c.p.x << "," << c.p.y;
  }
  // The foot of a point equidistant from both ends is the middle, so the tie only arises for a
  // degenerate segment: the result is L1.
  EXPECT_EQ(TPoint3D(0, 5, 0).ClosestPointOnLineSegment({1, 1, 0}, {1, 1, 1e-13}).z, 0);
  // Degenerate segment: perpendicular is Self, distance is to L1, Self elsewhere is not on it.
  EXPECT_EQ(TPoint3D(3, 4, 0).PerpendicularToLine(ZeroPoint3D, ZeroPoint3D), TPoint3D(3, 4, 0));
  EXPECT_DOUBLE_EQ(TPoint3D(3, 4, 0).DistanceToLineSegment(ZeroPoint3D, ZeroPoint3D), 5);
  EXPECT_FALSE(TPoint3D(3, 4, 0).IsOnLineSegment({1, 1, 1}, {1, 1, 1}));
  EXPECT_DOUBLE_EQ(TPoint3D(5, 3, 0).DistanceToLine(ZeroPoint3D, {1, 0, 0}), 3);

  // The same rules in the plane.
  const TPoint2D M1(-1, 0), M2(1, 0);
  EXPECT_TRUE(TPoint2D(0.25, 0).IsOnLineSegment(M1, M2));
  EXPECT_FALSE(TPoint2D(0, 1e-6).IsOnLineSegment(M1, M2));
  EXPECT_TRUE(TPoint2D(3, 1).ClosestPointOnLineSegment(M1, M2) == M2);
  EXPECT_TRUE(TPoint2D(0, 1).ClosestPointOnLineSegment(M1, M2) == TPoint2D(0, 0));
  EXPECT_DOUBLE_EQ(TPoint2D(2, 4).DistanceToLineSegment(M1, M1), 5);
  EXPECT_DOUBLE_EQ(TPoint2D(0, -2).DistanceToLine(M1, M2), 2);
}

TEST(Point2D, ConversionStrategies) {
  const TPoint3D p(1, 2, 3);
  struct Case {
    TConversionStategy2D3D s;
    TPoint2D reduced;
    TPoint3D raised;  // of (1, 2)
  };
  const Case cases[] = {
      {csIgnoreX, {2, 3}, {0, 1, 2}},
      {csIgnoreY, {1, 3}, {1, 0, 2}},
      {csIgnoreZ, {1, 2}, {1, 2, 0}},
      {static_cast<TConversionStategy2D3D>(7), {0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(TPoint2D::FromPoint3D(p, c.s) == c.reduced) << int(c.s);
    EXPECT_EQ(TPoint2D(1, 2).ToPoint3D(c.s), c.raised) << int(c.s);
  }
  EXPECT_EQ(TPoint2D(1, 2).ToPoint3D(5), TPoint3D(1, 2, 5));
}

TEST(DblRect, TopIsTheLargerY) {
  const TDblRect r{0, 10, 20, 0};
  EXPECT_TRUE(r.IsPoint2DinRect({0, 0}));
  EXPECT_TRUE(r.IsPoint2DinRect({20, 10}));
  EXPECT_TRUE(r.IsPoint2DinRect({5, 5}));
  EXPECT_FALSE(r.IsPoint2DinRect({21, 5}));
  EXPECT_FALSE(r.IsPoint2DinRect({5, -0.1}));
  const TDblRect flipped{0, 0, 20, 10};
  EXPECT_FALSE(flipped.IsPoint2DinRect({5, 5}));
  EXPECT_TRUE(r.TopLeft() == TPoint2D(0, 10));
  EXPECT_TRUE(r.BottomRight() == TPoint2D(20, 0));
}

TEST(CadTypes, ConstantsAndLayout) {
  static_assert(sizeof(TPoint3D) == 24);
  static_assert(sizeof(TPoint2D) == 16);
  static_assert(sizeof(TPoint4D) == 32);
  static_assert(sizeof(TConversionStategy2D3D) == 1);
  EXPECT_EQ(MinPoint3D.x, -2147483647.0);
  EXPECT_EQ(MaxPoint3D.z, 2147483647.0);
  EXPECT_EQ(CADMinCoord, -2147483647);
  EXPECT_EQ(NegZAxis3D, TPoint3D(0, 0, -1));
  EXPECT_EQ(TPoint3D(1, 2, 3).ToPoint4d(7).w, 7);
}

}  // namespace
}  // namespace cad
