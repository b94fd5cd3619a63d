// Lightweight circles and discs without OpenGL: setters, outlines, the turned matrix, extents,
// hit tests, snap points and copies.

#include "cad/entities/curves/lwcircle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cad/entities/entity_factory.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/points/quadric_point.h"
#include "cad/entities/scene/light.h"
#include "cad/entities/tests/entity_list_doubles.h"
#include "cad/entities/tests/entity_test_support.h"

namespace cad {
namespace {

using platform::TPoint;
using test_support::ExpectNear;
using test_support::FakeDocument;
using test_support::Snap;
using test_support::View;

// Checks circles and discs added to an entity list over a document double, from their defaults and
// clamped setters to extents, snaps, hit tests and list copies. A disc is handled as a circle with
// a second, inner outline, so several checks run on both through the circle's type. Outlines are
// derived data: they must follow a changed segment count and be present again in a copy. Snap
// results also depend on the document's mode, which has to be set before each query.
class LWCircleTest : public ::testing::Test {
 protected:
  FakeDocument document;
  TCAD_EntityList list{&document, eltStandard};
};

TEST_F(LWCircleTest, AddedWithDefaultsAndClampedSetters) {
  document.col_index = 5;
  TLWCircle_* c = list.AddLWCircle({0, 0, 1}, {1, 2, 3}, 10);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->GetEntityKind(), entity_kind::kLWCircle);
  EXPECT_TRUE(c->GetVisibility());
  EXPECT_EQ(c->GetColIndex(), 5);
  EXPECT_EQ(c->GetSegments(), 32);
  EXPECT_EQ(c->GetLoops(), 1);
  EXPECT_EQ(c->GetStacks(), 1);
  // The outline has one point more than it has segments: 32 give 33, and likewise 3 give 4 further
  // down.
  EXPECT_EQ(c->GetVirtualPoints().Count(), 33);
  EXPECT_EQ(c->SortOrder(), 32);
  EXPECT_EQ(list.NewItem(entity_kind::kLWCircle), nullptr) << "the factory does not make it";

  // Two segments enclose no area, so the setter raises the value to 3 and the outline is rebuilt
  // at once.
  c->SetSegments(2);
  EXPECT_EQ(c->GetSegments(), 3);
  EXPECT_EQ(c->GetVirtualPoints().Count(), 4);
  // Zero and negative counts are both raised to one loop.
  for (int32_t loops : {0, -5}) {
    c->SetLoops(loops);
    EXPECT_EQ(c->GetLoops(), 1);
  }

  TDisc_* d = list.AddDisc(ZAxis3D, {}, 10, 4);
  EXPECT_EQ(d->GetEntityKind(), entity_kind::kDisc);
  EXPECT_EQ(d->SortOrder(), 31);
  ASSERT_EQ(d->GetInnerPoints().Count(), 33);
  // The inner outline starts on the x axis at the inner radius, here 4 of an outer 10.
  ExpectNear(d->GetInnerPoints().First(), {4, 0, 0}, "inner outline");
  d->SetSegments(6);
  EXPECT_EQ(d->GetInnerPoints().Count(), 7) << "both outlines follow";
}

TEST_F(LWCircleTest, ExtentsTakeAnyThicknessButZero) {
  struct Row {
    double thickness;
    double top;
  };
  // The value 1e-13 shows that the extents compare thickness with zero itself and not with a
  // tolerance.
  for (const Row& r : {Row{0, 0}, Row{1e-13, 1e-13}, Row{2, 2}}) {
    TLWCircle_* c = list.AddLWCircle(ZAxis3D, {}, 10);
    c->SetThickness(r.thickness);
    TPoint3D emax{-1e30, -1e30, -1e30}, emin{1e30, 1e30, 1e30};
    ASSERT_TRUE(c->Max_Min_Extents(emax, emin));
    // Compared for equality on purpose: a check with a tolerance could not tell 1e-13 from 0.
    EXPECT_EQ(emax.z, r.top) << r.thickness;
    // z is cleared because the top has been checked already; x and y must reach the radius.
    ExpectNear(TPoint3D{emax.x, emax.y, 0}, {10, 10, 0}, "square");
  }
}

TEST_F(LWCircleTest, AngleTurnsTheQuadrantsNotTheCentre) {
  TLWCircle_* c = list.AddLWCircle(ZAxis3D, {50, 50, 0}, 10);
  c->SetAngle(45);
  // Half a right angle moves the quadrant at (10, 0) to about (7.07, 7.07), so around the centre
  // it lies near (57.07, 57.07).
  const double d = 10 / std::sqrt(2.0);
  ExpectNear(TransformPoint3D({10, 0, 0}, *c->GetOCS_WCS()), {50 + d, 50 + d, 0}, "outline");

  document.os_mode = 16;
  // Mode 16 offers the quadrants. The pixel is next to the turned one, while the unturned one at
  // (60, 50) is over 7 pixels away.
  test_support::SnapResult r = Snap(*c, TPoint{57, 57}, View());
  ASSERT_TRUE(r.hit);
  ExpectNear(r.point, {50 + d, 50 + d, 0}, "quadrant");
  document.os_mode = 4;
  // Mode 4 offers the centre, which lies on the axis of the turn and so keeps its place.
  r = Snap(*c, TPoint{51, 50}, View());
  ASSERT_TRUE(r.hit);
  ExpectNear(r.point, {50, 50, 0}, "centre");

  // A thickness of 1e-9 adds no top point; one of 2 does.
  document.os_mode = 4;
  c->SetThickness(2);
  // From the front the centre is seen at y = 0 and the top centre at y = 2, right under the pixel.
  r = Snap(*c, TPoint{50, 2}, View(true, 250));
  ExpectNear(r.point, {50, 50, 2}, "top centre");
  // Snapping is coarser here than the extents, which already count a thickness of 1e-13.
  c->SetThickness(1e-9);
  r = Snap(*c, TPoint{50, 2}, View(true, 250));
  ExpectNear(r.point, {50, 50, 0}, "no top centre");

  TFangContextInfo excluding = View();
  excluding.ExcludeEntity = c;
  // This pixel found the centre earlier in the same mode, so the miss comes from the exclusion
  // alone.
  r = Snap(*c, TPoint{51, 50}, excluding);
  EXPECT_FALSE(r.hit);
  EXPECT_EQ(r.candidates, 0u);
}

TEST_F(LWCircleTest, HitTests) {
  const TFangContextInfo top = View();
  TLWCircle_* c = list.AddLWCircle(ZAxis3D, {}, 10);
  TDisc_* d = list.AddDisc(ZAxis3D, {}, 10, 5);
  for (TLWCircle_* e : {c, static_cast<TLWCircle_*>(d)}) {
    // A small box around (10, 0) lies on the outer outline; the next one, around the centre, meets
    // no outline and does not touch.
    EXPECT_TRUE(e->IsTouchRect3D(top, TPoint{9, -1}, TPoint{11, 1}));
    EXPECT_FALSE(e->IsTouchRect3D(top, TPoint{-1, -1}, TPoint{1, 1}));
    EXPECT_TRUE(e->Is_Point_Inside_Object3D(TPoint{0, 0}, top)) << "the hole counts";
    // The box equals the circle's own square, so its borders count as inside. Pulling one side in
    // to 9 leaves out the point at x = 10.
    EXPECT_TRUE(e->IsInsideRect3D(top, TPoint{-10, -10}, TPoint{10, 10}));
    EXPECT_FALSE(e->IsInsideRect3D(top, TPoint{-10, -10}, TPoint{9, 10}));
  }
  // Seen from the front, a thick circle is caught on its wall and its top outline.
  const TFangContextInfo front = View(true);
  c->SetThickness(8);
  // Halfway up the wall, which spans y from 0 to 8 in this view.
  EXPECT_TRUE(c->Is_Point_Inside_Object3D(TPoint{0, 4}, front));
  EXPECT_TRUE(c->IsTouchRect3D(front, TPoint{-3, 7}, TPoint{3, 9}));
  // The box ends at 7, below the top outline at 8. Unlike for a line, the thickness counts in the
  // window test.
  EXPECT_FALSE(c->IsInsideRect3D(front, TPoint{-10, -1}, TPoint{10, 7}));
}

TEST_F(LWCircleTest, ListsWithLightsSpheresCirclesAndDiscsCopy) {
  list.AddLight(1, 1, 0, {1, 2, 3}, true, 0.5F, 0.25F, 45, 8, 2, 0xFF, 0xFF00, 0, lsSpot,
                {0, 0, -1});
  list.AddSphere(0, ZAxis3D, {4, 5, 6}, 2);
  TLWCircle_* c = list.AddLWCircle({0, 1, 0}, {1, 1, 1}, 3);
  // Segments, angle and, further down, the disc's loops are moved off their defaults, so a copy
  // that merely got fresh defaults would be noticed.
  c->SetSegments(12);
  c->SetAngle(30);
  TDisc_* d = list.AddDisc(ZAxis3D, {2, 2, 2}, 9, 4);
  d->SetLoops(3);
  TCAD_EntityList target(&document, eltStandard);
  target.assign(&list);
  ASSERT_EQ(target.Count(), 4);
  // Order and kinds carry over, while each copy gets a handle different from its source's.
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(target.GetItem(i)->GetEntityKind(), list.GetItem(i)->GetEntityKind());
    EXPECT_NE(target.GetItem(i)->GetEntityhandle(), list.GetItem(i)->GetEntityhandle());
  }
  auto* light = dynamic_cast<TLight_*>(target.GetItem(0));
  ASSERT_NE(light, nullptr);
  EXPECT_EQ(light->GetSpotCutOff(), 45);
  auto* circle = dynamic_cast<TLWCircle_*>(target.GetItem(2));
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->GetSegments(), 12);
  EXPECT_EQ(circle->GetAngle(), 30);
  EXPECT_EQ(circle->GetExtrusion(), (TPoint3D{0, 1, 0}));
  // 12 segments plus one point: the outline matches the copied count and not the default of 33
  // points.
  EXPECT_EQ(circle->GetVirtualPoints().Count(), 13);
  auto* disc = dynamic_cast<TDisc_*>(target.GetItem(3));
  ASSERT_NE(disc, nullptr);
  EXPECT_EQ(disc->GetInnerRadius(), 4);
  EXPECT_EQ(disc->GetLoops(), 3);
  ExpectNear(disc->GetInnerPoints().First(), {4, 0, 0}, "inner outline rebuilt");
  // The disc was copied above even though NewItem refuses its kind.
  EXPECT_EQ(list.NewItem(entity_kind::kDisc), nullptr);
}

}  // namespace
}  // namespace cad
