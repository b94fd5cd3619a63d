// Sorting the rows of a table value: by sort order, by one column, by a caller's test, and by
// the sort keys of the table definition (several columns, each in its own direction).
#include "objectlist/properties/table_row_sort.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "objectlist/numbers/gap_sort.h"
#include "objectlist/properties/pr_table.h"
#include "objectlist/properties/property_list.h"

namespace objectlist {

TRowCustomSortProc GetRowSortProc(const TPropertyObject_Short* SampleCell, bool Aufsteigend) {
  // The comparison of the sample's class also tells whether a cell is of that class.
  const TShortPropertyCompareFunc compare = GetShortPropertyCompareFunc(SampleCell, true);
  if (!compare) return {};
  auto after = [compare](TRowPropertyList_Short* Item1, TRowPropertyList_Short* Item2,
                         int32_t ColID, const TChooseCompareProc& ChooseCompareProc) {
    try {
      // Searched by id, so the two rows need not hold the cell at the same position.
      TPropertyObject_Short* a = Item1->SearchProperty(ColID);
      TPropertyObject_Short* b = Item2->SearchProperty(ColID);
      // Comparing function addresses stands in for a class test and lets descendants through. It
      // also protects the comparison, which casts its first cell without checking.
      if (!a || !b || GetShortPropertyCompareFunc(a, true) != compare ||
          GetShortPropertyCompareFunc(b, true) != compare)
        return false;
      return compare(a, b, ChooseCompareProc, 0) > 0;
    } catch (...) {
      return false;  // a cell that cannot be compared counts as in order
    }
  };
  if (Aufsteigend) return after;
  // The negation also exchanges equal cells; the rows still end in non-increasing order.
  return [after](TRowPropertyList_Short* Item1, TRowPropertyList_Short* Item2, int32_t ColID,
                 const TChooseCompareProc& ChooseCompareProc) {
    // Answering true for equal cells breaks the strict ordering that std::sort demands, so this
    // test must not be handed to it.
    return !after(Item1, Item2, ColID, ChooseCompareProc);
  };
}

// The sign of a sort index gives the direction and its size the rank. Indexes 0, -2, 1 yield
// column 2 ascending as first key and column 1 descending as second; column 0 takes no part.
std::vector<TableSortKey> GetTableSortKeys(const TPr_Table& Definition) {
  std::vector<TableSortKey> keys;
  for (int32_t c = 0; c < Definition.GetColCount(); ++c) {
    const int32_t index = Definition.GetColSortIndex(c);
    if (index == 0) continue;
    // Widened to 64 bits because the absolute value of -2147483648 does not fit in 32; it is then
    // capped at 2147483647.
    const int64_t rank = std::min<int64_t>(std::llabs(index), std::numeric_limits<int32_t>::max());
    keys.push_back(
        {Definition.HeaderRow()->Get(c)->GetID(), c, static_cast<int32_t>(rank), index > 0});
  }
  gap_sort(
      static_cast<int32_t>(keys.size()),
      [&](int32_t i, int32_t j) { return keys[i].Rank > keys[j].Rank; },
      [&](int32_t i, int32_t j) { std::swap(keys[i], keys[j]); });
  return keys;
}

// The sort counts from 0 and both callbacks add First, so only the given range is affected: First
// 4 and Count 3 sort rows 4 to 6. refine_rows needs this to leave neighbouring groups alone.
void TPr_Table_Short::sort_rows(int32_t First, int32_t Count, const TRowCustomSortProc& OutOfOrder,
                                int32_t ColID, const TChooseCompareProc& ChooseCompareProc) {
  gap_sort(
      Count,
      [&](int32_t i, int32_t j) {
        return OutOfOrder(FItems.get(First + i), FItems.get(First + j), ColID, ChooseCompareProc);
      },
      [&](int32_t i, int32_t j) { FItems.swap(First + i, First + j); });
}

void TPr_Table_Short::RowCustomSort(const TRowCustomSortProc& RowCustomSortProc, int32_t ColID,
                                    const TChooseCompareProc& ChooseCompareProc) {
  // An empty test, as GetRowSortProc returns for a class without comparison, leaves the rows as
  // they are.
  if (RowCustomSortProc) sort_rows(0, GetRowCount(), RowCustomSortProc, ColID, ChooseCompareProc);
}

void TPr_Table_Short::RowSortOrderSort() {
  RowCustomSort(
      [](TRowPropertyList_Short* Item1, TRowPropertyList_Short* Item2, int32_t,
         const TChooseCompareProc&) {
        return Item1->GetPropSortOrder() > Item2->GetPropSortOrder();
      },
      0, nullptr);
}

void TPr_Table_Short::RowSortByCol(int32_t ColID, bool Aufsteigend,
                                   const TChooseCompareProc& ChooseCompareProc) {
  if (GetRowCount() < 2) return;
  // The first row alone decides which class is compared; if it has no such cell, nothing is
  // sorted.
  const TPropertyObject_Short* sample = FItems.get(0)->SearchProperty(ColID);
  if (!sample) return;
  RowCustomSort(GetRowSortProc(sample, Aufsteigend), ColID, ChooseCompareProc);
}

void TPr_Table_Short::RowSortByTypDefinition(const TChooseCompareProc& ChooseCompareProc) {
  if (GetRowCount() < 2 || !GetSourceProperty() ||
      GetSourceProperty()->GetPropertyKind() != pkTable)
    return;
  const auto* definition = dynamic_cast<const TPr_Table*>(GetSourceProperty());
  if (!definition) return;
  try {
    const std::vector<TableSortKey> keys = GetTableSortKeys(*definition);
    if (keys.empty()) return;
    // The whole table is sorted by the first key, which places equal cells next to each other. The
    // refinement depends on that and needs a second key to read.
    RowSortByCol(keys[0].ColID, keys[0].Ascending, ChooseCompareProc);
    if (keys.size() >= 2) refine_rows(0, GetRowCount(), 1, keys, ChooseCompareProc);
  } catch (...) {
    // The rows keep the order reached so far.
  }
}

// Expects the range to be sorted by the key at Level - 1, with Level at least 1 and below the
// number of keys. Rows (1,9), (1,4), (2,7) form a group of two and a single row; sorting the group
// by the second key gives (1,4), (1,9), (2,7).
void TPr_Table_Short::refine_rows(int32_t First, int32_t Count, int32_t Level,
                                  const std::vector<TableSortKey>& Keys,
                                  const TChooseCompareProc& ChooseCompareProc) {
  const TableSortKey& previous = Keys[static_cast<size_t>(Level - 1)];
  const TableSortKey& key = Keys[static_cast<size_t>(Level)];
  const int32_t end = First + Count;
  int32_t start = First;
  while (end - start >= 2) {
    // A group: the rows from start on whose cells of the previous key equal the first one's.
    TPropertyObject_Short* key_cell = FItems.get(start)->Get(previous.ColIndex);
    int32_t group_end = start + 1;
    while (group_end < end) {
      TPropertyObject_Short* cell = FItems.get(group_end)->Get(previous.ColIndex);
      // Caught in RowSortByTypDefinition, which ends the refinement there.
      if (!cell) throw std::out_of_range("row without cell");
      if (cell->CompareValue(key_cell) != 0) break;
      ++group_end;
    }
    const int32_t group = group_end - start;
    if (group >= 2) {
      // The sample comes from this group's own first row. It is fetched by column index while the
      // test searches by id, so the cells must stand in the definition's column order, as
      // ReferenzUpdate arranges them.
      const TRowCustomSortProc test =
          GetRowSortProc(FItems.get(start)->Get(key.ColIndex), key.Ascending);
      if (test) sort_rows(start, group, test, key.ColID, ChooseCompareProc);
    }
    // Goes one key deeper within this group only, so the order set by earlier keys is kept. A
    // group of one row returns at once, and the depth is limited by the number of keys.
    if (static_cast<size_t>(Level + 1) < Keys.size())
      refine_rows(start, group, Level + 1, Keys, ChooseCompareProc);
    start = group_end;
  }
}

}  // namespace objectlist
