/*
 * Exercises the text style table and the dimension style table against a document double. Both
 * protect "Standard" and the current style from deletion and move the document along when the
 * current entry is replaced, but otherwise they follow different rules. Text styles compare names
 * and handles exactly, warn through the message dialog and throw on a bad index in Get and Put.
 * Dimension styles ignore case, refuse silently, answer null for a bad index and keep change
 * flags. Each fixture starts from a freshly filled document, so index 0 is "Standard".
 */
#include "cad/tables/cad_styles.h"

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

// ---- text styles ----

// Tables after a new document: text style "Standard" only, and current.
class TextStyleTest : public ::testing::Test {
 protected:
  TextStyleTest() { owner.New(true); }

  TCAD_StyleList& styles() { return *owner.Styles; }
  // Adds a style with a chosen id, bypassing the free id that NewStyle would pick. This is how the
  // tests build gaps and duplicate ids.
  TCAD_Style* add_with_id(const std::string& name, int32_t id) {
    auto style = std::make_unique<TCAD_Style>(name, &styles());
    style->SetID(id);
    TCAD_Style* raw = style.get();
    styles().Add(std::move(style));
    return raw;
  }
  std::vector<std::string> names() {
    std::vector<std::string> result;
    for (int32_t i = 0; i < styles().Count(); ++i) result.push_back(styles().Get(i)->GetName());
    return result;
  }

  // Must come before the owner: members are destroyed in reverse, so the recorder outlives the
  // tables that may show messages.
  TableMessages messages;
  TableOwnerDouble owner;
};

TEST_F(TextStyleTest, LookupsCompareExactlyAndAnswerTheLastMatch) {
  // The two styles share a name, and their handles differ only in case. The name must find the
  // later one at index 2, while each handle must find its own style.
  TCAD_Style* first = styles().NewStyle("Norm");
  first->SetHandle("A1");
  TCAD_Style* second = styles().NewStyle("Norm");
  second->SetHandle("a1");
  struct Row {
    int32_t found;
    int32_t expected;
  };
  const Row rows[] = {
      {styles().IndexOfName("Standard"), 0},
      {styles().IndexOfName("standard"), -1},
      {styles().IndexOfName("Norm"), 2},
      {styles().IndexOfHandle("A1"), 1},
      {styles().IndexOfHandle("a1"), 2},
      {styles().IndexOfHandle("B7"), -1},
      {styles().IndexOfID(1), 1},
      {styles().IndexOfID(9), -1},
  };
  for (size_t i = 0; i < std::size(rows); ++i) EXPECT_EQ(rows[i].found, rows[i].expected) << i;

  EXPECT_EQ(styles().GetStyle_ByHandle("A1"), first);
  EXPECT_EQ(styles().GetStyle_ByHandle("B7"), nullptr);
  // The empty handle finds the last style without one.
  EXPECT_EQ(styles().GetStyle_ByHandle(""), styles().Get(0));
  // With three styles, 3 is the first index past the end.
  EXPECT_THROW((void)styles().Get(3), platform::EArgumentOutOfRangeException);
  EXPECT_THROW(styles().Put(-1, nullptr), platform::EArgumentOutOfRangeException);
}

TEST_F(TextStyleTest, NewStyleTakesTheSmallestFreeId) {
  struct Row {
    std::vector<int32_t> ids;
    int32_t expected;
  };
  // The smallest gap wins whatever the order: {1, 2} gives 0, and {2, 0, 1, 4} gives 3 although 4
  // is taken.
  const Row rows[] = {{{}, 0}, {{1, 2}, 0}, {{0, 1}, 2}, {{2, 0, 1, 4}, 3}};
  for (const Row& row : rows) {
    styles().Clear(false);
    for (int32_t id : row.ids) add_with_id("s", id);
    EXPECT_EQ(styles().NewStyle("new")->GetID(), row.expected);
  }
}

TEST_F(TextStyleTest, DeletionOfStandardOrCurrentStyleIsRefusedWithWarning) {
  styles().NewStyle("A");
  TCAD_Style* current = styles().NewStyle("Current");
  styles().NewStyle("B");
  owner.SetCurrentStyle(current);

  // Three kinds of refusal: "Standard", which is not current here, then the current style at index
  // 2, then an index outside the table. The last one adds no message, so only two are expected.
  EXPECT_FALSE(styles().Delete(0));
  EXPECT_FALSE(styles().Delete(2));
  EXPECT_FALSE(styles().Delete(7));
  EXPECT_EQ(TableMessages::texts(),
            (std::vector<std::string>{"Can not delete style", "Can not delete style"}));
  EXPECT_EQ(TableMessages::shown()[0].type, objectlist::mtWarning);
  EXPECT_EQ(TableMessages::shown()[0].buttons, objectlist::mbOK);
  EXPECT_EQ(names(), (std::vector<std::string>{"Standard", "A", "Current", "B"}));

  // "A" is neither standard nor current, so it goes and the later styles move down by one.
  EXPECT_TRUE(styles().Delete(1));
  EXPECT_EQ(names(), (std::vector<std::string>{"Standard", "Current", "B"}));
}

TEST_F(TextStyleTest, CurrentStyleSharingAnIdWithALaterOneIsNotDeleted) {
  // Both styles have id 4, the current one at index 1 and its twin at index 2. A guard that looked
  // the current style up by id and landed on the twin would let index 1 be deleted, leaving the
  // document with a pointer to a freed style.
  TCAD_Style* current = add_with_id("Current", 4);
  add_with_id("Twin", 4);
  owner.SetCurrentStyle(current);
  EXPECT_FALSE(styles().Delete(1));
  EXPECT_EQ(names(), (std::vector<std::string>{"Standard", "Current", "Twin"}));
}

TEST_F(TextStyleTest, ReplacingTheCurrentStyleMovesTheDocumentToTheNewOne) {
  auto replacement = std::make_unique<TCAD_Style>("Neu", &styles());
  // Taken before the move, since the unique_ptr is empty afterwards. It serves to compare
  // identity, not just the name.
  TCAD_Style* raw = replacement.get();
  styles().Put(0, std::move(replacement));
  EXPECT_EQ(owner.GetCurrentStyle(), raw);
  EXPECT_EQ(styles().Count(), 1);
}

TEST_F(TextStyleTest, AssignCopiesEveryValueButTheTable) {
  // Knows the table as its parent but is never added to it, so the table's contents play no part
  // in this test.
  TCAD_Style source("Schrift", &styles());
  source.SetHandle("2B");
  source.SetID(7);
  source.SetStyleflag(3);
  source.SetHeight(2.5);
  source.SetWidthFactor(0.8);
  source.SetObliqueAngle(15);
  source.SetTextGenerationFlag(2);
  source.SetLastHeight(3.5);
  source.SetPrimaryFontFileName("isocp.shx");
  source.SetBigFontFileName("big.shx");
  // Built without a table, so the last check can tell whether assign brought the source's table
  // along.
  TCAD_Style target("x", nullptr);
  target.assign(source);
  EXPECT_EQ(target.GetName(), "Schrift");
  EXPECT_EQ(target.GetHandle(), "2B");
  EXPECT_EQ(target.GetID(), 7);
  EXPECT_EQ(target.GetStyleflag(), 3);
  EXPECT_EQ(target.GetHeight(), 2.5);
  EXPECT_EQ(target.GetWidthFactor(), 0.8);
  EXPECT_EQ(target.GetObliqueAngle(), 15);
  EXPECT_EQ(target.GetTextGenerationFlag(), 2);
  EXPECT_EQ(target.GetLastHeight(), 3.5);
  EXPECT_EQ(target.GetPrimaryFontFileName(), "isocp.shx");
  EXPECT_EQ(target.GetBigFontFileName(), "big.shx");
  // The table stays: a style without one is never reported used.
  EXPECT_FALSE(target.IsStyleUsed());
}

// ---- dimension styles ----

class DimStyleTest : public ::testing::Test {
 protected:
  // The seed where a new document has it after its globals' own dimension style: the standard
  // line types take "2" to "6", the standard dimension style "7".
  DimStyleTest() {
    // Must precede New, which hands out handles in the order layers, line types, text styles,
    // dimension styles. Counting from 2, five line types end at 6 and the dimension style gets
    // "7", which the handle lookups rely on.
    owner.handseed = 2;
    owner.New(true);
  }

  TCAD_DimStyleList& dims() { return *owner.DimStyles; }
  std::vector<std::string> names() {
    std::vector<std::string> result;
    for (int32_t i = 0; i < dims().Count(); ++i)
      result.push_back(dims().Get(i)->GetDimStyle_Name());
    return result;
  }

  TableMessages messages;
  TableOwnerDouble owner;
};

TEST_F(DimStyleTest, NamesAndHandlesMatchRegardlessOfCase) {
  // A name that differs only in case counts as taken. The index version reports this with -1, the
  // pointer version with null, and neither adds a style.
  EXPECT_EQ(dims().NewDimStyle("standard"), -1);
  EXPECT_EQ(dims().NewDimStyleEx("STANDARD"), nullptr);
  EXPECT_EQ(dims().NewDimStyle("Bemaßung"), 1);
  TCAD_DimStyle* bem = dims().Get(1);
  // Stored in lower case and looked up as "3AF" and "3aF" below. Case is ignored, but the whole
  // handle must match, so "77" does not find "7".
  bem->SetDimStyle_Handle("3af");
  struct Row {
    int32_t found;
    int32_t expected;
  };
  const Row rows[] = {
      {dims().IndexOfName("STANDARD"), 0},
      {dims().IndexOfName("bemaßung"), 1},
      {dims().IndexOfName("none"), -1},
      {dims().IndexOfHandle("3AF"), 1},
      {dims().IndexOfHandle("7"), 0},
      {dims().IndexOfHandle("77"), -1},
      {dims().IndexOfID(1), 1},
      {dims().IndexOfID(5), -1},
      {dims().Create_Or_Find_DimStyle("BEMAßUNG"), 1},
  };
  for (size_t i = 0; i < std::size(rows); ++i) EXPECT_EQ(rows[i].found, rows[i].expected) << i;
  EXPECT_EQ(dims().GetDimStyle_ByHandle("3AF"), bem);
  EXPECT_EQ(dims().GetDimStyle_ByID(1), bem);
  EXPECT_EQ(dims().GetDimStyle("standard"), dims().Get(0));
  EXPECT_EQ(dims().GetDimStyle_ByName("x"), nullptr);
  EXPECT_EQ(dims().GetDimStyleNameByHandle("3aF"), "Bemaßung");
  // A failed lookup that answers text gives an empty string, where the index lookups give -1 and
  // the pointer lookups null.
  EXPECT_EQ(dims().GetDimStyleNameByID(9), "");
  EXPECT_EQ(dims().GetDimStyleHandleByName("Standard"), "7");
  EXPECT_EQ(dims().Get(-1), nullptr);
  // Also shows that Create_Or_Find_DimStyle found "BEMAßUNG" at index 1 and did not add a third
  // style.
  EXPECT_EQ(dims().Get(2), nullptr);
}

TEST_F(DimStyleTest, DeletionRefusesStandardCurrentAndBadIndexWithoutDialog) {
  dims().NewDimStyle("A");
  dims().NewDimStyle("B");
  TCAD_DimStyle* current = dims().NewDimStyleEx("Current");
  owner.SetCurrentDimStyle(current);

  // Indexes are Standard 0, A 1, B 2 and Current 3. The calls try the standard style, the current
  // one, and an index beyond each end. All answer false without a message.
  EXPECT_FALSE(dims().Delete(0));
  EXPECT_FALSE(dims().Delete(3));
  EXPECT_FALSE(dims().Delete(5));
  EXPECT_FALSE(dims().Delete(-1));
  EXPECT_TRUE(TableMessages::shown().empty());
  EXPECT_EQ(dims().Count(), 4);

  // Adding the styles may have set the flag already. Clearing it ties the check below to the
  // deletion.
  dims().SetChanged(false);
  EXPECT_TRUE(dims().Delete(1));
  EXPECT_TRUE(dims().GetChanged());
  EXPECT_EQ(names(), (std::vector<std::string>{"Standard", "B", "Current"}));
  EXPECT_EQ(dims().Remove("b"), 1);
  EXPECT_EQ(dims().Remove("none"), -1);
  // Answers the index of the style found, even though "Standard" is refused and stays. A result of
  // 0 or more therefore means found, not removed.
  EXPECT_EQ(dims().Remove("STANDARD"), 0);
  EXPECT_EQ(names(), (std::vector<std::string>{"Standard", "Current"}));
}

TEST_F(DimStyleTest, SettersMarkTheTableOnlyOnRealChanges) {
  TCAD_DimStyle* standard = dims().Get(0);
  dims().SetChanged(false);
  dims().SetStatus_Changed(false);
  // Setting a value the style already holds must not mark the table, or a drawing would count as
  // changed after a mere rewrite of its settings.
  standard->SetDIMASZ(2.5);
  standard->SetDIMBLK("00");
  EXPECT_FALSE(dims().GetChanged());
  standard->SetDIMTXT(3.5);
  EXPECT_TRUE(dims().GetChanged());
  EXPECT_TRUE(dims().GetStatus_Changed());
  dims().SetChanged(false);
  EXPECT_TRUE(dims().GetStatus_Changed());  // clearing Changed leaves the status bit
  // Takes DIMTXT from 3.5 back to 2.5 without marking the table, unlike the setter. Code that
  // resets a style and needs the mark must set it itself.
  standard->FillWithDefault();
  EXPECT_FALSE(dims().GetChanged());
  EXPECT_EQ(standard->GetDIMTXT(), 2.5);
  dims().SetStatus_Deleted(true);
  EXPECT_TRUE(dims().GetStatus_Deleted());
}

TEST_F(DimStyleTest, AddAndAssignCopyVariablesNameAndHandle) {
  TCAD_DimStyle source("Eigen");
  source.SetDimStyle_Handle("AB");
  source.SetDIMASZ(4);
  source.SetDIMBLK("Pfeil");
  source.SetDIMFIT(3);
  // Stores a copy and leaves the source with the caller. The copy gets its id from the table but
  // keeps the source's handle.
  const int32_t index = dims().Add(source);
  ASSERT_EQ(index, 1);
  const TCAD_DimStyle* added = dims().Get(1);
  EXPECT_NE(added, &source);
  EXPECT_EQ(added->GetDimStyle_ID(), 1);
  EXPECT_EQ(added->GetDimStyle_Handle(), "AB");
  EXPECT_EQ(added->GetDIMASZ(), 4);
  EXPECT_EQ(added->GetDIMBLK(), "Pfeil");
  EXPECT_EQ(added->GetDIMFIT(), 3);
  // The name is now in the table, so the same source is refused the second time.
  EXPECT_EQ(dims().Add(source), -1);

  // Two names equal but for case: the copy keeps the first and a matching count.
  dims().NewDimStyle("Zwei");
  // Rename does not refuse a name already in use, so this table now holds Standard, Eigen and
  // EIGEN. Assign drops the last, which makes the count 2, and DIMASZ 4 shows that the first of
  // the pair was kept.
  dims().Rename(*dims().Get(2), "EIGEN");
  dims().SetDimStylelistflag(6);
  TableOwnerDouble other;
  // Starts the target without standard entries, so everything counted below came through Assign.
  other.New(false);
  other.DimStyles->Assign(dims());
  EXPECT_EQ(other.DimStyles->Count(), 2);
  EXPECT_EQ(other.DimStyles->Get(1)->GetDIMASZ(), 4);
  EXPECT_EQ(other.DimStyles->Get(1)->GetDimStyle_Handle(), "AB");
  EXPECT_EQ(other.DimStyles->GetDimStylelistflag(), 6);
  EXPECT_TRUE(other.DimStyles->GetChanged());
}

TEST_F(DimStyleTest, ReplacingTheCurrentStyleMovesTheDocumentToTheNewOne) {
  auto replacement = std::make_unique<TCAD_DimStyle>("Neu", &dims());
  TCAD_DimStyle* raw = replacement.get();
  // Index 0 is the current style after New, so the document's pointer must follow to the new
  // object.
  dims().Put(0, std::move(replacement));
  EXPECT_EQ(owner.GetCurrentDimStyle(), raw);
  dims().Put(4, std::make_unique<TCAD_DimStyle>("Weg"));  // ignored, freed
  EXPECT_EQ(dims().Count(), 1);
}

}  // namespace
}  // namespace cad
