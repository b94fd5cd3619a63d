// The leader without OpenGL: the factory, values, the effective path points and the style
// values behind them, hit tests, snap points, extents, moves and copies. The drawing is tested
// through the document (cad/document/tests/leader_render_test.cpp).

#include "cad/entities/dimensions/leader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "cad/entities/blocks/cad_block_list.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/tests/entity_list_doubles.h"
#include "cad/entities/tests/entity_test_support.h"
#include "cad/tables/cad_dim_styles.h"

namespace cad {
namespace {

using test_support::ExpectNear;
using test_support::FakeDocument;
using test_support::Snap;
using test_support::View;

// A document with one dimension style "S1" beside the global one, and two arrowhead blocks.
class StyledDocument : public FakeDocument {
 public:
  // The handles, not the names, are what tests hand to a leader: "S1" goes to
  // SetDimstyleObjHandle, and "B1" or "B2" goes to the style's DIMLDRBLK. A handle outside this
  // set, such as "XX" or "B9", therefore stands for a reference that leads nowhere.
  StyledDocument() {
    style = styles.NewDimStyleEx("Leaders");
    style->SetDimStyle_Handle("S1");
    for (const auto& [handle, name] : {std::pair{"B1", "_Dot"}, std::pair{"B2", "_NONE"}}) {
      TCAD_Block* block = blocks->NewItem();
      block->SetHandle(handle);
      block->SetBlockName(name);
    }
  }
  // Both overrides are const but hand out pointers to non-const objects, which is why the two
  // members behind them are mutable.
  TCAD_DimStyleList* DimStyleList() const override { return &styles; }
  TCAD_DimStyle* GlobalDimStyle() const override { return &global; }

  mutable TCAD_DimStyleList styles{nullptr};
  mutable TCAD_DimStyle global{"Standard"};
  // Set in the constructor to the style made inside the list above. Tests write sizes, scales and
  // block handles straight into it, so a value stays in force until the same test writes it again.
  TCAD_DimStyle* style = nullptr;
};

// Gives a point in the XY plane, counter-clockwise from the X axis: polar(20, 30) is about {17.32,
// 10, 0}.
TPoint3D polar(double length, double degrees) {
  const double a = degrees * std::numbers::pi / 180;
  return {length * std::cos(a), length * std::sin(a), 0};
}

// The list is built with the document's address, so the document is declared first; members are
// destroyed in reverse order, and the list goes before the document it points to.
class LeaderTest : public ::testing::Test {
 protected:
  // LeaderPoints is a plain public member, so writing it tells nobody. The explicit NotifyChange
  // stands in for the notification that a setter would send.
  TLeader_* Add(const TPointList& vertices) {
    TLeader_* leader = list.AddLeader(1, 0, ZAxis3D);
    leader->LeaderPoints = vertices;
    leader->NotifyChange(leader);
    return leader;
  }

  StyledDocument document;
  TCAD_EntityList list{&document, eltStandard};
};

TEST_F(LeaderTest, MadeByTheFactoryAndAddLeader) {
  // The factory is asked by kind, and the cast checks the concrete type of what comes back. The
  // values that follow are the defaults that later tests build on: a straight path with the
  // arrowhead on and no hook line.
  auto* made = dynamic_cast<TLeader_*>(list.NewItem(entity_kind::kLeader));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->SortOrder(), 42);
  EXPECT_EQ(made->GetPathType(), 0);
  EXPECT_EQ(made->GetArrowheadOn(), 1);
  EXPECT_EQ(made->GetHooklineOnXDir(), 1);
  EXPECT_EQ(made->GetHasHookLine(), 0);
  EXPECT_TRUE(made->GetSplineOptions().Contains(soPointsDirty));
  EXPECT_TRUE(made->LeaderPoints.empty());

  TLeader_* added = list.AddLeader(2, 1, {0, 1, 0});
  EXPECT_EQ(added->GetEntityKind(), entity_kind::kLeader);
  EXPECT_EQ(added->GetLineWidth(), 1);
  EXPECT_EQ(added->GetLineTypeScale(), 2);
  EXPECT_FALSE(added->GetVisibility());
  EXPECT_EQ(added->GetExtrusion(), (TPoint3D{0, 1, 0}));
  EXPECT_EQ(list.GetItem(list.Count() - 1), added);
}

// Each setter is called twice with the same value. The first call must notify and the second must
// not, so the count is exactly 1. This works only while each value in the table differs from the
// leader's default; a row that wrote path type 0 would count 0.
TEST_F(LeaderTest, SettersNotifyOnlyOnAChange) {
  TLeader_* leader = Add({});
  const std::function<void()> writes[] = {
      [&] { leader->SetPathType(1); },
      [&] { leader->SetArrowheadOn(0); },
      [&] { leader->SetHooklineOnXDir(0); },
      [&] { leader->SetHasHookLine(1); },
      [&] { leader->SetAnnoType(3); },
      [&] { leader->SetColorForByBlock(5); },
      [&] {
        leader->SetXDir({1, 0, 0});
      },
      [&] {
        leader->SetOffsetToBlockInsp({0, 2, 0});
      },
      [&] { leader->SetDimstyleObjHandle("S1"); },
      [&] { leader->SetAnnotationHandle("A1"); },
      [&] { leader->SetAnnoHeight(2.5); },
      [&] { leader->SetAnnowidth(4); },
  };
  int changes = 0;
  // Attached after Add, so that the notification sent by Add itself is not counted.
  leader->SetOnDataChange([&](TObject*) { ++changes; });
  for (size_t i = 0; i < std::size(writes); ++i) {
    changes = 0;
    writes[i]();
    writes[i]();
    EXPECT_EQ(changes, 1) << i;
  }
  changes = 0;
  // Relies on the loop having left the X direction at {1, 0, 0}. A difference of 1e-11 counts as
  // equal, so nothing is sent.
  leader->SetXDir({1 + 1e-11, 0, 0});
  EXPECT_EQ(changes, 0);

  // Clearing the options is a change, and its notification marks the path dirty again.
  leader->SetSplineOptions({});
  // One notification, not two: marking the path dirty while the change is being reported sends
  // nothing of its own.
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(leader->GetSplineOptions().Contains(soPointsDirty));
}

// The arrow size is a style's DIMASZ times its DIMSCALE, 2.5 * 2 = 5 for "S1". When the style is
// missing or its size is 0, size and scale both come from the global style: 2.5 * 3 = 7.5. Mixing
// the global size with the style's own scale would give 5 in the second row and fail.
TEST_F(LeaderTest, ArrowSizeAndTheStyleFallbacks) {
  TLeader_* leader = Add({{0, 0, 0}, {10, 0, 0}});
  document.global.SetDIMSCALE(3);  // global arrow size 7.5
  struct Row {
    const char* name;
    const char* handle;
    double style_asz;
    double style_scale;
    double expected;
  };
  const Row rows[] = {
      {"the style's, scaled", "S1", 2.5, 2, 5},
      {"the style's is 0: the global's", "S1", 0, 2, 7.5},
      {"no such style: the global's", "XX", 2.5, 2, 7.5},
  };
  for (const Row& r : rows) {
    // The style is shared by the rows, so both values are written each time. In the last row "S1"
    // again holds values that would give 5, which shows that the unknown handle, not a zero size,
    // leads to the global style.
    document.style->SetDIMASZ(r.style_asz);
    document.style->SetDIMSCALE(r.style_scale);
    leader->SetDimstyleObjHandle(r.handle);
    EXPECT_DOUBLE_EQ(leader->GetArrowSize(), r.expected) << r.name;
  }
}

// The inset moves the path's start along the first segment, so that the line does not run through
// the arrowhead. It needs the arrowhead switched on and a first segment at least twice as long as
// the inset: 5 is just enough for 2.5, 4.9 is not. With the built-in arrowhead only a spline is
// inset; with the block _Dot a straight path is too.
TEST_F(LeaderTest, TheFirstPathPointIsInsetWhereTheArrowheadAsks) {
  // The style's unscaled arrow size 2.5 is the inset.
  document.style->SetDIMSCALE(2);
  struct Row {
    const char* name;
    double length;
    uint8_t path_type;
    uint8_t arrowhead;
    // "00" means that no block is chosen and the built-in arrowhead applies. A handle that matches
    // no block is a different case: the "B9" row gets no inset, although the same spline with "00"
    // does.
    const char* block;  // the style's leader arrowhead
    TPoint3D expected;
  };
  const Row rows[] = {
      {"straight, built-in", 10, 0, 1, "00", {0, 0, 0}},
      {"spline, built-in", 10, 1, 1, "00", {2.5, 0, 0}},
      {"spline, exactly twice the inset", 5, 1, 1, "00", {2.5, 0, 0}},
      {"spline, first segment too short", 4.9, 1, 1, "00", {0, 0, 0}},
      {"spline, arrowhead off", 10, 1, 0, "00", {0, 0, 0}},
      {"straight, block _Dot", 10, 0, 1, "B1", {2.5, 0, 0}},
      {"spline, block _NONE", 10, 1, 1, "B2", {0, 0, 0}},
      {"spline, no block of that handle", 10, 1, 1, "B9", {0, 0, 0}},
  };
  for (const Row& r : rows) {
    // Every row gets a new leader, but the style is common to them, so its arrowhead block has to
    // be set again each time.
    TLeader_* leader = Add({{0, 0, 0}, {r.length, 0, 0}});
    leader->SetDimstyleObjHandle("S1");
    document.style->SetDIMLDRBLK(r.block);
    leader->SetPathType(r.path_type);
    leader->SetArrowheadOn(r.arrowhead);
    ExpectNear(leader->GetPathPoint(0), r.expected, r.name);
  }
}

// The last point moves only when there is a hook line, an annotation and a last segment steep
// enough against the X direction. Steepness ignores which way the segment runs, so 170 and 190
// degrees are as flat as 10. The shift follows the X direction and the HooklineOnXDir flag, not
// the segment: 30 and 150 degrees both move by -2.5 in x.
TEST_F(LeaderTest, TheLastPathPointIsPulledBackForASteepHook) {
  struct Row {
    const char* name;
    double degrees;
    uint8_t hook;
    const char* annotation;
    uint8_t on_x_dir;
    TPoint3D offset;  // from the last vertex
  };
  const Row rows[] = {
      {"30 degrees", 30, 1, "A1", 1, {-2.5, 0, 0}},
      {"30 degrees, reversed", 30, 1, "A1", 0, {2.5, 0, 0}},
      {"150 degrees", 150, 1, "A1", 1, {-2.5, 0, 0}},
      {"10 degrees: flat", 10, 1, "A1", 1, {0, 0, 0}},
      {"170 degrees: flat", 170, 1, "A1", 1, {0, 0, 0}},
      {"190 degrees: flat", 190, 1, "A1", 1, {0, 0, 0}},
      {"no annotation", 30, 1, "00", 1, {0, 0, 0}},
      {"no hook line", 30, 0, "A1", 1, {0, 0, 0}},
  };
  for (const Row& r : rows) {
    // For 30 degrees the last vertex is about {17.32, 10, 0}, and the expected path point {14.82,
    // 10, 0}. The stored vertex itself is the base for the comparison.
    const TPoint3D last = polar(20, r.degrees);
    TLeader_* leader = Add({{0, 0, 0}, last});
    leader->SetXDir({1, 0, 0});
    leader->SetHasHookLine(r.hook);
    leader->SetAnnotationHandle(r.annotation);
    leader->SetHooklineOnXDir(r.on_x_dir);
    ExpectNear(leader->GetPathPoint(1), last + r.offset, r.name);
  }
}

TEST_F(LeaderTest, PathPointsOutsideTheVerticesAndOfASingleVertex) {
  TLeader_* leader = Add({{0, 0, 0}, {5, 5, 0}, {10, 0, 0}});
  ExpectNear(leader->GetPathPoint(1), {5, 5, 0}, "inner vertex");
  // Three vertices make 3 the first index past the end. An index outside the range on either side
  // gives the origin instead of failing, so a caller cannot tell it from a real vertex at the
  // origin.
  ExpectNear(leader->GetPathPoint(3), {}, "past the end");
  ExpectNear(leader->GetPathPoint(-1), {}, "before the start");
  // One vertex has no segment to take the arrowhead or the hook from.
  TLeader_* single = Add({{7, 7, 0}});
  // A spline with the default arrowhead would normally have its start inset, and index 0 is here
  // both the first and the last point. The vertex must come back unchanged.
  single->SetPathType(1);
  single->SetHasHookLine(1);
  ExpectNear(single->GetPathPoint(0), {7, 7, 0}, "single vertex");
}

// Touching needs a segment that crosses the rectangle: the first one reaches over x = 100, while
// the 40 to 60 square lies inside the leader's bounding box but meets neither segment. Being
// inside needs every vertex within the rectangle, so lowering its top from 101 to 99 leaves out
// the vertex at y = 100.
TEST_F(LeaderTest, HitTestsLookAtTheStoredVertices) {
  TLeader_* leader = Add({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}});
  EXPECT_TRUE(leader->IsTouchRect3D(View(), {97, 40}, {103, 60}));
  EXPECT_FALSE(leader->IsTouchRect3D(View(), {40, 40}, {60, 60}));
  EXPECT_TRUE(leader->IsInsideRect3D(View(), {-1, -1}, {101, 101}));
  EXPECT_FALSE(leader->IsInsideRect3D(View(), {-1, -1}, {101, 99}));
  EXPECT_FALSE(leader->Is_Point_Inside_Object3D({50, 10}, View()));

  TLeader_* single = Add({{50, 50, 0}});
  // The rectangle surrounds the only vertex, yet without a segment there is nothing to cross.
  EXPECT_FALSE(single->IsTouchRect3D(View(), {0, 0}, {100, 100}));
  TLeader_* none = Add({});
  // With no vertices none can lie outside, so an empty leader counts as inside whatever the
  // rectangle.
  EXPECT_TRUE(none->IsInsideRect3D(View(), {500, 500}, {501, 501}));
}

TEST_F(LeaderTest, SnapsToEveryVertexAsAnEndPoint) {
  TLeader_* leader = Add({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}});
  document.os_mode = 1;
  // The cursor is about 3.6 away from the corner at {100, 0, 0}, the nearest of the three
  // vertices. The leader is listed as a candidate once, not once per vertex.
  const auto hit = Snap(*leader, {98, 3}, View(false, 10));
  ASSERT_TRUE(hit.hit);
  EXPECT_EQ(hit.flag, 1);
  ExpectNear(hit.point, {100, 0, 0}, "corner");
  EXPECT_EQ(hit.candidates, 1u);

  // No middle points; without the end-point mode it is only a candidate.
  document.os_mode = 2;
  // The cursor sits exactly on the middle of the first segment, so a middle point would be hit if
  // the leader offered one.
  const auto mid = Snap(*leader, {50, 0}, View(false, 10));
  EXPECT_FALSE(mid.hit);
  EXPECT_EQ(mid.candidates, 1u);

  document.os_mode = 1;
  // Even with the cursor right on it, a lone vertex is neither hit nor listed as a candidate.
  const auto single = Snap(*Add({{0, 0, 0}}), {0, 0}, View(false, 10));
  EXPECT_FALSE(single.hit);
  EXPECT_EQ(single.candidates, 0u);
}

TEST_F(LeaderTest, ExtentsMovesAndCopies) {
  TLeader_* leader = Add({{0, 0, 0}, {10, -5, 2}});
  // The start values are inverted, so the first vertex replaces both limits. Each axis is then
  // taken on its own: the maximum has x and z from the second vertex but y = 0 from the first.
  TPoint3D max{-1e9, -1e9, -1e9};
  TPoint3D min{1e9, 1e9, 1e9};
  ASSERT_TRUE(leader->Max_Min_Extents(max, min));
  ExpectNear(max, {10, 0, 2}, "max");
  ExpectNear(min, {0, -5, 0}, "min");
  // Without vertices there are no extents, and the result says so.
  EXPECT_FALSE(Add({})->Max_Min_Extents(max, min));

  // The vertices are world points: another extrusion moves them just the same.
  leader->SetExtrusion({0, 1, 0});
  leader->Move_({1, 2, 3});
  // {10, -5, 2} plus {1, 2, 3}, axis by axis. Treating the vertices as coordinates relative to the
  // extrusion would send the offset along other axes.
  ExpectNear(leader->LeaderPoints[1], {11, -3, 5}, "moved");

  leader->SetPathType(1);
  leader->SetHasHookLine(1);
  leader->SetXDir({0, 1, 0});
  leader->SetDimstyleObjHandle("S1");
  leader->SetAnnotationHandle("A1");
  leader->SetAnnowidth(4);
  TLeader_* copy = Add({});
  // The target is a fresh, empty leader, and the values set above differ from the defaults, so
  // each match below can only come from the copy.
  copy->Assign(leader);
  EXPECT_EQ(copy->LeaderPoints.size(), 2u);
  EXPECT_EQ(copy->GetPathType(), 1);
  EXPECT_EQ(copy->GetHasHookLine(), 1);
  EXPECT_EQ(copy->GetXDir(), (TPoint3D{0, 1, 0}));
  EXPECT_EQ(copy->GetDimstyleObjHandle(), "S1");
  EXPECT_EQ(copy->GetAnnotationHandle(), "A1");
  EXPECT_EQ(copy->GetAnnowidth(), 4);
  EXPECT_EQ(copy->GetExtrusion(), (TPoint3D{0, 1, 0}));
  // The copy must work out its path from its own points, so it starts out dirty.
  EXPECT_TRUE(copy->GetSplineOptions().Contains(soPointsDirty));
}

}  // namespace
}  // namespace cad
