// The circle without OpenGL: creation, setters, extents of circles, cylinders and cones, hit
// tests, snap points, moves, copies and the XML form.

#include "cad/entities/curves/circle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cad/entities/entity_list.h"
#include "cad/entities/tests/entity_list_doubles.h"
#include "cad/entities/tests/entity_test_support.h"
#include "cad/entities/tests/xml_fuzz_support.h"
#include "cad/xml/xml_document.h"

namespace cad {
namespace {

using platform::TPoint;
using test_support::ExpectNear;
using test_support::FakeDocument;
using test_support::saved_text;

constexpr double kEps = 1e-9;

// The top view: one pixel per drawing unit.
TFangContextInfo TopView(uint8_t catch_width = 4) {
  return test_support::View(false, catch_width);
}

// The front view: x across, world z up the screen.
TFangContextInfo FrontView() {
  return test_support::View(true, 4);
}

class CircleTest : public ::testing::Test {
 protected:
  TCircle_* Add(const TPoint3D& centre, double radius, double thickness = 0,
                const TPoint3D& extrusion = ZAxis3D) {
    // The helper fixes the remaining arguments, including a rotation angle of 0, so that a test
    // names only the geometry it varies.
    return list.AddCircle(1, 1, 0, extrusion, thickness, 0, centre, radius);
  }

  FakeDocument document;
  // Declared after the document it points to, so it is destroyed first.
  TCAD_EntityList list{&document, eltStandard};
};

// ---- creation and setters ----

TEST_F(CircleTest, AddCircleAndNewItemMakeKindThree) {
  // The new circle takes its colour index from the document; it is not among the arguments of
  // AddCircle.
  document.col_index = 4;
  TCircle_* c = list.AddCircle(2, 1.5, 1, {0, 0, 1}, 3, 0.5, {1, 2, 3}, 10);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->GetEntityKind(), 3);
  EXPECT_FALSE(c->GetVisibility());
  EXPECT_EQ(c->GetColIndex(), 4);
  EXPECT_FALSE(c->GetEntityhandle().empty());
  EXPECT_EQ(c->GetP1(), (TPoint3D{1, 2, 3}));
  EXPECT_EQ(c->GetAngle(), 0.5);
  EXPECT_EQ(c->GetRadius(), 10);
  // The top radius starts equal to the radius, so a thick circle is a cylinder until SetTopRadius
  // makes it a cone.
  EXPECT_EQ(c->GetTopRadius(), 10);
  EXPECT_EQ(c->GetSegments(), 32);
  EXPECT_EQ(c->GetLoops(), 1);
  EXPECT_EQ(c->SortOrder(), 32);
  // 32 segments need 33 points, because the last one repeats the first to close the outline.
  ASSERT_EQ(c->GetVirtualPoints().Count(), 33);
  // Outline points are relative to the centre and leave out the rotation angle. Point 8 of 32 is a
  // quarter turn, so it is (0, 10, 0) even with centre (1, 2, 3) and angle 0.5.
  ExpectNear(c->GetVirtualPoints().GetItem(8), {0, 10, 0}, "quarter turn");
  ExpectNear(c->GetVirtualPoints().Last(), c->GetVirtualPoints().First(), "closed");

  auto* made = dynamic_cast<TCircle_*>(list.NewItem(entity_kind::kCircle));
  ASSERT_NE(made, nullptr);
  // A circle made by kind alone starts visible but with radius 0; the caller has to fill in the
  // geometry.
  EXPECT_EQ(made->GetRadius(), 0);
  EXPECT_TRUE(made->GetVisibility());
  EXPECT_STREQ(made->ClassName(), "TCircle_");
}

TEST_F(CircleTest, SettersClampAndNotifyOnlyOnChange) {
  TCircle_* c = Add({}, 5);
  int changes = 0;
  c->SetOnDataChange([&](TObject*) { ++changes; });
  struct Row {
    const char* name;
    void (*set)(TCircle_&);
    int32_t segments, loops;
    int changes;
  };
  // The rows run in order on one circle, and each starts from what the last one left. Segments 2
  // is no change because the first row already brought the count to 3, and loops 0 is none because
  // it becomes the 1 already stored. Clamping thus comes before the comparison.
  const Row rows[] = {
      {"segments 0 become 3", [](TCircle_& e) { e.SetSegments(0); }, 3, 1, 1},
      {"segments 2 stay 3", [](TCircle_& e) { e.SetSegments(2); }, 3, 1, 0},
      {"segments above a byte", [](TCircle_& e) { e.SetSegments(1000); }, 255, 1, 1},
      {"loops 0 become 1: no change", [](TCircle_& e) { e.SetLoops(0); }, 255, 1, 0},
      {"loops 4", [](TCircle_& e) { e.SetLoops(4); }, 255, 4, 1},
      {"loops -5 become 1", [](TCircle_& e) { e.SetLoops(-5); }, 255, 1, 1},
  };
  for (const Row& r : rows) {
    changes = 0;
    r.set(*c);
    EXPECT_EQ(c->GetSegments(), r.segments) << r.name;
    EXPECT_EQ(c->GetLoops(), r.loops) << r.name;
    EXPECT_EQ(changes, r.changes) << r.name;
  }
  // The outline follows every change.
  c->SetSegments(6);
  c->SetRadius(2);
  // Six segments and the closing point make 7, and the new radius shows in the first of them.
  EXPECT_EQ(c->GetVirtualPoints().Count(), 7);
  ExpectNear(c->GetVirtualPoints().First(), {2, 0, 0}, "radius 2");
  changes = 0;
  c->SetRadius(2);
  c->SetSegments(6);
  EXPECT_EQ(changes, 0);
}

TEST_F(CircleTest, PolygonModeIsLineUnlessFilled) {
  // Filling needs both the document's fill mode and the circle's own flag. With the mode on but
  // the flag missing, the result is still GL_LINE.
  document.fill_mode = 1;
  TCircle_* c = Add({}, 5, 2);
  EXPECT_EQ(c->GetPolygonMode(), static_cast<GLenum>(GL_LINE));
  c->SetOCFlag(TCircle_::kFilledBit);
  EXPECT_EQ(c->GetPolygonMode(), static_cast<GLenum>(GL_FILL));
  // Changing the document alone is enough to switch back, so the mode is read at each call and not
  // remembered by the circle.
  document.fill_mode = 0;
  EXPECT_EQ(c->GetPolygonMode(), static_cast<GLenum>(GL_LINE));
}

// ---- extents ----

TEST_F(CircleTest, ExtentsOfCirclesCylindersAndCones) {
  struct Row {
    const char* name;
    TPoint3D centre;
    double radius, top_radius, thickness;
    TPoint3D extrusion, max, min;
  };
  // The box is the centre plus and minus the radius, stretched along the extrusion by the
  // thickness. Centre (1, 2, 3) with radius 2 gives (-1, 0, 3) to (3, 4, 3). For the cone the
  // bottom radius 3 outweighs the top's 1, and a negative thickness puts the wall below the plane.
  const Row rows[] = {
      {"flat", {1, 2, 3}, 2, 2, 0, ZAxis3D, {3, 4, 3}, {-1, 0, 3}},
      {"cylinder", {0, 0, 0}, 1, 1, 5, ZAxis3D, {1, 1, 5}, {-1, -1, 0}},
      {"cone", {0, 0, 0}, 3, 1, 4, ZAxis3D, {3, 3, 4}, {-3, -3, 0}},
      {"below the plane", {0, 0, 0}, 1, 1, -2, ZAxis3D, {1, 1, 0}, {-1, -1, -2}},
      // Extrusion -z mirrors x: the square stays, the wall grows downwards.
      {"extruded downwards", {0, 0, 0}, 1, 1, 3, {0, 0, -1}, {1, 1, 0}, {-1, -1, -3}},
  };
  for (const Row& r : rows) {
    TCircle_* c = Add(r.centre, r.radius, r.thickness, r.extrusion);
    c->SetTopRadius(r.top_radius);
    // An inverted box to start from, since the call only raises the maximum and lowers the
    // minimum.
    TPoint3D emax{-1e300, -1e300, -1e300};
    TPoint3D emin{1e300, 1e300, 1e300};
    ASSERT_TRUE(c->Max_Min_Extents(emax, emin)) << r.name;
    ExpectNear(emax, r.max, r.name);
    ExpectNear(emin, r.min, r.name);
  }
}

// ---- hit tests ----

TEST_F(CircleTest, TouchWindowAndPointTests) {
  TCircle_* flat = Add({0, 0, 0}, 10);
  // From the front this one covers 90 to 110 across and 0 to 20 up. It stands far from the flat
  // circle, so that the two cannot be confused.
  TCircle_* tube = Add({100, 0, 0}, 10, 20);
  const TFangContextInfo top = TopView();
  const TFangContextInfo front = FrontView();
  struct Row {
    const char* name;
    TCircle_* c;
    const TFangContextInfo* view;
    TPoint r1, r2;
    bool touch, inside;
  };
  // Touching means meeting a drawn line, so a rectangle within the outline touches nothing. The
  // flat circle reaches 10 pixels each way: a window from -11 to 11 holds it, one starting at -9
  // cuts it. For the tube, a window ending at 19 misses the top rim at 20. Corners may come in
  // either vertical order.
  const Row rows[] = {
      {"rectangle on the outline", flat, &top, {8, -2}, {12, 2}, true, false},
      {"rectangle in the hole of the outline", flat, &top, {-2, -2}, {2, 2}, false, false},
      {"window around the circle", flat, &top, {-11, 11}, {11, -11}, true, true},
      {"window too small", flat, &top, {-9, 9}, {11, -11}, true, false},
      {"front view: the top rim", tube, &front, {95, 18}, {99, 22}, true, false},
      {"front view: a wall edge", tube, &front, {108, 8}, {112, 12}, true, false},
      {"front view: around the cylinder", tube, &front, {89, 21}, {111, -1}, true, true},
      {"front view: the top left out", tube, &front, {89, 19}, {111, -1}, true, false},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(r.c->IsTouchRect3D(*r.view, r.r1, r.r2), r.touch) << r.name;
    EXPECT_EQ(r.c->IsInsideRect3D(*r.view, r.r1, r.r2), r.inside) << r.name;
  }
  // The whole disc area counts, filled or not; from the front the wall covers the pixel.
  EXPECT_TRUE(flat->Is_Point_Inside_Object3D({3, 3}, top));
  EXPECT_FALSE(flat->Is_Point_Inside_Object3D({30, 3}, top));
  EXPECT_TRUE(tube->Is_Point_Inside_Object3D({102, 10}, front));
  EXPECT_FALSE(tube->Is_Point_Inside_Object3D({102, 30}, front));
}

// ---- snap ----

TEST_F(CircleTest, SnapsCentreAndQuadrants) {
  struct Row {
    const char* name;
    double thickness;
    int32_t os_mode;
    TPoint search;
    bool snapped;
    TPoint3D point;
    int32_t flag;
  };
  // Mode 4 offers the centre and 16 the quadrants. From (59, 50) the centre is 9 pixels away and
  // the quadrant (60, 50) only 1, so the quadrant wins. With bottom radius 10 and top radius 5 the
  // left quadrants lie at x = 40 and 45: a search at 41 finds the bottom one, at 46 the top one.
  const Row rows[] = {
      {"centre of a flat circle", 0, 4, {50, 51}, true, {50, 50, 0}, 4},
      {"quadrant", 0, 16, {50, 59}, true, {50, 60, 0}, 16},
      {"the nearer of centre and quadrant", 0, 4 | 16, {59, 50}, true, {60, 50, 0}, 16},
      {"snap switched off", 0, 0, {60, 51}, false, {}, 0},
      {"a thick circle's bottom quadrant", 3, 16, {41, 50}, true, {40, 50, 0}, 16},
      {"a cone's top quadrant", 3, 16, {46, 50}, true, {45, 50, 3}, 16},
  };
  for (const Row& r : rows) {
    FakeDocument doc;
    doc.os_mode = r.os_mode;
    TCAD_EntityList snaps(&doc, eltStandard);
    TCircle_* c = snaps.AddCircle(1, 1, 0, ZAxis3D, r.thickness, 0, {50, 50, 0}, 10);
    TFangResult result;
    // Larger than the squared distance to any candidate here, because a candidate is taken only
    // when it is closer than the best so far.
    result.SquareDistance = 1e9;
    c->SetTopRadius(5);
    c->ClosestVertex(r.search, TopView(20), result);
    EXPECT_EQ(result.Entity == c, r.snapped) << r.name;
    if (r.snapped) {
      ExpectNear(result.closest_vertex, r.point, r.name);
      EXPECT_EQ(result.OsModeFlag, r.flag) << r.name;
    }
  }
}

TEST_F(CircleTest, TopSnapsNeedARealThickness) {
  document.os_mode = 4;
  // Seen from the front the bottom and top centres are apart.
  struct Row {
    double thickness;
    TPoint search;
    double z;
  };
  // A thickness of 5e-9 counts as flat, so the snap stays on the bottom centre. The check allows
  // only 1e-9, so a snap to the top at z = 5e-9 would be noticed.
  const Row rows[] = {{5e-9, {0, 1}, 0}, {20, {0, 19}, 20}};
  for (const Row& r : rows) {
    TCircle_* c = Add({0, 0, 0}, 10, r.thickness);
    TFangResult result;
    result.SquareDistance = 1e9;
    c->ClosestVertex(r.search, FrontView(), result);
    ASSERT_EQ(result.Entity, c) << r.thickness;
    EXPECT_NEAR(result.closest_vertex.z, r.z, kEps) << r.thickness;
  }
}

TEST_F(CircleTest, ExcludedCircleIsNeitherListedNorSnapped) {
  document.os_mode = 4 | 16;
  TCircle_* c = Add({0, 0, 0}, 10);
  TFangContextInfo context = TopView();
  context.ExcludeEntity = c;
  TFangResult result;
  result.SquareDistance = 1e9;
  // The cursor sits exactly on the quadrant (10, 0), so only the exclusion can keep the circle out
  // of the result.
  c->ClosestVertex({10, 0}, context, result);
  EXPECT_TRUE(result.EntityList.empty());
  EXPECT_EQ(result.Entity, nullptr);
}

// ---- moves and copies ----

TEST_F(CircleTest, MoveIsInWorldTerms) {
  TCircle_* c = Add({1, 2, 3}, 1, 0, {0, 0, -1});
  // Object centre (1, 2, 3) is (-1, 2, -3) in the world; adding 10 in x gives (9, 2, -3), stored
  // as (-9, 2, 3). Adding the offset straight to the stored point would move the circle the wrong
  // way.
  c->Move_({10, 0, 0});
  // Extrusion -z mirrors x between world and object coordinates.
  ExpectNear(c->GetP1().FromOcsToWcs(c->GetExtrusion()),
             TPoint3D{1, 2, 3}.FromOcsToWcs({0, 0, -1}) + TPoint3D{10, 0, 0}, "moved");
}

TEST_F(CircleTest, CopiesThroughTheList) {
  // The values here and below differ from those of a new circle, such as 32 segments and 1 loop,
  // so a field the copy missed would show.
  TCircle_* c = list.AddCircle(3, 2, 0, {0, 1, 0}, 4, 1.5, {1, 2, 3}, 6);
  c->SetTopRadius(2);
  c->SetSegments(12);
  c->SetLoops(3);
  c->SetOCFlag(3);
  c->SetNormalDirection(ndInside);
  auto* copy = dynamic_cast<TCircle_*>(list.CopyItem(c));
  ASSERT_NE(copy, nullptr);
  // The copy gets a handle of its own, as two entities of one list must stay distinguishable.
  EXPECT_NE(copy->GetEntityhandle(), c->GetEntityhandle());
  EXPECT_EQ(copy->GetRadius(), 6);
  EXPECT_EQ(copy->GetTopRadius(), 2);
  EXPECT_EQ(copy->GetSegments(), 12);
  EXPECT_EQ(copy->GetLoops(), 3);
  EXPECT_EQ(copy->GetOCFlag(), 3);
  EXPECT_EQ(copy->GetAngle(), 1.5);
  EXPECT_EQ(copy->GetThickness(), 4);
  EXPECT_EQ(copy->GetP1(), (TPoint3D{1, 2, 3}));
  // The outline is rebuilt for the copied count: 12 segments and the closing point.
  EXPECT_EQ(copy->GetVirtualPoints().Count(), 13);
  // Normals are the drawing's own choice and are not copied.
  EXPECT_EQ(copy->GetNormalDirection(), ndOutside);
}

// ---- XML ----

TEST_F(CircleTest, XMLRoundTrip) {
  // The sizes and coordinates are exact in binary, so they can be compared without a tolerance
  // after passing through text.
  TCircle_* c = list.AddCircle(1, 1, 0, {0, 1, 0}, 2.5, 0.75, {1.5, -2, 3}, 4.25);
  c->SetTopRadius(1.25);
  c->SetSegments(9);
  c->SetLoops(2);
  const std::string text = saved_text([&](xmlNode* n) { return c->SaveToXML(n, ""); });
  EXPECT_NE(text.find(R"(<int name="FSegments" value="9"/>)"), std::string::npos) << text;
  TXMLDocument parsed = ParseXMLDocument(text, "test");
  TCircle_* back = Add({}, 1);
  std::string error;
  ASSERT_TRUE(back->LoadFromXML(parsed.DocumentElement(), &error)) << error;
  // Saving again and comparing the text covers each saved field at once, including those without a
  // check of their own.
  EXPECT_EQ(saved_text([&](xmlNode* n) { return back->SaveToXML(n, ""); }), text);
  EXPECT_EQ(back->GetRadius(), 4.25);
  EXPECT_EQ(back->GetTopRadius(), 1.25);
  // Loading must also rebuild the outline: 9 segments and the closing point.
  EXPECT_EQ(back->GetVirtualPoints().Count(), 10);

  // A segment count outside the byte is refused, the circle unchanged.
  std::string bad = text;
  // 21 is the length of the replaced text, quotes included.
  bad.replace(bad.find(R"("FSegments" value="9")"), 21, R"("FSegments" value="900")");
  TXMLDocument parsed_bad = ParseXMLDocument(bad, "test");
  // Loading is stricter than the setter: SetSegments(1000) is cut to 255, but 900 in a file makes
  // the load fail.
  EXPECT_FALSE(back->LoadFromXML(parsed_bad.DocumentElement(), &error));
  EXPECT_EQ(back->GetSegments(), 9);
}

}  // namespace
}  // namespace cad
