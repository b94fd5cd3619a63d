/*
 * Checks a block table against a fake document: lookups, naming, ownership, change marks, copying
 * and drawing. The table owns its blocks and each block owns an entity list, so a change to an
 * entity or a block travels up through the parent pointer and marks the table. Two marks are kept
 * apart: Changed follows edits, while Status_Changed is expected only after a block was taken out
 * by Remove or Delete. Blocks that leave the table without being freed belong to the test, which
 * puts them into a unique_ptr. Tests that watch the marks clear them first, because building the
 * blocks already sets them.
 */
#include "cad/entities/blocks/cad_block_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cad/entities/tests/entity_list_doubles.h"
#include "cad/entities/texts/text_entity.h"

namespace cad {
namespace {

using test_support::DimensionEntity;
using test_support::DrawRecord;
using test_support::FakeDocument;
using test_support::RecordingEntity;
using test_support::TextEntity;

// Compares exactly, without a tolerance. A translation of -0.0, as negating a zero base point
// gives, still passes because -0.0 == 0.0.
bool is_identity(const Matrix& m) {
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      if (m.val[r][c] != IdentityMatrix.val[r][c]) return false;
    }
  }
  return true;
}

// Appends an entity to the block's list, which owns it from then on.
template <typename Entity = RecordingEntity, typename... Args>
Entity* add_to(TCAD_Block& block, Args&&... args) {
  // The entity is built with the list it is about to join. Further arguments go to its
  // constructor; for a RecordingEntity they are the name, the kind and the layer.
  auto* entity = new Entity(*block.GetEntityList(), std::forward<Args>(args)...);
  block.GetEntityList()->AddEntity(entity);
  return entity;
}

class BlockListTest : public ::testing::Test {
 protected:
  // The table owns the block returned. Creating and naming it marks the table as changed, so a
  // test that looks at the marks calls settle afterwards.
  TCAD_Block* block_named(const std::string& name, const std::string& handle = "") {
    TCAD_Block* block = table.NewItem();
    block->SetBlockName(name);
    block->SetHandle(handle);
    return block;
  }
  // Forgets the Changed mark so that a test sees what sets it again.
  void settle() {
    table.SetChanged(false);
    table.SetStatus_Changed(false);
  }

  // Declared before the table, which holds a pointer to it, so that the table is destroyed first.
  FakeDocument document;
  TCAD_BlockList table{&document};
};

// A fresh table already reports Changed, but not Status_Changed. An index outside the table, be it
// 0 in an empty one or -1, gives a null pointer.
TEST_F(BlockListTest, NewTableIsEmptyAndCountsAsChanged) {
  EXPECT_EQ(table.Count(), 0);
  EXPECT_EQ(table.GetUniObjectID(), -4);
  EXPECT_EQ(table.GetCustomStatus(), 8);
  EXPECT_TRUE(table.GetChanged());
  EXPECT_FALSE(table.GetStatus_Changed());
  EXPECT_FALSE(table.GetStatus_Deleted());
  EXPECT_EQ(table.GetServerinfo(), objectlist::siNone);
  EXPECT_EQ(table.GetItem(0), nullptr);
  EXPECT_EQ(table.GetItem(-1), nullptr);
}

// The block gets its parent and its document from the table that makes it, but no handle: that
// stays empty until someone sets it.
TEST_F(BlockListTest, NewBlockIsEmptyWithAnIdentityTranslation) {
  TCAD_Block* block = table.NewItem();
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(table.GetItem(0), block);
  EXPECT_EQ(block->GetParentBlockList(), &table);
  EXPECT_EQ(block->GetHandle(), "");
  EXPECT_EQ(block->GetEntityList()->GetListType(), eltBlock);
  EXPECT_EQ(block->GetEntityList()->GetDocument(), &document);
  EXPECT_TRUE(is_identity(block->GetTranslationMatrix()));
}

TEST_F(BlockListTest, BasePointMovesTheTranslationToItsNegative) {
  TCAD_Block* block = table.NewItem();
  block->SetBasePoint({1, 2, 3});
  // The offset sits in the last row, as for row vectors: the base point (1, 2, 3) times this
  // matrix lands on the origin.
  const Matrix& m = block->GetTranslationMatrix();
  EXPECT_EQ((std::vector<double>{m.val[3][0], m.val[3][1], m.val[3][2], m.val[3][3]}),
            (std::vector<double>{-1, -2, -3, 1}));
  // The matrix is set anew from the base point, not multiplied onto the old one; otherwise the
  // offset (-1, -2, -3) would remain here.
  block->SetBasePoint({0, 0, 0});
  EXPECT_TRUE(is_identity(block->GetTranslationMatrix()));
}

// The name is D with the lowest number from 1 that no block uses, so D1 and D3 give D2. Case
// counts: a block called d1 leaves D1 free.
TEST_F(BlockListTest, GetUniqueNameTakesTheSmallestFreeNumber) {
  struct Row {
    std::vector<std::string> names;
    std::string expected;
  };
  const Row rows[] = {
      {{}, "D1"},     {{"D1", "D3"}, "D2"},     {{"D1", "D2"}, "D3"},
      {{"d1"}, "D1"}, {{"D2", "Anchor"}, "D1"},
  };
  for (const Row& row : rows) {
    // Blocks of the row before would otherwise occupy numbers in this one.
    table.Clear();
    for (const std::string& name : row.names) block_named(name);
    EXPECT_EQ(table.GetUniqueName(), row.expected) << ::testing::PrintToString(row.names);
  }
}

// Names are compared with case, and of two equal names the first block wins. GetBlockByHandle
// ignores case, while GetBlockNameByHandle does not and answers an unknown handle with an empty
// string.
TEST_F(BlockListTest, LookupsByNameAndHandle) {
  TCAD_Block* first = block_named("Plate", "1F");
  TCAD_Block* second = block_named("Plate", "20");
  // Begins with the name looked up in lower case below, so a match on the beginning alone would
  // show.
  block_named("plate2", "");

  struct Row {
    const char* what;
    const void* found;
    const void* expected;
  };
  const Row rows[] = {
      {"name, first of two", table.GetBlockByName("Plate"), first},
      {"name in other case", table.GetBlockByName("plate"), nullptr},
      {"handle in other case", table.GetBlockByHandle("1f"), first},
      {"handle exact", table.GetBlockByHandle("20"), second},
      {"unknown handle", table.GetBlockByHandle("21"), nullptr},
  };
  for (const Row& row : rows) EXPECT_EQ(row.found, row.expected) << row.what;

  EXPECT_EQ(table.GetBlockNameByHandle("1F"), "Plate");
  EXPECT_EQ(table.GetBlockNameByHandle("1f"), "");
  EXPECT_EQ(table.GetBlockNameByHandle("99"), "");
}

TEST_F(BlockListTest, EveryBlockChangeMarksTheTable) {
  TCAD_Block* block = table.NewItem();
  // The order matters: the removal needs the entity added in the row before it, and the clear
  // comes last because the other steps use a block that the table holds.
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"handle", [&] { block->SetHandle("A"); }},
      {"flag", [&] { block->SetBlockFlag(1); }},
      {"description", [&] { block->SetDescription("d"); }},
      {"name", [&] { block->SetBlockName("n"); }},
      {"layer name", [&] { block->SetLayerName("0"); }},
      {"external reference", [&] { block->SetXRefPath("/x"); }},
      {"base point",
       [&] {
         block->SetBasePoint({1, 0, 0});
       }},
      {"entity list copy", [&] { block->SetEntityList(block->GetEntityList()); }},
      {"entity added", [&] { add_to(*block, "line"); }},
      {"entity removed",
       [&] { block->GetEntityList()->RemoveEntity(block->GetEntityList()->GetItem(0), true); }},
      {"new block", [&] { table.NewItem(); }},
      {"clear", [&] { table.Clear(); }},
  };
  for (const auto& [what, change] : changes) {
    // Without this the mark left by the row before would let a change that reports nothing pass.
    settle();
    change();
    EXPECT_TRUE(table.GetChanged()) << what;
    EXPECT_FALSE(table.GetStatus_Changed()) << what;
  }
}

// Both calls take the block out of the table without freeing it and cut its parent pointer; the
// caller owns it afterwards. They are told apart from ordinary edits by Status_Changed.
TEST_F(BlockListTest, RemoveAndDeleteHandTheBlockBack) {
  TCAD_Block* a = block_named("A");
  TCAD_Block* b = block_named("B");
  // Names the table as its parent but was never added, so Remove has to search the table and not
  // trust the parent pointer.
  TCAD_Block stranger(&table);

  settle();
  EXPECT_FALSE(table.Remove(&stranger));
  // One past the end, as the table holds two blocks. A refused call returns false and leaves both
  // marks alone.
  EXPECT_FALSE(table.Delete(2));
  EXPECT_FALSE(table.Delete(-1));
  EXPECT_FALSE(table.GetChanged());
  EXPECT_FALSE(table.GetStatus_Changed());
  EXPECT_EQ(table.Count(), 2);

  EXPECT_TRUE(table.Remove(a));
  EXPECT_TRUE(table.GetChanged());
  EXPECT_TRUE(table.GetStatus_Changed());
  std::unique_ptr<TCAD_Block> removed(a);
  EXPECT_EQ(removed->GetParentBlockList(), nullptr);

  // A block handed back no longer reports to the table.
  settle();
  removed->SetBlockName("renamed");
  EXPECT_FALSE(table.GetChanged());

  // With A gone, B has moved up to index 0.
  EXPECT_TRUE(table.Delete(0));
  std::unique_ptr<TCAD_Block> deleted(b);
  EXPECT_EQ(table.Count(), 0);
  EXPECT_TRUE(table.GetStatus_Changed());
}

TEST_F(BlockListTest, AddBlockAndSetItemMoveOwnership) {
  TCAD_BlockList other(&document);
  // Its parent is the other table, though it is not listed there; AddBlock has to point it to the
  // new one.
  auto* moved = new TCAD_Block(&other);
  table.AddBlock(moved);
  // A null block is ignored, so the count stays at 1.
  table.AddBlock(nullptr);
  EXPECT_EQ(table.Count(), 1);
  EXPECT_EQ(moved->GetParentBlockList(), &table);

  auto* replacement = new TCAD_Block(nullptr);
  settle();
  // Swaps the block in place without marking the table. The old block is handed back with no
  // parent, not freed, so the test must delete it.
  table.SetItem(0, replacement);
  EXPECT_EQ(table.GetItem(0), replacement);
  EXPECT_FALSE(table.GetChanged());
  std::unique_ptr<TCAD_Block> replaced(moved);
  EXPECT_EQ(replaced->GetParentBlockList(), nullptr);

  table.SetItem(5, moved);  // out of range: nothing
  EXPECT_EQ(table.GetItem(0), replacement);
}

TEST_F(BlockListTest, ClearListOnlyForgetsWithoutFreeing) {
  // Both the table and the unique_ptr hold this block until ClearListOnly runs; if the table still
  // listed it at the end, it would be freed twice.
  std::unique_ptr<TCAD_Block> kept(block_named("kept"));
  settle();
  table.ClearListOnly();
  EXPECT_EQ(table.Count(), 0);
  EXPECT_TRUE(table.GetChanged());
  EXPECT_EQ(kept->GetBlockName(), "kept");
}

// The matches are spread over two blocks: layer 3 occurs only in the first, layer 7 and the styles
// only in the second. A search that stopped at the first block would fail. Style names are
// compared with case, and text and dimension styles are separate questions.
TEST_F(BlockListTest, UsageQueriesLookIntoEveryBlock) {
  add_to(*block_named("empty first"), "line", 2, 3);
  TCAD_Block* block = block_named("second");
  add_to<TextEntity>(*block, "Beschriftung");
  add_to<DimensionEntity>(*block, "1F");
  add_to(*block, "on layer 7", 2, 7);
  block->GetEntityList()->AddMText(1, 1, 0, ZAxis3D, 0, 0, ZeroPoint3D, ZeroPoint3D, "12,5 kN",
                                   "Lasten", 2.5, 1, 0, 0, 1, 0, 5, 0, 0);

  struct Row {
    const char* what;
    bool answer;
    bool expected;
  };
  const Row rows[] = {
      {"layer 3", table.IsLayerUsed(3), true},
      {"layer 7", table.IsLayerUsed(7), true},
      {"layer 4", table.IsLayerUsed(4), false},
      {"text style", table.IsStyleUsed("Beschriftung"), true},
      {"text style, other case", table.IsStyleUsed("beschriftung"), false},
      {"a dimension handle is no text style", table.IsStyleUsed("1F"), false},
      {"a multi-line text's style", table.IsStyleUsed("Lasten"), true},
      {"dimension style", table.IsDimStyleUsed("1F"), true},
      {"dimension style, other case", table.IsDimStyleUsed("1f"), false},
      {"a text style is no dimension style", table.IsDimStyleUsed("Beschriftung"), false},
  };
  for (const Row& row : rows) EXPECT_EQ(row.answer, row.expected) << row.what;
}

// The table gets new blocks of its own and the source keeps its blocks. Handle, description and
// base point stay behind, so the copy has an empty handle and an identity translation even though
// the source's base point is (1, 2, 3).
TEST_F(BlockListTest, AddRangeCopiesNamesOnly) {
  TCAD_BlockList source(&document);
  TCAD_Block* a = source.NewItem();
  a->SetBlockName("D1");
  a->SetHandle("1A");
  a->SetDescription("first");
  a->SetBasePoint({1, 2, 3});
  source.NewItem()->SetBlockName("D2");
  block_named("mine");

  table.AddRange(&source);
  ASSERT_EQ(table.Count(), 3);
  EXPECT_EQ(table.GetItem(1)->GetBlockName(), "D1");
  EXPECT_EQ(table.GetItem(2)->GetBlockName(), "D2");
  EXPECT_EQ(table.GetItem(1)->GetHandle(), "");
  EXPECT_EQ(table.GetItem(1)->GetDescription(), "");
  EXPECT_TRUE(is_identity(table.GetItem(1)->GetTranslationMatrix()));
  EXPECT_EQ(table.GetItem(1)->GetParentBlockList(), &table);

  // Into itself: each block once, not the ones just appended.
  table.AddRange(&table);
  EXPECT_EQ(table.Count(), 6);
}

TEST_F(BlockListTest, AddRangeRefusesKindsTheFactoryCannotMake) {
  TCAD_BlockList source(&document);
  source.NewItem()->SetBlockName("fine");
  // The first source block could be copied and the second could not. The count of 1 below shows
  // that the refusal leaves nothing half done: not even the first block is added.
  add_to(*source.NewItem(), "unknown kind", 200);
  block_named("mine");

  EXPECT_THROW(table.AddRange(&source), EEntityCopyError);
  EXPECT_EQ(table.Count(), 1);
}

TEST_F(BlockListTest, RenderDrawsTheBlockEntities) {
  TCAD_Block* block = table.NewItem();
  std::vector<DrawRecord> log;
  add_to(*block, "visible")->log = &log;
  // Layer 1 is hidden in the fake document, so this entity must not reach the log, while the
  // render mode given to the block reaches the visible one unchanged.
  add_to(*block, "hidden layer", 2, 1)->log = &log;

  TRenderContextInfo rci;
  block->Render(rci, {false, rmSolidOnly});
  EXPECT_EQ(log, (std::vector<DrawRecord>{{"visible", rmSolidOnly}}));
}

// A smaller request is ignored. The checks use at least, not equal, because the storage may
// reserve more than it was asked for.
TEST_F(BlockListTest, CapacityOnlyGrows) {
  table.SetCapacity(16);
  EXPECT_GE(table.GetCapacity(), 16u);
  table.SetCapacity(2);
  EXPECT_GE(table.GetCapacity(), 16u);
}

}  // namespace
}  // namespace cad
