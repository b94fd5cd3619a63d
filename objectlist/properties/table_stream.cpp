// The value blocks of the table kind: the definition with its column list, widths and sort
// indexes, and the value with its rows.
#include "objectlist/format/embedded_blocks.h"
#include "objectlist/format/stream_format.h"
#include "objectlist/properties/pr_table.h"
#include "objectlist/properties/property_list.h"

namespace objectlist {

namespace {

// The first versions whose blocks hold the view height and the column sort indexes.
constexpr int32_t kFirstViewHeightVersion = 11;
constexpr int32_t kFirstSortIndexVersion = 13;
// The least a row block takes: its marker, an empty cell list (count and two markers), row id
// and height.
constexpr int64_t kMinRowBlockSize = 14;

}  // namespace

void TPr_Table::write_value_block(platform::TStream& mStream, int32_t Version) const {
  mStream.WriteValue(FFormatDef);
  FColValue->SaveTo_MemoryStream(mStream, Version);
  write_number_list_block(FColWidths, mStream);
  write_number_list_block(FColSortIndexes, mStream);
  mStream.WriteValue(FHeaderRowHeight);
  mStream.WriteValue(FDefaultColWidth);
  mStream.WriteValue(FDefaultRowHeight);
  mStream.WriteValue(FViewHeight);
}

void TPr_Table::read_value_block(platform::TStream& mStream, int32_t Version) {
  FFormatDef = mStream.ReadValue<int32_t>();
  mStream.ReadValue<uint8_t>();  // the column list's marker, not tested
  FColValue->LoadFrom_MemoryStream(mStream, Version);
  mStream.ReadValue<uint8_t>();  // the width list's marker
  read_number_list_body(FColWidths, mStream);
  if (Version >= kFirstSortIndexVersion) {
    mStream.ReadValue<uint8_t>();
    read_number_list_body(FColSortIndexes, mStream);
  } else {
    // Older streams know no sort keys: every column takes no part in the row order.
    FColSortIndexes.Clear();
    FColSortIndexes.ReserveCapacity(GetColCount());
    for (int32_t c = 0; c < GetColCount(); ++c) FColSortIndexes.NewItem(0);
  }
  FHeaderRowHeight = mStream.ReadValue<int32_t>();
  FDefaultColWidth = mStream.ReadValue<int32_t>();
  FDefaultRowHeight = mStream.ReadValue<int32_t>();
  FViewHeight = Version >= kFirstViewHeightVersion ? mStream.ReadValue<int16_t>() : int16_t{-1};
}

void TPr_Table_Short::write_value_block(platform::TStream& mStream, int32_t Version) const {
  mStream.WriteValue(GetRowCount());
  for (int32_t i = 0; i < GetRowCount(); ++i) FItems.get(i)->SaveTo_MemoryStream(mStream, Version);
  mStream.WriteValue(FViewHeight);
}

void TPr_Table_Short::read_value_block(platform::TStream& mStream, int32_t Version) {
  const int32_t count = read_entry_count(mStream, kMinRowBlockSize);
  if (GetRowCapacity() < count) ReserveRowCapacity(count - GetRowCount());
  for (int32_t i = 0; i < count; ++i) {
    mStream.ReadValue<uint8_t>();  // the row's marker, not tested
    TRowPropertyList_Short* row = NewRow(false, 0);
    // NewRow has reported why it could not add one.
    if (!row) throw ShownLoadError("Out of memory");
    row->LoadFrom_MemoryStream(mStream, Version);
  }
  FViewHeight = Version >= kFirstViewHeightVersion ? mStream.ReadValue<int16_t>() : int16_t{-1};
}

}  // namespace objectlist
