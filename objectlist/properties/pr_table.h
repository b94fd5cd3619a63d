#pragma once
// The table kind (pkTable) in both forms. The definition (TPr_Table) holds the columns: a full
// property list in display order, each column a definition of its own kind, with a width and a
// sort index per column. The value (TPr_Table_Short) holds the rows: each a
// TRowPropertyList_Short with one cell per column, tied to its column by the property id.
//
// Sort index of a column: 0 takes no part in the default row order; otherwise its absolute
// value is the column's rank among the sort keys (1 the first) and its sign the direction
// (positive ascending). The width and sort-index lists run parallel to the columns and may be
// shorter: a missing width counts as DefaultColWidth, a missing sort index as 0.
//
// Row ids are unique within a table by convention; rows the table numbers itself get local ids
// counting down from -1. Row storage grows by 4 slots below 16 rows and by 8 from 16 on.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "objectlist/core/owned_slots.h"
#include "objectlist/numbers/number_lists.h"
#include "objectlist/properties/property_object.h"
#include "objectlist/properties/row_property_list.h"
#include "objectlist/properties/table_row_sort.h"

namespace objectlist {

// One entry of a list of display strings (what a combo box shows), with the row it stands for.
struct ComboItem {
  std::string Text;
  TRowPropertyList_Short* Row;
};
using ComboItems = std::vector<ComboItem>;

// The display string of a short property's value; supplied by the caller.
using TShortPropertyValue_To_FormatedStringProc =
    std::function<std::string(TPropertyObject_Short* ShortProperty_WithValue)>;

class TPr_Table : public TPropertyObject {
 public:
  TPr_Table(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_);
  ~TPr_Table() override;

  // The column definitions in display order.
  TPropertyList* HeaderRow() const override { return FColValue.get(); }
  // Takes Value over in place of the column list; nothing is copied or marked. The former list
  // passes to the caller.
  std::unique_ptr<TPropertyList> SetHeaderRow(std::unique_ptr<TPropertyList> Value);
  int32_t GetColCount() const;
  TPropertyObject* GetCol(int32_t ColIndex) const;
  // Replaces the column; the former one passes to the caller.
  void SetCol(int32_t ColIndex, TPropertyObject* ColItem);

  const TIntegerList& GetColWidths() const { return FColWidths; }
  const TIntegerList& GetColSortIndexes() const { return FColSortIndexes; }
  int32_t GetColWidth(int32_t ColIndex) const;
  int32_t GetColSortIndex(int32_t ColIndex) const;
  // Nothing for an index beyond the columns; pads the lists first when the entry is missing;
  // marks changed.
  void SetColWidth(int32_t ColIndex, int32_t Col_Width);
  void SetColSortIndex(int32_t ColIndex, int32_t NewValue);
  // Pads the width list with DefaultColWidth and the sort-index list with 0 up to ColCount.
  void UpdateColWidthMemory();

  int32_t GetHeaderRowHeight() const { return FHeaderRowHeight; }
  void SetHeaderRowHeight(int32_t Value);  // marks changed
  int32_t GetDefaultColWidth() const { return FDefaultColWidth; }
  void SetDefaultColWidth(int32_t Value);  // marks changed
  int32_t GetDefaultRowHeight() const { return FDefaultRowHeight; }
  void SetDefaultRowHeight(int32_t Value);  // marks changed
  int16_t GetViewHeight() const { return FViewHeight; }
  void SetViewHeight(int16_t Value);  // marks changed
  // The display flags: bits 1 to 4 of FFormatDef; writing does not mark changed.
  int32_t GetFormatDef() const { return FFormatDef; }
  bool GetShowVerticalGridLines() const;
  void SetShowVerticalGridLines(bool Value);
  bool GetShowHorizontalGridLines() const;
  void SetShowHorizontalGridLines(bool Value);
  bool GetRowSizing() const;
  void SetRowSizing(bool Value);
  bool GetColSizing() const;
  void SetColSizing(bool Value);

  // True when some column is the first sort key (sort index 1 or -1).
  bool ExistsStaticSortOrder() const;
  // Moves the column with its width and sort index.
  void MoveCol(int32_t FromIndex, int32_t NewIndex);
  // Orders the columns by PropSortOrder (gap sort), their widths and sort indexes with them.
  void SortHeader();
  // Deletes and frees the column with that id, with its width and sort index.
  void DeleteColByID(int32_t ColIDToDelete);
  // The same for the column at ColIndex; false when there is none. Whoever takes a column out
  // goes through here: removed from the column list alone, it would leave its width and sort
  // index to the column behind it.
  bool DeleteCol(int32_t ColIndex);

  int32_t GetSaveSize() const override;
  // "Tabelle".
  std::string GetValueAsString() override;
  // Copies the columns, widths, sort indexes, flags, heights and view height.
  void Assign(const TPropertyObject& Source) override;
  // Flags, the column list block, the width and sort-index blocks, heights and view height
  // (table_stream.cpp).
  void write_value_block(platform::TStream& mStream, int32_t Version) const override;
  void read_value_block(platform::TStream& mStream, int32_t Version) override;

 private:
  std::unique_ptr<TPropertyList> FColValue;
  TIntegerList FColWidths;
  TIntegerList FColSortIndexes;
  int32_t FHeaderRowHeight = 24;
  int32_t FFormatDef = 30;  // all four display flags set
  int32_t FDefaultColWidth = 64;
  int32_t FDefaultRowHeight = 24;
  int16_t FViewHeight = -1;
};

class TPr_Table_Short : public TPropertyObject_Short {
 public:
  TPr_Table_Short(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                  TPropertyKind PK_);
  ~TPr_Table_Short() override;

  // Frees every row with its cells; no row storage is kept.
  void Clear();
  int32_t GetRowCount() const override { return FItems.count(); }
  // The number of row slots held.
  int32_t GetRowCapacity() const { return FItems.capacity(); }
  int16_t GetViewHeight() const { return FViewHeight; }
  void SetViewHeight(int16_t Value);  // marks changed

  // With the index check.
  TRowPropertyList_Short* GetRow(int32_t RowIndex) const override;
  // Puts Item into the slot; the former row passes to the caller.
  void SetRow(int32_t RowIndex, TRowPropertyList_Short* Item);
  // The cell at ColIndex (with the row's index check); nullptr when the row does not exist.
  TPropertyObject_Short* GetCell(int32_t RowIndex, int32_t ColIndex) const;
  void SetCell(int32_t RowIndex, int32_t ColIndex, TPropertyObject_Short* Item);
  int32_t GetRowHeight(int32_t RowIndex) const;  // 0 for a row that does not exist
  void SetRowHeight(int32_t RowIndex, int32_t NewValue);

  // Appends an empty row (no cells, New and Changed) with the sort order behind the others and,
  // with WithNextFreeRowID, the next free local id from StartIDSearch. nullptr when the row
  // could not be created (reported by the load/save rule).
  TRowPropertyList_Short* NewRow(bool WithNextFreeRowID, int32_t StartIDSearch);
  // A new row with one cell per column of the definition, each holding its standard value;
  // nullptr without a table definition as SourceProperty.
  TRowPropertyList_Short* NewRow_WithDefaultValues(int32_t StartIDSearch);
  // Appends and takes over the row itself, unchanged.
  TRowPropertyList_Short* AddRow(TRowPropertyList_Short* Row);
  // An empty row at Index (0 to RowCount); its id and sort order stay 0.
  TRowPropertyList_Short* InsertRow(int32_t Index);
  // Removes the row; frees it with DoFree, else it passes to the caller.
  bool DeleteRow(int32_t Index, bool DoFree);
  // The index the row had, or -1.
  int32_t RemoveRow(TRowPropertyList_Short* RowToRemove, bool DoFree);
  int32_t IndexOfRow(const TRowPropertyList_Short* Row_) const;
  int32_t IndexOfRowID(int32_t RowID_) const;
  TRowPropertyList_Short* SearchRowByRowID(int32_t RowID_) const;
  // The first id from StartIDSearch (or -1 when StartIDSearch is -1 or more) downwards that no
  // row has.
  int32_t FindNextFreeRowID(int32_t StartIDSearch) const;
  // The greatest row id; -2147483647 without rows.
  int32_t CalcMaxRowID() const;
  int16_t MaxPropSortOrder() const;  // at least 0
  // With two or more rows, every row's PropSortOrder becomes its index + 1.
  void UpdateRowSortOrder();
  // False below 1 or when the storage cannot grow (reported, EUniListReadError when raised).
  bool ReserveRowCapacity(int32_t NewItemCount_ToReserve);

  // The link values of every row (see TPropertyList_Short); true when one was replaced.
  bool FindAndReplace_LinkDocumentID(uint8_t LinkTyp_, int32_t OldDocumentID_,
                                     int32_t NewDocumentID_, int32_t OldDocumentID2_,
                                     int32_t NewDocumentID2_, bool SetStatus_Changed,
                                     bool EditOnlyNotServerSavedProps);
  // The choice values of every row (see TPropertyList_Short); true when one was replaced.
  bool FindAndReplace_ChooseRowIDValues(int32_t ChooseID_, int32_t TableID_, int32_t OldRowID_,
                                        int32_t NewRowID_, bool SetStatus_Changed,
                                        TUniversalList* TypList, bool EditOnlyNotServerSavedProps);
  // The number of rows whose cell at ColIndex holds SearchedValue's value (texts, integers,
  // reals, dates, times and Booleans; other kinds never count).
  int32_t CountOfExistingValues(int32_t ColIndex, TPropertyObject_Short* SearchedValue) const;
  // Appends the display string of every row's first cell to CbxItems, with the row; answers the
  // index of the last row with the id ChoosedID_, else -1.
  int32_t UpdateColComboItems(
      ComboItems& CbxItems, int32_t ChoosedID_,
      const TShortPropertyValue_To_FormatedStringProc& ShortPropValueToString) const;

  // --- Row sorts (table_row_sort.cpp); a gap sort, equal rows may change places. ---
  void RowCustomSort(const TRowCustomSortProc& RowCustomSortProc, int32_t ColID,
                     const TChooseCompareProc& ChooseCompareProc);
  // Ascending PropSortOrder.
  void RowSortOrderSort();
  // By the cells with id ColID; nothing for a class without comparison.
  void RowSortByCol(int32_t ColID, bool Aufsteigend, const TChooseCompareProc& ChooseCompareProc);
  // By the sort keys of the definition's columns, key 1 first; a failure keeps the order reached.
  void RowSortByTypDefinition(const TChooseCompareProc& ChooseCompareProc);

  // Brings every row in line with the definition: one cell per column, in column order, each
  // tied to its column (table_reference_update.cpp).
  bool ReferenzUpdate(TPropertyObject* ReferenzTableProperty) override;

  int32_t GetSaveSize() const override;
  // Empties the table, then copies the rows of a table value; false for any other source.
  bool AssignValue(TCustomPropertyObject* Source) override;
  // "Tabelle".
  std::string GetValueAsString() override;
  void Assign(const TPropertyObject_Short& Source) override;
  // The row count, every row's block and the view height (table_stream.cpp); rows read join those
  // present.
  void write_value_block(platform::TStream& mStream, int32_t Version) const override;
  void read_value_block(platform::TStream& mStream, int32_t Version) override;

 private:
  // Creates an empty row owned by this table and puts it at Index; nullptr (reported) when the
  // storage cannot grow.
  TRowPropertyList_Short* insert_new_row(int32_t Index);
  // Gap-sorts the rows from First on, Count of them, with the out-of-order test.
  void sort_rows(int32_t First, int32_t Count, const TRowCustomSortProc& OutOfOrder, int32_t ColID,
                 const TChooseCompareProc& ChooseCompareProc);
  // Refines the rows from First on, already ordered by the keys before Level, at that level.
  void refine_rows(int32_t First, int32_t Count, int32_t Level,
                   const std::vector<TableSortKey>& Keys,
                   const TChooseCompareProc& ChooseCompareProc);

  OwnedSlots<TRowPropertyList_Short> FItems;
  int16_t FViewHeight = -1;
};

}  // namespace objectlist
