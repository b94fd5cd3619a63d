/*
 * Checks what a list draws, measures, snaps to and regards as visible when its entities differ in
 * layer, blending and visibility. Drawing is observed through a shared log: each recording entity
 * appends its name and the pass it was drawn in, so one comparison covers selection, order and
 * mode. The other tests read the extents, the snap result or the visibility answer directly. Most
 * cases are table rows, and state that carries over between rows, such as the log or the list's
 * content, is reset before each use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/entities/entity_list.h"
#include "cad/entities/tests/entity_list_doubles.h"

namespace cad {
namespace {

using test_support::DrawRecord;
using test_support::FakeDocument;
using test_support::FakeTreeNode;
using test_support::RecordingEntity;

// Layer 0 visible, 1 hidden, 9 missing from the layer table.
class EntityListRenderTest : public ::testing::Test {
 protected:
  // The list owns the entity afterwards; the returned pointer is good until the list is cleared or
  // destroyed.
  RecordingEntity* add(const std::string& name, uint8_t kind, int32_t layer, bool blended,
                       bool visible = true) {
    auto* e = new RecordingEntity(list, name, kind, layer, visible);
    e->blended = blended;
    e->log = &log;
    list.AddEntity(e);
    return e;
  }
  std::vector<DrawRecord> render(TRenderMode mode) {
    // Emptied first, so that the result holds the drawings of this pass alone.
    log.clear();
    TRenderContextInfo rci;
    list.Render_Primitives(rci, sdSelected, {false, mode});
    return log;
  }

  // Declared before the list that points to it, so it is also destroyed after the list.
  FakeDocument document;
  TCAD_EntityList list{&document, eltStandard};
  std::vector<DrawRecord> log;
};

// Solid and transparent passes split the entities by IsBlended, except for kind 9, which is drawn
// in both whatever its own blend state. So "glass face" is missing from the solid pass and "opaque
// line" from the transparent one, while both inserts appear in each. The last five entities are
// there to be left out: a hidden layer, an unknown layer or their own visibility keeps them from
// every pass.
TEST_F(EntityListRenderTest, EachPassDrawsItsEntitiesInListOrder) {
  add("opaque line", 2, 0, false);
  add("glass face", 13, 0, true);
  add("opaque insert", 9, 0, false);
  add("blended insert", 9, 0, true);
  add("hidden layer", 2, 1, false);
  add("unknown layer", 2, 9, false);
  add("invisible", 2, 0, false, false);
  add("blended, hidden layer", 13, 1, true);
  add("insert, hidden layer", 9, 1, false);

  struct Row {
    TRenderMode mode;
    std::vector<DrawRecord> drawn;
  };
  const Row rows[] = {
      {rmSolidOnly,
       {{"opaque line", rmSolidOnly},
        {"opaque insert", rmSolidOnly},
        {"blended insert", rmSolidOnly}}},
      {rmTransparentOnly,
       {{"glass face", rmTransparentOnly},
        {"opaque insert", rmTransparentOnly},
        {"blended insert", rmTransparentOnly}}},
      {rmAll,
       {{"opaque line", rmAll},
        {"glass face", rmAll},
        {"opaque insert", rmAll},
        {"blended insert", rmAll}}},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(render(r.mode), r.drawn) << int{r.mode};
  }
  // The style handed to the render call stays stored in the list after the pass.
  EXPECT_EQ(list.GetDrawStyle(), sdSelected);
}

// Guards against caching layer visibility in the list: the same entity is skipped, drawn and
// skipped again while only the document's map changes.
TEST_F(EntityListRenderTest, LayerChangesTakeEffectOnTheNextPass) {
  add("line", 2, 1, false);
  EXPECT_TRUE(render(rmSolidOnly).empty());
  document.layers[1] = true;
  EXPECT_EQ(render(rmSolidOnly).size(), 1u);
  // Erasing differs from storing false, as the id is now unknown to the document, but the outcome
  // is the same.
  document.layers.erase(1);
  EXPECT_TRUE(render(rmSolidOnly).empty());
}

// The entity is visible and has a log, so the empty log comes from the missing document. The draw
// style is stored even so.
TEST(TCAD_EntityListRenderPlain, WithoutDocumentNothingIsDrawn) {
  TCAD_EntityList list(nullptr, eltStandard);
  std::vector<DrawRecord> log;
  auto* e = new RecordingEntity(list, "line", 2);
  e->log = &log;
  list.AddEntity(e);
  TRenderContextInfo rci;
  list.Render_Primitives(rci, sdHighlighted, {false, rmAll});
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(list.GetDrawStyle(), sdHighlighted);
}

TEST_F(EntityListRenderTest, ExtentsOfMixedLists) {
  struct Part {
    TPoint3D offset;  // box offset .. offset + (1, 1, 1)
    int32_t layer;
    bool visible;
    bool unmeasurable;
  };
  struct Row {
    const char* name;
    std::vector<Part> parts;
    bool contributed;
    TPoint3D max, min;
  };
  // Starting values are the wrong way round, max below min, so that a first box can widen both.
  // They also show whether the call wrote anything: with no contributing entity they must come
  // back unchanged.
  const TPoint3D untouched_max{-7, -7, -7}, untouched_min{7, 7, 7};
  // The given bounds are widened, not replaced. In "hidden ones left out" just the last box
  // counts, from -20 to -19: min drops from 7 to -20, but max stays at -7 because -19 is smaller.
  // In "two boxes" x spans -10 to -9 and 3 to 4, which gives -10 and 4.
  const Row rows[] = {
      {"empty list", {}, false, untouched_max, untouched_min},
      {"one box", {{{0, 0, 0}, 0, true, false}}, true, {1, 1, 1}, {0, 0, 0}},
      {"two boxes",
       {{{-10, 2, 0}, 0, true, false}, {{3, -4, 20}, 0, true, false}},
       true,
       {4, 3, 21},
       {-10, -4, 0}},
      {"hidden ones left out",
       {{{100, 0, 0}, 1, true, false},
        {{0, 100, 0}, 9, true, false},
        {{0, 0, 100}, 0, false, false},
        {{50, 50, 50}, 0, true, true},
        {{-20, -20, -20}, 0, true, false}},
       true,
       {-7, -7, -7},
       {-20, -20, -20}},
      {"only hidden ones",
       {{{100, 0, 0}, 1, true, false}, {{0, 0, 100}, 0, false, false}},
       false,
       untouched_max,
       untouched_min},
  };
  for (const Row& r : rows) {
    // One list serves all rows, so the boxes of the row before must go first.
    list.Clear();
    for (const Part& p : r.parts) {
      RecordingEntity* e = add("box", 3, p.layer, false, p.visible);
      // Set after adding but before the extents are asked for, which is when RebuildExtents reads
      // them.
      e->offset = p.offset;
      e->unmeasurable = p.unmeasurable;
    }
    TPoint3D hi = untouched_max, lo = untouched_min;
    EXPECT_EQ(list.max_min_extents(hi, lo), r.contributed) << r.name;
    EXPECT_EQ(hi.x, r.max.x) << r.name;
    EXPECT_EQ(hi.y, r.max.y) << r.name;
    EXPECT_EQ(hi.z, r.max.z) << r.name;
    EXPECT_EQ(lo.x, r.min.x) << r.name;
    EXPECT_EQ(lo.y, r.min.y) << r.name;
    EXPECT_EQ(lo.z, r.min.z) << r.name;
    EXPECT_EQ(list.GetAccessflag(), 0);
  }
}

// Distances are compared squared, with 50 as the limit. Pick (11, 10) is 1 from a and 81 from b;
// (19, 11) is 2 from b and c. Pick (15, 10) is 25 from all three, and an equal distance does not
// displace the earlier hit, so a stays.
TEST_F(EntityListRenderTest, ClosestVertexFindsTheNearestEntity) {
  struct Row {
    const char* name;
    platform::TPoint pick;
    const char* found;  // null: nothing within the catch distance
  };
  RecordingEntity* a = add("a", 2, 0, false);
  a->snap_pixel = {10, 10};
  RecordingEntity* b = add("b", 2, 0, false);
  b->snap_pixel = {20, 10};
  RecordingEntity* c = add("c", 2, 0, false);
  c->snap_pixel = {20, 10};  // the same point as b: b, the earlier, keeps it
  const Row rows[] = {
      {"near a", {11, 10}, "a"},
      {"near b and c", {19, 11}, "b"},
      {"half way: the earlier", {15, 10}, "a"},
      {"too far", {100, 100}, nullptr},
  };
  for (const Row& r : rows) {
    // Made anew for each row, since the result carries the best distance so far and would spoil
    // the next search.
    TFangResult result;
    result.SquareDistance = 50;
    TFangContextInfo fci;
    list.ClosestVertex(r.pick, fci, result);
    if (r.found == nullptr) {
      EXPECT_EQ(result.Entity, nullptr) << r.name;
    } else {
      ASSERT_NE(result.Entity, nullptr) << r.name;
      EXPECT_EQ(static_cast<RecordingEntity*>(result.Entity)->name, r.found) << r.name;
    }
  }
}

TEST(TCAD_EntityListVisibility, FollowsTheTreeTheListTypeAndTheLayer) {
  // The parent node hangs below a node "one up", which hangs below a node "two up".
  struct Row {
    const char* name;
    bool has_parent;
    uint8_t parent_type;
    bool parent_visible, one_up_visible, two_up_visible;
    TEntityListType list_type;
    int32_t layer;
    bool entity_visible;
    bool expected;
  };
  using namespace tree_node_type;
  // How far up the tree the check looks depends on the parent's type: a construction looks at
  // itself and two levels above, a group at itself and one, a floor just at itself. The first row
  // shows that without a parent object nothing else is asked, as it is visible despite a block
  // list, an unknown layer and a hidden entity. Most other rows switch off one condition of "all
  // visible".
  const Row rows[] = {
      {"no parent object", false, 0, false, false, false, eltBlock, 9, false, true},
      {"all visible", true, kConstruction, true, true, true, eltStandard, 0, true, true},
      {"entity hidden", true, kConstruction, true, true, true, eltStandard, 0, false, false},
      {"construction hidden", true, kConstruction, false, true, true, eltStandard, 0, true, false},
      {"its group hidden", true, kConstruction, true, false, true, eltStandard, 0, true, false},
      {"its floor hidden", true, kConstruction, true, true, false, eltStandard, 0, true, false},
      {"old construction, floor hidden", true, kOldConstruction, true, true, false, eltStandard, 0,
       true, false},
      {"group, its floor hidden", true, kGroup, true, false, true, eltStandard, 0, true, false},
      {"old group, its floor hidden", true, kOldGroup, true, false, true, eltStandard, 0, true,
       false},
      {"group: two up is not looked at", true, kGroup, true, true, false, eltStandard, 0, true,
       true},
      {"floor: nothing above is looked at", true, kFloor, true, false, false, eltStandard, 0, true,
       true},
      {"block list", true, kConstruction, true, true, true, eltBlock, 0, true, false},
      {"hidden layer", true, kConstruction, true, true, true, eltStandard, 1, true, false},
      {"unknown layer", true, kConstruction, true, true, true, eltStandard, 9, true, false},
  };
  for (const Row& r : rows) {
    FakeDocument document;
    // Built from the top down, because each node takes a pointer to the one above it.
    FakeTreeNode two_up(kFloor, r.two_up_visible);
    FakeTreeNode one_up(kGroup, r.one_up_visible, &two_up);
    FakeTreeNode node(r.parent_type, r.parent_visible, &one_up);
    TCAD_EntityList list(&document, r.list_type);
    if (r.has_parent) list.SetParentObject(&node);
    // Lives on the stack and is not added; the check works on the entity it is given, not on the
    // list's content.
    RecordingEntity e(list, "e", 2, r.layer, r.entity_visible);
    EXPECT_EQ(list.GetEntityVisible(e), r.expected) << r.name;
  }
}

// The node has no parent, and the end of the chain must count as visible rather than hidden or be
// followed as a null pointer.
TEST(TCAD_EntityListVisibility, AConstructionWithoutGroup) {
  FakeDocument document;
  FakeTreeNode construction(tree_node_type::kConstruction, true);
  TCAD_EntityList list(&document, eltStandard);
  list.SetParentObject(&construction);
  RecordingEntity e(list, "e", 2);
  EXPECT_TRUE(list.GetEntityVisible(e));
}

}  // namespace
}  // namespace cad
