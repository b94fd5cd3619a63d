/*
 * Tests the save list after a server's answer has been applied. The answers are made here: copies
 * of the save list with verdicts and new ids put in, so sent and answered objects pair up by
 * position. Update_SavedListFromServer then writes the ids into the local objects and fills the
 * save list's records, which the callback and propagation tests use to renumber other lists that
 * still name the old ids. The removal tests need no answer: they build lists with negative, local
 * ids and check what is taken out.
 */
#include "objectlist/server/server_save.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/numbers/number_lists.h"
#include "objectlist/properties/pr_choose.h"
#include "objectlist/properties/pr_graphic_link.h"
#include "objectlist/properties/pr_number.h"
#include "objectlist/properties/pr_table.h"
#include "objectlist/properties/pr_text.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/row_property_list.h"
#include "objectlist/tests/unilist_test_support.h"

namespace objectlist {
namespace {

using test_support::ids;
using test_support::index_message;
using test_support::MessageLog;
using test_support::names;
using test_support::TableDefinition;

using Call = std::vector<int32_t>;  // ObjectArt and the eight ids of one callback

// Captures the vector by reference, so it has to outlive the returned callback. The order of the
// numbers is art, old and new id, old and new second id, old and new property id, old and new
// detail id.
TAfterIDChangeProc recorder(std::vector<Call>& calls) {
  return [&calls](int32_t art, int32_t old_id, int32_t new_id, uint8_t old_id2, uint8_t new_id2,
                  int32_t old_prop, int32_t new_prop, int32_t old_detail, int32_t new_detail) {
    calls.push_back(
        {art, old_id, new_id, old_id2, new_id2, old_prop, new_prop, old_detail, new_detail});
  };
}

// A save list whose memories were filled by a server's answer: objects -2 (type -5) and -3
// (type 6) became 100 and 101 on page 1; property -1 of the first became 200; one table row
// and one column of it were renumbered too.
struct AnsweredSave {
  // Declared before save, and so destroyed after it: save's copies and records point at objects of
  // this list.
  TUniversalList local;
  TUniversalSaveList save;
  AnsweredSave() {
    TUniversalObject* first = local.NewItem(-2, 0, -5, "first");
    first->PreparePropertyList()->NewItem(-1, "p", pkText);
    local.NewItem(-3, 0, 6, "second");
    // Has to be on before the update, which records new ids while it applies them.
    save.SetSaveNewValues(true);
    local.GetList_With_Changes(&save, stAllChanging, 0);
    TUniversalList answer;
    // A copy of the save list has the same objects in the same order, which the pairing by
    // position needs.
    answer.Assign(&save, false, true, 0, false);
    const std::vector<std::tuple<int32_t, uint8_t, int32_t>> new_ids = {{100, 1, 5}, {101, 1, 6}};
    for (int32_t i = 0; i < 2; ++i) {
      TUniversalObject* o = answer.Get(i);
      o->SetServerInfo(siPrivateNew);
      o->SetID(std::get<0>(new_ids[i]));
      o->SetID2(std::get<1>(new_ids[i]));
      o->SetTypID(std::get<2>(new_ids[i]));
    }
    // A property needs a verdict of its own; with siPrivateNew on the object alone its id -1 would
    // stay.
    answer.Get(0)->GetProps()->Get(0)->SetPropServerInfo(siPrivateNew);
    answer.Get(0)->GetProps()->Get(0)->SetID(200);
    EXPECT_EQ(save.Update_SavedListFromServer(&answer, false, true, false), 0);
  }
};

TEST(ServerSaveMemory, RecordsInWalkOrderAndIndexChecked) {
  AnsweredSave s;
  ASSERT_EQ(s.save.GetCountOfSavedNewObject(), 2);
  const RcSavedNewObjectMemory first = s.save.GetSavedNewObject(0);
  EXPECT_EQ(std::tie(first.OldID, first.OldID2, first.NewID, first.NewID2, first.OldTypID,
                     first.NewTypID),
            std::make_tuple(-2, uint8_t{0}, 100, 1, -5, 5));
  EXPECT_EQ(first.Referenz, s.local.Get(0));
  EXPECT_EQ(s.save.GetSavedNewObject(1).OldID, -3);
  ASSERT_EQ(s.save.GetCountOfSavedNewProps(), 1);
  const RcSavedNewPropMemory prop = s.save.GetSavedNewProps(0);
  // The owner is named by its new ids 100, 1 and 5, because the object takes its ids before its
  // properties are applied; just the property id has an old half.
  EXPECT_EQ(std::tie(prop.ID, prop.ID2, prop.TypID, prop.OldPropID, prop.NewPropID),
            std::make_tuple(100, 1, 5, -1, 200));
  EXPECT_EQ(prop.PropReferenz, s.local.Get(0)->GetProps()->Get(0));
  EXPECT_EQ(s.save.GetCountOfSavedNewShortProps(), 0);
  EXPECT_EQ(s.save.GetCountOfDeletedShortProps(), 0);

  MessageLog log;
  // One past the end of two records gives a record without a reference and a message with the
  // wrong index and the last valid one; with no records at all the latter is -1.
  EXPECT_EQ(s.save.GetSavedNewObject(2).Referenz, nullptr);
  EXPECT_EQ(log.last(), index_message(2, 1));
  EXPECT_EQ(s.save.GetDeletedProps(0).PropReferenz, nullptr);
  EXPECT_EQ(log.last(), index_message(0, -1));
  // With messages switched off the same kind of mistake throws instead.
  UniList_ShowIndexErrors = false;
  EXPECT_THROW(s.save.GetSavedNewTableRows(0), EUniListIndexError);

  s.save.ClearMemory();
  EXPECT_EQ(s.save.GetCountOfSavedNewObject(), 0);
  EXPECT_EQ(s.save.GetCountOfSavedNewProps(), 0);
}

TEST(ServerSaveMemory, IdChangeCallbacks) {
  AnsweredSave s;
  std::vector<Call> calls;
  // The second ids go from 0 to 1 in the fourth and fifth slot; property and detail slots stay 0.
  s.save.AfterObjectIDChangeUpdate(9, false, recorder(calls));
  EXPECT_EQ(calls,
            (std::vector<Call>{{9, -2, 100, 0, 1, 0, 0, 0, 0}, {9, -3, 101, 0, 1, 0, 0, 0, 0}}));
  calls.clear();
  // With true the type ids take the place of the object ids. The second object is reported
  // although its type 6 did not change, and the second ids are 0.
  s.save.AfterObjectIDChangeUpdate(9, true, recorder(calls));
  EXPECT_EQ(calls, (std::vector<Call>{{9, -5, 5, 0, 0, 0, 0, 0, 0}, {9, 6, 6, 0, 0, 0, 0, 0, 0}}));
  calls.clear();
  s.save.AfterZuordnungIDChangeUpdate(3, 44, recorder(calls));
  EXPECT_EQ(calls, (std::vector<Call>{{3, -2, 100, 0, 1, 44, 44, 0, 0},
                                      {3, -3, 101, 0, 1, 44, 44, 0, 0}}));
  calls.clear();
  // Without a list there is one call per renumbered property, with the type id 5 in both id slots.
  s.save.AfterPropIDChangeUpdate(2, true, nullptr, recorder(calls));
  EXPECT_EQ(calls, (std::vector<Call>{{2, 5, 5, 0, 0, -1, 200, 0, 0}}));

  // Once per object of type 5 in a list and all its descendants, depth first.
  TUniversalList users;
  TUniversalObject* u1 = users.NewItem(7, 2, 5, "u1");
  u1->PrepareChildList()->NewItem(8, 0, 5, "u11");
  users.NewItem(9, 0, 6, "other");
  users.NewItem(10, 0, 5, "u2");
  calls.clear();
  // With a list the id slots name the object that uses the type, old and new being equal, and the
  // property slots carry -1 and 200. Object 9 is of type 6 and left out.
  s.save.AfterPropIDChangeUpdate(2, false, &users, recorder(calls));
  EXPECT_EQ(calls, (std::vector<Call>{{2, 7, 7, 2, 2, -1, 200, 0, 0},
                                      {2, 8, 8, 0, 0, -1, 200, 0, 0},
                                      {2, 10, 10, 0, 0, -1, 200, 0, 0}}));
  calls.clear();
  TUniversalList empty;
  // An empty list gives no call, whereas nullptr above gives one per property.
  s.save.AfterPropIDChangeUpdate(2, false, &empty, recorder(calls));
  s.save.AfterTableRowIDChangeUpdate(1, recorder(calls));  // no rows remembered
  EXPECT_TRUE(calls.empty());
}

TEST(ServerSaveMemory, NothingRememberedWhenSwitchedOff) {
  TUniversalList local;
  local.NewItem(-2, 0, 5, "new");
  TUniversalSaveList save;
  EXPECT_FALSE(save.GetSaveNewValues() || save.GetSaveDeletedValues() ||
               save.GetSaveNewTableRows() || save.GetSaveDeletedTableRows() ||
               save.GetSaveNewTableCols());
  local.GetList_With_Changes(&save, stAllChanging, 0);
  TUniversalList answer;
  answer.Assign(&save, false, true, 0, false);
  answer.Get(0)->SetServerInfo(siPrivateNew);
  answer.Get(0)->SetID(77);
  EXPECT_EQ(save.Update_SavedListFromServer(&answer, false, false, false), 0);
  // The new id still reaches the local object; the switch governs the record, not the update.
  EXPECT_EQ(local.Get(0)->GetID(), 77);
  EXPECT_EQ(save.GetCountOfSavedNewObject(), 0);
  std::vector<Call> calls;
  save.AfterObjectIDChangeUpdate(1, false, recorder(calls));
  EXPECT_TRUE(calls.empty());
}

TEST(ServerSavePropagation, ObjectIdsTypeIdsAndParents) {
  AnsweredSave s;
  // Another list still names the old ids.
  TUniversalList other;
  TUniversalObject* twin = other.NewItem(-2, 0, -5, "twin");
  // Sits in a child list and has the old type -5, so the passes must reach nested objects and
  // replace type ids wherever they occur, not just in the twin of the renumbered object.
  TUniversalObject* twin_child = twin->PrepareChildList()->NewItem(-3, 0, -5, "second twin");
  TUniversalObject* child = other.NewItem(5, 0, 1, "child of first");
  // Refers to the renumbered objects by id alone, -2 as parent and -3 as assignment, without being
  // in a child list of theirs.
  child->SetParentID(-2);
  child->SetZuordnungNr(-3);
  // Clears the marks left by the setup, so that the check at the end shows what the passes
  // themselves do.
  other.InitializeSearchNext(stAll, orNormal);
  while (TUniversalObject* o = other.GetNextObject()) o->ResetStatus(false);

  s.save.Update_SavedObjectIDDefinition(&other);
  EXPECT_EQ(twin->GetID(), 100);
  EXPECT_EQ(twin->GetID2(), 1);
  EXPECT_EQ(twin_child->GetID(), 101);
  s.save.Update_SavedTypIDDefinition(&other);
  EXPECT_EQ(twin->GetTypID(), 5);
  EXPECT_EQ(twin_child->GetTypID(), 5);  // every object with the old type id
  // True reports that something was replaced; the second run finds no old parent id any more and
  // gives false.
  EXPECT_TRUE(s.save.Update_SavedZuordnungID_Definition(&other));
  EXPECT_EQ(child->GetParentID(), 100);
  EXPECT_EQ(child->GetParentID2(), 1);
  EXPECT_FALSE(s.save.Update_SavedZuordnungID_Definition(&other));  // nothing left to do
  s.save.Update_SavedTypImageIDDefinition(&other);
  EXPECT_EQ(child->GetZuordnungNr(), 101);
  // Following the server's ids must not make the objects look changed.
  for (TUniversalObject* o : {twin, twin_child, child}) EXPECT_FALSE(o->GetStatus_Changed());

  TUniversalList empty;
  EXPECT_FALSE(s.save.Update_SavedZuordnungID_Definition(&empty));
  s.save.Update_SavedObjectIDDefinition(nullptr);
}

// A save list with two remembered new objects; the first kept its ids.
struct UnchangedFirstRecord {
  TUniversalList local;
  TUniversalSaveList save;
  UnchangedFirstRecord() {
    local.NewItem(-7, 0, 5, "kept")->SetZuordnungNr(0);
    local.NewItem(-3, 0, 6, "renumbered");
    save.SetSaveNewValues(true);
    local.GetList_With_Changes(&save, stAllChanging, 0);
    TUniversalList answer;
    answer.Assign(&save, false, true, 0, false);
    answer.Get(0)->SetServerInfo(siPrivateNew);  // answered with the same ids
    answer.Get(1)->SetServerInfo(siPrivateNew);
    answer.Get(1)->SetID(30);
    save.Update_SavedListFromServer(&answer, false, false, false);
  }
};

TEST(ServerSavePropagation, ARecordWithUnchangedIdsNeitherStopsNorLoops) {
  UnchangedFirstRecord s;
  ASSERT_EQ(s.save.GetCountOfSavedNewObject(), 2);
  EXPECT_EQ(s.save.GetSavedNewObject(0).OldID, s.save.GetSavedNewObject(0).NewID);
  TUniversalList other;
  TUniversalObject* a = other.NewItem(-7, 0, 1, "a");
  TUniversalObject* b = other.NewItem(-3, 0, 1, "b");
  a->SetZuordnungNr(-7);
  b->SetZuordnungNr(-3);
  s.save.Update_SavedObjectIDDefinition(&other);
  // The first record, -7 to -7, must not end the pass, or -3 would not become 30.
  EXPECT_EQ(ids(other), (std::vector<int32_t>{-7, 30}));
  s.save.Update_SavedTypImageIDDefinition(&other);  // -7 to -7 must not run for ever
  EXPECT_EQ(a->GetZuordnungNr(), -7);
  EXPECT_EQ(b->GetZuordnungNr(), 30);
}

TEST(ServerSavePropagation, PropertyIdsUnitsLinksAndPages) {
  AnsweredSave s;
  TUniversalList other;
  // Values of type 5 name property -1; definitions refer to unit -2, to condition -1, to the
  // source object -2, and graphic links to drawing -2 of type 5 (the low byte of type -5 is 251).
  TUniversalObject* user = other.NewItem(1, 0, 5, "user");
  // Both values have id -1, but their objects are of type 5 and 6, so just the first belongs to
  // the renumbered property.
  user->PreparePropertyListShort()->NewItem(nullptr, pkText)->SetID(-1);
  TUniversalObject* foreign = other.NewItem(2, 0, 6, "foreign");
  foreign->PreparePropertyListShort()->NewItem(nullptr, pkText)->SetID(-1);
  TPropertyList* props = user->PreparePropertyList();
  auto* number = static_cast<TPr_LongInt*>(props->NewItem(-9, "n", pkLongInt));
  number->SetUnitDefID(-2);
  number->SetSourceConditionPropID(-1);
  number->SetPropSourceIDex(1, -2);
  auto* link =
      dynamic_cast<TPr_GraphicLink_Short*>(user->GetShortProps()->NewItem(nullptr, pkGraphicLink));
  link->SetGraphicTyp(251);
  link->SetZeichnungsID(-2);
  link->SetLinkPropertyPageID(-3);
  // Its own id is the id of a renumbered object, -2, which Update_SavedLinkZuordnungDefinition
  // replaces by 100.
  TPropertyObject* named =
      foreign->PreparePropertyList()->NewItem(-2, "named by object id", pkText);
  for (TCustomPropertyObject* p :
       std::vector<TCustomPropertyObject*>{number, link, named, user->GetShortProps()->Get(0)})
    p->ResetStatus(false, false);

  // The property record holds the owner's new type id 5, which is why values of type 5 match.
  s.save.Update_SavedPropIDDefinition(&other);
  EXPECT_EQ(user->GetShortProps()->Get(0)->GetID(), 200);
  EXPECT_EQ(foreign->GetShortProps()->Get(0)->GetID(), -1);  // another type
  s.save.Update_SavedUnitIDDefinition(&other);
  EXPECT_EQ(number->GetUnitDefID(), 100);
  s.save.Update_SavedConditionPropIDDefinition(&other);
  EXPECT_EQ(number->GetSourceConditionPropID(), 200);
  // Takes the second id along: source -2 becomes 100 and 1. Slot 2 names no local id, so the next
  // call has nothing to replace.
  EXPECT_TRUE(s.save.Update_SavedPropSourceIDDefinition(&other, 1));
  EXPECT_EQ(number->GetPropSourceIDex(1), 100);
  EXPECT_EQ(number->GetPropSourceID2ex(1), 1);
  EXPECT_FALSE(s.save.Update_SavedPropSourceIDDefinition(&other, 2));
  s.save.Update_SavedGraphicIDDefinition(&other);
  EXPECT_EQ(link->GetZeichnungsID(), 100);
  s.save.Update_SavedPropertyPageIDDefinitionForGraphicLinks(&other);
  EXPECT_EQ(link->GetLinkPropertyPageID(), 101);
  EXPECT_TRUE(s.save.Update_SavedLinkZuordnungDefinition(&other, false));
  EXPECT_EQ(named->GetID(), 100);
  EXPECT_FALSE(s.save.Update_SavedLinkZuordnungDefinition(nullptr, false));
  for (TCustomPropertyObject* p :
       std::vector<TCustomPropertyObject*>{number, link, named, user->GetShortProps()->Get(0)})
    EXPECT_FALSE(p->GetStatus_Changed());

  TIntegerList2D pages(2);
  pages.NewItem();
  pages.Put(0, 0, -5);
  pages.Put(0, 1, -5);
  s.save.Update_SavedTypIDDefinitionForLastPropertyPages(&pages);
  EXPECT_EQ(pages.Get(0, 0), 5);
  EXPECT_EQ(pages.Get(0, 1), -5);  // column 0 only
  TIntegerDoubleList parted;
  parted.NewItem(-3, 1.5);
  s.save.Update_SavedIDDefinitionForPartedPropertyPages(&parted);
  EXPECT_EQ(parted.Get(0).IntValue, 101);
}

TEST(ServerSaveRemoval, ObjectsWithANegativeTypeIdTakeTheirDependantsAlong) {
  TUniversalSaveList save;
  save.NewItem(1, 0, 3, "keep");
  // The negative type id is what gets this object removed; its dependants have type 3 and go
  // because of their parent id.
  save.NewItem(2, 0, -5, "new type");
  TUniversalObject* dependant = save.NewItem(3, 0, 3, "dependant");
  dependant->SetParentID(2);
  save.NewItem(4, 0, 3, "second dependant")->SetParentID(2);
  // Depends on 2 through 3, so one step along the parent ids is not enough.
  save.NewItem(5, 0, 3, "dependant of a dependant")->SetParentID(3);
  save.NewItem(6, 0, 3, "other page")->SetParentID(2);
  // The parent is matched by both ids: 2 with second id 1 is not object 2 with second id 0, so
  // this object stays.
  save.Get(5)->SetParentID2(1);
  // A circle of parent ids, and an object that names itself as its parent.
  save.NewItem(7, 0, -1, "circle a")->SetParentID(8);
  save.NewItem(8, 0, 3, "circle b")->SetParentID(7);
  TUniversalObject* self = save.NewItem(9, 0, -2, "self");
  self->SetParentID(9);
  self->PrepareChildList()->NewItem(10, 0, 3, "nested");  // parent id 9 from its list

  int32_t children = -1;
  // The three with a negative type: 2, 7 and 9.
  EXPECT_EQ(save.RemoveObjects_WithNegativeTypID(children), 3);
  // Three for object 2, namely 3, 4 and 5; then 8 for object 7 and the nested 10 for object 9.
  EXPECT_EQ(children, 3 + 1 + 1);
  EXPECT_EQ(names(save), (std::vector<std::string>{"keep", "other page"}));
  EXPECT_EQ(save.RemoveObjects_WithNegativeTypID(children), 0);
  EXPECT_EQ(children, 0);
}

TEST(ServerSaveRemoval, ObjectsWithLocalParentsOrAssignments) {
  struct Case {
    const char* name;
    bool (TUniversalSaveList::*remove)();
    std::vector<std::string> kept;
  };
  // A1 takes its child A11 with it, so both are missing together. The one level variant leaves the
  // nested A1 in place although its parent id is -4. The type image case goes by the assignment
  // and keeps N, whose parent id is negative.
  const std::vector<Case> cases = {
      {"parent or assignment",
       &TUniversalSaveList::RemoveObjects_WithNegativeParentIDOrZuordnungID,
       {"A", "A2", "B"}},
      {"parent", &TUniversalSaveList::RemoveObjects_WithNegativeParentID, {"A", "A2", "B", "Z"}},
      {"one level parent",
       &TUniversalSaveList::RemoveOneLevelObjects_WithNegativeParentID,
       {"A", "A1", "A11", "A2", "B", "Z"}},
      {"type image link",
       &TUniversalSaveList::RemoveTypes_WithNegativeTypImageLink,
       {"A", "A1", "A11", "A2", "B", "N"}},
  };
  for (const Case& c : cases) {
    // A(A1(parent -4)(A11), A2), B, Z(assignment -1), N(parent -6)
    TUniversalSaveList save;
    TUniversalObject* a = save.NewItem(1, 0, 1, "A");
    TUniversalObject* a1 = a->PrepareChildList()->NewItem(2, 0, 1, "A1");
    a1->SetParentID(-4);
    a1->PrepareChildList()->NewItem(3, 0, 1, "A11");
    a->GetChildList()->NewItem(4, 0, 1, "A2");
    save.NewItem(5, 0, 1, "B");
    save.NewItem(6, 0, 1, "Z")->SetZuordnungNr(-1);
    save.NewItem(7, 0, 1, "N")->SetParentID(-6);
    EXPECT_TRUE((save.*c.remove)()) << c.name;
    std::vector<std::string> kept;
    save.InitializeSearchNext(stAll, orNormal);
    while (TUniversalObject* o = save.GetNextObject()) kept.push_back(o->GetName());
    EXPECT_EQ(kept, c.kept) << c.name;
    EXPECT_FALSE((save.*c.remove)()) << c.name;
  }
}

TEST(ServerSaveRemoval, PropertiesThatReferToLocalIds) {
  TUniversalSaveList save;
  TUniversalObject* a = save.NewItem(1, 0, 1, "A");
  TUniversalObject* b = a->PrepareChildList()->NewItem(2, 0, 1, "B");
  TPropertyList* props = b->PreparePropertyList();
  static_cast<TPr_LongInt*>(props->NewItem(1, "local unit", pkLongInt))->SetUnitDefID(-3);
  props->NewItem(2, "plain", pkText);
  auto* table = static_cast<TableDefinition*>(props->Add(new TableDefinition(3, b)));
  static_cast<TPr_LongInt*>(table->HeaderRow()->NewItem(1, "column", pkLongInt))->SetUnitDefID(-1);
  props->NewItem(4, "server saved, local condition", pkText)->SetSourceConditionPropID(-2);
  props->NewItem(-5, "local, local condition", pkText)->SetSourceConditionPropID(-2);
  props->NewItem(6, "deleted, local condition", pkText)->SetSourceConditionPropID(-2);
  props->Get(5)->SetStatus_Deleted(true);
  props->NewCADConstruction(8, -4);
  props->NewCADConstruction(-8, 4);
  TPropertyList_Short* values = b->PreparePropertyListShort();
  auto* link = dynamic_cast<TPr_GraphicLink_Short*>(values->NewItem(nullptr, pkGraphicLink));
  link->SetZeichnungsID(-1);
  values->NewItem(nullptr, pkText);

  // Two entries go: the property with unit -3 and the table, whose sole column names unit -1. The
  // empty names at the end are the two constructions.
  EXPECT_TRUE(save.RemoveProperties_WithNegativeUnitID());
  EXPECT_EQ(names(*props), (std::vector<std::string>{"plain", "server saved, local condition",
                                                     "local, local condition",
                                                     "deleted, local condition", "", ""}));
  // Three properties carry condition -2, and one goes: the one with a positive id that is not
  // marked deleted.
  EXPECT_TRUE(save.RemoveServerSavedPropsWithNegativeCourceConditionID());
  EXPECT_EQ(props->GetCount(), 5);
  EXPECT_FALSE(save.RemoveServerSavedPropsWithNegativeCourceConditionID());
  EXPECT_EQ(save.RemoveGraphicLinks_WithNegativeLinkID(), 2);  // one full, one short
  EXPECT_EQ(save.RemoveGraphicLinks_WithNegativeConstructionID(), 1);
  // Each of the two calls above takes one construction out, which brings the count from 5 to 3.
  EXPECT_EQ(props->GetCount(), 3);
  EXPECT_EQ(values->GetCount(), 1);
  EXPECT_FALSE(save.RemoveProperties_WithNegativeUnitID());
}

TEST(ServerSaveRemoval, SaveObjectsWithoutChangesAndLocalPropertySources) {
  TUniversalList local;
  TUniversalObject* changed = local.NewItem(1, 0, 1, "changed");
  TUniversalObject* unchanged = local.NewItem(2, 0, 1, "unchanged");
  TPropertyObject* property = changed->PreparePropertyList()->NewItem(3, "p", pkText);
  // Slot 1 names a local id and slot 2 a server's; the preparation may replace just the first.
  property->SetPropSourceIDex(1, -4);
  property->SetPropSourceIDex(2, 4);
  TUniversalSaveList save;
  TUniversalSaveObject* copy = save.CopySaveItem(changed, true, false);
  // Added to the copy alone, so that a column is covered as well.
  auto* table = static_cast<TableDefinition*>(copy->GetProps()->Add(new TableDefinition(4)));
  table->HeaderRow()->NewItem(1, "column", pkText)->SetPropSourceIDex(2, -1);
  // With its status reset this copy has nothing left to send, and the last step removes it.
  save.CopySaveItem(unchanged, false, false)->ResetStatus(true);
  save.NewItem(5, 0, 1, "not a save object")->ResetStatus(true);

  // Negative source ids in the copies become 0, in table columns too; positive ones stay.
  save.PreparePropSourceIDs();
  TPropertyList* copied = save.Get(0)->GetProps();
  EXPECT_EQ(copied->Get(0)->GetPropSourceIDex(1), 0);
  EXPECT_EQ(copied->Get(0)->GetPropSourceIDex(2), 4);
  EXPECT_EQ(copied->Get(1)->HeaderRow()->Get(0)->GetPropSourceIDex(2), 0);
  EXPECT_EQ(property->GetPropSourceIDex(1), -4);  // the local one stays

  // One object goes: the save copy without a status. The plain object has its status reset too,
  // but it is no TUniversalSaveObject and stays.
  EXPECT_EQ(save.UpdateObjectsToSaveAfterPropRemove(), 1);
  EXPECT_EQ(names(save), (std::vector<std::string>{"changed", "not a save object"}));
}

TEST(ServerSave, CopySaveItemAndChildSaveLists) {
  TUniversalList local;
  TUniversalObject* item = local.NewItem(4, 2, 9, "item");
  item->PrepareChildList()->NewItem(5, 0, 9, "child");
  // Has id 70, so that a parent id taken from the save list's owner would show up; the copy keeps
  // 0.
  TUniversalObject owner(70, 1, 1, 0, 0, "owner", nullptr);
  TUniversalSaveList save(&owner);
  EXPECT_EQ(save.CopySaveItem(nullptr, true, true), nullptr);
  TUniversalSaveObject* copy = save.CopySaveItem(item, false, true);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetSourceObject(), item);
  EXPECT_EQ(copy->GetName(), "item");
  EXPECT_EQ(copy->GetID2(), 2);
  EXPECT_EQ(copy->GetParentID(), 0);  // a copy of the item, parent ids included
  EXPECT_EQ(copy->GetParentList(), &save);
  EXPECT_EQ(copy->GetChildList()->Get(0)->GetName(), "child");
  EXPECT_EQ(copy->PrepareSaveChildList(), nullptr);  // a plain child list is not a save list
  TUniversalSaveObject fresh(1, 0, 1, 0, 0, "fresh", nullptr);
  TUniversalSaveList* children = fresh.PrepareSaveChildList();
  ASSERT_NE(children, nullptr);
  EXPECT_EQ(children->GetParentObject(), &fresh);
  EXPECT_EQ(fresh.PrepareSaveChildList(), children);
}

TEST(ServerSavePropagation, TableTypesRelinkTheValuesOfTheirObjects) {
  // Two saved type objects: type 5 holds a table, type 6 does not. Their values elsewhere
  // still carry the local id of the text definition, which the server has renumbered.
  TUniversalList types;
  TUniversalSaveList save;
  std::vector<TPropertyObject*> texts;
  for (int32_t typ : {5, 6}) {
    TUniversalObject* type = types.NewItem(typ, 0, typ, "type");
    TPropertyList* definitions = type->PreparePropertyList();
    // Just type 5 gets a table, the difference that decides which of the two values is relinked.
    if (typ == 5) definitions->Add(new TableDefinition(20, type));
    texts.push_back(definitions->NewItem(21, "text", pkText));
    save.CopySaveItem(type, false, false);
  }
  TUniversalList objects;
  std::vector<TPropertyObject_Short*> values;
  for (int32_t typ : {5, 6}) {
    TUniversalObject* holder = objects.NewItem(nullptr, typ, "object");
    // values.size() is 0 in the first round and 1 in the second, so each value is built from the
    // text of its own type.
    TPropertyObject_Short* value =
        holder->PreparePropertyListShort()->NewItem(texts[values.size()], pkText);
    value->SetID(-1);
    values.push_back(value);
  }
  save.TableReferenzUpdate_AfterTypSave(&objects);
  EXPECT_EQ(values[0]->GetID(), 21);
  EXPECT_EQ(values[1]->GetID(), -1);  // its type holds no table
}

TEST(ServerSavePropagation, ChoicesFollowTheirSavedObjectAndRows) {
  // A new choice object with one new option row; the server stores both.
  TUniversalList local;
  TUniversalObject* choice_object = local.NewItem(-2, 0, 1, "Auswahl");
  TPropertyObject* option_table = choice_object->PreparePropertyList()->NewItem(7, "T", pkTable);
  auto* options = static_cast<TPr_Table_Short*>(
      choice_object->PreparePropertyListShort()->NewItem(option_table, pkTable));
  options->NewRow(true, -1);
  TUniversalSaveList save;
  // Both switches are needed: the object records serve the choice's object id, the row records its
  // chosen row.
  save.SetSaveNewValues(true);
  save.SetSaveNewTableRows(true);
  local.GetList_With_Changes(&save, stAllChanging, 0);
  TUniversalList answer;
  answer.Assign(&save, false, true, 0, false);
  answer.Get(0)->SetServerInfo(siPrivateNew);
  answer.Get(0)->SetID(100);
  TPropertyObject_Short* answered = answer.Get(0)->GetShortProps()->Get(0);
  // The property's verdict leads on to its rows; the row has a verdict of its own and takes 400 in
  // place of -1.
  answered->SetPropServerInfo(siPrivateChanged);
  answered->GetRow(0)->SetPropServerInfo(siPrivateNew);
  answered->GetRow(0)->SetRowID(400);
  ASSERT_EQ(save.Update_SavedListFromServer(&answer, true, false, false), 0);
  ASSERT_EQ(save.GetCountOfSavedNewTableRows(), 1);

  // A type whose choice names the local object and row, and a value of that type.
  TUniversalList other;
  TUniversalObject* type = other.NewItem(5, 0, 5, "type");
  auto* definition =
      static_cast<TPr_Choose*>(type->PreparePropertyList()->NewItem(1, "c", pkChoose));
  definition->SetChooseObjectID(-2);
  definition->SetDefaultValueID(-1);
  TUniversalObject* object = other.NewItem(6, 0, 5, "object");
  auto* value = static_cast<TPr_Choose_Short*>(
      object->PreparePropertyListShort()->NewItem(definition, pkChoose));
  value->SetValueID(-1);

  // The row record names its owner by the new id 100, and the definition names that id only after
  // this step, so it comes before the row pass.
  save.Update_SavedChooseIDDefinition(&other);
  EXPECT_EQ(definition->GetChooseObjectID(), 100);
  // The list is passed twice, as it holds both the type with the definition and the object with
  // the value.
  save.Update_SavedRowIDDefinition_ForChooseProps(&other, &other);
  EXPECT_EQ(definition->GetDefaultValueID(), 400);
  EXPECT_EQ(value->GetValueID(), 400);
}

TEST(ServerSaveRemoval, ValuesAndChoicesThatReferToLocalIds) {
  TUniversalSaveList save;
  TUniversalObject* o = save.NewItem(1, 0, 1, "O");
  TPropertyList* props = o->PreparePropertyList();
  // A negative object_id or default_id makes the choice refer to something local; the calls below
  // set at most one of them negative.
  auto choice = [&](TPropertyList* list, int32_t id, int32_t object_id, int32_t default_id) {
    auto* c = static_cast<TPr_Choose*>(list->NewItem(id, "choice", pkChoose));
    c->SetChooseObjectID(object_id);
    c->SetDefaultValueID(default_id);
    return c;
  };
  TPr_Choose* local_object = choice(props, 1, -3, 5);
  TPr_Choose* local_default = choice(props, 2, 3, -5);
  TPr_Choose* server_choice = choice(props, 3, 3, 5);
  auto* table = static_cast<TPr_Table*>(props->NewItem(4, "T", pkTable));
  choice(table->HeaderRow(), 1, -1, 1);
  choice(table->HeaderRow(), 2, 1, -1);
  TPropertyObject* text_column = table->HeaderRow()->NewItem(3, "text", pkText);
  // Widths 10, 20 and 30 make each column recognisable after others have been removed.
  for (int32_t c = 0; c < 3; ++c) table->SetColWidth(c, 10 * (c + 1));
  table->SetColSortIndex(2, -1);

  TPropertyList_Short* values = o->PreparePropertyListShort();
  values->NewItem(nullptr, pkText)->SetID(-1);
  values->NewItem(nullptr, pkText)->SetID(2);
  static_cast<TPr_Choose_Short*>(values->NewItem(server_choice, pkChoose))->SetValueID(-5);
  static_cast<TPr_Choose_Short*>(values->NewItem(server_choice, pkChoose))->SetValueID(5);
  auto* rows = static_cast<TPr_Table_Short*>(values->NewItem(table, pkTable));
  // Each row has a text cell and a choice; text_id and chosen decide which of the passes takes the
  // row out.
  auto add_row = [&](int32_t text_id, int32_t chosen) {
    TRowPropertyList_Short* row = rows->NewRow(false, 0);
    row->NewItem(text_column, pkText)->SetID(text_id);
    static_cast<TPr_Choose_Short*>(row->NewItem(server_choice, pkChoose))->SetValueID(chosen);
  };
  add_row(3, 5);
  add_row(-3, 5);  // a local cell
  add_row(3, -5);  // a local chosen row
  add_row(3, 6);

  // Goes by the choice object: property 1 and column 1 leave, while the table itself stays with
  // two columns.
  EXPECT_TRUE(save.RemoveProperties_WithNegativeChooseObjectID());
  EXPECT_EQ(props->IndexOfProperty(local_object), -1);
  EXPECT_EQ(table->HeaderRow()->GetCount(), 2);
  EXPECT_FALSE(save.RemoveProperties_WithNegativeChooseObjectID());

  // One definition and one column with a local default, one value and one row with the local
  // choice -5.
  EXPECT_EQ(save.RemoveProperties_WithNegativeChooseRows(), 1 + 1 + 1 + 1);
  EXPECT_EQ(props->IndexOfProperty(local_default), -1);
  EXPECT_EQ(props->GetCount(), 2);               // the server's choice and the table
  EXPECT_EQ(table->HeaderRow()->GetCount(), 1);  // the text column
  // With its own width and sort index, not those of the columns taken out before it.
  EXPECT_EQ(table->GetColWidth(0), 30);
  EXPECT_EQ(table->GetColSortIndex(0), -1);
  EXPECT_EQ(table->GetColWidths().GetCount(), 1);
  EXPECT_EQ(values->GetCount(), 4);  // two texts, a choice, the table
  EXPECT_EQ(rows->GetRowCount(), 3);

  // The text value -1 and the row with cell -3; the whole row goes, not just the cell.
  EXPECT_EQ(save.RemoveShortProperties_WithNegativeID(), 2);  // a text and a row
  EXPECT_EQ(values->GetCount(), 3);
  EXPECT_EQ(rows->GetRowCount(), 2);
  EXPECT_EQ(save.RemoveShortProperties_WithNegativeID(), 0);
}

}  // namespace
}  // namespace objectlist
