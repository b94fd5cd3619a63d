/*
 * Checks the two ways to walk a list with its children: the search by InitializeSearchNext and
 * GetNextObject, and EnumItems with a callback. The search works through a snapshot in a chosen
 * order and can pass over the subtree of the object last returned. EnumItems reports a start and
 * an end event around each list, object and property, so its nesting can be compared as a plain
 * sequence of strings.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/pr_text.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"

namespace objectlist {
namespace {

// A(A1(A11), A2), B(B1), C(C1), with A1 and B marked deleted and every other change reset.
struct IterationTree {
  TUniversalList top;
  IterationTree() {
    TUniversalObject* a = top.NewItem(1, 0, 1, "A");
    TUniversalObject* a1 = a->PrepareChildList()->NewItem(2, 0, 1, "A1");
    a1->PrepareChildList()->NewItem(3, 0, 1, "A11");
    a->GetChildList()->NewItem(4, 0, 1, "A2");
    TUniversalObject* b = top.NewItem(5, 0, 1, "B");
    b->PrepareChildList()->NewItem(6, 0, 1, "B1");
    top.NewItem(7, 0, 1, "C")->PrepareChildList()->NewItem(8, 0, 1, "C1");
    // Removes the flags left from building the tree; the two deleted marks must come after it, or
    // they would be reset as well.
    top.InitializeSearchNext(stAll, orNormal);
    while (TUniversalObject* o = top.GetNextObject()) o->ResetStatus(false);
    a1->SetStatus_Deleted(true);
    b->SetStatus_Deleted(true);
  }
};

TEST(UniversalListIteration, OrdersFiltersAndSkippedSubtrees) {
  struct Case {
    TSearchTyp filter;
    TOrderKind order;
    std::set<std::string> skip_after;  // SkipChildObjects right after these were answered
    std::vector<std::string> expected;
  };
  // orDeletedLast keeps the tree order within two groups: A1 and B move to the end, while A11 and
  // B1 stay in front although their parents are deleted. Skipping after A in that order drops A11
  // and A2, but A1 still appears, because it stands in the deleted group and not right behind A.
  // The deleted objects also pass the filter stObjectChanged.
  const std::vector<Case> cases = {
      {stAll, orNormal, {}, {"A", "A1", "A11", "A2", "B", "B1", "C", "C1"}},
      {stAll, orDeletedLast, {}, {"A", "A11", "A2", "B1", "C", "C1", "A1", "B"}},
      {stObjectToDelete, orNormal, {}, {"A1", "B"}},
      {stObjectToDelete, orDeletedLast, {}, {"A1", "B"}},
      {stObjectChanged, orNormal, {}, {"A1", "B"}},
      {stAll, orNormal, {"A"}, {"A", "B", "B1", "C", "C1"}},
      {stAll, orNormal, {"A1"}, {"A", "A1", "A2", "B", "B1", "C", "C1"}},
      {stAll, orNormal, {"A2", "B"}, {"A", "A1", "A11", "A2", "B", "C", "C1"}},
      // The subtree that runs to the end of the snapshot is passed over too.
      {stAll, orNormal, {"C"}, {"A", "A1", "A11", "A2", "B", "B1", "C"}},
      {stAll, orDeletedLast, {"A"}, {"A", "B1", "C", "C1", "A1", "B"}},
      {stAll, orDeletedLast, {"C"}, {"A", "A11", "A2", "B1", "C", "A1", "B"}},
  };
  for (const Case& c : cases) {
    // A new tree for each row, so no search position is carried over.
    IterationTree tree;
    tree.top.InitializeSearchNext(c.filter, c.order);
    std::vector<std::string> seen;
    while (TUniversalObject* o = tree.top.GetNextObject()) {
      seen.push_back(o->GetName());
      // Has to run before the next GetNextObject, since it refers to the object returned last.
      if (c.skip_after.contains(o->GetName())) tree.top.SkipChildObjects();
    }
    // The set may be empty, and its begin must not be dereferenced then.
    EXPECT_EQ(seen, c.expected) << "filter " << int(c.filter) << " order " << int(c.order)
                                << " skip " << (c.skip_after.empty() ? "" : *c.skip_after.begin());
    EXPECT_EQ(tree.top.GetNextObject(), nullptr);  // ended for good
  }
}

TEST(UniversalListIteration, SkipGoesByParentIdsOnlyAndNeedsAPosition) {
  TUniversalList top;
  TUniversalObject* a = top.NewItem(1, 0, 1, "A");
  a->PrepareChildList()->NewItem(2, 0, 1, "A1");
  // Not below A, but its parent id and page name A (pages are not compared either): it follows
  // A's subtree and is passed over with it.
  top.NewItem(3, 0, 1, "Stray")->SetParentID(1);
  // Has parent 0, so this is where the skipped stretch after A ends.
  top.NewItem(4, 0, 1, "D");
  top.SkipChildObjects();  // no iteration running: nothing happens
  top.InitializeSearchNext(stAll, orNormal);
  top.SkipChildObjects();  // before the first object: nothing happens
  std::vector<std::string> seen;
  while (TUniversalObject* o = top.GetNextObject()) {
    seen.push_back(o->GetName());
    if (o == a) top.SkipChildObjects();
  }
  // A1 and Stray are both gone. The two early skip calls had no effect, otherwise A would not come
  // first.
  EXPECT_EQ(seen, (std::vector<std::string>{"A", "D"}));
}

// Gives A one entry of each kind and a child, then compares the complete event sequence for
// different switches.
TEST(UniversalListIteration, EnumItemsReportsObjectsListsAndChildrenInOrder) {
  TUniversalList top;
  TUniversalObject* a = top.NewItem(1, 0, 1, "A");
  a->PreparePropertyList()->NewItem(7, "P", pkText);
  a->PreparePropertyListShort()->NewItem(nullptr, pkText);
  // References are kept in a short property list of their own, which A takes over through SetRefs.
  auto refs = std::make_unique<TPropertyList_Short>(a);
  refs->NewItem(nullptr, pkText);
  a->SetRefs(std::move(refs));
  a->PrepareChildList()->NewItem(2, 0, 1, "A1");

  struct Case {
    bool with_childs, with_props;
    std::vector<std::string> expected;
  };
  // The part common to all rows: references are reported even with both switches off. As they are
  // held in a short list, its start and end appear inside refs+ and refs-.
  const std::vector<std::string> head = {"list+",      "A+",         "refs+",  "short+",
                                         "shortprop+", "shortprop-", "short-", "refs-"};
  // Puts the shared head in front of what a row adds, so the rows show only their differences.
  auto with = [&](std::vector<std::string> tail) {
    std::vector<std::string> all = head;
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
  };
  // The tail starts after the references of A. Children add a nested list before "A-"; properties
  // add the full list first and the short list after it. Every start is closed before the
  // enclosing object or list ends.
  const std::vector<Case> cases = {
      {false, false, with({"A-", "list-"})},
      {true, false, with({"list+", "A1+", "A1-", "list-", "A-", "list-"})},
      {false, true,
       with({"props+", "prop+", "prop-", "props-", "short+", "shortprop+", "shortprop-", "short-",
             "A-", "list-"})},
  };
  for (const Case& c : cases) {
    std::vector<std::string> events;
    // Its address goes into the call, and the callback checks that the same pointer arrives with
    // each event.
    std::string text = "handed through";
    top.EnumItems(
        [&](TUniDataDef def, TUniversalList*, TUniversalObject* uo, TPropertyList*,
            TPropertyList_Short*, TCustomPropertyObject*, std::string* uni_txt) {
          EXPECT_EQ(uni_txt, &text);
          switch (def) {
            case udd_UniList_Start:
              events.push_back("list+");
              break;
            case udd_UniList_End:
              events.push_back("list-");
              break;
            // Only object events carry a name, which is what tells A from A1 in the sequence.
            case udd_UniObject_Start:
              events.push_back(uo->GetName() + "+");
              break;
            case udd_UniObject_End:
              events.push_back(uo->GetName() + "-");
              break;
            case udd_RefList_Start:
              events.push_back("refs+");
              break;
            case udd_RefList_End:
              events.push_back("refs-");
              break;
            case udd_PropertyList_Start:
              events.push_back("props+");
              break;
            case udd_PropertyList_End:
              events.push_back("props-");
              break;
            case udd_PropertyObject_Start:
              events.push_back("prop+");
              break;
            case udd_PropertyObject_End:
              events.push_back("prop-");
              break;
            case udd_ShortPropertyList_Start:
              events.push_back("short+");
              break;
            case udd_ShortPropertyList_End:
              events.push_back("short-");
              break;
            case udd_ShortPropertyObject_Start:
              events.push_back("shortprop+");
              break;
            case udd_ShortPropertyObject_End:
              events.push_back("shortprop-");
              break;
            // An event kind not listed above leaves a "?" in the sequence and so fails the
            // comparison instead of going unnoticed.
            default:
              events.push_back("?");
          }
        },
        c.with_childs, c.with_props, &text);
    EXPECT_EQ(events, c.expected);
  }
}

}  // namespace
}  // namespace objectlist
