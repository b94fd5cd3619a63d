/*
 * Checks the tree of floors, groups and constructions a document holds: how nodes are made, found,
 * renamed, copied, moved and removed. Most tests start from the standard tree of one node per
 * level and reach its nodes through the list at the top, document.Floors. Lists own their nodes,
 * nodes own their child lists, and changes travel upwards to the ancestors. A node is matched by
 * its id alone, which matters wherever ids repeat. The last test uses a list without a document.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/document/cad_document.h"
#include "cad/document/tests/document_doubles.h"
#include "platform/exception.h"

namespace cad {
namespace {

using test_support::add_entity;
using test_support::DimensionEntity;
using test_support::RecordingEntity;
using test_support::TextEntity;

// A document holding the standard tree.
class ObjectTreeTest : public ::testing::Test {
 protected:
  ObjectTreeTest() { document.New(true); }

  // These helpers look up index 0 at every call. After an insert in front or a removal they name a
  // different node, so a test that reorders a list keeps its own pointers.
  TUniversalCADObject& floor() { return *document.Floors->Get(0); }
  TUniversalCADObject& group() { return *floor().GetChildList()->Get(0); }
  TUniversalCADObject& construction() { return *group().GetChildList()->Get(0); }

  TCAD_Document document;
};

TEST_F(ObjectTreeTest, StandardTreeHasFloorGroupAndConstruction) {
  struct Row {
    TUniversalCADObject* node;
    int32_t id;
    uint8_t type;
    int32_t parent_id;
  };
  // Types 100, 101 and 102 stand for floor, group and construction. Ids given by the document are
  // negative and count down, and each parent id repeats the id one level up, with 0 at the top.
  const Row rows[] = {
      {&floor(), -100, 100, 0}, {&group(), -101, 101, -100}, {&construction(), -102, 102, -101}};
  for (const Row& r : rows) {
    EXPECT_EQ(r.node->GetName(), "Standard");
    EXPECT_EQ(r.node->GetID(), r.id);
    EXPECT_EQ(r.node->GetTypID(), r.type);
    EXPECT_EQ(r.node->GetParentID(), r.parent_id);
    EXPECT_TRUE(r.node->GetStatus_StandardObject()) << r.id;
    EXPECT_TRUE(r.node->GetVisible());
    EXPECT_TRUE(r.node->GetChanged()) << "a new node counts as changed";
  }
  EXPECT_EQ(document.Floors->Count(), 1);
  EXPECT_EQ(floor().GetChildList()->Count(), 1);
  EXPECT_EQ(group().GetChildList()->Count(), 1);
  ASSERT_NE(construction().GetEntities(), nullptr);
  EXPECT_EQ(construction().GetEntities()->GetParentObject(), &construction());
  // A construction has entities instead of children. Its child list stays null until it is
  // prepared.
  EXPECT_EQ(construction().GetChildList(), nullptr);

  EXPECT_EQ(document.GetCurrentFloor(), &floor());
  EXPECT_EQ(document.GetCurrentGroup(), &group());
  EXPECT_EQ(document.GetCurrentConstruction(), &construction());

  EXPECT_EQ(document.Floors->Level(), 1);
  EXPECT_EQ(floor().GetChildList()->Level(), 2);
  EXPECT_EQ(group().GetChildList()->Level(), 3);
  // Counts the nodes of all levels: one floor, one group and one construction.
  EXPECT_EQ(document.Floors->CountOfAllObjects(), 3);
  EXPECT_EQ(group().GetChildList()->TopList(), document.Floors.get());
  EXPECT_EQ(construction().TopObject(), &floor());
  EXPECT_EQ(construction().NameWithParent("/"), "Standard/Standard/Standard");
}

TEST_F(ObjectTreeTest, SecondGroupIsNoStandardObjectButGetsItsStandardConstruction) {
  TUniversalCADObject* second = floor().GetChildList()->NewGroup("Anker");
  EXPECT_FALSE(second->GetStatus_StandardObject());
  // The standard tree used -100 to -102, so the group takes -103 and the construction made along
  // with it -104.
  EXPECT_EQ(second->GetID(), -103);
  ASSERT_EQ(second->GetChildList()->Count(), 1);
  TUniversalCADObject* inner = second->GetChildList()->Get(0);
  EXPECT_EQ(inner->GetName(), "Standard");
  EXPECT_EQ(inner->GetID(), -104);
  EXPECT_TRUE(inner->GetStatus_StandardObject());
  EXPECT_EQ(document.GetCurrentGroup(), second);
  // Making a group moves the current construction too, so that it lies inside the current group.
  EXPECT_EQ(document.GetCurrentConstruction(), inner);

  TUniversalCADObject* more = second->GetChildList()->NewConstruction("Platte");
  EXPECT_FALSE(more->GetStatus_StandardObject());
  EXPECT_EQ(document.GetCurrentConstruction(), more);
}

TEST_F(ObjectTreeTest, SearchesWalkThePreOrderAndStopAtTheFirstMatch) {
  TUniversalCADObject* second = floor().GetChildList()->NewGroup("Anker");
  second->SetSortOrder(7);
  construction().SetSortOrder(7);
  TUniversalCADList& floors = *document.Floors;

  EXPECT_EQ(floors.SearchObjectByName("standard", false, true), &floor());
  // The second argument limits the search to one level, the third ignores case. "standard"
  // therefore finds the floor only with the third one set.
  EXPECT_EQ(floors.SearchObjectByName("standard", false, false), nullptr);
  EXPECT_EQ(floors.SearchObjectByName("ANKER", false, true), second);
  EXPECT_EQ(floors.SearchObjectByName("Anker", true, false), nullptr) << "one level only";
  EXPECT_EQ(floors.SearchObjectByID(-104, false), second->GetChildList()->Get(0));
  // The node with this id lies two levels below the floors, out of reach for a search of one
  // level.
  EXPECT_EQ(floors.SearchObjectByID(-104, true), nullptr);
  EXPECT_EQ(floors.SearchObjectByID(-5, false), nullptr);
  // The construction of the first group comes before the second group in pre-order.
  EXPECT_EQ(floors.SearchObjectBySortOrder(7, false), &construction());
  EXPECT_EQ(floors.SearchObjectByEntityList(construction().GetEntities(), false), &construction());
  // A null entity list finds nothing, although not every node need have a list of its own.
  EXPECT_EQ(floors.SearchObjectByEntityList(nullptr, false), nullptr);
}

TEST_F(ObjectTreeTest, UniqueNamesAppendTheSmallestFreeNumber) {
  TUniversalCADList& floors = *document.Floors;
  // The plain name is taken, so the first free number is appended. An unused name and an empty one
  // come back as they are.
  EXPECT_EQ(floors.FindName_AlsEindeutig("Standard"), "Standard1");
  EXPECT_EQ(floors.FindName_AlsEindeutig("Neu"), "Neu");
  EXPECT_EQ(floors.FindName_AlsEindeutig(""), "");
  group().GetChildList()->NewConstruction("Standard1");
  // Standard1 now belongs to a construction two levels below the list asked, so the search for a
  // free name covers the whole tree.
  EXPECT_EQ(floors.FindName_AlsEindeutig("Standard"), "Standard2");
}

TEST_F(ObjectTreeTest, StatusChangedReachesEveryAncestor) {
  // New nodes count as changed, so the status is cleared first, otherwise the checks below would
  // pass without any change.
  for (TUniversalCADObject* node : {&floor(), &group(), &construction()}) node->ResetStatus();
  construction().SetName("Platte");
  EXPECT_TRUE(construction().GetStatus_Changed());
  EXPECT_TRUE(group().GetStatus_Changed());
  EXPECT_TRUE(floor().GetStatus_Changed());

  for (TUniversalCADObject* node : {&floor(), &group(), &construction()}) node->ResetStatus();
  construction().SetVisible(true);  // unchanged value
  // Setting the value a node already has marks neither it nor its ancestors.
  EXPECT_FALSE(floor().GetStatus_Changed());
  construction().SetStatus_Deleted(true);
  EXPECT_TRUE(construction().GetStatus_Deleted());
  EXPECT_FALSE(construction().GetStatus_Changed()) << "the deleted bit alone marks nothing";

  // An entity added to the construction's list marks the construction changed.
  for (TUniversalCADObject* node : {&floor(), &group(), &construction()}) node->ResetStatus();
  // The entity list reports to its construction, and from there the mark climbs to the floor.
  add_entity(construction(), "line");
  EXPECT_TRUE(floor().GetStatus_Changed());
}

TEST_F(ObjectTreeTest, VisibilityAndPickingFlagsLookAtTheAncestors) {
  EXPECT_TRUE(construction().Parentsvisible());
  group().SetVisible(false);
  EXPECT_FALSE(construction().Parentsvisible());
  // A hidden group affects what lies below it, not the floor above.
  EXPECT_TRUE(floor().Parentsvisible());
  // The group is still hidden here, so picking does not depend on visibility. It has its own flag,
  // which is followed up to the floor.
  EXPECT_TRUE(construction().GetShellFangWithParents());
  floor().SetShellFang(false);
  EXPECT_FALSE(construction().GetShellFangWithParents());
}

TEST_F(ObjectTreeTest, RemoveFindsTheFirstNodeWithTheSameId) {
  TUniversalCADList& list = *group().GetChildList();
  // The list now holds Standard, first and second at 0, 1 and 2, the last two sharing id 5.
  TUniversalCADObject* first = list.NewItem(5, 102, "first");
  TUniversalCADObject* second = list.NewItem(5, 102, "second");
  EXPECT_EQ(list.IndexOfObject(second), 1) << "the comparer matches the first of id 5";
  // Removes by id, not by pointer: asked for "second", it takes out and frees "first", and
  // "second" moves up to index 1.
  list.Remove(second, true, true);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Get(1), second);
  EXPECT_EQ(list.IndexOfName("first"), -1);
  (void)first;  // freed by Remove
}

TEST_F(ObjectTreeTest, IndexErrorsAndInsert) {
  TUniversalCADList& list = *document.Floors;
  EXPECT_THROW((void)list.Get(1), platform::EArgumentOutOfRangeException);
  EXPECT_THROW((void)list.Get(-1), platform::EArgumentOutOfRangeException);
  EXPECT_THROW(list.Exchange(0, 3), platform::EArgumentOutOfRangeException);
  EXPECT_THROW(list.Delete(2, true, true), platform::EArgumentOutOfRangeException);

  // The unique_ptr keeps the node until the list has accepted it. Insert answers a bad index with
  // false, where Get, Exchange and Delete throw, and the node then still belongs to the caller.
  auto node = std::make_unique<TUniversalCADObject>(9, 100, 0, "Insert", &list);
  EXPECT_FALSE(list.Insert(5, node.get()));
  ASSERT_TRUE(list.Insert(0, node.get()));
  // Released only after the insert succeeded, as from now on the list owns the node and Delete
  // below frees it.
  TUniversalCADObject* inserted = node.release();
  EXPECT_EQ(list.Get(0), inserted);
  list.Exchange(0, 1);
  EXPECT_EQ(list.Get(1), inserted);
  list.Move(1, 0);
  EXPECT_EQ(list.Get(0), inserted);
  // With the inserted node back in front, the standard floor stands at index 1.
  EXPECT_EQ(list.IndexOfID(-100), 1);
  list.Delete(0, true, true);
  EXPECT_EQ(list.Count(), 1);
}

TEST_F(ObjectTreeTest, AddWithParentTakesTheListsParent) {
  TUniversalCADList& list = *group().GetChildList();
  // The node starts with a made-up parent id of 77 and no list. AddWithParent must replace both by
  // those of the list.
  auto* node = new TUniversalCADObject(3, 102, 77, "Lose", nullptr);
  list.AddWithParent(node);
  EXPECT_EQ(node->GetParentList(), &list);
  EXPECT_EQ(node->GetParentID(), -101);
  EXPECT_EQ(node->ParentNode(), &group());
}

TEST_F(ObjectTreeTest, ComparerOrdersByIdOnly) {
  TUniversalCADObject a(-5, 102, 0, "z", nullptr);
  TUniversalCADObject b(3, 101, 0, "a", nullptr);
  TUniversalCADObject c(3, 100, 0, "b", nullptr);
  const TUniversalCADComparer comparer;
  // Names and types would order these two the other way round, so only the ids, -5 and 3, can give
  // this result.
  EXPECT_EQ(comparer.Compare(&a, &b), -1);
  EXPECT_EQ(comparer.Compare(&b, &a), 1);
  // Equal ids compare as equal even with different type and name, which is why a lookup by node
  // can meet another one first.
  EXPECT_EQ(comparer.Compare(&b, &c), 0);
}

TEST_F(ObjectTreeTest, ParentIdReplacementReportsTheLastStep) {
  TUniversalCADList& floors = *document.Floors;
  for (TUniversalCADObject* node : {&floor(), &group(), &construction()}) node->ResetStatus();
  // The construction's parent id matches in the last child list searched.
  EXPECT_TRUE(floors.FindAndReplace_ParentID(-101, -200, true, false));
  EXPECT_EQ(construction().GetParentID(), -200);
  EXPECT_TRUE(construction().GetStatus_Changed());
  // The group matches, but a later child list without a match sets the answer back.
  EXPECT_FALSE(floors.FindAndReplace_ParentID(-100, -300, false, false));
  EXPECT_EQ(group().GetParentID(), -300);
  // Puts the group's parent id back from -300 to -100.
  EXPECT_TRUE(floors.FindAndReplace_ParentID(-300, -100, false, true));
}

TEST_F(ObjectTreeTest, AssignCopiesTheWholeSubtree) {
  TUniversalCADObject* copy = document.Floors->CopyItem(&floor(), false, false, true);
  ASSERT_EQ(document.Floors->Count(), 2);
  EXPECT_EQ(copy->GetName(), "Standard");
  // The copy keeps the ids of its source, so the tree now holds each of them twice.
  EXPECT_EQ(copy->GetID(), -100);
  ASSERT_TRUE(copy->HasObjectChilds());
  TUniversalCADObject* group_copy = copy->GetChildList()->Get(0);
  EXPECT_EQ(group_copy->GetID(), -101);
  // The copied children must hang below the copy and not below the node they were copied from.
  EXPECT_EQ(group_copy->ParentNode(), copy);
  ASSERT_TRUE(group_copy->HasObjectChilds());
  EXPECT_EQ(group_copy->GetChildList()->Get(0)->GetID(), -102);
  EXPECT_NE(group_copy, &group());

  // A node copied onto itself keeps its subtree.
  floor().Assign(&floor(), true, true);
  EXPECT_EQ(floor().GetChildList()->Count(), 1);
  // A node copied from its own child keeps a sound tree.
  floor().Assign(&group(), true, true);
  EXPECT_EQ(floor().GetName(), "Standard");
  EXPECT_EQ(floor().GetTypID(), 101);
  ASSERT_EQ(floor().GetChildList()->Count(), 1);
  EXPECT_EQ(floor().GetChildList()->Get(0)->GetTypID(), 102);
}

TEST_F(ObjectTreeTest, AssignWithUncopyableEntitiesLeavesTheNodeAlone) {
  // An entity of type 200 cannot be copied, and it makes every copy of this construction fail.
  add_entity(construction(), "odd", 200);
  TUniversalCADObject* target = group().GetChildList()->NewConstruction("Ziel");
  EXPECT_THROW(target->Assign(&construction(), true, false), EEntityCopyError);
  // The name is untouched after the exception, so the entities are copied before the node takes
  // over any other value.
  EXPECT_EQ(target->GetName(), "Ziel");
  EXPECT_THROW(document.Floors->CopyItem(&construction(), true, false, false), EEntityCopyError);
  EXPECT_EQ(document.Floors->Count(), 1) << "no placeholder node stays behind";
}

TEST_F(ObjectTreeTest, EntitiesAreFoundByHandleAndUsageAcrossTheTree) {
  TUniversalCADObject* second = floor().GetChildList()->NewGroup("Anker");
  TUniversalCADObject& inner = *second->GetChildList()->Get(0);
  // The line goes to layer 4 in the second group and the text to the first, so no single
  // construction could answer all the queries.
  RecordingEntity* line = add_entity(inner, "line", 2, 4);
  line->SetLineTypeID(3);
  add_entity<TextEntity>(construction(), "Beschriftung");
  add_entity<DimensionEntity>(inner, "1F");
  TUniversalCADList& floors = *document.Floors;

  EXPECT_EQ(floors.GetEntityByHandle(line->GetEntityhandle(), false), line);
  // The entity lies in a construction two levels down, so the search of one level misses it.
  EXPECT_EQ(floors.GetEntityByHandle(line->GetEntityhandle(), true), nullptr);
  EXPECT_EQ(floors.GetEntityByHandle("nope", false), nullptr);

  struct Row {
    const char* query;
    bool used;
    bool expected;
  };
  const Row rows[] = {
      {"layer 4", floors.IsLayerUsed(4), true},
      {"layer 5", floors.IsLayerUsed(5), false},
      {"line type 3", floors.IsLTypeUsed(3), true},
      {"line type 8", floors.IsLTypeUsed(8), false},
      {"style", floors.IsStyleUsed("Beschriftung"), true},
      {"style other case", floors.IsStyleUsed("beschriftung"), false},
      {"dimension style", floors.IsDimStyleUsed("1F"), true},
      {"dimension style other", floors.IsDimStyleUsed("20"), false},
  };
  for (const Row& r : rows) EXPECT_EQ(r.used, r.expected) << r.query;
}

TEST_F(ObjectTreeTest, DeleteNotUsedEntitiesKeepsTheListedHandles) {
  RecordingEntity* keep = add_entity(construction(), "keep");
  add_entity(construction(), "drop");
  // Adding the two entities marked the construction, so the status is cleared to show that the
  // deletion marks it by itself.
  construction().ResetStatus();
  document.Floors->DeleteNotUsedEntities({keep->GetEntityhandle()});
  ASSERT_EQ(construction().GetEntities()->Count(), 1);
  EXPECT_EQ(construction().GetEntities()->GetItem(0), keep);
  EXPECT_TRUE(construction().GetStatus_Changed());
}

TEST_F(ObjectTreeTest, DeleteEmptyObjectsFreesMarksOrKeeps) {
  TUniversalCADList& constructions = *group().GetChildList();
  // The positive id 12 decides its fate: an empty node with such an id stays in the list marked
  // deleted, while one with a negative id is freed.
  constructions.NewItem(12, 102, "leer mit Nummer")->Initialize_Standard();  // only marked
  add_entity(*constructions.NewConstruction("voll"), "line");                // has entities: kept
  TUniversalCADObject* parent = constructions.NewConstruction("Eltern");
  parent->PrepareChildList();
  add_entity(*parent->GetChildList()->NewConstruction("Kind"), "line");  // entities below
  constructions.NewConstruction("leer");  // negative id: freed; it is the current one

  document.Floors->DeleteEmptyObjects();

  std::vector<std::string> names;
  for (int32_t i = 0; i < constructions.Count(); ++i) {
    names.push_back(constructions.Get(i)->GetName());
  }
  // "leer" is gone. The standard construction has no entities either, but is kept and not marked.
  EXPECT_EQ(names, (std::vector<std::string>{"Standard", "leer mit Nummer", "voll", "Eltern"}));
  EXPECT_TRUE(constructions.Get(1)->GetStatus_Deleted());
  // The document must drop its pointer to a freed node. It does not pick another construction in
  // its place.
  EXPECT_EQ(document.GetCurrentConstruction(), nullptr) << "the current one was freed";
  EXPECT_FALSE(constructions.Get(0)->GetStatus_Deleted());
  // The parent has no entities of its own and is kept for those of its child.
  EXPECT_FALSE(constructions.Get(3)->GetStatus_Deleted());
}

TEST(TUniversalCADListWithoutDocument, RefusesStandardNodes) {
  TUniversalCADList list(nullptr, nullptr);
  EXPECT_THROW(list.NewFloor("x"), ECADObjectTreeError);
  EXPECT_THROW(list.Initialize_Standard(102), ECADObjectTreeError);
  // An unknown type is answered with null, while the known type 102 throws because there is no
  // document to ask.
  EXPECT_EQ(list.Initialize_Standard(7), nullptr);
  // The refused calls must not leave a half-made node in the list.
  EXPECT_EQ(list.Count(), 0);
  // A plain node needs no document, and without a parent its parent id is 0.
  TUniversalCADObject* node = list.NewItem(1, 100, "plain");
  EXPECT_EQ(node->GetParentID(), 0);
  EXPECT_EQ(node->GetCADDocument(), nullptr);
}

}  // namespace
}  // namespace cad
