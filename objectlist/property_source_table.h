#pragma once
// The property-source table of a property: per DataDef key one row of integers, column 0 the
// key. It has the calls of the two-dimensional integer list that the property uses, so that the
// property can hold that list instead once the stream block of the table is written.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace objectlist {

class PropertySourceTable {
 public:
  explicit PropertySourceTable(int32_t CountOfCol) : FColCount(CountOfCol) {}

  int32_t GetColCount() const { return FColCount; }
  int32_t GetRowCount() const { return static_cast<int32_t>(FRows.size()); }
  // Appends a row of zeros.
  void NewItem() { FRows.emplace_back(static_cast<size_t>(FColCount), 0); }
  bool Delete(int32_t Index);
  // The first row whose column ColIndex holds Number_, else -1.
  int32_t IndexOfNumber(int32_t Number_, int32_t ColIndex) const;
  // Out of range reads 0 and writes nothing.
  int32_t Get(int32_t RowIndex, int32_t ColIndex) const;
  bool Put(int32_t RowIndex, int32_t ColIndex, int32_t Value);
  bool ReserveCapacity(int32_t NewItemCount_ToReserve);
  // A copy of Source's column count and rows; nullptr only clears.
  void Assign(const PropertySourceTable* Source);
  // The size of the table's stream block: 11 + rows * (5 + 4 * columns).
  int32_t GetSaveSize() const { return 11 + GetRowCount() * (5 + 4 * FColCount); }

 private:
  bool valid(int32_t RowIndex, int32_t ColIndex) const {
    return RowIndex >= 0 && RowIndex < GetRowCount() && ColIndex >= 0 && ColIndex < FColCount;
  }

  int32_t FColCount;
  std::vector<std::vector<int32_t>> FRows;
};

}  // namespace objectlist
