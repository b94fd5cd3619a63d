/*
 * Checks how a table value is brought back into line with the columns of its definition. The tests
 * build both in a TableFixture, change the definition or a cell, run ReferenzUpdate and look at
 * cell ids, values, status flags and source properties. Cells are matched to columns by id, put in
 * column order, added where a column has none and dropped where the column is gone. A cell of
 * another kind or an unusable definition makes the result false or, by a switch, raises an
 * exception.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objectlist/properties/pr_number.h"
#include "objectlist/properties/pr_table.h"
#include "objectlist/properties/pr_text.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/tests/unilist_test_support.h"
#include "table_test_support.h"

namespace objectlist {
namespace {

using test_support::column_texts;
using test_support::MessageLog;
using test_support::TableFixture;

std::vector<int32_t> cell_ids(const TRowPropertyList_Short& row) {
  return test_support::ids(row);
}

TEST(TableReferenzUpdate, InsertedColumnGetsStandardCellsThatAreNotNew) {
  TableFixture t;
  t.add_column(1, pkText);
  t.add_column(3, pkText);
  t.add_row({"a1", "a3"});
  t.add_row({"b1", "b3"});
  t.value.ResetStatus(false, false);

  auto* inserted = static_cast<TPr_Text*>(t.add_column(2, pkText));
  inserted->SetValue_Text("neu");
  // The new column was appended, so the ids run 1, 3, 2 until this move makes them 1, 2, 3. The
  // rows still hold only 1 and 3; the cell for 3 must end at index 2, linked to the column there.
  t.definition.HeaderRow()->Move(2, 1);
  EXPECT_TRUE(t.value.ReferenzUpdate(&t.definition));
  for (int32_t r = 0; r < 2; ++r) {
    const TRowPropertyList_Short& row = *t.value.GetRow(r);
    EXPECT_EQ(cell_ids(row), (std::vector<int32_t>{1, 2, 3}));
    const auto* cell = static_cast<const TPr_Text_Short*>(row.Get(1));
    EXPECT_EQ(cell->GetValue_Text(), "neu");
    EXPECT_FALSE(cell->GetStatus_New());
    EXPECT_FALSE(cell->GetStatus_Changed());
    EXPECT_EQ(cell->GetSourceProperty(), inserted);
    EXPECT_EQ(row.Get(2)->GetSourceProperty(), t.definition.GetCol(2));
  }
  EXPECT_EQ(column_texts(t.value, 3), (std::vector<std::string>{"a3", "b3"}));
}

TEST(TableReferenzUpdate, ReorderedRenumberedAndRemovedColumns) {
  TableFixture t;
  t.add_column(1, pkText);
  t.add_column(2, pkLongInt);
  t.add_column(3, pkText);
  t.add_row({"x", "z"}, {7});
  TRowPropertyList_Short& row = *t.value.GetRow(0);
  // No column has the id -5. After the changes below, column 12 is the only one without a cell of
  // its id and is text like this cell, which therefore takes the 12 and keeps "z".
  row.Get(2)->SetID(-5);  // a cell still carrying a local id
  t.definition.GetCol(2)->SetID(12);
  t.definition.HeaderRow()->Move(1, 0);  // columns now 2, 1, 12
  // Clears the marks left by building the row and by SetID, so those seen afterwards come from the
  // update.
  t.value.ResetStatus(false, false);

  EXPECT_TRUE(t.value.ReferenzUpdate(&t.definition));
  EXPECT_EQ(cell_ids(row), (std::vector<int32_t>{2, 1, 12}));
  EXPECT_TRUE(row.Get(2)->GetStatus_Changed());  // taking the column's id marks the cell
  EXPECT_FALSE(row.Get(0)->GetStatus_Changed());

  t.definition.DeleteColByID(1);
  EXPECT_TRUE(t.value.ReferenzUpdate(&t.definition));
  EXPECT_EQ(cell_ids(row), (std::vector<int32_t>{2, 12}));
  EXPECT_EQ(static_cast<TPr_Text_Short*>(row.Get(1))->GetValue_Text(), "z");

  t.definition.DeleteColByID(2);
  t.definition.DeleteColByID(12);
  EXPECT_TRUE(t.value.ReferenzUpdate(&t.definition));
  EXPECT_EQ(t.value.GetRowCount(), 0);  // a definition without columns empties the table
}

TEST(TableReferenzUpdate, LocalIdIsTakenOnlyByACellOfTheColumnsKind) {
  TableFixture t;
  t.add_column(12, pkText);
  TRowPropertyList_Short* row = t.value.NewRow(true, -1);
  // Again a negative local id, so the kind alone decides that column 12 cannot take this cell.
  row->NewItem(nullptr, pkLongInt)->SetID(-5);
  EXPECT_TRUE(t.value.ReferenzUpdate(&t.definition));
  // The long integer cannot stand for the text column: a text cell goes in front of it and the
  // long integer, now beyond the columns, is dropped.
  EXPECT_EQ(cell_ids(*row), (std::vector<int32_t>{12}));
  EXPECT_EQ(row->Get(0)->GetPropertyKind(), pkText);
}

TEST(TableReferenzUpdate, CellOfAnotherKindKeepsItsValueAndIsReported) {
  for (bool show : {true, false}) {
    MessageLog log;
    UniList_ShowValueMessages = show;
    TableFixture t;
    t.add_column(1, pkText, "Bezeichnung");
    t.add_column(2, pkText, "Wert");
    t.add_row({"a", "b"});
    TRowPropertyList_Short& row = *t.value.GetRow(0);
    delete row.Get(1);
    // This cell carries the id of column 2 but not its kind. Unlike a cell with a local id, it is
    // not replaced: it stays, gets no source property and turns the result to false.
    auto* number = new TPr_LongInt_Short(nullptr, nullptr, pkLongInt);
    number->SetID(2);
    number->SetValue_LongInt(9);
    row.Put(1, number);

    EXPECT_FALSE(t.value.ReferenzUpdate(&t.definition));
    EXPECT_EQ(row.Get(1), number);
    EXPECT_EQ(number->GetValue_LongInt(), 9);
    EXPECT_EQ(number->GetSourceProperty(), nullptr);
    EXPECT_EQ(row.Get(0)->GetSourceProperty(), t.definition.GetCol(0));
    // The switch governs only the message; the result and the cells are the same either way. The
    // text counts from zero, so Spalte 1 is the second column.
    ASSERT_EQ(log.size(), show ? 1u : 0u);
    if (show) {
      EXPECT_EQ(log.last(),
                "Zeile 0, Spalte 1 der Tabelle >Maße< des Objektes >Objekt< kann nicht "
                "aktualisiert werden!\r\nUnterschiedliche PropertyKind (pkLongInt <> pkText).");
      EXPECT_EQ(log.entries()[0].type, mtError);
    }
  }
}

TEST(TableReferenzUpdate, AFailureIsALoadErrorByTheSwitch) {
  TPr_Text not_a_table(5, "T", nullptr);
  {
    MessageLog log;
    TableFixture t;
    t.add_column(1, pkText);
    t.add_row({"a"});
    EXPECT_FALSE(t.value.ReferenzUpdate(&not_a_table));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log.last(), "Invalid class typecast\r\nFehler beim Referenzupdate der Tabelle.");
    // A null definition also gives false and leaves the row in place, whereas a definition without
    // columns removes the rows.
    EXPECT_FALSE(t.value.ReferenzUpdate(nullptr));
    EXPECT_EQ(t.value.GetRowCount(), 1);
  }
  {
    MessageLog log;
    UniList_ShowLoadSaveErrors = false;
    TableFixture t;
    EXPECT_THROW(t.value.ReferenzUpdate(&not_a_table), EUniListError);
  }
}

TEST(TableReferenzUpdate, RunsForTableValuesOfAnObject) {
  TableFixture t;
  t.add_column(1, pkText);
  t.add_row({"a"});
  TPropertyList types;
  types.Add(&t.definition);
  TPropertyList_Short values;
  values.Add(&t.value);
  t.add_column(2, pkText);
  values.ReferenzUpdate(&types);
  EXPECT_EQ(cell_ids(*t.value.GetRow(0)), (std::vector<int32_t>{1, 2}));
  // The lists only borrowed members of t, which destroys them itself, so they are let go before
  // the lists are destroyed.
  types.ClearListOnly();
  values.ClearListOnly();
}

}  // namespace
}  // namespace objectlist
