// TPropertyList_Short: life cycle, creation, filling, removal and slot access.
#include "objectlist/properties/property_list_short.h"

#include <algorithm>

#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/unilist_helpers.h"
#include "objectlist/numbers/gap_sort.h"
#include "objectlist/properties/property_factory.h"
#include "objectlist/properties/property_object.h"
#include "platform/format.h"

namespace objectlist {

// Builds, fills and reorders a list that owns its values. New values and copies both come from
// create_item_of_kind, which appends them, while finished values enter through Add, Insert or Put.
// FIdIndex caches positions by id, so each operation that may shift or replace slots drops it
// first, and appending calls appended() instead. Any new member that touches FItems directly has
// to follow the same rule.
TPropertyList_Short::TPropertyList_Short(TUniversalObject* ParentObject_)
    : FParentObject(ParentObject_) {}

TPropertyList_Short::~TPropertyList_Short() {
  // Only the values: shrinking the slots, as Clear does, would be thrown away at once.
  FItems.free_all();
}

void TPropertyList_Short::Clear() {
  FIdIndex.drop();
  FItems.free_all();
  ClearListOnly();
}

void TPropertyList_Short::ClearListOnly() {
  FIdIndex.drop();
  FItems.release_all();
  // Asks for 4 slots when the capacity is 10, but for 2 when it is 3, so clearing a small list
  // again and again steps its slots down.
  FItems.shrink_to(std::min(4, GetCapacity() - 1));
}

int32_t TPropertyList_Short::GetSaveSize() const {
  int32_t size = 6;
  for (int32_t i = 0; i < GetCount(); ++i) size += FItems.get(i)->GetSaveSize();
  return size;
}

void TPropertyList_Short::Assign(const TPropertyList_Short* Source, bool DoResetStatus) {
  assign_values(Source, DoResetStatus);
}

void TPropertyList_Short::assign_values(const TPropertyList_Short* Source, bool DoResetStatus) {
  // Clearing comes before the look at Source, so nullptr or an empty list leaves this one empty.
  // Source must be a different list, because its values would be gone before they could be copied.
  Clear();
  if (!Source || Source->GetCount() == 0) return;
  ReserveCapacity(Source->GetCount());
  for (int32_t i = 0; i < Source->GetCount(); ++i) {
    // CopyItem has already appended the copy; the pointer is needed only for the status reset. A
    // value that cannot be created is skipped, so the result can be shorter than Source.
    TPropertyObject_Short* copy = CopyItem(Source->Get(i));
    if (copy && DoResetStatus) copy->ResetStatus(false, false);
  }
}

void TPropertyList_Short::ResetStatus() {
  for (int32_t i = 0; i < GetCount(); ++i) FItems.get(i)->ResetStatus(false, false);
}

bool TPropertyList_Short::HasListChanges(TSearchTyp SearchTyp) const {
  // An empty list answers false, because find then has no position to return.
  return FItems.find(
             [&](const TPropertyObject_Short& p) { return p.HasPropertyChanges(SearchTyp); }) >= 0;
}

bool TPropertyList_Short::HasListServerInfo(TServerInfos ServerInfos_) const {
  return FItems.find([&](const TPropertyObject_Short& p) {
    return p.HasPropertyServerInfo(ServerInfos_);
  }) >= 0;
}

TPropertyObject_Short* TPropertyList_Short::create_item_of_kind(TPropertyKind Kind,
                                                                TPropertyObject* SourceProperty_) {
  // Existing values keep their positions when one is appended, so the index is told of the append
  // rather than dropped as in Insert.
  FIdIndex.appended();
  // The message is passed as a function, so its text is not formatted unless create_appended calls
  // it.
  return FItems.create_appended(
      [&] { return CreateShortPropertyOfKind(Kind, SourceProperty_, FParentObject); },
      [&] {
        return platform::Format(
            "Beim Erzeugen eines Eigenschaftswertes vom Typ %s ist ein Fehler aufgetreten.",
            {PropertyKindToText(Kind)});
      });
}

TPropertyObject_Short* TPropertyList_Short::NewItem(TPropertyObject* SourceProperty_,
                                                    TPropertyKind PK_) {
  return create_item_of_kind(PK_, SourceProperty_);
}

TPropertyObject_Short* TPropertyList_Short::CopyItem(const TPropertyObject_Short* ItemToCopy) {
  if (!ItemToCopy) return nullptr;
  // The source property may be something other than a definition, for example the original value
  // in a list made by GetListWithChanges. The cast then gives nullptr and the copy is created
  // without a definition.
  auto* source = dynamic_cast<TPropertyObject*>(ItemToCopy->GetSourceProperty());
  TPropertyObject_Short* copy = create_item_of_kind(ItemToCopy->GetPropertyKind(), source);
  if (copy) Assign(*copy, *ItemToCopy, false);
  return copy;
}

bool TPropertyList_Short::grow_for_one() {
  try {
    FItems.make_room_for_one();
    return true;
  } catch (const std::exception&) {
    // Shown whatever the error switches say.
    UniList_MessageDlg("Nicht genügend Speicher im System vorhanden!", mtError, mbOK, 0);
    return false;
  }
}

TPropertyObject_Short* TPropertyList_Short::Add(TPropertyObject_Short* Item_) {
  if (!Item_) return nullptr;
  // Room is made before the unique_ptr takes the value. When this fails, the caller still owns
  // Item_ and has to free it.
  if (!grow_for_one()) return nullptr;
  FIdIndex.appended();
  FItems.append(std::unique_ptr<TPropertyObject_Short>(Item_));
  return Item_;
}

bool TPropertyList_Short::Insert(TPropertyObject_Short* Item_, int32_t Index) {
  if (!Item_) return false;
  // The limit is the count itself, since Index equal to the count inserts at the end. After any
  // false answer the value still belongs to the caller.
  if (!CheckListIndex(Index, GetCount())) return false;
  if (!grow_for_one()) return false;
  // Inserting shifts every later value by one, which makes remembered positions wrong.
  FIdIndex.drop();
  FItems.insert(Index, std::unique_ptr<TPropertyObject_Short>(Item_));
  return true;
}

void TPropertyList_Short::Assign(TPropertyObject_Short& Destination,
                                 const TPropertyObject_Short& Source, bool DoResetStatus) {
  Destination.Assign(Source);
  if (DoResetStatus) Destination.ResetStatus(false, false);
}

bool TPropertyList_Short::Delete(int32_t Index, bool DoFree) {
  FIdIndex.drop();
  return FItems.checked_delete(Index, DoFree);
}

int32_t TPropertyList_Short::Remove_ByProperty(TPropertyObject_Short* Item, bool DoFree) {
  // The position must be found before Delete, which takes the value out. The number returned is
  // therefore where the value used to be, and another value may stand there now.
  const int32_t index = IndexOfProperty(Item);
  if (index >= 0) Delete(index, DoFree);
  return index;
}

int32_t TPropertyList_Short::Remove_ByID(int32_t ID_) {
  // One call removes one value; if several share the id, the others stay.
  const int32_t index = IndexOfID(ID_);
  if (index >= 0) Delete(index, true);
  return index;
}

void TPropertyList_Short::Move(int32_t CurIndex, int32_t NewIndex) {
  FIdIndex.drop();
  FItems.checked_move(CurIndex, NewIndex);
}

bool TPropertyList_Short::Exchange(int32_t Index1, int32_t Index2) {
  FIdIndex.drop();
  return FItems.checked_swap(Index1, Index2);
}

TPropertyObject_Short* TPropertyList_Short::Get(int32_t Index) const {
  return FItems.checked_get(Index);
}

void TPropertyList_Short::Put(int32_t Index, TPropertyObject_Short* Item) {
  FIdIndex.drop();
  FItems.checked_put(Index, Item);
}

bool TPropertyList_Short::ReserveCapacity(int32_t NewItemCount_ToReserve) {
  return FItems.reserve_or_report<EUniListReadError>(NewItemCount_ToReserve);
}

void TPropertyList_Short::ResetCapacity() {
  FItems.shrink_to(GetCount());
}

void TPropertyList_Short::CustomSort(const TShortPropCustomSortProcEx& ShortPropCustomSortProcEx,
                                     int32_t Param) {
  // The sort swaps slots directly in FItems and not through Exchange, so the index has to be
  // dropped here.
  FIdIndex.drop();
  gap_sort(
      GetCount(),
      [&](int32_t i, int32_t j) {
        // The caller's function receives the two values, not their positions, together with Param
        // unchanged.
        return ShortPropCustomSortProcEx(FItems.get(i), FItems.get(j), Param);
      },
      [&](int32_t i, int32_t j) { FItems.swap(i, j); });
}

}  // namespace objectlist
