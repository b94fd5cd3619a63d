// Arcs and ellipses without OpenGL: outlines (also in a hatch boundary list), extents, the
// point-inside test, snap points, copies and the XML form.

#include "cad/entities/curves/arc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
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
using test_support::Snap;
using test_support::View;

class ArcTest : public ::testing::Test {
 protected:
  // The arc goes into the fixture's standard list unless another list is passed. The list type
  // matters because a hatch list changes the outline direction.
  TArc_* Arc(double start, double end, double radius = 100, double thickness = 0,
             TCAD_EntityList* on = nullptr) {
    return (on != nullptr ? *on : list)
        .AddArc(1, 1, 0, ZAxis3D, thickness, start, end, ZeroPoint3D, radius);
  }
  // The long half axis is (4, 0, 0) and the ratio 0.5 makes the short one 4 * 0.5 = 2, so the
  // ellipse crosses the y axis at (0, 2) and (0, -2).
  TEllipse_* Ellipse(double start, double end, double thickness = 0) {
    return list.AddEllipse(1, 1, 0, ZAxis3D, thickness, start, end, ZeroPoint3D, {4, 0, 0}, 0.5);
  }

  // The list keeps a pointer to the document, so the document is declared first: members are
  // destroyed in reverse order and the list goes before it.
  FakeDocument document;
  TCAD_EntityList list{&document, eltStandard};
};

TEST_F(ArcTest, Outlines) {
  TCAD_EntityList hatch(&document, eltHatchlist);
  struct Row {
    const char* name;
    TArc_* arc;
    int32_t points;
    TPoint3D first, last;
  };
  // A quarter turn takes a quarter of the 32 points of a full turn, so 8, and both ends are among
  // them. In the hatch list the angles are negated and swapped: 0 to 90 degrees becomes -90 to 0,
  // which starts at (0, -10) and ends at (10, 0).
  const Row rows[] = {
      {"quarter", Arc(0, std::numbers::pi / 2, 10), 8, {10, 0, 0}, {0, 10, 0}},
      {"full turn: Segments points, the last on the first",
       Arc(0, 2 * std::numbers::pi, 10),
       32,
       {10, 0, 0},
       {10, 0, 0}},
      {"equal angles: four equal points",
       Arc(1, 1, 10),
       4,
       {10 * std::cos(1.0), 10 * std::sin(1.0), 0},
       {10 * std::cos(1.0), 10 * std::sin(1.0), 0}},
      {"mirrored in a hatch list",
       Arc(0, std::numbers::pi / 2, 10, 0, &hatch),
       8,
       {0, -10, 0},
       {10, 0, 0}},
  };
  for (const Row& r : rows) {
    const TPoint3DList& points = r.arc->GetVirtualPoints();
    // A wrong count ends the test here, before First and Last are read from an outline that may be
    // empty.
    ASSERT_EQ(points.Count(), r.points) << r.name;
    ExpectNear(points.First(), r.first, r.name);
    ExpectNear(points.Last(), r.last, r.name);
  }
  // Bit 7 keeps the stored direction in a hatch list.
  TArc_* kept = Arc(0, std::numbers::pi / 2, 10, 0, &hatch);
  // Same arc as the mirrored row, whose outline starts at (0, -10); with the bit set it starts at
  // (10, 0) as in a standard list.
  kept->SetOCFlag(TArc_::kKeepDirectionBit);
  ExpectNear(kept->GetVirtualPoints().First(), {10, 0, 0}, "bit 7");

  // Closed is decided by the angles: equal angles count as closed just like a full turn, a half
  // turn does not.
  EXPECT_TRUE(Arc(1, 1)->IsClosed());
  EXPECT_TRUE(Arc(0, 2 * std::numbers::pi)->IsClosed());
  EXPECT_FALSE(Arc(0, std::numbers::pi)->IsClosed());
  EXPECT_EQ(Arc(0, 1)->SortOrder(), 34);
}

// The limit must act before the points are allocated. An outline refused this way is empty, not
// cut short, and the refusal lasts only as long as the angles do.
TEST_F(ArcTest, AnAbsurdSweepGetsNoOutline) {
  // A billion radians would ask for some ten billion points.
  for (TArc_* a : {Arc(-1e9, 0), static_cast<TArc_*>(list.AddEllipse(1, 1, 0, ZAxis3D, 0, -1e9, 0,
                                                                     {}, {4, 0, 0}, 0.5))}) {
    EXPECT_EQ(a->GetVirtualPoints().Count(), 0);
    // The box starts inside out, with max far below min, so that the first point measured would
    // replace both corners.
    TPoint3D emax{-1e30, -1e30, -1e30}, emin{1e30, 1e30, 1e30};
    EXPECT_FALSE(a->Max_Min_Extents(emax, emin)) << "nothing to measure";
    // Moves only the start angle, which leaves a sweep from -1 to 0. The outline must be rebuilt
    // from it and not stay empty.
    a->SetAngle(-1);
    EXPECT_GT(a->GetVirtualPoints().Count(), 0) << "a sane sweep again";
  }
}

// The box is that of the points drawn, not of the whole circle: a quarter of radius 10 reaches
// from 0 to 10 in x and y, where the circle would start at -10. The thickness of 5 along the
// extrusion adds z from 0 to 5.
TEST_F(ArcTest, ExtentsAreThoseOfTheOutline) {
  TArc_* a = Arc(0, std::numbers::pi / 2, 10, 5);
  TPoint3D emax{-1e30, -1e30, -1e30}, emin{1e30, 1e30, 1e30};
  ASSERT_TRUE(a->Max_Min_Extents(emax, emin));
  ExpectNear(emax, {10, 10, 5}, "max");
  ExpectNear(emin, {0, 0, 0}, "min");
}

TEST_F(ArcTest, PointInside) {
  const TFangContextInfo top = View();
  // The point (0, 5) lies within the half disc of radius 10, but an open arc without thickness
  // encloses nothing; the full turn below does.
  EXPECT_FALSE(Arc(0, std::numbers::pi, 10)->Is_Point_Inside_Object3D(TPoint{0, 5}, top))
      << "flat open";
  EXPECT_TRUE(Arc(0, 2 * std::numbers::pi, 10)->Is_Point_Inside_Object3D(TPoint{0, 5}, top))
      << "closed";
  // A thick open arc seen from the front is caught on its wall.
  const TFangContextInfo front = View(true);
  // In the front view screen y is world z. The wall of this arc spans z 0 to 5, so y 2 hits it and
  // y 8 passes above it.
  EXPECT_TRUE(Arc(0, std::numbers::pi, 10, 5)->Is_Point_Inside_Object3D(TPoint{5, 2}, front));
  EXPECT_FALSE(Arc(0, std::numbers::pi, 10, 5)->Is_Point_Inside_Object3D(TPoint{5, 8}, front));
}

TEST_F(ArcTest, SnapsWithinTheSweep) {
  // 5.5 to 1.0 runs through angle 0.
  TArc_* a = Arc(5.5, 1.0);
  // The end is smaller than the start, so a turn is added before halving: (5.5 + 1.0 + 6.2832) / 2
  // = 6.3916, and taking the turn off again gives 0.1084. A plain average would give 3.25, on the
  // far side of the circle.
  const double mid = (5.5 + 1.0 + 2 * std::numbers::pi) / 2 - 2 * std::numbers::pi;
  EXPECT_NEAR(mid, 0.1084, 1e-4);
  const TPoint3D mid_point{100 * std::cos(mid), 100 * std::sin(mid), 0};

  // The mode is a set of bits, and the result's flag names the one that matched: 1 end point, 2
  // mid point, 4 centre, 16 quadrant.
  document.os_mode = 2;
  test_support::SnapResult r = Snap(*a, TPoint{99, 11}, View());
  ASSERT_TRUE(r.hit);
  EXPECT_EQ(r.flag, 2);
  ExpectNear(r.point, mid_point, "mid point");

  // The only quadrant is the one at 2 pi: the one at 3 pi / 2 would be nearer here.
  document.os_mode = 16;
  r = Snap(*a, TPoint{40, -95}, View(false, 100));
  ASSERT_TRUE(r.hit);
  ExpectNear(r.point, {100, 0, 0}, "quadrant");

  // With two kinds allowed the nearest point wins: (2, 1) is next to the centre, while (70, -70)
  // is next to the start at about (70.9, -70.6).
  document.os_mode = 1 | 4;
  r = Snap(*a, TPoint{2, 1}, View(false, 250));
  ASSERT_TRUE(r.hit);
  EXPECT_EQ(r.flag, 4);
  r = Snap(*a, TPoint{70, -70}, View());
  ASSERT_TRUE(r.hit);
  EXPECT_EQ(r.flag, 1);
  ExpectNear(r.point, {100 * std::cos(5.5), 100 * std::sin(5.5), 0}, "start");

  // Equal angles: no snap and no listing.
  document.os_mode = 0xFF;
  // The cursor sits on the arc's single point, about (54.0, 84.1), with all the modes used here
  // switched on, so a miss can only come from the equal angles.
  r = Snap(*Arc(1, 1), TPoint{54, 84}, View(false, 20));
  EXPECT_FALSE(r.hit);
  EXPECT_EQ(r.candidates, 0u);

  // An excluded arc is not listed but still offers its points.
  TFangContextInfo excluding = View();
  excluding.ExcludeEntity = a;
  r = Snap(*a, TPoint{99, 11}, excluding);
  EXPECT_TRUE(r.hit);
  EXPECT_EQ(r.candidates, 0u);

  // A thick arc's top points.
  document.os_mode = 4;
  // The thickness lifts a second centre to z 7, which the front view shows at screen y 7, right
  // under the cursor.
  r = Snap(*Arc(0, std::numbers::pi, 10, 7), TPoint{0, 7}, View(true, 250));
  ExpectNear(r.point, {0, 0, 7}, "top centre");
}

TEST_F(ArcTest, EllipseOutlineAndSnaps) {
  TEllipse_* e = Ellipse(0, std::numbers::pi);
  const TPoint3DList& points = e->GetVirtualPoints();
  ASSERT_EQ(points.Count(), 16);
  ExpectNear(points.First(), {4, 0, 0}, "start");
  ExpectNear(points.Last(), {-4, 0, 0}, "end");
  EXPECT_EQ(Ellipse(0, 2 * std::numbers::pi)->GetVirtualPoints().Count(), 33);
  TEllipse_* quarter = Ellipse(0, std::numbers::pi / 2);
  // An arc takes its point count from Segments, so an ellipse that did the same would not keep its
  // 8 points here.
  quarter->SetSegments(7);
  EXPECT_EQ(quarter->GetVirtualPoints().Count(), 8) << "Segments plays no part";
  EXPECT_EQ(e->SortOrder(), 33);

  document.os_mode = 2;
  // Halfway from 0 to pi is the parameter pi / 2, the end of the short half axis at (0, 2).
  test_support::SnapResult r = Snap(*e, TPoint{0, 2}, View());
  ASSERT_TRUE(r.hit);
  ExpectNear(r.point, {0, 2, 0}, "mid point");
  document.os_mode = 16;
  // The ends of the sweep count as quadrants too, at 0 and pi. The fourth, (0, -2), lies outside
  // the sweep and is left out. The coordinates are whole numbers, so the casts lose nothing.
  for (const TPoint3D& q : {TPoint3D{4, 0, 0}, TPoint3D{0, 2, 0}, TPoint3D{-4, 0, 0}}) {
    r = Snap(*e, TPoint{static_cast<int32_t>(q.x), static_cast<int32_t>(q.y)}, View());
    ASSERT_TRUE(r.hit);
    EXPECT_EQ(r.flag, 16);
    ExpectNear(r.point, q, "quadrant");
  }
  // Nothing for equal parameters; listed twice, also when excluded.
  document.os_mode = 0xFF;
  EXPECT_FALSE(Snap(*Ellipse(1, 1), TPoint{4, 0}, View()).hit);
  EXPECT_EQ(Snap(*e, TPoint{0, 2}, View()).candidates, 2u);
  TFangContextInfo excluding = View();
  excluding.ExcludeEntity = e;
  EXPECT_EQ(Snap(*e, TPoint{0, 2}, excluding).candidates, 1u);
}

TEST_F(ArcTest, EllipseAxisSetter) {
  TEllipse_* e = Ellipse(0, std::numbers::pi);
  int changes = 0;
  // Installed after the ellipse was added, so that only the setter calls below are counted.
  list.SetOnChange([&](TObject*) { ++changes; });
  // A difference of 1e-11 is within the tolerance of the comparison and must not notify.
  e->SetP2({4, 1e-11, 0});
  EXPECT_EQ(changes, 0);
  e->SetP2({0, 4, 0});
  EXPECT_GT(changes, 0);
  ExpectNear(e->GetVirtualPoints().First(), {0, 4, 0}, "turned axis");
}

TEST_F(ArcTest, CopiesAndXML) {
  TArc_* a = Arc(0.5, 2, 7, 3);
  a->SetOCFlag(1);
  TEllipse_* e = list.AddEllipse(1, 1, 0, {0, 1, 0}, 0, 0.25, 3, {1, 2, 3}, {3, 0, 4}, 0.25);
  auto* arc_copy = dynamic_cast<TArc_*>(list.CopyItem(a));
  ASSERT_NE(arc_copy, nullptr);
  EXPECT_EQ(arc_copy->GetEndAngle(), 2);
  EXPECT_EQ(arc_copy->GetAngle(), 0.5);
  EXPECT_EQ(arc_copy->GetRadius(), 7);
  EXPECT_EQ(arc_copy->GetVirtualPoints().Count(), a->GetVirtualPoints().Count());
  auto* ellipse_copy = dynamic_cast<TEllipse_*>(list.CopyItem(e));
  ASSERT_NE(ellipse_copy, nullptr);
  EXPECT_EQ(ellipse_copy->GetP2(), (TPoint3D{3, 0, 4}));
  ExpectNear(ellipse_copy->GetVirtualPoints().First(), e->GetVirtualPoints().First(), "outline");

  // The casts give both pointers one type, as the braced list requires. An ellipse is also a
  // TArc_, which the outline comparison below relies on.
  for (TCAD_Entity* source : {static_cast<TCAD_Entity*>(a), static_cast<TCAD_Entity*>(e)}) {
    const std::string text = saved_text([&](xmlNode* n) { return source->SaveToXML(n, ""); });
    TXMLDocument parsed = ParseXMLDocument(text, "test");
    TCAD_Entity* back = list.NewItem(source->GetEntityKind());
    std::string error;
    ASSERT_TRUE(back->LoadFromXML(parsed.DocumentElement(), &error)) << error;
    // Saving the loaded entity must give the same text, which catches a value that is written but
    // not read back. A value missing from both directions would go unnoticed, hence the separate
    // look at the outline.
    EXPECT_EQ(saved_text([&](xmlNode* n) { return back->SaveToXML(n, ""); }), text);
    EXPECT_EQ(dynamic_cast<TArc_*>(back)->GetVirtualPoints().Count(),
              dynamic_cast<TArc_*>(source)->GetVirtualPoints().Count());
  }
}

}  // namespace
}  // namespace cad
