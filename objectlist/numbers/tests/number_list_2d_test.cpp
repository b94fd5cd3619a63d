/*
 * Checks number tables through their public calls: row length and column limits, sorting,
 * duplicates, row ownership, editing and assignment. Integer tables carry the bulk of the tests,
 * and the last one covers doubles. AddRows feeds plain vectors in through NewItem and Rows reads
 * the table back cell by cell, so a whole table can be compared in one expectation. ShownMessages
 * collects the texts a call puts up, which lets a test tell a quiet refusal from a reported one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "objectlist/numbers/number_lists.h"
#include "objectlist/numbers/tests/number_list_test_support.h"

namespace objectlist {
namespace {

using test_support::Fill;
using test_support::ShownMessages;
using Ints = std::vector<int32_t>;

std::unique_ptr<TIntegerList> Row(const Ints& numbers) {
  auto row = std::make_unique<TIntegerList>();
  Fill(*row, numbers);
  return row;
}

std::vector<Ints> Rows(const TIntegerList2D& table) {
  std::vector<Ints> out;
  for (int32_t r = 0; r < table.GetRowCount(); ++r) {
    Ints row;
    for (int32_t c = 0; c < table.GetColCount(); ++c) row.push_back(table.Get(r, c));
    out.push_back(row);
  }
  return out;
}

// Each temporary row dies at the end of its pass, which works because NewItem copies the numbers.
// Rows also meet the table's sorted and duplicates switches on the way in, so set those before
// calling this if they are to matter.
void AddRows(TIntegerList2D& table, const std::vector<Ints>& rows) {
  for (const Ints& r : rows) {
    auto row = Row(r);
    table.NewItem(row.get());
  }
}

// The text names 3 columns, so it fits only a table built with 3.
const char* const kRowLength3 =
    "Das gegebene Listenelement hat nicht die richtige Länge! ( 3 Spalten sind erforderlich)";

TEST(NumberTable, RowOfTheWrongLengthInBothSwitchStates) {
  struct Case {
    const char* name;
    bool (*run)(TIntegerList2D&);  // true when the failure result came back
  };
  const Case cases[] = {
      {"new item, short row",
       [](TIntegerList2D& t) {
         auto row = Row({1, 2});
         return t.NewItem(row.get()) == nullptr;
       }},
      {"new item, no row", [](TIntegerList2D& t) { return t.NewItem(nullptr) == nullptr; }},
      {"insert, long row",
       [](TIntegerList2D& t) {
         auto row = Row({1, 2, 3, 4});
         return t.Insert(0, row.get()) == nullptr;
       }},
      {"put row",
       [](TIntegerList2D& t) {
         // PutRow takes the owning pointer by reference because it empties it on success. One
         // number against 3 columns is refused, so ownership must not move.
         auto row = std::make_unique<TIntegerList>();
         row->NewItem(1);
         const bool refused = !t.PutRow(0, row);
         return refused && row != nullptr;  // a refused row stays the caller's
       }},
      {"find row",
       [](TIntegerList2D& t) {
         auto row = Row({1});
         return t.IndexOf_AllColValuesInOneRow(row.get()) == -1;
       }},
  };
  for (const bool shown_on : {true, false}) {
    for (const Case& c : cases) {
      // A fresh collector and table per case keep one refusal's text out of the next. With the
      // third argument false the result still signals failure, but no text appears.
      ShownMessages shown(true, true, shown_on);
      TIntegerList2D table(3);
      AddRows(table, {{7, 8, 9}});
      EXPECT_TRUE(c.run(table)) << c.name;
      EXPECT_EQ(table.GetRowCount(), 1) << c.name;
      if (shown_on) {
        EXPECT_EQ(shown.Texts(), std::vector<std::string>{kRowLength3}) << c.name;
      } else {
        EXPECT_TRUE(shown.Texts().empty()) << c.name;
      }
    }
  }
}

TEST(NumberTable, ColumnOutsideTheTable) {
  ShownMessages shown;
  TIntegerList2D table(3);
  AddRows(table, {{1, 4, 4}});
  // Columns 5 and -1 lie outside 0 to 2, so the search gives -1 although the row holds 4 twice.
  // Searching, replacing and sorting stay quiet about such a column, while Get and Put below
  // report it.
  EXPECT_EQ(table.IndexOfNumber(4, 5), -1);
  EXPECT_EQ(table.IndexOfNumber(4, -1), -1);
  EXPECT_FALSE(table.SearchAndReplace(4, 6, 3));
  table.DoSortAllItems(3);
  EXPECT_TRUE(shown.Texts().empty());
  EXPECT_EQ(table.IndexOfNumber(4, 1), 0);

  // Get and Put check the column before the row.
  EXPECT_EQ(table.Get(9, 7), 0);
  EXPECT_FALSE(table.Put(9, 7, 1));
  // Column 2 is valid here, so the row is what gets refused: index 9 against a maximum of 0 in a
  // table of one row.
  EXPECT_EQ(table.Get(9, 2), 0);
  EXPECT_EQ(shown.Texts(),
            (std::vector<std::string>{"Der angegebene Index liegt außerhalb der Grenzwerte.  -  "
                                      "Index: 7, Maximal möglicher Wert: 2",
                                      "Der angegebene Index liegt außerhalb der Grenzwerte.  -  "
                                      "Index: 7, Maximal möglicher Wert: 2",
                                      "Der angegebene Index liegt außerhalb der Grenzwerte.  -  "
                                      "Index: 9, Maximal möglicher Wert: 0"}));
}

TEST(NumberTable, SortedInsertionDuplicatesAndOrdering) {
  struct Case {
    const char* name;
    bool sorted, duplicates;
    std::vector<Ints> added;
    std::vector<Ints> expected;
  };
  const Case cases[] = {
      {"plain", false, true, {{3, 1}, {1, 2}, {3, 1}}, {{3, 1}, {1, 2}, {3, 1}}},
      {"sorted by column 0, equal keys keep their order",
       true,
       true,
       {{3, 1}, {1, 2}, {3, 0}, {2, 5}},
       {{1, 2}, {2, 5}, {3, 1}, {3, 0}}},
      {"without duplicates whole rows count",
       false,
       false,
       {{3, 1}, {3, 2}, {3, 1}},
       {{3, 1}, {3, 2}}},
  };
  for (const Case& c : cases) {
    TIntegerList2D table(2);
    // Both switches are set while the table is still empty, so this loop tests insertion. The part
    // after it turns them on with rows already present.
    table.SetSorted(c.sorted);
    table.SetDuplicates(c.duplicates);
    AddRows(table, c.added);
    EXPECT_EQ(Rows(table), c.expected) << c.name;
  }

  TIntegerList2D table(2);
  AddRows(table, {{5, 1}, {2, 9}, {5, 1}, {0, 3}, {2, 9}});
  // Switching duplicates off prunes rows already there: the second {5, 1} and the second {2, 9}
  // go, and the first of each keeps its place.
  table.SetDuplicates(false);
  EXPECT_EQ(Rows(table), (std::vector<Ints>{{5, 1}, {2, 9}, {0, 3}}));
  // Sorting by column 1 orders the rows by 1, 3, 9. Switching sorting on afterwards reorders them
  // at once by column 0, giving 0, 2, 5.
  table.DoSortAllItems(1);
  EXPECT_EQ(Rows(table), (std::vector<Ints>{{5, 1}, {0, 3}, {2, 9}}));
  table.SetSorted(true);
  EXPECT_EQ(Rows(table), (std::vector<Ints>{{0, 3}, {2, 9}, {5, 1}}));
}

TEST(NumberTable, RowsOwnershipAndIdentity) {
  ShownMessages shown;
  TIntegerList2D table(2);
  auto given = Row({1, 2});
  TIntegerList* copy = table.NewItem(given.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, given.get());  // the table copies the numbers into its own row
  EXPECT_EQ(table.IndexOfRow(copy), 0);
  // IndexOfRow goes by identity, not content: given holds the same 1 and 2 as row 0 but is not a
  // row of the table.
  EXPECT_EQ(table.IndexOfRow(given.get()), -1);

  TIntegerList* zeros = table.NewItem();
  ASSERT_NE(zeros, nullptr);
  EXPECT_EQ(Rows(table), (std::vector<Ints>{{1, 2}, {0, 0}}));
  EXPECT_NE(table.Insert(1), nullptr);
  EXPECT_EQ(table.GetRowCount(), 3);

  // PutRow takes the row itself and frees the one it displaces.
  auto own = std::make_unique<TIntegerList>();
  Fill(*own, Ints{8, 9});
  // PutRow leaves own null, so the address is kept here for the identity checks that follow.
  TIntegerList* own_row = own.get();
  EXPECT_TRUE(table.PutRow(0, own));
  EXPECT_EQ(own, nullptr);
  EXPECT_EQ(table.GetRow(0), own_row);

  // Delete without freeing hands the row over.
  std::unique_ptr<TIntegerList> taken;
  EXPECT_TRUE(table.Delete(0, false, &taken));
  EXPECT_EQ(taken.get(), own_row);
  EXPECT_TRUE(table.Delete(0));
  // Two rows of zeros were left after the hand-over and Delete(0) took one. This call finds the
  // number 0 in column 1 of the other and empties the table.
  EXPECT_TRUE(table.RemoveByNumber(0, 1));
  EXPECT_EQ(table.GetRowCount(), 0);
  EXPECT_EQ(table.GetRow(0), nullptr);
  EXPECT_EQ(shown.Texts().size(), 1u);  // the index message of GetRow(0)
}

TEST(NumberTable, EditingRows) {
  TIntegerList2D table(2);
  AddRows(table, {{1, 7}, {2, 7}, {3, 8}});
  // Replacing 7 by 7 changes nothing and reports false, even though column 1 holds 7 twice.
  EXPECT_FALSE(table.SearchAndReplace(7, 7, 1));
  EXPECT_TRUE(table.SearchAndReplace(7, 9, 1));
  EXPECT_EQ(Rows(table), (std::vector<Ints>{{1, 9}, {2, 9}, {3, 8}}));
  // The exchange gives {3, 8}, {2, 9}, {1, 9}. Moving row 0 to index 1 then puts {2, 9} first.
  EXPECT_TRUE(table.Exchange(0, 2));
  EXPECT_TRUE(table.Move(0, 1));
  EXPECT_EQ(Rows(table), (std::vector<Ints>{{2, 9}, {3, 8}, {1, 9}}));
  EXPECT_TRUE(table.Put(2, 0, 4));
  EXPECT_EQ(table.Get(2, 0), 4);
  auto values = Row({3, 8});
  EXPECT_EQ(table.IndexOf_AllColValuesInOneRow(values.get()), 1);
}

TEST(NumberTable, AssignTakesColumnsAndGoesThroughNewItem) {
  TIntegerList2D source(3);
  AddRows(source, {{4, 0, 0}, {1, 0, 0}, {4, 0, 0}});
  TIntegerList2D target(1);
  target.SetDuplicates(false);
  target.SetSorted(true);
  // The column count comes from the source, 1 becoming 3, while the target keeps its own switches:
  // 4, 1, 4 arrives as 1, 4.
  target.Assign(&source);
  EXPECT_EQ(target.GetColCount(), 3);
  EXPECT_EQ(Rows(target), (std::vector<Ints>{{1, 0, 0}, {4, 0, 0}}));
  // Assigning a table to itself must keep its rows, so it cannot simply clear first and then copy.
  // Assigning null empties it.
  target.Assign(&target);
  EXPECT_EQ(target.GetRowCount(), 2);
  target.Assign(nullptr);
  EXPECT_EQ(target.GetRowCount(), 0);
}

TEST(DoubleTable, IntegerArgumentsMeetDoubleEntries) {
  TDoubleList2D table(2);
  TDoubleList row;
  Fill(row, std::vector<double>{3.0, 0.5});
  table.NewItem(&row);
  row.Clear();
  Fill(row, std::vector<double>{3.5, 1.0});
  table.NewItem(&row);
  EXPECT_EQ(table.IndexOfNumber(3, 0), 0);
  EXPECT_EQ(table.IndexOfNumber(1, 1), 1);
  EXPECT_EQ(table.IndexOfNumber(0, 1), -1);  // 0.5 is not 0
  // Only the exact 3.0 is replaced; 3.5 is not cut down to 3 for the comparison.
  EXPECT_TRUE(table.SearchAndReplace(3, -2, 0));
  EXPECT_EQ(table.Get(0, 0), -2.0);
  EXPECT_EQ(table.Get(1, 0), 3.5);
}

}  // namespace
}  // namespace objectlist
