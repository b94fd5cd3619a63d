/*
 * Pins down how a TUniversalObject behaves alone and inside a tree of TUniversalList levels: which
 * writes set its status marks, how it steps to its neighbours, what Assign and DuplicateObject
 * carry over, and who owns what afterwards. A new object starts out marked as changed, so the
 * tests about marks call ResetStatus(false) before the write they look at. Objects made with
 * NewItem belong to their list and are held here as raw pointers, which end with the list or with
 * an assignment that frees them. The small Tree serves the tests on navigation, ancestry and
 * copying.
 */
#include "objectlist/core/universal_object.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "objectlist/core/universal_list.h"
#include "objectlist/properties/pr_text.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/tests/unilist_test_support.h"

namespace objectlist {
namespace {

TEST(UniversalObject, NewObjectIsChangedAndCarriesTheEmptyTimeStamp) {
  TUniversalObject o(5, 2, 7, 1, 0, "A", nullptr);
  EXPECT_TRUE(o.GetStatus_Changed());
  // Comparing the whole status word shows that bit 3 is the changed mark and that a new object has
  // no other bit set.
  EXPECT_EQ(o.GetStatusDef(), 1 << 3);
  EXPECT_EQ(o.GetLastUpdate(), 36526.0);
  EXPECT_EQ(o.GetServerInfo(), siNone);
  // The child list and the three property lists do not exist until a Prepare call or SetRefs
  // brings them in, so callers must expect null here.
  EXPECT_EQ(o.GetChildList(), nullptr);
  EXPECT_EQ(o.GetProps(), nullptr);
  EXPECT_EQ(o.GetShortProps(), nullptr);
  EXPECT_EQ(o.GetRefs(), nullptr);
}

// Which writes mark the object changed: identity and name always (also for the same value),
// the sort order only when it differs, bookkeeping values never.
TEST(UniversalObject, SettersThatMarkChanged) {
  struct Case {
    const char* what;
    std::function<void(TUniversalObject&)> write;
    bool marks;
  };
  // SetSortOrder(0) counts as the same value because the object under test is built without a sort
  // order and starts at 0. Clearing a deleted mark that is not set is likewise no change.
  const std::vector<Case> cases = {
      {"Name, same text", [](TUniversalObject& o) { o.SetName(o.GetName()); }, true},
      {"ID", [](TUniversalObject& o) { o.SetID(3); }, true},
      {"ID2", [](TUniversalObject& o) { o.SetID2(3); }, true},
      {"ParentID", [](TUniversalObject& o) { o.SetParentID(3); }, true},
      {"ParentID2", [](TUniversalObject& o) { o.SetParentID2(3); }, true},
      {"TypID", [](TUniversalObject& o) { o.SetTypID(3); }, true},
      {"ZuordnungNr", [](TUniversalObject& o) { o.SetZuordnungNr(3); }, true},
      {"SecurityValue", [](TUniversalObject& o) { o.SetSecurityValue(3); }, true},
      {"SortOrder, new value", [](TUniversalObject& o) { o.SetSortOrder(3); }, true},
      {"SortOrder, same value", [](TUniversalObject& o) { o.SetSortOrder(0); }, false},
      {"Status_Deleted true", [](TUniversalObject& o) { o.SetStatus_Deleted(true); }, true},
      {"Status_Deleted false", [](TUniversalObject& o) { o.SetStatus_Deleted(false); }, false},
      {"LastUpdate", [](TUniversalObject& o) { o.SetLastUpdate(1.0); }, false},
      {"UpdateNr", [](TUniversalObject& o) { o.SetUpdateNr(1); }, false},
      {"ImageIndex", [](TUniversalObject& o) { o.SetImageIndex(1); }, false},
      {"SelectedIndex", [](TUniversalObject& o) { o.SetSelectedIndex(1); }, false},
      {"ServerInfo", [](TUniversalObject& o) { o.SetServerInfo(siError); }, false},
      {"ObjectStatus", [](TUniversalObject& o) { o.SetObjectStatusBit(4, true); }, false},
      {"Data", [](TUniversalObject& o) { o.SetData(&o); }, false},
  };
  for (const Case& c : cases) {
    // Each row gets a fresh object, so a mark left by one write cannot hide the result of the
    // next.
    TUniversalObject o(1, 0, 1, 0, 0, "A", nullptr);
    // Without this reset the object would still carry its initial changed mark and the rows that
    // expect false would fail.
    o.ResetStatus(false);
    c.write(o);
    EXPECT_EQ(o.GetStatus_Changed(), c.marks) << c.what;
  }
}

TEST(UniversalObject, PrivateStatusBitsLiveInBits15To30) {
  TUniversalObject o(1, 0, 1, 0, 0, "A", nullptr);
  o.ResetStatus(false);
  // Private bit n is stored in status bit n + 15. Index 16 would land on bit 31, the sign bit, so
  // the setter ignores it and the status stays 0.
  o.SetPrivateStatusBit(16, true);
  EXPECT_EQ(o.GetStatusDef(), 0);
  o.SetPrivateStatusBit(15, true);
  // The highest private index: 15 + 15 = 30.
  EXPECT_EQ(o.GetStatusDef(), 1 << 30);
  EXPECT_TRUE(o.GetPrivateStatusBit(15));
  o.SetPrivateStatusBit(0, true);
  // Index 0 lands on bit 15, directly above the object's own status bits, and the bit set before
  // it stays.
  EXPECT_EQ(o.GetStatusDef(), (1 << 30) | (1 << 15));
}

TEST(UniversalObject, ResetStatusKeepsTheMarksThatAreNotChanges) {
  TUniversalObject o(1, 0, 1, 0, 0, "A", nullptr);
  o.SetStatusDef(-1);  // every bit set
  o.ResetStatus(false);
  // Cleared: changed (3), deleted (4), moved (5), parent deleted (8), name changed (9).
  EXPECT_EQ(o.GetStatusDef(), ~((1 << 3) | (1 << 4) | (1 << 5) | (1 << 8) | (1 << 9)));
}

TEST(UniversalObject, HasObjectChangesByObjectState) {
  // The negative ID makes this object count as new; the positive TypID 4 keeps its type from
  // counting as new.
  TUniversalObject o(-5, 0, 4, 0, 0, "A", nullptr);
  o.ResetStatus(false);
  EXPECT_TRUE(o.HasObjectChanges(stAll, false, false));
  EXPECT_TRUE(o.HasObjectChanges(stObjectNew, false, false));
  EXPECT_FALSE(o.HasObjectChanges(stObjectTypNew, false, false));
  // The changed mark went with the reset, so the object is new without being changed. The two
  // states are asked for separately, and stAllChanging accepts either kind of pending work.
  EXPECT_FALSE(o.HasObjectChanges(stObjectChanged, false, false));
  EXPECT_TRUE(o.HasObjectChanges(stAllChanging, false, false));
  EXPECT_FALSE(o.HasObjectChanges(stSecurityNew, false, false));

  // The reverse case: ID 5 is an ordinary one, while TypID -1 makes the type new.
  TUniversalObject p(5, 0, -1, 0, 0, "B", nullptr);
  p.ResetStatus(false);
  EXPECT_TRUE(p.HasObjectChanges(stObjectTypNew, false, false));
  EXPECT_FALSE(p.HasObjectChanges(stObjectNew, false, false));
  p.SetStatus_Deleted(true);
  EXPECT_TRUE(p.HasObjectChanges(stObjectToDelete, false, false));
}

TEST(UniversalObject, HasObjectChangesLooksIntoPropertiesAndChildrenWhenAsked) {
  TUniversalList list;
  TUniversalObject* parent = list.NewItem(1, 0, 1, "P");
  TUniversalObject* child = parent->PrepareChildList()->NewItem(2, 0, 1, "C");
  TUniversalObject* grandchild = child->PrepareChildList()->NewItem(3, 0, 1, "G");
  // New objects are all marked as changed. Without the reset, the last check below would succeed
  // before the child is marked and prove nothing.
  for (TUniversalObject* o : {parent, child, grandchild}) o->ResetStatus(false);
  grandchild->PreparePropertyListShort()->NewItem(nullptr, pkText);  // a new value
  EXPECT_TRUE(grandchild->HasObjectChanges(stProperty_ShortNew, false, false));
  // Full properties and short values are separate lists with separate change kinds, so a new short
  // value does not answer a question about full ones.
  EXPECT_FALSE(grandchild->HasObjectChanges(stPropertyNew, false, false));
  EXPECT_FALSE(child->HasObjectChanges(stProperty_ShortNew, false, false));
  // The second argument adds the direct children to the question. The new value sits one level
  // below child, but two levels below parent, which therefore still answers false in the next
  // check.
  EXPECT_TRUE(child->HasObjectChanges(stProperty_ShortNew, true, false));
  EXPECT_FALSE(parent->HasObjectChanges(stProperty_ShortNew, true, false));
  // The third argument carries the search below the direct children, down to the grandchild.
  EXPECT_TRUE(parent->HasObjectChanges(stProperty_ShortNew, true, true));
  child->SetStatus_Changed(true);
  EXPECT_TRUE(parent->HasObjectChanges(stObjectChanged, true, false));
}

// Builds  A(A1, A2(A21)), B  and answers the objects in depth-first order.
struct Tree {
  // Owns the whole tree through the child lists. The pointers below are plain views and go stale
  // as soon as a test frees or replaces the object behind them.
  TUniversalList top;
  TUniversalObject *a, *a1, *a2, *a21, *b;
  Tree() {
    a = top.NewItem(1, 0, 1, "A");
    a1 = a->PrepareChildList()->NewItem(2, 0, 1, "A1");
    // GetChildList is enough here because PrepareChildList created the list one line earlier; on a
    // fresh object it would be null.
    a2 = a->GetChildList()->NewItem(3, 0, 1, "A2");
    a21 = a2->PrepareChildList()->NewItem(4, 0, 1, "A21");
    b = top.NewItem(5, 0, 1, "B");
  }
  std::vector<TUniversalObject*> order() const { return {a, a1, a2, a21, b}; }
};

TEST(UniversalObject, DepthFirstStepsForwardAndBackward) {
  Tree t;
  const auto order = t.order();
  // Every neighbouring pair is checked in both directions, so GetPrev has to be the exact reverse
  // of GetNext. The bound i + 1 < size keeps order[i + 1] inside the vector.
  for (size_t i = 0; i + 1 < order.size(); ++i) {
    EXPECT_EQ(order[i]->GetNext(), order[i + 1]) << order[i]->GetName();
    EXPECT_EQ(order[i + 1]->GetPrev(), order[i]) << order[i + 1]->GetName();
  }
  EXPECT_EQ(t.b->GetNext(), nullptr);
  EXPECT_EQ(t.a->GetPrev(), nullptr);
  EXPECT_EQ(t.a1->GetPrev(), t.a);  // the first child steps back to its parent
  // The Ex form climbs when a level has no later sibling: A21 has none, its parent A2 has none,
  // and A is followed by B.
  EXPECT_EQ(t.a21->GetNextSiblingEx(), t.b);
  EXPECT_EQ(t.a2->GetPrevSibling(), t.a1);
  EXPECT_EQ(t.a1->GetPrevSibling(), nullptr);
  EXPECT_EQ(t.a->GetLastChild(), t.a2);
  EXPECT_EQ(t.a21->GetFirstSibling(), t.a21);
  // The index counts within the object's own list, not within the tree: A21 is alone on its level,
  // and B is second on the top level.
  EXPECT_EQ(t.a21->GetListIndex(), 0);
  EXPECT_EQ(t.b->GetListIndex(), 1);

  // An object without a parent list has no neighbours to step to and no position, so each step
  // answers null and the index is -1.
  TUniversalObject loose(9, 0, 1, 0, 0, "X", nullptr);
  EXPECT_EQ(loose.GetNext(), nullptr);
  EXPECT_EQ(loose.GetPrev(), nullptr);
  EXPECT_EQ(loose.GetNextSibling(), nullptr);
  EXPECT_EQ(loose.GetListIndex(), -1);
}

TEST(UniversalObject, FilteredStepsSkipUntilAMatch) {
  Tree t;
  // All five objects are new and would match stObjectChanged, so their marks are cleared before
  // one of them is set again.
  for (TUniversalObject* o : t.order()) o->ResetStatus(false);
  t.a21->SetStatus_Changed(true);
  // The step passes A1 and A2, which do not match, and goes on in depth-first order until A21.
  EXPECT_EQ(t.a->GetNext(stObjectChanged), t.a21);
  EXPECT_EQ(t.b->GetPrev(stObjectChanged), t.a21);
  // B is the one object left after A21 and does not match, so the walk runs off the end and
  // answers null.
  EXPECT_EQ(t.a21->GetNext(stObjectChanged), nullptr);
  auto named_b = [](TUniversalObject* item, TUniversalObject*) { return item->GetName() == "B"; };
  // The unfiltered order from A1 is A2, A21, B. The predicate turns down the first two.
  EXPECT_EQ(t.a1->GetNext(named_b, nullptr), t.b);
  EXPECT_EQ(t.a->GetNextSibling(named_b, nullptr), t.b);
  // A sibling search stays on its level: A1 has A2 after it and no B, and the search does not
  // climb to the top list.
  EXPECT_EQ(t.a1->GetNextSibling(named_b, nullptr), nullptr);
}

TEST(UniversalObject, AncestryAndParentMark) {
  Tree t;
  EXPECT_TRUE(t.a21->IsObjectOneChild(t.a));
  // An object counts as part of its own subtree. MoveObjectIntoOtherChildList relies on this to
  // refuse moving an object into its own child list.
  EXPECT_TRUE(t.a21->IsObjectOneChild(t.a21));
  EXPECT_FALSE(t.a->IsObjectOneChild(t.a21));
  EXPECT_FALSE(t.a21->IsObjectOneChild(t.b));
  t.a21->MarkParentObject();
  // The mark goes into bit 8 of the parent's object status, which is a different word from the
  // status read by GetStatusDef.
  EXPECT_TRUE(t.a2->GetObjectStatusBit(8));
  t.a->MarkParentObject();  // a top-level object has no parent: nothing happens
}

TEST(UniversalObject, HasObjectChildsByAccess) {
  TUniversalObject o(1, 0, 1, 0, 0, "A", nullptr);
  EXPECT_FALSE(o.HasObjectChilds());
  TUniversalObject* child = o.PrepareChildList()->NewItem(2, 0, 1, "C");
  EXPECT_TRUE(o.HasObjectChilds(akAll));
  // The child still has security value 0. A request for a certain access kind looks for its bit in
  // the children's security values, while akAll ignores them.
  EXPECT_FALSE(o.HasObjectChilds(akRead));
  // The access kind is the bit number, so the value to store is 1 << akRead and not akRead itself.
  child->SetSecurityValue(1 << akRead);
  EXPECT_TRUE(o.HasObjectChilds(akRead));
  EXPECT_FALSE(o.HasObjectChilds(akWrite));
}

TEST(UniversalObject, AssignNullFreesTheObjectAndItLeavesItsList) {
  TUniversalList list;
  list.NewItem(1, 0, 1, "A");
  TUniversalObject* b = list.NewItem(2, 0, 1, "B");
  list.NewItem(3, 0, 1, "C");
  // Assigning null ends the object's life, so b must not be used after this call.
  b->Assign(nullptr, true, true, 0);
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.Get(0)->GetName(), "A");
  EXPECT_EQ(list.Get(1)->GetName(), "C");
  // C stood at index 2 before the gap closed. The answer 1 shows that its remembered position was
  // corrected.
  EXPECT_EQ(list.IndexOfObject(list.Get(1)), 1);

  // An object outside every list is simply freed (ASan reports a leak or a double free).
  auto* loose = new TUniversalObject(9, 0, 1, 0, 0, "X", nullptr);
  // The child list gives the object something to take down with it, so a leak below the object
  // would show as well.
  loose->PrepareChildList()->NewItem(1, 0, 1, "child");
  // The object frees itself here; a delete after this call would be the double free.
  loose->Assign(nullptr, false, false, 0);
}

TEST(UniversalObject, AssignCopiesFieldsListsOnRequestAndAlwaysTheReferences) {
  TUniversalList list;
  TUniversalObject* source = list.NewItem(4, 1, 7, "Source");
  source->SetSortOrder(3);
  source->SetObjectStatusBit(2, true);
  source->SetImageIndex(5);
  source->SetStatus_Moved(true);
  source->PreparePropertyList()->NewItem(10, "Dicke", pkText);
  // The cast is valid because the kind pkText makes the list create a TPr_Text_Short.
  static_cast<TPr_Text_Short*>(source->PreparePropertyListShort()->NewItem(nullptr, pkText))
      ->SetValue_Text("v");
  auto refs = std::make_unique<TPropertyList_Short>(source);
  refs->NewItem(nullptr, pkText);
  source->SetRefs(std::move(refs));
  source->PrepareChildList()->NewItem(5, 0, 7, "Child");

  TUniversalObject target(0, 0, 0, 0, 0, "", nullptr);
  // With both flags off, the full properties, short values and children stay behind. The
  // references come along regardless.
  target.Assign(source, false, false, 0);
  EXPECT_EQ(target.GetName(), "Source");
  EXPECT_EQ(target.GetID2(), 1);
  EXPECT_EQ(target.GetSortOrder(), 3);
  EXPECT_TRUE(target.GetObjectStatusBit(2));
  EXPECT_EQ(target.GetImageIndex(), 5);
  // The status word is copied as a whole, with the moved mark set above, so a copy is as changed
  // as its source until somebody resets it.
  EXPECT_EQ(target.GetStatusDef(), source->GetStatusDef());
  EXPECT_EQ(target.GetParentList(), nullptr);  // not copied
  EXPECT_EQ(target.GetProps(), nullptr);
  EXPECT_EQ(target.GetChildList(), nullptr);
  ASSERT_TRUE(target.HasObjectRefs());
  // The copied list must name the target as its parent object; a pointer to the source would
  // dangle once the source is gone.
  EXPECT_EQ(target.GetRefs()->GetParentObject(), &target);

  // The second assignment goes onto a target that is already filled and brings the lists that were
  // left out before.
  target.Assign(source, true, true, 0);
  ASSERT_TRUE(target.HasObjectProps());
  EXPECT_EQ(target.GetProps()->Get(0)->GetName(), "Dicke");
  EXPECT_EQ(target.GetProps()->GetParentObject(), &target);
  EXPECT_EQ(static_cast<TPr_Text_Short*>(target.GetShortProps()->Get(0))->GetValue_Text(), "v");
  ASSERT_TRUE(target.HasObjectChilds());
  EXPECT_EQ(target.GetChildList()->Get(0)->GetName(), "Child");
  // The copied child belongs to the target's own child list and not to the list of the source.
  EXPECT_EQ(target.GetChildList()->Get(0)->GetParentList(), target.GetChildList());
}

TEST(UniversalObject, AssignBetweenAncestorAndDescendantCopiesASnapshot) {
  Tree t;
  // Copying a descendant into its ancestor frees the old children, the source among them.
  t.a->Assign(t.a2, false, true, 0);
  // A(A1, A2(A21)) has become A2(A21). The pointers a1, a2 and a21 are stale now, so the checks
  // read through t.a.
  EXPECT_EQ(t.a->GetName(), "A2");
  ASSERT_EQ(t.a->GetChildList()->GetCount(), 1);
  EXPECT_EQ(t.a->GetChildList()->Get(0)->GetName(), "A21");

  Tree u;
  // Copying an ancestor into a descendant copies the tree as it was.
  u.a21->Assign(u.a, false, true, 0);
  // The old leaf A21 now reads A(A1, A2(A21)). The inner A21 is a leaf again, because the copy was
  // taken before the target changed; otherwise the tree would be copied into itself without end.
  EXPECT_EQ(u.a21->GetName(), "A");
  ASSERT_EQ(u.a21->GetChildList()->GetCount(), 2);
  EXPECT_EQ(u.a21->GetChildList()->Get(1)->GetChildList()->Get(0)->GetName(), "A21");
}

TEST(UniversalObject, DuplicateObjectStaysOutsideTheList) {
  Tree t;
  std::unique_ptr<TUniversalObject> copy = t.a->DuplicateObject(true, false, true);
  // The copy names the original's list as its parent list without being an item of it. The
  // unique_ptr owns the copy, and the list count stays at 2.
  EXPECT_EQ(copy->GetParentList(), &t.top);
  EXPECT_EQ(t.top.IndexOfObject(copy.get()), -1);
  EXPECT_EQ(t.top.GetCount(), 2);
  EXPECT_EQ(copy->GetChildList()->Get(1)->GetChildList()->Get(0)->GetName(), "A21");
  EXPECT_EQ(t.a->DuplicateObject(false, false, false)->GetChildList(), nullptr);
}

// The serial tells an object from a later one at the same address: copies, objects read
// from a stream and objects made after a free all get a new one.
TEST(UniversalObject, SerialIsNeverHandedOutTwice) {
  TUniversalList list;
  TUniversalObject* first = list.NewItem(1, 0, 1, "A");
  // Kept as a number because Clear below frees the object it came from.
  const uint64_t first_serial = first->GetSerial();
  std::unique_ptr<TUniversalObject> copy = first->DuplicateObject(false, true, true);
  EXPECT_NE(copy->GetSerial(), first_serial);
  // Assign copies the fields of first but must leave the serial of the target alone.
  copy->Assign(first, true, true, 0);
  EXPECT_NE(copy->GetSerial(), first_serial);
  list.Clear();
  TUniversalObject* second = list.NewItem(1, 0, 1, "A");
  // The serials grow, so the later object is told apart even if it lands on the memory of the
  // first one.
  EXPECT_GT(second->GetSerial(), copy->GetSerial());
}

TEST(UniversalObject, PrepareRefListCopiesANonEmptyTemplateOnce) {
  TUniversalObject o(1, 0, 1, 0, 0, "A", nullptr);
  TPropertyList_Short empty;
  // An empty or missing template gives null, so callers have to check the result before they use
  // it.
  EXPECT_EQ(o.PrepareRefList(&empty), nullptr);
  EXPECT_EQ(o.PrepareRefList(nullptr), nullptr);
  TPropertyList_Short templ;
  static_cast<TPr_Text_Short*>(templ.NewItem(nullptr, pkText))->SetValue_Text("key");
  TPropertyList_Short* refs = o.PrepareRefList(&templ);
  ASSERT_NE(refs, nullptr);
  ASSERT_EQ(refs->GetCount(), 1);
  EXPECT_EQ(static_cast<TPr_Text_Short*>(refs->Get(0))->GetValue_Text(), "key");
  // The second call finds the list already there and returns it as it is. Copying the template
  // again would leave two entries instead of one.
  EXPECT_EQ(o.PrepareRefList(&templ), refs);
  EXPECT_EQ(refs->GetCount(), 1);
}

TEST(UniversalObject, SetRefsHandsTheOldListBack) {
  TUniversalObject o(1, 0, 1, 0, 0, "A", nullptr);
  auto first = std::make_unique<TPropertyList_Short>(&o);
  TPropertyList_Short* first_raw = first.get();
  // There was no earlier list, so nothing is handed back.
  EXPECT_EQ(o.SetRefs(std::move(first)), nullptr);
  std::unique_ptr<TPropertyList_Short> old = o.SetRefs(std::make_unique<TPropertyList_Short>(&o));
  // The old list is still alive in the returned unique_ptr, and its owner decides when it goes.
  EXPECT_EQ(old.get(), first_raw);
}

TEST(UniversalObject, GetErrorFallsBackToTheFirstError) {
  TUniversalObject o(1, 0, 1, 0, 0, "A", nullptr);
  // Without a property list there is no error to fall back to.
  EXPECT_EQ(o.GetError(1, 1, false), nullptr);
  TPropertyList* props = o.PreparePropertyList();
  TPropertyObject* e1 = props->NewError(1, 0, "s", 3, 4, "eins", "");
  TPropertyObject* e2 = props->NewError(2, 0, "s", 5, 6, "zwei", "");
  EXPECT_EQ(o.GetError(5, 6, false), e2);
  // No error carries the pair 9 and 9, so the first one in the list answers.
  EXPECT_EQ(o.GetError(9, 9, false), e1);
}

TEST(UniversalObject, IsOlderThan) {
  TUniversalObject a(1, 0, 1, 0, 0, "A", nullptr), b(2, 0, 1, 0, 0, "B", nullptr);
  struct Case {
    int16_t nr_a, nr_b;
    double date_a, date_b;
    bool only_date, older;
  };
  // With only_date off, a lower update number means older whatever the dates say, and equal
  // numbers mean not older. With a higher number the date decides: 3 against 2 is older for 1.0
  // against 5.0, but not for 5.0 against 1.0. With only_date on, the numbers are ignored, as 9
  // against 1 shows.
  const Case cases[] = {
      {1, 2, 5.0, 1.0, false, true},  {2, 2, 1.0, 5.0, false, false}, {3, 2, 1.0, 5.0, false, true},
      {3, 2, 5.0, 1.0, false, false}, {9, 1, 1.0, 5.0, true, true},   {1, 9, 5.0, 1.0, true, false},
  };
  for (const Case& c : cases) {
    // The two objects are reused, so all four values are written for each row and nothing carries
    // over.
    a.SetUpdateNr(c.nr_a);
    b.SetUpdateNr(c.nr_b);
    a.SetLastUpdate(c.date_a);
    b.SetLastUpdate(c.date_b);
    EXPECT_EQ(a.IsOlderThan(b, c.only_date), c.older) << c.nr_a << " " << c.nr_b;
  }
}

}  // namespace
}  // namespace objectlist
