#include <gtest/gtest.h>

#include "cad/entities/entity_list.h"
#include "cad/entities/tests/entity_list_doubles.h"

namespace cad {
namespace {

using testing::FakeDocument;
using testing::RecordingEntity;

// A list that copies, with its own settings, and a source list on another document.
class EntityListCopyTest : public ::testing::Test {
 protected:
  EntityListCopyTest() {
    target.SetOnChange([this](TObject*) { ++changes; });
    target.SetOnDataChange([this](TObject*) { ++data_changes; });
    target.SetListFlag(4);
    source.SetListFlag(1);
    source.SetBlockColInx(7);
    source.SetDrawStyle(sdHighlighted);
  }

  FakeDocument target_document;
  FakeDocument source_document;
  TCAD_EntityList target{&target_document, eltStandard};
  TCAD_EntityList source{&source_document, eltBlock};
  int changes = 0;
  int data_changes = 0;
};

TEST_F(EntityListCopyTest, AssignFromAnEmptySourceTakesOverItsSettings) {
  target.AddEntity(new RecordingEntity(target, "held"));  // freed, not leaked
  changes = data_changes = 0;
  target.assign(&source);
  EXPECT_EQ(target.Count(), 0);
  EXPECT_EQ(target.GetDocument(), &source_document);
  EXPECT_EQ(target.GetDrawStyle(), sdHighlighted);
  EXPECT_EQ(target.GetBlockColInx(), 7);
  EXPECT_EQ(target.GetListFlag(), 1);
  EXPECT_EQ(target.GetListType(), eltStandard);  // not taken over
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(data_changes, 1);
}

TEST_F(EntityListCopyTest, AssignFromNothingEmptiesAndNotifies) {
  target.AddEntity(new RecordingEntity(target, "held"));
  changes = data_changes = 0;
  target.assign(nullptr);
  EXPECT_EQ(target.Count(), 0);
  EXPECT_EQ(target.GetDocument(), &target_document);
  EXPECT_EQ(target.GetListFlag(), 4);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(data_changes, 1);
}

TEST_F(EntityListCopyTest, AssignToItselfKeepsTheEntities) {
  auto* held = new RecordingEntity(target, "held");
  target.AddEntity(held);
  target.assign(&target);
  ASSERT_EQ(target.Count(), 1);
  EXPECT_EQ(target.GetItem(0), held);
}

// Until the factory makes a kind, an entity of that kind cannot be copied: the copy operations
// refuse it before they change anything.
TEST_F(EntityListCopyTest, UncopyableKindsAreRefusedWithTheListUnchanged) {
  auto* held = new RecordingEntity(target, "held");
  target.AddEntity(held);
  source.AddEntity(new RecordingEntity(source, "light", 26));
  changes = data_changes = 0;

  EXPECT_THROW(target.assign(&source), EEntityCopyError);
  EXPECT_THROW(target.CopyEntityList(&source), EEntityCopyError);
  try {
    target.CopyItem(source.GetItem(0));
    FAIL() << "copied a kind the factory does not make";
  } catch (const EEntityCopyError& error) {
    EXPECT_STREQ(error.what(), "An entity of kind 26 cannot be copied");
  }
  ASSERT_EQ(target.Count(), 1);
  EXPECT_EQ(target.GetItem(0), held);
  EXPECT_EQ(target.GetDocument(), &target_document);
  EXPECT_EQ(target.GetListFlag(), 4);
  EXPECT_EQ(changes + data_changes, 0);
  EXPECT_EQ(target.GetAccessflag(), 0);
}

TEST_F(EntityListCopyTest, CopiesOfNothing) {
  EXPECT_EQ(target.CopyItem(nullptr), nullptr);
  target.CopyEntityList(nullptr);
  EXPECT_EQ(target.GetDocument(), &target_document);
  target.CopyEntityList(&source);  // empty: takes over the document only
  EXPECT_EQ(target.GetDocument(), &source_document);
  EXPECT_EQ(target.Count(), 0);
}

}  // namespace
}  // namespace cad
