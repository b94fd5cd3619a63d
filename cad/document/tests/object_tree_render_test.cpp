/*
 * Runs the operations that walk the object tree: drawing, extents, point snap, picking
 * constructions and window selection. The tree is small and filled with test entities that carry
 * preset answers and write each draw call into one shared log, so a test compares names, modes and
 * order instead of pixels. A render empties that log first and returns a copy of it. The tests
 * change visibility, deletion, layers or selection on the nodes and check what the next walk takes
 * in. The last test covers the list of chosen entities alone, without a tree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/document/cad_document.h"
#include "cad/document/tests/document_doubles.h"

namespace cad {
namespace {

using test_support::add_entity;
using test_support::DrawRecord;
using test_support::PickEntity;
using test_support::RecordingEntity;

// Two groups of the standard floor: group A with constructions a1 and a2, group B with b1.
// Layer 0 (the standard layer) is visible; layer 1 does not exist.
class ObjectTreeDrawingTest : public ::testing::Test {
 protected:
  // New(true) builds floor, group and construction, and NewGroup brings a construction of its own.
  // So a1 and b1 are fetched, and only a2 has to be made.
  ObjectTreeDrawingTest() {
    document.New(true);
    TUniversalCADList& groups = *document.Floors->Get(0)->GetChildList();
    group_a = groups.Get(0);
    a1 = group_a->GetChildList()->Get(0);
    a2 = group_a->GetChildList()->NewConstruction("a2");
    group_b = groups.NewGroup("B");
    b1 = group_b->GetChildList()->Get(0);
  }

  template <typename Entity = RecordingEntity>
  Entity* add(TUniversalCADObject* construction, const std::string& name, bool blended = false,
              int32_t layer = 0) {
    Entity* entity = add_entity<Entity>(*construction, name, 3, layer);
    // The entity keeps a pointer to the fixture's log, so entities of different constructions
    // write into one sequence.
    entity->log = &log;
    entity->blended = blended;
    return entity;
  }

  // Returns a copy, so a result stays as it is when a later render empties the log.
  std::vector<DrawRecord> render() {
    log.clear();
    TRenderContextInfo rci;
    document.Render(rci, true, true);
    return log;
  }

  TCAD_Document document;
  TUniversalCADObject* group_a;
  TUniversalCADObject* a1;
  TUniversalCADObject* a2;
  TUniversalCADObject* group_b;
  TUniversalCADObject* b1;
  std::vector<DrawRecord> log;
};

TEST_F(ObjectTreeDrawingTest, OpaquePassOverTheWholeTreeComesBeforeTheBlendedPass) {
  add(a1, "a1 glass", true);
  add(a1, "a1 steel");
  add(a2, "a2 steel");
  add(b1, "b1 glass", true);
  add(b1, "b1 hidden layer", false, 1);
  add(b1, "b1 concrete");

  // The glass of a1 was added first, yet it follows the concrete of b1, as the second pass starts
  // only after the whole tree was walked. Within a pass the order is that of the tree. The entity
  // on layer 1 is not drawn at all.
  const std::vector<DrawRecord> expected = {
      {"a1 steel", rmSolidOnly},       {"a2 steel", rmSolidOnly},
      {"b1 concrete", rmSolidOnly},    {"a1 glass", rmTransparentOnly},
      {"b1 glass", rmTransparentOnly},
  };
  EXPECT_EQ(render(), expected);
}

TEST_F(ObjectTreeDrawingTest, HiddenAndDeletedNodesAreSkippedWithTheirSubtree) {
  add(a1, "a1");
  add(a2, "a2");
  add(b1, "b1");
  struct Row {
    const char* change;
    TUniversalCADObject* node;
    bool hide;
    std::vector<std::string> drawn;
  };
  const Row rows[] = {
      {"a2 hidden", a2, true, {"a1", "b1"}},
      {"a2 deleted", a2, false, {"a1", "b1"}},
      {"group A hidden", group_a, true, {"b1"}},
      {"group B deleted", group_b, false, {"a1", "a2"}},
  };
  for (const Row& r : rows) {
    // The flag selects which of two changes is tried: true hides the node, false marks it deleted.
    if (r.hide) {
      r.node->SetVisible(false);
    } else {
      r.node->SetStatus_Deleted(true);
    }
    std::vector<std::string> drawn;
    for (const DrawRecord& d : render()) {
      if (d.mode == rmSolidOnly) drawn.push_back(d.name);
    }
    EXPECT_EQ(drawn, r.drawn) << r.change;
    // Both states are put back whichever was changed, so each row starts from the full tree.
    r.node->SetVisible(true);
    r.node->SetStatus_Deleted(false);
  }
}

TEST_F(ObjectTreeDrawingTest, ANodeWithEntitiesDrawsThemInsteadOfItsChildren) {
  add(a1, "own");
  // A construction starts without a child list, so one has to be made before a child can be added.
  a1->PrepareChildList();
  add(a1->GetChildList()->NewConstruction("child"), "child entity");
  EXPECT_EQ(render(), (std::vector<DrawRecord>{{"own", rmSolidOnly}}));
}

TEST_F(ObjectTreeDrawingTest, DrawStyleFollowsTheSnapSelection) {
  add(a1, "a1");
  add(b1, "b1");
  auto styles = [&] {
    // The draw style is read from the entity lists after a render, so every change of the
    // selection needs a new render before it shows there.
    render();
    return std::vector<TSelectDrawStyle>{a1->GetEntities()->GetDrawStyle(),
                                         b1->GetEntities()->GetDrawStyle()};
  };
  EXPECT_EQ(styles(), (std::vector<TSelectDrawStyle>{sdLayer, sdLayer}));
  document.Fang->HighlightedConstr->NewItem(b1->GetID());
  EXPECT_EQ(styles(), (std::vector<TSelectDrawStyle>{sdLayer, sdHighlighted}));
  // A selection wins over the highlight: only selected constructions stand out.
  document.Fang->SelectedConstr->NewItem(a1->GetID());
  // b1 is still in the highlighted list here, but falls back to the layer style as soon as
  // something is selected.
  EXPECT_EQ(styles(), (std::vector<TSelectDrawStyle>{sdSelected, sdLayer}));
}

TEST_F(ObjectTreeDrawingTest, ExtentsCoverTheVisibleConstructions) {
  add(a1, "a1")->offset = {0, 0, 0};
  add(a2, "a2")->offset = {5, -2, 1};
  add(b1, "b1")->offset = {-10, 0, 0};
  auto limits = [&](bool only_visible) {
    // The limits start inside out, the maximum at the smallest coordinate and the minimum at the
    // largest, so the first box found replaces both.
    TPoint3D emax(CADMinCoord, CADMinCoord, CADMinCoord);
    TPoint3D emin(CADMaxCoord, CADMaxCoord, CADMaxCoord);
    document.Floors->UpdateLimits(emax, emin, only_visible);
    return std::vector<double>{emin.x, emin.y, emin.z, emax.x, emax.y, emax.z};
  };
  // Each entity fills a unit cube from its offset: a2 at (5, -2, 1) reaches x = 6 and z = 2, a1
  // reaches y = 1, and b1 gives the smallest x of -10.
  EXPECT_EQ(limits(true), (std::vector<double>{-10, -2, 0, 6, 1, 2}));
  group_b->SetVisible(false);
  EXPECT_EQ(limits(true), (std::vector<double>{0, -2, 0, 6, 1, 2}));
  EXPECT_EQ(limits(false), (std::vector<double>{-10, -2, 0, 6, 1, 2}));

  // The node-level measure leaves deleted nodes out, the list-level one does not.
  a2->SetStatus_Deleted(true);
  TPoint3D emax(CADMinCoord, CADMinCoord, CADMinCoord);
  TPoint3D emin(CADMaxCoord, CADMaxCoord, CADMaxCoord);
  group_a->UpdateLimits(emax, emin, true);
  // The deleted a2 still counts when its group measures its children, as 6 is its right edge.
  EXPECT_EQ(emax.x, 6);
  emax = TPoint3D(CADMinCoord, CADMinCoord, CADMinCoord);
  a2->UpdateLimits(emax, emin, true);
  // Asked directly, the deleted node adds nothing, so the freshly reset maximum keeps its start
  // value.
  EXPECT_EQ(emax.x, CADMinCoord);
}

TEST_F(ObjectTreeDrawingTest, PointSnapKeepsTheNearestVisibleCandidate) {
  add(a1, "far")->snap_pixel = {10, 10};
  RecordingEntity* near = add(b1, "near");
  near->snap_pixel = {3, 4};
  RecordingEntity* nearest = add(a2, "nearest, hidden");
  nearest->snap_pixel = {1, 1};
  a2->SetVisible(false);

  auto snap = [&](bool stop_after_first) {
    TFangResult result;
    // The search keeps a candidate only if it is nearer than the distance already in the result,
    // so that must start larger than any real one.
    result.SquareDistance = 2147483647.0;
    document.Floors->PunktFang({0, 0}, TFangContextInfo{}, result, stop_after_first);
    return result;
  };
  TFangResult all = snap(false);
  EXPECT_EQ(all.Entity, near);
  // Squared pixel distances from (0, 0): "far" has 100 + 100 = 200, "near" 9 + 16 = 25. The hidden
  // one would win with 2.
  EXPECT_EQ(all.SquareDistance, 25);
  // With stop_after_first the first hit in tree order is kept, here the one at 200, although a
  // nearer one follows.
  EXPECT_EQ(snap(true).Entity, a1->GetEntities()->GetItem(0)) << "stops at the first hit";
}

TEST_F(ObjectTreeDrawingTest, ConstructionPickTakesEachPickableConstructionOnce) {
  PickEntity* a1_first = add<PickEntity>(a1, "a1 touched");
  a1_first->touches = true;
  add<PickEntity>(a1, "a1 also touched")->touches = true;
  add<PickEntity>(a2, "a2 point inside")->point_inside = true;
  PickEntity* on_hidden_layer = add<PickEntity>(b1, "b1 hidden layer", false, 1);
  on_hidden_layer->touches = true;
  add<PickEntity>(b1, "b1 missed");

  auto pick = [&] {
    objectlist::TIntegerList ids;
    document.Floors->SearchConstruction_FromCAD3D({5, 5}, TFangContextInfo{}, {0, 0}, {10, 10},
                                                  ids);
    std::vector<int32_t> found;
    for (int32_t i = 0; i < ids.GetCount(); ++i) found.push_back(ids.Get(i));
    return found;
  };
  // Two entities of a1 are touched, but its id appears once. For a2 the point inside is enough. b1
  // is missing because its touched entity lies on the layer that does not exist and the other is
  // missed.
  EXPECT_EQ(pick(), (std::vector<int32_t>{a1->GetID(), a2->GetID()}));
  a2->SetShellFang(false);
  EXPECT_EQ(pick(), (std::vector<int32_t>{a1->GetID()}));
  a2->SetShellFang(true);
  group_a->SetVisible(false);
  EXPECT_TRUE(pick().empty()) << "a hidden group hides its visible constructions";
  group_a->SetVisible(true);
  // Changes the type away from 102, the type of constructions, while the entities stay touched.
  a1->SetTypID(88);
  EXPECT_EQ(pick(), (std::vector<int32_t>{a2->GetID()})) << "only constructions are picked";
}

TEST_F(ObjectTreeDrawingTest, WindowSelectionAndWindowTests) {
  PickEntity* inside = add<PickEntity>(a1, "inside");
  inside->inside = inside->touches = true;
  PickEntity* touching = add<PickEntity>(b1, "touching");
  touching->touches = true;
  PickEntity* hidden_layer = add<PickEntity>(b1, "hidden layer", false, 1);
  hidden_layer->inside = hidden_layer->touches = true;

  const TFangContextInfo context;
  {
    TCAD_ChooseList chosen;
    document.Floors->FindEntities_InsideRect(context, {0, 0}, {9, 9}, chosen);
    // The entity on the missing layer would answer both tests with yes, but is passed over.
    ASSERT_EQ(chosen.Count(), 1);
    EXPECT_EQ(chosen.GetItem(0), inside);
    EXPECT_TRUE(inside->GetChoosed());
  }
  // The inner block ends the list's life, and with it the mark on the entity must go.
  EXPECT_FALSE(inside->GetChoosed()) << "the list lets go of its entities";
  {
    TCAD_ChooseList chosen;
    document.Floors->FindEntities_TouchedRect(context, {0, 0}, {9, 9}, chosen);
    EXPECT_EQ(chosen.Count(), 2);
    group_b->FindEntities_TouchedRect(context, {0, 0}, {9, 9}, chosen);
    EXPECT_EQ(chosen.Count(), 3) << "an entity may be chosen twice";
  }
  // One entity inside is enough for a yes: "touching" is not inside, and the answer is still true.
  EXPECT_TRUE(document.Floors->Entities_InsideRect(context, {0, 0}, {9, 9}));
  EXPECT_TRUE(document.Floors->Entities_TouchedRect(context, {0, 0}, {9, 9}));
  // 64 is 1 << 6, so this sets bit 6 alone.
  inside->SetOCFlag(64);
  EXPECT_FALSE(document.Floors->Entities_InsideRect(context, {0, 0}, {9, 9}))
      << "OCFlag bit 6 keeps the entity out of the list-level test";
  EXPECT_TRUE(a1->Entities_InsideRect(context, {0, 0}, {9, 9})) << "but not the node-level one";
  group_a->SetVisible(false);
  EXPECT_FALSE(a1->Entities_InsideRect(context, {0, 0}, {9, 9}) &&
               group_a->Entities_InsideRect(context, {0, 0}, {9, 9}));
}

TEST(TCAD_ChooseList, KeepsTheChoosedFlagInStep) {
  test_support::FakeDocument fake;
  TCAD_EntityList list(&fake, eltStandard);
  auto* first = new RecordingEntity(list, "first");
  auto* second = new RecordingEntity(list, "second");
  list.AddEntity(first);
  list.AddEntity(second);

  TCAD_ChooseList chosen;
  EXPECT_EQ(chosen.Add(first), 0);
  EXPECT_EQ(chosen.Add(second), 1);
  EXPECT_EQ(chosen.GetItem(-1), nullptr);
  EXPECT_EQ(chosen.GetItem(2), nullptr);
  // Replacing an entry unmarks the entity that leaves. From here on "second" stands in the list
  // twice.
  chosen.SetItem(0, second);
  EXPECT_FALSE(first->GetChoosed());
  chosen.Remove(first);  // not in the list
  EXPECT_EQ(chosen.Count(), 2);
  chosen.Move_AllEntities({1, 2, 3});
  // The move runs once per entry, not per entity, so the doubled entity is shifted by 1 twice and
  // ends at x = 2.
  EXPECT_EQ(second->offset.x, 2);
  chosen.Delete(0);
  EXPECT_FALSE(second->GetChoosed()) << "unmarked, though it still stands in the list once";
  EXPECT_EQ(chosen.Count(), 1);
  chosen.Clear();
  EXPECT_FALSE(second->GetChoosed());
  EXPECT_EQ(chosen.Count(), 0);
}

}  // namespace
}  // namespace cad
