/*
 * Exercises the working state behind the dowel options. Load copies layout type, slotted holes,
 * depth choice and flooded-hole flag out of the project geometry; TakeLayout and TakeLanglochValue
 * apply a picker's result to those copies; Store writes them back and runs the hooks. The fixture
 * tests start from the geometry set in SetUp, so expected values such as layout 6 and slotted
 * holes 771 come from there. The depth-limit test needs no project, because it fills the state's
 * fields itself.
 */
#include "app/dialogs/duebel_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/project_test_fixture.h"

namespace app {
namespace {

using Calls = std::vector<std::string>;

class DuebelOptionsTest : public app_test::ProjectTest {
 protected:
  void SetUp() override {
    geometrie().SetTyp(6);
    geometrie().SetLanglochvalue(771);
    geometrie().SetDefaulthef(false);
    geometrie().SetCustomHef(90);
    geometrie().SetFloodedBoreHole(true);
  }
};

TEST_F(DuebelOptionsTest, LoadsWorkingCopiesOfTheProject) {
  const TDuebelOptionsState state = TDuebelOptionsState::Load(geometrie());
  EXPECT_EQ(state.FGeometrieTyp, 6);
  EXPECT_EQ(state.FLanglochValue, 771);
  EXPECT_FALSE(state.DefaultHef);
  EXPECT_EQ(state.CustomHef, 90);
  EXPECT_TRUE(state.FloodedBoreHole);

  const TLanglochRequest layout = state.LayoutRequest({3, 4});
  EXPECT_EQ(layout.Typ, 6);
  EXPECT_FALSE(layout.LanglochMode);
  EXPECT_EQ(layout.Start.X, 3);
  EXPECT_TRUE(state.LanglochRequest({3, 4}).LanglochMode);
}

TEST_F(DuebelOptionsTest, PickerChoicesChangeOnlyTheWorkingCopies) {
  struct Case {
    const char* name;
    bool layout;  // the layout picture was clicked, else the slotted holes
    // In the order chosen, layout type, slotted holes. Picking layout 6 again carries 0 as the
    // last value, yet 771 must stay: a layout choice clears the slotted holes only when the type
    // changes.
    TLanglochChoice choice;
    bool redraw;
    int32_t typ;
    int32_t langloch;
  } cases[] = {
      {"another layout clears the slotted holes", true, {true, 4, 0}, true, 4, 0},
      {"the same layout keeps them", true, {true, 6, 0}, false, 6, 771},
      {"layout picker closed", true, {false, 6, 0}, false, 6, 771},
      {"other slotted holes", false, {true, 6, 204}, true, 6, 204},
      {"no slotted holes", false, {true, 6, 0}, true, 6, 0},
      {"the same slotted holes", false, {true, 6, 771}, false, 6, 771},
      {"slotted-hole picker closed", false, {false, 6, 0}, false, 6, 771},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh state for each case, so that one choice does not become the starting point of the
    // next.
    TDuebelOptionsState state = TDuebelOptionsState::Load(geometrie());
    // The result tells the caller whether to redraw. It is false when the picker was closed and
    // when the choice equals what is already held.
    EXPECT_EQ(c.layout ? state.TakeLayout(c.choice) : state.TakeLanglochValue(c.choice), c.redraw);
    EXPECT_EQ(state.FGeometrieTyp, c.typ);
    EXPECT_EQ(state.FLanglochValue, c.langloch);
    EXPECT_EQ(geometrie().GetTyp(), 6);
    EXPECT_EQ(geometrie().GetLanglochvalue(), 771);
  }
}

TEST_F(DuebelOptionsTest, OkWritesTheOptionsAndTheLayout) {
  struct Case {
    const char* name;
    int32_t typ;
    int32_t langloch;
    bool default_hef;
    // Compared in order: the layout rules run before the current anchor is updated, and only when
    // the stored type differs from the new one (6 to 4, not 6 to 6).
    Calls calls;
  } cases[] = {
      {"same layout", 6, 204, true, {"current anchor", "changed 10011"}},
      {"new layout", 4, 0, false, {"layout rules", "current anchor", "changed 10011"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Store wrote into the shared project in the previous pass. Without this reset the second case
    // would find depth 120 and the cleared flooded flag already there, and would pass even if
    // Store wrote neither.
    SetUp();
    calls_.clear();
    TDuebelOptionsState state = TDuebelOptionsState::Load(geometrie());
    state.FGeometrieTyp = c.typ;
    state.FLanglochValue = c.langloch;
    state.DefaultHef = c.default_hef;
    state.FloodedBoreHole = false;
    state.CustomHef = 120;  // written also when the standard depth is chosen

    state.Store(params_, recording_hooks());
    EXPECT_EQ(geometrie().GetTyp(), c.typ);
    EXPECT_EQ(geometrie().GetLanglochvalue(), c.langloch);
    EXPECT_EQ(geometrie().GetDefaulthef(), c.default_hef);
    EXPECT_FALSE(geometrie().GetFloodedBoreHole());
    EXPECT_EQ(geometrie().GetCustomHef(), 120);
    EXPECT_EQ(calls_, c.calls);
  }
}

// The alternative depth within the limits of the input tree's hef cell; with the standard depth
// the edit's value is stored unread, whatever it is.
TEST(DuebelOptionsHef, TheAlternativeDepthIsHeldToTheHefCellsLimits) {
  const struct {
    bool standard;
    int32_t hef;
    // Both limits belong to the range: 30 and 1000 pass, 29 and 1001 fail.
    bool accepted;
  } cases[] = {{false, 30, true}, {false, 1000, true}, {false, 29, false}, {false, 1001, false},
               {false, 0, false}, {true, 0, true},     {true, 5000, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.hef) + (c.standard ? " standard" : " alternative"));
    TDuebelOptionsState state;
    state.DefaultHef = c.standard;
    state.CustomHef = c.hef;
    EXPECT_EQ(state.HefAccepted(), c.accepted);
  }
}

}  // namespace
}  // namespace app
