// The surface-reinforcement and crack-width questions: each opens with its Boolean of the
// material view, stores the tick only through WriteTo and touches no other value.

#include "app/dialogs/material_condition_tick.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/tests/project_fixture.h"
#include "objectlist/core/universal_object.h"

namespace app {
namespace {

using anchormodel::TCustomMaterial;
using TickOf = std::function<MaterialConditionTick(const TCustomMaterial&)>;

// Member pointers let one test body serve both questions, so a further question needs only a
// further row in kQuestions.
struct Question {
  const char* name;
  TickOf tick_of;
  MaterialConditionTick::Getter get;
  MaterialConditionTick::Setter set;
  MaterialConditionTick::Getter other;  // the other question's value, which must not move
};

// The rows are crossed: the value one question writes is the one the other must leave alone, so a
// factory bound to the wrong Boolean fails in both rows.
const Question kQuestions[] = {
    {"surface reinforcement", SurfaceReinforcementTick, &TCustomMaterial::GetDicht,
     &TCustomMaterial::SetDicht, &TCustomMaterial::GetBewehrungRBO3vorh},
    {"crack width", CrackWidthTick, &TCustomMaterial::GetBewehrungRBO3vorh,
     &TCustomMaterial::SetBewehrungRBO3vorh, &TCustomMaterial::GetDicht},
};

class MaterialConditionTickTest : public testing::Test, public app_test::ProjectFixture {};

TEST_F(MaterialConditionTickTest, OpensWithTheStoredValueAndWritesTheTick) {
  for (const Question& q : kQuestions) {
    // Four combinations run per question; those where stored equals ticked show that writing an
    // unchanged tick keeps the value.
    for (bool stored : {false, true}) {
      for (bool ticked : {false, true}) {
        SCOPED_TRACE(std::string(q.name) + (stored ? " stored" : " not stored") +
                     (ticked ? ", ticked" : ", unticked"));
        (material().*q.set)(stored);
        // Read after the preparing setter and before WriteTo, so the later comparison covers only
        // what the tick object itself does.
        const bool other = (material().*q.other)();
        MaterialConditionTick tick = q.tick_of(material());
        EXPECT_EQ(tick.GetTicked(), stored);
        tick.SetTicked(ticked);
        tick.WriteTo(material());
        EXPECT_EQ((material().*q.get)(), ticked);
        EXPECT_EQ((material().*q.other)(), other);
      }
    }
  }
}

TEST_F(MaterialConditionTickTest, ATickNotWrittenLeavesTheProjectAlone) {
  for (const Question& q : kQuestions) {
    // Taken anew for each question and compared as the whole project's bytes, so a stray write to
    // any value they hold shows, not just one to the two Booleans.
    const std::vector<uint8_t> before = app_test::ProjectBytes(params_);
    MaterialConditionTick tick = q.tick_of(material());
    // Inverting the opening value makes the tick differ from the stored one; a setter that wrote
    // straight through would therefore change the bytes.
    tick.SetTicked(!tick.GetTicked());
    EXPECT_EQ(app_test::ProjectBytes(params_), before) << q.name;
  }
}

TEST_F(MaterialConditionTickTest, AnAbsentCrackWidthValueOpensTicked) {
  // A project without the value counts the reinforcement as present, as the checks do.
  material().GetUniObject()->FreeAndNilShortPropertyList();
  // With the list freed the two questions fall back to opposite values: crack width reads as true,
  // surface reinforcement as false.
  EXPECT_TRUE(CrackWidthTick(material()).GetTicked());
  EXPECT_FALSE(SurfaceReinforcementTick(material()).GetTicked());
}

// The fake source turns an id into its own text, 60047 into "<60047>", so the test pins which id
// fills which field without any language table. Both questions share the ids of Ok and Cancel.
TEST(MaterialConditionTextsTest, TextsComeById) {
  const auto fake = [](int32_t id) { return "<" + std::to_string(id) + ">"; };
  const MaterialConditionTexts surface = SurfaceReinforcementTextsOf(fake);
  EXPECT_EQ(surface.Caption, "<60047>");
  EXPECT_EQ(surface.Group, "<30048>");
  EXPECT_EQ(surface.Explanation, "<90050>");
  EXPECT_EQ(surface.Tick, "<30049>");
  EXPECT_EQ(surface.Ok, "<160004>");
  EXPECT_EQ(surface.Cancel, "<20002>");
  const MaterialConditionTexts crack = CrackWidthTextsOf(fake);
  EXPECT_EQ(crack.Caption, "<190027>");
  EXPECT_EQ(crack.Group, "<60013>");
  EXPECT_EQ(crack.Explanation, "<190016>");
  EXPECT_EQ(crack.Tick, "<190031>");
  EXPECT_EQ(crack.Ok, "<160004>");
  EXPECT_EQ(crack.Cancel, "<20002>");
}

}  // namespace
}  // namespace app
