// The point, the quadric point settings and the sphere without OpenGL: creation, setters,
// figure modes and sizes, extents, window and touch tests, snap, copies and the XML form.

#include "cad/entities/points/point_entity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cad/entities/entity_list.h"
#include "cad/entities/points/quadric_point.h"
#include "cad/entities/tests/entity_list_doubles.h"
#include "cad/entities/tests/entity_test_support.h"
#include "cad/entities/tests/xml_fuzz_support.h"
#include "cad/geometry/matrix4.h"
#include "cad/xml/xml_document.h"

namespace cad {
namespace {

using platform::TPoint;
using test_support::ExpectNear;
using test_support::FakeDocument;
using test_support::saved_text;

// Runs points and spheres through an entity list in a fake document, after checking the two plain
// functions that split a display mode and work out a figure's size. Display mode, figure size,
// snap bits and preset handles belong to the document, so the tests write them there just before
// the call that depends on them. Fixture tests each get a new document and list, but the rows of a
// table share them, and entities added by earlier rows can still be in the list.
constexpr double kPointEps = 1e-9;

// A document with point display settings.
class PointDocument : public FakeDocument {
 public:
  int16_t PDMode() const override { return pd_mode; }
  double PDSize() const override { return pd_size; }
  // Both at 0 give the plain dot, with a size that follows the view.
  int16_t pd_mode = 0;
  double pd_size = 0;
};

// The top view: one pixel per drawing unit, y upwards as in the drawing.
using test_support::View;

class PointTest : public ::testing::Test {
 protected:
  // Visibility 0 makes the point visible. The other defaults describe a flat, unturned point with
  // the world's z axis as extrusion.
  TPoint_* AddPoint(const TPoint3D& p, double thickness = 0, double angle = 0,
                    const TPoint3D& extrusion = ZAxis3D) {
    return list.AddPoint(1, 0, extrusion, thickness, angle, p);
  }

  PointDocument document;
  TCAD_EntityList list{&document, eltStandard};
};

// ---- figures ----

TEST(PointFigureTest, ModesSplitIntoFigureAndFrame) {
  struct Row {
    int32_t mode, basic, frame;
  };
  // The mode is frame x 32 + figure: 98 = 3 x 32 + 2 gives figure 2 in frame 3. Negative modes
  // split towards zero, as C++ division does, so -33 gives -1 and -1. The frame is not limited
  // here: 160 gives 5.
  const Row rows[] = {{0, 0, 0},  {1, 1, 0},  {3, 3, 0},   {33, 1, 1},    {34, 2, 1},
                      {66, 2, 2}, {98, 2, 3}, {100, 4, 3}, {-33, -1, -1}, {160, 0, 5}};
  for (const Row& r : rows) {
    const PointFigure f = point_figure_of_mode(r.mode);
    EXPECT_EQ(f.basic, r.basic) << r.mode;
    EXPECT_EQ(f.frame, r.frame) << r.mode;
  }
}

TEST(PointFigureTest, SizeFollowsPDSizeAndTheView) {
  // The view: 100 drawing units are 50 pixels across and 25 up; 400 x 100 pixels, so it spans
  // 800 units across and 400 up.
  const TPoint origin{10, 90};
  const TPoint far{60, 65};
  struct Row {
    const char* name;
    double pd_size;
    TPoint far;
    int32_t width, height;
    double size;
  };
  // A positive size is taken as it is, 0 means 5 % of the smaller span and a negative size its own
  // percentage: 400 x 0.05 = 20 and 400 x 0.10 = 40. At 100 pixels wide the view spans only 200
  // units across, which gives 10. If both points share a y there is no scale upwards, so the span
  // across counts: 800 x 0.05 = 40. Two equal points give no scale at all, and a relative size
  // becomes 0.
  const Row rows[] = {
      {"drawing units", 2.5, far, 400, 100, 2.5},
      {"5 % of the smaller span", 0, far, 400, 100, 20},
      {"10 % of the smaller span", -10, far, 400, 100, 40},
      {"the span across when smaller", 0, far, 100, 100, 10},
      {"a view without height counts across", 0, {60, 90}, 400, 100, 40},
      {"a view without pixels", -10, origin, 400, 100, 0},
      {"drawing units whatever the view", 3, origin, 0, 0, 3},
  };
  for (const Row& r : rows) {
    EXPECT_NEAR(point_figure_size(r.pd_size, origin, r.far, r.width, r.height), r.size, kPointEps)
        << r.name;
  }
}

// ---- creation ----

TEST_F(PointTest, NewItemMakesAPointButNoSphere) {
  TCAD_Entity* made = list.NewItem(entity_kind::kPoint);
  auto* p = dynamic_cast<TPoint_*>(made);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->GetEntityKind(), 1);
  EXPECT_EQ(p->GetLineWidth(), 1);
  EXPECT_EQ(p->GetLineTypeScale(), 1);
  EXPECT_TRUE(p->GetVisibility());
  EXPECT_EQ(p->GetP1(), ZeroPoint3D);
  EXPECT_EQ(p->GetAngle(), 0);
  EXPECT_EQ(p->GetColIndex(), 0);
  EXPECT_EQ(p->SortOrder(), 11);
  EXPECT_STREQ(p->ClassName(), "TPoint_");

  int changes = 0;
  list.SetOnChange([&](TObject*) { ++changes; });
  // The refused kind adds nothing, so the count stays at the one point made above. The list still
  // reports a change, so a change callback is no proof that an item was added.
  EXPECT_EQ(list.NewItem(entity_kind::kSphere), nullptr);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(list.Count(), 1);
}

TEST_F(PointTest, AddOperationsTakeTheValuesAndTheDocumentsCurrentOnes) {
  // The point takes colour 3 and line type 4 from these; the sphere takes only the colour.
  document.col_index = 3;
  document.current_layer = 0;
  document.current_ltype = 4;
  struct Row {
    uint8_t visibility;
    std::string preset_handle;
    bool visible;
    std::string handle;
  };
  // Each sphere draws a handle too.
  const Row rows[] = {{0, "", true, "2A"}, {7, "", false, "2C"}, {0, "B7", true, "B7"}};
  for (const Row& r : rows) {
    document.preset_handle = r.preset_handle;
    TPoint_* p = list.AddPoint(0.5, r.visibility, {0, 0, -1}, 4, 30, {1, 2, 3});
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetVisibility(), r.visible);
    EXPECT_EQ(p->GetEntityhandle(), r.handle);
    EXPECT_EQ(p->GetLineWidth(), 1);
    EXPECT_EQ(p->GetLineTypeScale(), 0.5);
    EXPECT_EQ(p->GetThickness(), 4);
    EXPECT_EQ(p->GetAngle(), 30);
    EXPECT_EQ(p->GetP1(), (TPoint3D{1, 2, 3}));
    EXPECT_EQ(p->GetColIndex(), 3);
    EXPECT_EQ(p->GetLineTypeID(), 4);

    // The sphere needs a preset of its own, here CB7 beside the point's B7, or both would be given
    // the same handle.
    document.preset_handle = r.preset_handle.empty() ? "" : "C" + r.preset_handle;
    TSphere_* s = list.AddSphere(r.visibility, {0, 0, -1}, {4, 5, 6}, 2);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetEntityKind(), 36);
    EXPECT_EQ(s->GetVisibility(), r.visible);
    EXPECT_EQ(s->GetSegments(), 32);
    EXPECT_EQ(s->GetRadius(), 2);
    EXPECT_EQ(s->GetP1(), (TPoint3D{4, 5, 6}));
    EXPECT_EQ(s->GetLineTypeScale(), 1);
    EXPECT_EQ(s->GetLineTypeID(), 0) << "a sphere takes no line type";
    EXPECT_EQ(s->GetColIndex(), 3);
    EXPECT_EQ(s->GetThickness(), 0);
    EXPECT_EQ(s->GetAngle(), 0);
    EXPECT_EQ(s->GetNormals(), nsSmooth);
    EXPECT_EQ(s->GetNormalDirection(), ndOutside);
    EXPECT_EQ(s->SortOrder(), 12);
  }
  // Three rows, each adding a point and a sphere.
  EXPECT_EQ(list.Count(), 6);
  EXPECT_EQ(list.GetAccessflag(), 0);
}

// ---- setters ----

TEST_F(PointTest, SettersNotifyOnlyForANewValue) {
  TSphere_* s = list.AddSphere(0, ZAxis3D, {1, 1, 1}, 2);
  int changes = 0;
  int data_changes = 0;
  // Two separate callbacks: the list's reports entity changes, the sphere's own reports data
  // changes. Position, angle, radius and segments raise both.
  list.SetOnChange([&](TObject*) { ++changes; });
  s->SetOnDataChange([&](TObject*) { ++data_changes; });
  struct Row {
    const char* name;
    void (*set)(TSphere_&);
    int changes, data_changes;
  };
  // The tolerance differs by setter. P1 ignores a shift of 5e-11 per axis and the radius one of
  // 1e-13, but the angle is compared exactly, so even 1e-15 counts as a new value.
  const Row rows[] = {
      {"P1 within 1e-10",
       [](TSphere_& e) {
         e.SetP1({1 + 5e-11, 1 - 5e-11, 1});
       },
       0, 0},
      {"P1",
       [](TSphere_& e) {
         e.SetP1({1, 1, 2});
       },
       1, 1},
      {"Angle same", [](TSphere_& e) { e.SetAngle(0); }, 0, 0},
      {"Angle", [](TSphere_& e) { e.SetAngle(1e-15); }, 1, 1},
      {"Radius within 1e-12", [](TSphere_& e) { e.SetRadius(2 + 1e-13); }, 0, 0},
      {"Radius", [](TSphere_& e) { e.SetRadius(3); }, 1, 1},
      {"Segments same", [](TSphere_& e) { e.SetSegments(32); }, 0, 0},
      {"Segments without a bound", [](TSphere_& e) { e.SetSegments(-1); }, 1, 1},
      // The quadric settings change only the drawing: no entity change, data change only.
      {"Normals same", [](TSphere_& e) { e.SetNormals(nsSmooth); }, 0, 0},
      {"Normals", [](TSphere_& e) { e.SetNormals(nsFlat); }, 0, 1},
      {"NormalDirection", [](TSphere_& e) { e.SetNormalDirection(ndInside); }, 0, 1},
  };
  // The rows share one sphere and run in order, so each setter is measured against what the
  // earlier rows left. Moving a row can change which values count as new.
  for (const Row& r : rows) {
    changes = data_changes = 0;
    r.set(*s);
    EXPECT_EQ(changes, r.changes) << r.name;
    EXPECT_EQ(data_changes, r.data_changes) << r.name;
  }
  // The setter holds -1 as written. Loading from XML is stricter about this field and refuses a
  // count of 2000000000.
  EXPECT_EQ(s->GetSegments(), -1);
}

// ---- matrix, extents, moves ----

TEST_F(PointTest, Extents) {
  struct Row {
    const char* name;
    bool sphere;
    TPoint3D p;
    // Read as the radius when the row makes a sphere, otherwise as the point's thickness.
    double thickness_or_radius;
    TPoint3D extrusion;
    TPoint3D min, max;
  };
  // A negative thickness extends downwards, so z 3 with -5 gives a minimum of -2 and leaves the
  // maximum at 3. The extrusion (0, 0, -1) flips the x and z axes: the sphere's centre (1, 2, 3)
  // lies at (-1, 2, -3) in the world, and radius 1 around it gives (-2, 1, -4) to (0, 3, -2).
  const Row rows[] = {
      {"point", false, {1, 2, 3}, 0, ZAxis3D, {1, 2, 3}, {1, 2, 3}},
      {"point with thickness", false, {1, 2, 3}, 5, ZAxis3D, {1, 2, 3}, {1, 2, 8}},
      {"negative thickness", false, {1, 2, 3}, -5, ZAxis3D, {1, 2, -2}, {1, 2, 3}},
      // A point's OCS is the world's whatever its extrusion.
      {"point ignores its extrusion", false, {1, 2, 3}, 0, {0, 0, -1}, {1, 2, 3}, {1, 2, 3}},
      {"sphere", true, {1, 1, 1}, 2, ZAxis3D, {-1, -1, -1}, {3, 3, 3}},
      {"sphere upside down", true, {1, 2, 3}, 1, {0, 0, -1}, {-2, 1, -4}, {0, 3, -2}},
  };
  for (const Row& r : rows) {
    TCAD_Entity* e =
        r.sphere
            ? static_cast<TCAD_Entity*>(list.AddSphere(0, r.extrusion, r.p, r.thickness_or_radius))
            : AddPoint(r.p, r.thickness_or_radius, 0, r.extrusion);
    // Each starts at the opposite extreme, so the first point measured replaces both.
    TPoint3D emax = MinPoint3D;
    TPoint3D emin = MaxPoint3D;
    ASSERT_TRUE(e->Max_Min_Extents(emax, emin)) << r.name;
    ExpectNear(emin, r.min, r.name);
    ExpectNear(emax, r.max, r.name);
  }
}

TEST_F(PointTest, MovesAndCopies) {
  TPoint_* p = AddPoint({1, 2, 3}, 0, 45);
  p->Move_({1, 1, 1});
  EXPECT_EQ(p->GetP1(), (TPoint3D{2, 3, 4}));
  // The point has a matrix besides P1. Sending the origin through it shows that Move_ updated
  // both, not just the coordinates.
  ExpectNear(TransformPoint3D(ZeroPoint3D, *p->GetOCS_WCS()), {2, 3, 4}, "matrix follows P1");

  TSphere_* source = list.AddSphere(0, {0, 1, 0}, {7, 8, 9}, 4);
  // Segments, normals and direction all differ from a new sphere's defaults, so the checks after
  // Assign tell what was copied from what stayed.
  source->SetSegments(12);
  source->SetNormals(nsFlat);
  source->SetNormalDirection(ndInside);
  TSphere_* copy = list.AddSphere(0, ZAxis3D, {}, 1);
  copy->Assign(source);
  EXPECT_EQ(copy->GetP1(), (TPoint3D{7, 8, 9}));
  EXPECT_EQ(copy->GetExtrusion(), (TPoint3D{0, 1, 0}));
  EXPECT_EQ(copy->GetRadius(), 4);
  EXPECT_EQ(copy->GetSegments(), 12);
  EXPECT_EQ(copy->GetNormals(), nsSmooth) << "quadric settings stay the target's";
  EXPECT_EQ(copy->GetNormalDirection(), ndOutside);

  // A point takes the position of a sphere, a sphere keeps its radius when given a point.
  p->Assign(source);
  EXPECT_EQ(p->GetP1(), (TPoint3D{7, 8, 9}));
  copy->Assign(p);
  EXPECT_EQ(copy->GetRadius(), 4);

  // Copies through the list: points, and spheres although only AddSphere makes them.
  TCAD_EntityList points(&document, eltStandard);
  points.AddPoint(1, 0, ZAxis3D, 0, 10, {5, 5, 5});
  TCAD_EntityList target(&document, eltStandard);
  // Assigning a list makes new entities of matching kinds in the target; the angle 10 shows that
  // their values come along.
  target.assign(&points);
  ASSERT_EQ(target.Count(), 1);
  EXPECT_EQ(dynamic_cast<TPoint_*>(target.GetItem(0))->GetAngle(), 10);
  // A second assign replaces the content: the count equals the source's, so the point copied
  // before is gone.
  target.assign(&list);
  ASSERT_EQ(target.Count(), list.Count());
  // The last item matches the sphere added last to the source list, whose radius became 4 through
  // Assign.
  auto* sphere_copy = dynamic_cast<TSphere_*>(target.GetItem(target.Count() - 1));
  ASSERT_NE(sphere_copy, nullptr);
  EXPECT_EQ(sphere_copy->GetRadius(), 4);
  // A copied entity gets a handle of its own, so handles stay distinct between the two lists.
  EXPECT_NE(sphere_copy->GetEntityhandle(), copy->GetEntityhandle());
}

// ---- hit tests ----

TEST_F(PointTest, WindowSelectionByFigure) {
  struct Row {
    const char* name;
    int16_t mode;
    double size, angle;
    TPoint r1, r2;
    bool inside;
  };
  // The point stands at (100, 100).
  const Row rows[] = {
      {"dot", 0, 10, 0, {95, 95}, {105, 105}, true},
      {"dot without size", 0, 0, 0, {99, 99}, {101, 101}, true},
      {"dot just outside", 0, 10, 0, {101, 95}, {110, 105}, false},
      {"nothing is never selected", 1, 10, 0, {0, 0}, {200, 200}, false},
      {"plus needs its cross corners", 2, 10, 0, {93, 93}, {107, 107}, true},
      {"plus cut off", 2, 10, 0, {95, 95}, {105, 105}, false},
      {"cross corners the other way round", 3, 10, 0, {107, 107}, {93, 93}, true},
      {"tick", 4, 10, 0, {99, 99}, {101, 105}, true},
      {"tick turned down", 4, 10, 180, {99, 95}, {101, 101}, true},
      {"tick turned down, rectangle above", 4, 10, 180, {99, 99}, {101, 105}, false},
      {"circle frame is the square", 33, 10, 0, {95, 95}, {105, 105}, true},
      {"square frame cut off", 64, 10, 0, {96, 95}, {105, 105}, false},
      {"a frame beyond 3 is the point itself", 128, 10, 0, {99, 99}, {101, 101}, true},
      {"no figure above 4", 5, 10, 0, {0, 0}, {200, 200}, false},
      {"negative modes select nothing", -2, 10, 0, {0, 0}, {200, 200}, false},
  };
  for (const Row& r : rows) {
    // Mode and size belong to the document and the angle to the point, so a row is applied in two
    // places.
    document.pd_mode = r.mode;
    document.pd_size = r.size;
    TPoint_* p = AddPoint({100, 100, 0}, 0, r.angle);
    EXPECT_EQ(p->IsInsideRect3D(View(), r.r1, r.r2), r.inside) << r.name;
  }
  EXPECT_FALSE(AddPoint({})->IsInsideRect3D(TFangContextInfo{}, {-1, -1}, {1, 1}))
      << "no mapping, no selection";
}

TEST_F(PointTest, TouchAndSnap) {
  struct Row {
    const char* name;
    bool sphere;
    TEntityListType list_type;
    int32_t os_mode;
    TPoint pixel;
    bool listed, hit;
    TPoint3D point;
  };
  // The view's OCS shifts everything by 1000 in x; the entity's centre is (10, 20, 0).
  const Row rows[] = {
      {"node snap", false, eltStandard, 8, {1012, 22}, true, true, {10, 20, 0}},
      {"sphere snaps its centre", true, eltStandard, 8 | 1, {1008, 18}, true, true, {10, 20, 0}},
      {"listed but no snap without the node bit",
       false,
       eltStandard,
       7,
       {1012, 22},
       true,
       false,
       {}},
      {"sphere without the node bit", true, eltStandard, 0, {1012, 22}, true, false, {}},
      {"out of reach", false, eltStandard, 8, {1020, 20}, false, false, {}},
      {"a block's point where the block shows",
       false,
       eltBlock,
       8,
       {1012, 22},
       true,
       true,
       {1010, 20, 0}},
  };
  // The context holds only the address of this matrix, so it must live until the last call with
  // that context, after the loop.
  Matrix shift = TMatrixUtils::TranslateMatrix({1000, 0, 0});
  TFangContextInfo context = View();
  context.OCS = &shift;
  for (const Row& r : rows) {
    document.os_mode = r.os_mode;
    // The list type is set at construction, so each row needs a list of its own.
    TCAD_EntityList owner(&document, r.list_type);
    TCAD_Entity* e = r.sphere
                         ? static_cast<TCAD_Entity*>(owner.AddSphere(0, ZAxis3D, {10, 20, 0}, 50))
                         : owner.AddPoint(1, 0, ZAxis3D, 0, 0, {10, 20, 0});
    // A new result per row keeps a near catch in one row from beating the candidate of the next.
    TFangResult result;
    result.SquareDistance = 1e12;
    e->ClosestVertex(r.pixel, context, result);
    EXPECT_EQ(result.EntityList.size(), r.listed ? 1u : 0u) << r.name;
    EXPECT_EQ(result.Entity != nullptr, r.hit) << r.name;
    if (r.hit) {
      // Only the node bit is reported, also in the row that asks for 8 | 1.
      EXPECT_EQ(result.OsModeFlag, 8) << r.name;
      ExpectNear(result.closest_vertex, r.point, r.name);
    }
    // Neither kind offers an intersection, whether or not the row had a catch.
    EXPECT_FALSE(e->IsIntersection({0, 0}, 0, context, result)) << r.name;
  }

  // The excluded entity is not listed.
  document.os_mode = 8;
  TPoint_* p = AddPoint({10, 20, 0});
  // The pixel below lies exactly on the shown centre and the node bit is on, so only the exclusion
  // can explain an empty list.
  context.ExcludeEntity = p;
  TFangResult result;
  result.SquareDistance = 1e12;
  p->ClosestVertex({1010, 20}, context, result);
  EXPECT_TRUE(result.EntityList.empty());
}

// ---- XML ----

TEST_F(PointTest, XMLRoundTrip) {
  TSphere_* sphere = list.AddSphere(1, {0, 1, 0}, {1.5, -2, 3}, 2.25);
  sphere->SetSegments(12);
  sphere->SetNormals(nsNone);
  sphere->SetNormalDirection(ndInside);
  TPoint_* point = AddPoint({4, 5, 6}, 2, 33.5);

  // Saves the source, loads the text into the target, saves that and expects the same text again.
  // A field missing from both saves would go unnoticed, which is why getters are checked as well
  // afterwards. The text is returned for closer checks.
  auto reload = [&](TCAD_Entity& source, TCAD_Entity& target) {
    const std::string text = saved_text([&](xmlNode* n) { return source.SaveToXML(n, ""); });
    TXMLDocument parsed = ParseXMLDocument(text, "test");
    std::string error;
    EXPECT_TRUE(target.LoadFromXML(parsed.DocumentElement(), &error)) << error;
    EXPECT_EQ(saved_text([&](xmlNode* n) { return target.SaveToXML(n, ""); }), text);
    return text;
  };
  // Starts with another position, extrusion, radius and visibility than the saved sphere, so a
  // field that is not loaded shows up as a difference in the text.
  TSphere_* sphere_back = list.AddSphere(0, ZAxis3D, {}, 1);
  const std::string text = reload(*sphere, *sphere_back);
  EXPECT_NE(text.find(R"(<int name="FSegments" value="12"/>)"), std::string::npos) << text;
  EXPECT_EQ(sphere_back->GetP1(), (TPoint3D{1.5, -2, 3}));
  EXPECT_EQ(sphere_back->GetRadius(), 2.25);
  EXPECT_EQ(sphere_back->GetNormals(), nsNone);
  EXPECT_EQ(sphere_back->GetNormalDirection(), ndInside);

  TPoint_* point_back = AddPoint({});
  reload(*point, *point_back);
  EXPECT_EQ(point_back->GetP1(), (TPoint3D{4, 5, 6}));
  EXPECT_EQ(point_back->GetAngle(), 33.5);

  // A point list survives a list round trip.
  TCAD_EntityList points(&document, eltStandard);
  points.AddPoint(1, 0, ZAxis3D, 0, 10, {5, 5, 5});
  const std::string list_text = saved_text([&](xmlNode* n) { return points.SaveToXML(n, ""); });
  TXMLDocument parsed = ParseXMLDocument(list_text, "test");
  TCAD_EntityList back(&document, eltStandard);
  std::string error;
  // The new list is empty, so its single point must have been created by the loader from the saved
  // kind.
  ASSERT_TRUE(back.LoadFromXML(parsed.DocumentElement(), &error)) << error;
  ASSERT_EQ(back.Count(), 1);
  EXPECT_EQ(dynamic_cast<TPoint_*>(back.GetItem(0))->GetP1(), (TPoint3D{5, 5, 5}));
}

TEST_F(PointTest, XMLRefusesBadQuadricValues) {
  // Two settings out of range, a segment count that is too large, a radius that is not a number
  // and a coordinate that is plain text. Common number parsers accept "nan", so refusing it takes
  // more than a syntax check.
  const char* texts[] = {
      R"(<entity kind="36"><int name="FNormals" value="3"/></entity>)",
      R"(<entity kind="36"><int name="FNormalDirection" value="-1"/></entity>)",
      R"(<entity kind="36"><int name="FSegments" value="2000000000"/></entity>)",
      R"(<entity kind="36"><float name="FRadius" value="nan"/></entity>)",
      R"(<entity kind="36"><point3d name="Fp1" x="abc"/></entity>)",
  };
  TSphere_* s = list.AddSphere(0, ZAxis3D, {1, 2, 3}, 4);
  for (const char* text : texts) {
    TXMLDocument parsed = ParseXMLDocument(text, "test");
    std::string error;
    EXPECT_FALSE(s->LoadFromXML(parsed.DocumentElement(), &error)) << text;
    // A refusal has to come with a message, not just a false result.
    EXPECT_FALSE(error.empty()) << text;
  }
  // The same sphere went through all five refused loads and still has the values it was created
  // with: a failed load must leave the entity as it was.
  EXPECT_EQ(s->GetP1(), (TPoint3D{1, 2, 3}));
  EXPECT_EQ(s->GetRadius(), 4);
  EXPECT_EQ(s->GetSegments(), 32);
  EXPECT_EQ(s->GetNormals(), nsSmooth);
}

}  // namespace
}  // namespace cad
