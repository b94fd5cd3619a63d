#pragma once
// Comparisons of short properties by their class, and of whole reference lists (the order of
// RefSort).

#include <cstdint>
#include <functional>

#include "objectlist/core/unilist_fwd.h"

namespace objectlist {

// Compares the options RowID1 and RowID2 of the choice object ChooseID; positive when RowID1
// comes after RowID2. Supplied by the application that owns the choice objects.
using TChooseCompareProc =
    std::function<int32_t(int32_t ChooseID, int32_t RowID1, int32_t RowID2, bool AufSteigend)>;

// Negative, 0 or positive for two short properties at the same position.
using TShortPropertyCompareFunc = int32_t (*)(TPropertyObject_Short* A, TPropertyObject_Short* B,
                                              const TChooseCompareProc& ChooseCompare,
                                              int32_t Param);

// The comparison for Prop's class (texts, numbers, dates and times so far); nullptr for every
// other class. The descending form answers the negated value.
TShortPropertyCompareFunc GetShortPropertyCompareFunc(const TPropertyObject_Short* Prop,
                                                      bool Ascending);

// Both nullptr: 0; only ListB nullptr: 1; only ListA nullptr: -1. Otherwise the first non-zero
// comparison of the entries at the same position; 0 when all are equal or an entry of ListA has
// no comparison. A ListB shorter than ListA compares as greater.
int32_t CompareShortPropertyLists(TPropertyList_Short* ListA, TPropertyList_Short* ListB,
                                  const TChooseCompareProc& ChooseCompare, int32_t Param);

}  // namespace objectlist
