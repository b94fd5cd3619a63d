// The integer/double pair list's own operations.

#include "objectlist/numbers/number_lists.h"

namespace objectlist {

namespace {

constexpr NumberListFormat kIntegerDoubleListFormat = {
    kIntegerDoubleListMarker, "Diese Datei ist keine gültige IntegerDoubleList!",
    "Die Daten der IntegerDoubleList wurden nicht ordnungsgemäß gespeichert.",
    "Beim Laden des Memory-Streams der IntegerDoubleListe ist ein Fehler aufgetreten."};

}  // namespace

// Clear releases the whole storage.
TIntegerDoubleList::TIntegerDoubleList() : NumberList1D<TIntDbl>(kIntegerDoubleListFormat, 0) {}

// Changes the first pair with this key. The value is written straight into the storage, without
// Changed and without sorting again, so a list ordered by its double values may need a new sort
// afterwards.
bool TIntegerDoubleList::EditDblValue(int32_t IntValue, double NewDblValue) {
  const int32_t index = IndexOfKey(IntValue);
  if (index < 0) return false;
  FItems[index].DblValue = NewDblValue;
  return true;
}

void TIntegerDoubleList::SortByIntegerValues(bool SortDirection_Forward) {
  if (SortDirection_Forward) {
    SortBy([](const TIntDbl& a, const TIntDbl& b) { return a.IntValue > b.IntValue; });
  } else {
    // The negated test also exchanges equal keys, so pairs with the same integer may change
    // places. The sort still ends, because its inner loop moves down by one gap per exchange. For
    // 1, 3 the test is true and gives 3, 1.
    SortBy([](const TIntDbl& a, const TIntDbl& b) { return !(a.IntValue > b.IntValue); });
  }
}

void TIntegerDoubleList::SortByDoubleValues(bool SortDirection_Forward) {
  // A comparison with NaN is "not greater", as the test is written.
  if (SortDirection_Forward) {
    SortBy([](const TIntDbl& a, const TIntDbl& b) { return a.DblValue > b.DblValue; });
  } else {
    SortBy([](const TIntDbl& a, const TIntDbl& b) { return !(a.DblValue > b.DblValue); });
  }
}

}  // namespace objectlist
