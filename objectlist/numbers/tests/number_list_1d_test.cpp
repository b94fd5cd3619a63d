/*
 * Exercises the one-dimensional number lists through their public calls: ordering and duplicate
 * rules, the events of the integer list, index and storage errors, growth and exact key
 * comparison. Fill supplies the start numbers and Numbers reads the list back for comparison.
 * Where events are checked, handlers are attached after the set-up calls whose events must not
 * count. A ShownMessages object has to be in scope around a failing call, because its constructor
 * arguments decide whether the error is collected as text or thrown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objectlist/numbers/number_lists.h"
#include "objectlist/numbers/tests/number_list_test_support.h"

namespace objectlist {
namespace {

using test_support::Fill;
using test_support::Numbers;
using test_support::ShownMessages;
using Ints = std::vector<int32_t>;

// Writes every event of an integer list into one log line per event. Declared before the list:
// the list's destructor still announces its entries.
struct EventLog {
  std::vector<std::string> lines;
  // While true, OnDeleting answers Allow = false, which stops Delete and Remove but not Clear.
  bool veto = false;
  // The handlers capture this, so the log must stay at its address for as long as the list can
  // fire them.
  void Attach(TIntegerList& list) {
    list.OnChange = [this](TIntegerList* s) {
      lines.push_back("change count=" + std::to_string(s->GetCount()));
    };
    list.OnNewItem = [this](TIntegerList* s, int32_t i) {
      // The value is read back at the moment of the event, which proves the entry is already
      // stored and counted at index i.
      lines.push_back("new " + std::to_string(i) + " value=" + std::to_string(s->Get(i)));
    };
    list.OnDeleting = [this](TIntegerList*, int32_t i, bool& allow) {
      lines.push_back("deleting " + std::to_string(i));
      if (veto) allow = false;
    };
  }
};

TEST(IntegerList, WritingSortedAndDuplicates) {
  struct Case {
    Ints start;
    bool set_sorted;
    Ints expected;
  };
  const Case cases[] = {
      {{5, 3}, true, {3, 5}},
      {{4, 1, 3, 2}, true, {1, 2, 3, 4}},
      {{4, 1, 4, 2, 1}, false, {4, 1, 2}},  // duplicates off keeps first occurrences in order
      {{-1, 7, -1, -1, 7}, false, {-1, 7}},
  };
  for (const Case& c : cases) {
    TIntegerList list;
    Fill(list, c.start);
    if (c.set_sorted) {
      list.SetSorted(true);
    } else {
      list.SetDuplicates(false);
    }
    EXPECT_EQ(Numbers(list), c.expected);
  }
}

TEST(IntegerList, SortedInsertionPutsEqualKeysBehindAndReportsTheEndFirst) {
  EventLog log;
  TIntegerList list;
  Fill(list, Ints{1, 2, 2, 3});
  list.SetSorted(true);
  log.Attach(list);
  ASSERT_TRUE(list.NewItem(2));
  EXPECT_EQ(Numbers(list), (Ints{1, 2, 2, 2, 3}));
  // Stored (change before the count is raised), announced at the end, then moved to index 3.
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"change count=4", "new 4 value=2", "change count=5"}));

  // Sorted Insert ignores the index.
  EXPECT_TRUE(list.Insert(0, 9));
  // Index 99 would be an index error in an unsorted list; here the key alone picks the place, so
  // -4 lands in front.
  EXPECT_TRUE(list.Insert(99, -4));
  EXPECT_EQ(Numbers(list), (Ints{-4, 1, 2, 2, 2, 3, 9}));
}

TEST(IntegerList, RefusedDuplicateFiresNothing) {
  EventLog log;
  TIntegerList list;
  list.NewItem(3);
  list.SetDuplicates(false);
  // Attached only now, so that storing the first 3 leaves nothing in the log and an empty log
  // proves both refusals silent.
  log.Attach(list);
  EXPECT_FALSE(list.NewItem(3));
  EXPECT_FALSE(list.Insert(0, 3));
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(Numbers(list), Ints{3});
}

TEST(IntegerList, EventsOfEachOperation) {
  struct Case {
    const char* name;
    void (*run)(TIntegerList&);
    Ints after;
    std::vector<std::string> events;
  };
  // An unsorted insert reports the change while the count is still 3 and announces the entry
  // afterwards; a delete asks first and reports the change with the lowered count. Calls that
  // alter nothing, such as moving an entry to itself or putting the same number, stay silent.
  // Clear asks for each index in ascending order and sends no change.
  const Case cases[] = {
      {"insert",
       [](TIntegerList& l) { l.Insert(1, 7); },
       {1, 7, 2, 3},
       {"change count=3", "new 1 value=7"}},
      {"delete", [](TIntegerList& l) { l.Delete(0); }, {2, 3}, {"deleting 0", "change count=2"}},
      {"exchange", [](TIntegerList& l) { l.Exchange(0, 2); }, {3, 2, 1}, {"change count=3"}},
      {"move", [](TIntegerList& l) { l.Move(0, 2); }, {2, 3, 1}, {"change count=3"}},
      {"move to itself", [](TIntegerList& l) { l.Move(1, 1); }, {1, 2, 3}, {}},
      {"put same", [](TIntegerList& l) { l.Put(1, 2); }, {1, 2, 3}, {}},
      {"put other", [](TIntegerList& l) { l.Put(1, 5); }, {1, 5, 3}, {"change count=3"}},
      {"remove", [](TIntegerList& l) { l.Remove(3); }, {1, 2}, {"deleting 2", "change count=2"}},
      {"sort",
       [](TIntegerList& l) {
         // The procedure answers true when the first number must go behind the second, so a < b
         // yields descending order.
         l.CustomSort([](int32_t a, int32_t b, int32_t) { return a < b; }, 0);
       },
       {3, 2, 1},
       {}},
      {"clear", [](TIntegerList& l) { l.Clear(); }, {}, {"deleting 0", "deleting 1", "deleting 2"}},
  };
  for (const Case& c : cases) {
    EventLog log;
    TIntegerList list;
    Fill(list, Ints{1, 2, 3});
    log.Attach(list);
    c.run(list);
    EXPECT_EQ(Numbers(list), c.after) << c.name;
    EXPECT_EQ(log.lines, c.events) << c.name;
  }
}

TEST(IntegerList, SearchAndReplace) {
  struct Case {
    Ints start;
    int32_t from, to;
    bool result;
    Ints after;
    // Expected number of OnChange calls, one for each entry replaced.
    size_t changes;
  };
  // Replacing 7 by 7 answers false although 7 is present, and fires nothing. Replacing 7 by 9 in
  // {7, 1, 7} changes both occurrences and so fires twice.
  const Case cases[] = {
      {{7, 1, 7}, 7, 7, false, {7, 1, 7}, 0},
      {{7, 1, 7}, 7, 9, true, {9, 1, 9}, 2},
      {{7, 1, 7}, 5, 9, false, {7, 1, 7}, 0},
  };
  for (const Case& c : cases) {
    TIntegerList list;
    Fill(list, c.start);
    size_t changes = 0;
    list.OnChange = [&](TIntegerList*) { ++changes; };
    EXPECT_EQ(list.SearchAndReplace(c.from, c.to), c.result);
    EXPECT_EQ(Numbers(list), c.after);
    EXPECT_EQ(changes, c.changes);
  }
}

TEST(IntegerList, VetoedDeleteFailsButClearEmpties) {
  EventLog log;
  TIntegerList list;
  Fill(list, Ints{4, 5, 6});
  log.veto = true;
  log.Attach(list);
  EXPECT_FALSE(list.Delete(1));
  EXPECT_EQ(list.Remove(6), -1);  // a vetoed removal is not reported as done
  // The three numbers are distinct, so switching duplicates off removes nothing and adds no entry
  // to the log.
  list.SetDuplicates(false);
  EXPECT_EQ(Numbers(list), (Ints{4, 5, 6}));
  list.Clear();
  EXPECT_EQ(list.GetCount(), 0);
  // "deleting 1" comes from Delete(1) and the first "deleting 2" from Remove(6), which found 6 at
  // index 2. The last three come from Clear, which empties the list despite the veto.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"deleting 1", "deleting 2", "deleting 0",
                                                 "deleting 1", "deleting 2"}));
}

// A listener is often the list's owner, already half destroyed when the list goes: the
// destructor tells it nothing.
TEST(IntegerList, DestructionIsSilent) {
  // Declared outside the block so that it outlives the list and can be read after the destructor
  // has run.
  std::vector<std::string> seen;
  {
    TIntegerList list;
    Fill(list, Ints{8, 9});
    list.OnDeleting = [&](TIntegerList*, int32_t i, bool&) { seen.push_back(std::to_string(i)); };
    list.OnChange = [&](TIntegerList*) { seen.push_back("change"); };
  }
  EXPECT_TRUE(seen.empty());
}

TEST(IntegerList, AssignCopiesThroughNewItemWhileLoading) {
  TIntegerList source;
  Fill(source, Ints{5, 1, 5, 3});
  source.SetSorted(false);
  TIntegerList target;
  target.SetDuplicates(false);
  target.SetSorted(true);
  target.NewItem(100);
  std::vector<std::string> seen;
  target.OnChange = [&](TIntegerList*) { seen.push_back("change"); };
  target.OnNewItem = [&](TIntegerList* s, int32_t i) {
    seen.push_back("new " + std::to_string(i) +
                   (s->GetListStatus() == lsLoading ? " loading" : " ready"));
  };
  // Assign first drops the 100, then adds 5, 1, 5, 3 under the target's own flags: the second 5 is
  // refused, and the other three are announced at the end positions 0, 1 and 2 before being moved
  // into order. OnChange stays silent because the list is loading, not ready.
  target.Assign(&source);
  EXPECT_EQ(Numbers(target), (Ints{1, 3, 5}));
  EXPECT_EQ(seen, (std::vector<std::string>{"new 0 loading", "new 1 loading", "new 2 loading"}));
  EXPECT_EQ(target.GetListStatus(), lsReady);
  EXPECT_TRUE(target.GetSorted());  // the flags of the source are not copied
  EXPECT_FALSE(target.GetDuplicates());

  // Assigning a list to itself must not empty it before its numbers are read.
  target.Assign(&target);
  EXPECT_EQ(Numbers(target), (Ints{1, 3, 5}));
  target.Assign(nullptr);
  EXPECT_EQ(target.GetCount(), 0);
}

TEST(IntegerList, CustomSortAndCompareList) {
  TIntegerList list;
  Fill(list, Ints{3, 10, 1, 7});
  // With param 4 the keys of 3, 10, 1, 7 are 3, 2, 1, 3, which gives 1, 10, 3, 7. The numbers 3
  // and 7 tie and are expected in their starting order.
  list.CustomSort([](int32_t a, int32_t b, int32_t param) { return (a % param) > (b % param); }, 4);
  EXPECT_EQ(Numbers(list), (Ints{1, 10, 3, 7}));
  TIntegerList same;
  Fill(same, Ints{1, 10, 3, 7});
  TIntegerList other;
  Fill(other, Ints{1, 10, 3});
  EXPECT_TRUE(list.CompareList(same));
  EXPECT_FALSE(list.CompareList(other));
  // Now the counts agree at 4 and only the last number differs, 8 against 7, so the result rests
  // on the values.
  other.NewItem(8);
  EXPECT_FALSE(list.CompareList(other));
}

TEST(NumberLists, IndexErrorsInBothSwitchStates) {
  struct Case {
    const char* name;
    bool (*run)();  // answers the failure result was given
    const char* message;
  };
  // The highest allowed index is Count - 1, hence -1 for an empty list. Insert also accepts Count
  // itself, since that appends: with three numbers the limit is 3 and index 4 fails. Each function
  // builds its own list, so it can run once per switch state.
  const Case cases[] = {
      {"get",
       [] {
         TIntegerList l;
         Fill(l, Ints{1, 2, 3});
         return l.Get(5) == 0;
       },
       "Der angegebene Index liegt außerhalb der Grenzwerte.  -  Index: 5, Maximal möglicher Wert: "
       "2"},
      {"insert past the end",
       [] {
         TIntegerList l;
         Fill(l, Ints{1, 2, 3});
         return !l.Insert(4, 0);
       },
       "Der angegebene Index liegt außerhalb der Grenzwerte.  -  Index: 4, Maximal möglicher Wert: "
       "3"},
      {"delete from empty",
       [] {
         TDoubleList l;
         return !l.Delete(0);
       },
       "Der angegebene Index liegt außerhalb der Grenzwerte.  -  Index: 0, Maximal möglicher Wert: "
       "-1"},
      {"pair get",
       [] {
         TIntegerDoubleList l;
         l.NewItem(1, 2.5);
         return l.Get(-1) == TIntDbl{};
       },
       "Der angegebene Index liegt außerhalb der Grenzwerte.  -  Index: -1, Maximal möglicher "
       "Wert: 0"},
      {"move",
       [] {
         TIntegerList l;
         Fill(l, Ints{1, 2});
         return !l.Move(0, 2);
       },
       "Der angegebene Index liegt außerhalb der Grenzwerte.  -  Index: 2, Maximal möglicher Wert: "
       "1"},
  };
  for (const Case& c : cases) {
    {
      // In this state the error becomes one collected text and the call returns its failure value.
      ShownMessages shown;
      EXPECT_TRUE(c.run()) << c.name;
      EXPECT_EQ(shown.Texts(), std::vector<std::string>{c.message}) << c.name;
    }
    {
      // With these arguments the same error is thrown, carrying the identical text, and the return
      // value no longer matters.
      ShownMessages shown(true, false, true);
      try {
        c.run();
        ADD_FAILURE() << c.name << ": no exception";
      } catch (const EUniListIndexError& e) {
        EXPECT_EQ(e.Message(), c.message) << c.name;
      }
    }
  }
}

TEST(NumberLists, StorageGrowsByFourThenEight) {
  TIntegerList list;
  std::vector<int32_t> capacities;
  for (int32_t i = 0; i < 25; ++i) {
    list.NewItem(i);
    capacities.push_back(list.GetCapacity());
  }
  // The step depends on the entries held when room runs out: with 12 held the 13th adds 4 slots
  // and gives 16, with 16 held the 17th adds 8 and gives 24, and the 25th gives 32.
  const Ints expected = {4,  4,  4,  4,  8,  8,  8,  8,  12, 12, 12, 12, 16,
                         16, 16, 16, 24, 24, 24, 24, 24, 24, 24, 24, 32};
  EXPECT_EQ(capacities, expected);
  list.Clear();
  // Clear on an integer list keeps 4 slots, unlike the pair list below, which drops to 0.
  EXPECT_EQ(list.GetCapacity(), 4);

  EXPECT_FALSE(list.ReserveCapacity(0));
  EXPECT_TRUE(list.ReserveCapacity(3));
  EXPECT_EQ(list.GetCapacity(), 4);  // enough room already
  EXPECT_TRUE(list.ReserveCapacity(10));
  // A reservation is taken exactly and not rounded up to the growth step.
  EXPECT_EQ(list.GetCapacity(), 10);
  list.NewItem(1);
  // Trims the storage to the entries held, here one.
  list.ResetAllCapacity();
  EXPECT_EQ(list.GetCapacity(), 1);

  TIntegerDoubleList pairs;
  pairs.NewItem(1, 1.0);
  pairs.Clear();
  EXPECT_EQ(pairs.GetCapacity(), 0);
}

TEST(NumberLists, StorageThatCannotGrowIsALoadSaveError) {
  TIntegerList list;
  list.NewItem(1);
  {
    ShownMessages shown;
    EXPECT_FALSE(list.ReserveCapacity(INT32_MAX));
    EXPECT_EQ(shown.Texts(), std::vector<std::string>{"Out of memory"});
  }
  // Constructed with false, the load/save error is thrown instead of shown. The failed growth must
  // leave the stored number untouched in both states.
  ShownMessages shown(false);
  EXPECT_THROW(list.ReserveCapacity(INT32_MAX), EUniListError);
  EXPECT_EQ(Numbers(list), Ints{1});
}

TEST(DoubleList, ExactComparisons) {
  TDoubleList list;
  Fill(list, std::vector<double>{0.3, 1.5, 0.3});
  // In binary floating point 0.1 + 0.2 is slightly more than 0.3, and no tolerance is applied, so
  // the search misses.
  EXPECT_EQ(list.IndexOfNumber(0.1 + 0.2), -1);
  EXPECT_EQ(list.IndexOfNumber(0.3), 0);
  // Removes the first match only and answers the index it had; the second 0.3 moves up to index 1.
  EXPECT_EQ(list.Remove(0.3), 0);
  EXPECT_EQ(Numbers(list), (std::vector<double>{1.5, 0.3}));
  EXPECT_TRUE(list.SearchAndReplace(0.3, 2.0));
  list.SetSorted(true);
  EXPECT_EQ(Numbers(list), (std::vector<double>{1.5, 2.0}));
  list.SetDuplicates(false);
  EXPECT_FALSE(list.NewItem(2.0));
  EXPECT_TRUE(list.NewItem(1.75));
  EXPECT_EQ(Numbers(list), (std::vector<double>{1.5, 1.75, 2.0}));
}

TEST(IntegerDoubleList, PairsKeyedByIntValue) {
  TIntegerDoubleList list;
  list.NewItem(3, 0.5);
  list.NewItem(1, 9.0);
  list.NewItem(3, -2.0);
  list.NewItem(2, 4.0);
  EXPECT_EQ(list.IndexOfIntValue(3), 0);
  // Only the first pair with key 3 is edited; the later one keeps -2.0, as Get(2) shows.
  EXPECT_TRUE(list.EditDblValue(3, 7.0));
  EXPECT_FALSE(list.EditDblValue(8, 7.0));
  EXPECT_EQ(list.Get(0), (TIntDbl{3, 7.0}));
  EXPECT_EQ(list.Get(2), (TIntDbl{3, -2.0}));

  list.SortByDoubleValues(true);
  EXPECT_EQ(Numbers(list), (std::vector<TIntDbl>{{3, -2.0}, {2, 4.0}, {3, 7.0}, {1, 9.0}}));
  list.SortByIntegerValues(false);
  // Descending order may exchange equal keys, so the two pairs with key 3 are checked by IntValue
  // alone.
  EXPECT_EQ(list.Get(0).IntValue, 3);
  EXPECT_EQ(list.Get(1).IntValue, 3);
  EXPECT_EQ(list.Get(3).IntValue, 1);

  list.SetDuplicates(false);  // keeps the first pair of each IntValue
  EXPECT_EQ(list.GetCount(), 3);
  // Refused although 100.0 is new, because IntValue alone decides what counts as a duplicate.
  EXPECT_FALSE(list.NewItem(2, 100.0));
  EXPECT_TRUE(list.SearchAndReplaceIntValue(2, 5));
  // The keys are 3, 5, 1 after the replacement, so the removed pair was at index 1.
  EXPECT_EQ(list.RemoveByIntValue(5), 1);
  EXPECT_EQ(list.IndexOfIntValue(5), -1);
}

}  // namespace
}  // namespace objectlist
