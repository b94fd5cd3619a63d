// The heavy polyline without OpenGL: outline and spline frame, properties, move, extents, hit
// tests, snap points, copies and the XML form.

#include "cad/entities/polylines/polyline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/entities/entity_factory.h"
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
using test_support::SnapResult;
using test_support::View;

// Vertex point and vertex flag 70.
struct V {
  TPoint3D p;
  int32_t flag70 = 0;
  // The zero defaults let a row give just the point, as in {{0, 0, 0}}; a bulge needs the flag
  // written out before it, as in {{1, 2, 3}, 0, 0.5}.
  double bulge = 0;
};

TVertexList vertices_of(const std::vector<V>& vs) {
  TVertexList list;
  for (const V& v : vs) {
    TOCVertex* item = list.NewItem();
    item->FP = v.p;
    item->FFlag70 = v.flag70;
    item->FBulge = v.bulge;
  }
  return list;
}

// Copies the list into a std::vector so that EXPECT_EQ can compare it whole, in order and with its
// length.
std::vector<TPoint3D> points_of(const TPoint3DList& list) {
  return {list.begin(), list.end()};
}

const std::vector<V> kSquareVertices{{{0, 0, 0}}, {{100, 0, 0}}, {{100, 100, 0}}, {{0, 100, 0}}};

class PolylineTest : public ::testing::Test {
 protected:
  // P1 (7, 8, 9) and the widths 0.5 and 0.25 are the same for each polyline made here; several
  // tests compare against these numbers, so a change here has to be carried into them.
  TPolyline_* Add(const std::vector<V>& vs, uint8_t flag70 = 0, double thickness = 0,
                  const TPoint3D& extrusion = ZAxis3D) {
    return list.AddPolyLine(1, 1, 0, extrusion, {7, 8, 9}, thickness, vertices_of(vs), 0.5, 0.25,
                            flag70);
  }

  // The document is declared before the list because the list is constructed with its address and
  // is destroyed first.
  FakeDocument document;
  TCAD_EntityList list{&document, eltStandard};
};

TEST_F(PolylineTest, MadeByTheFactoryAndBothAddForms) {
  // NewItem is asked by kind alone, so the cast is what proves the class: another class would give
  // nullptr.
  auto* made = dynamic_cast<TPolyline_*>(list.NewItem(entity_kind::kPolyline));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetVertexList().Count(), 0);
  EXPECT_EQ(made->SortOrder(), 62);

  TPoint3DList points;
  points.Add(1, 2, 3);
  points.Add(4, 5, 6);
  // This form takes bare points instead of a vertex list and has to turn each into a vertex. The
  // last argument is flag 70; its value 1 is what makes IsClosed true below.
  TPolyline_* p = list.AddPolyLine(1, 1, 0, ZAxis3D, {7, 8, 9}, 2, points, 0.5, 0.25, 1);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->GetEntityKind(), entity_kind::kPolyline);
  EXPECT_EQ(p->GetPolyPoints().size(), 2u);
  EXPECT_EQ(p->GetVertexList().GetItem(1)->FP, (TPoint3D{4, 5, 6}));
  EXPECT_EQ(p->GetP1(), (TPoint3D{7, 8, 9}));
  EXPECT_EQ(p->GetStartWidth(), 0.5);
  EXPECT_EQ(p->GetEndWidth(), 0.25);
  EXPECT_TRUE(p->IsClosed());
}

TEST_F(PolylineTest, OutlineAndSplineFramePoints) {
  // Of three vertices the first and last are frame control points.
  const std::vector<V> framed{{{0, 0, 0}, 16}, {{1, 0, 0}}, {{2, 0, 0}, 16}};
  struct Row {
    const char* name;
    uint8_t flag70;
    std::vector<TPoint3D> outline, frame;
  };
  // Vertex flag 16 marks a frame point, but it takes effect only when the polyline's flag 70 has
  // bit 2 or 4. Flag 5 is 4 + 1, spline-fit and closed: the two marked ends leave the outline and
  // only (1, 0, 0) remains.
  const Row rows[] = {
      {"not fitted: every vertex", 0, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {}},
      {"spline-fit, open: the ends in both",
       4,
       {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}},
       {{0, 0, 0}, {2, 0, 0}}},
      {"spline-fit, closed: the ends only in the frame", 5, {{1, 0, 0}}, {{0, 0, 0}, {2, 0, 0}}},
      {"curve-fit counts as fitted", 2, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {{0, 0, 0}, {2, 0, 0}}},
  };
  for (const Row& r : rows) {
    TPolyline_* p = Add(framed, r.flag70);
    EXPECT_EQ(points_of(p->GetVirtualPoints()), r.outline) << r.name;
    EXPECT_EQ(points_of(p->GetSplineFramePoints()), r.frame) << r.name;
  }
  // A changed vertex list shows after the next change notification.
  TPolyline_* p = Add({});
  EXPECT_EQ(p->GetVirtualPoints().Count(), 0);
  // AddPoint has to drop the empty outline that the line above has just read, or the next read
  // would still find no points.
  p->AddPoint({5, 5, 0});
  EXPECT_EQ(points_of(p->GetVirtualPoints()), (std::vector<TPoint3D>{{5, 5, 0}}));
}

TEST_F(PolylineTest, SettersNotifyOnlyOnAChange) {
  TPolyline_* p = Add(kSquareVertices);
  int changes = 0;
  int data_changes = 0;
  list.SetOnChange([&](TObject*) { ++changes; });
  p->SetOnDataChange([&](TObject*) { ++data_changes; });
  // P1 is compared with a tolerance, so a z that is off by 1e-12 counts as the same point; the
  // three setters after it repeat the values given by Add.
  p->SetP1({7, 8, 9 + 1e-12});
  p->SetFlag70(0);
  p->SetStartWidth(0.5);
  p->SetEndWidth(0.25);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(data_changes, 0);
  p->SetP1({0, 0, 0});
  p->SetFlag70(1);
  p->SetStartWidth(2);
  p->SetEndWidth(3);
  EXPECT_EQ(data_changes, 4);
  // The data handler runs exactly once for each of the four setters, while the list's handler is
  // only required to run at least that often.
  EXPECT_GE(changes, 4);
}

TEST_F(PolylineTest, MoveTakesTheWorldVectorAndLeavesP1) {
  // Under the extrusion (0, 0, -1) the object x axis points the other way: a move by the OCS
  // reading of the vector would go to x = -10.
  TPolyline_* p = Add({{{0, 0, 0}}, {{10, 0, 0}}}, 0, 0, {0, 0, -1});
  const TPoint3D before = p->GetVertexList().GetItem(0)->FP.FromOcsToWcs({0, 0, -1});
  p->Move_({10, 0, 0});
  // The vertex is stored in object coordinates, so both readings are converted before they are
  // compared: a stored x of -10 is world x 10 under this extrusion.
  const TPoint3D after = p->GetVertexList().GetItem(0)->FP.FromOcsToWcs({0, 0, -1});
  ExpectNear(after, before + TPoint3D(10, 0, 0), "world move");
  EXPECT_EQ(p->GetP1(), (TPoint3D{7, 8, 9}));
  ExpectNear(p->GetVirtualPoints().First(), p->GetVertexList().GetItem(0)->FP, "outline follows");
}

TEST_F(PolylineTest, ExtentsWithThickness) {
  TPolyline_* p = Add(kSquareVertices, 1, 5);
  TPoint3D max;
  TPoint3D min;
  // The maximum comes first in the argument list; both are points, so swapped arguments would
  // still compile. The thickness of 5 runs along the z axis and lifts only the maximum's z.
  p->Max_Min_Extents(max, min);
  ExpectNear(min, {0, 0, 0}, "min");
  ExpectNear(max, {100, 100, 5}, "max");
}

TEST_F(PolylineTest, WithoutVerticesNothingIsHitButEveryWindowHoldsIt) {
  TPolyline_* p = Add({});
  // Both snap modes the polyline answers to, 1 for vertices and 2 for midpoints, are on, so the
  // missing hit below comes from the missing vertices.
  document.os_mode = 3;
  // With no vertex to lie outside, even a window far from the origin holds the polyline, while the
  // touch test needs a segment and fails for a window around the origin.
  EXPECT_TRUE(p->IsInsideRect3D(View(), {500, 500}, {501, 501}));
  EXPECT_FALSE(p->IsTouchRect3D(View(), {-1000, -1000}, {1000, 1000}));
  EXPECT_FALSE(p->Is_Point_Inside_Object3D({0, 0}, View()));
  EXPECT_FALSE(Snap(*p, {0, 0}, View()).hit);
}

TEST_F(PolylineTest, HitTests) {
  struct Row {
    const char* name;
    uint8_t flag70;
    double thickness;
    bool front;
    TPoint pixel;
    bool inside;
  };
  // In the front view the pixel's y runs along the thickness: the wall covers 0 to 10, so y = 5 is
  // on it and y = 20 is past it.
  const Row rows[] = {
      {"closed face", 1, 0, false, {50, 50}, true},
      {"open chain has no face", 0, 0, false, {50, 50}, false},
      {"wall of a thick open chain seen from the front", 0, 10, true, {50, 5}, true},
      {"above the wall", 0, 10, true, {50, 20}, false},
  };
  for (const Row& r : rows) {
    TPolyline_* p = Add(kSquareVertices, r.flag70, r.thickness);
    EXPECT_EQ(p->Is_Point_Inside_Object3D(r.pixel, View(r.front)), r.inside) << r.name;
  }
  TPolyline_* p = Add(kSquareVertices);
  EXPECT_TRUE(p->IsInsideRect3D(View(), {-1, -1}, {101, 101}));
  // The right side lies at x = 100, so a window ending at 99 leaves two vertices out, and one
  // vertex outside is enough to fail.
  EXPECT_FALSE(p->IsInsideRect3D(View(), {-1, -1}, {99, 101}));
  // This window straddles the right side at x = 100; the next one lies in the middle of the square
  // and meets no segment.
  EXPECT_TRUE(p->IsTouchRect3D(View(), {95, 45}, {105, 55}));
  EXPECT_FALSE(p->IsTouchRect3D(View(), {40, 40}, {60, 60}));
  // The closing segment counts only for a closed polyline.
  EXPECT_FALSE(p->IsTouchRect3D(View(), {-5, 45}, {5, 55}));
  // The same window around x = 0 is now crossed by the segment from (0, 100) back to (0, 0).
  EXPECT_TRUE(Add(kSquareVertices, 1)->IsTouchRect3D(View(), {-5, 45}, {5, 55}));
}

TEST_F(PolylineTest, SnapsFromThreeVerticesOnToVerticesAndStraightMidpoints) {
  document.os_mode = 3;
  // The cursor is right beside a vertex, yet two vertices are too few for any snap.
  EXPECT_FALSE(Snap(*Add({{{0, 0, 0}}, {{100, 0, 0}}}), {1, 1}, View()).hit);

  // The second segment bulges: it offers no midpoint.
  const std::vector<V> three{{{0, 0, 0}}, {{100, 0, 0}, 0, 1}, {{100, 100, 0}}};
  struct Row {
    const char* name;
    TPoint pixel;
    int32_t flag;
    TPoint3D point;
  };
  // In the last row the middle of the chord, (100, 50), would be only about 5 pixels from the
  // cursor. The vertex (100, 0), about 45 away, wins because that middle is not offered.
  const Row rows[] = {
      {"vertex", {2, 1}, 1, {0, 0, 0}},
      {"straight midpoint", {52, 1}, 2, {50, 0, 0}},
      {"no midpoint on the bulged segment", {101, 45}, 1, {100, 0, 0}},
  };
  for (const Row& r : rows) {
    const SnapResult result = Snap(*Add(three), r.pixel, View(false, 200));
    ASSERT_TRUE(result.hit) << r.name;
    EXPECT_EQ(result.flag, r.flag) << r.name;
    ExpectNear(result.point, r.point, r.name);
  }
}

TEST_F(PolylineTest, AssignCopiesVerticesAndFields) {
  TPolyline_* source = Add({{{0, 0, 0}, 16}, {{1, 0, 0}}, {{2, 0, 0}, 16}}, 5, 3);
  TPolyline_* copy = Add({});
  copy->Assign(source);
  EXPECT_EQ(copy->GetFlag70(), 5);
  EXPECT_EQ(copy->GetP1(), (TPoint3D{7, 8, 9}));
  EXPECT_EQ(copy->GetStartWidth(), 0.5);
  EXPECT_EQ(copy->GetVertexList().Count(), 3);
  // The frame points are derived from vertices and flag 70, so a count of 2 shows that the copy
  // worked them out from what it received.
  EXPECT_EQ(copy->GetSplineFramePoints().Count(), 2);
  EXPECT_EQ(copy->GetThickness(), 3);
}

TEST_F(PolylineTest, XMLRoundTrip) {
  TPolyline_* p = Add({{{0, 0, 0}, 16}, {{1, 2, 3}, 0, 0.5}, {{2, 0, 0}, 16}}, 5, 1.5);
  const std::string text = saved_text([&](xmlNode* n) { return p->SaveToXML(n, ""); });
  EXPECT_NE(text.find(R"(name="FStartWidth")"), std::string::npos) << text;
  TXMLDocument parsed = ParseXMLDocument(text, "test");
  TPolyline_* back = Add({});
  std::string error;
  ASSERT_TRUE(back->LoadFromXML(parsed.DocumentElement(), &error)) << error;
  // Saving the loaded polyline again and comparing the texts covers everything SaveToXML writes.
  // The bulge and the frame count are then read from the object itself.
  EXPECT_EQ(saved_text([&](xmlNode* n) { return back->SaveToXML(n, ""); }), text);
  EXPECT_EQ(back->GetVertexList().GetItem(1)->FBulge, 0.5);
  EXPECT_EQ(back->GetSplineFramePoints().Count(), 2);
}

}  // namespace
}  // namespace cad
