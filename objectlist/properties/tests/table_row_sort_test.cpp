/*
 * Checks the ways to sort the rows of a table value: by one column, by the definition's sort keys,
 * by the sort order stored in the rows and by a test the caller supplies. Rows created here get
 * the ids -1, -2, -3 and so on in order of creation, so the row ids after a sort show where each
 * row went; elsewhere the cell values are read back instead. RowSortByCol takes a column id, while
 * SetColSortIndex takes a column's position.
 */
#include "objectlist/properties/table_row_sort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objectlist/properties/pr_boolean.h"
#include "objectlist/properties/pr_choose.h"
#include "objectlist/properties/pr_number.h"
#include "objectlist/properties/pr_table.h"
#include "objectlist/properties/pr_text.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/tests/unilist_test_support.h"
#include "table_test_support.h"

namespace objectlist {
namespace {

using test_support::column_texts;
using test_support::row_ids;
using test_support::TableFixture;

// The long-integer cell with that id in every row, in row order.
std::vector<int32_t> column_numbers(const TPr_Table_Short& table, int32_t id) {
  std::vector<int32_t> result;
  for (int32_t r = 0; r < table.GetRowCount(); ++r)
    result.push_back(
        static_cast<TPr_LongInt_Short*>(table.GetRow(r)->SearchProperty(id))->GetValue_LongInt());
  return result;
}

TEST(TableRowSort, OneColumnInEitherDirection) {
  struct Case {
    TPropertyKind kind;
    std::vector<std::string> texts;
    std::vector<int32_t> numbers;
    bool ascending;
    std::vector<int32_t> expected_ids;
  };
  // The expected ids name the rows by creation: "b", "a", "c" are -1, -2, -3, so ascending gives
  // -2, -1, -3. Long integers are compared as numbers, which puts 12 after 5.
  const Case cases[] = {
      {pkText, {"b", "a", "c"}, {}, true, {-2, -1, -3}},
      {pkText, {"b", "a", "c"}, {}, false, {-3, -1, -2}},
      {pkText, {"B", "a", "b", "A"}, {}, true, {-2, -4, -3, -1}},  // "a" before "A" before "b"
      {pkLongInt, {}, {5, -3, 12, 0}, true, {-2, -4, -1, -3}},
      {pkLongInt, {}, {5, -3, 12, 0}, false, {-3, -1, -4, -2}},
  };
  for (const Case& c : cases) {
    TableFixture t;
    t.add_column(7, c.kind);
    const size_t n = c.kind == pkText ? c.texts.size() : c.numbers.size();
    for (size_t i = 0; i < n; ++i) {
      if (c.kind == pkText)
        t.add_row({c.texts[i]});
      else
        t.add_row({}, {c.numbers[i]});
    }
    t.value.RowSortByCol(7, c.ascending, nullptr);
    EXPECT_EQ(row_ids(t.value), c.expected_ids) << c.kind << " " << c.ascending;
  }
}

TEST(TableRowSort, BooleanColumnsPutFalseFirst) {
  TableFixture t;
  TPropertyObject* column = t.add_column(7, pkBoolean);
  for (bool v : {true, false, true, false}) {
    TRowPropertyList_Short* row = t.value.NewRow(true, -1);
    static_cast<TPr_Boolean_Short*>(row->NewItem(column, pkBoolean))->SetValue_Boolean(v);
  }
  // Compares values and not row ids, so the test sets no order among rows with equal flags.
  auto values = [&] {
    std::vector<bool> result;
    for (int32_t r = 0; r < t.value.GetRowCount(); ++r)
      result.push_back(static_cast<TPr_Boolean_Short*>(t.value.GetCell(r, 0))->GetValue_Boolean());
    return result;
  };
  t.value.RowSortByCol(7, true, nullptr);
  EXPECT_EQ(values(), (std::vector<bool>{false, false, true, true}));
  t.value.RowSortByCol(7, false, nullptr);
  EXPECT_EQ(values(), (std::vector<bool>{true, true, false, false}));
}

TEST(TableRowSort, NothingToSortBy) {
  TableFixture t;
  t.add_column(7, pkCondition);
  t.add_row({});
  t.add_row({});
  t.value.RowSortByCol(7, false, nullptr);   // a class without a comparison
  t.value.RowSortByCol(99, false, nullptr);  // no such cell in row 0
  EXPECT_EQ(row_ids(t.value), (std::vector<int32_t>{-1, -2}));
}

TEST(TableRowSort, MissingCellsCountAsInOrderAscending) {
  TableFixture t;
  t.add_column(7, pkText);
  t.add_row({"b"});
  // Its place between the two texts matters: it keeps them apart, so "a" stays behind "b" although
  // an ascending sort of the texts alone would put it first.
  t.value.NewRow(true, -1);  // no cells
  t.add_row({"a"});
  t.value.RowSortByCol(7, true, nullptr);
  // Every pair with the empty row counts as in order, and the two texts are never compared.
  EXPECT_EQ(row_ids(t.value), (std::vector<int32_t>{-1, -2, -3}));
}

TEST(TableRowSort, ChoiceColumnsCompareThroughTheCaller) {
  TableFixture t;
  TPr_Choose* column = static_cast<TPr_Choose*>(t.add_column(7, pkChoose));
  column->SetChooseObjectID(400);
  for (int32_t option : {20, 10, 30}) {
    TRowPropertyList_Short* row = t.value.NewRow(true, -1);
    static_cast<TPr_Choose_Short*>(row->NewItem(column, pkChoose))->SetValueID(option);
  }
  t.value.RowSortByCol(7, true, nullptr);
  EXPECT_EQ(row_ids(t.value), (std::vector<int32_t>{-1, -2, -3}));
  t.value.RowSortByCol(7, false, nullptr);  // every pair out of order: the order turns round
  EXPECT_EQ(row_ids(t.value), (std::vector<int32_t>{-3, -2, -1}));

  std::vector<int32_t> asked_choice_ids;
  // Receives the column's choice object id and the option ids held by the two cells, not the rows'
  // own ids. A negative result puts the first option in front, as 10 - 20 = -10 does. The
  // direction is applied outside: AufSteigend is true in the descending sort too, so the callback
  // must not reverse its result itself.
  const TChooseCompareProc by_option = [&](int32_t ChooseID, int32_t RowID1, int32_t RowID2,
                                           bool AufSteigend) {
    asked_choice_ids.push_back(ChooseID);
    EXPECT_TRUE(AufSteigend);
    return RowID1 - RowID2;
  };
  t.value.RowSortByCol(7, true, by_option);
  EXPECT_EQ(row_ids(t.value), (std::vector<int32_t>{-2, -1, -3}));
  EXPECT_EQ(asked_choice_ids.front(), 400);
  t.value.RowSortByCol(7, false, by_option);
  EXPECT_EQ(row_ids(t.value), (std::vector<int32_t>{-3, -1, -2}));
}

TEST(TableRowSort, SortOrderAndCustomTests) {
  TableFixture t;
  for (int i = 0; i < 5; ++i) t.value.NewRow(true, -1);
  // In ascending order the values -2, 0, 3, 4, 9 belong to the rows -2, -4, -5, -1, -3.
  const std::vector<int16_t> orders = {4, -2, 9, 0, 3};
  for (int32_t r = 0; r < 5; ++r) t.value.GetRow(r)->SetPropSortOrder(orders[r]);
  t.value.RowSortOrderSort();
  EXPECT_EQ(row_ids(t.value), (std::vector<int32_t>{-2, -4, -5, -1, -3}));

  int32_t seen_col = 0;
  // True says that a belongs behind b, the reverse of a std::sort predicate: for a = -2 and b = -1
  // it is true, and -1 ends up in front. The table has no columns, so the 42 is merely handed
  // through.
  t.value.RowCustomSort(
      [&](TRowPropertyList_Short* a, TRowPropertyList_Short* b, int32_t ColID,
          const TChooseCompareProc&) {
        seen_col = ColID;
        return a->GetRowID() < b->GetRowID();
      },
      42, nullptr);
  EXPECT_EQ(row_ids(t.value), (std::vector<int32_t>{-1, -2, -3, -4, -5}));
  EXPECT_EQ(seen_col, 42);
  t.value.RowCustomSort(nullptr, 0, nullptr);
}

// Columns A (text, id 1) and B (long integer, id 2) with rows (A, B).
struct TwoKeyTable : TableFixture {
  // The size of a sort index is its rank, lowest first, and its sign the direction; 0 leaves the
  // column out of the sort.
  TwoKeyTable(int32_t sort_a, int32_t sort_b) {
    add_column(1, pkText, "A");
    add_column(2, pkLongInt, "B");
    const std::vector<std::pair<std::string, int32_t>> rows = {{"c", 1}, {"a", 2}, {"b", 1},
                                                               {"e", 2}, {"d", 1}, {"a", 1}};
    for (const auto& [a, b] : rows) add_row({a}, {b});
    definition.SetColSortIndex(0, sort_a);
    definition.SetColSortIndex(1, sort_b);
  }
};

TEST(TableRowSort, ByTheDefinitionsSortKeys) {
  TwoKeyTable t(2, -1);  // B descending, then A ascending within equal B
  t.value.RowSortByTypDefinition(nullptr);
  // B = 2 holds "a" and "e", B = 1 holds "c", "b", "d" and "a"; sorting A inside each group gives
  // a, e and then a, b, c, d.
  EXPECT_EQ(column_numbers(t.value, 2), (std::vector<int32_t>{2, 2, 1, 1, 1, 1}));
  EXPECT_EQ(column_texts(t.value, 1), (std::vector<std::string>{"a", "e", "a", "b", "c", "d"}));

  TwoKeyTable u(1, 2);  // A ascending, then B ascending within equal A
  u.value.RowSortByTypDefinition(nullptr);
  EXPECT_EQ(column_texts(u.value, 1), (std::vector<std::string>{"a", "a", "b", "c", "d", "e"}));
  // The row ("a", 2) was added before ("a", 1), so the leading 1, 2 shows that the second key was
  // applied.
  EXPECT_EQ(column_numbers(u.value, 2), (std::vector<int32_t>{1, 2, 1, 1, 1, 2}));

  TwoKeyTable none(0, 0);
  const std::vector<int32_t> before = row_ids(none.value);
  none.value.RowSortByTypDefinition(nullptr);
  EXPECT_EQ(row_ids(none.value), before);
}

TEST(TableRowSort, ThreeKeysRefineGroupByGroup) {
  TableFixture t;
  t.add_column(1, pkLongInt);
  t.add_column(2, pkLongInt);
  t.add_column(3, pkText);
  const std::vector<std::tuple<int32_t, int32_t, std::string>> rows = {
      {1, 1, "z"}, {2, 1, "b"}, {1, 2, "y"}, {1, 1, "x"}, {2, 1, "a"}, {1, 2, "w"}};
  for (const auto& [a, b, c] : rows) t.add_row({c}, {a, b});
  t.definition.SetColSortIndex(0, 1);
  t.definition.SetColSortIndex(1, -2);
  t.definition.SetColSortIndex(2, 3);
  t.value.RowSortByTypDefinition(nullptr);
  // Four rows have 1 in column 1. Among them column 2 descending puts "y" and "w" before "z" and
  // "x", and column 3 then orders each pair: w, y, x, z.
  EXPECT_EQ(column_numbers(t.value, 1), (std::vector<int32_t>{1, 1, 1, 1, 2, 2}));
  EXPECT_EQ(column_numbers(t.value, 2), (std::vector<int32_t>{2, 2, 1, 1, 1, 1}));
  EXPECT_EQ(column_texts(t.value, 3), (std::vector<std::string>{"w", "y", "x", "z", "a", "b"}));
}

TEST(TableRowSort, WithoutATableDefinitionNothingHappens) {
  TableFixture t;
  t.add_column(1, pkText);
  t.add_row({"b"});
  t.add_row({"a"});
  t.definition.SetColSortIndex(0, 1);
  TPr_Text other(5, "T", nullptr);
  // The sort index set above stays in t.definition, but the value now refers to a text property,
  // which gives the sort no keys.
  t.value.SetSourceProperty(&other);
  t.value.RowSortByTypDefinition(nullptr);
  EXPECT_EQ(column_texts(t.value, 1), (std::vector<std::string>{"b", "a"}));
  // Pointing back at the table definition makes the same call sort. It also ends the reference to
  // other, which is destroyed before t.
  t.value.SetSourceProperty(&t.definition);
  t.value.RowSortByTypDefinition(nullptr);
  EXPECT_EQ(column_texts(t.value, 1), (std::vector<std::string>{"a", "b"}));
}

TEST(TableRowSort, SortKeysByRank) {
  TableFixture t;
  for (int32_t id : {10, 11, 12, 13}) t.add_column(id, pkText);
  t.definition.SetColSortIndex(0, -3);
  t.definition.SetColSortIndex(2, 1);
  t.definition.SetColSortIndex(3, 2);
  // Column 11 was given no sort index and is left out. The others come by rank 1, 2, 3, that is
  // 12, 13, 10; the index -3 becomes rank 3 with Ascending false.
  const std::vector<TableSortKey> keys = GetTableSortKeys(t.definition);
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_EQ(keys[0].ColID, 12);
  EXPECT_EQ(keys[0].ColIndex, 2);
  EXPECT_TRUE(keys[0].Ascending);
  EXPECT_EQ(keys[1].ColID, 13);
  EXPECT_EQ(keys[2].ColID, 10);
  EXPECT_EQ(keys[2].Rank, 3);
  EXPECT_FALSE(keys[2].Ascending);
}

}  // namespace
}  // namespace objectlist
