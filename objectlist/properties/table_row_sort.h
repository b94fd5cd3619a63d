#pragma once
// Sorting the rows of a table value: the out-of-order test for one column, chosen by the class
// of its cells, and the sort keys a table definition stores in its column sort indexes. The
// sorts themselves are operations of TPr_Table_Short.

#include <cstdint>
#include <functional>
#include <vector>

#include "objectlist/core/unilist_fwd.h"
#include "objectlist/properties/short_property_compare.h"

namespace objectlist {

class TPr_Table;

// True when Item1 must go behind Item2, judged by the cells with id ColID of both rows.
using TRowCustomSortProc =
    std::function<bool(TRowPropertyList_Short* Item1, TRowPropertyList_Short* Item2, int32_t ColID,
                       const TChooseCompareProc& ChooseCompareProc)>;

// The test for cells of SampleCell's class (text, Boolean, number, date and time, choice) in
// that direction; empty for any other class. A missing cell, a cell of another class or a
// failure answers false ascending and true descending (the descending test is the negation).
TRowCustomSortProc GetRowSortProc(const TPropertyObject_Short* SampleCell, bool Aufsteigend);

// A column that takes part in the default row order.
struct TableSortKey {
  int32_t ColID;
  int32_t ColIndex;
  int32_t Rank;  // 1 is the first key
  bool Ascending;
};

// The columns with a sort index other than 0, ordered by rank (a gap sort: columns of equal
// rank may come in either order).
std::vector<TableSortKey> GetTableSortKeys(const TPr_Table& Definition);

}  // namespace objectlist
