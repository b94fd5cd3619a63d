/*
 * Tests the rules that turn a layout type and a plate size into anchor spacings, edge distances,
 * spacing limits, name histories and anchor positions. A test writes a type, a plate and eight
 * dimensions through the fixture, calls one function of the rules on the shared project, then
 * reads the results back. Across the tables the edges share what the spacings leave of the plate,
 * half each. The cases of one test run on the same project, so a case has to set whatever it
 * depends on before the call.
 */
#include "app/edit_checks/layout_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "anchormodel/value_history.h"
#include "app/tests/project_fixture.h"

namespace app_test {
namespace {

using Dims = std::array<int32_t, 4>;  // spacing 1, edge 2, edge 3, spacing 4

// Reduces a history to its names and keeps their order, so a comparison catches a name in the
// wrong place as well as one that is absent or doubled.
std::vector<std::string> Names(const anchormodel::TIArray& History) {
  std::vector<std::string> names;
  for (const anchormodel::TIItem& item : History.GetItems()) names.push_back(item.v);
  return names;
}

// GoogleTest builds a new fixture object for each test, but not for each pass of a loop inside a
// test. layout() therefore writes the type, the plate flag and all the dimensions every time, so
// that none of them survives from the previous case.
class LayoutRulesTest : public ProjectFixture, public ::testing::Test {
 protected:
  void layout(uint8_t Typ, int32_t b, Dims y, int32_t d, Dims z, bool Plate = true) {
    anchormodel::TGeometrie& g = geometrie();
    g.SetTyp(Typ);
    g.SetAnkerplatteVorhanden(Plate);
    g.Setb(b), g.Setb1(y[0]), g.Setb2(y[1]), g.Setb3(y[2]), g.Setb4(y[3]);
    g.Setd(d), g.Setd1(z[0]), g.Setd2(z[1]), g.Setd3(z[2]), g.Setd4(z[3]);
  }
  Dims y() {
    return {geometrie().Getb1(), geometrie().Getb2(), geometrie().Getb3(), geometrie().Getb4()};
  }
  Dims z() {
    return {geometrie().Getd1(), geometrie().Getd2(), geometrie().Getd3(), geometrie().Getd4()};
  }
};

// One row of the table: the stored state and what the update must make of it. Spacings the type
// does not use have to end at 0, like the two 40s of the single anchor, and the stored edges are
// overwritten.
struct DefaultsCase {
  const char* what;
  uint8_t typ;
  int32_t b;
  Dims y_before;
  Dims y_after;
  int32_t d;
  Dims z_before;
  Dims z_after;
  std::vector<std::string> horz;  // oldest first
  std::vector<std::string> vert;
  int32_t anchors;
};

// A spacing too wide for the plate is cut until 8 is left at either edge: 150 - 16 = 134 for two
// anchors, (250 - 16) / 2 = 117 twice for three. In types 3 and 6 a spacing below 100 is raised,
// 40 becoming 100. A second spacing takes the value of the first, so the 50 of type 5 becomes 120.
// The histories expect one edge first, then the spacings in use, then the other edge.
TEST_F(LayoutRulesTest, DefaultSpacingsHistoriesAndPositionsPerType) {
  const DefaultsCase cases[] = {
      {"one anchor",
       1,
       200,
       {40, 1, 2, 40},
       {0, 100, 100, 0},
       160,
       {40, 1, 2, 40},
       {0, 80, 80, 0},
       {"b2", "b3"},
       {"d2", "d3"},
       1},
      {"two, wider than the plate",
       2,
       150,
       {200, 0, 0, 0},
       {134, 8, 8, 0},
       200,
       {0, 0, 0, 0},
       {0, 100, 100, 0},
       {"b2", "b1", "b3"},
       {"d2", "d3"},
       2},
      {"two above, at least 100",
       3,
       200,
       {0, 0, 0, 0},
       {0, 100, 100, 0},
       300,
       {40, 0, 0, 0},
       {100, 100, 100, 0},
       {"b2", "b3"},
       {"d2", "d1", "d3"},
       2},
      {"three, fits",
       4,
       250,
       {100, 0, 0, 0},
       {100, 25, 25, 100},
       200,
       {},
       {0, 100, 100, 0},
       {"b2", "b1", "b4", "b3"},
       {"d2", "d3"},
       3},
      {"three, squeezed",
       4,
       250,
       {150, 0, 0, 0},
       {117, 8, 8, 117},
       200,
       {},
       {0, 100, 100, 0},
       {"b2", "b1", "b4", "b3"},
       {"d2", "d3"},
       3},
      {"three above",
       5,
       200,
       {},
       {0, 100, 100, 0},
       400,
       {120, 0, 0, 50},
       {120, 80, 80, 120},
       {"b2", "b3"},
       {"d2", "d1", "d4", "d3"},
       3},
      {"four",
       6,
       300,
       {50, 0, 0, 0},
       {100, 100, 100, 0},
       300,
       {180, 0, 0, 0},
       {180, 60, 60, 0},
       {"b2", "b1", "b3"},
       {"d2", "d1", "d3"},
       4},
      {"six in two columns",
       7,
       300,
       {120, 0, 0, 0},
       {120, 90, 90, 0},
       300,
       {100, 0, 0, 0},
       {100, 50, 50, 100},
       {"b2", "b1", "b3"},
       {"d2", "d1", "d4", "d3"},
       6},
      {"six in three columns",
       8,
       300,
       {100, 0, 0, 0},
       {100, 50, 50, 100},
       300,
       {100, 0, 0, 0},
       {100, 100, 100, 0},
       {"b2", "b1", "b4", "b3"},
       {"d2", "d1", "d3"},
       6},
      {"eight",
       9,
       300,
       {100, 0, 0, 0},
       {100, 50, 50, 100},
       300,
       {100, 0, 0, 0},
       {100, 50, 50, 100},
       {"b2", "b1", "b4", "b3"},
       {"d2", "d1", "d4", "d3"},
       8},
  };
  for (const DefaultsCase& c : cases) {
    SCOPED_TRACE(c.what);
    layout(c.typ, c.b, c.y_before, c.d, c.z_before);
    // Cleared after layout(), so the check at the end of the pass sees only what the update does:
    // filling in defaults must not mark the project as changed.
    params_.SetChanged(false);
    app::UpdateChangedDuebelAnordnung(params_, true);
    EXPECT_EQ(y(), c.y_after);
    EXPECT_EQ(z(), c.z_after);
    EXPECT_EQ(Names(*params_.GetHorzM()), c.horz);
    EXPECT_EQ(Names(*params_.GetVertM()), c.vert);
    EXPECT_EQ(params_.GetDuebelList()->GetCount(), c.anchors);
    EXPECT_FALSE(params_.GetChanged());
  }
}

// Expected upper limits, where -1 stands for a limit the update must leave alone.
struct LimitCase {
  uint8_t typ;
  int32_t max_b1, max_b4, max_d1, max_d4;
};

TEST_F(LayoutRulesTest, LimitsOfTheSpacingsTheTypeUses) {
  // Plate 300 x 400 with a plate: L = 16, M = 32. Limits of unused spacings stay as they were.
  const LimitCase cases[] = {
      {2, 284, -1, -1, -1},  {3, -1, -1, 384, -1},  {4, 268, 268, -1, -1},
      {5, -1, -1, 368, 368}, {6, 284, -1, 384, -1}, {9, 268, 268, 368, 368},
  };
  for (const LimitCase& c : cases) {
    // The cast makes the trace print a number; a uint8_t would be streamed as a character.
    SCOPED_TRACE(static_cast<int>(c.typ));
    anchormodel::TMaxValues& max = *params_.GetMaxValues();
    // Reset for each case because the project is shared. None of the limits expected for this
    // plate is negative, so a -1 still there after the call was not written. One spacing in a
    // direction may take 300 - 16 = 284, two get 300 - 32 = 268 each.
    max.Setb1(-1), max.Setb4(-1), max.Setd1(-1), max.Setd4(-1);
    layout(c.typ, 300, {100, 0, 0, 0}, 400, {100, 0, 0, 0});
    app::UpdateChangedDuebelAnordnung(params_, true);
    EXPECT_EQ(max.Getb1(), c.max_b1);
    EXPECT_EQ(max.Getb4(), c.max_b4);
    EXPECT_EQ(max.Getd1(), c.max_d1);
    EXPECT_EQ(max.Getd4(), c.max_d4);
  }
}

TEST_F(LayoutRulesTest, APlateTooSmallForTheLayoutGetsNoNegativeSpacing) {
  for (uint8_t typ : {2, 4, 9}) {
    SCOPED_TRACE(static_cast<int>(typ));
    layout(typ, 10, {100, 0, 0, 0}, 10, {100, 0, 0, 0});
    app::UpdateChangedDuebelAnordnung(params_, true);
    // Taking 16 from a plate of 10 would give -6, so the spacing has to stop at 0.
    EXPECT_EQ(geometrie().Getb1(), 0);
    EXPECT_EQ(geometrie().Getb4(), 0);
    EXPECT_GE(params_.GetMaxValues()->Getb1(), 0);
    // Of these three types only 9 uses d4; for the others its limit is not touched and nothing can
    // be expected of it.
    if (typ == 9) {
      EXPECT_GE(params_.GetMaxValues()->Getd4(), 0);
    }
  }
}

// With false as the last argument the dimensions stay as stored, even though 200 + 3 + 4 does not
// make up 150. Limits, histories and anchors are still brought up to date, so the stored 200 ends
// above its limit of 150 - 16 = 134.
TEST_F(LayoutRulesTest, ALoadedProjectKeepsItsSpacings) {
  layout(2, 150, {200, 3, 4, 0}, 200, {0, 60, 140, 0});
  app::UpdateChangedDuebelAnordnung(params_, false);
  EXPECT_EQ(y(), (Dims{200, 3, 4, 0}));
  EXPECT_EQ(z(), (Dims{0, 60, 140, 0}));
  EXPECT_EQ(params_.GetMaxValues()->Getb1(), 134);
  EXPECT_EQ(Names(*params_.GetHorzM()), (std::vector<std::string>{"b2", "b1", "b3"}));
  EXPECT_EQ(params_.GetDuebelList()->GetCount(), 2);
}

TEST_F(LayoutRulesTest, WithoutPlateTheEdgeAllowanceIsZero) {
  // Without a plate b and d read 0: the single anchor sits at 0 in both directions.
  layout(1, 200, {0, 30, 30, 0}, 200, {0, 30, 30, 0}, false);
  app::UpdateChangedDuebelAnordnung(params_, true);
  EXPECT_EQ(y(), (Dims{0, 0, 0, 0}));
  EXPECT_EQ(z(), (Dims{0, 0, 0, 0}));
}

struct SymCase {
  uint8_t typ;
  Dims y_before, y_after, z_before, z_after;
};

// The spacings stay and only the edges move, each getting half of the rest. Type 9 has 300 - 120 -
// 120 = 60 left in d, so 10 and 50 become 30 and 30. Switching off centres the pattern just as
// switching on does.
TEST_F(LayoutRulesTest, TheSymmetricSwitchCentresThePatternBothWays) {
  const SymCase cases[] = {
      {1, {0, 30, 170, 0}, {0, 100, 100, 0}, {0, 50, 250, 0}, {0, 150, 150, 0}},
      {2, {80, 20, 100, 0}, {80, 60, 60, 0}, {0, 10, 290, 0}, {0, 150, 150, 0}},
      {5, {0, 10, 190, 0}, {0, 100, 100, 0}, {100, 10, 90, 100}, {100, 50, 50, 100}},
      {6, {80, 20, 100, 0}, {80, 60, 60, 0}, {100, 20, 180, 0}, {100, 100, 100, 0}},
      {8, {60, 20, 60, 60}, {60, 40, 40, 60}, {100, 20, 180, 0}, {100, 100, 100, 0}},
      {9, {60, 20, 60, 60}, {60, 40, 40, 60}, {120, 10, 50, 120}, {120, 30, 30, 120}},
      // Other types keep their dimensions.
      {10, {60, 20, 60, 60}, {60, 20, 60, 60}, {120, 10, 50, 120}, {120, 10, 50, 120}},
  };
  for (const SymCase& c : cases) {
    for (bool on : {true, false}) {
      SCOPED_TRACE(std::to_string(c.typ) + (on ? " on" : " off"));
      layout(c.typ, 200, c.y_before, 300, c.z_before);
      // Starts from the opposite setting, because a call that does not change the switch returns
      // false and leaves the dimensions alone.
      params_.GetProjektParameter()->SetSymDuebelanordnung(!on);
      params_.SetLastChangedItem(0);
      params_.SetChanged(false);
      EXPECT_TRUE(app::SetForceSymDuebelanordnung(params_, on));
      EXPECT_EQ(params_.GetProjektParameter()->GetSymDuebelanordnung(), on);
      EXPECT_EQ(y(), c.y_after);
      EXPECT_EQ(z(), c.z_after);
      EXPECT_EQ(params_.GetLastChangedItem(), 10102);
      EXPECT_TRUE(params_.GetChanged());
    }
  }
}

// The edges 20 and 100 are off centre, so a call that did its work regardless would show up as 60
// and 60.
TEST_F(LayoutRulesTest, TheSymmetricSwitchUnchangedDoesNothing) {
  layout(2, 200, {80, 20, 100, 0}, 300, {});
  params_.GetProjektParameter()->SetSymDuebelanordnung(true);
  params_.SetLastChangedItem(0);
  params_.SetChanged(false);
  EXPECT_FALSE(app::SetForceSymDuebelanordnung(params_, true));
  EXPECT_EQ(y(), (Dims{80, 20, 100, 0}));
  EXPECT_EQ(params_.GetLastChangedItem(), 0);
  EXPECT_FALSE(params_.GetChanged());
}

// The flag starts as true, which makes passing false a real change, and the changed mark is
// cleared so that only the switch can have set it.
TEST_F(LayoutRulesTest, DesignValuesSwitchMarksTheProject) {
  params_.GetBelastung()->SetBemessungswerte(true);
  params_.SetChanged(false);
  app::SwitchDesignValues(params_, false);
  EXPECT_FALSE(params_.GetBelastung()->GetBemessungswerte());
  EXPECT_EQ(params_.GetLastChangedItem(), 10032);
  EXPECT_TRUE(params_.GetChanged());
}

}  // namespace
}  // namespace app_test
