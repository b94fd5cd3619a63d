// The edge-reinforcement choice: the two ticks from the stored value, the rule that stirrups
// need the straight reinforcement, and the value stored.

#include "app/dialogs/edge_reinforcement_choice.h"

#include <gtest/gtest.h>

#include <string>

#include "app/tests/project_fixture.h"

namespace app {
namespace {

TEST(EdgeReinforcementChoiceTest, OpensWithTheTicksOfTheStoredValue) {
  struct Case {
    uint8_t stored;
    bool straight;
    bool stirrups;
  };
  // Value 1 is no reinforcement, 2 straight only, 3 straight with stirrups. Anything else, such as
  // 0, 4 or 255, opens with both ticks off, just like 1.
  const Case cases[] = {{1, false, false}, {2, true, false},  {3, true, true},
                        {0, false, false}, {4, false, false}, {255, false, false}};
  for (const Case& c : cases) {
    const EdgeReinforcementChoice choice(c.stored);
    EXPECT_EQ(choice.GetStraight(), c.straight) << int{c.stored};
    EXPECT_EQ(choice.GetStirrups(), c.stirrups) << int{c.stored};
  }
}

// Stirrups without straight reinforcement has no stored value, so a click on one box may have to
// move the other: from 1, ticking stirrups sets both and gives 3; from 3, unticking straight
// clears both and gives 1.
TEST(EdgeReinforcementChoiceTest, EveryClickKeepsStirrupsOnlyWithTheStraightReinforcement) {
  enum Click { kStraightOn, kStraightOff, kStirrupsOn, kStirrupsOff };
  struct Case {
    uint8_t stored;
    Click click;
    bool straight;
    bool stirrups;
    uint8_t value;
  };
  // The last two cases repeat a state that already holds and must leave ticks and value as they
  // were.
  const Case cases[] = {
      {1, kStraightOn, true, false, 2},   {1, kStirrupsOn, true, true, 3},
      {2, kStirrupsOn, true, true, 3},    {2, kStraightOff, false, false, 1},
      {3, kStraightOff, false, false, 1}, {3, kStirrupsOff, true, false, 2},
      {3, kStraightOn, true, true, 3},    {1, kStirrupsOff, false, false, 1},
  };
  for (const Case& c : cases) {
    EdgeReinforcementChoice choice(c.stored);
    switch (c.click) {
      case kStraightOn:
        choice.SetStraight(true);
        break;
      case kStraightOff:
        choice.SetStraight(false);
        break;
      case kStirrupsOn:
        choice.SetStirrups(true);
        break;
      case kStirrupsOff:
        choice.SetStirrups(false);
        break;
    }
    // The click appears as its enum number, from 0 for kStraightOn to 3 for kStirrupsOff.
    SCOPED_TRACE(std::to_string(c.stored) + " click " + std::to_string(c.click));
    EXPECT_EQ(choice.GetStraight(), c.straight);
    EXPECT_EQ(choice.GetStirrups(), c.stirrups);
    EXPECT_EQ(choice.Randbewehrung(), c.value);
  }
}

class EdgeReinforcementProjectTest : public testing::Test, public app_test::ProjectFixture {};

TEST_F(EdgeReinforcementProjectTest, StoredAsThreeAndStraightUntickedStoresOne) {
  material().SetRandbewehrung(3);
  EdgeReinforcementChoice choice(material());
  // Stops here unless both ticks are set; otherwise unticking straight would not show that the
  // stirrups go with it.
  ASSERT_TRUE(choice.GetStraight() && choice.GetStirrups());
  // Comparing the project's bytes rather than the one value also catches a click that changes some
  // other stored field.
  const std::vector<uint8_t> before = app_test::ProjectBytes(params_);
  choice.SetStraight(false);
  EXPECT_EQ(app_test::ProjectBytes(params_), before);  // nothing before WriteTo
  choice.WriteTo(material());
  EXPECT_EQ(material().GetRandbewehrung(), 1);
}

TEST(EdgeReinforcementTextsTest, TheBoxesCarryTheirLimits) {
  // The lookup answers each id with the id in brackets, so the expected strings show which text is
  // fetched and which part, such as the 12 mm and 100 mm limits, the code appends itself.
  const EdgeReinforcementTexts texts =
      EdgeReinforcementTextsOf([](int32_t id) { return "<" + std::to_string(id) + ">"; });
  EXPECT_EQ(texts.Caption, "<190008>");
  EXPECT_EQ(texts.Straight, "<80004> ø a ≥ 12 mm");
  EXPECT_EQ(texts.Stirrups, "<190009> s ≤ 100 mm");
  EXPECT_EQ(texts.Ok, "<160004>");
  EXPECT_EQ(texts.Cancel, "<40005>");
}

}  // namespace
}  // namespace app
