// The table kind: the definition with its columns and the value with its rows.
#include "objectlist/properties/pr_table.h"

#include <algorithm>
#include <limits>

#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/unilist_helpers.h"
#include "objectlist/numbers/gap_sort.h"
#include "objectlist/properties/property_list.h"

namespace objectlist {

namespace {

// Bits of FFormatDef.
constexpr int kVerticalGridLinesBit = 1;
// These are bit numbers, not masks: bit 1 is worth 2 and bit 4 is worth 16, so the initial
// FFormatDef of 30 = 2 + 4 + 8 + 16 has the four flags set.
constexpr int kHorizontalGridLinesBit = 2;
constexpr int kRowSizingBit = 3;
constexpr int kColSizingBit = 4;

// Pads List with Value up to Count entries; longer lists stay.
void pad_list(TIntegerList& List, int32_t Count, int32_t Value) {
  // The reserve names the entries to add, not the new total: a list of 2 padded to 5 asks for 3.
  if (List.GetCount() < Count) List.ReserveCapacity(Count - List.GetCount());
  while (List.GetCount() < Count) List.NewItem(Value);
}

}  // namespace

// --- TPr_Table ---

TPr_Table::TPr_Table(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_)
    : TPropertyObject(ID_, Name_, ParentObject_, pkTable),
      FColValue(std::make_unique<TPropertyList>(ParentObject_)) {}

// Defined here, where property_list.h is included, because the unique_ptr needs the complete
// TPropertyList to delete it.
TPr_Table::~TPr_Table() = default;

std::unique_ptr<TPropertyList> TPr_Table::SetHeaderRow(std::unique_ptr<TPropertyList> Value) {
  // After the swap Value holds the former list. The widths and sort indexes stay, so they now
  // apply to the new columns by position.
  std::swap(FColValue, Value);
  return Value;
}

int32_t TPr_Table::GetColCount() const {
  // SetHeaderRow can leave the pointer null; that counts as no columns.
  return FColValue ? FColValue->GetCount() : 0;
}

TPropertyObject* TPr_Table::GetCol(int32_t ColIndex) const {
  // The second argument is the highest index allowed: with 3 columns, 0 to 2 pass.
  if (!CheckListIndex(ColIndex, GetColCount() - 1)) return nullptr;
  return FColValue->Get(ColIndex);
}

void TPr_Table::SetCol(int32_t ColIndex, TPropertyObject* ColItem) {
  if (!CheckListIndex(ColIndex, GetColCount() - 1)) return;
  // The width and sort index at this position are not touched and pass to the new column.
  FColValue->Put(ColIndex, ColItem);
}

int32_t TPr_Table::GetColWidth(int32_t ColIndex) const {
  // An index without a stored entry answers the default, even when it is negative or beyond the
  // columns.
  if (ColIndex < 0 || ColIndex >= FColWidths.GetCount()) return FDefaultColWidth;
  return FColWidths.Get(ColIndex);
}

int32_t TPr_Table::GetColSortIndex(int32_t ColIndex) const {
  if (ColIndex < 0 || ColIndex >= FColSortIndexes.GetCount()) return 0;
  return FColSortIndexes.Get(ColIndex);
}

void TPr_Table::SetColWidth(int32_t ColIndex, int32_t Col_Width) {
  if (ColIndex > GetColCount() - 1) return;
  // The column exists but its entry may still be missing, so the lists are padded to give Put a
  // slot.
  if (ColIndex >= FColWidths.GetCount()) UpdateColWidthMemory();
  if (FColWidths.Put(ColIndex, Col_Width)) mark_changed();
}

void TPr_Table::SetColSortIndex(int32_t ColIndex, int32_t NewValue) {
  if (ColIndex > GetColCount() - 1) return;
  if (ColIndex >= FColSortIndexes.GetCount()) UpdateColWidthMemory();
  if (FColSortIndexes.Put(ColIndex, NewValue)) mark_changed();
}

// Padding turns a default into a stored width: with 4 columns, the default 64 and widths {80}, the
// list becomes {80, 64, 64, 64}, and a later SetDefaultColWidth no longer reaches those three
// columns.
void TPr_Table::UpdateColWidthMemory() {
  pad_list(FColWidths, GetColCount(), FDefaultColWidth);
  pad_list(FColSortIndexes, GetColCount(), 0);
}

void TPr_Table::SetHeaderRowHeight(int32_t Value) {
  FHeaderRowHeight = Value;
  mark_changed();
}

void TPr_Table::SetDefaultColWidth(int32_t Value) {
  FDefaultColWidth = Value;
  mark_changed();
}

void TPr_Table::SetDefaultRowHeight(int32_t Value) {
  FDefaultRowHeight = Value;
  mark_changed();
}

void TPr_Table::SetViewHeight(int16_t Value) {
  FViewHeight = Value;
  mark_changed();
}

bool TPr_Table::GetShowVerticalGridLines() const {
  return GetBitOfInteger(FFormatDef, kVerticalGridLinesBit);
}
void TPr_Table::SetShowVerticalGridLines(bool Value) {
  SetBitOfInteger(FFormatDef, kVerticalGridLinesBit, Value);
}
bool TPr_Table::GetShowHorizontalGridLines() const {
  return GetBitOfInteger(FFormatDef, kHorizontalGridLinesBit);
}
void TPr_Table::SetShowHorizontalGridLines(bool Value) {
  SetBitOfInteger(FFormatDef, kHorizontalGridLinesBit, Value);
}
bool TPr_Table::GetRowSizing() const {
  return GetBitOfInteger(FFormatDef, kRowSizingBit);
}
void TPr_Table::SetRowSizing(bool Value) {
  SetBitOfInteger(FFormatDef, kRowSizingBit, Value);
}
bool TPr_Table::GetColSizing() const {
  return GetBitOfInteger(FFormatDef, kColSizingBit);
}
void TPr_Table::SetColSizing(bool Value) {
  SetBitOfInteger(FFormatDef, kColSizingBit, Value);
}

bool TPr_Table::ExistsStaticSortOrder() const {
  // Looking at the stored entries is enough, since a missing one counts as 0. Values such as 2 or
  // -3 are lower keys and do not count.
  for (int32_t i = 0; i < FColSortIndexes.GetCount(); ++i) {
    const int32_t index = FColSortIndexes.Get(i);
    if (index == 1 || index == -1) return true;
  }
  return false;
}

void TPr_Table::MoveCol(int32_t FromIndex, int32_t NewIndex) {
  const int32_t count = GetColCount();
  // The column list reports indexes outside it; the parallel lists then stay as they are.
  FColValue->Move(FromIndex, NewIndex);
  if (FromIndex < 0 || FromIndex >= count || NewIndex < 0 || NewIndex >= count) return;
  // Both lists must reach over the two positions before they are moved; a shorter list would have
  // no entry to move and would fall out of step with the columns.
  UpdateColWidthMemory();
  FColWidths.Move(FromIndex, NewIndex);
  FColSortIndexes.Move(FromIndex, NewIndex);
}

void TPr_Table::SortHeader() {
  // Every exchange takes the width and the sort index along, so both lists need an entry for
  // every column before the sort starts.
  UpdateColWidthMemory();
  gap_sort(
      GetColCount(),
      [&](int32_t i, int32_t j) {
        // True means the pair is out of order. The strict comparison never asks for an exchange of
        // columns with equal sort orders.
        return FColValue->Get(i)->GetPropSortOrder() > FColValue->Get(j)->GetPropSortOrder();
      },
      [&](int32_t i, int32_t j) {
        // Put leaves the replaced column alive, so the first pointer is kept here while column j
        // briefly stands in both slots.
        TPropertyObject* first = FColValue->Get(i);
        FColValue->Put(i, FColValue->Get(j));
        FColValue->Put(j, first);
        FColWidths.Exchange(i, j);
        FColSortIndexes.Exchange(i, j);
      });
}

void TPr_Table::DeleteColByID(int32_t ColIDToDelete) {
  DeleteCol(FColValue->IndexOfID(ColIDToDelete));
}

bool TPr_Table::DeleteCol(int32_t ColIndex) {
  if (ColIndex < 0 || ColIndex >= GetColCount()) return false;
  FColValue->Delete(ColIndex, true);
  // The lists may be shorter than the columns. With 4 columns and widths {80, 90}, deleting column
  // 1 leaves {80}, while deleting column 3 leaves the list as it is.
  if (ColIndex < FColWidths.GetCount()) FColWidths.Delete(ColIndex);
  if (ColIndex < FColSortIndexes.GetCount()) FColSortIndexes.Delete(ColIndex);
  return true;
}

int32_t TPr_Table::GetSaveSize() const {
  // The 18 equals the size of this class's plain fields, four of 32 bits and one of 16: 4 * 4 + 2.
  return TPropertyObject::GetSaveSize() + FColValue->GetSaveSize() + FColWidths.GetSaveSize() +
         FColSortIndexes.GetSaveSize() + 18;
}

std::string TPr_Table::GetValueAsString() {
  return shown_value_text(*this, "Tabelle");
}

void TPr_Table::Assign(const TPropertyObject& Source) {
  const auto& source = assign_source_cast<TPr_Table>(Source);
  // Assigning a table to itself skips the copying, but the base Assign below still runs.
  if (&source != this) {
    FColValue->Assign(source.FColValue.get());
    FColWidths.Assign(&source.FColWidths);
    FColSortIndexes.Assign(&source.FColSortIndexes);
    FFormatDef = source.FFormatDef;
    FHeaderRowHeight = source.FHeaderRowHeight;
    FDefaultColWidth = source.FDefaultColWidth;
    FDefaultRowHeight = source.FDefaultRowHeight;
    FViewHeight = source.FViewHeight;
  }
  TPropertyObject::Assign(Source);
}

// --- TPr_Table_Short ---

TPr_Table_Short::TPr_Table_Short(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                                 TPropertyKind PK_)
    : TPropertyObject_Short(SourceProperty_, ParentObject_, PK_) {}

TPr_Table_Short::~TPr_Table_Short() {
  Clear();
}

void TPr_Table_Short::Clear() {
  FItems.free_all();
  FItems.shrink_to(0);
}

void TPr_Table_Short::SetViewHeight(int16_t Value) {
  FViewHeight = Value;
  mark_changed();
}

TRowPropertyList_Short* TPr_Table_Short::GetRow(int32_t RowIndex) const {
  return FItems.checked_get(RowIndex);
}

void TPr_Table_Short::SetRow(int32_t RowIndex, TRowPropertyList_Short* Item) {
  FItems.checked_put(RowIndex, Item);
}

TPropertyObject_Short* TPr_Table_Short::GetCell(int32_t RowIndex, int32_t ColIndex) const {
  if (RowIndex < 0 || RowIndex >= GetRowCount()) return nullptr;
  return FItems.get(RowIndex)->Get(ColIndex);
}

void TPr_Table_Short::SetCell(int32_t RowIndex, int32_t ColIndex, TPropertyObject_Short* Item) {
  // The row index is tested here and a bad one is ignored; the column index is left to the row's
  // own Put.
  if (RowIndex < 0 || RowIndex >= GetRowCount()) return;
  FItems.get(RowIndex)->Put(ColIndex, Item);
}

int32_t TPr_Table_Short::GetRowHeight(int32_t RowIndex) const {
  if (RowIndex < 0 || RowIndex >= GetRowCount()) return 0;
  return FItems.get(RowIndex)->GetRowHeight();
}

void TPr_Table_Short::SetRowHeight(int32_t RowIndex, int32_t NewValue) {
  if (RowIndex < 0 || RowIndex >= GetRowCount()) return;
  FItems.get(RowIndex)->SetRowHeight(NewValue);
  mark_changed();
}

TRowPropertyList_Short* TPr_Table_Short::insert_new_row(int32_t Index) {
  // Room is made before the row is created, so a failure leaves nothing to undo.
  if (!FItems.make_room_or_report()) return nullptr;
  auto row = std::make_unique<TRowPropertyList_Short>(GetParentObject(), this);
  // The plain pointer is taken before the move below empties the unique_ptr.
  TRowPropertyList_Short* created = row.get();
  FItems.insert(Index, std::move(row));
  return created;
}

TRowPropertyList_Short* TPr_Table_Short::NewRow(bool WithNextFreeRowID, int32_t StartIDSearch) {
  TRowPropertyList_Short* row = insert_new_row(GetRowCount());
  if (!row) return nullptr;
  // The new row is already in the table, still with id 0. That cannot disturb the search, which
  // looks at ids of -1 and below.
  if (WithNextFreeRowID) row->SetRowID(FindNextFreeRowID(StartIDSearch));
  // The row's setter would mark the table changed; a new row's place is no change of the table.
  const bool table_changed = GetStatus_Changed();
  // The maximum includes the new row itself, whose order is still 0: rows with 1, 2 and 5 give 6,
  // and the first row of an empty table gets 1.
  row->SetPropSortOrder(static_cast<int16_t>(MaxPropSortOrder() + 1));
  SetStatus_Changed(table_changed);
  return row;
}

TRowPropertyList_Short* TPr_Table_Short::NewRow_WithDefaultValues(int32_t StartIDSearch) {
  // The definition is checked before NewRow, so that without one no row is added.
  const auto* definition = dynamic_cast<const TPr_Table*>(GetSourceProperty());
  if (!definition) return nullptr;
  TRowPropertyList_Short* row = NewRow(true, StartIDSearch);
  if (!row) return nullptr;
  for (int32_t c = 0; c < definition->GetColCount(); ++c) {
    TPropertyObject* column = definition->HeaderRow()->Get(c);
    // The column's own kind decides the kind of its cell. A column for which NewItem answers null
    // is passed over, and the row then has no cell for it.
    if (TPropertyObject_Short* cell = row->NewItem(column, column->GetPropertyKind()))
      cell->SetStandardValue();
  }
  return row;
}

TRowPropertyList_Short* TPr_Table_Short::AddRow(TRowPropertyList_Short* Row) {
  // When nullptr is returned for lack of room, the row still belongs to the caller; once appended,
  // it belongs to the table.
  if (!Row || !FItems.make_room_or_report()) return nullptr;
  FItems.append(std::unique_ptr<TRowPropertyList_Short>(Row));
  return Row;
}

TRowPropertyList_Short* TPr_Table_Short::InsertRow(int32_t Index) {
  // The row count itself is allowed here, so that a row can go behind the last one: with 3 rows, 0
  // to 3 pass.
  if (!CheckListIndex(Index, GetRowCount())) return nullptr;
  return insert_new_row(Index);
}

bool TPr_Table_Short::DeleteRow(int32_t Index, bool DoFree) {
  return FItems.checked_delete(Index, DoFree);
}

int32_t TPr_Table_Short::RemoveRow(TRowPropertyList_Short* RowToRemove, bool DoFree) {
  const int32_t index = IndexOfRow(RowToRemove);
  // A row that is not in this table and a deletion that did not happen both answer -1.
  if (index < 0 || !DeleteRow(index, DoFree)) return -1;
  return index;
}

int32_t TPr_Table_Short::IndexOfRow(const TRowPropertyList_Short* Row_) const {
  return FItems.index_of(Row_);
}

int32_t TPr_Table_Short::IndexOfRowID(int32_t RowID_) const {
  return FItems.find(
      [RowID_](const TRowPropertyList_Short& row) { return row.GetRowID() == RowID_; });
}

TRowPropertyList_Short* TPr_Table_Short::SearchRowByRowID(int32_t RowID_) const {
  const int32_t index = IndexOfRowID(RowID_);
  return index < 0 ? nullptr : FItems.get(index);
}

int32_t TPr_Table_Short::FindNextFreeRowID(int32_t StartIDSearch) const {
  // A start of 5 becomes -1, while -10 stays. With the row ids -1, -2 and -4, a start of 0 finds
  // -3 and a start of -4 finds -5.
  int32_t id = StartIDSearch < -1 ? StartIDSearch : -1;
  // Fewer rows than ids below -1 exist, so the search ends; at the bottom of the range it goes
  // on from -1 instead of leaving the 32-bit range.
  while (IndexOfRowID(id) >= 0) id = id == std::numeric_limits<int32_t>::min() ? -1 : id - 1;
  return id;
}

int32_t TPr_Table_Short::CalcMaxRowID() const {
  // No id except the smallest 32-bit number lies below this start value.
  int32_t result = -2147483647;
  for (int32_t i = 0; i < GetRowCount(); ++i) result = std::max(result, FItems.get(i)->GetRowID());
  return result;
}

int16_t TPr_Table_Short::MaxPropSortOrder() const {
  // Starting from 0 keeps negative orders out: rows with -3 and -1 give 0, so NewRow continues
  // with 1.
  int16_t result = 0;
  for (int32_t i = 0; i < GetRowCount(); ++i)
    result = std::max(result, FItems.get(i)->GetPropSortOrder());
  return result;
}

void TPr_Table_Short::UpdateRowSortOrder() {
  if (GetRowCount() < 2) return;
  for (int32_t i = 0; i < GetRowCount(); ++i) {
    const auto order = static_cast<int16_t>(i + 1);
    // The setter marks changes, so rows already in place are left alone: of the orders 1, 5, 3
    // just the second is rewritten, to 2.
    if (FItems.get(i)->GetPropSortOrder() != order) FItems.get(i)->SetPropSortOrder(order);
  }
}

bool TPr_Table_Short::ReserveRowCapacity(int32_t NewItemCount_ToReserve) {
  return FItems.reserve_or_report<EUniListReadError>(NewItemCount_ToReserve);
}

bool TPr_Table_Short::FindAndReplace_ChooseRowIDValues(int32_t ChooseID_, int32_t TableID_,
                                                       int32_t OldRowID_, int32_t NewRowID_,
                                                       bool SetStatus_Changed,
                                                       TUniversalList* TypList,
                                                       bool EditOnlyNotServerSavedProps) {
  bool replaced = false;
  // The |= evaluates the call for each row, so a hit in an early row does not keep later rows from
  // being updated, as a short-circuiting || would.
  for (int32_t i = 0; i < GetRowCount(); ++i)
    replaced |= FItems.get(i)->FindAndReplace_ChooseRowIDValues(
        ChooseID_, TableID_, OldRowID_, NewRowID_, SetStatus_Changed, TypList,
        EditOnlyNotServerSavedProps);
  return replaced;
}

int32_t TPr_Table_Short::CountOfExistingValues(int32_t ColIndex,
                                               TPropertyObject_Short* SearchedValue) const {
  int32_t n = 0;
  for (int32_t i = 0; i < GetRowCount(); ++i) {
    const TRowPropertyList_Short* row = FItems.get(i);
    // Rows can hold different numbers of cells, so the column index is tested against each row; a
    // row too short for it is not counted.
    if (ColIndex >= 0 && ColIndex < row->GetCount() &&
        HoldsEqualValue(row->Get(ColIndex), SearchedValue))
      ++n;
  }
  return n;
}

int32_t TPr_Table_Short::UpdateColComboItems(
    ComboItems& CbxItems, int32_t ChoosedID_,
    const TShortPropertyValue_To_FormatedStringProc& ShortPropValueToString) const {
  // This is a row index, not a position in CbxItems. The two agree when CbxItems was empty on
  // entry; with 2 entries already there, row 0 lands at position 2 but 0 is answered.
  int32_t chosen = -1;
  for (int32_t i = 0; i < GetRowCount(); ++i) {
    TRowPropertyList_Short* row = FItems.get(i);
    TPropertyObject_Short* first_cell = row->Get(0);
    // Without a formatting function the entry is still added, with an empty text, so there is one
    // entry per row.
    CbxItems.push_back(
        {ShortPropValueToString ? ShortPropValueToString(first_cell) : std::string(), row});
    if (row->GetRowID() == ChoosedID_) chosen = i;
  }
  return chosen;
}

int32_t TPr_Table_Short::GetSaveSize() const {
  // The first row's size stands for each row, so 10 rows with a first row of 50 bytes count as 500
  // whatever the others hold. The test for 0 comes first because row 0 is read.
  const int32_t rows = GetRowCount() == 0 ? 0 : GetRowCount() * FItems.get(0)->GetSaveSize();
  return TPropertyObject_Short::GetSaveSize() + 6 + rows;
}

bool TPr_Table_Short::AssignValue(TCustomPropertyObject* Source) {
  // This must come before Clear, which would otherwise empty the source as well.
  if (Source == this) return true;
  Clear();
  const auto* source = dynamic_cast<const TPr_Table_Short*>(Source);
  if (!source) return false;
  for (int32_t i = 0; i < source->GetRowCount(); ++i) {
    // No free id is searched for, because the copied row's Assign follows at once. A row that
    // could not be created is passed over and the loop goes on.
    TRowPropertyList_Short* row = NewRow(false, 0);
    if (row) row->Assign(source->FItems.get(i), false);
  }
  // Written directly rather than through SetViewHeight, which would mark the table changed.
  FViewHeight = source->FViewHeight;
  return true;
}

std::string TPr_Table_Short::GetValueAsString() {
  return shown_value_text(*this, "Tabelle");
}

void TPr_Table_Short::Assign(const TPropertyObject_Short& Source) {
  // The cast just fits the signature of AssignValue, which reads the source through a const
  // pointer. Its result is not used: a source of another kind leaves the table empty, and the base
  // Assign still runs.
  AssignValue(const_cast<TPropertyObject_Short*>(&Source));
  TPropertyObject_Short::Assign(Source);
}

}  // namespace objectlist
