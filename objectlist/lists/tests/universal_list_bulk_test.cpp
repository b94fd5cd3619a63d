/*
 * Runs the calls of TUniversalList that touch many objects at once: replacing ids, copying or
 * merging another list, counting by status and taking image indexes from a type list. Most tests
 * walk a table of cases; where the call writes, each row builds its own tree or list, so no row
 * sees the result of another. The fixtures reset the status of their objects after building them,
 * because creating and filling an object would otherwise leave flags that hide what the tested
 * call sets.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/pr_graphic_link.h"
#include "objectlist/properties/pr_number.h"
#include "objectlist/properties/pr_text.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/tests/unilist_test_support.h"

namespace objectlist {
namespace {

using test_support::ids;
using test_support::MessageLog;
using test_support::names;

// Every object of a tree with its status reset.
void reset_tree(TUniversalList& list) {
  // The search position is kept in the list, so it has to be initialized before the loop, and a
  // running search on the same list would be lost. The walk also goes down into child lists and
  // ends on nullptr.
  list.InitializeSearchNext(stAll, orNormal);
  while (TUniversalObject* o = list.GetNextObject()) o->ResetStatus(true);
}

// top: A(1, typ 10, sort 1, zuordnung 5)(A1(2, typ 20, zuordnung 5)), B(3, typ 20, sort 1)
struct BulkTree {
  TUniversalList top;
  // Borrowed pointers into the lists that created the objects; they are usable only while top
  // lives.
  TUniversalObject *a, *a1, *b;
  BulkTree() {
    a = top.NewItem(1, 0, 10, "A");
    // A and B share sort order 1 but differ in type, so the sort order case can show that the type
    // is compared too.
    a->SetSortOrder(1);
    a->SetZuordnungNr(5);
    a1 = a->PrepareChildList()->NewItem(2, 0, 20, "A1");
    // The same number as on A, the parent. Replacing 5 must stop at A, which the walk reaches
    // first.
    a1->SetZuordnungNr(5);
    b = top.NewItem(3, 0, 20, "B");
    b->SetSortOrder(1);
    a1->PreparePropertyListShort()->NewItem(nullptr, pkText)->SetID(30);
    // The cast relies on pkLongInt creating a TPr_LongInt. The unit -7 sits one level below top,
    // so finding it needs a walk through the tree.
    auto* number =
        static_cast<TPr_LongInt*>(a1->PreparePropertyList()->NewItem(40, "N", pkLongInt));
    number->SetUnitDefID(-7);
    auto* link = dynamic_cast<TPr_GraphicLink_Short*>(
        b->PreparePropertyListShort()->NewItem(nullptr, pkGraphicLink));
    // Type 2 and drawing id -9 together are what the graphic link case searches for.
    link->SetGraphicTyp(2);
    link->SetZeichnungsID(-9);
    // Has to stay the last step: runs with mark false expect an unchanged object, and a flag left
    // over from the setters above would fail them.
    reset_tree(top);
  }
};

TEST(UniversalListBulk, FindAndReplaceFamily) {
  struct Case {
    const char* name;
    // Calls one replace method with the given mark flag and hands back its result, which is true
    // when something was replaced.
    std::function<bool(BulkTree&, bool mark)> run;
    bool expected;
    // Looks at the tree afterwards, including objects that had to stay as they were.
    std::function<bool(BulkTree&)> check;
    std::function<TUniversalObject*(BulkTree&)> marked;  // the object a mark lands on
  };
  // Example for a replacement that stops at the first hit: A1 and B both have type 20, A1 comes
  // first in tree order, so 20 to 21 changes A1 and leaves B at 20. Replacing a value by itself
  // (20 by 20, or id 2/0 by 2/0) returns false, as does a search without a match, such as short
  // property 30 under type 10.
  const std::vector<Case> cases = {
      {"TypID first only",
       [](BulkTree& t, bool m) { return t.top.FindAndReplace_TypID(20, 21, m); }, true,
       [](BulkTree& t) { return t.a1->GetTypID() == 21 && t.b->GetTypID() == 20; },
       [](BulkTree& t) { return t.a1; }},
      {"TypID equal", [](BulkTree& t, bool m) { return t.top.FindAndReplace_TypID(20, 20, m); },
       false, [](BulkTree& t) { return t.a1->GetTypID() == 20; }, nullptr},
      {"ObjectID with page",
       [](BulkTree& t, bool m) { return t.top.FindAndReplace_ObjectID(2, 2, 0, 3, m); }, true,
       [](BulkTree& t) { return t.a1->GetID() == 2 && t.a1->GetID2() == 3; },
       [](BulkTree& t) { return t.a1; }},
      {"ObjectID unchanged",
       [](BulkTree& t, bool m) { return t.top.FindAndReplace_ObjectID(2, 2, 0, 0, m); }, false,
       [](BulkTree& t) { return t.a1->GetID2() == 0; }, nullptr},
      {"ZuordnungNr first only",
       [](BulkTree& t, bool m) { return t.top.FindAndReplace_ZuordnungNr(5, 6, m); }, true,
       [](BulkTree& t) { return t.a->GetZuordnungNr() == 6 && t.a1->GetZuordnungNr() == 5; },
       [](BulkTree& t) { return t.a; }},
      {"ShortPropID by type",
       [](BulkTree& t, bool m) { return t.top.FindAndReplace_ShortPropID(20, 30, 31, m, true); },
       true, [](BulkTree& t) { return t.a1->GetShortProps()->Get(0)->GetID() == 31; }, nullptr},
      {"ShortPropID other type",
       [](BulkTree& t, bool m) { return t.top.FindAndReplace_ShortPropID(10, 30, 31, m, true); },
       false, [](BulkTree& t) { return t.a1->GetShortProps()->Get(0)->GetID() == 30; }, nullptr},
      {"SortOrder this level",
       [](BulkTree& t, bool m) { return t.top.FindAndReplace_SortOrder(20, 1, 4, m); }, true,
       [](BulkTree& t) { return t.b->GetSortOrder() == 4 && t.a->GetSortOrder() == 1; },
       [](BulkTree& t) { return t.b; }},
      {"ParentID all",
       [](BulkTree& t, bool m) { return t.top.FindAndReplace_ParentID(0, 0, 8, 1, m, false); },
       true,
       [](BulkTree& t) {
         // A and B both have parent 0/0 and become 8/1. A1 got parent id 1 from A when it was
         // created, so it does not match and keeps it.
         return t.a->GetParentID() == 8 && t.b->GetParentID() == 8 && t.b->GetParentID2() == 1 &&
                t.a1->GetParentID() == 1;
       },
       [](BulkTree& t) { return t.b; }},
      {"ParentID first",
       [](BulkTree& t, bool m) { return t.top.FindAndReplace_ParentID(0, 0, 8, 1, m, true); }, true,
       [](BulkTree& t) { return t.a->GetParentID() == 8 && t.b->GetParentID() == 0; },
       [](BulkTree& t) { return t.a; }},
      {"UnitDefID in the tree",
       [](BulkTree& t, bool m) { return t.top.FindAndReplace_UnitDefID(-7, 12, m, false); }, true,
       [](BulkTree& t) {
         // The number is the sole full property of A1, so index 0 is a TPr_LongInt and the cast
         // holds.
         return static_cast<TPr_LongInt*>(t.a1->GetProps()->Get(0))->GetUnitDefID() == 12;
       },
       nullptr},
      {"GraphicLink_ID in short lists",
       [](BulkTree& t, bool m) { return t.top.FindAndReplace_GraphicLink_ID(2, -9, 90, m, false); },
       true,
       [](BulkTree& t) {
         // The link is the sole short property of B, so index 0 is the one that changes from -9 to
         // 90.
         return graphic_link_of(t.b->GetShortProps()->Get(0))->GetZeichnungsID() == 90;
       },
       nullptr},
  };
  for (const Case& c : cases) {
    // Each case runs with and without marking. The tree is built anew for both, since a value
    // already replaced would not be found by the second run.
    for (bool mark : {false, true}) {
      BulkTree tree;
      EXPECT_EQ(c.run(tree, mark), c.expected) << c.name;
      EXPECT_TRUE(c.check(tree)) << c.name;
      // A nullptr in the table gives an empty function, which tests as false here; those rows
      // leave the mark unchecked.
      if (c.marked) {
        // Compares with mark itself, so the run with mark false proves that the replacement alone
        // does not flag the object as changed.
        EXPECT_EQ(c.marked(tree)->GetStatus_Changed(), mark) << c.name;
      }
    }
  }
}

// The source of AddAsNewItems: Item(5, typ 3) with a text (id 7) and a number (id -1) as full
// properties, one short value and a child, all looking stored by a server.
struct Source {
  TUniversalList list;
  TUniversalObject* item;
  Source() {
    item = list.NewItem(5, 0, 3, "Item");
    item->PreparePropertyList()->NewItem(7, "Text", pkText);
    item->GetProps()->NewItem(-1, "Zahl", pkLongInt);
    // Built from the text property, so the short value carries its id 7.
    item->PreparePropertyListShort()->NewItem(item->GetProps()->Get(0), pkText);
    item->PrepareChildList()->NewItem(6, 0, 4, "Kind");
    // Clears the traces of building first; the loop below then sets exactly the states a copy must
    // not inherit.
    reset_tree(list);
    list.InitializeSearchNext(stAll, orNormal);
    while (TUniversalObject* o = list.GetNextObject()) {
      // Deleted, error, counter 4 and time 40000 are all values that differ from what the test
      // expects on a new copy, so anything carried over shows up.
      o->SetStatus_Deleted(true);
      o->SetServerInfo(siError);
      o->SetUpdateNr(4);
      o->SetLastUpdate(40000.0);
      // The child has no full properties, and its list pointer is null then.
      if (TPropertyList* props = o->GetProps()) {
        for (int32_t i = 0; i < props->GetCount(); ++i) {
          props->Get(i)->SetPropServerInfo(siPrivateChanged);
          props->Get(i)->SetUpdateNr(3);
          props->Get(i)->SetStatus_Deleted(true);
        }
      }
    }
  }
};

// Copies a stored item with its child into a list that already holds an object of the same name,
// then checks ids, names, status and parent links of the copies.
TEST(UniversalListBulk, AddAsNewItemsTakesNewIdsAndStatus) {
  struct Case {
    // The switches in the order in which the call below takes them, after its two fixed true
    // arguments.
    bool auto_id, property_auto_id, name_unique, property_id_unchanged;
    std::vector<int32_t> object_ids;  // the existing object, the copy, the copy's child
    std::vector<std::string> names;
    std::vector<int32_t> property_ids;
  };
  // With auto_id the numbers run downwards across the tree: the existing object has -2, the copy
  // gets -3 and its child -4; without it 5 and 6 stay. Properties are numbered -1, -2 with
  // property_auto_id and get 0 without it. property_id_unchanged wins over that: the third row
  // keeps 7 and -1 although property_auto_id is on.
  const std::vector<Case> cases = {
      {true, true, true, false, {-2, -3, -4}, {"Item", "Item2"}, {-1, -2}},
      {true, false, true, false, {-2, -3, -4}, {"Item", "Item2"}, {0, 0}},
      {false, true, false, true, {-2, 5, 6}, {"Item", "Item"}, {7, -1}},
      {false, true, false, false, {-2, 5, 6}, {"Item", "Item"}, {-1, -2}},
  };
  for (const Case& c : cases) {
    Source source;
    // Id 50 and page 2 come back as the parent id and parent page of the copy.
    TUniversalObject owner(50, 2, 1, 0, 0, "Owner", nullptr);
    // Source does not set this bit, yet the checks expect it on the copy and on the child below
    // it.
    owner.SetObjectStatusBit(0, true);
    TUniversalList* target = owner.PrepareChildList();
    // Takes the name before the copy arrives, so name_unique has to turn the copy into "Item2";
    // without it both are called "Item".
    target->NewItem(nullptr, 1, "Item");
    std::vector<std::string> progress;
    target->AddAsNewItems(&source.list, true, true, c.auto_id, c.property_auto_id, c.name_unique,
                          c.property_id_unchanged,
                          [&](const std::string& text) { progress.push_back(text); });

    // Fatal on failure, because the lines below dereference the second object.
    ASSERT_EQ(target->GetCount(), 2);
    TUniversalObject* copy = target->Get(1);
    ASSERT_NE(copy->GetChildList(), nullptr);
    TUniversalObject* child = copy->GetChildList()->Get(0);
    EXPECT_EQ((std::vector<int32_t>{target->Get(0)->GetID(), copy->GetID(), child->GetID()}),
              c.object_ids);
    EXPECT_EQ(names(*target), c.names);
    // One message for each object, parent before child, with the name from the source: it says
    // "Item" even where the copy ends up as "Item2".
    EXPECT_EQ(progress, (std::vector<std::string>{"Bearbeite: Item", "Bearbeite: Kind"}));
    EXPECT_EQ(ids(*copy->GetProps()), c.property_ids);
    // The short value keeps id 7 in each row, also where the full property it was made from is
    // renumbered to -1 or 0.
    EXPECT_EQ(copy->GetShortProps()->Get(0)->GetID(), 7);

    for (TUniversalObject* o : {copy, child}) {
      EXPECT_EQ(o->GetTypID(), o == copy ? 3 : 4);
      EXPECT_EQ(o->GetServerInfo(), siNone);
      EXPECT_TRUE(o->GetStatus_Changed());
      EXPECT_FALSE(o->GetStatus_Deleted());
      EXPECT_TRUE(o->GetProperties_Loaded());
      EXPECT_TRUE(o->GetObjectStatusBit(0));
      EXPECT_EQ(o->GetUpdateNr(), 0);
      // A fixed start value for new objects, not the 40000 of the source.
      EXPECT_EQ(o->GetLastUpdate(), 36526.0);
    }
    EXPECT_EQ(copy->GetParentID(), 50);
    EXPECT_EQ(copy->GetParentID2(), 2);
    // The child has to follow the new id of its parent: -3 in the first row, 5 where ids are kept.
    EXPECT_EQ(child->GetParentID(), copy->GetID());
    EXPECT_EQ(child->GetParentList(), copy->GetChildList());
    for (int32_t i = 0; i < copy->GetProps()->GetCount(); ++i) {
      TPropertyObject* p = copy->GetProps()->Get(i);
      EXPECT_EQ(p->GetPropServerInfo(), siNone);
      // Copied properties count as new and changed at once, and the deleted mark of the source is
      // dropped.
      EXPECT_TRUE(p->GetStatus_New() && p->GetStatus_Changed() && !p->GetStatus_Deleted());
      EXPECT_EQ(p->GetUpdateNr(), 0);
      // The properties must point to the copy; a pointer to the source item would dangle once the
      // source list is gone.
      EXPECT_EQ(p->GetParentObject(), copy);
    }
  }
}

// A null source and an empty one add nothing. When the list is its own source, the objects
// appended during the call must not be copied again: one X gives exactly one X2.
TEST(UniversalListBulk, AddAsNewItemsOfNothingAndOfItsOwnItems) {
  TUniversalList list;
  list.AddAsNewItems(nullptr, true, true, true, true, true, false);
  TUniversalList empty;
  list.AddAsNewItems(&empty, true, true, true, true, true, false);
  EXPECT_EQ(list.GetCount(), 0);
  list.NewItem(1, 0, 1, "X");
  list.AddAsNewItems(&list, false, false, true, false, true, false);
  EXPECT_EQ(names(list), (std::vector<std::string>{"X", "X2"}));
  // Id -2 is the first automatic number in a list that so far holds only id 1.
  EXPECT_EQ(list.Get(1)->GetID(), -2);
}

TEST(UniversalListBulk, CountOfAllObjectStatus) {
  // N(-1) new; C changed; D(deleted)(DC(-2, changed)); T(typ -4); P plain.
  TUniversalList top;
  top.NewItem(-1, 0, 1, "N");
  TUniversalObject* c = top.NewItem(2, 0, 1, "C");
  TUniversalObject* d = top.NewItem(3, 0, 1, "D");
  d->PrepareChildList()->NewItem(-2, 0, 1, "DC");
  top.NewItem(4, 0, -4, "T");
  top.NewItem(5, 0, 1, "P");
  // Flags set before this point would be lost, so the marks under test follow it.
  reset_tree(top);
  top.Get(0)->SetStatus_Changed(true);  // new and changed counts as new
  c->SetStatus_Changed(true);
  d->SetStatus_Deleted(true);
  d->GetChildList()->Get(0)->SetStatus_Changed(true);

  struct Case {
    bool is_typ_list;
    std::vector<int32_t> counts;
  };
  // The first counter is 6 because DC in the child list counts as well. Treating the list as a
  // type list moves two counters: the second drops from 2 to 1 and the sixth rises from 1 to 2.
  const std::vector<Case> cases = {
      {false, {6, 2, 4, 1, 1, 1, 1, 1}},
      {true, {6, 1, 4, 1, 1, 2, 1, 1}},
  };
  for (const Case& k : cases) {
    // Starts at -1, which no count can be, so a counter the call leaves unwritten is noticed.
    std::vector<int32_t> n(8, -1);
    // Both rows use the same tree, so counting must not alter any status.
    top.CountOfAllObjectStatus(n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], k.is_typ_list);
    EXPECT_EQ(n, k.counts) << k.is_typ_list;
  }
}

// Each row offers a single object with the given ids and expects it to be either taken over
// silently or refused with exactly one message.
TEST(UniversalListBulk, UpdateWithOtherListSkipsObjectsWithoutIds) {
  struct Case {
    bool is_typ_list, accept_id_0, accept_typ_0;
    int32_t id, typ_id;
    std::string message;  // empty: taken over
  };
  // A type list looks at the type id alone: the second row accepts id 0 although accept_id_0 is
  // false. Otherwise the id is tested before the type, so 0/0 reports ID=0, and the same object
  // with accept_id_0 set reports TypID=0.
  const std::vector<Case> cases = {
      {true, false, false, 0, 0,
       "Typ >O< wird nicht übernommen, da TypID=0! (Keine eindeutige Zuordnung möglich)"},
      {true, false, true, 0, 0, ""},
      {false, false, false, 0, 5,
       "Objekt >O< wird nicht übernommen, da ID=0! (Keine eindeutige Zuordnung möglich)"},
      {false, false, false, 0, 0,
       "Objekt >O< wird nicht übernommen, da ID=0! (Keine eindeutige Zuordnung möglich)"},
      {false, true, false, 0, 0,
       "Objekt >O< wird nicht übernommen, da TypID=0! (Keine eindeutige Zuordnung möglich)"},
      {false, false, false, 4, 0,
       "Objekt >O< wird nicht übernommen, da TypID=0! (Keine eindeutige Zuordnung möglich)"},
      {false, true, true, 0, 0, ""},
      {false, false, false, 4, 5, ""},
  };
  for (const Case& c : cases) {
    // A new log for each row, so the sizes below count the messages of this row alone.
    MessageLog log;
    TUniversalList target, other;
    other.NewItem(c.id, 0, c.typ_id, "O");
    target.Update_WithOtherList(&other, c.is_typ_list, c.accept_id_0, c.accept_typ_0, false);
    // The list has to be ready again after a refusal too, not just after a successful update.
    EXPECT_EQ(target.GetListStatus(), lsReady);
    if (c.message.empty()) {
      EXPECT_EQ(log.size(), 0u);
      EXPECT_EQ(target.GetCount(), 1);
      continue;
    }
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log.last(), c.message);
    EXPECT_EQ(log.entries()[0].type, mtError);
    EXPECT_EQ(target.GetCount(), 0);
    UniList_ShowValueMessages = false;  // silent: skipped without a word
    // The same refused object again: the log stays at its one entry.
    target.Update_WithOtherList(&other, c.is_typ_list, c.accept_id_0, c.accept_typ_0, false);
    EXPECT_EQ(log.size(), 1u);
  }
}

// Objects are placed by their parent ids, not by where they sit in the other list, and the update
// may reach lists above the one it is called on.
TEST(UniversalListBulk, UpdateWithOtherListFindsTheParentObject) {
  TUniversalList target;
  TUniversalObject* parent = target.NewItem(10, 1, 1, "Parent");
  // Sort order 3 is there to be overwritten by the 0 of the incoming object.
  target.NewItem(11, 0, 1, "Existing")->SetSortOrder(3);
  reset_tree(target);
  TUniversalList other;
  TUniversalObject* existing = other.NewItem(11, 0, 1, "Renamed");
  TUniversalObject* child = existing->PrepareChildList()->NewItem(12, 0, 2, "Child");
  // Replaces the parent 11 that the child got on creation by 10/1, which is Parent in the target.
  // Id and page are both set to match it.
  child->SetParentID(10);
  child->SetParentID2(1);
  // No object has id 99, so the parent search must fail for this one.
  other.NewItem(13, 0, 2, "Orphan")->SetParentID(99);

  TUniversalList* below = parent->PrepareChildList();
  // Called on the list below Parent, yet 11 is found and renamed in the top list. Child goes below
  // Parent by its ids, and Orphan, whose parent is unknown, is appended to the top list.
  below->Update_WithOtherList(&other, false, false, false, true);
  EXPECT_EQ(names(target), (std::vector<std::string>{"Parent", "Renamed", "Orphan"}));
  EXPECT_EQ(names(*below), (std::vector<std::string>{"Child"}));
  EXPECT_FALSE(target.Get(1)->GetStatus_Changed());  // updated with status reset
  EXPECT_EQ(target.Get(1)->GetSortOrder(), 0);

  // Without the parent search everything goes into the list asked.
  TUniversalList plain;
  plain.Update_WithOtherList(&other, false, false, false, false);
  // The tree of the other list is flattened in tree order: Child stands beside its former parent.
  EXPECT_EQ(names(plain), (std::vector<std::string>{"Renamed", "Child", "Orphan"}));

  // A type list updates the top list by type id: both objects of type 2 land on "Typ".
  TUniversalList types;
  types.NewItem(70, 0, 2, "Typ");
  types.Get(0)->PrepareChildList()->Update_WithOtherList(&other, true, false, false, false);
  // Child and Orphan both match type 2 and the later one leaves its name. Renamed has type 1,
  // finds no partner and is appended.
  EXPECT_EQ(names(types), (std::vector<std::string>{"Orphan", "Renamed"}));
}

// The result is the object in the list, whether updated or newly appended, and never the item
// passed in.
TEST(UniversalListBulk, AddOrUpdateAssignsOrAppends) {
  TUniversalList list;
  TUniversalObject* existing = list.NewItem(1, 0, 5, "Old");
  TUniversalObject item(1, 0, 6, 0, 0, "New", nullptr);
  item.PreparePropertyList()->NewItem(3, "P", pkText);
  // Null is answered with null and adds nothing.
  EXPECT_EQ(list.AddOrUpdate(nullptr, true, false, true), nullptr);
  EXPECT_EQ(list.AddOrUpdate(&item, true, false, true), existing);  // by id
  EXPECT_EQ(existing->GetName(), "New");
  EXPECT_FALSE(existing->GetStatus_Changed());
  EXPECT_FALSE(existing->GetProps()->Get(0)->GetStatus_Changed());

  TUniversalObject other(1, 0, 7, 0, 0, "Type 7", nullptr);
  // The item has id 1 like the existing object, but the search by type ignores that: type 7 is not
  // in the list, so a second object is appended.
  TUniversalObject* copy = list.AddOrUpdate(&other, false, true, false);  // by type: none yet
  EXPECT_NE(copy, existing);
  EXPECT_TRUE(copy->GetStatus_Changed());
  EXPECT_EQ(copy->GetProps(), nullptr);
  other.SetName("Type 7 again");
  // Now type 7 is present, so the object appended above is updated and the list stays at two.
  EXPECT_EQ(list.AddOrUpdate(&other, false, true, false), copy);
  EXPECT_EQ(names(list), (std::vector<std::string>{"New", "Type 7 again"}));
}

TEST(UniversalListBulk, AddOrUpdateWithTimeAppendsWithoutRefusedProperties) {
  TUniversalList list;
  TUniversalObject item(4, 0, 6, 0, 0, "New", nullptr);
  item.PreparePropertyList()->NewItem(1, "ok", pkText);
  // A full and a short property carry siError; neither may reach the copy.
  item.GetProps()->NewItem(2, "refused", pkText)->SetPropServerInfo(siError);
  item.PreparePropertyListShort()->NewItem(nullptr, pkText)->SetPropServerInfo(siError);
  // Each flag starts as the opposite of what is expected, so the call has to write all four.
  bool created = false, changed = false, image = true, security = true;
  TUniversalObject* copy = list.AddOrUpdate_WithTime(
      &item, true, false, false, false, created, changed, false, image, security, nullptr, false);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(created && changed);
  EXPECT_FALSE(image || security);
  EXPECT_EQ(names(*copy->GetProps()), (std::vector<std::string>{"ok"}));
  EXPECT_FALSE(copy->GetProps()->Get(0)->GetStatus_Changed());
  // The short list exists on the copy but is empty, as its sole entry was refused.
  EXPECT_EQ(copy->GetShortProps()->GetCount(), 0);
  EXPECT_FALSE(copy->GetStatus_Changed());

  // An existing object is merged: newer counter, new image index taken over.
  item.SetUpdateNr(2);
  item.SetImageIndex(9);
  EXPECT_EQ(list.AddOrUpdate_WithTime(&item, true, false, false, false, created, changed, true,
                                      image, security, nullptr, false),
            copy);
  // Was true after the first call, so the flag is also written when no object is created.
  EXPECT_FALSE(created);
  EXPECT_TRUE(changed && image);
  EXPECT_EQ(copy->GetImageIndex(), 9);
}

// Indexes are looked up by type id: A and B have type 5, which the type list knows, while C has
// type 6, which it does not.
TEST(UniversalListBulk, UpdateImageIndexFromTheTypeList) {
  TUniversalList types;
  TUniversalObject* type = types.NewItem(1, 0, 5, "T5");
  type->SetImageIndex(3);
  type->SetSelectedIndex(4);
  TUniversalList list;
  TUniversalObject* a = list.NewItem(1, 0, 5, "A");
  TUniversalObject* b = a->PrepareChildList()->NewItem(2, 0, 5, "B");
  TUniversalObject* c = list.NewItem(3, 0, 6, "C");
  // A nonzero start value shows the difference between being left alone (null type list) and being
  // reset to 0 (type not found).
  c->SetImageIndex(8);
  list.UpdateImageIndex_WithTypList(nullptr, false);
  EXPECT_EQ(c->GetImageIndex(), 8);
  list.UpdateImageIndex_WithTypList(&types, true);
  EXPECT_EQ(a->GetImageIndex(), 3);
  EXPECT_EQ(a->GetSelectedIndex(), 4);
  // With true the call stays on its own level, so B in the child list still has 0.
  EXPECT_EQ(b->GetImageIndex(), 0);
  EXPECT_EQ(c->GetImageIndex(), 0);
  list.UpdateImageIndex_WithTypList(&types, false);
  // With false the child lists are included and B gets the indexes too.
  EXPECT_EQ(b->GetSelectedIndex(), 4);
}

}  // namespace
}  // namespace objectlist
