/*
 * Exercises a table property split into a definition, which holds the columns and display
 * settings, and a value, which holds the rows of cells. Column widths and sort indexes live in
 * lists beside the columns, so moving, deleting or sorting columns has to change all three
 * together. Rows carry an ID, a sort order and a link back to their table, and several tests
 * follow who owns a row or cell once it is taken out or replaced. Status flags are reset before
 * many steps so that a later check shows what that step alone did. Index errors are caught in a
 * message log, while other bad positions are quietly ignored.
 */
#include "objectlist/properties/pr_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "objectlist/core/universal_object.h"
#include "objectlist/properties/pr_boolean.h"
#include "objectlist/properties/pr_date_time.h"
#include "objectlist/properties/pr_number.h"
#include "objectlist/properties/pr_text.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/tests/unilist_test_support.h"
#include "table_test_support.h"

namespace objectlist {
namespace {

using test_support::column_texts;
using test_support::index_message;
using test_support::MessageLog;
using test_support::row_ids;
using test_support::TableFixture;

// Turns the list into a vector, so that one comparison covers both its length and its order.
std::vector<int32_t> entries(const TIntegerList& list) {
  std::vector<int32_t> result;
  for (int32_t i = 0; i < list.GetCount(); ++i) result.push_back(list.Get(i));
  return result;
}

TEST(TableDefinition, StartValuesAndDisplayFlags) {
  TPr_Table table(5, "Maße", nullptr);
  EXPECT_EQ(table.GetPropertyKind(), pkTable);
  // The display flags are bits of one number: 30 is 2 + 4 + 8 + 16. Switching off the vertical
  // lines takes 2 away and leaves 28, and the other three switches take the remaining 28.
  EXPECT_EQ(table.GetFormatDef(), 30);
  EXPECT_EQ(table.GetHeaderRowHeight(), 24);
  EXPECT_EQ(table.GetDefaultColWidth(), 64);
  EXPECT_EQ(table.GetDefaultRowHeight(), 24);
  EXPECT_EQ(table.GetViewHeight(), -1);
  EXPECT_EQ(table.GetValueAsString(), "Tabelle");
  EXPECT_FALSE(table.AssignValue(&table));
  EXPECT_EQ(table.CompareValue(&table), -2);

  // Sets the new flag and clears the changed flag. The display switches below leave it cleared,
  // whereas the view height sets it.
  table.ResetStatus(true, false);
  table.SetShowVerticalGridLines(false);
  EXPECT_EQ(table.GetFormatDef(), 28);
  EXPECT_FALSE(table.GetStatus_Changed());
  EXPECT_FALSE(table.GetShowVerticalGridLines());
  EXPECT_TRUE(table.GetShowHorizontalGridLines());
  table.SetShowHorizontalGridLines(false);
  table.SetRowSizing(false);
  table.SetColSizing(false);
  EXPECT_EQ(table.GetFormatDef(), 0);
  EXPECT_FALSE(table.GetStatus_Changed());
  table.SetViewHeight(120);
  EXPECT_TRUE(table.GetStatus_Changed());
}

TEST(TableDefinition, WidthsAndSortIndexesRunParallelToTheColumns) {
  TableFixture t;
  for (int32_t id : {1, 2, 3, 4}) t.add_column(id, pkText);
  t.definition.ResetStatus(true, false);

  t.definition.SetColWidth(4, 80);  // beyond the columns
  // The rejected index does not even cause the lists to be padded.
  EXPECT_EQ(t.definition.GetColWidths().GetCount(), 0);
  EXPECT_FALSE(t.definition.GetStatus_Changed());

  // The first valid width fills both lists up to all four columns, with 64 for the other widths
  // and 0 for the sort indexes. From then on a position means the same column in each list.
  t.definition.SetColWidth(2, 80);
  EXPECT_EQ(entries(t.definition.GetColWidths()), (std::vector<int32_t>{64, 64, 80, 64}));
  EXPECT_EQ(entries(t.definition.GetColSortIndexes()), (std::vector<int32_t>{0, 0, 0, 0}));
  EXPECT_TRUE(t.definition.GetStatus_Changed());
  EXPECT_EQ(t.definition.GetColWidth(2), 80);
  EXPECT_EQ(t.definition.GetColWidth(7), 64);  // a missing width is the default width
  EXPECT_EQ(t.definition.GetColSortIndex(7), 0);

  EXPECT_FALSE(t.definition.ExistsStaticSortOrder());
  // One sort index other than 0 is enough for a static order, and a negative one counts.
  t.definition.SetColSortIndex(3, -1);
  EXPECT_TRUE(t.definition.ExistsStaticSortOrder());

  // Column 4 goes to the front with its sort index -1. The others shift by one, so the width 80 of
  // column 3 moves from position 2 to position 3.
  t.definition.MoveCol(3, 0);
  EXPECT_EQ(test_support::ids(*t.definition.HeaderRow()), (std::vector<int32_t>{4, 1, 2, 3}));
  EXPECT_EQ(entries(t.definition.GetColWidths()), (std::vector<int32_t>{64, 64, 64, 80}));
  EXPECT_EQ(entries(t.definition.GetColSortIndexes()), (std::vector<int32_t>{-1, 0, 0, 0}));

  t.definition.DeleteColByID(2);
  // An unknown ID is passed over without harm to the lists. Deleting by position reports failure
  // as false instead.
  t.definition.DeleteColByID(99);
  EXPECT_FALSE(t.definition.DeleteCol(3));
  EXPECT_FALSE(t.definition.DeleteCol(-1));
  EXPECT_EQ(test_support::ids(*t.definition.HeaderRow()), (std::vector<int32_t>{4, 1, 3}));
  EXPECT_EQ(entries(t.definition.GetColWidths()), (std::vector<int32_t>{64, 64, 80}));
  EXPECT_EQ(entries(t.definition.GetColSortIndexes()), (std::vector<int32_t>{-1, 0, 0}));
}

TEST(TableDefinition, MovingAColumnOutsideTheListReportsOnce) {
  MessageLog log;
  TableFixture t;
  t.add_column(1, pkText);
  t.definition.MoveCol(0, 3);
  ASSERT_EQ(log.size(), 1u);
  // The message names the rejected index and the highest one allowed, 0 for a single column. The
  // move stops before the width list is padded.
  EXPECT_EQ(log.last(), index_message(3, 0));
  EXPECT_EQ(t.definition.GetColWidths().GetCount(), 0);
}

TEST(TableDefinition, SortHeaderTakesWidthsAndSortIndexesAlong) {
  // The widths cover only the first column: the lists are padded before the sort, so no index
  // error is shown and every column keeps its own width.
  MessageLog log;
  TableFixture t;
  // Columns 1 to 4 get these orders, so sorting puts column 2 (order 1) first, then 4, 1 and 3.
  // Column 1 lands at position 2 and must bring its 90 and its sort index 2 along.
  const std::vector<int16_t> orders = {3, 1, 4, 2};
  for (size_t i = 0; i < orders.size(); ++i)
    t.add_column(static_cast<int32_t>(i + 1), pkText)->SetPropSortOrder(orders[i]);
  t.definition.SetColWidth(0, 90);
  t.definition.SetColSortIndex(0, 2);
  t.definition.SortHeader();
  EXPECT_EQ(log.size(), 0u);
  EXPECT_EQ(test_support::ids(*t.definition.HeaderRow()), (std::vector<int32_t>{2, 4, 1, 3}));
  EXPECT_EQ(entries(t.definition.GetColWidths()), (std::vector<int32_t>{64, 64, 90, 64}));
  EXPECT_EQ(entries(t.definition.GetColSortIndexes()), (std::vector<int32_t>{0, 0, 2, 0}));
}

TEST(TableDefinition, AssignCopiesColumnsAndSettings) {
  TableFixture t;
  t.add_column(1, pkText, "Name");
  t.add_column(2, pkLongInt, "Anzahl");
  t.definition.SetColWidth(1, 33);
  t.definition.SetColSortIndex(0, -1);
  t.definition.SetHeaderRowHeight(30);
  t.definition.SetDefaultColWidth(50);
  t.definition.SetDefaultRowHeight(20);
  t.definition.SetViewHeight(200);
  // Takes 16 from the starting 30, which is why the copy is expected to hold 14.
  t.definition.SetColSizing(false);

  TPr_Table copy(0, "", nullptr);
  copy.Assign(t.definition);
  EXPECT_EQ(copy.GetName(), "Maße");
  EXPECT_EQ(test_support::names(*copy.HeaderRow()), (std::vector<std::string>{"Name", "Anzahl"}));
  // The columns are copied as new objects, so the two definitions can be changed and destroyed
  // independently.
  EXPECT_NE(copy.GetCol(0), t.definition.GetCol(0));
  EXPECT_EQ(entries(copy.GetColWidths()), (std::vector<int32_t>{64, 33}));
  EXPECT_EQ(entries(copy.GetColSortIndexes()), (std::vector<int32_t>{-1, 0}));
  EXPECT_EQ(copy.GetFormatDef(), 14);
  EXPECT_EQ(copy.GetHeaderRowHeight(), 30);
  EXPECT_EQ(copy.GetDefaultColWidth(), 50);
  EXPECT_EQ(copy.GetDefaultRowHeight(), 20);
  EXPECT_EQ(copy.GetViewHeight(), 200);

  copy.Assign(copy);  // a copy of itself keeps everything
  EXPECT_EQ(copy.GetColCount(), 2);
  TPr_Text text(1, "T", nullptr);
  // Another kind of definition is refused by an exception, unlike the value side, where
  // AssignValue answers false.
  EXPECT_THROW(copy.Assign(text), platform::EInvalidCast);
}

TEST(TableDefinition, ResetStatusReachesTheColumnsUnlessAskedNotTo) {
  TableFixture t;
  TPropertyObject* column = t.add_column(1, pkText);
  // The first argument becomes the new flag, and it is passed down to the columns as well.
  t.definition.ResetStatus(true, false);
  EXPECT_TRUE(column->GetStatus_New());
  t.definition.ResetStatus(false, false);
  EXPECT_FALSE(column->GetStatus_New());
}

TEST(TableDefinition, HeaderRowCanBeReplaced) {
  TableFixture t;
  t.add_column(1, pkText);
  t.definition.ResetStatus(true, false);
  auto columns = std::make_unique<TPropertyList>();
  TPropertyList* replacement = columns.get();
  // The definition takes ownership of the new list and hands the old one back with its column
  // still in it. Dropping the result would destroy those columns, so pointers to them would
  // dangle.
  std::unique_ptr<TPropertyList> former = t.definition.SetHeaderRow(std::move(columns));
  EXPECT_EQ(t.definition.HeaderRow(), replacement);
  EXPECT_EQ(former->GetCount(), 1);
  EXPECT_FALSE(t.definition.GetStatus_Changed());
}

TEST(TableValue, RowIdsAndSortOrders) {
  TableFixture t;
  // Without rows the maximum is one above the smallest 32-bit value, so a caller must not take the
  // result for an existing row's ID.
  EXPECT_EQ(t.value.CalcMaxRowID(), -2147483647);
  EXPECT_EQ(t.value.MaxPropSortOrder(), 0);
  EXPECT_EQ(t.value.FindNextFreeRowID(-10), -10);

  t.value.ResetStatus(true, false);
  // New IDs run downwards from the given start: -1 is free for the first row, and the second gets
  // -2.
  TRowPropertyList_Short* first = t.value.NewRow(true, -1);
  TRowPropertyList_Short* second = t.value.NewRow(true, -1);
  EXPECT_EQ(first->GetRowID(), -1);
  EXPECT_EQ(first->GetPropSortOrder(), 1);
  EXPECT_EQ(second->GetRowID(), -2);
  EXPECT_EQ(second->GetPropSortOrder(), 2);
  EXPECT_TRUE(first->GetStatus_New());
  EXPECT_TRUE(first->GetStatus_Changed());
  EXPECT_EQ(first->GetOwnerTableShort(), &t.value);
  EXPECT_EQ(first->GetParentObject(), &t.owner);
  EXPECT_FALSE(t.value.GetStatus_Changed());  // a new row's place does not change the table

  // With -1 and -2 in use, the start 5 gives -3 although 5 itself is free. A start below the
  // lowest ID, such as -7, is taken as it is.
  EXPECT_EQ(t.value.FindNextFreeRowID(5), -3);
  EXPECT_EQ(t.value.FindNextFreeRowID(-2), -3);
  EXPECT_EQ(t.value.FindNextFreeRowID(-7), -7);
  EXPECT_EQ(t.value.CalcMaxRowID(), -1);
  EXPECT_EQ(t.value.MaxPropSortOrder(), 2);
  // With false no free ID is searched for: the -1 goes unused and the row keeps ID 0.
  EXPECT_EQ(t.value.NewRow(false, -1)->GetRowID(), 0);

  EXPECT_EQ(t.value.IndexOfRowID(-2), 1);
  EXPECT_EQ(t.value.IndexOfRowID(-9), -1);
  EXPECT_EQ(t.value.SearchRowByRowID(-2), second);
  EXPECT_EQ(t.value.SearchRowByRowID(-9), nullptr);
  EXPECT_EQ(t.value.IndexOfRow(second), 1);
  EXPECT_EQ(t.value.IndexOfRow(nullptr), -1);
  EXPECT_EQ(second->GetListIndex(), 1);
}

TEST(TableValue, UpdateRowSortOrderNumbersRowsByPosition) {
  TableFixture t;
  TRowPropertyList_Short* a = t.value.NewRow(false, 0);
  t.value.UpdateRowSortOrder();
  EXPECT_EQ(a->GetPropSortOrder(), 1);  // a single row is left alone
  // An inserted row starts with sort order 0, so positions and sort orders disagree until they are
  // renumbered from 1.
  TRowPropertyList_Short* b = t.value.InsertRow(0);
  EXPECT_EQ(b->GetPropSortOrder(), 0);
  // Clears the flag that the new rows may have left, so the final check proves that renumbering
  // changes the table.
  t.value.ResetStatus(false, false);
  t.value.UpdateRowSortOrder();
  EXPECT_EQ(b->GetPropSortOrder(), 1);
  EXPECT_EQ(a->GetPropSortOrder(), 2);
  EXPECT_TRUE(t.value.GetStatus_Changed());
}

TEST(TableValue, InsertAndDeleteRows) {
  MessageLog log;
  TableFixture t;
  TRowPropertyList_Short* a = t.value.NewRow(true, -1);
  // The position equal to the row count is allowed and appends, so with two rows index 2 would
  // still be accepted and 3 is refused.
  TRowPropertyList_Short* appended = t.value.InsertRow(1);
  EXPECT_EQ(t.value.GetRow(1), appended);
  EXPECT_EQ(appended->GetRowID(), 0);
  EXPECT_EQ(t.value.InsertRow(3), nullptr);
  EXPECT_EQ(log.last(), index_message(3, 2));
  EXPECT_EQ(t.value.GetRowCount(), 2);

  EXPECT_EQ(t.value.GetRow(2), nullptr);
  // Reading has a tighter limit than inserting: with two rows the highest index is 1, not 2.
  EXPECT_EQ(log.last(), index_message(2, 1));
  EXPECT_EQ(t.value.RemoveRow(a, false), 0);  // handed back to the test
  // Removing with false does not destroy the row, so someone has to own it until it is added
  // again.
  std::unique_ptr<TRowPropertyList_Short> taken(a);
  // The row is no longer in the table, so the request to delete it must leave it alone. It is used
  // again just below.
  EXPECT_EQ(t.value.RemoveRow(a, true), -1);
  // Ownership goes back to the table, and the row joins at the end, not at its former place.
  EXPECT_EQ(t.value.AddRow(taken.release()), a);
  EXPECT_EQ(t.value.IndexOfRow(a), 1);
  EXPECT_FALSE(t.value.DeleteRow(2, true));
  EXPECT_TRUE(t.value.DeleteRow(0, true));
  EXPECT_EQ(t.value.GetRowCount(), 1);

  // Clearing also gives up the reserved space.
  t.value.Clear();
  EXPECT_EQ(t.value.GetRowCount(), 0);
  EXPECT_EQ(t.value.GetRowCapacity(), 0);
}

// Growth is by 4 up to 16 and by 8 from there, so 32 rows pass through capacities 4, 8, 12, 16, 24
// and 32.
TEST(TableValue, CapacityGrowsByFourThenByEight) {
  TableFixture t;
  std::vector<int32_t> capacities = {t.value.GetRowCapacity()};
  for (int i = 0; i < 32; ++i) {
    t.value.NewRow(false, 0);
    if (t.value.GetRowCapacity() != capacities.back())
      capacities.push_back(t.value.GetRowCapacity());
  }
  EXPECT_EQ(capacities, (std::vector<int32_t>{0, 4, 8, 12, 16, 24, 32}));

  EXPECT_FALSE(t.value.ReserveRowCapacity(0));
  EXPECT_TRUE(t.value.ReserveRowCapacity(3));
  // The reserve is counted on top of the 32 rows present: 32 + 3 = 35. Asking for 2 more needs 34,
  // which already fits, so the capacity neither grows nor shrinks and the call still succeeds.
  EXPECT_EQ(t.value.GetRowCapacity(), 35);
  EXPECT_TRUE(t.value.ReserveRowCapacity(2));
  EXPECT_EQ(t.value.GetRowCapacity(), 35);
}

TEST(TableValue, CellsAndRowHeights) {
  MessageLog log;
  TableFixture t;
  t.add_column(1, pkText);
  t.add_row({"a"});
  EXPECT_EQ(static_cast<TPr_Text_Short*>(t.value.GetCell(0, 0))->GetValue_Text(), "a");
  EXPECT_EQ(t.value.GetCell(4, 0), nullptr);
  EXPECT_EQ(log.size(), 0u);  // a missing row is no index error
  // The row exists but the column does not, and this case is reported, with 0 as the highest
  // column.
  EXPECT_EQ(t.value.GetCell(0, 1), nullptr);
  EXPECT_EQ(log.last(), index_message(1, 0));

  TPropertyObject_Short* former = t.value.GetCell(0, 0);
  auto replacement = std::make_unique<TPr_Text_Short>(nullptr, nullptr, pkText);
  // The cell is swapped as a bare pointer. The table then owns the new cell, which is why the test
  // releases it, and the displaced one is left for the test to delete.
  t.value.SetCell(0, 0, replacement.get());
  EXPECT_EQ(t.value.GetCell(0, 0), replacement.release());
  delete former;

  t.value.ResetStatus(false, false);
  // The two answers differ in meaning: -1 is an existing row without a height of its own, 0 is a
  // row that does not exist.
  EXPECT_EQ(t.value.GetRowHeight(0), -1);
  EXPECT_EQ(t.value.GetRowHeight(3), 0);
  t.value.SetRowHeight(3, 40);
  EXPECT_FALSE(t.value.GetStatus_Changed());
  // A height that takes effect marks both the row and its table as changed. The attempt on the
  // missing row marked nothing.
  t.value.SetRowHeight(0, 40);
  EXPECT_EQ(t.value.GetRowHeight(0), 40);
  EXPECT_TRUE(t.value.GetStatus_Changed());
  EXPECT_TRUE(t.value.GetRow(0)->GetStatus_Changed());
}

TEST(TableValue, NewRowWithDefaultValuesTakesTheColumnsStandardValues) {
  TableFixture t;
  // The value held by a column definition serves as the default for new cells in that column.
  static_cast<TPr_Text*>(t.add_column(1, pkText))->SetValue_Text("leer");
  static_cast<TPr_LongInt*>(t.add_column(2, pkLongInt))->SetValue_LongInt(7);
  TRowPropertyList_Short* row = t.value.NewRow_WithDefaultValues(-4);
  ASSERT_EQ(row->GetCount(), 2);
  EXPECT_EQ(row->GetRowID(), -4);
  // The cell keeps a link to its column, so the column definition must outlive the row.
  EXPECT_EQ(row->Get(0)->GetSourceProperty(), t.definition.GetCol(0));
  EXPECT_EQ(static_cast<TPr_Text_Short*>(row->Get(0))->GetValue_Text(), "leer");
  EXPECT_EQ(static_cast<TPr_LongInt_Short*>(row->Get(1))->GetValue_LongInt(), 7);
  EXPECT_EQ(row->Get(1)->GetID(), 2);

  TPr_Table_Short without_definition(nullptr, nullptr, pkTable);
  // Without a definition there are no columns to fill, so the result is null and no empty row is
  // left behind.
  EXPECT_EQ(without_definition.NewRow_WithDefaultValues(-1), nullptr);
  EXPECT_EQ(without_definition.GetRowCount(), 0);
}

TEST(TableValue, AssignValueCopiesRowsAndRefusesOtherKinds) {
  TableFixture t;
  t.add_column(1, pkText);
  t.add_row({"x"})->SetRowHeight(33);
  t.add_row({"y"});
  t.value.SetViewHeight(90);

  TPr_Table_Short copy(nullptr, nullptr, pkTable);
  EXPECT_TRUE(copy.AssignValue(&t.value));
  EXPECT_EQ(column_texts(copy, 1), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(row_ids(copy), (std::vector<int32_t>{-1, -2}));
  EXPECT_EQ(copy.GetRow(0)->GetRowHeight(), 33);
  // A copied row has to point to its new table. A link to the old one would go stale when the
  // original is destroyed.
  EXPECT_EQ(copy.GetRow(0)->GetOwnerTableShort(), &copy);
  EXPECT_NE(copy.GetCell(0, 0), t.value.GetCell(0, 0));
  EXPECT_EQ(copy.GetViewHeight(), 90);

  TPr_Text_Short text(nullptr, nullptr, pkText);
  // A refused assignment is not without effect: the rows that were there are gone afterwards.
  EXPECT_FALSE(copy.AssignValue(&text));
  EXPECT_EQ(copy.GetRowCount(), 0);
  EXPECT_FALSE(copy.AssignValue(nullptr));

  EXPECT_TRUE(t.value.AssignValue(&t.value));  // itself: the rows stay
  EXPECT_EQ(t.value.GetRowCount(), 2);

  TPr_Table_Short assigned(nullptr, nullptr, pkTable);
  // Clears the source's changed flag, and the assigned table comes out unchanged as well, even
  // though it received two rows.
  t.value.ResetStatus(true, false);
  assigned.Assign(t.value);
  EXPECT_EQ(assigned.GetRowCount(), 2);
  EXPECT_FALSE(assigned.GetStatus_Changed());
  // Built without a definition, the table answers with the ID of the source's definition after the
  // assignment.
  EXPECT_EQ(assigned.GetID(), 5);
  EXPECT_EQ(assigned.GetValueAsString(), "Tabelle");
}

TEST(TableValue, CountOfExistingValuesByFamily) {
  TableFixture t;
  t.add_column(1, pkText);
  t.add_column(2, pkLongInt);
  t.add_column(3, pkCondition);
  t.add_row({"a"}, {2});
  t.add_row({"b"}, {2});
  t.add_row({"a"}, {3});
  TPropertyList_Short searched;
  auto* text = static_cast<TPr_Text_Short*>(searched.NewItem(nullptr, pkText));
  text->SetValue_Text("a");
  auto* number = static_cast<TPr_LongInt_Short*>(searched.NewItem(nullptr, pkLongInt));
  number->SetValue_LongInt(2);
  TPropertyObject_Short* condition = searched.NewItem(nullptr, pkCondition);

  // The text column holds a, b, a, so two rows match. In the number column 2, 2, 3 the value 2 is
  // also found twice.
  EXPECT_EQ(t.value.CountOfExistingValues(0, text), 2);
  EXPECT_EQ(t.value.CountOfExistingValues(1, number), 2);
  EXPECT_EQ(t.value.CountOfExistingValues(1, text), 0);  // another family never counts
  EXPECT_EQ(t.value.CountOfExistingValues(2, condition), 0);
  // A column position past the last one counts as no match instead of failing.
  EXPECT_EQ(t.value.CountOfExistingValues(5, text), 0);
}

TEST(TableValue, CountOfExistingValuesOfRealsBooleansAndDateTimes) {
  TableFixture t;
  TPropertyObject* real = t.add_column(1, pkDouble);
  TPropertyObject* yes_no = t.add_column(2, pkBoolean);
  TPropertyObject* moment = t.add_column(3, pkDateTime);
  for (double v : {2.5, 2.5, 3.0}) {
    TRowPropertyList_Short* row = t.value.NewRow(true, -1);
    static_cast<TPr_Double_Short*>(row->NewItem(real, pkDouble))->SetValue_Double(v);
    // Gives false, false, true for the three rows. The searched boolean is left at its start
    // value, and the expected count of 2 rests on that being false.
    static_cast<TPr_Boolean_Short*>(row->NewItem(yes_no, pkBoolean))->SetValue_Boolean(v > 2.6);
    static_cast<TPr_DateTime_Short*>(row->NewItem(moment, pkDateTime))->SetValue_DateTime(40000.5);
  }
  TPropertyList_Short searched;
  auto* single = static_cast<TPr_Single_Short*>(searched.NewItem(nullptr, pkSingle));
  // 2.5 is exact in both single and double precision, so it matches. A value such as 0.1 would
  // differ once the single is widened, and a test with it would find nothing.
  single->SetValue_Single(2.5f);
  auto* boolean = static_cast<TPr_Boolean_Short*>(searched.NewItem(nullptr, pkBoolean));
  auto* date_time = static_cast<TPr_DateTime_Short*>(searched.NewItem(nullptr, pkDateTime));
  // The same moment stands in all three rows, so the expected 0 does not come from differing
  // values.
  date_time->SetValue_DateTime(40000.5);
  EXPECT_EQ(t.value.CountOfExistingValues(0, single), 2);  // reals compare as doubles
  EXPECT_EQ(t.value.CountOfExistingValues(1, boolean), 2);
  EXPECT_EQ(t.value.CountOfExistingValues(2, date_time), 0);  // date-times never count
}

TEST(TableValue, UpdateColComboItemsListsTheFirstColumn) {
  TableFixture t;
  t.add_column(1, pkText);
  t.add_row({"rot"});
  t.add_row({"grün"});
  ComboItems items = {{"alt", nullptr}};
  // The -2 is the row ID to select, and the second row has it. The result 1 is the row's position
  // in the table, not in the item list, where the older entry pushes it to 2.
  const int32_t chosen = t.value.UpdateColComboItems(
      items, -2, [](TPropertyObject_Short* cell) { return "<" + cell->GetValueAsString() + ">"; });
  EXPECT_EQ(chosen, 1);
  ASSERT_EQ(items.size(), 3u);  // not emptied first
  EXPECT_EQ(items[1].Text, "<rot>");
  EXPECT_EQ(items[2].Text, "<grün>");
  EXPECT_EQ(items[2].Row, t.value.GetRow(1));
  // An unknown row ID gives -1, and the function that formats the text may be left out.
  EXPECT_EQ(t.value.UpdateColComboItems(items, 7, nullptr), -1);
}

TEST(TableValue, SaveSizeEstimates) {
  TableFixture t;
  // Naming the base class in the call skips the override and yields the part common to all short
  // values, so just what the table adds is tested.
  const int32_t base_value =
      TPr_Text_Short(nullptr, nullptr, pkText).TPropertyObject_Short::GetSaveSize();
  EXPECT_EQ(t.value.GetSaveSize(), base_value + 6);
  t.add_column(1, pkText);
  t.add_row({"a"});
  t.add_row({"b"});
  // Both texts are one character long, so the rows have equal sizes and doubling the first one
  // covers both.
  EXPECT_EQ(t.value.GetSaveSize(), base_value + 6 + 2 * t.value.GetRow(0)->GetSaveSize());

  TPr_Table empty(5, "Maße", nullptr);
  // Uses the same ID and name as the table, so that the common part is the same size for both.
  const int32_t base_definition = TPr_Text(5, "Maße", nullptr).TPropertyObject::GetSaveSize();
  EXPECT_EQ(empty.GetSaveSize(), base_definition + 5 + 5 + 5 + 18);
}

TEST(TableValue, CreatedByKind) {
  TPropertyList definitions;
  EXPECT_NE(dynamic_cast<TPr_Table*>(definitions.NewItem(5, "T", pkTable)), nullptr);
  TPropertyList_Short values;
  // The same kind leads to the full class in one list and to the short class in the other. The
  // value refers to the definition, which is declared first and so is destroyed last.
  EXPECT_NE(dynamic_cast<TPr_Table_Short*>(values.NewItem(definitions.Get(0), pkTable)), nullptr);
}

}  // namespace
}  // namespace objectlist
