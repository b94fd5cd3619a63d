// TUniversalList: life cycle, adding and removing, slot access and the position cache.
#include "objectlist/core/universal_list.h"

#include <algorithm>

#include "objectlist/core/small_block_pool.h"
#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"

namespace objectlist {

TUniversalList::TUniversalList(TUniversalObject* ParentObject_) : FParentObject(ParentObject_) {}

TUniversalList::~TUniversalList() {
  // Set before the items are freed, so that the list already reads as being destroyed while they
  // go.
  FListStatus = lsDestroying;
  // Only the items: resetting the fields and shrinking the slots, as Clear does, would be
  // thrown away at once.
  const ListBlockBatch batch;
  FItems.free_all();
}

void TUniversalList::Clear() {
  if (GetCount() > 0) {
    // The property objects beneath go back to the pool in runs.
    const ListBlockBatch batch;
    FItems.free_all();
  }
  ClearListOnly();
}

// Lets go of the items without freeing them, so the caller must already hold them elsewhere. Clear
// frees them first and then comes here to reset the search state and the list's own values.
void TUniversalList::ClearListOnly() {
  FItems.release_all();
  FItems.shrink_to(4);
  FGet_UniListSearchArray.clear();
  FGet_UniListLastIndex = -1;
  FSearchNextKind = 0;
  FLastUpdate = kEmptyTimeStamp;
  FUpdateNr = 0;
  FZuordnungNr = 0;
  FSuperProtection = false;
}

// A list without a parent object answers 0, and NewItem stores that 0 as the parent ID of
// top-level objects.
int32_t TUniversalList::GetParentID() const {
  return FParentObject ? FParentObject->GetID() : 0;
}

uint8_t TUniversalList::GetParentID2() const {
  return FParentObject ? FParentObject->GetID2() : 0;
}

// Objects in front of From have not moved, so callers pass the lowest position they touched.
void TUniversalList::renumber(int32_t From) {
  for (int32_t i = From; i < GetCount(); ++i) FItems.get(i)->FInternListIndex = i;
}

// Takes the pointer by reference so that on failure the caller still owns the object and can free
// it, release it or put it back.
bool TUniversalList::append(std::unique_ptr<TUniversalObject>& Item) {
  try {
    // Room is made before anything is changed, so a failed allocation leaves both the list and the
    // item as they were.
    FItems.make_room_for_one();
  } catch (const std::exception& e) {
    ReportLoadSaveError<EUniListError>(failure_text(e));
    return false;
  }
  Item->FInternListIndex = GetCount();
  FItems.append(std::move(Item));
  return true;
}

TUniversalObject* TUniversalList::NewItem(int32_t ID_, uint8_t ID2_, int32_t TypID_,
                                          const std::string& Name_) {
  std::unique_ptr<TUniversalObject> item;
  try {
    item = std::make_unique<TUniversalObject>(ID_, ID2_, TypID_, GetParentID(), GetParentID2(),
                                              Name_, this);
  } catch (const std::exception& e) {
    ReportLoadSaveError<EUniListError>(failure_text(e));
    return nullptr;
  }
  // Taken before append moves the object out of item, which is null afterwards. If append fails,
  // item still owns the object and frees it on return.
  TUniversalObject* created = item.get();
  return append(item) ? created : nullptr;
}

TUniversalObject* TUniversalList::NewItem(TUniversalList* ListForStartAutoIDSearch, int32_t TypID_,
                                          const std::string& Name_) {
  // Without a given list, the search for a free ID starts at the top of the tree instead of at
  // this level.
  TUniversalList* search = ListForStartAutoIDSearch ? ListForStartAutoIDSearch : TopList();
  int32_t id = 0;
  uint8_t id2 = 0;
  search->FindNextFreeID(id, id2);
  return NewItem(id, id2, TypID_, Name_);
}

// On success the list owns Item; when null comes back, the caller still does. With
// ChangeParentList off, the object keeps naming its former parent list.
TUniversalObject* TUniversalList::Add(TUniversalObject* Item, bool ChangeParentList) {
  if (!Item) return nullptr;
  std::unique_ptr<TUniversalObject> owned(Item);
  if (!append(owned)) {
    static_cast<void>(owned.release());  // stays the caller's
    return nullptr;
  }
  if (ChangeParentList) Item->FParentList = this;
  return Item;
}

TUniversalObject* TUniversalList::CopyItem(TUniversalObject* ItemToCopy, bool CopyProperties,
                                           bool CopyChildLists, int32_t MaxChildLevel) {
  if (!ItemToCopy) return nullptr;
  // The copy is made before it joins the list, so that copying an ancestor of this list never
  // meets the copy half made.
  auto copy = std::make_unique<TUniversalObject>(0, 0, 0, 0, 0, "", this);
  copy->Assign(ItemToCopy, CopyProperties, CopyChildLists, MaxChildLevel);
  TUniversalObject* created = copy.get();
  return append(copy) ? created : nullptr;
}

bool TUniversalList::Insert(int32_t Index, TUniversalObject* Item) {
  if (!Item || !CheckListIndex(Index, GetCount())) return false;
  // Item is wrapped in a unique_ptr after the room is there, so a failure here leaves it with the
  // caller.
  try {
    FItems.make_room_for_one();
  } catch (const std::exception& e) {
    ReportLoadSaveError<EUniListError>(failure_text(e));
    return false;
  }
  FItems.insert(Index, std::unique_ptr<TUniversalObject>(Item));
  renumber(Index);
  return true;
}

// With DoFree off, the object is detached and the caller has to take it over. The items behind
// Index move up by one: after deleting 1 of 0 to 2, the old 2 is renumbered to 1.
bool TUniversalList::Delete(int32_t Index, bool DoFree) {
  if (!FItems.checked_delete(Index, DoFree)) return false;
  renumber(Index);
  return true;
}

// Returns the position the object had, or -1 if it was not in this list and nothing happened.
int32_t TUniversalList::Remove_Objekt(TUniversalObject* Item, bool DoFree) {
  const int32_t index = IndexOfObject(Item);
  if (index >= 0) Delete(index, DoFree);
  return index;
}

bool TUniversalList::MoveObjectIntoOtherChildList(TUniversalObject* ObjectToMove,
                                                  TUniversalList* DestinationChildList) {
  if (!ObjectToMove || !DestinationChildList) return false;
  TUniversalList* old_list = ObjectToMove->FParentList;
  if (!old_list || old_list == DestinationChildList) return false;
  // An object cannot move into its own subtree: it would own itself and leave the tree.
  TUniversalObject* destination_owner = DestinationChildList->FParentObject;
  if (destination_owner && destination_owner->IsObjectOneChild(ObjectToMove)) return false;
  const int32_t index = old_list->IndexOfObject(ObjectToMove);
  if (index < 0) return false;

  // Detached without freeing; the unique_ptr on the next line takes over the ownership until the
  // new list has it.
  old_list->Delete(index, false);
  std::unique_ptr<TUniversalObject> moving(ObjectToMove);
  if (!DestinationChildList->append(moving)) {
    old_list->Insert(index, moving.release());  // back where it was
    return false;
  }
  if (TUniversalObject* old_owner = old_list->FParentObject)
    old_owner->SetChildsExists(old_list->GetCount() > 0);
  // Marks, parent list and parent IDs are changed after the append succeeded, so an object that
  // was put back looks untouched.
  ObjectToMove->SetStatus_Moved(true);
  ObjectToMove->SetStatus_Changed(true);
  ObjectToMove->FParentList = DestinationChildList;
  // The stored parent IDs must match the new owner; for a list without a parent object both become
  // 0.
  ObjectToMove->FParentID = DestinationChildList->GetParentID();
  ObjectToMove->FParentID2 = DestinationChildList->GetParentID2();
  if (destination_owner) destination_owner->SetChildsExists(true);
  return true;
}

bool TUniversalList::Exchange(int32_t Index1, int32_t Index2) {
  if (!FItems.checked_swap(Index1, Index2)) return false;
  FItems.get(Index1)->FInternListIndex = Index1;
  FItems.get(Index2)->FInternListIndex = Index2;
  return true;
}

bool TUniversalList::Exchange(TUniversalObject* Object1, TUniversalObject* Object2) {
  // An object that is not in this list gives -1, which is left to the range check of the swap.
  return Exchange(IndexOfObject(Object1), IndexOfObject(Object2));
}

void TUniversalList::Move(int32_t CurIndex, int32_t NewIndex) {
  // The items between the two positions shift as well. Moving 4 to 1 changes 1 to 4, so
  // renumbering starts at the lower of the two.
  if (FItems.checked_move(CurIndex, NewIndex)) renumber(std::min(CurIndex, NewIndex));
}

TUniversalObject* TUniversalList::Get(int32_t Index) const {
  return FItems.checked_get(Index);
}

void TUniversalList::Put(int32_t Index, TUniversalObject* Item) {
  // The remembered position is not written here; IndexOfObject verifies it before use and searches
  // if it does not fit.
  FItems.checked_put(Index, Item);
}

bool TUniversalList::ReserveCapacity(int32_t NewItemCount_ToReserve) {
  return FItems.reserve_or_report<EUniListError>(NewItemCount_ToReserve);
}

void TUniversalList::ResetAllCapacity(bool WithProps) {
  FItems.shrink_to(GetCount());
  for (int32_t i = 0; i < GetCount(); ++i) {
    TUniversalObject* item = FItems.get(i);
    if (item->GetChildList()) item->GetChildList()->ResetAllCapacity(WithProps);
    if (!WithProps) continue;
    if (item->GetProps()) item->GetProps()->ResetCapacity();
    if (item->GetShortProps()) item->GetShortProps()->ResetCapacity();
    if (item->GetRefs()) item->GetRefs()->ResetCapacity();
  }
}

TUniversalList* TUniversalList::TopList() {
  TUniversalList* list = this;
  // Stops at a list without a parent object, or whose parent object is itself in no list, such as
  // the children of a loose object.
  while (list->FParentObject && list->FParentObject->GetParentList())
    list = list->FParentObject->GetParentList();
  return list;
}

TUniversalObject* TUniversalList::TopItem() {
  TUniversalList* top = TopList();
  return top->GetCount() > 0 ? top->FItems.get(0) : nullptr;
}

TUniversalObject* TUniversalList::LastItem() const {
  return GetCount() > 0 ? FItems.get(GetCount() - 1) : nullptr;
}

int32_t TUniversalList::IndexOfObject(TUniversalObject* UniObject) const {
  if (!UniObject) return -1;
  const int32_t cached = UniObject->FInternListIndex;
  // The remembered position is a hint: it counts only if that slot holds this very object. A stale
  // number, or one from another list, leads to the linear search.
  if (cached >= 0 && cached < GetCount() && FItems.get(cached) == UniObject) return cached;
  const int32_t index = FItems.index_of(UniObject);
  // Written only on a hit, so asking a list that lacks the object does not spoil the position it
  // has in its own list.
  if (index >= 0) UniObject->FInternListIndex = index;
  return index;
}

}  // namespace objectlist
