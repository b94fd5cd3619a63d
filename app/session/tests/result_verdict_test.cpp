// One verdict on a utilisation across the main window: the result overview's row, the status
// bar's icon and the short result's label.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "app/session/current_duebel_status.h"
#include "app/trees/tests/result_tree_fixture.h"
#include "language/text_ids.h"

namespace app::test_support {
namespace {

using ResultVerdictTest = ResultTreeFixture;

// One verdict on a utilisation wherever the main window shows it: the overview's row, the
// status bar's icon and the short result's label. A negative utilisation (the anchor does not
// suit the system) and NaN pass nowhere.
TEST_F(ResultVerdictTest, OverviewStatusBarAndLabelGiveOneVerdict) {
  struct Case {
    double auslastung;
    bool admissible;
    int32_t overview_text;
  };
  const Case cases[] = {
      {-1, false, 50043},      {0, true, 50032},       {100, true, 50032},
      {100.004, false, 50033}, {100.01, false, 50033}, {std::nan(""), false, 50043},
  };
  tick({"SAMPLE-EU M12 5.8"});
  calculate_and_build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.auslastung);
    item_result(0)->SetMaxAuslastung(c.auslastung);
    handler_->BuildResultOverviewTree(&overview_);
    ASSERT_EQ(overview_.ChildrenOf(nullptr).size(), 1u);
    const ResultOverviewNode* row = overview_.ChildrenOf(nullptr)[0].get();
    EXPECT_EQ(row->Data.Row->GetStatus_X(), c.admissible);
    EXPECT_EQ(cell(row, 6), text(c.overview_text));
    EXPECT_EQ(StatusbarImageStateFor(c.auslastung),
              c.admissible ? anchormodel::dsOk : anchormodel::dsNotOk);
    EXPECT_EQ(SuitabilityLabelFor(c.auslastung).Text,
              c.admissible ? text_id::kAnchorSuitable : text_id::kAnchorNotSuitable);
  }
}

}  // namespace
}  // namespace app::test_support
