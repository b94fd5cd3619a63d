// Faces and solids without OpenGL: creation, normal, properties, moves, extents, hit tests,
// snap points, copies and the XML form.

#include "cad/entities/surfaces/face3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cad/entities/entity_list.h"
#include "cad/entities/tests/entity_list_doubles.h"
#include "cad/entities/tests/entity_test_support.h"
#include "cad/entities/tests/xml_fuzz_support.h"
#include "cad/geometry/matrix4.h"
#include "cad/xml/cad_utilities_xml.h"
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

// A square counterclockwise seen from +z, and a triangle that repeats its last corner.
const TPoint3D kA{0, 0, 0}, kB{100, 0, 0}, kC{100, 100, 0}, kD{0, 100, 0};

// The list holds the entities the helpers make, so the tests use plain pointers and never delete
// them. The helpers pass 0 for visibility, which means visible.
class FaceTest : public ::testing::Test {
 protected:
  T3DFace_* Face(const TPoint3D& p1 = kA, const TPoint3D& p2 = kB, const TPoint3D& p3 = kC,
                 const TPoint3D& p4 = kD, const TPoint3D& extrusion = ZAxis3D) {
    return list.Add3DFace(1, 1, extrusion, 0, p1, p2, p3, p4, 0);
  }
  TSolid_* Solid(double thickness, const TPoint3D& extrusion = ZAxis3D) {
    return list.AddSolid(1, 1, 0, kA, kB, kC, kD, extrusion, thickness);
  }

  FakeDocument document;
  TCAD_EntityList list{&document, eltStandard};
};

// ---- creation ----

TEST_F(FaceTest, NewItemMakesBothKindsWithTheDefaults) {
  // The document's colour is deliberately not 0. Otherwise the check of GetColIndex below could
  // not tell the factory's own value from the document's.
  document.col_index = 5;
  struct Row {
    uint8_t kind;
    const char* class_name;
    int32_t sort_order;
  };
  const Row rows[] = {{13, "T3DFace_", 50}, {14, "TSolid_", 51}};
  for (const Row& r : rows) {
    // The cast succeeds for both kinds because a solid is also a T3DFace_. The class name and the
    // kind are what tell the two apart.
    auto* f = dynamic_cast<T3DFace_*>(list.NewItem(r.kind));
    ASSERT_NE(f, nullptr) << r.class_name;
    EXPECT_EQ(list.GetItem(list.Count() - 1), f);
    EXPECT_STREQ(f->ClassName(), r.class_name);
    EXPECT_EQ(f->SortOrder(), r.sort_order);
    EXPECT_EQ(f->GetEntityKind(), r.kind);
    EXPECT_EQ(f->GetLineWidth(), 1);
    EXPECT_EQ(f->GetLineTypeScale(), 1);
    EXPECT_TRUE(f->GetVisibility());
    EXPECT_EQ(f->GetExtrusion(), ZAxis3D);
    EXPECT_EQ(f->GetColIndex(), 0);  // the factory's value, not the document's
    EXPECT_EQ(f->GetThickness(), 0);
    EXPECT_EQ(f->GetFlag70(), 0);
    EXPECT_EQ(f->GetOCFlag(), 3) << "both sides filled";
    for (const TPoint3D& p : {f->GetP1(), f->GetP2(), f->GetP3(), f->GetP4()}) {
      EXPECT_EQ(p, TPoint3D{});
    }
    EXPECT_FALSE(f->GetEntityhandle().empty());
  }
}

// NewItem ignores the document's current colour, while the Add operations take colour, layer and
// line type from it.
TEST_F(FaceTest, AddOperationsTakeTheValuesAndTheDocumentsCurrentOnes) {
  document.col_index = 3;
  document.current_layer = 0;
  document.current_ltype = 4;
  struct Row {
    uint8_t visibility;
    std::string preset_handle;
    bool visible;
  };
  // The visibility argument works the other way round from the property: 0 gives a visible entity
  // and 1 a hidden one. With an empty preset handle the value is not checked here; with B7 both
  // entities must take it.
  const Row rows[] = {{0, "", true}, {1, "", false}, {0, "B7", true}};
  for (const Row& r : rows) {
    document.preset_handle = r.preset_handle;
    T3DFace_* f = list.Add3DFace(2, 0.5, {0, 0, -1}, r.visibility, kA, kB, kC, kD, 0x0F);
    // The solid gets the corners in reverse order and its own width, scale and extrusion, so
    // values mixed up between the two operations would show.
    TSolid_* s = list.AddSolid(3, 0.25, r.visibility, kD, kC, kB, kA, {0, 1, 0}, -7);
    ASSERT_NE(f, nullptr);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(list.GetItem(list.Count() - 1), s);
    for (T3DFace_* e : {static_cast<T3DFace_*>(f), static_cast<T3DFace_*>(s)}) {
      EXPECT_EQ(e->GetVisibility(), r.visible);
      EXPECT_EQ(e->GetColIndex(), 3);
      EXPECT_EQ(e->GetLayerID(), 0);
      EXPECT_EQ(e->GetLineTypeID(), 4);
      if (!r.preset_handle.empty()) {
        EXPECT_EQ(e->GetEntityhandle(), r.preset_handle);
      }
    }
    EXPECT_EQ(f->GetLineWidth(), 2);
    EXPECT_EQ(f->GetLineTypeScale(), 0.5);
    EXPECT_EQ(f->GetExtrusion(), (TPoint3D{0, 0, -1}));
    EXPECT_EQ(f->GetFlag70(), 0x0F);
    EXPECT_EQ(f->GetP3(), kC);
    EXPECT_EQ(f->GetEntityKind(), 13);
    EXPECT_EQ(s->GetLineWidth(), 3);
    EXPECT_EQ(s->GetExtrusion(), (TPoint3D{0, 1, 0}));
    EXPECT_EQ(s->GetThickness(), -7);
    EXPECT_EQ(s->GetFlag70(), 0);
    EXPECT_EQ(s->GetP1(), kD);
    EXPECT_EQ(s->GetEntityKind(), 14);
  }
  // Three rows with two entities each make 6.
  EXPECT_EQ(list.Count(), 6);
  EXPECT_EQ(list.GetAccessflag(), 0);
}

// ---- normal and properties ----

TEST_F(FaceTest, Normal) {
  struct Row {
    const char* name;
    TPoint3D p1, p2, p3, p4;
    TPoint3D normal;
  };
  // The normal follows the right-hand rule. In the xz plane, the edges (100, 0, 0) and (0, 0, 100)
  // have the cross product (0, -10000, 0), which gives the unit normal (0, -1, 0). A repeated
  // corner must not spoil the result, wherever it sits: when the first two corners are equal, the
  // edge between them has no length. Corners that span no plane give +z instead of a division by
  // zero.
  const Row rows[] = {
      {"counterclockwise from above", kA, kB, kC, kD, {0, 0, 1}},
      {"clockwise from above", kA, kD, kC, kB, {0, 0, -1}},
      {"triangle repeating its last corner", kA, kB, kC, kC, {0, 0, 1}},
      {"triangle repeating its first corner", kA, kA, kB, kC, {0, 0, 1}},
      {"upright in the xz plane", kA, kB, {100, 0, 100}, {0, 0, 100}, {0, -1, 0}},
      {"all corners the same", kB, kB, kB, kB, {0, 0, 1}},
      {"all on one line", kA, kB, {200, 0, 0}, {-100, 0, 0}, {0, 0, 1}},
  };
  for (const Row& r : rows) {
    ExpectNear(Face(r.p1, r.p2, r.p3, r.p4)->FaceNormal(), r.normal, r.name);
  }
}

// A setter reports through two handlers, the list's change handler and the entity's own data
// change handler, and both must fire equally often.
TEST_F(FaceTest, SettersNotifyOnlyForANewValue) {
  T3DFace_* f = Face();
  int changes = 0;
  int data_changes = 0;
  list.SetOnChange([&](TObject*) { ++changes; });
  f->SetOnDataChange([&](TObject*) { ++data_changes; });
  struct Row {
    const char* name;
    void (*set)(T3DFace_&);
    int notifications;
  };
  // The rows run in order on one face, so each starts from the values the earlier ones left. A
  // difference of 5e-11 counts as the same point and is silent, while 1e-9 is a new value and
  // notifies once.
  const Row rows[] = {
      {"P2 within 1e-10",
       [](T3DFace_& e) {
         e.SetP2({100 + 5e-11, -5e-11, 0});
       },
       0},
      {"P2",
       [](T3DFace_& e) {
         e.SetP2({100, 1e-9, 0});
       },
       1},
      {"P1",
       [](T3DFace_& e) {
         e.SetP1({1, 0, 0});
       },
       1},
      {"P3",
       [](T3DFace_& e) {
         e.SetP3({1, 3, 0});
       },
       1},
      {"P4 same", [](T3DFace_& e) { e.SetP4(kD); }, 0},
      {"P4",
       [](T3DFace_& e) {
         e.SetP4({0, 5, 0});
       },
       1},
      {"Flag70 same", [](T3DFace_& e) { e.SetFlag70(0); }, 0},
      {"Flag70", [](T3DFace_& e) { e.SetFlag70(15); }, 1},
  };
  for (const Row& r : rows) {
    changes = data_changes = 0;
    r.set(*f);
    EXPECT_EQ(changes, r.notifications) << r.name;
    EXPECT_EQ(data_changes, r.notifications) << r.name;
  }
  EXPECT_EQ(f->GetP2(), (TPoint3D{100, 1e-9, 0}));
}

TEST_F(FaceTest, MovesGoThroughTheOCS) {
  struct Row {
    const char* name;
    TPoint3D extrusion, by, p1_after;
  };
  // The corners are stored in the entity's own coordinate system. For the extrusion (0, 0, -1) its
  // x and z axes point against the world's and y stays the same, so the world displacement (1, 2,
  // 3) is stored as (-1, 2, -3).
  const Row rows[] = {
      {"world axes", ZAxis3D, {1, 2, 3}, {1, 2, 3}},
      {"upside down", {0, 0, -1}, {1, 2, 3}, {-1, 2, -3}},
  };
  for (const Row& r : rows) {
    TSolid_* s = list.AddSolid(1, 1, 0, kA, kB, kC, kD, r.extrusion, 5);
    int changes = 0;
    list.SetOnChange([&](TObject*) { ++changes; });
    s->Move_(r.by);
    ExpectNear(s->GetP1(), r.p1_after, r.name);
    // P1 starts at the origin, so its new value is the displacement in the entity's own system,
    // and every other corner must move by the same amount.
    ExpectNear(s->GetP3(), kC + r.p1_after, r.name);
    // A move is one change for the listener, although it shifts all four corners.
    EXPECT_EQ(changes, 1) << r.name;
    // Whatever the OCS, the face lands where the displacement says in world coordinates.
    ExpectNear(TransformPoint3D(s->GetP1(), *s->GetOCS_WCS()), r.by, r.name);
    // The handler refers to the counter of this pass. It has to be removed before the counter goes
    // out of scope and the next pass adds a solid to the list.
    list.SetOnChange(nullptr);
  }
}

// ---- extents ----

TEST_F(FaceTest, Extents) {
  struct Row {
    const char* name;
    bool solid;
    double thickness;
    TPoint3D extrusion;
    TPoint3D min, max;
  };
  // Extents are in world coordinates and the thickness runs along the extrusion. With the
  // extrusion along x, the corner (100, 100, 0) lies at (0, 100, 100) in the world and the
  // thickness 20 goes along x, so the box reaches (20, 100, 100). Upside down, x is mirrored and
  // the 20 goes down to z -20.
  const Row rows[] = {
      {"face", false, 0, ZAxis3D, {0, 0, 0}, {100, 100, 0}},
      {"face upside down", false, 0, {0, 0, -1}, {-100, 0, 0}, {0, 100, 0}},
      {"solid without thickness", true, 0, ZAxis3D, {0, 0, 0}, {100, 100, 0}},
      {"solid", true, 20, ZAxis3D, {0, 0, 0}, {100, 100, 20}},
      {"solid downwards", true, -20, ZAxis3D, {0, 0, -20}, {100, 100, 0}},
      {"solid upside down", true, 20, {0, 0, -1}, {-100, 0, -20}, {0, 100, 0}},
      {"solid along x", true, 20, {1, 0, 0}, {0, 0, 0}, {20, 100, 100}},
  };
  for (const Row& r : rows) {
    T3DFace_* e = r.solid ? static_cast<T3DFace_*>(Solid(r.thickness, r.extrusion))
                          : Face(kA, kB, kC, kD, r.extrusion);
    // The call widens the box it is given. Starting with the maximum at the smallest point and the
    // minimum at the largest lets the first corner replace both.
    TPoint3D emax = MinPoint3D;
    TPoint3D emin = MaxPoint3D;
    ASSERT_TRUE(e->Max_Min_Extents(emax, emin)) << r.name;
    ExpectNear(emin, r.min, r.name);
    ExpectNear(emax, r.max, r.name);
  }
  // A face measures its corners only, even with a thickness taken over from a solid.
  T3DFace_* face = Face();
  face->Assign(Solid(30));
  TPoint3D emax = MinPoint3D;
  TPoint3D emin = MaxPoint3D;
  ASSERT_TRUE(face->Max_Min_Extents(emax, emin));
  EXPECT_EQ(face->GetThickness(), 30);
  EXPECT_EQ(emax.z, 0);
}

// ---- hit tests ----

TEST_F(FaceTest, TouchRectangle) {
  struct Row {
    const char* name;
    bool solid;
    double thickness;
    bool front;
    TPoint r1, r2;
    bool touches;
  };
  // Only edges can be touched: a rectangle lying wholly inside the square does not touch it. The
  // front view shows z upwards, so the top edge of a solid 20 thick is at pixel y 20, inside the
  // band 15 to 25. The rectangle from (95, 5) to (105, 15) reaches neither top nor bottom and
  // meets only the vertical edge at x 100.
  const Row rows[] = {
      {"on the first edge", false, 0, false, {45, -5}, {55, 5}, true},
      {"corners the other way round", false, 0, false, {55, 5}, {45, -5}, true},
      {"on the closing edge", false, 0, false, {-5, 45}, {5, 55}, true},
      {"in the middle", false, 0, false, {45, 45}, {55, 55}, false},
      {"far away", false, 0, false, {200, 200}, {210, 210}, false},
      {"a face has no top", false, 0, true, {45, 15}, {55, 25}, false},
      {"top edge of a solid from the front", true, 20, true, {45, 15}, {55, 25}, true},
      {"only a vertical edge", true, 20, true, {95, 5}, {105, 15}, true},
      {"below a downward solid", true, -20, true, {45, -25}, {55, -15}, true},
      {"above it", true, -20, true, {45, 15}, {55, 25}, false},
  };
  for (const Row& r : rows) {
    T3DFace_* e = r.solid ? static_cast<T3DFace_*>(Solid(r.thickness)) : Face();
    EXPECT_EQ(e->IsTouchRect3D(View(r.front), r.r1, r.r2), r.touches) << r.name;
  }
}

TEST_F(FaceTest, InsideRectangle) {
  struct Row {
    const char* name;
    double thickness;
    bool front;
    TPoint r1, r2;
    bool inside;
  };
  // The borders of the rectangle count as inside. For a solid the top has to fit as well: up to
  // pixel 10 only the bottom at z 0 is covered, up to 20 the top is too. A thickness of 0 leaves
  // just the flat square.
  const Row rows[] = {
      {"all of it, edges included", 0, false, {0, 0}, {100, 100}, true},
      {"corners the other way round", 0, false, {100, 100}, {0, 0}, true},
      {"a part", 0, false, {0, 0}, {60, 100}, false},
      {"the solid's bottom only", 20, true, {0, -1}, {100, 10}, false},
      {"the whole solid", 20, true, {0, -1}, {100, 20}, true},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(Solid(r.thickness)->IsInsideRect3D(View(r.front), r.r1, r.r2), r.inside) << r.name;
  }
}

TEST_F(FaceTest, PointInside) {
  struct Row {
    const char* name;
    double thickness;
    TPoint3D extrusion;
    bool front;
    TPoint pixel;
    bool inside;
  };
  // Unlike the touch test, this one counts the filled area, edges included. From the front the
  // square collapses to a line at z 0, so pixel (50, 10) misses it. With thickness 20 the outline
  // becomes a band from z 0 to 20, and the same pixel is inside.
  const Row rows[] = {
      {"in the square", 0, ZAxis3D, false, {50, 50}, true},
      {"on its edge", 0, ZAxis3D, false, {0, 50}, true},
      {"outside", 0, ZAxis3D, false, {150, 50}, false},
      {"edge-on without thickness", 0, ZAxis3D, true, {50, 10}, false},
      {"in the side of a solid", 20, ZAxis3D, true, {50, 10}, true},
      {"above it", 20, ZAxis3D, true, {50, 30}, false},
      // Along x the prism reaches from x 0 to 20 (and z 0 to 100): seen from the front it is
      // that band, not a line.
      {"in the side of a solid along x", 20, {1, 0, 0}, true, {10, 50}, true},
      {"beside it", 20, {1, 0, 0}, true, {30, 50}, false},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(Solid(r.thickness, r.extrusion)->Is_Point_Inside_Object3D(r.pixel, View(r.front)),
              r.inside)
        << r.name;
  }
}

// ---- snap ----

class FaceSnapTest : public FaceTest {};

TEST_F(FaceSnapTest, CornersAndMidpoints) {
  struct Row {
    const char* name;
    int32_t os_mode;
    bool triangle;
    TPoint pixel;
    bool hit;
    int32_t flag;
    TPoint3D point;
  };
  // Mode bit 1 offers corners and bit 2 midpoints. The entity is caught by an edge near the pixel,
  // and the snap point may then lie further away than the catch width. For pixel (2, 1) with
  // midpoints only, the squared distance to (50, 0) is 48² + 1² = 2305 and to (0, 50) it is 2² +
  // 49² = 2405, so the first one wins.
  const Row rows[] = {
      {"end point", 1, false, {2, 1}, true, 1, {0, 0, 0}},
      {"midpoint", 3, false, {52, 1}, true, 2, {50, 0, 0}},
      {"only midpoints", 2, false, {2, 1}, true, 2, {50, 0, 0}},
      {"the closing edge's midpoint", 2, false, {1, 48}, true, 2, {0, 50, 0}},
      {"a triangle has no closing edge", 2, true, {1, 1}, true, 2, {50, 0, 0}},
      {"nothing switched on", 0, false, {2, 1}, false, 0, {}},
  };
  for (const Row& r : rows) {
    document.os_mode = r.os_mode;
    // The triangle's last corner repeats its first: its closing edge has no length.
    T3DFace_* f = r.triangle ? Face(kA, kB, kC, kA) : Face();
    const SnapResult result = Snap(*f, r.pixel, View());
    EXPECT_EQ(result.hit, r.hit) << r.name;
    // Being a candidate does not depend on the snap modes: with all of them off, the face is still
    // listed but gives no point.
    EXPECT_EQ(result.candidates, 1u) << r.name;
    if (!r.hit) continue;
    EXPECT_EQ(result.flag, r.flag) << r.name;
    ExpectNear(result.point, r.point, r.name);
  }
}

TEST_F(FaceSnapTest, SolidsBlocksReachAndExclusion) {
  document.os_mode = 1;
  // A solid snaps to its bottom corners only, but is caught by its top edges too.
  TSolid_* s = Solid(50);
  // In the front view the corners at y 0 and y 100 fall on the same pixel. The expected point (0,
  // 0, 0) shows that the earlier corner wins such a tie.
  SnapResult r = Snap(*s, {1, 49}, View(true));
  EXPECT_TRUE(r.hit);
  EXPECT_EQ(r.candidates, 1u);
  ExpectNear(r.point, {0, 0, 0}, "bottom corner");

  // Far from every edge the entity is not caught at all, so it is neither a candidate nor offers a
  // corner.
  r = Snap(*s, {500, 500}, View());
  EXPECT_FALSE(r.hit);
  EXPECT_EQ(r.candidates, 0u);

  // The excluded entity is no candidate but still offers its corners.
  TFangContextInfo excluding = View();
  excluding.ExcludeEntity = s;
  r = Snap(*s, {2, 1}, excluding);
  EXPECT_TRUE(r.hit);
  EXPECT_EQ(r.candidates, 0u);

  // The view's OCS moves everything by 1000 in x: a block's snap point follows it, a normal
  // list's stays in world coordinates.
  Matrix shift = TMatrixUtils::TranslateMatrix({1000, 0, 0});
  TFangContextInfo shifted = View();
  // The context keeps only a pointer to the matrix, so the matrix has to live as long as the
  // context is used.
  shifted.OCS = &shift;
  // With the shift, the corner (100, 100, 0) appears at pixel (1100, 100), one pixel away in each
  // direction.
  r = Snap(*Face(), {1099, 99}, shifted);
  ExpectNear(r.point, {100, 100, 0}, "standard list");
  TCAD_EntityList block(&document, eltBlock);
  T3DFace_* in_block = block.Add3DFace(1, 1, ZAxis3D, 0, kA, kB, kC, kD, 0);
  r = Snap(*in_block, {1099, 99}, shifted);
  ExpectNear(r.point, {1100, 100, 0}, "block list");
}

// ---- copies and the XML form ----

TEST_F(FaceTest, CopiesThroughTheEntityList) {
  // The last corner repeats the third, which makes a triangle. The copy must keep that repetition.
  T3DFace_* face = Face(kA, kB, kC, kC);
  face->SetFlag70(5);
  face->SetPrivateBrush("steel");
  TSolid_* solid = Solid(-12, {0, 0, -1});

  TCAD_EntityList target(&document, eltStandard);
  target.assign(&list);
  ASSERT_EQ(target.Count(), 2);
  // The copies are looked up by position, so this also checks that assign keeps the order of the
  // list.
  auto* face_copy = dynamic_cast<T3DFace_*>(target.GetItem(0));
  auto* solid_copy = dynamic_cast<TSolid_*>(target.GetItem(1));
  ASSERT_NE(face_copy, nullptr);
  ASSERT_NE(solid_copy, nullptr);
  EXPECT_EQ(dynamic_cast<TSolid_*>(face_copy), nullptr) << "a face stays a face";
  EXPECT_EQ(face_copy->GetP4(), kC);
  EXPECT_EQ(face_copy->GetFlag70(), 5);
  EXPECT_EQ(face_copy->GetPrivateBrush(), "steel");
  EXPECT_EQ(solid_copy->GetThickness(), -12);
  EXPECT_EQ(solid_copy->GetExtrusion(), (TPoint3D{0, 0, -1}));
  EXPECT_EQ(solid_copy->GetP3(), kC);
  // A copy gets a handle of its own, since the original with the old handle still exists in the
  // same document.
  EXPECT_NE(solid_copy->GetEntityhandle(), solid->GetEntityhandle());
  EXPECT_EQ(face_copy->GetParentEntityList(), &target);

  // A solid assigned from a face takes the corners and the face's (zero) thickness.
  solid->Assign(face);
  EXPECT_EQ(solid->GetP4(), kC);
  EXPECT_EQ(solid->GetThickness(), 0);
}

TEST_F(FaceTest, XMLRoundTripKeepsCornersFlagsAndThickness) {
  // The coordinates can be held exactly in binary, so the values read back can be compared without
  // a tolerance. The corners differ from each other, which would reveal two of them swapped.
  T3DFace_* face = list.Add3DFace(2, 1.5, {0, 0, -1}, 0, {1.25, 2, 3}, kB, kC, {-4, 5, 6}, 9);
  Solid(17.5);
  const std::string face_text = saved_text([&](xmlNode* n) { return face->SaveToXML(n, ""); });
  EXPECT_NE(face_text.find(R"(<point3d name="P1" x="1.25" y="2" z="3"/>)"), std::string::npos)
      << face_text;
  EXPECT_NE(face_text.find(R"(<int name="FFlag70" value="9"/>)"), std::string::npos);

  const std::string text = saved_text([&](xmlNode* n) { return list.SaveToXML(n, ""); });
  TCAD_EntityList back(&document, eltStandard);
  TXMLDocument parsed = ParseXMLDocument(text, "test");
  std::string error;
  ASSERT_TRUE(back.LoadFromXML(parsed.DocumentElement(), &error)) << error;
  ASSERT_EQ(back.Count(), 2);
  // The kind stored in the XML decides which class is built: the first entity comes back as a face
  // and the second as a solid.
  auto* face_back = dynamic_cast<T3DFace_*>(back.GetItem(0));
  auto* solid_back = dynamic_cast<TSolid_*>(back.GetItem(1));
  ASSERT_NE(face_back, nullptr);
  ASSERT_NE(solid_back, nullptr);
  EXPECT_EQ(face_back->GetP1(), (TPoint3D{1.25, 2, 3}));
  EXPECT_EQ(face_back->GetP4(), (TPoint3D{-4, 5, 6}));
  EXPECT_EQ(face_back->GetFlag70(), 9);
  EXPECT_EQ(face_back->GetExtrusion(), (TPoint3D{0, 0, -1}));
  EXPECT_EQ(solid_back->GetThickness(), 17.5);
  EXPECT_EQ(solid_back->GetP3(), kC);
  // A load measures the extents again; from then on the form is stable.
  const std::string second = saved_text([&](xmlNode* n) { return back.SaveToXML(n, ""); });
  TCAD_EntityList again(&document, eltStandard);
  TXMLDocument reparsed = ParseXMLDocument(second, "test");
  ASSERT_TRUE(again.LoadFromXML(reparsed.DocumentElement(), &error)) << error;
  EXPECT_EQ(saved_text([&](xmlNode* n) { return again.SaveToXML(n, ""); }), second);

  // Stored without corners, a face keeps its own; a flag beyond a byte is refused.
  T3DFace_* kept = Face();
  parsed = ParseXMLDocument(R"(<entity kind="13"><int name="FFlag70" value="3"/></entity>)", "t");
  ASSERT_TRUE(kept->LoadFromXML(parsed.DocumentElement(), &error)) << error;
  EXPECT_EQ(kept->GetP3(), kC);
  EXPECT_EQ(kept->GetFlag70(), 3);
  // The flag was 3 before this text. A refused load must not change it, neither to 256 nor to a
  // value cut down to one byte, which would be 0.
  parsed = ParseXMLDocument(R"(<entity kind="13"><int name="FFlag70" value="256"/></entity>)", "t");
  EXPECT_FALSE(kept->LoadFromXML(parsed.DocumentElement(), &error));
  EXPECT_EQ(kept->GetFlag70(), 3);
}

}  // namespace
}  // namespace cad
