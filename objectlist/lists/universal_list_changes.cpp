// TUniversalList: change lists for a save, and the status counts of a tree.
#include <algorithm>

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_list_walk.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/server/server_save.h"

namespace objectlist {

namespace {

// Appends to Destination the save copy of Item: its changed full properties without errors,
// its changed short properties and all its references (whose status is then reset in Item).
void append_save_copy(TUniversalObject& Item, TUniversalSaveList& Destination,
                      TSearchTyp SearchTyp) {
  // A null copy ends the work before anything in Item is touched, so its reference status stays as
  // it was.
  TUniversalSaveObject* copy = Destination.CopySaveItem(&Item, false, false);
  if (!copy) return;
  if (Item.HasObjectProps()) {
    TPropertyList* props = copy->PreparePropertyList();
    Item.GetProps()->GetListWithChanges(*props, SearchTyp);
    // Errors are dropped from the list of the copy, after the changed properties have been
    // gathered into it.
    props->Delete_AllErrors();
  }
  if (Item.HasObjectShortProps())
    Item.GetShortProps()->GetListWithChanges(*copy->PreparePropertyListShort(), SearchTyp);
  // This writes to the source tree, so collecting changes is not a read-only pass: the references
  // must already be in the copy when their status is reset.
  if (Item.GetRefs()) Item.GetRefs()->ResetStatus();
  // siOverWriteNewerVersion is the one server info that survives into the save list; any other
  // value becomes siNone.
  if (copy->GetServerInfo() != siOverWriteNewerVersion) copy->SetServerInfo(siNone);
}

// Answers true once Destination holds Limit items (a Limit of 0 or less never ends it).
bool collect_changes(const TUniversalList& List, TUniversalSaveList& Destination,
                     TSearchTyp SearchTyp, int32_t Limit) {
  for (int32_t i = 0; i < List.GetCount(); ++i) {
    TUniversalObject* item = List.Get(i);
    // An object is appended before its child list is entered, so a changed parent precedes its
    // changed descendants in Destination.
    if (item->HasObjectChanges(SearchTyp, false, false)) {
      append_save_copy(*item, Destination, SearchTyp);
      // The limit is tested right after an append, and the true answer travels up through the
      // recursion, so no level adds another item. With a Limit of 2, the second copy ends the
      // whole collection.
      if (Limit > 0 && Destination.GetCount() >= Limit) return true;
    }
    TUniversalList* children = item->GetChildList();
    // HasListChanges prunes subtrees with nothing to save. An unchanged object is still descended
    // into when something below it has changed.
    if (children && children->HasListChanges(SearchTyp, true) &&
        collect_changes(*children, Destination, SearchTyp, Limit))
      return true;
  }
  return false;
}

// The first row overlaps, while the only_ fields put each object in at most one group. An object
// that is both new and changed adds to is_new and changed, but only to only_new in the second row.
struct StatusCounts {
  int32_t all = 0, is_new = 0, changed = 0, deleted = 0;
  int32_t only_new = 0, only_changed = 0, only_deleted = 0, only_deleted_child = 0;
};

void count_status(const TUniversalList& List, bool BelowDeleted, bool IsTypList,
                  StatusCounts& Counts) {
  for (int32_t i = 0; i < List.GetCount(); ++i) {
    const TUniversalObject* item = List.Get(i);
    // A negative id marks an object as new; in a type list the type id takes that role.
    const bool is_new = (IsTypList ? item->GetTypID() : item->GetID()) < 0;
    const bool changed = item->GetStatus_Changed();
    const bool deleted = item->GetStatus_Deleted();
    ++Counts.all;
    Counts.is_new += is_new;
    Counts.changed += changed;
    Counts.deleted += deleted;
    // The order of the tests sets the priority. A new child of a deleted object counts as
    // only_deleted_child, not only_new, although is_new still rises. An object with no status at
    // all raises just the total.
    if (BelowDeleted)
      ++Counts.only_deleted_child;
    else if (deleted)
      ++Counts.only_deleted;
    else if (is_new)
      ++Counts.only_new;
    else if (changed)
      ++Counts.only_changed;
    // Once an object is deleted, the flag stays true for its whole subtree, however deep.
    if (item->GetChildList())
      count_status(*item->GetChildList(), BelowDeleted || deleted, IsTypList, Counts);
  }
}

}  // namespace

int32_t TUniversalList::CalcListWithChanges(TSearchTyp SearchTyp) {
  int32_t count = 0;
  for_each_object(*this, false, [&](TUniversalObject* o) {
    if (o->HasObjectChanges(SearchTyp, false, false)) ++count;
  });
  return count;
}

bool TUniversalList::GetList_With_Changes(TUniversalSaveList* Destination, TSearchTyp SearchTyp,
                                          int32_t MaxSearchItemCount) {
  if (!Destination) return false;
  Destination->Clear();
  // This count only sizes the reservation; collect_changes applies the limit itself. Ten changed
  // objects with a maximum of 3 reserve 3 places, and a maximum of 0 reserves 10.
  int32_t count = CalcListWithChanges(SearchTyp);
  if (MaxSearchItemCount > 0) count = std::min(count, MaxSearchItemCount);
  if (count > 0) Destination->ReserveCapacity(count);
  collect_changes(*this, *Destination, SearchTyp, MaxSearchItemCount);
  // The answer comes from the filled list, because collect_changes returns false when it ran
  // through the tree without reaching a limit.
  return Destination->GetCount() > 0;
}

void TUniversalList::CountOfAllObjectStatus(
    int32_t& CountOfAll_Objects, int32_t& CountOfAll_StatusNewObjects,
    int32_t& CountOfAll_StatusChangedObjects, int32_t& CountOfAll_StatusDeletedObjects,
    int32_t& CountOfAll_OnlyStatusNewObjects, int32_t& CountOfAll_OnlyChangedObjects,
    int32_t& CountOfAll_OnlyStatusDeletedObjects, int32_t& CountOfAll_OnlyDeletedChildObjects,
    bool IsTypList) {
  StatusCounts counts;
  count_status(*this, false, IsTypList, counts);
  CountOfAll_Objects = counts.all;
  CountOfAll_StatusNewObjects = counts.is_new;
  CountOfAll_StatusChangedObjects = counts.changed;
  CountOfAll_StatusDeletedObjects = counts.deleted;
  CountOfAll_OnlyStatusNewObjects = counts.only_new;
  CountOfAll_OnlyChangedObjects = counts.only_changed;
  CountOfAll_OnlyStatusDeletedObjects = counts.only_deleted;
  CountOfAll_OnlyDeletedChildObjects = counts.only_deleted_child;
}

}  // namespace objectlist
