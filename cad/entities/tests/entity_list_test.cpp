/*
 * Checks how a list owns its entities, when it notifies and what it answers for them. The fixture
 * counts two events: OnChange, raised for changes of the list and of single entities, and
 * OnDataChange, raised when the list's content changes and passed on to the parent tree node.
 * Tests add entities, reset the counts and then run one operation, so the numbers belong to that
 * operation. Ownership is tested by deleting what the list has let go and leaving the rest to it,
 * so a mistake shows as a double free or a leak under a sanitizer.
 */
#include "cad/entities/entity_list.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "cad/entities/tests/entity_list_doubles.h"

namespace cad {
namespace {

using test_support::FakeDocument;
using test_support::FakeTreeNode;
using test_support::RecordingEntity;

// A standard list on a fake document that counts its events and the write bracket seen by
// them.
class EntityListTest : public ::testing::Test {
 protected:
  EntityListTest() {
    list.SetOnChange([this](TObject* sender) {
      ++changes;
      last_change_sender = sender;
      // The handler runs inside the operation, so it can see whether the write bracket is open at
      // the moment of the event.
      if (list.GetAccessflag() < 1) ++changes_outside_bracket;
    });
    list.SetOnDataChange([this](TObject*) { ++data_changes; });
  }

  // A recording entity made with the list and added to it.
  RecordingEntity* add(const std::string& name, std::string handle = "") {
    // Passed as a raw pointer because AddEntity takes over ownership; tests delete it themselves
    // only after the list has released it.
    auto* e = new RecordingEntity(list, name, 3, 0, true, std::move(handle));
    list.AddEntity(e);
    return e;
  }
  // Leaves changes_outside_bracket alone, so that count covers the whole test, set-up included.
  void reset_counts() { changes = data_changes = 0; }

  FakeDocument document;
  TCAD_EntityList list{&document, eltStandard};
  int changes = 0;
  int data_changes = 0;
  int changes_outside_bracket = 0;
  TObject* last_change_sender = nullptr;
};

TEST(TCAD_EntityListCreate, StartsEmptyWithItsDefaults) {
  FakeDocument document;
  // Made as a block list so that the type read back below must come from the argument.
  TCAD_EntityList list(&document, eltBlock);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.GetAccessflag(), 0);
  EXPECT_EQ(list.GetDocument(), &document);
  EXPECT_EQ(list.GetDrawStyle(), sdLayer);
  EXPECT_EQ(list.GetListType(), eltBlock);
  EXPECT_EQ(list.GetBlockColInx(), 0);
  EXPECT_EQ(list.GetBlockMaterialInfo().LibMaterial, nullptr);
  EXPECT_FALSE(list.GetOnChange());
  EXPECT_FALSE(list.GetOnDataChange());
  EXPECT_EQ(list.GetListFlag(), 0);
  EXPECT_EQ(list.GetParentObject(), nullptr);
  EXPECT_EQ(list.GetBlendColor(), 0x1FFFFFFFu);
  EXPECT_EQ(list.GetBlendIntensity(), 0);
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      EXPECT_EQ(list.GetParentMatrix().val[i][j], IdentityMatrix.val[i][j]);
    }
  }
}

TEST_F(EntityListTest, AddEntityHooksTheEntityAndDrawsAHandle) {
  RecordingEntity* fresh = add("fresh");
  RecordingEntity* preset = add("preset", "FF");
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.GetItem(0), fresh);
  EXPECT_EQ(fresh->GetEntityhandle(), "2A");   // the document's next handle
  EXPECT_EQ(preset->GetEntityhandle(), "FF");  // kept; the seed is not advanced
  EXPECT_EQ(document.seed, 0x2Bu);
  // OnChange is now the list's: an entity change reaches the list's OnChange with the entity.
  reset_counts();
  // The sender is the entity and not the list, and OnDataChange stays silent because the list
  // still holds the same entities.
  fresh->SetLayerID(1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(last_change_sender, fresh);
  EXPECT_EQ(data_changes, 0);
  EXPECT_EQ(changes_outside_bracket, 0);
}

// The preset handle matters: drawing a fresh one changes the entity and would raise OnChange a
// second time.
TEST_F(EntityListTest, AddEntityNotifiesOnceWithAPresetHandle) {
  reset_counts();
  add("e", "10");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(last_change_sender, &list);
  EXPECT_EQ(data_changes, 1);
  // Null is refused, and the count stays at 1.
  EXPECT_FALSE(list.AddEntity(nullptr));
  EXPECT_EQ(list.Count(), 1);
}

TEST(TCAD_EntityListPlain, WithoutDocumentNoHandleIsDrawn) {
  TCAD_EntityList list(nullptr, eltStandard);
  auto* e = new RecordingEntity(list, "e");
  ASSERT_TRUE(list.AddEntity(e));
  EXPECT_EQ(e->GetEntityhandle(), "");
  // Goes through the factory instead of a ready entity, so both ways of adding are shown to cope
  // without a handle source.
  TCAD_Entity* made = list.NewItem(2);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetEntityhandle(), "");
  EXPECT_EQ(list.Count(), 2);
}

TEST_F(EntityListTest, AddEntityWithParentMovesTheEntityOver) {
  TCAD_EntityList other(&document, eltStandard);
  // Made with `other` as parent but not added to it, so no second list owns the entity when this
  // one takes it.
  auto* e = new RecordingEntity(other, "e", 3, 0, true, "7");
  reset_counts();
  ASSERT_TRUE(list.AddEntityWithParent(e));
  EXPECT_EQ(e->GetParentEntityList(), &list);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(data_changes, 1);
  reset_counts();
  // Shows that the hook was moved as well: the change is reported to the new list's OnChange.
  e->SetVisibility(false);
  EXPECT_EQ(changes, 1);
}

TEST_F(EntityListTest, NewItemOfAKindNotMadeAddsNothingButNotifies) {
  // Kind 26 has a copy maker but no default maker, and 100 has neither. For both, NewItem raises
  // its own OnChange but no OnDataChange, as no content changed.
  for (uint8_t kind : {uint8_t{26}, uint8_t{100}}) {
    reset_counts();
    EXPECT_EQ(list.NewItem(kind), nullptr) << int{kind};
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(changes, 1) << int{kind};
    EXPECT_EQ(data_changes, 0);
  }
}

TEST_F(EntityListTest, ItemsOutsideTheRange) {
  RecordingEntity* a = add("a");
  // The list holds one entity, so 1 is the first index past the end.
  for (int32_t index : {-1, 1, 1000}) EXPECT_EQ(list.GetItem(index), nullptr) << index;
  auto* b = new RecordingEntity(list, "b");
  reset_counts();
  // Three calls that must do nothing: an index past the end, a negative one, and null for a valid
  // one. As b is not stored, it still belongs to the test and can be used again below.
  list.SetItem(1, b);
  list.SetItem(-1, b);
  list.SetItem(0, nullptr);
  EXPECT_EQ(list.GetItem(0), a);
  EXPECT_EQ(changes + data_changes, 0);
  list.SetItem(0, b);  // a is not freed: it is ours now
  EXPECT_EQ(list.GetItem(0), b);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(data_changes, 1);
  delete a;
}

TEST_F(EntityListTest, RemoveEntity) {
  RecordingEntity* a = add("a");
  RecordingEntity* b = add("b");
  // On the stack and not in the list, so the removal with freeing must leave it alone; deleting it
  // would be invalid.
  RecordingEntity outsider(list, "outsider");
  reset_counts();
  // True does not mean that something was removed: an absent entity gives the same answer and the
  // same two events.
  EXPECT_TRUE(list.RemoveEntity(&outsider, true));  // absent: notifications only
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(data_changes, 1);
  EXPECT_TRUE(list.RemoveEntity(a, false));
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.GetItem(0), b);
  delete a;                                 // kept alive by the call above
  EXPECT_TRUE(list.RemoveEntity(b, true));  // freed: the sanitizer sees a double free otherwise
  EXPECT_EQ(list.Count(), 0);
}

TEST_F(EntityListTest, ClearNotifiesOnlyWhenThereWasSomething) {
  list.Clear();
  EXPECT_EQ(changes + data_changes, 0);
  add("a");
  add("b");
  reset_counts();
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(data_changes, 1);
}

// Unlike Clear, this raises OnDataChange without OnChange and gives the entities back to the
// caller.
TEST_F(EntityListTest, ClearListOnlyKeepsTheEntitiesAlive) {
  RecordingEntity* a = add("a");
  RecordingEntity* b = add("b");
  reset_counts();
  list.ClearListOnly();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(data_changes, 1);
  EXPECT_EQ(a->GetEntityKind(), 3);  // still alive: ours to free
  delete a;
  delete b;
}

TEST(TCAD_EntityListDestroy, FreesItsEntitiesWithoutNotifyingAnyone) {
  FakeDocument document;
  int events = 0;
  // Declared before the list, so the node outlives the list that points to it.
  FakeTreeNode construction(tree_node_type::kConstruction, true);
  auto list = std::make_unique<TCAD_EntityList>(&document, eltStandard);
  list->SetParentObject(&construction);
  list->SetOnChange([&](TObject*) { ++events; });
  list->SetOnDataChange([&](TObject*) { ++events; });
  list->AddEntity(new RecordingEntity(*list, "a"));
  list->AddEntity(new RecordingEntity(*list, "b"));
  // Adding the two entities raised events and marked the node, so both counts start again to cover
  // destruction alone.
  events = 0;
  construction.marked_changed = 0;
  list.reset();  // the sanitizer reports the entities if they leak
  EXPECT_EQ(events, 0);
  EXPECT_EQ(construction.marked_changed, 0);  // the node is the one freeing its list
}

TEST_F(EntityListTest, DataChangesMarkTheParentNode) {
  FakeTreeNode construction(tree_node_type::kConstruction, true);
  list.SetParentObject(&construction);
  add("a");
  EXPECT_EQ(construction.marked_changed, 1);
  list.Clear();
  EXPECT_EQ(construction.marked_changed, 2);
  // An entity's own change is not a change of the list's content.
  RecordingEntity* b = add("b");
  EXPECT_EQ(construction.marked_changed, 3);
  b->SetThickness(3);
  EXPECT_EQ(construction.marked_changed, 3);
}

// The access flag must be back at 0 after each operation, even when a handler throws. If an
// exception left it raised, the list would look as if a write were still going on.
TEST_F(EntityListTest, WriteBracketIsClosedAfterEveryOperationAndOnFailure) {
  add("a");
  list.Move_AllEntities({1, 0, 0});
  list.ClearAllLtypeELists();
  // Starts with max at the lowest and min at the highest point, so that the first box replaces
  // both.
  TPoint3D hi = MinPoint3D, lo = MaxPoint3D;
  list.max_min_extents(hi, lo);
  EXPECT_EQ(list.GetAccessflag(), 0);
  EXPECT_EQ(changes_outside_bracket, 0);

  // Replaces the counting handler and stays set until the fixture is destroyed, which works
  // because destroying a list raises no events.
  list.SetOnChange([](TObject*) { throw std::runtime_error("handler failed"); });
  EXPECT_THROW(list.Move_AllEntities({1, 0, 0}), std::runtime_error);
  EXPECT_THROW(list.Clear(), std::runtime_error);
  EXPECT_EQ(list.GetAccessflag(), 0);
}

TEST_F(EntityListTest, EntitiesChangedReportsEveryEntity) {
  RecordingEntity* a = add("a");
  RecordingEntity* b = add("b");
  std::vector<TObject*> senders;
  // Set after the entities were added, so just the reports of EntitiesChanged are collected: one
  // per entity, in the order given, with the entity as sender.
  list.SetOnChange([&](TObject* sender) { senders.push_back(sender); });
  list.EntitiesChanged({a, b});
  EXPECT_EQ(senders, (std::vector<TObject*>{a, b}));
}

// Upper and lower case differ, so "1A" passes over "1a"; of two equal handles the one earlier in
// the list is found. An empty handle finds nothing.
TEST_F(EntityListTest, GetEntityByHandleIsExact) {
  add("lower", "1a");
  RecordingEntity* upper = add("upper", "1A");
  add("second upper", "1A");
  EXPECT_EQ(list.GetEntityByHandle("1A"), upper);
  EXPECT_EQ(list.GetEntityByHandle("1B"), nullptr);
  EXPECT_EQ(list.GetEntityByHandle(""), nullptr);
}

TEST_F(EntityListTest, BulkChangesReachEveryEntity) {
  RecordingEntity* a = add("a");
  RecordingEntity* b = add("b");
  list.ChooseAll(true);
  EXPECT_TRUE(a->GetChoosed());
  EXPECT_TRUE(b->GetChoosed());
  list.ChooseAll(false);
  EXPECT_FALSE(b->GetChoosed());
  // Each entity's own Move_ must run, since that override is what shifts `offset`: from 0, y
  // becomes 2 and z becomes 3.
  list.Move_AllEntities({1, 2, 3});
  EXPECT_EQ(a->offset.y, 2);
  EXPECT_EQ(b->offset.z, 3);
}

// The argument is an amount to add to the present capacity, not a total, hence `before + 100`;
// zero is refused.
TEST_F(EntityListTest, ReserveCapacity) {
  EXPECT_FALSE(list.ReserveCapacity(0));
  const size_t before = list.Capacity();
  EXPECT_TRUE(list.ReserveCapacity(100));
  EXPECT_GE(list.Capacity(), before + 100);
  add("a");
  // May shrink the storage, but there must still be room for the entity it holds.
  list.ResetCapacity();
  EXPECT_GE(list.Capacity(), 1u);
  EXPECT_EQ(list.GetAccessflag(), 0);
}

// The handlers are set and the parent node is in place, so a setter that notified would show up in
// one of the three counts.
TEST_F(EntityListTest, PlainSettersStoreWithoutNotifying) {
  FakeTreeNode node(tree_node_type::kGroup, true);
  reset_counts();
  list.SetDrawStyle(sdSelected);
  list.SetBlockColInx(5);
  list.SetParentObject(&node);
  EXPECT_EQ(list.GetDrawStyle(), sdSelected);
  EXPECT_EQ(list.GetBlockColInx(), 5);
  EXPECT_EQ(list.GetParentObject(), &node);
  EXPECT_EQ(changes + data_changes, 0);
  EXPECT_EQ(node.marked_changed, 0);
}

// Without a document, colours and a current view are missing, yet any layer counts as visible.
// With one, the document decides, and its unknown layer 5 is hidden.
TEST(TCAD_EntityListOwner, AnswersTheEntitiesQuestions) {
  FakeDocument document;
  TGLLibMaterial block_material("Block");
  struct Row {
    const char* name;
    EntityListDocument* document;
    TEntityListType type;
    bool standard;
    bool has_colors;
    bool layer_5_visible;  // no such layer in the document
    bool block_material;
  };
  const Row rows[] = {
      {"standard list", &document, eltStandard, true, true, false, false},
      {"block list", &document, eltBlock, false, true, false, true},
      {"line-type list", &document, eltLinetype, false, true, false, false},
      {"no document", nullptr, eltStandard, true, false, true, false},
  };
  for (const Row& r : rows) {
    TCAD_EntityList list(r.document, r.type);
    // Set for each type of list, so the rows show that BlockLibMaterial hands the material out for
    // the block list and holds it back for the others.
    list.SetBlockMaterialInfo({nullptr, &block_material});
    EXPECT_EQ(list.IsStandardList(), r.standard) << r.name;
    EXPECT_EQ(list.ColorLibrary() != nullptr, r.has_colors) << r.name;
    // Shares the colour column, because the fake document has both a colour library and a view,
    // and without a document both are missing.
    EXPECT_EQ(list.HasCurrentView(), r.has_colors) << r.name;
    EXPECT_EQ(list.IsLayerVisible(5), r.layer_5_visible) << r.name;
    EXPECT_EQ(list.BlockLibMaterial() != nullptr, r.block_material) << r.name;
  }
}

}  // namespace
}  // namespace cad
