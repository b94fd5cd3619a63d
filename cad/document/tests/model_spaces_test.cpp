/*
 * Checks the table of model spaces, first on its own without a document, then inside one. In these
 * tests the table holds exactly one model space: clearing, replacing, assigning or asking for a
 * new one leaves a count of one. The fixture hooks a recorder to the table's change event, so a
 * test can compare which object reported and how often. The document tests then check that the
 * current space follows whichever model space takes that single place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cad/document/cad_document.h"
#include "cad/document/cad_spaces.h"
#include "cad/document/tests/change_recorder.h"

namespace cad {
namespace {

using test_support::ChangeRecorder;

// The ASSERT leaves only this helper, so after a wrong count the calling test still runs on.
void expect_only_the_standard_model_space(const TCAD_ModelSpaceList& table) {
  ASSERT_EQ(table.Count(), 1);
  EXPECT_EQ(table.Get(0)->GetName(), "Modellbereich");
  EXPECT_EQ(table.Get(0)->GetModelSpaceHandle(), "Modellbereich");
}

class ModelSpaceListTest : public ::testing::Test {
 protected:
  // Both members exist before the constructor body runs, so the handler can be taken from the
  // recorder although that is declared after the table.
  ModelSpaceListTest() { table.SetOnChange(changes.Handler()); }
  TCAD_ModelSpaceList table{nullptr};
  ChangeRecorder changes;
};

TEST_F(ModelSpaceListTest, StartsWithTheStandardModelSpaceOnly) {
  expect_only_the_standard_model_space(table);
  EXPECT_EQ(table.GetUniObjectID(), -8);
  // An index outside the table answers null here, where TUniversalCADList::Get throws.
  EXPECT_EQ(table.Get(1), nullptr);
  EXPECT_EQ(table.Get(-1), nullptr);
  EXPECT_FALSE(table.GetStatus_Changed());
  EXPECT_FALSE(table.GetStatus_Deleted());
}

TEST_F(ModelSpaceListTest, ClearMakesTheStandardModelSpaceAgain) {
  TCAD_ModelSpace* before = table.Get(0);
  // Name and handle are both altered first, so the check after Clear proves that both return to
  // the standard text. The old pointer is not used after Clear.
  before->SetName("Modell 2");
  before->SetModelSpaceHandle("7");
  table.Clear();
  expect_only_the_standard_model_space(table);
  ASSERT_FALSE(changes.senders.empty());
  // The two setters above may have reported as well, so only the last sender is compared.
  EXPECT_EQ(changes.senders.back(), &table);
}

TEST_F(ModelSpaceListTest, NewModelSpaceAnswersTheExistingOneUnchanged) {
  TCAD_ModelSpace* existing = table.Get(0);
  for (const char* name : {"Zweiter", "Modellbereich", ""}) {
    SCOPED_TRACE(name);
    // Without the reset the senders of earlier names would pile up and the comparison with exactly
    // one sender would fail from the second name on.
    changes.Reset();
    EXPECT_EQ(table.NewModelSpace(name), existing);
    expect_only_the_standard_model_space(table);
    EXPECT_EQ(changes.senders, std::vector<TObject*>{&table}) << "fires in every case";
  }
}

TEST_F(ModelSpaceListTest, ChangesOfTheModelSpaceReachTheTableWithItAsSender) {
  table.Get(0)->SetDescription("Modell");
  // A change inside the model space names that space as sender, while Clear, Put and NewModelSpace
  // name the table.
  EXPECT_EQ(changes.senders, std::vector<TObject*>{table.Get(0)});
}

TEST_F(ModelSpaceListTest, LookupsByNameIgnoreCaseByHandleDoNot) {
  struct Case {
    const char* key;
    int32_t by_name;
    int32_t by_handle;
  };
  for (const Case& c : {Case{"Modellbereich", 0, 0}, Case{"MODELLBEREICH", 0, -1},
                        Case{"modellbereich", 0, -1}, Case{"Papier", -1, -1}, Case{"", -1, -1}}) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(table.IndexOfName(c.key), c.by_name);
    EXPECT_EQ(table.IndexOfHandle(c.key), c.by_handle);
    // The expected index also picks the expected pointer: for "MODELLBEREICH" by_handle is -1, and
    // Get(-1) is null, which is what the lookup by handle must answer.
    EXPECT_EQ(table.GetModelSpace(c.key), table.Get(c.by_name));
    EXPECT_EQ(table.GetModelSpace_ByHandle(c.key), table.Get(c.by_handle));
  }
}

TEST_F(ModelSpaceListTest, PutReplacesAValidIndexOnly) {
  TCAD_ModelSpace* standard = table.Get(0);
  // With a count of 1 only index 0 is valid, so 1 and -1 are refused, and so is a null model
  // space. A refused Put reports no change.
  table.Put(1, std::make_unique<TCAD_ModelSpace>(nullptr));
  table.Put(-1, std::make_unique<TCAD_ModelSpace>(nullptr));
  table.Put(0, nullptr);
  EXPECT_EQ(table.Get(0), standard);
  EXPECT_EQ(changes.Count(), 0u);

  auto owned = std::make_unique<TCAD_ModelSpace>(nullptr);
  // The raw pointer is taken before the move, as the unique_ptr is empty afterwards.
  TCAD_ModelSpace* replacement = owned.get();
  table.Put(0, std::move(owned));
  ASSERT_EQ(table.Count(), 1);
  EXPECT_EQ(table.Get(0), replacement);
  EXPECT_EQ(changes.senders, std::vector<TObject*>{&table});
  replacement->SetName("Neu");
  EXPECT_EQ(changes.senders.back(), replacement) << "the new one reports through the table";
}

TEST_F(ModelSpaceListTest, AssignLeavesOneModelSpaceEqualToTheOtherTablesLast) {
  TCAD_Document other_document;
  TCAD_ModelSpaceList other(&other_document);
  TCAD_ModelSpace& source = *other.Get(0);
  source.SetName("Anlage");
  source.SetModelSpaceHandle("3C");
  source.SetFlag(1);
  source.SetBasePoint({4, 5, 6});
  source.SetLayoutObjHandle("2B");
  other.SetUniObjectID(-80);
  other.SetStatus_Deleted(true);

  table.Assign(other);
  ASSERT_EQ(table.Count(), 1);
  const TCAD_ModelSpace& copy = *table.Get(0);
  // The copy must be an object of its own, because the other table is a local that ends before the
  // fixture's table.
  EXPECT_NE(&copy, &source);
  EXPECT_EQ(copy.GetName(), "Anlage");
  EXPECT_EQ(copy.GetModelSpaceHandle(), "3C");
  EXPECT_EQ(copy.GetFlag(), 1);
  EXPECT_EQ(copy.GetBasePoint(), TPoint3D(4, 5, 6));
  EXPECT_EQ(copy.GetLayoutObjHandle(), "2B");
  // Document, id and the deleted bit come over with the model space, while the changed bit is
  // clear after the copy.
  EXPECT_EQ(table.GetDocument(), &other_document);
  EXPECT_EQ(table.GetUniObjectID(), -80);
  EXPECT_TRUE(table.GetStatus_Deleted());
  EXPECT_FALSE(table.GetStatus_Changed());
}

TEST_F(ModelSpaceListTest, AssigningTheTableItselfKeepsItsModelSpace) {
  table.Get(0)->SetDescription("eigene");
  TCAD_ModelSpace* before = table.Get(0);
  // SetDescription has just reported, so the recorder is emptied to show that self-assignment
  // itself reports nothing.
  changes.Reset();
  table.Assign(table);
  ASSERT_EQ(table.Count(), 1);
  EXPECT_EQ(table.Get(0), before);
  EXPECT_EQ(table.Get(0)->GetDescription(), "eigene");
  EXPECT_EQ(changes.Count(), 0u);
}

TEST(ModelSpaceListStatus, TheTwoStatusBitsAreIndependent) {
  TCAD_ModelSpaceList table(nullptr);
  table.SetStatus_Changed(true);
  EXPECT_TRUE(table.GetStatus_Changed());
  EXPECT_FALSE(table.GetStatus_Deleted());
  table.SetStatus_Deleted(true);
  // Changed is cleared while Deleted is set, so a setter that wrote the whole status would be
  // caught.
  table.SetStatus_Changed(false);
  EXPECT_FALSE(table.GetStatus_Changed());
  EXPECT_TRUE(table.GetStatus_Deleted());
}

// The document's current space never points at a model space the table has freed.
TEST(ModelSpacesOfADocument, TheCurrentSpaceFollowsTheModelSpaceThatTakesItsPlace) {
  TCAD_Document document;
  document.New(true);
  TCAD_ModelSpaceList& table = document.GetModelSpaces();
  ASSERT_EQ(document.GetCurrentSpace(), table.Get(0));

  // Each of the three steps puts another object or a rebuilt one in place 0, and the current space
  // must be that object each time.
  table.Clear();
  EXPECT_EQ(document.GetCurrentSpace(), table.Get(0));

  auto owned = std::make_unique<TCAD_ModelSpace>(&document);
  TCAD_ModelSpace* replacement = owned.get();
  table.Put(0, std::move(owned));
  EXPECT_EQ(document.GetCurrentSpace(), replacement);

  TCAD_ModelSpaceList other(&document);
  table.Assign(other);
  EXPECT_EQ(document.GetCurrentSpace(), table.Get(0));
}

TEST(ModelSpacesOfADocument, NewMakesTheStandardModelSpaceCurrent) {
  TCAD_Document document;
  document.New(true);
  // The rename shows that the second New rebuilds the standard model space instead of keeping the
  // one it finds.
  document.GetModelSpaces().Get(0)->SetName("umbenannt");
  document.New(false);
  expect_only_the_standard_model_space(document.GetModelSpaces());
  EXPECT_EQ(document.GetCurrentSpace(), document.GetModelSpaces().Get(0));
}

}  // namespace
}  // namespace cad
