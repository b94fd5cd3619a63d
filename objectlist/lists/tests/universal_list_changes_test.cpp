/*
 * Checks how a list gathers its changed objects as copies in a flat save list, where each copy
 * refers back to its source. The test builds one tree, resets it and marks chosen objects and
 * properties, then calls the same method repeatedly with different filters and limits. These calls
 * share the tree, and the first one already resets the status of the references at home, so the
 * order of the checks matters.
 */
#include <gtest/gtest.h>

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

using test_support::names;

// A(changed: one changed, one unchanged and one error property, a changed value, two
// references)(A1(A11 changed)), B, C(changed, siOverWriteNewerVersion), D(changed, siError).
struct ChangedTree {
  TUniversalList top;
  TUniversalObject *a, *a11, *c, *d;
  ChangedTree() {
    a = top.NewItem(1, 0, 1, "A");
    a11 =
        a->PrepareChildList()->NewItem(2, 0, 1, "A1")->PrepareChildList()->NewItem(3, 0, 1, "A11");
    top.NewItem(4, 0, 1, "B");
    c = top.NewItem(5, 0, 1, "C");
    d = top.NewItem(6, 0, 1, "D");
    TPropertyList* props = a->PreparePropertyList();
    props->NewItem(10, "changed", pkText);
    props->NewItem(11, "unchanged", pkText);
    // The error entry lands at index 2 and is marked changed below, which shows that being changed
    // does not get it into the copy.
    props->NewError(1, 1, "test", 0, 0, "Fehler", "");
    a->PreparePropertyListShort()->NewItem(props->Get(0), pkText);
    // The reference list is created for A and then handed over to it; refs is empty after the
    // move.
    auto refs = std::make_unique<TPropertyList_Short>(a);
    refs->NewItem(nullptr, pkText);
    refs->NewItem(nullptr, pkText);
    a->SetRefs(std::move(refs));
    // Resetting comes before the marks below, so only what is marked from here on counts as
    // changed.
    top.InitializeSearchNext(stAll, orNormal);
    while (TUniversalObject* o = top.GetNextObject()) o->ResetStatus(true);
    props->Get(0)->SetStatus_Changed(true);
    props->Get(2)->SetStatus_Changed(true);
    a->GetShortProps()->Get(0)->SetStatus_Changed(true);
    a->GetRefs()->Get(1)->SetStatus_Changed(true);
    for (TUniversalObject* o : {a, a11, c, d}) o->SetStatus_Changed(true);
    // Two server states with different fates: this one is carried into the copy, siError becomes
    // siNone there.
    c->SetServerInfo(siOverWriteNewerVersion);
    d->SetServerInfo(siError);
  }
};

TEST(UniversalListChanges, SaveCopiesOfTheChangedObjects) {
  ChangedTree tree;
  // The four are A, A11, C and D. A11 counts although A1 above it is unchanged.
  EXPECT_EQ(tree.top.CalcListWithChanges(stAllChanging), 4);
  EXPECT_EQ(tree.top.CalcListWithChanges(stObjectNew), 0);
  TUniversalSaveList save;
  // Must vanish: the call clears the save list before filling it.
  save.NewItem(99, 0, 1, "stale");
  ASSERT_TRUE(tree.top.GetList_With_Changes(&save, stAllChanging, 0));
  EXPECT_EQ(names(save), (std::vector<std::string>{"A", "A11", "C", "D"}));

  auto* copy = dynamic_cast<TUniversalSaveObject*>(save.Get(0));
  // The cast succeeds only if the save list creates its own object type rather than plain objects.
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetSourceObject(), tree.a);
  EXPECT_EQ(copy->GetParentList(), &save);
  // Copies carry no children; A11 has its own entry in the save list instead.
  EXPECT_EQ(copy->GetChildList(), nullptr);
  ASSERT_EQ(copy->GetProps()->GetCount(), 1);  // the error went, the unchanged one stayed home
  EXPECT_EQ(copy->GetProps()->Get(0)->GetSourceProperty(), tree.a->GetProps()->Get(0));
  ASSERT_EQ(copy->GetShortProps()->GetCount(), 1);
  EXPECT_EQ(copy->GetShortProps()->Get(0)->GetSourceProperty(), tree.a->GetShortProps()->Get(0));
  ASSERT_EQ(copy->GetRefs()->GetCount(), 2);  // every reference, with its status
  EXPECT_TRUE(copy->GetRefs()->Get(1)->GetStatus_Changed());
  EXPECT_FALSE(tree.a->GetRefs()->Get(1)->GetStatus_Changed());  // reset at home
  EXPECT_EQ(save.Get(2)->GetServerInfo(), siOverWriteNewerVersion);
  EXPECT_EQ(save.Get(3)->GetServerInfo(), siNone);
  // The state is cleared on the copy alone, and the source keeps its error.
  EXPECT_EQ(tree.d->GetServerInfo(), siError);

  // A limit ends the copy; nothing changed leaves the list empty.
  ASSERT_TRUE(tree.top.GetList_With_Changes(&save, stAllChanging, 2));
  // The limit 2 cuts in tree order, after A and A11.
  EXPECT_EQ(names(save), (std::vector<std::string>{"A", "A11"}));
  // A limit of -1 does not restrict the copy, just like 0. All four objects are found again, so
  // copying leaves them marked as changed in the tree.
  ASSERT_TRUE(tree.top.GetList_With_Changes(&save, stObjectChanged, -1));
  EXPECT_EQ(save.GetCount(), 4);
  EXPECT_FALSE(tree.top.GetList_With_Changes(&save, stObjectNew, 0));
  // The four copies from the call before are removed even though the result is false.
  EXPECT_EQ(save.GetCount(), 0);
  EXPECT_FALSE(tree.top.GetList_With_Changes(nullptr, stAllChanging, 0));
}

}  // namespace
}  // namespace objectlist
