// Storage, editing, searching and ordering of the one-dimensional number lists.

#include "objectlist/core/unilist_errors.h"
#include "objectlist/numbers/gap_sort.h"
#include "objectlist/numbers/number_lists.h"

namespace objectlist {

namespace {

constexpr NumberListFormat kDoubleListFormat = {
    kDoubleListMarker, "Diese Datei ist keine gültige Doublelist!",
    "Die Daten der DoubleList wurden nicht ordnungsgemäß gespeichert.",
    "Beim Laden des Memory-Streams der DoubleListe ist ein Fehler aufgetreten."};

}  // namespace

void TCustomNumberList::ReportCannotGrow() {
  ReportLoadSaveError<EUniListError>("Out of memory");
}

// Switching sorting off leaves the present order as it is.
void TCustomNumberList::SetSorted(bool Value) {
  FSorted = Value;
  if (Value) Sort();
}

// Forbidding duplicates also removes those already in the list, not just later ones.
void TCustomNumberList::SetDuplicates(bool Value) {
  FDuplicates = Value;
  if (!Value) DeleteAllDuplicates();
}

template <typename Entry>
NumberList1D<Entry>::~NumberList1D() = default;

template <typename Entry>
void NumberList1D<Entry>::Clear() {
  // Comes before the storage is emptied, so that listeners can still read the entries.
  ClearStarting();
  FItems.clear(FSlotsKeptByClear);
}

template <typename Entry>
bool NumberList1D<Entry>::grow_for_one() {
  return Grow([&] { FItems.make_room_for_one(); });
}

template <typename Entry>
bool NumberList1D<Entry>::AddEntry(Entry Value) {
  using K = NumberEntryKey<Entry>;
  // Keys are compared, not whole entries: with duplicates forbidden, the pair (3, 1.5) is refused
  // if (3, 9.0) is present.
  if (!FDuplicates && IndexOfKey(K::Of(Value)) >= 0) return false;
  if (!grow_for_one()) return false;
  FItems.store_at(GetCount(), Value);
  // Changed runs before the new entry is counted, ItemAdded after it, so a listener told of a new
  // item finds it in the list.
  Changed();
  FItems.count_stored();
  const int32_t last = GetCount() - 1;
  ItemAdded(last);
  if (FSorted) {
    // Behind every equal key, so equal keys keep the order in which they came.
    for (int32_t i = 0; i < last; ++i) {
      if (K::Of(FItems[i]) > K::Of(FItems[last])) {
        // For keys 1, 3, 3, 7 and a new 3, the search stops at the 7 and moves the entry from
        // index 4 to 3. Move calls Changed once more, and the index ItemAdded received was the one
        // before this move.
        Move(last, i);
        break;
      }
    }
  }
  return true;
}

template <typename Entry>
bool NumberList1D<Entry>::InsertEntry(int32_t Index, Entry Value) {
  // In a sorted list the key decides the place, so Index is neither used nor checked.
  if (FSorted) return AddEntry(Value);
  // An Index equal to the count is valid and appends.
  if (!CheckListIndex(Index, GetCount())) return false;
  if (!FDuplicates && IndexOfKey(NumberEntryKey<Entry>::Of(Value)) >= 0) return false;
  if (!grow_for_one()) return false;
  FItems.store_at(Index, Value);
  Changed();
  FItems.count_stored();
  ItemAdded(Index);
  return true;
}

template <typename Entry>
bool NumberList1D<Entry>::Delete(int32_t Index) {
  if (!CheckListIndex(Index, GetCount() - 1)) return false;
  // Asked before anything is touched: a refusal leaves the list as it was and the answer is false.
  if (!AllowDeleting(Index)) return false;
  FItems.take(Index);
  Changed();
  return true;
}

template <typename Entry>
bool NumberList1D<Entry>::Exchange(int32_t Index1, int32_t Index2) {
  if (!CheckListIndex(Index1, GetCount() - 1) || !CheckListIndex(Index2, GetCount() - 1)) {
    return false;
  }
  FItems.swap(Index1, Index2);
  Changed();
  return true;
}

template <typename Entry>
bool NumberList1D<Entry>::Move(int32_t CurIndex, int32_t NewIndex) {
  if (!CheckListIndex(CurIndex, GetCount() - 1) || !CheckListIndex(NewIndex, GetCount() - 1)) {
    return false;
  }
  // Nothing moves, so this succeeds without calling Changed.
  if (CurIndex == NewIndex) return true;
  FItems.move(CurIndex, NewIndex);
  Changed();
  return true;
}

template <typename Entry>
bool NumberList1D<Entry>::ReserveCapacity(int32_t NewItemCount_ToReserve) {
  if (NewItemCount_ToReserve < 1) return false;
  return Grow([&] { FItems.reserve_free(NewItemCount_ToReserve); });
}

template <typename Entry>
void NumberList1D<Entry>::ResetAllCapacity() {
  FItems.shrink_to(GetCount());
}

template <typename Entry>
Entry NumberList1D<Entry>::Get(int32_t Index) const {
  // A bad index yields a zero entry, which the caller cannot tell from a stored zero.
  if (!CheckListIndex(Index, GetCount() - 1)) return Entry{};
  return FItems[Index];
}

template <typename Entry>
bool NumberList1D<Entry>::Put(int32_t Index, Entry Value) {
  if (!CheckListIndex(Index, GetCount() - 1)) return false;
  // Writing the value already there succeeds without calling Changed.
  if (FItems[Index] == Value) return true;
  FItems[Index] = Value;
  Changed();
  return true;
}

// Searches from the front and answers the first match. A NaN key is not found, since NaN is
// unequal to itself.
template <typename Entry>
int32_t NumberList1D<Entry>::IndexOfKey(Key K) const {
  for (int32_t i = 0; i < GetCount(); ++i) {
    if (NumberEntryKey<Entry>::Of(FItems[i]) == K) return i;
  }
  return -1;
}

// Answers the index the entry had, or -1 if the key is missing or the deletion was refused.
template <typename Entry>
int32_t NumberList1D<Entry>::RemoveKey(Key K) {
  const int32_t index = IndexOfKey(K);
  if (index < 0 || !Delete(index)) return -1;
  return index;
}

template <typename Entry>
bool NumberList1D<Entry>::ReplaceKey(Key Old, Key New) {
  // With equal keys the loop below would find the same entry again and again and not end.
  if (Old == New) return false;
  bool replaced = false;
  for (int32_t i = IndexOfKey(Old); i >= 0; i = IndexOfKey(Old)) {
    NumberEntryKey<Entry>::Set(FItems[i], New);
    Changed();
    replaced = true;
  }
  return replaced;
}

template <typename Entry>
void NumberList1D<Entry>::AssignEntries(const NumberList1D* Source) {
  if (Source == this) return;  // clearing first would lose the very entries to copy
  // Marks the list as loading for the whole copy, so an integer list does not raise OnChange for
  // each entry.
  LoadingScope loading(*this);
  Clear();
  if (!Source) return;
  ReserveCapacity(Source->GetCount());
  // AddEntry applies this list's own rules, so entries may be dropped as duplicates or put in
  // order; the result can differ from Source.
  for (int32_t i = 0; i < Source->GetCount(); ++i) AddEntry(Source->FItems[i]);
}

// Exchanges entries directly in the storage instead of through Exchange, so sorting does not call
// Changed.
template <typename Entry>
void NumberList1D<Entry>::SortBy(
    const std::function<bool(const Entry&, const Entry&)>& OutOfOrder) {
  gap_sort(
      GetCount(), [&](int32_t a, int32_t b) { return OutOfOrder(FItems[a], FItems[b]); },
      [&](int32_t a, int32_t b) { FItems.swap(a, b); });
}

template <typename Entry>
void NumberList1D<Entry>::Sort() {
  using K = NumberEntryKey<Entry>;
  SortBy([](const Entry& a, const Entry& b) { return K::Of(a) > K::Of(b); });
}

template <typename Entry>
void NumberList1D<Entry>::DeleteAllDuplicates() {
  // Runs from the back so that the first entry of a key stays and deletions do not shift the
  // entries still to be checked: 5, 3, 5, 5 becomes 5, 3. An entry whose deletion is refused
  // remains.
  for (int32_t i = GetCount() - 1; i > 0; --i) {
    if (IndexOfKey(NumberEntryKey<Entry>::Of(FItems[i])) < i) Delete(i);
  }
}

// The method bodies stand in this source file, so another entry type needs its own line here to
// link elsewhere.
template class NumberList1D<int32_t>;
template class NumberList1D<double>;
template class NumberList1D<TIntDbl>;

TDoubleList::TDoubleList() : NumberList1D<double>(kDoubleListFormat, 4) {}

}  // namespace objectlist
