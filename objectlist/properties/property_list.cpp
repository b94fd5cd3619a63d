// TPropertyList: life cycle, creation, filling, removal and slot access.
#include "objectlist/properties/property_list.h"

#include <algorithm>

#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/unilist_helpers.h"
#include "objectlist/properties/property_factory.h"
#include "objectlist/properties/property_object.h"
#include "platform/format.h"

namespace objectlist {

TPropertyList::TPropertyList(TUniversalObject* ParentObject_) : FParentObject(ParentObject_) {}

TPropertyList::~TPropertyList() {
  // Frees the items together with the list, so pointers handed out by Get or NewItem end with it.
  Clear();
}

void TPropertyList::Clear() {
  FItems.free_all();
  ClearListOnly();
}

void TPropertyList::ClearListOnly() {
  FItems.release_all();
  // Asks for at most 4 slots and for fewer than there are now: a capacity of 10 gives 4, a
  // capacity of 3 gives 2.
  FItems.shrink_to(std::min(4, GetCapacity() - 1));
}

bool TPropertyList::grow_for_one() {
  return FItems.make_room_or_report();
}

TPropertyObject* TPropertyList::create_item_of_kind(TPropertyKind Kind, int32_t ID_,
                                                    const std::string& Name_) {
  // Both lambdas capture by reference, which is valid just for the duration of this call. The
  // message is put together only if create_appended runs the second one.
  return FItems.create_appended(
      [&] { return CreatePropertyOfKind(Kind, ID_, Name_, FParentObject); },
      [&] {
        return platform::Format(
            "Beim Erzeugen einer Eigenschaft vom Typ %s ist ein Fehler aufgetreten.",
            {PropertyKindToText(Kind)});
      });
}

TPropertyObject* TPropertyList::NewItem(int32_t ID_, const std::string& Name_,
                                        TPropertyKind PropertyKind_) {
  return create_item_of_kind(PropertyKind_, ID_, Name_);
}

TPropertyObject* TPropertyList::Add(TPropertyObject* Item_) {
  if (!Item_) return nullptr;
  // Room is made before the pointer is wrapped. If that fails, nullptr comes back and the caller
  // still owns Item_; after the append the list owns it, and the caller must neither delete it nor
  // add it again.
  if (!grow_for_one()) return nullptr;
  FItems.append(std::unique_ptr<TPropertyObject>(Item_));
  return Item_;
}

TPropertyObject* TPropertyList::CopyItem(const TPropertyObject* ItemToCopy) {
  if (!ItemToCopy) return nullptr;
  // Going through the factory gives the copy the class that belongs to the kind, which Assign
  // relies on. The id is not checked for duplicates.
  TPropertyObject* copy = create_item_of_kind(ItemToCopy->GetPropertyKind(), ItemToCopy->GetID(),
                                              ItemToCopy->GetName());
  if (copy) copy->Assign(*ItemToCopy);
  return copy;
}

TPropertyObject* TPropertyList::AddOrUpdate(const TPropertyObject* Item) {
  if (!Item) return nullptr;
  // Matches by id alone. Kind and name are not compared, so an entry with the same id must be of a
  // class whose Assign accepts Item.
  TPropertyObject* target = SearchProperty(Item->GetID());
  if (target)
    target->Assign(*Item);
  else
    target = CopyItem(Item);
  // Must follow Assign, which can itself mark the target changed, as TPr_CharN does through
  // SetMaxCharCount.
  if (target) target->ResetStatus(false, false);
  return target;
}

void TPropertyList::UpdateWithOtherList(const TPropertyList* ListWithNews) {
  if (!ListWithNews) return;
  // Adds and updates but removes nothing: entries missing from ListWithNews stay. If an id occurs
  // twice there, the later entry wins.
  for (int32_t i = 0; i < ListWithNews->GetCount(); ++i) AddOrUpdate(ListWithNews->Get(i));
}

void TPropertyList::Assign(TPropertyObject& Destination, const TPropertyObject& Source) {
  Destination.Assign(Source);
}

void TPropertyList::Assign(const TPropertyList* Source) {
  // Runs before Source is read, so Source must be a different list. A null or empty source just
  // leaves this list empty.
  Clear();
  if (!Source || Source->GetCount() == 0) return;
  ReserveCapacity(Source->GetCount());
  // Unlike AddOrUpdate, does not reset the status of the copies.
  for (int32_t i = 0; i < Source->GetCount(); ++i) CopyItem(Source->Get(i));
}

bool TPropertyList::Delete(int32_t Index, bool DoFree) {
  return FItems.checked_delete(Index, DoFree);
}

int32_t TPropertyList::Remove_ByProperty(TPropertyObject* Item, bool DoFree) {
  const int32_t index = IndexOfProperty(Item);
  if (index >= 0) Delete(index, DoFree);
  // The position before the removal, or a negative value if the item was not found; later items
  // have moved up by then.
  return index;
}

int32_t TPropertyList::Remove_ByName(const std::string& Item_Name) {
  const int32_t index = IndexOfName(Item_Name);
  if (index >= 0) Delete(index, true);
  return index;
}

int32_t TPropertyList::Remove_ByID(int32_t ID_) {
  const int32_t index = IndexOfID(ID_);
  if (index >= 0) Delete(index, true);
  return index;
}

void TPropertyList::Move(int32_t CurIndex, int32_t NewIndex) {
  FItems.checked_move(CurIndex, NewIndex);
}

TPropertyObject* TPropertyList::Get(int32_t Index) const {
  return FItems.checked_get(Index);
}

void TPropertyList::Put(int32_t Index, TPropertyObject* Item) {
  FItems.checked_put(Index, Item);
}

bool TPropertyList::ReserveCapacity(int32_t NewItemCount_ToReserve) {
  return FItems.reserve_or_report<EUniListError>(NewItemCount_ToReserve);
}

void TPropertyList::ResetCapacity() {
  // Leaves no spare slots, so the next item added needs new room.
  FItems.shrink_to(GetCount());
}

int32_t TPropertyList::GetSaveSize() const {
  // An empty list already counts 5; two items of 20 and 30 give 55.
  int32_t size = 5;
  for (int32_t i = 0; i < GetCount(); ++i) size += FItems.get(i)->GetSaveSize();
  return size;
}

}  // namespace objectlist
