/*
 * Drives the object list through its public calls: creating and numbering items, index errors,
 * searches, sorts, moves, copies and removals. An object may own a child list and property lists,
 * so a root list stands for a whole tree, and many tests follow a call down that tree or back up
 * to the parent. The tests build their own lists. A list frees the items it holds, so where an
 * item is taken out without being freed, the test keeps it in a unique_ptr or hands it to another
 * list. After reordering calls a helper checks that items still know their positions.
 */
#include "objectlist/core/universal_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objectlist/core/universal_object.h"
#include "objectlist/numbers/number_lists.h"
#include "objectlist/properties/pr_graphic_link.h"
#include "objectlist/properties/pr_text.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/tests/unilist_test_support.h"

namespace objectlist {
namespace {

using test_support::index_message;
using test_support::MessageLog;
using test_support::names;

// Every item's cached position must equal its position.
void expect_positions_cached(TUniversalList& list) {
  for (int32_t i = 0; i < list.GetCount(); ++i) {
    TUniversalObject* item = list.Get(i);
    // The position is checked from both sides: what the item reports about itself and what the
    // list answers when asked for the item.
    EXPECT_EQ(item->GetListIndex(), i);
    EXPECT_EQ(list.IndexOfObject(item), i);
  }
}

TEST(UniversalList, NewItemTakesTheParentIdsAndThisList) {
  TUniversalObject owner(12, 3, 1, 0, 0, "Owner", nullptr);
  TUniversalList* children = owner.PrepareChildList();
  // The call passes no parent ids; 12 and 3 can only come from the object that owns the child
  // list.
  TUniversalObject* item = children->NewItem(7, 1, 9, "Kind");
  EXPECT_EQ(item->GetParentID(), 12);
  EXPECT_EQ(item->GetParentID2(), 3);
  EXPECT_EQ(item->GetParentList(), children);
  EXPECT_EQ(children->GetParentID(), 12);
  // A list that no object owns has no ids to pass on, so its items get parent id 0.
  TUniversalList top;
  EXPECT_EQ(top.NewItem(1, 0, 1, "X")->GetParentID(), 0);
}

TEST(UniversalList, AutomaticIdsCountDownWithinTheHighestPage) {
  TUniversalList top;
  // Passing nullptr in place of the ids makes the list choose one. The first is -2, and each
  // further one lies one below the lowest id in use.
  EXPECT_EQ(top.NewItem(nullptr, 5, "first")->GetID(), -2);
  EXPECT_EQ(top.NewItem(nullptr, 5, "second")->GetID(), -3);
  EXPECT_EQ(top.Get(1)->GetID2(), 0);
  // Children allocate over the whole tree of the top list.
  TUniversalObject* child = top.Get(0)->PrepareChildList()->NewItem(nullptr, 5, "child");
  EXPECT_EQ(child->GetID(), -4);
  // Type ids are counted apart from object ids. All types here are 5, so the first free one is -2;
  // once -6 is in use the answer is -7.
  EXPECT_EQ(top.FindNextFreeTypID(), -2);
  top.Get(1)->SetTypID(-6);
  EXPECT_EQ(top.FindNextFreeTypID(), -7);

  struct Case {
    std::vector<std::pair<int32_t, uint8_t>> ids;
    int32_t id;
    uint8_t page;
  };
  // Only the highest page in use counts, and within it the lowest id. With -7 on page 0, -9 on
  // page 1 and -3 on page 2 the answer is -4 on page 2. Positive ids do not lower the start, so 5
  // and 17 still give -2. A new page starts at -1, while an empty list starts at -2.
  const std::vector<Case> cases = {
      {{}, -2, 0},
      {{{5, 0}, {17, 0}}, -2, 0},
      {{{-7, 0}, {3, 0}}, -8, 0},
      {{{-7, 0}, {-3, 2}, {-9, 1}}, -4, 2},
      {{{-2147483646, 0}}, -1, 1},
      {{{-2147483647 - 1, 0}}, -1, 1},  // the very bottom opens the next page, no wrap
  };
  for (const Case& c : cases) {
    TUniversalList list;
    for (auto [id, page] : c.ids) list.NewItem(id, page, 1, "x");
    // No case expects id 0, so a call that left the output untouched would fail.
    int32_t id = 0;
    uint8_t page = 0;
    list.FindNextFreeID(id, page);
    EXPECT_EQ(id, c.id);
    EXPECT_EQ(page, c.page);
  }
}

// A bad index is handled in one of two ways. With the switch on, the call logs an error and
// returns nullptr or false; with it off, the call throws EUniListIndexError and logs nothing.
TEST(UniversalList, IndexErrorsByTheSwitch) {
  MessageLog log;
  TUniversalList list;
  list.NewItem(1, 0, 1, "A");
  EXPECT_EQ(list.Get(1), nullptr);
  ASSERT_EQ(log.size(), 1u);
  // The second number is the highest index allowed. For Get on one item that is 0; for Insert
  // below it is 1, because inserting at Count is legal.
  EXPECT_EQ(log.last(), index_message(1, 0));
  EXPECT_EQ(log.entries()[0].type, mtError);

  // A refused Insert does not take the object, so the same pointer can be offered again at index
  // 1, where the list becomes its owner.
  auto* item = new TUniversalObject(2, 0, 1, 0, 0, "B", &list);
  EXPECT_FALSE(list.Insert(2, item));  // Count + 1
  EXPECT_EQ(log.last(), index_message(2, 1));
  EXPECT_TRUE(list.Insert(1, item));  // Count appends
  EXPECT_EQ(names(list), (std::vector<std::string>{"A", "B"}));

  UniList_ShowIndexErrors = false;
  EXPECT_THROW(list.Get(2), EUniListIndexError);
  auto* other = new TUniversalObject(3, 0, 1, 0, 0, "C", &list);
  EXPECT_THROW(list.Insert(3, other), EUniListIndexError);
  // The Insert that threw left the object with the caller, so it has to be freed here.
  delete other;
  EXPECT_THROW(list.Delete(-1, true), EUniListIndexError);
  EXPECT_THROW(list.Move(0, 2), EUniListIndexError);
  // Still the two messages from the first half: none of the four throwing calls added one.
  EXPECT_EQ(log.size(), 2u);
}

TEST(UniversalList, CapacityGrowsBy4ThenBy8) {
  TUniversalList list;
  std::vector<int32_t> capacities;
  for (int i = 0; i < 25; ++i) {
    list.NewItem(i, 0, 1, "x");
    capacities.push_back(list.GetCapacity());
  }
  // The index is the item count minus one. The fifth item lifts the capacity to 8, the sixteenth
  // just fills 16, the seventeenth moves to 24 and the twenty-fifth to 32.
  EXPECT_EQ(capacities[0], 4);
  EXPECT_EQ(capacities[4], 8);
  EXPECT_EQ(capacities[15], 16);
  EXPECT_EQ(capacities[16], 24);
  EXPECT_EQ(capacities[24], 32);
  // The reserve is counted from the number of items, not from the present capacity: 25 + 10 = 35,
  // not 32 + 10. Asking for 0 more is refused.
  EXPECT_TRUE(list.ReserveCapacity(10));
  EXPECT_EQ(list.GetCapacity(), 35);
  EXPECT_FALSE(list.ReserveCapacity(0));
  // Trims the spare room away, leaving exactly one slot for each of the 25 items.
  list.ResetAllCapacity(true);
  EXPECT_EQ(list.GetCapacity(), 25);
}

TEST(UniversalList, ClearListOnlyHandsTheItemsBackAndKeepsTheFileName) {
  TUniversalList list;
  list.SetFileName("/tmp/a.prx");
  list.SetLastUpdate(40000.0);
  list.SetUpdateNr(4);
  list.SetZuordnungNr(9);
  list.SetSuperProtection(true);
  std::vector<std::unique_ptr<TUniversalObject>> kept;
  // The pointers take ownership while the list still holds the items. If ClearListOnly freed them,
  // or left them in the list, they would be freed twice.
  for (int i = 0; i < 9; ++i) kept.emplace_back(list.NewItem(i, 0, 1, "x"));
  list.ClearListOnly();
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_LE(list.GetCapacity(), 4);
  EXPECT_EQ(list.GetFileName(), "/tmp/a.prx");
  // The date goes back to a fixed start value, not to 0 as the counters do.
  EXPECT_EQ(list.GetLastUpdate(), 36526.0);
  EXPECT_EQ(list.GetUpdateNr(), 0);
  EXPECT_EQ(list.GetZuordnungNr(), 0);
  EXPECT_FALSE(list.GetSuperProtection());
  EXPECT_EQ(list.GetListStatus(), lsReady);
}

TEST(UniversalList, ClearFreesTheWholeTree) {
  TUniversalList list;
  TUniversalObject* a = list.NewItem(1, 0, 1, "A");
  // Three levels of objects, with a property on the top one, make Clear pass through child lists
  // as well as property lists.
  a->PrepareChildList()->NewItem(2, 0, 1, "B")->PrepareChildList()->NewItem(3, 0, 1, "C");
  a->PreparePropertyList()->NewItem(1, "p", pkText);
  list.Clear();  // ASan reports anything left behind
  EXPECT_EQ(list.GetCount(), 0);
}

TEST(UniversalList, RemovalsFreeOrHandBack) {
  TUniversalList list;
  // The first letter serves as the id, which keeps the ids distinct.
  for (const char* n : {"A", "B", "C", "D"}) list.NewItem(n[0], 0, 1, n);
  // Delete with false only takes B out of the list, so b must own it from here on.
  std::unique_ptr<TUniversalObject> b(list.Get(1));
  EXPECT_TRUE(list.Delete(1, false));
  // B is no longer in the list, so the answer is -1 and, despite the true flag, nothing may be
  // freed: b still owns it.
  EXPECT_EQ(list.Remove_Objekt(b.get(), true), -1);
  // With B gone the list is A, C, D, so index 2 is D, and the result is the position it had.
  EXPECT_EQ(list.Remove_Objekt(list.Get(2), true), 2);
  EXPECT_EQ(names(list), (std::vector<std::string>{"A", "C"}));
  expect_positions_cached(list);

  list.Get(1)->PrepareChildList()->NewItem(7, 2, 4, "deep");
  // Remove also searches the child lists and returns the position in the list where it found the
  // object: 0 below C, although C itself stands at 1.
  EXPECT_EQ(list.Remove(7, 2, 4, true), 0);
  EXPECT_EQ(list.Get(1)->GetChildList()->GetCount(), 0);
  EXPECT_EQ(list.Remove(7, 2, 4, true), -1);
}

TEST(UniversalList, MoveExchangeAndPutKeepOrderAndCache) {
  TUniversalList list;
  for (const char* n : {"A", "B", "C", "D", "E"}) list.NewItem(n[0], 0, 1, n);
  // The second index is the position after the move, not the gap before it: A leaves the front and
  // ends at index 3, behind D.
  list.Move(0, 3);
  EXPECT_EQ(names(list), (std::vector<std::string>{"B", "C", "D", "A", "E"}));
  expect_positions_cached(list);
  list.Move(4, 1);
  EXPECT_EQ(names(list), (std::vector<std::string>{"B", "E", "C", "D", "A"}));
  expect_positions_cached(list);
  EXPECT_TRUE(list.Exchange(list.Get(0), list.Get(4)));
  EXPECT_EQ(names(list), (std::vector<std::string>{"A", "E", "C", "D", "B"}));
  expect_positions_cached(list);

  // Put replaces the entry without freeing the old one, so C is taken over before the call.
  std::unique_ptr<TUniversalObject> old(list.Get(2));
  list.Put(2, new TUniversalObject(9, 0, 1, 0, 0, "Z", &list));
  EXPECT_EQ(names(list), (std::vector<std::string>{"A", "E", "Z", "D", "B"}));
  // A replaced object must no longer be found, even though it is still alive.
  EXPECT_EQ(list.IndexOfObject(old.get()), -1);
}

TEST(UniversalList, IndexOfNameFoldsOnlyTheLettersAToZ) {
  TUniversalList list;
  list.NewItem(1, 0, 1, "Über");
  list.NewItem(2, 0, 1, "Wand");
  EXPECT_EQ(list.IndexOfName("WAND"), 1);
  EXPECT_EQ(list.IndexOfName("ÜBER"), 0);  // Ü is not folded, "ber" is
  // A small ü and a capital Ü are different characters to this comparison, so the name misses
  // although the rest would match.
  EXPECT_EQ(list.IndexOfName("üBER"), -1);
  EXPECT_EQ(list.IndexOfID(2, 0), 1);
  // Both halves of the id must match; the item has 2 and 0, so 2 and 1 finds nothing.
  EXPECT_EQ(list.IndexOfID(2, 1), -1);
}

TEST(UniversalList, SearchesGoDepthFirstAndAnswerTheFirstMatch) {
  TUniversalList top;
  // The tree is A ( A1 ), B. Going depth first the order is A, A1, B, so A1 comes before B
  // wherever both match.
  TUniversalObject* a = top.NewItem(1, 0, 10, "A");
  TUniversalObject* a1 = a->PrepareChildList()->NewItem(2, 0, 20, "A1");
  TUniversalObject* b = top.NewItem(3, 0, 20, "B");
  b->SetZuordnungNr(4);
  a1->SetZuordnungNr(4);
  EXPECT_EQ(top.SearchObjectByTypID(20, false), a1);
  // The flag limits the search to the list itself. A1 is then out of reach and B is the first
  // object of type 20.
  EXPECT_EQ(top.SearchObjectByTypID(20, true), b);
  EXPECT_EQ(top.SearchObjectByZuordnungNr(4, false), a1);
  EXPECT_EQ(top.SearchObjectByID(3, 0, false), b);
  EXPECT_EQ(top.SearchObject(2, 0, 20, false), a1);
  EXPECT_EQ(top.SearchObject(2, 0, 21, false), nullptr);
  // A1 is found through the ids of its parent A, which are 1 and 0.
  EXPECT_EQ(top.SearchObjectByParentID(1, 0, false), a1);
  EXPECT_EQ(top.SearchObjectByName("a1", false, false), nullptr);
  // The last flag ignores case; without it "a1" does not match "A1".
  EXPECT_EQ(top.SearchObjectByName("a1", false, true), a1);
  EXPECT_EQ(top.NameOfTypID(20, false), "A1");
  EXPECT_EQ(top.TypIDOfName("B", false), 20);
  EXPECT_EQ(top.TypIDOfName("none", false), -1);
  EXPECT_EQ(top.CountOfAllObjects(), 3);
  // Levels count from 1 at the top list, so the child list of A is level 2.
  EXPECT_EQ(top.Level(), 1);
  EXPECT_EQ(a->GetChildList()->Level(), 2);
  EXPECT_EQ(top.MaxLevel(), 2);
  EXPECT_EQ(top.TopItem(), a);
  EXPECT_EQ(a->GetChildList()->TopList(), &top);
}

TEST(UniversalList, ShortPropertySearchAsksOtherTypesOnlyOnTheFirstLevel) {
  TUniversalList top;
  TUniversalObject* a = top.NewItem(1, 0, 10, "A");
  TUniversalObject* a1 = a->PrepareChildList()->NewItem(2, 0, 20, "A1");
  TPropertyObject_Short* on_a1 = a1->PreparePropertyListShort()->NewItem(nullptr, pkText);
  on_a1->SetID(77);
  EXPECT_EQ(top.SearchShortPropertyByID(20, 77, false, true), on_a1);
  // No object has type 99, and property 77 so far sits only on A1, one level down, where other
  // types are not asked.
  EXPECT_EQ(top.SearchShortPropertyByID(99, 77, false, false), nullptr);
  TPropertyObject_Short* on_a = a->PreparePropertyListShort()->NewItem(nullptr, pkText);
  on_a->SetID(77);
  // Now A carries property 77 on the first level and answers, although its type is 10 and not 99.
  EXPECT_EQ(top.SearchShortPropertyByID(99, 77, false, false), on_a);
  // The object of the wanted type still wins over A, which comes earlier in the tree.
  EXPECT_EQ(top.SearchShortPropertyByID(20, 77, false, true), on_a1);
}

TEST(UniversalList, FindNameAlsEindeutig) {
  TUniversalList list;
  // The last flag demands a number even when the plain name is free; without it a free name comes
  // back unchanged. An empty name stays empty in either case.
  EXPECT_EQ(list.FindName_AlsEindeutig("Item", false, false, true), "Item1");
  EXPECT_EQ(list.FindName_AlsEindeutig("Item", false, false, false), "Item");
  EXPECT_EQ(list.FindName_AlsEindeutig("", false, false, true), "");
  list.NewItem(1, 0, 1, "Item");
  list.NewItem(2, 0, 1, "Item1");
  // "Item" and "Item1" are both taken, so the next number is 2, with or without the flag.
  EXPECT_EQ(list.FindName_AlsEindeutig("Item", false, false, false), "Item2");
  EXPECT_EQ(list.FindName_AlsEindeutig("Item", false, false, true), "Item2");
  EXPECT_EQ(list.FindName_AlsEindeutig("ITEM", false, false, false), "ITEM");
  // The third flag ignores case. "ITEM" then collides with "Item" and "ITEM1" with "Item1", which
  // leaves "ITEM2"; with case respected, "ITEM" is free.
  EXPECT_EQ(list.FindName_AlsEindeutig("ITEM", false, true, false), "ITEM2");
  list.Get(0)->SetParentID(5);
  // Only "Item" has parent id 5, and the comparison ignores case, so "item" is taken there. Under
  // parent id 6 there is no object, and the name is free.
  EXPECT_EQ(list.FindName_AlsEindeutig_WithParentID("item", 5, false), "item2");
  EXPECT_EQ(list.FindName_AlsEindeutig_WithParentID("item", 6, false), "item");
}

TEST(UniversalList, AlphaSortInLocaleOrderAndDescendingSwapsEqualNames) {
  TUniversalList list;
  for (const char* n : {"b", "B", "a", "A"}) list.NewItem(1, 0, 1, n);
  list.AlphaSort(true, true);
  // Letters are compared before case, and small comes before capital. Plain byte order would give
  // A, B, a, b.
  EXPECT_EQ(names(list), (std::vector<std::string>{"a", "A", "b", "B"}));
  list.AlphaSort(false, true);
  EXPECT_EQ(names(list), (std::vector<std::string>{"B", "b", "A", "a"}));
  expect_positions_cached(list);

  TUniversalList twins;
  TUniversalObject* first = twins.NewItem(1, 0, 1, "same");
  TUniversalObject* second = twins.NewItem(2, 0, 1, "same");
  twins.AlphaSort(false, true);
  // Descending order does not keep the order of equal names: the two twins change places.
  EXPECT_EQ(twins.Get(0), second);
  EXPECT_EQ(twins.Get(1), first);
  twins.AlphaSort(true, true);
  EXPECT_EQ(twins.Get(0), second);  // ascending leaves equal names alone
}

TEST(UniversalList, SortsDescendIntoChildListsUnlessOneLevel) {
  TUniversalList top;
  TUniversalObject* parent = top.NewItem(1, 0, 1, "P");
  for (int order : {3, 1, 2})
    parent->PrepareChildList()->NewItem(order, 0, 1, "c")->SetSortOrder(order);
  // Here the first flag is the level limit and the second the direction, whereas AlphaSort takes
  // the direction first. Limited to one level, the child list keeps its order 3, 1, 2.
  top.SortOrderSort(true, true);
  EXPECT_EQ(parent->GetChildList()->Get(0)->GetSortOrder(), 3);
  top.SortOrderSort(false, true);
  EXPECT_EQ(parent->GetChildList()->Get(0)->GetSortOrder(), 1);
  EXPECT_EQ(parent->GetChildList()->Get(2)->GetSortOrder(), 3);
  top.SortOrderSort(false, false);
  EXPECT_EQ(parent->GetChildList()->Get(0)->GetSortOrder(), 3);

  int calls = 0;
  TUniversalList single;
  single.NewItem(1, 0, 1, "only");
  // A list with one item has no pair to compare, so the callback must not run.
  single.CustomSortEx(
      [&](TUniversalObject*, TUniversalObject*, int32_t) {
        ++calls;
        return true;
      },
      false, 0);
  EXPECT_EQ(calls, 0);
}

TEST(UniversalList, RefSortByTheFirstDifferingReference) {
  TUniversalList list;
  auto with_ref = [&](const char* name, const char* key) {
    TUniversalObject* o = list.NewItem(1, 0, 1, name);
    // Such an object has no reference list at all, and RefSort places it in front of those that
    // have one.
    if (!key) return;
    auto refs = std::make_unique<TPropertyList_Short>(o);
    static_cast<TPr_Text_Short*>(refs->NewItem(nullptr, pkText))->SetValue_Text(key);
    // The object takes over the reference list, so it has to be moved in.
    o->SetRefs(std::move(refs));
  };
  with_ref("b", "b");
  with_ref("a", "a");
  with_ref("none", nullptr);
  list.RefSort(true);
  EXPECT_EQ(names(list), (std::vector<std::string>{"none", "a", "b"}));

  TPropertyList_Short wanted;
  static_cast<TPr_Text_Short*>(wanted.NewItem(nullptr, pkText))->SetValue_Text("b");
  // After the sort "b" stands at index 2, and its only reference equals the wanted one.
  EXPECT_EQ(list.SearchObjectByRef(&wanted, true), list.Get(2));
  static_cast<TPr_Text_Short*>(wanted.Get(0))->SetValue_Text("c");
  EXPECT_EQ(list.SearchObjectByRef(&wanted, true), nullptr);
  wanted.NewItem(nullptr, pkText);  // longer than every object's references
  static_cast<TPr_Text_Short*>(wanted.Get(0))->SetValue_Text("b");
  EXPECT_EQ(list.SearchObjectByRef(&wanted, true), nullptr);
}

// A tree of three levels: R0 ( R1 ( R2 ) ).
void build_chain(TUniversalList& list) {
  list.NewItem(1, 0, 1, "R0")
      ->PrepareChildList()
      ->NewItem(2, 0, 1, "R1")
      ->PrepareChildList()
      ->NewItem(3, 0, 1, "R2");
}

TEST(UniversalList, AssignCopiesOneLevelOrAllLevels) {
  TUniversalList source;
  build_chain(source);
  struct Case {
    bool only_one_level;
    int32_t max_child_level;
    int32_t levels;
  };
  // A level limit of 0 means no limit, so the whole chain of three is copied, unless the one-level
  // flag is set, which wins.
  const Case cases[] = {{false, 1, 1}, {false, 2, 2}, {false, 0, 3}, {true, 0, 1}};
  for (const Case& c : cases) {
    TUniversalList copy;
    copy.Assign(&source, c.only_one_level, false, c.max_child_level, false);
    EXPECT_EQ(copy.MaxLevel(), c.levels) << c.max_child_level;
    // Copied items must point to the list that now holds them, not to the source.
    EXPECT_EQ(copy.Get(0)->GetParentList(), &copy);
  }
  TUniversalList appended;
  appended.NewItem(9, 0, 1, "kept");
  // The last flag appends, so the item already there survives in front.
  appended.Assign(&source, true, false, 0, true);
  EXPECT_EQ(names(appended), (std::vector<std::string>{"kept", "R0"}));
}

TEST(UniversalList, AssignFromAListBelowCopiesASnapshot) {
  TUniversalList top;
  build_chain(top);
  // This list belongs to R0, which the assignment below removes, so the pointer must not be used
  // after that.
  TUniversalList* inner = top.Get(0)->GetChildList();
  top.Assign(inner, false, false, 0, false);  // Clear would free the source
  EXPECT_EQ(names(top), (std::vector<std::string>{"R1"}));
  EXPECT_EQ(top.Get(0)->GetChildList()->Get(0)->GetName(), "R2");
}

TEST(UniversalList, CopyItemOfAnAncestorIntoItsOwnChildList) {
  TUniversalList top;
  build_chain(top);
  TUniversalList* inner = top.Get(0)->GetChildList();
  // The target list lies inside the object being copied. The source has to be read in full before
  // the copy is added, or the copy would contain itself.
  TUniversalObject* copy = inner->CopyItem(top.Get(0), false, true, 0);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(inner->GetCount(), 2);
  EXPECT_EQ(copy->GetChildList()->GetCount(), 1);  // R0 as it was before the copy joined
  EXPECT_EQ(copy->GetParentList(), inner);
}

TEST(UniversalList, MoveObjectIntoOtherChildList) {
  TUniversalList top;
  TUniversalObject* a = top.NewItem(1, 2, 1, "A");
  TUniversalObject* b = top.NewItem(3, 4, 1, "B");
  TUniversalObject* c = a->PrepareChildList()->NewItem(5, 0, 1, "C");
  // Clears the marks set while building, so that those checked below come from the move.
  c->ResetStatus(false);
  EXPECT_TRUE(top.MoveObjectIntoOtherChildList(c, b->PrepareChildList()));
  // The move updates both ends: the old parent loses its mark for having children and the new one
  // gains it.
  EXPECT_EQ(a->GetChildList()->GetCount(), 0);
  EXPECT_FALSE(a->GetChildsExists());
  EXPECT_TRUE(b->GetChildsExists());
  EXPECT_EQ(c->GetParentList(), b->GetChildList());
  // The parent ids follow the new owner B, whose ids are 3 and 4.
  EXPECT_EQ(c->GetParentID(), 3);
  EXPECT_EQ(c->GetParentID2(), 4);
  EXPECT_TRUE(c->GetStatus_Moved());
  EXPECT_TRUE(c->GetStatus_Changed());

  EXPECT_FALSE(top.MoveObjectIntoOtherChildList(c, b->GetChildList()));  // already there
  EXPECT_FALSE(top.MoveObjectIntoOtherChildList(nullptr, &top));
  // Into its own subtree is refused: the object would own itself.
  EXPECT_FALSE(top.MoveObjectIntoOtherChildList(b, c->PrepareChildList()));
  EXPECT_FALSE(top.MoveObjectIntoOtherChildList(b, b->GetChildList()));
  EXPECT_EQ(top.GetCount(), 2);
  // The way up is allowed. The top list has no owner, so the parent id becomes 0, and B has no
  // children left.
  EXPECT_TRUE(top.MoveObjectIntoOtherChildList(c, &top));
  EXPECT_EQ(c->GetParentID(), 0);
  EXPECT_FALSE(b->GetChildsExists());
  expect_positions_cached(top);
}

TEST(UniversalList, AncestorPathsAndTheirCopies) {
  TUniversalList top;
  build_chain(top);
  TUniversalObject* r2 = top.Get(0)->GetChildList()->Get(0)->GetChildList()->Get(0);
  r2->PrepareChildList()->NewItem(4, 0, 1, "R3");

  TUniversalList path;
  // The path leaves out the object itself. With false it starts at the nearest ancestor, with true
  // at the top.
  EXPECT_TRUE(top.GetParentOfParent_ObjectList(r2, &path, false));
  EXPECT_EQ(names(path), (std::vector<std::string>{"R1", "R0"}));
  EXPECT_EQ(path.Get(0)->GetParentList(), top.Get(0)->GetChildList());  // borrowed, untouched
  // The entries still belong to the tree, so the path is emptied without freeing them.
  path.ClearListOnly();
  EXPECT_TRUE(top.GetParentOfParent_ObjectList(r2, &path, true));
  EXPECT_EQ(names(path), (std::vector<std::string>{"R0", "R1"}));
  path.ClearListOnly();
  EXPECT_FALSE(top.GetParentOfParent_ObjectList(nullptr, &path, true));
  // Passed again without being emptied: the borrowed entries are forgotten, not freed.
  path.NewItem(9, 0, 1, "own");
  EXPECT_TRUE(top.GetParentOfParent_ObjectList(r2, &path, true));
  EXPECT_TRUE(top.GetParentOfParent_ObjectList(r2, &path, false));
  EXPECT_EQ(names(path), (std::vector<std::string>{"R1", "R0"}));
  path.ClearListOnly();
  // A list holding the object or one of its ancestors cannot take the path: emptying it would
  // free what the path is made of.
  for (TUniversalList* holder : {&top, top.Get(0)->GetChildList(), r2->GetParentList()}) {
    EXPECT_FALSE(top.GetParentOfParent_ObjectList(r2, holder, true));
  }
  EXPECT_EQ(r2->GetName(), "R2");
  EXPECT_EQ(top.Get(0)->GetName(), "R0");

  TUniversalList copies;
  copies.NewItem(8, 0, 1, "old");
  // Unlike the path, this builds new objects which the target list owns: a chain from the top down
  // to R2. What the list held before is replaced.
  EXPECT_TRUE(top.CopyRetureItems(r2, false, &copies));
  ASSERT_EQ(names(copies), (std::vector<std::string>{"R0"}));
  TUniversalObject* r1 = copies.Get(0)->GetChildList()->Get(0);
  EXPECT_EQ(r1->GetName(), "R1");
  ASSERT_EQ(r1->GetChildList()->GetCount(), 1);
  EXPECT_EQ(r1->GetChildList()->Get(0)->GetName(), "R2");
  EXPECT_EQ(copies.Get(0)->GetChildList()->GetCount(), 1);  // ancestors come without children
}

TEST(UniversalList, MaxItemDate) {
  TUniversalList list;
  // An empty list has no newest date and answers 0, as does a parent id that no object has.
  EXPECT_EQ(list.MaxItemDate(false, false), 0.0);
  TUniversalObject* a = list.NewItem(1, 0, 1, "A");
  a->SetLastUpdate(100.0);
  TUniversalObject* child = a->PrepareChildList()->NewItem(2, 0, 1, "C");
  child->SetLastUpdate(200.0);
  child->PreparePropertyListShort()->NewItem(nullptr, pkText)->SetLastUpdate(300.0);
  // The first flag leaves out the dates of properties, the second stays on the first level. That
  // gives 100 for A alone, 200 with the child, and 300 once the child's property counts too.
  EXPECT_EQ(list.MaxItemDate(true, true), 100.0);
  EXPECT_EQ(list.MaxItemDate(true, false), 200.0);
  EXPECT_EQ(list.MaxItemDate(false, false), 300.0);
  EXPECT_EQ(list.MaxItemDateByParent(1), 200.0);
  EXPECT_EQ(list.MaxItemDateByParent(7), 0.0);
}

TEST(UniversalList, AddTakesTheObjectItselfAndTypeIdsAreCollected) {
  TUniversalList first, second;
  TUniversalObject* a = first.NewItem(1, 0, 30, "A");
  a->PrepareChildList()->NewItem(2, 0, 10, "A1");
  first.NewItem(3, 0, 30, "B");
  EXPECT_EQ(first.Add(nullptr, true), nullptr);

  // Taken over before Delete with false, which removes the object without freeing it.
  std::unique_ptr<TUniversalObject> moved(a);
  ASSERT_TRUE(first.Delete(0, false));
  EXPECT_EQ(second.Add(moved.get(), false), a);
  EXPECT_EQ(a->GetParentList(), &first);  // unchanged without ChangeParentList
  // Taken out again before the object is really handed over, so that it is never entered twice in
  // the list.
  static_cast<void>(second.Delete(0, false));
  EXPECT_EQ(second.Add(moved.release(), true), a);
  EXPECT_EQ(a->GetParentList(), &second);
  EXPECT_EQ(second.IndexOfObject(a), 0);

  TIntegerList types;
  types.NewItem(99);
  // A missing target list is accepted and nothing happens.
  second.GetAllTypID(nullptr, false);
  second.NewItem(4, 0, 10, "C");
  // The list is emptied first, so the 99 put in above is gone afterwards.
  second.GetAllTypID(&types, false);
  ASSERT_EQ(types.GetCount(), 2);  // 30, 10 (the child's 10 and C's 10 count once)
  EXPECT_EQ(types.Get(0), 30);
  EXPECT_EQ(types.Get(1), 10);
  // On one level the child's 10 is not seen, but C has the same type, so there are still two.
  second.GetAllTypID(&types, true);
  EXPECT_EQ(types.GetCount(), 2);
}

TEST(UniversalList, ObjectsFoundByTheirGraphicLinks) {
  TUniversalList top;
  TUniversalObject* parent = top.NewItem(1, 0, 1, "P");
  TUniversalObject* child = parent->PrepareChildList()->NewItem(2, 0, 1, "C");
  TUniversalObject* grandchild = child->PrepareChildList()->NewItem(3, 0, 1, "G");
  EXPECT_EQ(grandchild->GetPrevObject_WithGraphicLink(), nullptr);
  auto* value = static_cast<TPr_GraphicLink_Short*>(
      child->PreparePropertyListShort()->NewItem(nullptr, pkGraphicLink));
  value->SetZeichnungsID(5);
  value->SetConstructionID(50);
  // The search climbs from the object through its parents and stops at the first one with a
  // graphic link.
  EXPECT_EQ(grandchild->GetPrevObject_WithGraphicLink(), child);
  EXPECT_EQ(top.SearchObjectByConstruction(50, 5, false), child);
  // The link hangs on the child, one level below the list, so a search limited to the first level
  // misses it.
  EXPECT_EQ(top.SearchObjectByConstruction(50, 5, true), nullptr);
  EXPECT_EQ(child->SearchConstruction(50, 5), value);
  // The full property list is asked first.
  TPropertyObject* definition = child->PreparePropertyList()->NewCADConstruction(50, 5);
  EXPECT_EQ(child->SearchConstruction(50, 5), definition);
  EXPECT_EQ(child->SearchFirstCADConstruction(), definition);
  TIntegerList ids;
  ids.NewItem(50);
  EXPECT_EQ(child->SearchConstructionByList(&ids, 5), definition);
}

}  // namespace
}  // namespace objectlist
