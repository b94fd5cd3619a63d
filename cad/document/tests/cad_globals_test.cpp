/*
 * Checks the drawing-wide variables from three sides: on a TCAD_Globals built without a document,
 * through the handle seed that a document and its globals share, and on a drawing whose entities
 * hold cached line-type pieces. The cache tests fill every entity, change a scale through the
 * document's globals and then read back which caches survived. They need New(true) to run first,
 * because the entities hang on the floor, group and construction it makes current. Without a
 * document, the setters still store their values and there is nothing to drop.
 */
#include "cad/document/cad_globals.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cad/document/cad_document.h"
#include "cad/document/tests/document_doubles.h"

namespace cad {
namespace {

using test_support::RecordingEntity;

// An entity that holds cached line-type pieces until something drops them.
class PatternEntity : public RecordingEntity {
 public:
  using RecordingEntity::RecordingEntity;
  // The list stays empty, since the tests only ask HasLineTypeEntityList whether one exists. A
  // repeated call just puts a new list in place, which refill relies on.
  void give_pattern() { FLTypeElist = std::make_unique<TCAD_EntityList>(nullptr, eltLinetype); }
};

// Nothing in these tests deletes the entity once the list has it, so the returned pointer is for
// looking only.
PatternEntity* add_pattern_entity(TCAD_EntityList& list, const std::string& name) {
  auto* entity = new PatternEntity(list, name);
  list.AddEntity(entity);
  entity->give_pattern();
  return entity;
}

// The default style takes handle "01" and leaves the seed at "2", so the next handle given out
// cannot collide with it. The style has its name from construction on, while the seed is empty
// until Initialize runs.
TEST(TCAD_GlobalsInitialize, SetsTheDefaultsAndTheDefaultDimensionStyle) {
  TCAD_Globals globals(nullptr);
  EXPECT_EQ(globals.GetDimstyle().GetDimStyle_Name(), "Standard");
  EXPECT_EQ(globals.GetHandseed(), "") << "Initialize sets the variables";

  // Each value differs from what a reset would give, so the checks below can tell a reset variable
  // from one left alone: OSMode falls from 5 to 0, while PDMode stays 34.
  globals.SetPDMode(34);
  globals.SetPDSize(2.5);
  globals.SetCLayer("A");
  globals.SetTilemode(1);
  globals.SetOSMode(5);
  globals.SetAcadVer("AC1015");
  globals.SetHandseed("FF");
  globals.Initialize();

  EXPECT_EQ(globals.GetHandseed(), "2");
  EXPECT_EQ(globals.GetDimstyle().GetDimStyle_Handle(), "01");
  EXPECT_EQ(globals.GetDimstyle().GetDimStyle_Name(), "Standard");
  EXPECT_EQ(globals.GetHandling(), 1);
  EXPECT_EQ(globals.GetOSMode(), 0);
  EXPECT_EQ(globals.GetFillmode(), 1);
  EXPECT_EQ(globals.GetLTScale(), 1.0);
  EXPECT_EQ(globals.GetTextSize(), 3.5);
  EXPECT_EQ(globals.GetPSLTScale(), 1);
  EXPECT_EQ(globals.GetAcadVer(), "");
  // Variables without a default keep what they had.
  EXPECT_EQ(globals.GetPDMode(), 34);
  EXPECT_EQ(globals.GetPDSize(), 2.5);
  EXPECT_EQ(globals.GetCLayer(), "A");
  EXPECT_EQ(globals.GetTilemode(), 1);
}

// IncHandseed answers the seed as it was and then counts up in hexadecimal: "FF" is given out and
// "100" is left. The document's own IncHandseed draws on the same seed, so it gives out "100" and
// the globals then show "101".
TEST(TCAD_GlobalsHandles, OneSeedForTablesAndEntities) {
  TCAD_Document document;
  EXPECT_EQ(document.Globals->IncHandseed(), "2");
  document.Globals->SetHandseed("FF");
  EXPECT_EQ(document.Globals->IncHandseed(), "FF");
  EXPECT_EQ(document.Globals->GetHandseed(), "100");
  EXPECT_EQ(document.IncHandseed(), "100");
  EXPECT_EQ(document.Globals->GetHandseed(), "101");
}

// The copy goes into the existing style object, so a reference taken from GetDimstyle earlier
// stays valid and sees the new values.
TEST(TCAD_GlobalsDimstyle, CopiesIntoTheOwnedStyle) {
  TCAD_Globals globals(nullptr);
  globals.Initialize();
  const TCAD_DimStyle* owned = &globals.GetDimstyle();
  TCAD_DimStyle other("Bemaßung");
  other.SetDimStyle_Handle("3A");
  globals.SetDimstyle(other);
  EXPECT_EQ(&globals.GetDimstyle(), owned);
  EXPECT_EQ(globals.GetDimstyle().GetDimStyle_Name(), "Bemaßung");
  EXPECT_EQ(globals.GetDimstyle().GetDimStyle_Handle(), "3A");
}

// Entities with cached line-type pieces in a floor, a group, a construction and a block.
class LineTypeScaleTest : public ::testing::Test {
 protected:
  LineTypeScaleTest() {
    document.New(true);
    for (TUniversalCADObject* node : {document.GetCurrentFloor(), document.GetCurrentGroup(),
                                      document.GetCurrentConstruction()}) {
      // The next statement dereferences the entity list, so it has to be prepared first.
      node->PrepareEntityList();
      entities.push_back(add_pattern_entity(*node->GetEntities(), node->GetName()));
    }
    // Block entities sit outside the floor, group and construction, so dropping caches in the tree
    // alone would leave this one behind.
    TCAD_Block* block = document.Blockliste->NewItem();
    entities.push_back(add_pattern_entity(*block->GetEntityList(), "in block"));
  }
  // Which entities still hold their pieces.
  std::vector<bool> cached() const {
    std::vector<bool> result;
    for (const PatternEntity* e : entities) result.push_back(e->HasLineTypeEntityList());
    return result;
  }
  void refill() {
    for (PatternEntity* e : entities) e->give_pattern();
  }

  TCAD_Document document;
  std::vector<PatternEntity*> entities;
};

TEST_F(LineTypeScaleTest, ChangingAScaleDropsEveryCache) {
  TCAD_Globals& globals = *document.Globals;
  // Four entries: one entity each for floor, group, construction and block. The order is that of
  // the fixture's constructor.
  const std::vector<bool> all_kept(4, true);
  const std::vector<bool> all_dropped(4, false);
  struct Row {
    const char* what;
    std::function<void()> change;
    std::vector<bool> expected_cache;
    double expected_scale;
    int16_t expected_ps_scale;
  };
  // The rows run in order on the same globals, each starting from the scale the last one left. A
  // scale of 0 or 1e-13 is stored as 1.0, which is already there, yet the caches go: the value
  // passed in counts as the change, not the one stored.
  const Row rows[] = {
      {"same scale", [&] { globals.SetLTScale(1.0); }, all_kept, 1.0, 1},
      {"zero stands for one", [&] { globals.SetLTScale(0); }, all_dropped, 1.0, 1},
      {"tiny stands for one", [&] { globals.SetLTScale(1e-13); }, all_dropped, 1.0, 1},
      {"new scale", [&] { globals.SetLTScale(2.0); }, all_dropped, 2.0, 1},
      {"same scale again", [&] { globals.SetLTScale(2.0); }, all_kept, 2.0, 1},
      {"same paper-space switch", [&] { globals.SetPSLTScale(1); }, all_kept, 2.0, 1},
      {"new paper-space switch", [&] { globals.SetPSLTScale(0); }, all_dropped, 2.0, 0},
  };
  for (const Row& row : rows) {
    // Without this, a row that expects kept caches would fail after one that dropped them, and a
    // later drop would prove nothing.
    refill();
    row.change();
    EXPECT_EQ(cached(), row.expected_cache) << row.what;
    EXPECT_EQ(globals.GetLTScale(), row.expected_scale) << row.what;
    EXPECT_EQ(globals.GetPSLTScale(), row.expected_ps_scale) << row.what;
  }
}

TEST(ClearLineTypeCaches, NothingWithoutADocument) {
  ClearLineTypeCaches(nullptr);
  TCAD_Globals globals(nullptr);
  globals.Initialize();
  globals.SetLTScale(3.0);
  EXPECT_EQ(globals.GetLTScale(), 3.0);
}

}  // namespace
}  // namespace cad
