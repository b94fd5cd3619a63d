#include "objectlist/property_source_table.h"

namespace objectlist {

bool PropertySourceTable::Delete(int32_t Index) {
  if (Index < 0 || Index >= GetRowCount()) return false;
  FRows.erase(FRows.begin() + Index);
  return true;
}

int32_t PropertySourceTable::IndexOfNumber(int32_t Number_, int32_t ColIndex) const {
  if (ColIndex < 0 || ColIndex >= FColCount) return -1;
  for (int32_t r = 0; r < GetRowCount(); ++r)
    if (FRows[static_cast<size_t>(r)][static_cast<size_t>(ColIndex)] == Number_) return r;
  return -1;
}

int32_t PropertySourceTable::Get(int32_t RowIndex, int32_t ColIndex) const {
  return valid(RowIndex, ColIndex)
             ? FRows[static_cast<size_t>(RowIndex)][static_cast<size_t>(ColIndex)]
             : 0;
}

bool PropertySourceTable::Put(int32_t RowIndex, int32_t ColIndex, int32_t Value) {
  if (!valid(RowIndex, ColIndex)) return false;
  FRows[static_cast<size_t>(RowIndex)][static_cast<size_t>(ColIndex)] = Value;
  return true;
}

bool PropertySourceTable::ReserveCapacity(int32_t NewItemCount_ToReserve) {
  if (NewItemCount_ToReserve < 1) return false;
  FRows.reserve(FRows.size() + static_cast<size_t>(NewItemCount_ToReserve));
  return true;
}

void PropertySourceTable::Assign(const PropertySourceTable* Source) {
  FRows.clear();
  if (!Source) return;
  FColCount = Source->FColCount;
  FRows = Source->FRows;
}

}  // namespace objectlist
