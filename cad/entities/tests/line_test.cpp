// Lines, rays and construction lines without OpenGL: creation, end points, moves, extents, hit
// tests, snap points, copies and the XML form.

#include "cad/entities/curves/line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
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

// Runs lines, rays and construction lines through an entity list backed by a document double, then
// reads the results back through getters, extents, hit tests, snaps, copies and XML. The fixture's
// helpers add an entity to that list and return a pointer to the item, which stays in the list. A
// line stores its end in P2, while a ray and a construction line store a unit direction there, so
// the same getter is read in two ways. Larger tests keep their cases in tables of rows, and the
// row's name is printed with a failed check.
constexpr double kFar = 1e300;

class LineTest : public ::testing::Test {
 protected:
  // Width and line type scale are fixed at 1 and the visibility argument at 0, which makes a
  // visible line. Thickness and extrusion stay open because extents and hit tests depend on them.
  TLine_* Line(const TPoint3D& p1, const TPoint3D& p2, double thickness = 0,
               const TPoint3D& extrusion = ZAxis3D) {
    return list.AddLine(1, 1, 0, extrusion, thickness, p1, p2);
  }
  // AddRay takes no length, so it is set in a second step. With the default of 0 the ray's
  // calculated end coincides with its start.
  TRay_* Ray(const TPoint3D& p1, const TPoint3D& direction, double length = 0) {
    TRay_* ray = list.AddRay(1, 1, 0, ZAxis3D, 0, p1, direction);
    ray->SetLength(length);
    return ray;
  }
  // The length is spread evenly to both sides of p1: a length of 20 around x = 1 along the x axis
  // runs from -9 to 11.
  TXLine_* XLine(const TPoint3D& p1, const TPoint3D& direction, double length = 0) {
    TXLine_* xline = list.AddXLine(1, 1, 0, ZAxis3D, 0, p1, direction);
    xline->SetLength(length);
    return xline;
  }

  // Must stay above the list, which is given its address: members are built in this order and
  // destroyed in reverse, so the document outlives the list.
  FakeDocument document;
  TCAD_EntityList list{&document, eltStandard};
};

// ---- creation ----

TEST_F(LineTest, NewItemMakesLinesAndRaysButNotConstructionLines) {
  TCAD_Entity* line = list.NewItem(entity_kind::kLine);
  TCAD_Entity* ray = list.NewItem(entity_kind::kRay);
  ASSERT_NE(dynamic_cast<TLine_*>(line), nullptr);
  ASSERT_NE(dynamic_cast<TRay_*>(ray), nullptr);
  EXPECT_EQ(line->GetEntityKind(), entity_kind::kLine);
  EXPECT_EQ(ray->GetEntityKind(), entity_kind::kRay);
  // NewItem receives nothing but a kind, so these checks pin the defaults: null end point, no
  // length, line type scale 1 and an extrusion along z.
  EXPECT_EQ(dynamic_cast<TLine_*>(line)->GetP2(), ZeroPoint3D);
  EXPECT_EQ(dynamic_cast<TRay_*>(ray)->GetLength(), 0);
  EXPECT_EQ(line->GetLineTypeScale(), 1);
  EXPECT_EQ(line->GetExtrusion(), ZAxis3D);
  // A construction line exists only through AddXLine.
  EXPECT_EQ(list.NewItem(entity_kind::kXLine), nullptr);
  // The refused kind must not leave an empty slot behind, so the count is two and not three.
  EXPECT_EQ(list.Count(), 2);
}

TEST_F(LineTest, AddOperationsTakeTheValuesAndTheDocumentsCurrentOnes) {
  // Colour index and line type are not arguments of the add operations. Values other than zero
  // show that they were really fetched from the document.
  document.col_index = 3;
  document.current_layer = 0;
  document.current_ltype = 4;
  using Add = std::function<TLine_*(uint8_t visibility)>;
  const TPoint3D p1{1, 2, 3};
  // Serves as the end point for the line and as the direction for the other two. Its length of 5
  // makes the normalising visible: (0, 0, 5) / 5 is stored as (0, 0, 1).
  const TPoint3D p2{0, 0, 5};
  struct Row {
    const char* name;
    // Returns the base class pointer, to which ray and construction line pointers convert, so one
    // row type fits all three operations.
    Add add;
    uint8_t kind;
    TPoint3D stored_p2;
  };
  const Row rows[] = {
      {"line keeps its end",
       [&](uint8_t v) {
         return list.AddLine(2, 0.5, v, {0, 0, -1}, 4, p1, p2);
       },
       entity_kind::kLine, p2},
      {"ray keeps a unit direction",
       [&](uint8_t v) {
         return list.AddRay(2, 0.5, v, {0, 0, -1}, 4, p1, p2);
       },
       entity_kind::kRay,
       {0, 0, 1}},
      {"construction line keeps a unit direction",
       [&](uint8_t v) {
         return list.AddXLine(2, 0.5, v, {0, 0, -1}, 4, p1, p2);
       },
       entity_kind::kXLine,
       {0, 0, 1}},
  };
  for (const Row& r : rows) {
    // The argument works the other way round from the getter: 0 gives a visible entity, 1 a hidden
    // one.
    for (uint8_t visibility : {0, 1}) {
      TLine_* line = r.add(visibility);
      ASSERT_NE(line, nullptr) << r.name;
      // A new entity goes to the end of the list, where drawing order and loops by index expect no
      // gap.
      EXPECT_EQ(list.GetItem(list.Count() - 1), line) << r.name;
      EXPECT_EQ(line->GetEntityKind(), r.kind) << r.name;
      EXPECT_EQ(line->GetVisibility(), visibility == 0) << r.name;
      EXPECT_EQ(line->GetLineWidth(), 2) << r.name;
      EXPECT_EQ(line->GetLineTypeScale(), 0.5) << r.name;
      EXPECT_EQ(line->GetThickness(), 4) << r.name;
      EXPECT_EQ(line->GetColIndex(), 3) << r.name;
      EXPECT_EQ(line->GetLineTypeID(), 4) << r.name;
      EXPECT_FALSE(line->GetEntityhandle().empty()) << r.name;
      EXPECT_EQ(line->GetP1(), p1) << r.name;
      ExpectNear(line->GetP2(), r.stored_p2, r.name);
    }
  }
  // The null direction stays null.
  EXPECT_EQ(list.AddRay(1, 1, 0, ZAxis3D, 0, p1, ZeroPoint3D)->GetP2(), ZeroPoint3D);
  // Seven additions have run by now, six from the table and the null ray; none may leave the flag
  // raised.
  EXPECT_EQ(list.GetAccessflag(), 0);
}

// ---- end points and moves ----

TEST_F(LineTest, SettersNotifyOnlyBeyondTheTolerance) {
  TLine_* line = Line({0, 0, 0}, {10, 0, 0});
  int changes = 0;
  int data_changes = 0;
  // Both handlers are attached after the line is built, so the counters see only the setter calls
  // below.
  line->SetOnChange([&](TObject*) { ++changes; });
  line->SetOnDataChange([&](TObject*) { ++data_changes; });
  // Each coordinate is off by 5e-11, within the tolerance, so the call counts as no change. The
  // next call repeats the present start point and must be just as silent.
  line->SetP2({10 + 5e-11, -5e-11, 5e-11});
  line->SetP1({0, 0, 0});
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(data_changes, 0);
  EXPECT_EQ(line->GetP2(), (TPoint3D{10, 0, 0}));
  // A step of 1e-9 in a single coordinate is enough to count as a change, which puts the tolerance
  // between 5e-11 and 1e-9.
  line->SetP2({10, 1e-9, 0});
  line->SetP1({-1, 0, 0});
  // Two accepted setter calls give two notifications of each kind, so one call raises both
  // handlers once.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(data_changes, 2);
  EXPECT_EQ(line->GetP2(), (TPoint3D{10, 1e-9, 0}));
}

TEST_F(LineTest, MovesLineRayAndConstructionLine) {
  const TPoint3D d{1, 2, 3};
  struct Row {
    const char* name;
    TLine_* line;
    TPoint3D p1, p2;
    // Expected number of change notifications from a single Move_, not from building the entity.
    int changes;
  };
  const Row rows[] = {
      {"line moves both ends", Line({0, 0, 0}, {10, 0, 0}), {1, 2, 3}, {11, 2, 3}, 1},
      // The setter's notification and the move's own.
      {"ray moves its start only", Ray({0, 0, 0}, {2, 0, 0}), {1, 2, 3}, {1, 0, 0}, 2},
      {"construction line stays", XLine({0, 0, 0}, {2, 0, 0}), {0, 0, 0}, {1, 0, 0}, 0},
  };
  for (const Row& r : rows) {
    int changes = 0;
    // Attached after the helper has set up the entity, so nothing from creation is counted.
    r.line->SetOnChange([&](TObject*) { ++changes; });
    r.line->Move_(d);
    EXPECT_EQ(r.line->GetP1(), r.p1) << r.name;
    // For the ray this is the direction, (2, 0, 0) normalised to (1, 0, 0). Adding the
    // displacement to it would turn the ray instead of shifting it.
    EXPECT_EQ(r.line->GetP2(), r.p2) << r.name;
    EXPECT_EQ(changes, r.changes) << r.name;
  }
}

TEST_F(LineTest, SortOrderAndNoInside) {
  TLine_* line = Line({0, 0, 0}, {10, 0, 0});
  // The three kinds have distinct sort orders, with the construction line between the line and the
  // ray.
  EXPECT_EQ(line->SortOrder(), 20);
  EXPECT_EQ(XLine({0, 0, 0}, {1, 0, 0})->SortOrder(), 21);
  EXPECT_EQ(Ray({0, 0, 0}, {1, 0, 0})->SortOrder(), 22);
  // The pixel lies on the line itself, yet the answer is no: a line encloses no area, so only the
  // touch test can catch it.
  EXPECT_FALSE(line->Is_Point_Inside_Object3D({5, 0}, View()));
}

// ---- extents ----

TEST_F(LineTest, Extents) {
  struct Row {
    const char* name;
    TLine_* line;
    TPoint3D max, min;
  };
  // The wall is the line shifted by thickness times extrusion. With thickness 3 along (1, 0, 0), a
  // line on the y axis reaches from x = 0 to x = 3, and with thickness -2 along z the minimum
  // drops to -2.
  const Row rows[] = {
      {"line", Line({1, 2, 3}, {4, -5, 6}), {4, 2, 6}, {1, -5, 3}},
      {"thick line adds its top", Line({0, 0, 0}, {10, 0, 0}, 2), {10, 0, 2}, {0, 0, 0}},
      {"negative thickness goes down", Line({0, 0, 0}, {10, 0, 0}, -2), {10, 0, 0}, {0, 0, -2}},
      {"a line's wall follows its extrusion",
       Line({0, 0, 0}, {0, 10, 0}, 3, {1, 0, 0}),
       {3, 10, 0},
       {0, 0, 0}},
      {"ray: its start only", Ray({5, 6, 7}, {1, 0, 0}, 100), {5, 6, 7}, {5, 6, 7}},
  };
  for (const Row& r : rows) {
    // Max_Min_Extents widens the values it is given, so each row starts again with max far below
    // and min far above any point; the first point then replaces both.
    TPoint3D max{-kFar, -kFar, -kFar};
    TPoint3D min{kFar, kFar, kFar};
    ASSERT_TRUE(r.line->Max_Min_Extents(max, min)) << r.name;
    ExpectNear(max, r.max, r.name);
    ExpectNear(min, r.min, r.name);
  }
  // A construction line measures, but widens nothing.
  TPoint3D max{-1, -1, -1};
  // The box starts inside out, so taking in even one point would change it. The line's start at
  // (50, 50, 50) would raise max from -1 to 50.
  TPoint3D min{1, 1, 1};
  EXPECT_TRUE(XLine({50, 50, 50}, {1, 0, 0}, 100)->Max_Min_Extents(max, min));
  EXPECT_EQ(max, (TPoint3D{-1, -1, -1}));
  EXPECT_EQ(min, (TPoint3D{1, 1, 1}));
}

// ---- hit tests ----

TEST_F(LineTest, TouchAndWindow) {
  struct Row {
    const char* name;
    double thickness;
    bool front;
    TPoint a, b;
    // The two answers are independent: touching needs only a part of the line in the rectangle,
    // being inside needs both ends.
    bool touches, inside;
  };
  const Row rows[] = {
      {"crossing", 0, false, {45, -5}, {55, 5}, true, false},
      {"beside", 0, false, {45, 10}, {55, 20}, false, false},
      {"around", 0, false, {-1, -1}, {101, 1}, true, true},
      {"corners in any order", 0, false, {101, 1}, {-1, -1}, true, true},
      {"edges count", 0, false, {0, 0}, {100, 0}, true, true},
      {"one end outside", 0, false, {-1, -1}, {99, 1}, true, false},
      {"top edge of a thick line", 10, true, {45, 8}, {55, 12}, true, false},
      {"the top edge of a negative thickness is not touched",
       -10,
       true,
       {45, -8},
       {55, -12},
       false,
       false},
      {"the window ignores the thickness", 10, true, {-1, -1}, {101, 1}, true, true},
  };
  for (const Row& r : rows) {
    TLine_* line = Line({0, 0, 0}, {100, 0, 0}, r.thickness);
    EXPECT_EQ(line->IsTouchRect3D(View(r.front), r.a, r.b), r.touches) << r.name;
    // Only the base line is tested against the window: with thickness 10 the top lies at y = 10,
    // far above the limit of 1, and the answer is still yes.
    EXPECT_EQ(line->IsInsideRect3D(View(r.front), r.a, r.b), r.inside) << r.name;
  }
}

TEST_F(LineTest, RaysAndConstructionLinesAreNeverCaught) {
  // Switches on the eight lowest snap bits, so a missing result cannot be blamed on the mode.
  document.os_mode = 255;
  TPoint3D point{50, 50, 0};
  TFangContextInfo context = View();
  // Perpendicular snapping needs a point to drop from; supplying one keeps that mode from dropping
  // out for lack of it.
  context.P = &point;
  // The casts give both elements the same type, which a braced list in a range loop requires.
  for (TLine_* line : {static_cast<TLine_*>(Ray({0, 0, 0}, {1, 0, 0}, 100)),
                       static_cast<TLine_*>(XLine({0, 0, 0}, {1, 0, 0}, 100))}) {
    EXPECT_FALSE(line->IsTouchRect3D(context, {-5, -5}, {5, 5})) << line->ClassName();
    EXPECT_FALSE(line->IsInsideRect3D(context, {-500, -500}, {500, 500})) << line->ClassName();
    TFangResult result;
    // Starts huge, so a candidate near the pixel would not lose on distance. The pixel lies on the
    // start point of both entities, the most favourable place for a catch.
    result.SquareDistance = 1e12;
    line->ClosestVertex({0, 0}, context, result);
    EXPECT_EQ(result.Entity, nullptr) << line->ClassName();
    EXPECT_TRUE(result.EntityList.empty()) << line->ClassName();
    EXPECT_FALSE(line->IsIntersection({0, 0}, 0, context, result)) << line->ClassName();
  }
}

// ---- snap ----

class LineSnapTest : public LineTest {};

TEST_F(LineSnapTest, SnapPointsPerMode) {
  // A line from (0, 0, 0) to (100, 0, 0), 10 high, seen from the front; the perpendicular is
  // dropped from (30, 0, 77).
  TPoint3D from{30, 0, 77};
  struct Row {
    const char* name;
    int32_t os_mode;
    bool with_point;
    TPoint pixel;
    bool hit;
    int32_t flag;
    TPoint3D point;
  };
  // Bit 1 offers the ends, 2 the midpoint and 128 the perpendicular foot. For the last, (30, 0,
  // 77) projected onto the line gives (30, 0, 0), and the raised edge gives (30, 0, 10). The pixel
  // decides between the lower and the raised point: y = 1 is nearer to 0, y = 9 nearer to 10.
  const Row rows[] = {
      {"start", 1, false, {1, 1}, true, 1, {0, 0, 0}},
      {"raised end", 1, false, {99, 9}, true, 1, {100, 0, 10}},
      {"midpoint", 2, false, {49, 1}, true, 2, {50, 0, 0}},
      {"raised midpoint", 2, false, {49, 9}, true, 2, {50, 0, 10}},
      {"no end point without its bit", 2, false, {1, 1}, true, 2, {50, 0, 0}},
      {"perpendicular foot", 128, true, {31, 1}, true, 128, {30, 0, 0}},
      {"raised perpendicular foot", 128, true, {31, 9}, true, 128, {30, 0, 10}},
      {"no perpendicular without a point", 128, false, {31, 1}, false, 0, {}},
      {"nothing switched on", 0, false, {1, 1}, false, 0, {}},
      {"out of reach", 255, true, {50, 50}, false, 0, {}},
  };
  for (const Row& r : rows) {
    document.os_mode = r.os_mode;
    TLine_* line = Line({0, 0, 0}, {100, 0, 0}, 10);
    TFangContextInfo context = View(true);
    if (r.with_point) context.P = &from;
    const SnapResult result = Snap(*line, r.pixel, context);
    EXPECT_EQ(result.hit, r.hit) << r.name;
    // Being a candidate and giving a snap point are separate steps. A pixel near the line makes it
    // a candidate even with no mode switched on; only the row at y = 50 misses the line
    // altogether.
    EXPECT_EQ(result.candidates, r.pixel.Y == 50 ? 0u : 1u) << r.name;
    // Without a hit there is no flag or point worth comparing.
    if (!r.hit) continue;
    EXPECT_EQ(result.flag, r.flag) << r.name;
    ExpectNear(result.point, r.point, r.name);
  }
}

TEST_F(LineSnapTest, NegativeThicknessExcludedAndBlocks) {
  document.os_mode = 1;
  // The touch test sees only the bottom edge, but once caught the lower end is offered too.
  TLine_* down = Line({0, 0, 0}, {100, 0, 0}, -10);
  // The pixel is 8 away from the edge at z = 0, which the wider reach of 20 still catches. Of the
  // two ends on offer there, the lower one is only 2 away and wins.
  SnapResult r = Snap(*down, {1, -8}, View(true, 20));
  EXPECT_TRUE(r.hit);
  ExpectNear(r.point, {0, 0, -10}, "lower end");
  // Again 2 pixels from the lower end, but 12 from the edge at z = 0. With the reach cut to 10 the
  // touch test fails, so the end is not even considered.
  r = Snap(*down, {1, -12}, View(true, 10));
  EXPECT_FALSE(r.hit);
  EXPECT_EQ(r.candidates, 0u);

  TFangContextInfo excluding = View();
  // The pixel is close to the line's start and the end point mode is on, so only the exclusion can
  // explain the miss. It applies before the line becomes a candidate.
  excluding.ExcludeEntity = down;
  r = Snap(*down, {1, 1}, excluding);
  EXPECT_FALSE(r.hit);
  EXPECT_EQ(r.candidates, 0u);

  // The view's OCS moves everything by 1000 in x: a block's snap point follows it, a normal
  // list's stays in world coordinates.
  Matrix shift = TMatrixUtils::TranslateMatrix({1000, 0, 0});
  TFangContextInfo shifted = View();
  // The context keeps a pointer, so the matrix has to live as long as the context is used.
  shifted.OCS = &shift;
  // The end at x = 100 appears at 1100 in the shifted view, one pixel from 1099. The hit is found
  // there, but the point returned is the unshifted one.
  r = Snap(*Line({0, 0, 0}, {100, 0, 0}), {1099, 1}, shifted);
  ExpectNear(r.point, {100, 0, 0}, "standard list");
  TCAD_EntityList block(&document, eltBlock);
  TLine_* in_block = block.AddLine(1, 1, 0, ZAxis3D, 0, {0, 0, 0}, {100, 0, 0});
  // Same pixel and same shift as before; only the kind of list differs, and the result moves from
  // 100 to 1100.
  r = Snap(*in_block, {1099, 1}, shifted);
  ExpectNear(r.point, {1100, 0, 0}, "block list");
}

// ---- copies ----

TEST_F(LineTest, CopiesThroughTheList) {
  TLine_* line = Line({1, 2, 3}, {4, 5, 6}, 2);
  line->SetPrivateBrush("steel");
  TRay_* ray = Ray({1, 1, 1}, {0, 3, 0}, 40);

  auto* line_copy = dynamic_cast<TLine_*>(list.CopyItem(line));
  // The cast also proves that the copy has the class of its source and is not a plain entity.
  ASSERT_NE(line_copy, nullptr);
  EXPECT_EQ(line_copy->GetP1(), line->GetP1());
  EXPECT_EQ(line_copy->GetP2(), line->GetP2());
  EXPECT_EQ(line_copy->GetThickness(), 2);
  EXPECT_EQ(line_copy->GetPrivateBrush(), "steel");
  // A handle identifies one entity, so the copy receives its own instead of sharing the source's.
  EXPECT_NE(line_copy->GetEntityhandle(), line->GetEntityhandle());

  // The drawn length belongs to whoever shows the ray: it is not copied.
  auto* ray_copy = dynamic_cast<TRay_*>(list.CopyItem(ray));
  ASSERT_NE(ray_copy, nullptr);
  EXPECT_EQ(ray_copy->GetP1(), (TPoint3D{1, 1, 1}));
  EXPECT_EQ(ray_copy->GetP2(), (TPoint3D{0, 1, 0}));
  EXPECT_EQ(ray_copy->GetLength(), 0);

  // A line assigned from a ray takes the direction as its end.
  line->Assign(ray);
  EXPECT_EQ(line->GetP2(), (TPoint3D{0, 1, 0}));

  // Construction lines copy although only AddXLine makes them.
  auto* xline_copy = dynamic_cast<TXLine_*>(list.CopyItem(XLine({2, 0, 0}, {0, 1, 0})));
  // NewItem returns null for this kind, so copying must succeed without it.
  ASSERT_NE(xline_copy, nullptr);
  EXPECT_EQ(xline_copy->GetEntityKind(), entity_kind::kXLine);
  EXPECT_EQ(xline_copy->GetP1(), (TPoint3D{2, 0, 0}));
  EXPECT_EQ(xline_copy->GetP2(), (TPoint3D{0, 1, 0}));
}

// ---- XML form ----

TEST_F(LineTest, XMLRoundTripThroughTheList) {
  // Thickness, extrusion and line type scale all differ from their defaults, so a field lost on
  // the way out or in would show up after loading.
  Line({1, 2, 3}, {4.5, -5, 6}, 2, {0, 1, 0})->SetLineTypeScale(3);
  Ray({7, 8, 9}, {0, 0, -2}, 12.5);
  // Measured, so that the extents written are the entities' own.
  TPoint3D max{-kFar, -kFar, -kFar};
  TPoint3D min{kFar, kFar, kFar};
  for (int32_t i = 0; i < list.Count(); ++i) list.GetItem(i)->Max_Min_Extents(max, min);
  const std::string text = saved_text([&](xmlNode* n) { return list.SaveToXML(n, ""); });
  EXPECT_NE(text.find(R"(<point3d name="FP2" x="4.5" y="-5" z="6"/>)"), std::string::npos) << text;
  // Only the ray can have written a length, so this shows that it is saved although CopyItem drops
  // it.
  EXPECT_NE(text.find(R"(name="FLength")"), std::string::npos) << text;

  TXMLDocument parsed = ParseXMLDocument(text, "test");
  TCAD_EntityList loaded(&document, eltStandard);
  std::string error;
  // Stops the test on failure, because the items are fetched by index further down.
  ASSERT_TRUE(loaded.LoadFromXML(parsed.DocumentElement(), &error)) << error;
  ASSERT_EQ(loaded.Count(), 2);
  auto* line = dynamic_cast<TLine_*>(loaded.GetItem(0));
  auto* ray = dynamic_cast<TRay_*>(loaded.GetItem(1));
  ASSERT_NE(line, nullptr);
  ASSERT_NE(ray, nullptr);
  EXPECT_EQ(line->GetP1(), (TPoint3D{1, 2, 3}));
  EXPECT_EQ(line->GetP2(), (TPoint3D{4.5, -5, 6}));
  EXPECT_EQ(line->GetThickness(), 2);
  EXPECT_EQ(line->GetExtrusion(), (TPoint3D{0, 1, 0}));
  EXPECT_EQ(line->GetLineTypeScale(), 3);
  EXPECT_EQ(ray->GetP1(), (TPoint3D{7, 8, 9}));
  EXPECT_EQ(ray->GetP2(), (TPoint3D{0, 0, -1}));
  EXPECT_EQ(ray->GetLength(), 12.5);
  // Saving the loaded list must reproduce the text exactly, which also covers written fields that
  // have no check of their own.
  EXPECT_EQ(saved_text([&](xmlNode* n) { return loaded.SaveToXML(n, ""); }), text);
}

TEST_F(LineTest, XMLOfAConstructionLineAndRefusedValues) {
  TXLine_* source = XLine({1, 2, 3}, {1, 0, 0}, 30);
  // Start, direction and length all differ from the source, so each value checked below must come
  // from the XML. The entity is loaded directly because NewItem does not make this kind.
  TXLine_* target = XLine({0, 0, 0}, {0, 1, 0});
  const std::string text = saved_text([&](xmlNode* n) { return source->SaveToXML(n, ""); });
  TXMLDocument parsed = ParseXMLDocument(text, "test");
  std::string error;
  ASSERT_TRUE(target->LoadFromXML(parsed.DocumentElement(), &error)) << error;
  EXPECT_EQ(target->GetP1(), (TPoint3D{1, 2, 3}));
  EXPECT_EQ(target->GetP2(), (TPoint3D{1, 0, 0}));
  EXPECT_EQ(target->GetLength(), 30);

  // A broken field leaves the line as it was.
  TLine_* line = Line({1, 1, 1}, {2, 2, 2});
  // FP1 is well formed and FP2 has the wrong element type. A loader storing each field as it reads
  // it would already have moved the start to (5, 5, 5) before failing on the second.
  TXMLDocument broken = ParseXMLDocument(
      R"(<entity kind="2"><point3d name="FP1" x="5" y="5" z="5"/><float name="FP2" value="1"/></entity>)",
      "test");
  EXPECT_FALSE(line->LoadFromXML(broken.DocumentElement(), &error));
  EXPECT_EQ(line->GetP1(), (TPoint3D{1, 1, 1}));
  EXPECT_EQ(line->GetP2(), (TPoint3D{2, 2, 2}));
}

}  // namespace
}  // namespace cad
