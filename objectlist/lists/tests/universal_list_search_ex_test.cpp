/*
 * Checks how one search object describes what to look for, and how the list searches act on it.
 * Its name holds the pattern, its status bits the options, its short property list the reference
 * values, and its full property list the flags that choose which references count. The matching
 * methods are tested alone first. The searches then walk a small tree, put copies of the hits into
 * a result list and report their number through a counter passed by reference. Art and type
 * arguments are checked on the copies, because that is where they end up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/pr_boolean.h"
#include "objectlist/properties/pr_number.h"
#include "objectlist/properties/pr_table.h"
#include "objectlist/properties/pr_text.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/tests/unilist_test_support.h"

namespace objectlist {
namespace {

using test_support::names;

// Object status bits of a search object.
constexpr int32_t kExact = 1 << 1;
// Alone, this bit asks for the whole text. Together with kPieces it ties the first piece to the
// start of the text and the last piece to its end.
constexpr int32_t kAnchored = 1 << 2;
// Lets "*" split the pattern into pieces. Without it "*" is compared like any other character, yet
// the bare patterns "*" and "*.*" still match in the rows below.
constexpr int32_t kPieces = 1 << 3;
// This bit and the next filter the name matches by status bit 0 of the object: cleared here, set
// there. Giving both or neither filters nothing.
constexpr int32_t kTakeCleared = 1 << 5;
constexpr int32_t kTakeSet = 1 << 6;

// The rows without kExact write their patterns in lower case, because this method is only shown to
// lower-case the text.
TEST(SearchDescription, MatchesSearchName) {
  struct Case {
    int32_t options;
    const char* text;
    const char* pattern;
    bool expected;
  };
  // In the last row the head "ank" uses up three of the five characters of "anker", which leaves
  // "er", too short for the tail "nker". In "k*a*12" the "k" is found at index 2, and no "a"
  // follows it.
  const std::vector<Case> cases = {
      {kExact | kAnchored, "anything", "*", true},
      {kExact | kAnchored, "", "*.*", true},
      {0, "Anker M12", "m12", true},  // the text is lower-cased
      {kExact, "Anker M12", "m12", false},
      {kExact, "Anker M12", "M12", true},
      {0, "Anker M12", "a?ker", true},
      {kAnchored, "Anker", "anker", true},
      {kAnchored, "Anker M12", "anker", false},  // no "*": the whole text
      {kAnchored, "Anker M12", "m12", false},
      {0, "Anker M12", "an*12", false},  // without pieces "*" is a character
      {kPieces, "Anker M12", "an*12", true},
      {kPieces, "Anker M12x", "an*12", true},
      {kPieces | kAnchored, "Anker M12", "an*12", true},
      {kPieces | kAnchored, "Anker M12x", "an*12", false},  // the tail ends the text
      {kPieces | kAnchored, "xAnker M12", "an*12", false},  // the head starts it
      {kPieces, "Anker M12", "a*k*12", true},
      {kPieces, "Anker M12", "k*a*12", false},  // pieces are found in order
      {kPieces, "Anker M12", "*ke*", true},
      {kPieces | kAnchored, "Anker M12", "*m1?", true},
      {kPieces | kAnchored, "Anker", "ank*nker", false},  // the tail may not overlap the head
  };
  for (const Case& c : cases) {
    TUniversalObject search(0, 0, 0, 0, 0, c.pattern, nullptr);
    search.SetObjectStatus_AsInteger(c.options);
    EXPECT_EQ(search.MatchesSearchName(c.text, c.pattern), c.expected)
        << c.text << " / " << c.pattern << " / " << c.options;
  }
}

// top: Anker(1, typ 5)(Ankerstange(2, status bit 0)), Platte(3), anker(4, archived)
struct SearchTree {
  TUniversalList top;
  SearchTree() {
    TUniversalObject* anchor = top.NewItem(1, 0, 5, "Anker");
    // The match sits one level down, so finding it proves that the search descends. It is also the
    // only object with status bit 0 set.
    anchor->PrepareChildList()->NewItem(2, 0, 5, "Ankerstange")->SetObjectStatusBit(0, true);
    top.NewItem(3, 0, 5, "Platte");
    // Differs from the first object in case and in type, 6 instead of 5, which the rows with
    // kExact and those with type -1 depend on.
    TUniversalObject* lower = top.NewItem(4, 0, 6, "anker");
    // Both states are set so that the test can see them missing on the copy.
    lower->SetStatus_Archiv(true);
    lower->SetStatus_X(true);
  }
};

// The art argument comes back as the selected index of each copy. In these rows art 7 gives the
// copies the type passed in, 77, while art 3 leaves them the type of their source.
TEST(ExtendedSearches, SearchNameExCopiesTheMatches) {
  struct Case {
    int32_t options;
    const char* pattern;
    int32_t object_art;
    std::vector<std::string> found;
    int32_t typ_id;  // of the copies
  };
  // For "anker*" the options 8 | 64 = 72 keep only the object with bit 0 set, 8 | 32 = 40 the two
  // without it, and 8 | 32 | 64 = 104 all three. The expected names are in tree order, a parent
  // before its child.
  const std::vector<Case> cases = {
      {kPieces, "anker*", 7, {"Anker", "Ankerstange", "anker"}, 77},
      {kPieces, "Anker*", 3, {"Anker", "Ankerstange", "anker"}, -1},  // name lower-cased too
      {kPieces | kExact, "Anker*", 3, {"Anker", "Ankerstange"}, -1},
      {kPieces | kTakeSet, "anker*", 7, {"Ankerstange"}, 77},
      {kPieces | kTakeCleared, "anker*", 7, {"Anker", "anker"}, 77},
      {kPieces | kTakeCleared | kTakeSet, "anker*", 7, {"Anker", "Ankerstange", "anker"}, 77},
      {kAnchored, "platte", 7, {"Platte"}, 77},
      {0, "nichts", 7, {}, 77},
  };
  for (const Case& c : cases) {
    SearchTree tree;
    TUniversalObject search(0, 0, 0, 0, 0, c.pattern, nullptr);
    search.SetObjectStatus_AsInteger(c.options);
    TUniversalList results;
    // Starting at 10 shows that the search adds to the counter instead of setting it: three hits
    // must give 13.
    int32_t count = 10;
    EXPECT_EQ(tree.top.SearchNameEx(&search, &results, count, c.object_art, 77), !c.found.empty());
    EXPECT_EQ(names(results), c.found) << c.pattern << " / " << c.options;
    EXPECT_EQ(count, 10 + static_cast<int32_t>(c.found.size()));
    for (int32_t i = 0; i < results.GetCount(); ++i) {
      TUniversalObject* copy = results.Get(i);
      EXPECT_EQ(copy->GetSelectedIndex(), c.object_art);
      EXPECT_FALSE(copy->GetStatus_Archiv() || copy->GetStatus_X());
      // A copy comes without its children. A child that matches is an entry of its own, as
      // "Ankerstange" is.
      EXPECT_EQ(copy->GetChildList(), nullptr);
      // A row with -1 expects the type of the object with the same name in the tree.
      const int32_t typ_id =
          c.typ_id >= 0 ? c.typ_id
                        : tree.top.SearchObjectByName(copy->GetName(), false, false)->GetTypID();
      EXPECT_EQ(copy->GetTypID(), typ_id);
    }
  }
}

TEST(ExtendedSearches, SearchPropNameExCopiesTheObjectWithTheProperty) {
  SearchTree tree;
  TUniversalObject* anchor = tree.top.Get(0);
  anchor->PreparePropertyList()->NewItem(10, "Durchmesser", pkText);
  anchor->GetProps()->NewItem(11, "Länge", pkText);
  tree.top.Get(1)->PreparePropertyList()->NewItem(12, "Dicke", pkText);
  // The pattern is lower case and kExact is not set, so "Durchmesser" and "Dicke" match, while
  // "Länge" does not.
  TUniversalObject search(0, 0, 0, 0, 0, "d*", nullptr);
  search.SetObjectStatus_AsInteger(kPieces | kAnchored);
  TUniversalList results;
  int32_t count = 0;
  EXPECT_TRUE(tree.top.SearchPropNameEx(&search, &results, count, 4, false));
  EXPECT_EQ(count, 2);
  EXPECT_EQ(names(results), (std::vector<std::string>{"Anker", "Platte"}));
  // The copy holds just the property that matched; "Länge" stays behind although its owner was
  // found.
  EXPECT_EQ(names(*results.Get(0)->GetProps()), (std::vector<std::string>{"Durchmesser"}));
  EXPECT_EQ(names(*results.Get(1)->GetProps()), (std::vector<std::string>{"Dicke"}));
  EXPECT_EQ(results.Get(1)->GetSelectedIndex(), 4);
  // With SearchInTableCols only table columns are asked; a hit comes with its table holding
  // that column alone.
  auto* table = static_cast<TPr_Table*>(anchor->GetProps()->NewItem(12, "Dübel", pkTable));
  // "Tiefe" does not fit "d*" and must be missing from the copied header row.
  table->HeaderRow()->NewItem(1, "Tiefe", pkText);
  table->HeaderRow()->NewItem(2, "Durchmesser", pkText);
  TUniversalList columns;
  // Back to zero, so that the 1 expected below belongs to the column search alone. The plain
  // properties "Durchmesser" and "Dicke" would match by name but are not counted there.
  count = 0;
  EXPECT_TRUE(tree.top.SearchPropNameEx(&search, &columns, count, 4, true));
  EXPECT_EQ(count, 1);
  ASSERT_EQ(names(*columns.Get(0)->GetProps()), (std::vector<std::string>{"Dübel"}));
  auto* found = static_cast<TPr_Table*>(columns.Get(0)->GetProps()->Get(0));
  EXPECT_EQ(names(*found->HeaderRow()), (std::vector<std::string>{"Durchmesser"}));
  EXPECT_FALSE(tree.top.SearchPropNameEx(nullptr, &results, count, 4, false));
}

// References: a text, a number and a text, the way an object or a search object holds them.
std::unique_ptr<TPropertyList_Short> references(TUniversalObject* Owner, const std::string& A,
                                                int32_t B, const std::string& C) {
  // The order of the items matters, because references are compared by position. Each cast depends
  // on the kind passed to NewItem in the same statement.
  auto refs = std::make_unique<TPropertyList_Short>(Owner);
  static_cast<TPr_Text_Short*>(refs->NewItem(nullptr, pkText))->SetValue_Text(A);
  static_cast<TPr_LongInt_Short*>(refs->NewItem(nullptr, pkLongInt))->SetValue_LongInt(B);
  static_cast<TPr_Text_Short*>(refs->NewItem(nullptr, pkText))->SetValue_Text(C);
  return refs;
}

// A search object comparing the first two references: A and 5.
struct RefSearch {
  TUniversalObject search{0, 0, 0, 0, 0, "search", nullptr};
  RefSearch() {
    search.SetRefs(references(&search, "A", 5, "x"));
    // One flag for each reference, in the same order. All three share ID and name, since only the
    // position links a flag to its reference.
    for (bool takes_part : {true, true, false})
      static_cast<TPr_Boolean*>(search.PreparePropertyList()->NewItem(1, "flag", pkBoolean))
          ->SetValue_Boolean(takes_part);
  }
};

// The negated match is not the opposite of the plain one: it asks that every reference taking part
// differs, so a mixed object fails both ways.
TEST(SearchDescription, MatchesRefs) {
  struct Case {
    const char* a;
    int32_t b;
    bool matches, matches_negated;
  };
  // Against "A" and 5, the pair "A" and 6 has one equal and one different value, hence false
  // twice.
  const std::vector<Case> cases = {
      {"A", 5, true, false},   // the third differs but takes no part
      {"A", 6, false, false},  // one equal, one not
      {"B", 6, false, true},   // all taking part differ
  };
  for (const Case& c : cases) {
    RefSearch s;
    TUniversalObject object(1, 0, 1, 0, 0, "o", nullptr);
    object.SetRefs(references(&object, c.a, c.b, "y"));
    EXPECT_EQ(s.search.MatchesRefs(object.GetRefs(), false), c.matches) << c.a << c.b;
    EXPECT_EQ(s.search.MatchesRefs(object.GetRefs(), true), c.matches_negated) << c.a << c.b;
  }
  RefSearch s;
  TUniversalObject shorter(1, 0, 1, 0, 0, "o", nullptr);
  shorter.SetRefs(references(&shorter, "A", 5, "x"));
  // Two references are left against three. The remaining two are equal, so only the differing
  // count can make the match fail.
  shorter.GetRefs()->Delete(2, true);
  EXPECT_FALSE(s.search.MatchesRefs(shorter.GetRefs(), false));
  EXPECT_FALSE(s.search.MatchesRefs(nullptr, false));
  // No position taking part: everything matches.
  for (int32_t i = 0; i < 3; ++i)
    static_cast<TPr_Boolean*>(s.search.GetProps()->Get(i))->SetValue_Boolean(false);
  EXPECT_FALSE(s.search.MatchesRefs(shorter.GetRefs(), true));  // the counts still differ
  // None of its values equals the search object's; it matches because the counts agree and no flag
  // is set.
  TUniversalObject same(1, 0, 1, 0, 0, "o", nullptr);
  same.SetRefs(references(&same, "Q", 1, "q"));
  EXPECT_TRUE(s.search.MatchesRefs(same.GetRefs(), false));
  // Without a full property list the search object describes nothing.
  s.search.FreeAndNilPropertyList();
  // The same references matched just before, so the missing flags alone turn the answer to false.
  EXPECT_FALSE(s.search.MatchesRefs(same.GetRefs(), false));
}

TEST(ExtendedSearches, SearchRefExCopiesTheMatches) {
  TUniversalList top;
  TUniversalObject* a = top.NewItem(1, 0, 5, "equal");
  a->SetRefs(references(a, "A", 5, "z"));
  // Nested below the equal object, so the negated search has to go on into the children of an
  // object that does not match.
  TUniversalObject* b = a->PrepareChildList()->NewItem(2, 0, 5, "different");
  b->SetRefs(references(b, "B", 6, "z"));
  // Must turn up in neither pass: without references an object is not a hit for the negated search
  // either.
  top.NewItem(3, 0, 5, "without references");
  for (bool negate : {false, true}) {
    RefSearch s;
    // Status bit 8 of the search object switches SearchRefEx to the negated comparison.
    s.search.SetObjectStatusBit(8, negate);
    TUniversalList results;
    int32_t count = 0;
    EXPECT_TRUE(top.SearchRefEx(&s.search, &results, count, 2, 66));
    EXPECT_EQ(names(results), std::vector<std::string>{negate ? "different" : "equal"});
    EXPECT_EQ(count, 1);
    EXPECT_EQ(results.Get(0)->GetTypID(), 66);
    EXPECT_EQ(results.Get(0)->GetSelectedIndex(), 2);
  }
}

}  // namespace
}  // namespace objectlist
