// The spline without OpenGL: the fit-point interpolation, the cached curve, values and arrays,
// extents, hit tests and snap points.

#include "cad/entities/curves/spline.h"

#include <gtest/gtest.h>

#include <cmath>

#include "cad/entities/entity_list.h"
#include "cad/entities/tests/entity_list_doubles.h"
#include "cad/entities/tests/entity_test_support.h"

namespace cad {
namespace {

using test_support::ExpectNear;
using test_support::FakeDocument;
using test_support::Snap;
using test_support::View;

// Gives splines fit points or control points and checks what is worked out from them: auxiliary
// points, knots, control points, the cached curve, extents, hits and snaps. FromFitPoints takes
// the interpolation path, while tests that need a known control polygon set control points and
// knots themselves. Setters lead to a rebuild, so the getters return derived data; GetFitPoints,
// for example, returns the working points and not the list that was passed in. The splines have
// degree 3 and live in a list built on the fixture's document, whose settings the extents and snap
// tests change.
class SplineTest : public ::testing::Test {
 protected:
  TSpline_* Add(uint8_t flag = 0) { return list.AddSpline(1, 1, 0, ZAxis3D, {}, {}, flag, 3); }
  TSpline_* FromFitPoints(const TPointList& fit, uint8_t flag = 0) {
    TSpline_* s = Add(flag);
    s->SetFitPoints(fit);
    return s;
  }

  FakeDocument document;
  TCAD_EntityList list{&document, eltStandard};
};

const TPointList kFit{{0, 0, 0}, {50, 50, 0}, {100, 0, 0}};

TEST_F(SplineTest, MadeByTheFactoryAndAddSpline) {
  auto* made = dynamic_cast<TSpline_*>(list.NewItem(entity_kind::kSpline));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->SortOrder(), 23);
  TSpline_* s = list.AddSpline(1, 1, 0, ZAxis3D, {1, 0, 0}, {0, 1, 0}, 9, 3);
  EXPECT_EQ(s->GetEntityKind(), entity_kind::kSpline);
  EXPECT_EQ(s->GetP3(), (TPoint3D{1, 0, 0}));
  EXPECT_EQ(s->GetSplineFlag(), 9);
  EXPECT_EQ(s->GetDegree(), 3);
}

TEST_F(SplineTest, FitPointsAreInterpolatedThroughAuxiliaryPoints) {
  TSpline_* s = FromFitPoints(kFit);
  ASSERT_GT(s->GetSplinePoints().size(), 2u);
  // Three fit points give four working points: the first, an auxiliary for each of the other two,
  // and the last itself. Four working points give six control points, and degree 3 then needs 6 +
  // 3 + 1 = 10 knots.
  ASSERT_EQ(s->GetFitPoints().size(), 4u);
  ASSERT_EQ(s->GetControlPoints().size(), 6u);
  const TPointList& w = s->GetFitPoints();
  // Each inner point stands in for its fit point a hundred-thousandth towards the one before.
  const double step = 1e-5 / std::sqrt(2.0);
  ExpectNear(w[0], kFit[0], "F0");
  ExpectNear(w[1], {50 - step, 50 - step, 0}, "auxiliary of F1");
  ExpectNear(w[2], {100 - step, step, 0}, "auxiliary of F2");
  ExpectNear(w[3], kFit[2], "F2");
  const double a = (w[1] - w[0]).VectorLength();
  const double b = a + (w[2] - w[1]).VectorLength();
  // The inner knots are running chord lengths, about 70.71 and 141.42. The last interval is 1 and
  // not the chord from w[2] to w[3], which is only 1e-5 long. Four equal knots at each end clamp
  // the cubic.
  const TDoubleArray expected{0, 0, 0, 0, a, b, b + 1, b + 1, b + 1, b + 1};
  ASSERT_EQ(s->GetKnotValue().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(s->GetKnotValue()[i], expected[i], 1e-9) << i;
  }
  // A clamped curve: it starts at F0 and ends at the last fit point.
  ExpectNear(s->GetSplinePoints().front(), kFit[0], "start");
  ExpectNear(s->GetSplinePoints().back(), kFit[2], "end");
}

TEST_F(SplineTest, CoincidingFitPointsGiveAFiniteCurve) {
  // Two of the five points repeat their predecessor, which gives chords of length zero; dividing
  // by one would put NaN or infinity into the curve. The four working points at the end are what
  // three distinct points give.
  TSpline_* s = FromFitPoints({{0, 0, 0}, {0, 0, 0}, {50, 50, 0}, {50, 50, 0}, {100, 0, 0}});
  ASSERT_FALSE(s->GetSplinePoints().empty());
  for (const TPoint3D& p : s->GetSplinePoints()) {
    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  }
  EXPECT_EQ(s->GetFitPoints().size(), 4u);
}

TEST_F(SplineTest, OnlyFlagOneClosesTheInterpolation) {
  const TPointList4D open = FromFitPoints(kFit, 0)->GetControlPoints();
  // Flag 9 has bit 1 set as well, but the interpolation closes for the value 1 alone, so 9 ends
  // where the open curve ends. The hit tests read the flag differently.
  EXPECT_EQ(FromFitPoints(kFit, 9)->GetControlPoints().back().x, open.back().x);
  ExpectNear(FromFitPoints(kFit, 1)->GetSplinePoints().back(), kFit[0], "closed at F0");
}

TEST_F(SplineTest, FewerThanThreeControlPointsDrawNothing) {
  TSpline_* s = Add();
  s->SetControlPoints({{0, 0, 0, 1}, {10, 0, 0, 1}});
  s->SetKnotValue({0, 0, 0, 0, 1, 1, 1, 1});
  EXPECT_TRUE(s->GetSplinePoints().empty());
  EXPECT_FALSE(s->IsTouchRect3D(View(), {-100, -100}, {100, 100}));
  // An empty curve has no point outside the window, so any window holds it, even one far from the
  // control points.
  EXPECT_TRUE(s->IsInsideRect3D(View(), {500, 500}, {501, 501}));
  TPoint3D max;
  TPoint3D min;
  EXPECT_FALSE(s->Max_Min_Extents(max, min));
}

TEST_F(SplineTest, ValuesNotifyOnAChangeArraysAlways) {
  TSpline_* s = Add();
  int changes = 0;
  s->SetOnDataChange([&](TObject*) { ++changes; });
  // The points are compared with a tolerance, so 1e-11 is no change; the degree and flag repeat
  // what Add set.
  s->SetP3({1e-11, 0, 0});
  s->SetDegree(3);
  s->SetSplineFlag(0);
  EXPECT_EQ(changes, 0);
  // The arrays are not compared with their old content: even an empty one replacing an empty one
  // notifies.
  s->SetControlPoints({});
  s->SetFitPoints({});
  EXPECT_EQ(changes, 2);
  s->SetP4({0, 1, 0});
  EXPECT_EQ(changes, 3);
}

TEST_F(SplineTest, AWrittenCurveIsReplacedByTheRebuild) {
  TSpline_* s = FromFitPoints(kFit);
  const size_t count = s->GetSplinePoints().size();
  s->SetSplinePoints({{1, 2, 3}});
  EXPECT_EQ(s->GetSplinePoints().size(), count);
}

TEST_F(SplineTest, ExtentsTakeTheFrameOnlyWhenTheDocumentShowsIt) {
  TSpline_* s = FromFitPoints(kFit);
  // Fit points would produce control points of their own, so they are cleared before the control
  // points are set by hand.
  s->SetFitPoints({});
  // The curve itself stays well below the control point at y = 200: its peak is 200 * 4/9, about
  // 88.9, at a third of the way. A maximum of 200 can therefore come only from the frame.
  s->SetControlPoints({{0, 0, 0, 1}, {50, 200, 0, 1}, {100, 0, 0, 1}, {150, 0, 0, 1}});
  s->SetKnotValue({0, 0, 0, 0, 1, 1, 1, 1});
  for (const int16_t frame : {0, 1}) {
    document.spl_frame = frame;
    // The switch belongs to the document and passes through no setter of the spline, so the change
    // is announced by hand before the extents are read again.
    s->NotifyChange(s);
    TPoint3D max;
    TPoint3D min;
    ASSERT_TRUE(s->Max_Min_Extents(max, min));
    EXPECT_EQ(max.y == 200, frame == 1) << max.y;
  }
}

TEST_F(SplineTest, HitTestsTreatBitZeroAsClosedAndMoveMovesEveryArray) {
  const TPointList square{{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
  TSpline_* open = FromFitPoints(square, 0);
  // With flag 9 the interpolated curve still ends at (0, 100); the hit tests see bit 1 and add the
  // straight piece back to the start.
  TSpline_* closed = FromFitPoints(square, 9);
  EXPECT_FALSE(open->Is_Point_Inside_Object3D({50, 30}, View()));
  EXPECT_TRUE(closed->Is_Point_Inside_Object3D({50, 30}, View()));
  // The closing piece from (0, 100) back to (0, 0) counts only for the closed one.
  EXPECT_FALSE(open->IsTouchRect3D(View(), {-3, 40}, {3, 60}));
  EXPECT_TRUE(closed->IsTouchRect3D(View(), {-3, 40}, {3, 60}));

  closed->Move_({10, 0, 0});
  ExpectNear(closed->GetFitPoints().front(), {10, 0, 0}, "fit point");
  EXPECT_EQ(closed->GetControlPoints().front().x, 10);
  ExpectNear(closed->GetSplinePoints().front(), {10, 0, 0}, "curve");
}

TEST_F(SplineTest, SnapsToTheEndControlPointsAndTheMiddleOfTheCurve) {
  document.os_mode = 3;
  TSpline_* s = FromFitPoints(kFit);
  const auto end = Snap(*s, {99, 1}, View(false, 20));
  ASSERT_TRUE(end.hit);
  EXPECT_EQ(end.flag, 1);
  ExpectNear(end.point, kFit[2], "end");
  const TPoint3D middle = s->GetSplinePoints()[s->GetSplinePoints().size() / 2];
  // Pixels are whole numbers, so the curve point is rounded and the cursor is at most half a pixel
  // off in each direction.
  const auto mid = Snap(
      *s,
      {static_cast<int32_t>(std::lround(middle.x)), static_cast<int32_t>(std::lround(middle.y))},
      View(false, 6));
  ASSERT_TRUE(mid.hit);
  EXPECT_EQ(mid.flag, 2);
}

}  // namespace
}  // namespace cad
