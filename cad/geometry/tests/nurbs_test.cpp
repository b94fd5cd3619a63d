#include "cad/geometry/nurbs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "cad/geometry/point_list.h"
#include "platform/exception.h"

namespace cad {
namespace {

TNurbs Make(const TPointList4D& control_points, const TDoubleArray& knots, int32_t order = 4) {
  TNurbs nurbs;
  nurbs.SetOrdnung(order);
  nurbs.ControlPoints().GetFromPointList(control_points);
  nurbs.Knots().GetFromDoubleArray(knots);
  return nurbs;
}

// The clamped cubic through (0,0) .. (4,0): a single Bézier arc.
TNurbs ClampedCubic() {
  return Make({{0, 0, 0, 1}, {1, 2, 0, 1}, {3, 2, 0, 1}, {4, 0, 0, 1}}, {0, 0, 0, 0, 1, 1, 1, 1});
}

void ExpectPoint(const TPoint3D& actual, const TPoint3D& expected, double tolerance = 1e-12) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TPoint3D Bezier(const TPoint3D& b0, const TPoint3D& b1, const TPoint3D& b2, const TPoint3D& b3,
                double t) {
  const double s = 1 - t;
  return s * s * s * b0 + 3 * s * s * t * b1 + 3 * s * t * t * b2 + t * t * t * b3;
}

TEST(Nurbs, BasisValues) {
  const TNurbs nurbs = Make({{}, {}, {}, {}, {}}, {0, 0, 0, 0, 0.3, 1, 1, 1, 1});
  const double expected[] = {0.2963, 0.6181, 0.0822, 0.0033, 0};
  double sum = 0;
  for (int i = 0; i < 5; ++i) {
    const double n = nurbs_basis(nurbs.Knots(), i, 3, 0.1);
    EXPECT_NEAR(n, expected[i], 0.00005) << i;
    sum += n;
  }
  EXPECT_NEAR(sum, 1, 1e-15);
  // At the last knot the last function alone is 1: the curve ends at its last control point.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(nurbs_basis(nurbs.Knots(), i, 3, 1.0), i == 4) << i;
}

TEST(Nurbs, ClampedCubicPoints) {
  const TNurbs nurbs = ClampedCubic();
  ExpectPoint(nurbs_point(nurbs, 0.25), {0.90625, 1.125, 0});
  ExpectPoint(nurbs_point(nurbs, 0.5), {2, 1.5, 0});
  ExpectPoint(nurbs_point(nurbs, 1.0), {4, 0, 0});

  const TPointList flat = nurbs.NurbSpline(0.001);
  ASSERT_GE(flat.size(), 3u);
  ExpectPoint(flat.front(), {0, 0, 0});
  ExpectPoint(flat.back(), nurbs_point(nurbs, 0.999));
  for (size_t i = 1; i < flat.size(); ++i) EXPECT_GT(flat[i].x, flat[i - 1].x) << i;

  EXPECT_TRUE(TNurbs().NurbSpline(0.001).empty());
}

TEST(Nurbs, WeightsPullTheCurve) {
  TNurbs nurbs = ClampedCubic();
  nurbs.ControlPoints().SetNCP(1, {1, 2, 0, 3});
  EXPECT_GT(nurbs_point(nurbs, 0.25).y, 1.125);
}

TEST(Nurbs, TwoFitPointsGiveOneBezierSegment) {
  const TNurbs nurbs = ClampedCubic();
  const TPointList fit = {{0, 0, 0}, {4, 0, 0}};
  TPoint3DList list;
  list.Add(-9, -9, -9);  // appended to, not cleared
  nurbs.NurbSpline2(0.01, fit, list);
  ASSERT_GE(list.Count(), 4);
  ExpectPoint(list.GetItem(0), {-9, -9, -9});
  ExpectPoint(list.GetItem(1), fit[0]);
  ExpectPoint(list.Last(), fit[1]);
  const TPoint3D b1(1, 2, 0), b2(3, 2, 0);
  bool has_middle = false;
  for (int i = 2; i < list.Count() - 1; ++i) {
    const TPoint3D p = list.GetItem(i);
    EXPECT_GT(p.x, list.GetItem(i - 1).x) << i;
    // Every split point is the curve at a dyadic parameter.
    double best = 1;
    for (int k = 0; k <= 1024; ++k)
      best = std::min(best, p.Distance(Bezier(fit[0], b1, b2, fit[1], k / 1024.0)));
    EXPECT_LT(best, 1e-12) << i;
    has_middle = has_middle || p.Distance(Bezier(fit[0], b1, b2, fit[1], 0.5)) < 1e-12;
  }
  EXPECT_TRUE(has_middle);
}

TEST(Nurbs, ZeroLengthSegmentGivesOnlyItsStart) {
  const TNurbs nurbs =
      Make({{0, 0, 0, 1}, {1, 1, 0, 1}, {1, 1, 0, 1}, {2, 0, 0, 1}}, {0, 0, 0, 0, 1, 1, 1, 1});
  const TPointList fit = {{1, 1, 0}, {1, 1, 0}};
  TPoint3DList list;
  nurbs.NurbSpline2(0.001, fit, list);
  ASSERT_EQ(list.Count(), 2);
  ExpectPoint(list.First(), {1, 1, 0});
  ExpectPoint(list.Last(), {1, 1, 0});
}

TEST(Nurbs, GetNurbsCurvePointsPassesEveryFitPoint) {
  const TPointList fit = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}};
  TPointList4D control(fit.size() + 2);
  control.front() = fit.front().ToPoint4d(1);
  control.back() = fit.back().ToPoint4d(1);
  const TDoubleArray knots = {0, 0, 0, 0, 1, 2, 3, 3, 3, 3};
  CalcSplineControlPoints(control, fit, knots, ZeroPoint3D, ZeroPoint3D, control);
  TPoint3DList list;
  GetNurbsCurvePoints(fit, control, knots, 3, 0.001, list);
  int found = 0;
  for (const TPoint3D& f : fit) {
    for (const TPoint3D& p : list) {
      if (p.Distance(f) < 1e-12) {
        ++found;
        break;
      }
    }
  }
  EXPECT_EQ(found, 4);
  ExpectPoint(list.First(), fit.front());
  ExpectPoint(list.Last(), fit.back());
}

TEST(Nurbs, TooFewControlPointsOrKnotsRaiseAndAppendNothing) {
  TPoint3DList list;
  const TPointList fit = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  // Three fit points need four control points.
  const TNurbs short_points =
      Make({{0, 0, 0, 1}, {1, 0, 0, 1}, {2, 0, 0, 1}}, {0, 0, 0, 0, 1, 2, 2, 2, 2});
  EXPECT_THROW(short_points.NurbSpline2(0.001, fit, list), platform::EListError);
  const TNurbs short_knots = Make({{0, 0, 0, 1}, {1, 0, 0, 1}, {2, 0, 0, 1}, {3, 0, 0, 1}}, {0, 0});
  EXPECT_THROW(short_knots.NurbSpline2(0.001, fit, list), platform::EListError);
  EXPECT_THROW((void)short_knots.NurbSpline(0.001), platform::EListError);
  EXPECT_EQ(list.Count(), 0);
}

TEST(Nurbs, ControlAndKnotLists) {
  TNurbsControlList points;
  points.GetFromPointList({{1, 2, 3}, {4, 5, 6}}, {0.5, 2});
  EXPECT_EQ(points.GetNCP(1).w, 2);
  points.SetNCP(7, {9, 9, 9, 9});  // beyond the end: appended
  EXPECT_EQ(points.Count(), 3);
  EXPECT_EQ(points.GetNCP(2).x, 9);
  points.SetNCP(0, {8, 8, 8, 8});
  EXPECT_EQ(points.GetNCP(0).x, 8);
  try {
    (void)points.GetNCP(3);
    FAIL();
  } catch (const platform::EListError& e) {
    EXPECT_STREQ(e.what(), "List index out of bounds (3)");
  }
  EXPECT_THROW(points.GetFromPointList({{1, 2, 3}, {4, 5, 6}}, {1}), platform::EInvalidArgument);

  TNurbsKnotList knots;
  knots.GetFromDoubleArray({0, 1});
  knots.SetNKP(5, 2);
  knots.SetNKP(0, -1);
  EXPECT_EQ(knots.Count(), 3);
  EXPECT_EQ(knots.GetNKP(0), -1);
  EXPECT_EQ(knots.GetNKP(2), 2);
  EXPECT_THROW((void)knots.GetNKP(-1), platform::EListError);
}

// Control points P(0) .. P(n+2) with the ends on the first and last fit point, weights 1.
TPointList4D StartControlPoints(const TPointList& fit) {
  TPointList4D control(fit.size() + 2, TPoint4D(7, 7, 7, 1));
  control.front() = fit.front().ToPoint4d(1);
  control.back() = fit.back().ToPoint4d(1);
  return control;
}

TEST(SplineFit, ZeroTangentsPutTheInnerEndsOnTheFitPoints) {
  const TPointList fit = {{0, 0, 0}, {1, 2, 0}, {3, 1, 1}, {4, 0, 0}};
  TPointList4D control = StartControlPoints(fit);
  control[1].w = 0.5;  // weights stay as they are
  TPointList4D result;
  CalcSplineControlPoints(control, fit, {0, 0, 0, 0, 1, 2, 3, 3, 3, 3}, ZeroPoint3D, ZeroPoint3D,
                          result);
  ExpectPoint({control[1].x, control[1].y, control[1].z}, fit[0]);
  ExpectPoint({control[4].x, control[4].y, control[4].z}, fit[3]);
  EXPECT_EQ(control[1].w, 0.5);
  EXPECT_EQ(control[0].x, 0);  // P(0) and P(n+2) untouched
  EXPECT_EQ(control[5].x, 4);
  ASSERT_EQ(result.size(), control.size());
  EXPECT_EQ(result[2].x, control[2].x);
}

TEST(SplineFit, ThreeFitPointsClosedForm) {
  const TPointList fit = {{0, 0, 0}, {1, 2, 3}, {4, 0, 0}};
  const TPoint3D t1(3, 0, 0), t2(0, -3, 0);
  TPointList4D control = StartControlPoints(fit);
  TPointList4D result;
  CalcSplineControlPoints(control, fit, {0, 0, 0, 0, 1, 2, 2, 2, 2}, t1, t2, result);
  const TPoint3D p1 = fit[0] + (1.0 / 3) * t1;
  const TPoint3D p3 = fit[2] + (1.0 / 3) * t2;  // the second tangent enters with a plus sign
  ExpectPoint({control[1].x, control[1].y, control[1].z}, p1);
  ExpectPoint({control[3].x, control[3].y, control[3].z}, p3);
  ExpectPoint({control[2].x, control[2].y, control[2].z}, 2 * fit[1] - p1 / 2 - p3 / 2);
}

TEST(SplineFit, FiveFitPointsInterpolate) {
  const TPointList fit = {{0, 0, 0}, {1, 2, 1}, {3, 3, -1}, {4, 1, 0}, {6, 2, 2}};
  const TDoubleArray u = {0, 0.2, 0.5, 0.7, 1};
  const TDoubleArray knots = {0, 0, 0, 0, 0.2, 0.5, 0.7, 1, 1, 1, 1};
  for (const TPoint3D& tangent : {ZeroPoint3D, TPoint3D(5, -2, 1)}) {
    TPointList4D control = StartControlPoints(fit);
    TPointList4D result;
    CalcSplineControlPoints(control, fit, knots, tangent, tangent, result);
    TNurbs nurbs;
    nurbs.ControlPoints().GetFromPointList(control);
    nurbs.Knots().GetFromDoubleArray(knots);
    for (size_t i = 0; i < fit.size(); ++i) ExpectPoint(nurbs_point(nurbs, u[i]), fit[i], 1e-12);
    ExpectPoint(nurbs_point(nurbs, 1 - 1e-12), fit.back(), 1e-9);
  }
}

TEST(SplineFit, ShortArraysAndSingularSystemsChangeNothing) {
  const TPointList fit = {{0, 0, 0}, {1, 2, 0}, {3, 1, 0}, {4, 0, 0}};
  TPointList4D control = StartControlPoints(fit);
  const TPointList4D before = control;
  TPointList4D result;
  TPointList4D too_short(control.begin(), control.end() - 1);
  EXPECT_THROW(CalcSplineControlPoints(too_short, fit, {0, 0, 0, 0, 1, 2, 3, 3, 3, 3}, ZeroPoint3D,
                                       ZeroPoint3D, result),
               platform::ERangeError);
  EXPECT_THROW(
      CalcSplineControlPoints(control, fit, {0, 0, 0, 0, 1, 2}, ZeroPoint3D, ZeroPoint3D, result),
      platform::ERangeError);
  // All spans zero: the coefficients are not numbers.
  EXPECT_THROW(CalcSplineControlPoints(control, fit, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, ZeroPoint3D,
                                       ZeroPoint3D, result),
               platform::EMathError);
  for (size_t i = 0; i < control.size(); ++i) EXPECT_EQ(control[i].x, before[i].x) << i;
}

}  // namespace
}  // namespace cad
