/*
 * These tests drive Update_SavedListFromServer with answers built in memory, so no server takes
 * part. The local changes are collected in a save list, a second list plays the server's answer,
 * and the update carries the verdicts and ids of the answer back into the local objects. Sent and
 * answered objects are paired by position, which is why the tests address the answer by index. The
 * return value counts the refused pairs; what else happened is read from the local objects, the
 * handlers, the message log and the memories of the save list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/pr_text.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/server/server_save.h"
#include "objectlist/tests/unilist_test_support.h"

namespace objectlist {
namespace {

using test_support::MessageLog;
using test_support::names;

// Compared as a whole with the last log entry, so it has to match the update's message byte for
// byte, including the encoding of the umlaut.
const char* const kLengthMessage =
    "Die vom Server aktualisierte Liste hat nicht die gleiche Länge wie die abgeschickte Liste. "
    "Damit ist die bearbeitete Liste nicht mehr aktuell. Bitte aktualisieren Sie die Liste "
    "manuell oder starten das Programm neu!";

// The local list's changes in a save list, and the server's answer as a copy of it.
struct Exchange {
  // Declared first and therefore destroyed last, because the objects in the save list refer back
  // to objects of this list as their sources.
  TUniversalList local;
  TUniversalSaveList save;
  TUniversalList answer;
  // Runs once the local items are in place and before any verdict is set. Verdicts go onto the
  // copy, so the sent list stays as it was collected.
  void send() {
    local.GetList_With_Changes(&save, stAllChanging, 0);
    answer.Assign(&save, false, true, 0, false);
  }
};

TEST(ServerSaveUpdate, AnAnswerOfAnotherLengthChangesNothing) {
  Exchange x;
  x.local.NewItem(-2, 0, 1, "new");
  x.send();
  x.answer.Get(0)->SetServerInfo(siPrivateNew);
  x.answer.Get(0)->SetID(40);
  // The extra object hangs below the first one, so both lists still have one top-level item. The
  // mismatch is found because the compared length counts nested objects too.
  x.answer.Get(0)->PrepareChildList()->NewItem(41, 0, 1, "one more");
  MessageLog log;
  EXPECT_EQ(x.save.Update_SavedListFromServer(&x.answer, true, true, true), 0);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log.last(), kLengthMessage);
  EXPECT_EQ(log.entries()[0].type, mtError);
  EXPECT_EQ(x.local.Get(0)->GetID(), -2);
  EXPECT_TRUE(x.local.Get(0)->GetStatus_Changed());
  // A null answer also returns 0 and adds one message.
  EXPECT_EQ(x.save.Update_SavedListFromServer(nullptr, true, true, true), 0);
  EXPECT_EQ(log.size(), 2u);
  // With the flag off, the same mismatch is thrown as EUniListError instead of being logged, and
  // the local id still stays at -2.
  UniList_ShowLoadSaveErrors = false;
  EXPECT_THROW(x.save.Update_SavedListFromServer(&x.answer, true, true, true), EUniListError);
  EXPECT_EQ(x.local.Get(0)->GetID(), -2);

  // With nothing sent there is no mismatch to report: the flag is still off and the answer holds
  // two objects, yet nothing is thrown or logged.
  TUniversalSaveList empty;
  EXPECT_EQ(empty.Update_SavedListFromServer(&x.answer, true, true, true), 0);
  EXPECT_EQ(log.size(), 2u);
}

TEST(ServerSaveUpdate, ObjectIdsTakenOverWithTheirChildren) {
  for (bool update_child_ids : {false, true}) {
    Exchange x;
    TUniversalObject owner(90, 0, 1, 0, 0, "owner", nullptr);
    TUniversalList* top = owner.PrepareChildList();
    TUniversalObject* item = top->NewItem(-2, 0, -3, "item");
    TUniversalObject* child = item->PrepareChildList()->NewItem(7, 0, 1, "child");
    TUniversalObject* other = item->GetChildList()->NewItem(8, 0, 1, "other");
    // This parent id does not match the item's -2. It must still become 300, so the children are
    // reached through the child list and not by searching for the old id.
    other->SetParentID(55);
    // Cleared so that a changed status at the end can only come from the update.
    child->ResetStatus(false);
    other->ResetStatus(false);
    // The sent object is built by hand with ids of 0 and then linked to its source. What reaches
    // the item therefore comes from the answer, by way of that link.
    x.save.Add(new TUniversalSaveObject(0, 0, 0, 0, 0, "", &x.save), true);
    static_cast<TUniversalSaveObject*>(x.save.Get(0))->SetSourceObject(item);
    x.answer.NewItem(300, 2, 30, "answer")->SetServerInfo(siPrivateNew);
    TUniversalObject* a = x.answer.Get(0);
    a->SetParentID(90);
    a->SetSecurityValue(6);
    a->SetLastUpdate(41000.0);
    a->SetUpdateNr(3);
    a->SetZuordnungNr(12);
    EXPECT_EQ(x.save.Update_SavedListFromServer(&x.answer, false, update_child_ids, true), 0);
    EXPECT_EQ(item->GetID(), 300);
    EXPECT_EQ(item->GetID2(), 2);
    EXPECT_EQ(item->GetTypID(), 30);
    EXPECT_EQ(item->GetParentID(), 90);
    EXPECT_EQ(item->GetSecurityValue(), 6);
    EXPECT_EQ(item->GetLastUpdate(), 41000.0);
    EXPECT_EQ(item->GetUpdateNr(), 3);
    EXPECT_EQ(item->GetZuordnungNr(), 12);
    EXPECT_EQ(item->GetServerInfo(), siNone);
    EXPECT_FALSE(item->GetStatus_Changed());
    EXPECT_TRUE(owner.GetObjectStatusBit(8));
    // Every child points at the new ids and is marked changed by it.
    for (TUniversalObject* o : {child, other}) {
      EXPECT_EQ(o->GetParentID(), 300);
      EXPECT_EQ(o->GetParentID2(), 2);
      EXPECT_TRUE(o->GetStatus_Changed());
    }
  }
}

// The verdicts fall into three groups. siPrivateChanged takes the times and goes on to the
// properties; a refusal does neither, fires one event and counts 1; the others leave the object
// alone but still visit its properties. With siNone the item keeps update number 0 while its
// property goes from -1 to 9.
TEST(ServerSaveUpdate, ObjectVerdicts) {
  struct Case {
    TServerInfo verdict;
    const char* event;  // the check event that fires, if any
    bool times_taken;   // time stamp, counter and security from the answer, status reset
    bool properties_visited;
  };
  const std::vector<Case> cases = {
      {siPrivateChanged, "", true, true},
      {siNameAlreadyExists, "name", false, false},
      {siNewerObjectExists, "newer", false, false},
      {siFalseSaveOrder, "error", false, false},
      {siObjectNotExists, "error", false, false},
      {siAccessDenied, "error", false, false},
      {siError, "error", false, false},
      {siNone, "", false, true},
      {siDeletedSuccess, "", false, true},  // a verdict like any other
      {siWarning, "", false, true},
  };
  for (const Case& c : cases) {
    Exchange x;
    TUniversalObject* item = x.local.NewItem(5, 0, 1, "item");
    TPropertyObject* property = item->PreparePropertyList()->NewItem(-1, "p", pkText);
    x.send();
    TUniversalObject* a = x.answer.Get(0);
    a->SetServerInfo(c.verdict);
    a->SetUpdateNr(4);
    a->SetSecurityValue(2);
    // The property's verdict is the same in every case, so whether its id changes depends on the
    // object's verdict alone.
    a->GetProps()->Get(0)->SetPropServerInfo(siPrivateNew);
    a->GetProps()->Get(0)->SetID(9);
    std::vector<std::string> events;
    auto record = [&](const char* name) {
      // The returned lambda outlives this call and therefore copies name, item and a. Only events
      // is held by reference, so it must exist whenever a handler can fire.
      return [&events, name, item, a](TUniversalSaveList*, TUniversalObject* before,
                                      TUniversalObject* after) {
        EXPECT_EQ(before, item);
        EXPECT_EQ(after, a);
        events.push_back(name);
      };
    };
    x.save.SetOnUONameAlreadyExistsCheck(record("name"));
    x.save.SetOnUONewObjectExistsCheck(record("newer"));
    x.save.SetOnUOErrorCheck(record("error"));
    const bool refused = *c.event != '\0';
    EXPECT_EQ(x.save.Update_SavedListFromServer(&x.answer, true, false, false), refused ? 1 : 0);
    EXPECT_EQ(events, refused ? std::vector<std::string>{c.event} : std::vector<std::string>{});
    EXPECT_EQ(item->GetUpdateNr(), c.times_taken ? 4 : 0) << int(c.verdict);
    EXPECT_EQ(item->GetSecurityValue(), c.times_taken ? 2 : 0);
    EXPECT_EQ(item->GetStatus_Changed(), !c.times_taken);
    EXPECT_EQ(property->GetID(), c.properties_visited ? 9 : -1) << int(c.verdict);
    EXPECT_EQ(item->GetID(), 5);
  }
}

TEST(ServerSaveUpdate, RefusalsWithoutHandlersCountTooAndAFailureEndsOnlyItsPair) {
  Exchange x;
  x.local.NewItem(-2, 0, 1, "first");
  x.local.NewItem(-3, 0, 1, "second");
  x.send();
  x.answer.Get(0)->SetServerInfo(siError);
  x.answer.Get(1)->SetServerInfo(siPrivateNew);
  x.answer.Get(1)->SetID(33);
  EXPECT_EQ(x.save.Update_SavedListFromServer(&x.answer, true, false, false), 1);
  // The exception must stay inside its pair: the update still returns 1 for the refusal and goes
  // on to the second object.
  x.save.SetOnUOErrorCheck([](TUniversalSaveList*, TUniversalObject*, TUniversalObject*) {
    throw std::runtime_error("handler failed");
  });
  // The first run already set this id to 33. Putting it back to -3 makes the second run's work
  // visible.
  x.local.Get(1)->SetID(-3);
  EXPECT_EQ(x.save.Update_SavedListFromServer(&x.answer, true, false, false), 1);
  EXPECT_EQ(x.local.Get(1)->GetID(), 33);
}

TEST(ServerSaveUpdate, DeletedObjectsGoOrAreMarked) {
  for (bool directly : {false, true}) {
    Exchange x;
    TUniversalObject* parent = x.local.NewItem(-2, 0, 1, "parent");
    parent->PrepareChildList()->NewItem(-3, 0, 1, "child");
    x.local.NewItem(-4, 0, 1, "kept");
    x.send();
    // Sending flattens the tree, so the child stands beside its parent at index 1 and the answers
    // below can be addressed as 0, 1 and 2.
    ASSERT_EQ(names(x.save), (std::vector<std::string>{"parent", "child", "kept"}));
    x.save.Add(new TUniversalObject(0, 0, 0, 0, 0, "plain", &x.save), true);  // passed over
    // Keeps both lists at four objects; otherwise the length check would end the update before any
    // verdict is read.
    x.answer.NewItem(0, 0, 0, "plain");
    x.answer.Get(0)->SetServerInfo(siPrivateDeleted);
    // The child's copy comes after its parent's: with the parent gone it is passed over.
    x.answer.Get(1)->SetServerInfo(siPrivateNew);
    x.answer.Get(1)->SetID(61);
    x.answer.Get(2)->SetServerInfo(siPrivateNew);
    x.answer.Get(2)->SetID(62);
    x.save.SetSaveDeletedValues(true);
    x.save.SetSaveNewValues(true);
    EXPECT_EQ(x.save.Update_SavedListFromServer(&x.answer, directly, false, false), 0);
    EXPECT_EQ(x.save.Get(0)->GetServerInfo(), siDeletedSuccess);
    ASSERT_EQ(x.save.GetCountOfDeletedObject(), 1);
    const RcDeletedObjectMemory deleted = x.save.GetDeletedObject(0);
    EXPECT_EQ(deleted.ID, -2);
    EXPECT_EQ(deleted.TypID, 1);
    // A directly deleted object leaves no pointer behind in its record, while a marked one still
    // exists and can be referenced.
    EXPECT_EQ(deleted.Referenz, directly ? nullptr : parent);
    if (directly) {
      EXPECT_EQ(names(x.local), (std::vector<std::string>{"kept"}));
      // Only "kept" is recorded as new here, since the child went with its parent. When deletions
      // are just marked, the child counts as well, which gives 2.
      EXPECT_EQ(x.save.GetCountOfSavedNewObject(), 1);
    } else {
      EXPECT_EQ(parent->GetServerInfo(), siDeletedSuccess);
      EXPECT_EQ(parent->GetChildList()->Get(0)->GetID(), 61);
      EXPECT_EQ(x.save.GetCountOfSavedNewObject(), 2);
    }
    EXPECT_EQ(x.local.LastItem()->GetID(), 62);
  }
}

}  // namespace
}  // namespace objectlist
