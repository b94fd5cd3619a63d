// The integer list's own part: its busy state, its three events and its extra operations.

#include "objectlist/numbers/number_lists.h"

namespace objectlist {

namespace {

constexpr NumberListFormat kIntegerListFormat = {
    kIntegerListMarker, "Diese Datei ist keine gültige Integerlist!",
    "Die Daten der IntegerList wurden nicht ordnungsgemäß gespeichert.",
    "Beim Laden des Memory-Streams der IntegerListe ist ein Fehler aufgetreten."};

}  // namespace

// Changed reports to OnChange in the state lsReady alone, so the list must be put into it here.
TIntegerList::TIntegerList() : NumberList1D<int32_t>(kIntegerListFormat, 4) {
  FListStatus = lsReady;
}

TIntegerList::~TIntegerList() {
  // Set first: it silences Changed, and SetLoading leaves this state alone.
  FListStatus = lsDestroying;
  // Whoever listens may be the list's owner, half destroyed by now.
  OnDeleting = nullptr;
  OnChange = nullptr;
  OnNewItem = nullptr;
  // Must follow the resetting of the events, since Clear would otherwise call OnDeleting for each
  // entry.
  Clear();
}

bool TIntegerList::NewItem(int32_t Number_) {
  return AddEntry(Number_);
}

bool TIntegerList::Insert(int32_t Index, int32_t Number_) {
  return InsertEntry(Index, Number_);
}

bool TIntegerList::SearchAndReplace(int32_t NumberToReplace_, int32_t NewNumber_) {
  return ReplaceKey(NumberToReplace_, NewNumber_);
}

// The callback answers true when a must go behind b; Param is handed through to it unchanged.
void TIntegerList::CustomSort(TILICustomSortProc ILICustomSortProc, int32_t Param) {
  if (!ILICustomSortProc) return;
  SortBy([&](int32_t a, int32_t b) { return ILICustomSortProc(a, b, Param); });
}

// Order counts: 1, 2 and 2, 1 are different lists.
bool TIntegerList::CompareList(const TIntegerList& ListToCompare) const {
  if (GetCount() != ListToCompare.GetCount()) return false;
  for (int32_t i = 0; i < GetCount(); ++i) {
    if (FItems[i] != ListToCompare.FItems[i]) return false;
  }
  return true;
}

void TIntegerList::Changed() {
  if (FListStatus == lsReady && OnChange) OnChange(this);
}

// Unlike OnChange, this event is also raised while the list is loading.
void TIntegerList::ItemAdded(int32_t Index) {
  if (OnNewItem) OnNewItem(this, Index);
}

// Deleting is allowed unless the listener sets allow to false.
bool TIntegerList::AllowDeleting(int32_t Index) {
  bool allow = true;
  if (OnDeleting) OnDeleting(this, Index, allow);
  return allow;
}

void TIntegerList::ClearStarting() {
  if (!OnDeleting) return;
  for (int32_t i = 0; i < GetCount(); ++i) {
    bool allow = true;  // Clear empties the list whatever the answer
    OnDeleting(this, i, allow);
  }
}

// Loads may nest, so a depth is counted: on, on, off leaves 1 and the list still loading; the next
// off gives 0 and lsReady. Each call with true therefore needs one with false.
void TIntegerList::SetLoading(bool Loading) {
  FLoadingDepth += Loading ? 1 : -1;
  if (FListStatus == lsDestroying) return;
  FListStatus = FLoadingDepth > 0 ? lsLoading : lsReady;
}

}  // namespace objectlist
