/*
 * Checks how a picker's answer reaches the project's geometry through StoreLanglochChoice, and
 * what FinishLayoutEdit still does when it gets no hooks. The hooks of the fixture log into
 * calls_, so a stored choice shows as an exact sequence of entries and an unstored one as an empty
 * log.
 */
#include "app/dialogs/layout_edit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/project_test_fixture.h"

namespace app {
namespace {

using Calls = std::vector<std::string>;
const Calls kStoredCalls = {"layout rules", "current anchor", "changed 10011"};

class LayoutEditTest : public app_test::ProjectTest {};

TEST_F(LayoutEditTest, APickerChoiceIsWrittenIntoTheGeometry) {
  struct Case {
    const char* name;
    bool langloch_mode;
    TLanglochChoice choice;
    uint8_t typ;       // afterwards
    int32_t langloch;  // afterwards
    bool stored;
  } cases[] = {
      {"other slotted holes", true, {true, 6, 771}, 6, 771, true},
      {"no slotted holes", true, {true, 6, 0}, 6, 0, true},
      {"the same slotted holes", true, {true, 6, 66}, 6, 66, false},
      {"another layout clears the slotted holes", false, {true, 4, 0}, 4, 0, true},
      {"the same layout keeps them", false, {true, 6, 0}, 6, 66, false},
      {"slotted-hole picker closed without a choice", true, {false, 6, 0}, 6, 66, false},
      {"layout picker closed without a choice", false, {false, 6, 0}, 6, 66, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Stored rows alter these values, so each row starts again from type 6 with 66; otherwise the
    // third row would meet the 0 left by the second.
    geometrie().SetTyp(6);
    geometrie().SetLanglochvalue(66);
    params_.SetLastChangedItem(-1);
    calls_.clear();

    EXPECT_EQ(StoreLanglochChoice(params_, c.langloch_mode, c.choice, recording_hooks()), c.stored);
    EXPECT_EQ(geometrie().GetTyp(), c.typ);
    EXPECT_EQ(geometrie().GetLanglochvalue(), c.langloch);
    EXPECT_EQ(calls_, c.stored ? kStoredCalls : Calls{});
    EXPECT_EQ(params_.GetLastChangedItem(), c.stored ? 10011 : -1);
  }
}

// The entry appears although the hooks are empty, so it reaches calls_ by another way than the
// hooks.
TEST_F(LayoutEditTest, FinishingWithoutHooksStillMarksTheProjectChanged) {
  FinishLayoutEdit(params_, true, {});
  EXPECT_EQ(calls_, Calls{"changed 10011"});
  EXPECT_TRUE(params_.GetChanged());
}

}  // namespace
}  // namespace app
