/*
 * Exercises the line type table, the dash patterns of its entries and the element list inside each
 * pattern, against a document double instead of a real drawing. The fixture fills the tables
 * through New(true), so its tests start from five entries at indexes 0 to 4. Changes go through
 * the table, and results are read back from it, from the double's current entry and from the
 * recorded messages. The plain tests at the end need no document, because element lists and
 * comparers work on their own.
 */
#include "cad/tables/cad_ltype.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cad/tables/tests/table_messages.h"
#include "cad/tables/tests/table_owner_double.h"
#include "platform/exception.h"

namespace cad {
namespace {

using test_support::TableMessages;
using test_support::TableOwnerDouble;

// Compared as a whole string with what the table showed, so the wording must match to the letter.
const std::string kCannotDeleteLtype = "Can not delete LType";

// Copies the dash lengths into a vector, so that one comparison checks their number, order and
// signs together.
std::vector<double> dashes_of(const TLinestyle& pattern) {
  std::vector<double> result;
  for (int32_t i = 0; i < pattern.Getdashlength().GetCount(); ++i) {
    result.push_back(pattern.Getdashlength().Get(i));
  }
  return result;
}

// Tables after a new document: the five standard line types, "Continuous" current.
class LTypeTest : public ::testing::Test {
 protected:
  LTypeTest() { owner.New(true); }

  TCAD_LTypeList& ltypes() { return *owner.LTypes; }
  // Sets the id before the list takes ownership, which lets a test create gaps and chosen ids that
  // NewLType would not give. The raw pointer is taken before the move and is good only while the
  // list keeps the entry.
  TCAD_LType* add_with_id(const std::string& name, int32_t id, const std::string& handle = "") {
    auto ltype = std::make_unique<TCAD_LType>(name, nullptr);
    ltype->SetID(id);
    ltype->SetHandle(handle);
    TCAD_LType* raw = ltype.get();
    ltypes().Add(std::move(ltype));
    return raw;
  }
  std::vector<std::string> names() {
    std::vector<std::string> result;
    for (int32_t i = 0; i < ltypes().Count(); ++i) result.push_back(ltypes().GetItem(i)->GetName());
    return result;
  }

  // Declared before the owner, so the recorder is installed before the tables are built and
  // removed only after they are gone.
  TableMessages messages;
  TableOwnerDouble owner;
};

TEST_F(LTypeTest, DeleteRefusesContinuousAndTheCurrentLineType) {
  // New leaves "Continuous" current. Moving the current entry to index 1 separates the two reasons
  // for a refusal, so each gets its own row.
  owner.SetCurrentLType(ltypes().GetItem(1));
  struct Row {
    const char* what;
    int32_t index;
    bool expected;
  };
  // The deletable row comes last and takes the last index, so no earlier row's index shifts.
  const Row rows[] = {
      {"Continuous", 0, false},
      {"current", 1, false},
      {"another", 4, true},
  };
  for (const Row& row : rows) {
    // The record is static and grows over the rows. Without clearing it, the second refusal would
    // be compared with two messages.
    TableMessages::shown().clear();
    EXPECT_EQ(ltypes().Delete(row.index), row.expected) << row.what;
    const std::vector<std::string> expected_messages =
        row.expected ? std::vector<std::string>{} : std::vector<std::string>{kCannotDeleteLtype};
    EXPECT_EQ(TableMessages::texts(), expected_messages) << row.what;
  }
  EXPECT_EQ(names(), (std::vector<std::string>{"Continuous", "Dashed line", "Dotted line",
                                               "Dash-dotted line"}));
  // An index outside the table throws, unlike a refusal, which answers false and shows a message.
  EXPECT_THROW(ltypes().Delete(9), platform::EArgumentOutOfRangeException);
  EXPECT_EQ(ltypes().Count(), 4);
}

TEST_F(LTypeTest, LookupsAnswerTheLastMatchAndCompareExactly) {
  // Lands at index 5, behind the standard "Dashed line" at index 1. The name lookup below must
  // therefore answer 5, while id 7 leaves 6 as an unknown id.
  TCAD_LType* twin = add_with_id("Dashed line", 7, "1F");
  struct Row {
    const char* what;
    int32_t index;
    int32_t expected;
  };
  const Row rows[] = {
      {"name", ltypes().IndexOfName("Continuous"), 0},
      {"name in other case", ltypes().IndexOfName("continuous"), -1},
      {"name held twice", ltypes().IndexOfName("Dashed line"), 5},
      {"handle", ltypes().IndexOfHandle("1F"), 5},
      {"handle in other case", ltypes().IndexOfHandle("1f"), -1},
      {"id", ltypes().IndexOfID(3), 3},
      {"unknown id", ltypes().IndexOfID(6), -1},
  };
  for (const Row& row : rows) EXPECT_EQ(row.index, row.expected) << row.what;
  EXPECT_EQ(ltypes().GetLType_ByHandle("1F"), twin);
  EXPECT_EQ(ltypes().GetLType_ByHandle("99"), nullptr);
  EXPECT_EQ(ltypes().GetLType_ByID(7), twin);
  EXPECT_EQ(ltypes().GetLType_ByID(8), nullptr);
}

TEST_F(LTypeTest, NewLTypeTakesTheSmallestFreeId) {
  struct Row {
    std::vector<int32_t> present;
    int32_t expected;
  };
  // The ids are out of order on purpose, since the free id must not depend on list order. With {0,
  // 2} the gap gives 1, with {2, 1, 0} there is no gap and the next id is 3, and an empty table
  // gives 0.
  const Row rows[] = {{{}, 0}, {{0, 2}, 1}, {{2, 1, 0}, 3}, {{1}, 0}, {{4, 3, 2, 1, 0}, 5}};
  for (const Row& row : rows) {
    ltypes().Clear(false);
    for (int32_t id : row.present) add_with_id("x", id);
    // Asking for the free id does not reserve it, so NewLType on the next line must get the same
    // number.
    EXPECT_EQ(ltypes().GetLocalFree_LTypeID(), row.expected);
    EXPECT_EQ(ltypes().NewLType("new")->GetID(), row.expected);
  }
}

TEST_F(LTypeTest, ElementAccessChecksTheIndexAndKeepsACurrentLineType) {
  // Five entries make 5 the first index past the end.
  EXPECT_THROW((void)ltypes().GetItem(5), platform::EArgumentOutOfRangeException);
  EXPECT_THROW(ltypes().SetItem(-1, std::make_unique<TCAD_LType>("x", nullptr)),
               platform::EArgumentOutOfRangeException);
  // Replaces the current entry with one built without a table. The list must enter itself as
  // parent and move the document's current pointer to the new object, or the document would go on
  // pointing at the replaced one.
  ltypes().SetItem(0, std::make_unique<TCAD_LType>("replacement", nullptr));
  EXPECT_EQ(ltypes().GetItem(0)->GetName(), "replacement");
  EXPECT_EQ(ltypes().GetItem(0)->GetParentList(), &ltypes());
  EXPECT_EQ(owner.GetCurrentLType(), ltypes().GetItem(0));
}

TEST_F(LTypeTest, AssignCopiesThePatternButNotTheTable) {
  const TCAD_LType& source = *ltypes().GetItem(3);
  TCAD_LType copy("copy", nullptr);
  copy.Assign(source);
  EXPECT_EQ(copy.GetName(), "Dash-dotted line");
  EXPECT_EQ(copy.GetID(), 3);
  EXPECT_EQ(copy.GetHandle(), source.GetHandle());
  EXPECT_EQ(copy.GetDescription(), source.GetDescription());
  EXPECT_EQ(copy.GetParentList(), nullptr);
  // Signs mark gaps but do not reduce the pattern length: 5 + 5 + 0 + 5 gives the 15 checked
  // below. The four dashes also match flag 73 and the four complex elements.
  EXPECT_EQ(dashes_of(copy.GetLinestyle()), (std::vector<double>{5, -5, 0, -5}));
  EXPECT_EQ(copy.GetLinestyle().GetFlag73(), 4);
  EXPECT_EQ(copy.GetLinestyle().GetPatternLength(), 15);
  EXPECT_EQ(copy.GetLinestyle().Getcomplexelement().Count(), 4);
  // A copy, not a share.
  EXPECT_NE(copy.GetLinestyle().Getcomplexelement().GetItem(0),
            source.GetLinestyle().Getcomplexelement().GetItem(0));
}

TEST_F(LTypeTest, EmptyElementsAllHaveOffsetLengthZero) {
  const TComplexLineTypeList& elements = ltypes().GetItem(4)->GetLinestyle().Getcomplexelement();
  // Looks up the element at index 3 and gets 0, because the search compares offset lengths rather
  // than objects. With all lengths zero, the first element already matches.
  EXPECT_EQ(elements.IndexOf(*elements.GetItem(3)), 0);
}

TEST(TComplexLineTypeList, SearchGoesByOffsetLength) {
  TComplexLineTypeList list;
  list.NewItem();
  TComplexLineType* far = list.NewItem();
  // Offsets 3 and 4 give the length 5 (9 + 16 = 25). The probe's -5 and 0 give 5 as well, so the
  // two match although their offsets and texts differ.
  far->SetFlag44(3);
  far->SetFlag45(4);
  TComplexLineType probe;
  probe.SetFlag44(-5);
  probe.SetFlag9("other text");
  EXPECT_EQ(list.IndexOf(probe), 1);
  EXPECT_EQ(TComplexLineTypeComparer().Compare(probe, *far), 0);
  EXPECT_EQ(TComplexLineTypeComparer().Compare(*list.GetItem(0), probe), -1);
  EXPECT_EQ(TComplexLineTypeComparer().Compare(probe, *list.GetItem(0)), 1);
  // Length 1 lies between the stored 0 and 5 and equals neither, so both the search and the
  // removal answer -1 and the list stays as it is.
  probe.SetFlag44(1);
  EXPECT_EQ(list.IndexOf(probe), -1);
  EXPECT_EQ(list.Remove(probe), -1);
  probe.SetFlag44(5);
  EXPECT_EQ(list.Remove(probe), 1);
  EXPECT_EQ(list.Count(), 1);
}

TEST(TComplexLineTypeList, CopiesAndIndexChecks) {
  TComplexLineTypeList source;
  TComplexLineType* text = source.NewItem();
  text->SetFlag74(TComplexLineType::kIsText | TComplexLineType::kAbsoluteRotation);
  text->SetFlag46(0.5);
  text->SetFlag50(90);
  text->SetFlag75(3);
  text->SetFlag340("11");
  text->SetFlag9("GAS");
  source.Add(std::make_unique<TComplexLineType>());
  // A null element is refused with -1 and not stored, which is why the copy below counts 2 and not
  // 3.
  EXPECT_EQ(source.Add(nullptr), -1);

  TComplexLineTypeList copy;
  // Gives the target an element of its own. The count of 2 after Assign shows that old contents
  // are replaced, not extended.
  copy.NewItem();
  copy.Assign(source);
  ASSERT_EQ(copy.Count(), 2);
  const TComplexLineType& first = *copy.GetItem(0);
  EXPECT_NE(&first, text);
  EXPECT_EQ(first.GetFlag74(), 3);
  EXPECT_EQ(first.GetFlag46(), 0.5);
  EXPECT_EQ(first.GetFlag50(), 90);
  EXPECT_EQ(first.GetFlag75(), 3);
  EXPECT_EQ(first.GetFlag340(), "11");
  EXPECT_EQ(first.GetFlag9(), "GAS");

  copy.GetItem(0)->Clear();
  EXPECT_EQ(copy.GetItem(0)->GetFlag9(), "");
  EXPECT_EQ(copy.GetItem(0)->GetFlag74(), 0);

  EXPECT_THROW(copy.Delete(2), platform::EArgumentOutOfRangeException);
  EXPECT_THROW((void)copy.GetItem(-1), platform::EArgumentOutOfRangeException);
  EXPECT_THROW(copy.SetItem(2, std::make_unique<TComplexLineType>()),
               platform::EArgumentOutOfRangeException);
  // Index 1 is the last valid one here. Replacing keeps the count at 2, so the deletion after it
  // leaves one element.
  copy.SetItem(1, std::make_unique<TComplexLineType>());
  copy.Delete(0);
  EXPECT_EQ(copy.Count(), 1);
}

TEST(TCAD_LTypeComparer, OrdersById) {
  // The names sort opposite to the ids, so a comparison by name would fail here. The low entry
  // keeps the id it was built with.
  TCAD_LType low("b", nullptr);
  TCAD_LType high("a", nullptr);
  high.SetID(2);
  EXPECT_EQ(TCAD_LTypeComparer().Compare(low, high), -1);
  EXPECT_EQ(TCAD_LTypeComparer().Compare(high, low), 1);
  EXPECT_EQ(TCAD_LTypeComparer().Compare(low, low), 0);
}

}  // namespace
}  // namespace cad
