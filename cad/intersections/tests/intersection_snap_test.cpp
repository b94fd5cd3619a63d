// The intersection snap of each kind: which candidate classes it pairs with (the more derived
// first), the crossing it offers near the cursor, the rows that turn its answer false, and the
// insert's search inside its block.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "cad/entities/blocks/cad_block_list.h"
#include "cad/entities/blocks/insert.h"
#include "cad/entities/curves/arc.h"
#include "cad/entities/curves/circle.h"
#include "cad/entities/curves/line.h"
#include "cad/entities/curves/lwcircle.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/polylines/lwpolyline.h"
#include "cad/entities/polylines/polyline.h"
#include "cad/entities/surfaces/face3d.h"
#include "cad/entities/surfaces/plane.h"
#include "cad/entities/tests/entity_list_doubles.h"

namespace cad {
namespace {

using test_support::FakeDocument;
using Make = std::function<TCAD_Entity*(TCAD_EntityList&)>;

// Drives the intersection snap through IsIntersection, the way a cursor search would: entities are
// put in the result's candidate list, the cursor is given in pixels, and the hit is read back from
// the same result. The small factories below describe entities without creating them, so a table
// row can name its pair before a list exists. The fixture supplies a projection of one pixel per
// unit, which makes expected distances easy to read. A second fixture adds a named block, so that
// an insert can be searched through to the lines inside it.
constexpr int32_t kIntersection = 32;

// One pixel per drawing unit, x and y rounded.
platform::TPoint snap_plan_pixel(const TPoint3D& p, pMatrix ocs) {
  // Points that come with a matrix are carried by it before rounding, so a crossing inside a block
  // lands on the pixel where the insert shows it. The z value is then dropped, and points at
  // different heights can share a pixel.
  const TPoint3D q = ocs != nullptr ? TransformPoint3D(p, *ocs) : p;
  return {static_cast<int32_t>(std::lround(q.x)), static_cast<int32_t>(std::lround(q.y))};
}

Make line(TPoint3D a, TPoint3D b) {
  // The coordinates are captured by value because the factory outlives the call that made it; the
  // entity comes into being only when a list is passed in.
  return [=](TCAD_EntityList& l) { return l.AddLine(1, 1, 0, ZAxis3D, 0, a, b); };
}
Make circle(TPoint3D c, double r) {
  return [=](TCAD_EntityList& l) { return l.AddCircle(1, 1, 0, ZAxis3D, 0, 0, c, r); };
}
Make arc(TPoint3D c, double r, double from, double to) {
  return [=](TCAD_EntityList& l) { return l.AddArc(1, 1, 0, ZAxis3D, 0, from, to, c, r); };
}
Make ellipse(TPoint3D major, double ratio) {
  return [=](TCAD_EntityList& l) {
    return l.AddEllipse(1, 1, 0, ZAxis3D, 0, 0, 1, ZeroPoint3D, major, ratio);
  };
}
Make lw_circle(TPoint3D c, double r) {
  return [=](TCAD_EntityList& l) { return l.AddLWCircle(ZAxis3D, c, r); };
}
Make disc(TPoint3D c, double r) {
  return [=](TCAD_EntityList& l) { return l.AddDisc(ZAxis3D, c, r, 1); };
}
Make lw_polyline(TPointList points, TBulgeList bulges = {}) {
  return [=](TCAD_EntityList& l) {
    // The flag argument of 0 leaves the polyline open, so two vertices make one segment and no
    // closing one. The heavy variant below does the same.
    return l.AddLWPolyLine(1, 1, 0, ZAxis3D, 0, points, bulges, 0, 0, 0);
  };
}
Make polyline(std::vector<TPoint3D> points) {
  return [=](TCAD_EntityList& l) {
    TPoint3DList list;
    for (const TPoint3D& p : points) list.Add(p);
    return l.AddPolyLine(1, 1, 0, ZAxis3D, ZeroPoint3D, 0, list, 0, 0, 0);
  };
}
Make face(TPoint3D a, TPoint3D b, TPoint3D c, TPoint3D d) {
  return [=](TCAD_EntityList& l) { return l.Add3DFace(1, 1, ZAxis3D, 0, a, b, c, d, 0); };
}
Make plane() {
  return [](TCAD_EntityList& l) { return l.AddPlane(1, 1, 0, ZAxis3D, 0, 0, ZeroPoint3D); };
}

class IntersectionSnapTest : public ::testing::Test {
 protected:
  // Set here so that every test has a projection before its first snap call.
  IntersectionSnapTest() { context.map_fn = snap_plan_pixel; }

  TFangResult Fresh() const {
    TFangResult result;
    // Starts at the largest signed 32-bit value, far above the squared pixel distances that occur
    // in these tests. A result carries its hit from call to call, so each search takes a fresh
    // one.
    result.SquareDistance = 2147483647.0;
    return result;
  }

  FakeDocument document;
  TCAD_EntityList list{&document, eltStandard};
  TFangContextInfo context;
};

TEST_F(IntersectionSnapTest, EachKindOffersTheCrossingsOfTheClassesItsRowNames) {
  const TPoint3D on_x(5, 0, 0);
  const TPoint3D on_circle(4, 3, 0);
  struct Row {
    const char* name;
    Make self, other;
    TPoint3D cursor;
    bool caught;
  };
  // The expected points follow from a few shapes. Circles of radius 5 with centres 8 apart meet at
  // (4, 3), and so does the vertical edge x = 4. The half circle on the chord from (5, -5) to (5,
  // 5) with bulge 1 swings right and touches the line's end at (10, 0). The ellipse meets x = 6 at
  // y = 4; in the heavy polyline row the segment covers only y from -1 to 1, so that hit exists
  // only because the segment is extended.
  const Row rows[] = {
      {"line, line", line({0, 0, 0}, {10, 0, 0}), line({5, -5, 0}, {5, 5, 0}), on_x, true},
      {"line, face", line({0, 0, 0}, {10, 0, 0}),
       face({5, -5, 0}, {8, -5, 0}, {8, 5, 0}, {5, 5, 0}), on_x, true},
      {"line, arc", line({0, 0, 0}, {10, 0, 0}), arc(ZeroPoint3D, 5, 0, std::numbers::pi / 2), on_x,
       true},
      {"line, bulged polyline",
       line({0, 0, 0}, {10, 0, 0}),
       lw_polyline({{5, -5, 0}, {5, 5, 0}}, {1}),
       {10, 0, 0},
       true},
      {"line, heavy polyline", line({0, 0, 0}, {10, 0, 0}), polyline({{5, -5, 0}, {5, 5, 0}}), on_x,
       true},
      {"line, plane", line({-5, 0, -5}, {5, 0, 5}), plane(), ZeroPoint3D, true},
      {"line, ellipse", line({6, -10, 0}, {6, 10, 0}), ellipse({10, 0, 0}, 0.5), {6, 4, 0}, true},
      {"line, disc", line({-10, 3, 0}, {10, 3, 0}), disc(ZeroPoint3D, 5), on_circle, true},
      {"circle, circle", circle(ZeroPoint3D, 5), circle({8, 0, 0}, 5), on_circle, true},
      {"circle, arc", circle(ZeroPoint3D, 5),
       arc({8, 0, 0}, 5, std::numbers::pi / 2, 3 * std::numbers::pi / 2), on_circle, true},
      {"circle, polyline", circle(ZeroPoint3D, 5), lw_polyline({{4, -5, 0}, {4, 5, 0}}), on_circle,
       true},
      {"circle, face", circle(ZeroPoint3D, 5), face({4, -5, 0}, {9, -5, 0}, {9, 5, 0}, {4, 5, 0}),
       on_circle, true},
      {"circle, line: the line's own row", circle(ZeroPoint3D, 5), line({-10, 3, 0}, {10, 3, 0}),
       on_circle, false},
      {"light circle, circle", lw_circle(ZeroPoint3D, 5), circle({8, 0, 0}, 5), on_circle, true},
      {"light circle, disc", lw_circle(ZeroPoint3D, 5), disc({8, 0, 0}, 5), on_circle, true},
      {"light circle, heavy polyline", lw_circle(ZeroPoint3D, 5), polyline({{4, -5, 0}, {4, 5, 0}}),
       on_circle, true},
      {"disc: never", disc(ZeroPoint3D, 5), circle({8, 0, 0}, 5), on_circle, false},
      {"arc, arc", arc(ZeroPoint3D, 5, 0, std::numbers::pi),
       arc({8, 0, 0}, 5, std::numbers::pi / 2, 3 * std::numbers::pi / 2), on_circle, true},
      {"arc, heavy polyline", arc(ZeroPoint3D, 5, 0, std::numbers::pi),
       polyline({{4, -5, 0}, {4, 5, 0}}), on_circle, true},
      {"arc, face", arc(ZeroPoint3D, 5, 0, std::numbers::pi),
       face({4, -5, 0}, {9, -5, 0}, {9, 5, 0}, {4, 5, 0}), on_circle, true},
      {"arc, light polyline: no row", arc(ZeroPoint3D, 5, 0, std::numbers::pi),
       lw_polyline({{4, -5, 0}, {4, 5, 0}}), on_circle, false},
      {"ellipse, face",
       ellipse({10, 0, 0}, 0.5),
       face({6, -5, 0}, {9, -5, 0}, {9, 5, 0}, {6, 5, 0}),
       {6, 4, 0},
       true},
      {"ellipse, heavy polyline: an infinite line",
       ellipse({10, 0, 0}, 0.5),
       polyline({{6, -1, 0}, {6, 1, 0}}),
       {6, 4, 0},
       true},
      {"face, face",
       face({0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}),
       face({5, 5, 0}, {15, 5, 0}, {15, 15, 0}, {5, 15, 0}),
       {10, 5, 0},
       true},
      {"face, light polyline",
       face({0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}),
       lw_polyline({{5, 5, 0}, {15, 5, 0}}),
       {10, 5, 0},
       true},
      {"face, heavy polyline",
       face({0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}),
       polyline({{5, 5, 0}, {15, 5, 0}}),
       {10, 5, 0},
       true},
      {"light polyline, light polyline", lw_polyline({{0, 0, 0}, {10, 0, 0}}),
       lw_polyline({{5, -5, 0}, {5, 5, 0}}), on_x, true},
      {"light polyline, line: no row", lw_polyline({{0, 0, 0}, {10, 0, 0}}),
       line({5, -5, 0}, {5, 5, 0}), on_x, false},
      {"heavy polyline, heavy polyline", polyline({{0, 0, 0}, {10, 0, 0}}),
       polyline({{5, -5, 0}, {5, 5, 0}}), on_x, true},
  };
  for (const Row& r : rows) {
    list.Clear();
    TCAD_Entity* self = r.self(list);
    TCAD_Entity* other = r.other(list);
    TFangResult result = Fresh();
    // The entity under test is in its own candidate list. In the first row the line also meets
    // itself at (0, 0), 5 pixels from the cursor, and the real crossing must win with distance 0.
    result.EntityList = {self, other};
    const platform::TPoint cursor = snap_plan_pixel(r.cursor, nullptr);
    const bool answer = self->IsIntersection(cursor, 0, context, result);
    if (!r.caught) {
      // Nothing at the cursor (a polyline still meets itself at its vertices).
      EXPECT_TRUE(result.Entity == nullptr || result.SquareDistance > 0) << r.name;
      continue;
    }
    EXPECT_TRUE(answer) << r.name;
    EXPECT_EQ(result.Entity, self) << r.name;
    EXPECT_EQ(result.OsModeFlag, kIntersection) << r.name;
    EXPECT_EQ(result.SquareDistance, 0) << r.name;
    // The distance above is measured in rounded pixels and would hide an error of a fraction of a
    // unit, so the point is also compared in drawing units.
    EXPECT_NEAR(result.closest_vertex.Distance(r.cursor), 0, 1e-9) << r.name;
  }
}

// The two circles produce the hit at (4, 3); the ellipse comes after them and makes the call
// return false without clearing it. A false answer therefore does not mean an empty result, and
// callers have to look at the entity in it.
TEST_F(IntersectionSnapTest, ALaterEllipseTurnsTheAnswerFalseButTheHitStays) {
  TCAD_Entity* first = circle(ZeroPoint3D, 5)(list);
  TFangResult result = Fresh();
  result.EntityList = {first, circle({8, 0, 0}, 5)(list), ellipse({10, 0, 0}, 0.5)(list)};
  EXPECT_FALSE(first->IsIntersection({4, 3}, 0, context, result));
  EXPECT_EQ(result.Entity, first);
  EXPECT_EQ(result.closest_vertex, (TPoint3D{4, 3, 0}));
}

TEST_F(IntersectionSnapTest, TheLinePassesOverTheExcludedCandidateButMeetsItself) {
  TCAD_Entity* self = line({0, 0, 0}, {10, 0, 0})(list);
  TCAD_Entity* other = line({5, -5, 0}, {5, 5, 0})(list);
  // The excluded line crosses right under the cursor at (5, 0). Once it is passed over, only the
  // line's meeting with itself remains, and its first point is offered although it lies 5 pixels
  // away.
  context.ExcludeEntity = other;
  TFangResult result = Fresh();
  result.EntityList = {self, other};
  EXPECT_TRUE(self->IsIntersection({5, 0}, 0, context, result));
  EXPECT_EQ(result.closest_vertex, ZeroPoint3D) << "its own first point";
}

class InsertIntersectionTest : public IntersectionSnapTest {
 protected:
  // A block "B" with two lines crossing at (5, 0, 0), or one line alone.
  void MakeBlock(bool crossing) {
    TCAD_Block* block = document.blocks->NewItem();
    // The inserts below refer to the block by this name, so MakeBlock has to run before they are
    // searched. It also sets the entities pointer, which is null until then.
    block->SetBlockName("B");
    entities = block->GetEntityList();
    entities->AddLine(1, 1, 0, ZAxis3D, 0, {0, 0, 0}, {10, 0, 0});
    if (crossing) entities->AddLine(1, 1, 0, ZAxis3D, 0, {5, -5, 0}, {5, 5, 0});
  }
  TCAD_EntityList* entities = nullptr;
};

TEST_F(InsertIntersectionTest, AnInsertOfScaleOneOffersItsBlocksCrossingWhereItShows) {
  MakeBlock(true);
  struct Row {
    const char* name;
    double scale;
    uint8_t columns;
    TPoint3D cursor;
    bool caught;
  };
  // The crossing sits at x = 5 in the block and the insert at x = 100, so it shows at 105. The
  // second of two columns spaced 20 apart shows it at 125. At scale 2 it would show at 100 + 2 * 5
  // = 110, but an insert of that scale offers nothing.
  const Row rows[] = {
      {"scale 1", 1, 1, {105, 0, 0}, true},
      {"scale 2", 2, 1, {110, 0, 0}, false},
      {"the second cell, 20 along", 1, 2, {125, 0, 0}, true},
  };
  for (const Row& r : rows) {
    TInsert_* insert = list.AddInsert(1, 1, 0, ZAxis3D, 0, 0, "B", {100, 0, 0},
                                      {r.scale, r.scale, r.scale}, 20, 0, 0, r.columns, 1);
    TFangResult result = Fresh();
    // Inserts of earlier rows stay in the list; only the current one is a candidate.
    result.EntityList = {insert};
    // The insert answers false even when it finds the crossing, so the hit is judged by the result
    // alone.
    EXPECT_FALSE(insert->IsIntersection(snap_plan_pixel(r.cursor, nullptr), 0, context, result))
        << r.name;
    // The search may move the block's list to each cell through its parent matrix. A probe with
    // three different coordinates shows a leftover shift or scale, which would displace the
    // block's entities in later calls.
    EXPECT_EQ(TransformPoint3D({1, 2, 3}, entities->GetParentMatrix()), (TPoint3D{1, 2, 3}))
        << r.name << ": the parent matrix is reset";
    if (!r.caught) {
      EXPECT_EQ(result.Entity, nullptr) << r.name;
      continue;
    }
    // The hit names the first line inside the block, not the insert, while its point is in drawing
    // coordinates.
    EXPECT_EQ(result.Entity, entities->GetItem(0)) << r.name;
    EXPECT_EQ(result.OsModeFlag, kIntersection) << r.name;
    EXPECT_NEAR(result.closest_vertex.Distance(r.cursor), 0, 1e-9) << r.name;
  }
}

TEST_F(InsertIntersectionTest, InsideABlockALineIsNotPairedWithItself) {
  MakeBlock(false);
  TInsert_* insert =
      list.AddInsert(1, 1, 0, ZAxis3D, 0, 0, "B", {100, 0, 0}, {1, 1, 1}, 0, 0, 0, 1, 1);
  TFangResult result = Fresh();
  result.EntityList = {insert};
  // The cursor is where the line's first point shows. A line outside a block would offer that
  // point by meeting itself; in here the result must stay empty.
  insert->IsIntersection({100, 0}, 0, context, result);
  EXPECT_EQ(result.Entity, nullptr);
}

}  // namespace
}  // namespace cad
