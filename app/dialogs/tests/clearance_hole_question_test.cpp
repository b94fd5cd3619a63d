// The clearance-hole question: what each answer stores, the standard table and the grid's
// row height.

#include "app/dialogs/clearance_hole_question.h"

#include <gtest/gtest.h>

#include <string>

#include "app/tests/project_fixture.h"
#include "objectlist/core/unilist_errors.h"

namespace app {
namespace {

// Adds nothing to ProjectFixture; TEST_F only needs a class that joins it with testing::Test.
class ClearanceHoleQuestionTest : public testing::Test, public app_test::ProjectFixture {};

TEST_F(ClearanceHoleQuestionTest, EachAnswerStoresItsValues) {
  struct Case {
    int32_t answer;
    bool hole_ok_before;
    bool filled_before;
    bool written;
    bool hole_ok;
    bool filled;
  };
  // Yes sets the hole flag and leaves the filling alone, No clears both, and every other answer,
  // mrOk included, counts as no answer.
  const Case cases[] = {
      {objectlist::mrYes, false, true, true, true, true},  // Yes keeps the filled holes
      {objectlist::mrYes, false, false, true, true, false},
      {objectlist::mrNo, true, true, true, false, false},  // No clears them
      {objectlist::mrNo, true, false, true, false, false},
      {objectlist::mrCancel, true, true, false, true, true},
      {objectlist::mrCancel, false, false, false, false, false},
      {0, false, true, false, false, true},  // the window closed without an answer
      {objectlist::mrOk, false, true, false, false, true},
  };
  for (const Case& c : cases) {
    geometrie().SetDurchgangslochOk(c.hole_ok_before);
    geometrie().SetLochMitMoertelGefuellt(c.filled_before);
    // Taken after the start values are set, so it holds exactly the state the answer is applied
    // to.
    const std::vector<uint8_t> before = app_test::ProjectBytes(params_);
    SCOPED_TRACE(c.answer);
    EXPECT_EQ(ApplyClearanceHoleAnswer(c.answer, geometrie()), c.written);
    EXPECT_EQ(geometrie().GetDurchgangslochOk(), c.hole_ok);
    EXPECT_EQ(geometrie().GetLochMitMoertelGefuellt(), c.filled);
    // For an answer that writes nothing, matching flags are not enough: the bytes show that the
    // rest of the project stayed as well.
    if (!c.written) {
      EXPECT_EQ(app_test::ProjectBytes(params_), before);
    }
  }
}

TEST(ClearanceHoleTableTest, HoldsTheTwelveStandardPairs) {
  // Joining the pairs into one string checks number, order and values at once. The hole exceeds
  // the anchor by 1 up to 8, by 2 from 10 to 24 and by 3 for 27 and 30.
  std::string pairs;
  for (const ClearanceHoleDiameters& d : kClearanceHoleTable)
    pairs += std::to_string(d.Anchor) + "/" + std::to_string(d.Hole) + " ";
  EXPECT_EQ(pairs, "6/7 8/9 10/12 12/14 14/16 16/18 18/20 20/22 22/24 24/26 27/30 30/33 ");
}

TEST(ClearanceHoleTableTest, RowHeightIsTwentyPixelsAtNinetySixRoundedUp) {
  // The height is 20 * ppi / 96, rounded up: 97 gives 20.2 and must become 21, where rounding to
  // the nearest would give 20. 120 gives exactly 25 and stays.
  const std::pair<int32_t, int32_t> cases[] = {{96, 20},  {120, 25}, {144, 30}, {72, 15},
                                               {100, 21}, {97, 21},  {192, 40}};
  for (const auto& [ppi, height] : cases) EXPECT_EQ(ClearanceHoleRowHeight(ppi), height) << ppi;
}

TEST(ClearanceHoleTextsTest, RowTitlesCarryTheUnit) {
  // Brackets mark what was looked up by id; the " [mm]" outside them is added to the two row
  // titles.
  const ClearanceHoleTexts texts =
      ClearanceHoleTextsOf([](int32_t id) { return "<" + std::to_string(id) + ">"; });
  EXPECT_EQ(texts.Caption, "<50048>");
  EXPECT_EQ(texts.Group, "<60013>");
  EXPECT_EQ(texts.Explanation, "<50050>");
  EXPECT_EQ(texts.AnchorRow, "<50038> [mm]");
  EXPECT_EQ(texts.HoleRow, "<130006> [mm]");
  EXPECT_EQ(texts.Yes, "<110001>");
  EXPECT_EQ(texts.No, "<150005>");
  EXPECT_EQ(texts.Cancel, "<20002>");
}

}  // namespace
}  // namespace app
