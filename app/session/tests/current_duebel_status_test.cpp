// The current anchor's verdicts by utilisation: icon and label agree, from 0 to 100 % exactly;
// a negative value is unsuitable.

#include "app/session/current_duebel_status.h"

#include <gtest/gtest.h>

#include <string>

#include "language/text_ids.h"

namespace app {
namespace {

using anchormodel::dsNotOk;
using anchormodel::dsOk;

// The limit is tested from both sides without rounding: 100.00 is suitable and 100.01 is not.
// 100.4 would pass if it were rounded to a whole number first, and -0.2 if its fraction were cut
// off, so both are listed as unsuitable.
TEST(CurrentDuebelStatusTest, UtilisationGivesIconAndLabel) {
  struct Case {
    double utilisation;
    anchormodel::TDuebelStatus icon;
    int32_t label;
    uint32_t colour;
  };
  const Case cases[] = {
      {45.27, dsOk, text_id::kAnchorSuitable, kSuitableColour},
      {0, dsOk, text_id::kAnchorSuitable, kSuitableColour},
      {100.00, dsOk, text_id::kAnchorSuitable, kSuitableColour},
      {100.01, dsNotOk, text_id::kAnchorNotSuitable, kNotSuitableColour},
      {100.4, dsNotOk, text_id::kAnchorNotSuitable, kNotSuitableColour},
      {100.5, dsNotOk, text_id::kAnchorNotSuitable, kNotSuitableColour},
      {101.5, dsNotOk, text_id::kAnchorNotSuitable, kNotSuitableColour},
      {-1, dsNotOk, text_id::kAnchorNotSuitable, kNotSuitableColour},
      {-0.2, dsNotOk, text_id::kAnchorNotSuitable, kNotSuitableColour},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utilisation);
    // Icon and label come from two separate functions. Both get the same value, so a limit changed
    // in only one of them fails here.
    EXPECT_EQ(StatusbarImageStateFor(c.utilisation), c.icon);
    const TSuitabilityLabel label = SuitabilityLabelFor(c.utilisation);
    EXPECT_EQ(label.Text, c.label);
    EXPECT_EQ(label.Colour, c.colour);
  }
}

TEST(CurrentDuebelStatusTest, RightTextIsTheUtilisationWithTwoDecimals) {
  // Another text id yields "?", so asking for the wrong text shows in the result.
  const auto text = [](int32_t Id) { return Id == text_id::kUtilisation ? "Auslastung" : "?"; };
  const platform::TFormatSettings point = platform::TFormatSettings::Invariant();
  const platform::TFormatSettings comma = platform::TFormatSettings::German();
  EXPECT_EQ(UtilisationStatusText(45.2683, text, point), "Auslastung: 45.27%");
  EXPECT_EQ(UtilisationStatusText(100, text, point), "Auslastung: 100.00%");
  // The decimal sign follows the settings handed in: 7.1 is padded to two decimals and becomes
  // 7,10 with the German ones.
  EXPECT_EQ(UtilisationStatusText(7.1, text, comma), "Auslastung: 7,10%");
}

}  // namespace
}  // namespace app
