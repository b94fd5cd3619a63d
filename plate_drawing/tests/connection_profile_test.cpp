// The connected profile: its schematic outlines per family, the quarter turn and the shift,
// its height above the plate, and the entities the rebuild makes of it.

#include <gtest/gtest.h>

#include <vector>

#include "cad/entities/curves/circle.h"
#include "cad/entities/polylines/lwpolyline.h"
#include "cad/render/render_context.h"
#include "plate_drawing/connection_profile_outline.h"
#include "plate_drawing/tests/plate_drawing_fixture.h"

namespace plate_drawing {
namespace {

using test_support::PlateDrawingTest;

// The expected numbers in the outline tests below come from these sizes: bp 200 gives x from -100
// to 100, hp 100 gives y from -50 to 50, and dp 10 puts the underside of the upper flange at y =
// 40. Passing false for Einbaurichtung asks for the quarter turn, and only turned outlines are
// expected to be lifted to h.
ProfileSection Section(uint8_t Family, bool Einbaurichtung = true) {
  ProfileSection s;
  s.Family = Family;
  s.bp = 200;
  s.hp = 100;
  s.dp = 10;
  s.Einbaurichtung = Einbaurichtung;
  s.h = 20;
  return s;
}

TEST(ConnectionProfileOutline, EveryFamilyHasItsOutline) {
  struct Case {
    uint8_t family;
    size_t first, second;
  };
  // The rows sit on both sides of each change of shape, such as 8 and 9 or 14 and 15. Family 11
  // yields two points because it describes a circle, and 14 is the only one here with a second
  // outline. Families 0, 15 and 255 give empty lists, not an error.
  const Case cases[] = {{0, 0, 0},   {1, 16, 0},  {8, 16, 0}, {9, 4, 0},  {10, 4, 0}, {11, 2, 0},
                        {12, 10, 0}, {13, 10, 0}, {14, 4, 4}, {15, 0, 0}, {255, 0, 0}};
  for (const Case& c : cases) {
    const ProfileOutlines o = ConnectionProfileOutlines(Section(c.family));
    // The braces widen the uint8_t to int, as a stream would otherwise print it as a character.
    EXPECT_EQ(o.First.size(), c.first) << int{c.family};
    EXPECT_EQ(o.Second.size(), c.second) << int{c.family};
  }
}

TEST(ConnectionProfileOutline, TheIOutlineStartsAtTheUpperFlange) {
  const cad::TPointList o = ConnectionProfileOutlines(Section(1)).First;
  const cad::TPointList start = {{-100, 50, 0}, {100, 50, 0}, {100, 40, 0},
                                 {5, 40, 0},    {2.5, 35, 0}, {2.5, -35, 0}};
  EXPECT_EQ(cad::TPointList(o.begin(), o.begin() + 6), start);
  // The last point differs from the first, so the list does not repeat its start. The closing edge
  // comes from the polyline's closed flag, which the entity test below checks.
  EXPECT_EQ(o.back(), (cad::TPoint3D{-100, 40, 0}));
}

TEST(ConnectionProfileOutline, ATurnedProfileTurnsAboutItsCentreOntoThePlateThenShifts) {
  ProfileSection turned = Section(1, false);
  turned.ey = 30;
  turned.ez = -20;
  const cad::TPointList plain = ConnectionProfileOutlines(Section(1)).First;
  const cad::TPointList o = ConnectionProfileOutlines(turned).First;
  ASSERT_EQ(o.size(), plain.size());
  for (size_t i = 0; i < o.size(); ++i) {
    // The turn maps (x, y) to (-y, x) and the shift comes after it: the first point (-100, 50, 0)
    // becomes (-50, -100), then (-20, -120, 20). Shifting first would turn the eccentricity as
    // well and add 20 and 30 instead of 30 and -20.
    EXPECT_EQ(o[i], (cad::TPoint3D{-plain[i].y + 30, plain[i].x - 20, 20})) << i;
  }
  // Flanges parallel to drawing y.
  EXPECT_EQ(o[0].x, -50 + 30);
  // The double flat bar turns both bars.
  ProfileSection bars = Section(14, false);
  const ProfileOutlines two = ConnectionProfileOutlines(bars);
  // Undoing the turn gives (90, 50, 0), the inner edge of a bar 10 thick whose outer face is at x
  // = 100.
  EXPECT_EQ(two.Second[0], (cad::TPoint3D{-50, 90, 20}));
}

TEST(ConnectionProfileOutline, TheTubeNeverTurnsButShifts) {
  ProfileSection tube = Section(11, false);
  tube.ey = 30;
  tube.ez = -20;
  const cad::TPointList o = ConnectionProfileOutlines(tube).First;
  // The first point is the centre. It takes the shift, but z stays 0 where a turned outline would
  // be lifted to 20.
  EXPECT_EQ(o[0], (cad::TPoint3D{30, -20, 0}));
}

TEST(ConnectionProfileOutline, TheProfileRises35AboveTheDrawnPlate) {
  // The plate counts with at most 100 of its thickness: 99 + 35 = 134, while 100 and 150 both give
  // 135.
  EXPECT_EQ(ProfileHeight(20), 55);
  EXPECT_EQ(ProfileHeight(150), 135);
  EXPECT_EQ(ProfileHeight(100), 135);
  EXPECT_EQ(ProfileHeight(99), 134);
}

TEST_F(PlateDrawingTest, TheProfileIsASteelBodyOnThePlate) {
  drawing_->Init();
  cad::TCAD_EntityList& entities = Entities("katAnschlussprofil");
  ASSERT_EQ(entities.Count(), 1);
  auto& body = Entity<cad::TLWPolyline_>("katAnschlussprofil", 0);
  EXPECT_EQ(body.GetColIndex(), 7);
  EXPECT_EQ(body.GetOCFlag(), 7);
  EXPECT_EQ(body.GetPrivateBrush(), "Stahl");
  EXPECT_DOUBLE_EQ(body.GetThickness(), 55);
  EXPECT_TRUE(body.IsClosed());
  ASSERT_EQ(body.GetVertexList().Count(), 16);
  EXPECT_EQ(body.GetVertexList().GetItem(4)->GetP(), (cad::TPoint3D{2.5, 35, 0}));
}

TEST_F(PlateDrawingTest, EachFamilyGivesItsEntities) {
  anchormodel::TCustomAnschlussProfil& profile = *params_.GetAnschlussProfil();
  struct Case {
    uint8_t family;
    int32_t polylines;
    int32_t circles;
  };
  // Families 0 and 200 have no outline but still leave one polyline, so the node is not empty.
  // Going from 14 with two polylines to 11 with none also proves that a rebuild replaces the old
  // entities and does not add to them.
  for (const Case& c : {Case{0, 1, 0}, Case{14, 2, 0}, Case{11, 0, 1}, Case{200, 1, 0}}) {
    profile.SetTypAnschlussprofil(c.family);
    profile.SetEinbaurichtung(false);
    drawing_->UpdateGrafik(10028);
    cad::TCAD_EntityList& entities = Entities("katAnschlussprofil");
    int32_t polylines = 0, circles = 0;
    for (int32_t i = 0; i < entities.Count(); ++i) {
      polylines += dynamic_cast<cad::TLWPolyline_*>(entities.GetItem(i)) != nullptr;
      circles += dynamic_cast<cad::TCircle_*>(entities.GetItem(i)) != nullptr;
    }
    EXPECT_EQ(polylines, c.polylines) << int{c.family};
    EXPECT_EQ(circles, c.circles) << int{c.family};
  }
  // The tube: a ring of wall dp, standing at the eccentricity, never turned.
  profile.SetTypAnschlussprofil(11);
  geometrie().Setey(30);
  drawing_->UpdateGrafik(10028);
  auto& tube = Entity<cad::TCircle_>("katAnschlussprofil", 0);
  EXPECT_EQ(tube.GetOCFlag(), 3);
  EXPECT_DOUBLE_EQ(tube.GetRadius(), 100);
  // For the ring this value is its inner radius, the outer 100 less a wall of 10.
  EXPECT_DOUBLE_EQ(tube.GetAngle(), 90);
  EXPECT_EQ(tube.GetP1(), (cad::TPoint3D{30, 0, 0}));
  EXPECT_EQ(tube.GetPrivateBrush(), "Stahl");
}

TEST_F(PlateDrawingTest, AnOutlineWithoutVerticesIsMeasuredPickedAndDrawnAsNothing) {
  params_.GetAnschlussProfil()->SetTypAnschlussprofil(0);
  drawing_->Init();
  auto& empty = Entity<cad::TLWPolyline_>("katAnschlussprofil", 0);
  EXPECT_EQ(empty.GetVertexList().Count(), 0);
  EXPECT_EQ(empty.GetOCFlag(), 7);
  EXPECT_EQ(empty.GetPrivateBrush(), "Stahl");
  // The limits start inside out so that the first real point would replace them. With no vertices
  // the call only has to return.
  cad::TPoint3D emax{-1e9, -1e9, -1e9}, emin{1e9, 1e9, 1e9};
  empty.Max_Min_Extents(emax, emin);
  cad::TFangContextInfo context;
  // Every point maps to the screen origin, so a real vertex would lie under the pick point and
  // inside the rectangle. A false answer can then only come from the missing vertices.
  context.map_fn = [](const cad::TPoint3D&, const cad::Matrix*) { return platform::TPoint{0, 0}; };
  EXPECT_FALSE(empty.Is_Point_Inside_Object3D({0, 0}, context));
  EXPECT_FALSE(empty.IsTouchRect3D(context, {-5, -5}, {5, 5}));
  // Extents over the whole tree, as zooming asks them.
  cad::TPoint3D tmax{-1e9, -1e9, -1e9}, tmin{1e9, 1e9, 1e9};
  document().Floors->UpdateLimits(tmax, tmin, true);
  // An empty outline must not pass its own starting values on: a leaked 1e9 would fail here and
  // would spoil the zoom.
  EXPECT_LT(tmax.x, 1e6);
}

}  // namespace
}  // namespace plate_drawing
