// Bringing the rows of a table value back into line with a changed table definition.
#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/unilist_helpers.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/pr_table.h"
#include "objectlist/properties/property_list.h"
#include "platform/format.h"

namespace objectlist {

namespace {

// A cell of the column's kind with its standard value, counting as neither new nor changed,
// at index ColIndex of the row.
void insert_standard_cell(TRowPropertyList_Short& Row, TPropertyObject& Column, int32_t ColIndex) {
  // The new cell is appended at the end of the row and only later moved to its column.
  TPropertyObject_Short* cell = Row.NewItem(&Column, Column.GetPropertyKind());
  if (!cell)
    throw EUniListError(
        platform::Format("Beim Erzeugen eines Eigenschaftswertes vom Typ %s ist ein Fehler "
                         "aufgetreten.",
                         {PropertyKindToText(Column.GetPropertyKind())}));
  cell->SetStandardValue();
  // Comes after SetStandardValue so that a mark left by setting the value is cleared too.
  cell->ResetStatus(true, false);
  // For a row that was just too short this moves the cell onto itself: with two cells before, the
  // new one already stands at index 2.
  Row.Move(Row.GetCount() - 1, ColIndex);
}

}  // namespace

// Works through each row from left to right, so the cells before c are already settled. A kind
// mismatch is reported and the work goes on; an exception ends it, and rows handled by then keep
// their new layout. Both make the result false.
bool TPr_Table_Short::ReferenzUpdate(TPropertyObject* ReferenzTableProperty) {
  bool result = true;
  try {
    const auto* definition = dynamic_cast<const TPr_Table*>(ReferenzTableProperty);
    if (!definition) throw platform::EInvalidCast("Invalid class typecast");
    const int32_t col_count = definition->GetColCount();
    for (int32_t i = 0; i < GetRowCount(); ++i) {
      TRowPropertyList_Short& row = *FItems.get(i);
      for (int32_t c = 0; c < col_count; ++c) {
        TPropertyObject& column = *definition->HeaderRow()->Get(c);
        // Each earlier column has left a cell in place, so the row is never shorter than c and
        // testing for equality is enough.
        if (row.GetCount() == c) insert_standard_cell(row, column, c);
        TPropertyObject_Short* cell = row.Get(c);
        if (cell->GetID() != column.GetID()) {
          const int32_t elsewhere = row.IndexOfID(column.GetID());
          if (elsewhere >= 0) {
            // With cell ids 1, 3, 2 and columns 1, 2, 3, the cell with id 2 is brought from index
            // 2 to index 1, and its value survives the changed column order.
            row.Move(elsewhere, c);
          } else if (cell->GetPropertyKind() == column.GetPropertyKind() && cell->GetID() < 0 &&
                     column.GetID() > 0) {
            // A cell with a negative id and the right kind takes over the column's id and so keeps
            // its value, instead of being pushed aside by a standard cell.
            cell->SetID(column.GetID());
          } else {
            // The old cell moves one place to the right, where a later column can still claim it
            // by id.
            insert_standard_cell(row, column, c);
          }
          cell = row.Get(c);
        }
        if (cell->GetPropertyKind() == column.GetPropertyKind()) {
          cell->SetSourceProperty(&column);
          continue;
        }
        // The cell keeps its value and source; the message hook swallows its own failures.
        result = false;
        const TUniversalObject* parent = GetParentObject();
        ReportValueMessage(
            platform::Format("Zeile %d, Spalte %d der Tabelle >%s< des Objektes >%s< kann nicht "
                             "aktualisiert werden!\r\nUnterschiedliche PropertyKind (%s <> %s).",
                             {i, c, definition->GetName(), parent ? parent->GetName() : "",
                              PropertyKindToText(cell->GetPropertyKind()),
                              PropertyKindToText(column.GetPropertyKind())}),
            mtError);
      }
      // Cells no column has claimed now stand behind the last column. Deleting from the end keeps
      // the remaining indexes valid: with 5 cells and 3 columns, 4 goes first, then 3.
      for (int32_t k = row.GetCount() - 1; k >= col_count; --k) row.Delete(k, true);
    }
    // Without columns the loop above has emptied every row, so the rows themselves go too.
    if (col_count == 0 && GetRowCount() > 0) Clear();
  } catch (const std::exception& e) {
    ReportLoadSaveError<EUniListError>(failure_text(e) +
                                       "\r\nFehler beim Referenzupdate der Tabelle.");
    return false;
  }
  return result;
}

}  // namespace objectlist
