// The anchor-bending dialog's rules over a real project: what it opens with, what every
// choice shows, what it stores, and that nothing is stored before WriteTo.

#include "app/dialogs/anchor_bending_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "app/tests/non_finite_values.h"
#include "app/tests/project_fixture.h"
#include "platform/exception.h"

namespace app {
namespace {

using app_test::kInf;
using app_test::kNaN;

class AnchorBendingSettingsTest : public testing::Test, public app_test::ProjectFixture {
 protected:
  // Writes straight into the geometry, past the dialog class, so that a test can start from values
  // the slider itself cannot produce, such as an αM of 1.25 or not a number.
  void store(bool Bending, int32_t Thickness, bool Clamping, double Alpham) {
    geometrie().SetbiegungNotwendig(Bending);
    geometrie().SetDicke_NichttragendeSchicht(Thickness);
    geometrie().SetKlemmung(Clamping);
    geometrie().SetAlpham(Alpham);
  }
};

TEST_F(AnchorBendingSettingsTest, OpensWithTheProjectsValues) {
  // conditions_met is the opposite of the stored bending flag: bending that is needed means the
  // conditions for leaving it out are not met.
  struct Case {
    bool bending;
    int32_t thickness;
    bool clamping;
    double alpham;
    bool conditions_met;
    const char* thickness_text;
    int position;
  };
  // The slider counts tenths above 1.0, so 1.3 opens at position 3 and 2.0 at 10. For the halves,
  // 1.25 lies at 2.5 and goes to 2, while 1.35 lies at 3.5 and goes to 4.
  const Case cases[] = {
      {false, 0, false, 1.0, true, "0", 0},
      {true, 25, true, 1.3, false, "25", 3},
      {true, 40, false, 2.0, false, "40", 10},
      // The nearest tenth, halves to the even position.
      {true, 0, false, 1.25, false, "0", 2},
      {true, 0, false, 1.35, false, "0", 4},
      {true, 0, false, 1.04, false, "0", 0},
      {true, 0, false, 1.96, false, "0", 10},
      // Values the slider cannot show open at its nearest end; not a number as 1.0.
      {true, 0, false, 0.0, false, "0", 0},
      {true, 0, false, 2.6, false, "0", 10},
      {true, 0, false, -kInf, false, "0", 0},
      {true, 0, false, kInf, false, "0", 10},
      {true, 0, false, kNaN, false, "0", 0},
  };
  for (const Case& c : cases) {
    store(c.bending, c.thickness, c.clamping, c.alpham);
    // Built after store(), so that it opens with this case's values and carries nothing over from
    // the case before.
    const AnchorBendingSettings settings(geometrie());
    SCOPED_TRACE(c.alpham);
    EXPECT_EQ(settings.GetConditionsMet(), c.conditions_met);
    EXPECT_EQ(settings.GetThicknessText(), c.thickness_text);
    EXPECT_EQ(settings.GetClamping(), c.clamping);
    EXPECT_EQ(settings.GetPosition(), c.position);
  }
}

TEST_F(AnchorBendingSettingsTest, WithoutPlateBendingReadsAsNotNeeded) {
  geometrie().SetTyp(1);
  geometrie().SetAnkerplatteVorhanden(false);
  // The flag is set last and says that bending is needed, so the expected answer can only come
  // from layout type 1 having no plate, not from an earlier setter having cleared the flag.
  geometrie().SetbiegungNotwendig(true);
  EXPECT_TRUE(AnchorBendingSettings(geometrie()).GetConditionsMet());
}

TEST_F(AnchorBendingSettingsTest, EachPositionShowsItsValuePictureAndHint) {
  struct Case {
    int position;
    const char* formula;
    const char* picture;
    int32_t text;
  };
  // Each end of the slider has a picture and hint of its own and the positions between share a
  // third pair; 1 and 9 are tested because they are the outermost of these. The decimal comma
  // comes from the German settings passed in below.
  const Case cases[] = {
      {0, "\\#a\\\\{| m} = 1,0", "FINALALPHAGLEICH1", 90020},
      {1, "\\#a\\\\{| m} = 1,1", "FINALALPHAGROESSER1", 90022},
      {3, "\\#a\\\\{| m} = 1,3", "FINALALPHAGROESSER1", 90022},
      {9, "\\#a\\\\{| m} = 1,9", "FINALALPHAGROESSER1", 90022},
      {10, "\\#a\\\\{| m} = 2,0", "FINALALPHAGLEICH2", 90021},
  };
  AnchorBendingSettings settings(geometrie());
  // The hint exists only while bending is considered, so the loop needs this state at the start of
  // every pass.
  settings.SetConditionsMet(false);
  for (const Case& c : cases) {
    settings.SetPosition(c.position);
    SCOPED_TRACE(c.position);
    EXPECT_EQ(settings.AlphamFormula(platform::TFormatSettings::German()), c.formula);
    // The picture name is a C string; EXPECT_STREQ compares its characters, where EXPECT_EQ would
    // compare two addresses.
    EXPECT_STREQ(settings.RestraintPicture(), c.picture);
    EXPECT_EQ(settings.RestraintTextId(), c.text);
    // The picture stays when bending is not considered; the hint goes.
    settings.SetConditionsMet(true);
    EXPECT_STREQ(settings.RestraintPicture(), c.picture);
    EXPECT_EQ(settings.RestraintTextId(), std::nullopt);
    // Switched back for the next position, whose hint has to show again.
    settings.SetConditionsMet(false);
  }
  // The last case left the slider at 10, so this is the same value 2.0 with the separator of other
  // settings.
  EXPECT_EQ(settings.AlphamFormula(platform::TFormatSettings::Invariant()), "\\#a\\\\{| m} = 2.0");
}

TEST_F(AnchorBendingSettingsTest, PositionsOutsideTheSliderAreKeptAtItsEnds) {
  // One object takes both excursions: -3 ends at 0, then 12 ends at 10, which gives 1.0 + 10 / 10
  // = 2.0 and not the 2.2 that an unlimited position would mean.
  AnchorBendingSettings settings(geometrie());
  settings.SetPosition(-3);
  EXPECT_EQ(settings.GetPosition(), 0);
  settings.SetPosition(12);
  EXPECT_EQ(settings.GetPosition(), 10);
  EXPECT_DOUBLE_EQ(settings.Alpham(), 2.0);
}

TEST_F(AnchorBendingSettingsTest, ClampingPictureFollowsTheTick) {
  // Both states are set explicitly, so the result does not depend on the tick the project happens
  // to open with.
  AnchorBendingSettings settings(geometrie());
  settings.SetClamping(true);
  EXPECT_STREQ(settings.ClampingPicture(), "FINALDUEBELMITKLEMMUNG");
  settings.SetClamping(false);
  EXPECT_STREQ(settings.ClampingPicture(), "FINALDUEBELOHNEKLEMMUNG");
}

TEST_F(AnchorBendingSettingsTest, ClampingNeedsBendingOverALayer) {
  struct Case {
    bool conditions_met;
    const char* thickness;
    bool allowed;
  };
  // Only a layer thicker than 0 together with unmet conditions allows clamping. The unreadable "x"
  // and the negative "-5" count as no layer here and do not throw, unlike in WriteTo.
  const Case cases[] = {
      {false, "5", true}, {false, "0", false},  {false, "", false},
      {true, "5", false}, {false, "-5", false}, {false, "x", false},
  };
  AnchorBendingSettings settings(geometrie());
  for (const Case& c : cases) {
    settings.SetConditionsMet(c.conditions_met);
    settings.SetThicknessText(c.thickness);
    EXPECT_EQ(settings.ClampingAllowed(), c.allowed)
        << c.conditions_met << " '" << c.thickness << "'";
  }
}

TEST_F(AnchorBendingSettingsTest, LayerThicknessEntries) {
  // No value means the entry is refused, while an empty or blank entry is a valid 0. Both limits,
  // 0 and 10000, belong to the range, and 99999999999, too large for 32 bits, is refused and does
  // not wrap round. Blanks are accepted in front of the number but not behind it.
  const std::pair<const char*, std::optional<int32_t>> cases[] = {
      {"0", 0},
      {"12", 12},
      {"  12", 12},
      {"+7", std::nullopt},
      {"", 0},
      {"   ", 0},
      {"10000", 10000},
      {"-0", std::nullopt},  // no minus where no value is negative, as in the cells
      {"-1", std::nullopt},
      {"10001", std::nullopt},
      {"99999999999", std::nullopt},
      // A point and a comma alike, as in the cells; a fraction rounds half to even.
      {"1,5", 2},
      {"1.5", 2},
      {"2,5", 2},
      {"12,7", 13},
      {"1,2,3", std::nullopt},
      {"12 ", std::nullopt},
      {"abc", std::nullopt},
      {"$10", std::nullopt},
      {"-", std::nullopt},
  };
  // The comparison is between optionals, so a refused entry and a thickness of 0 are told apart.
  for (const auto& [text, thickness] : cases) EXPECT_EQ(LayerThicknessOf(text), thickness) << text;
}

TEST_F(AnchorBendingSettingsTest, WritesEveryValueShown) {
  struct Case {
    bool conditions_met;
    const char* thickness;
    bool clamping;
    int position;
    bool bending;
    int32_t stored_thickness;
    bool stored_clamping;
    double alpham;
  };
  const Case cases[] = {
      {false, "20", true, 3, true, 20, true, 1.3},
      {false, "20", false, 10, true, 20, false, 2.0},
      // Conditions met: bending is off, but thickness, clamping and αM are kept as shown.
      {true, "15", true, 7, false, 15, true, 1.7},
      // Without a layer nothing is clamped: a tick left from before, greyed out and beyond the
      // user's reach, would shorten the lever arm unseen.
      {false, "0", true, 0, true, 0, false, 1.0},
      {false, "", false, 5, true, 0, false, 1.5},
  };
  for (const Case& c : cases) {
    // Bending, thickness and αM start with values the case does not expect, so a field that
    // WriteTo left out would fail. Clamping starts opposite to the tick.
    store(!c.bending, 99, !c.clamping, 1.8);
    AnchorBendingSettings settings(geometrie());
    settings.SetConditionsMet(c.conditions_met);
    settings.SetThicknessText(c.thickness);
    settings.SetClamping(c.clamping);
    settings.SetPosition(c.position);
    settings.WriteTo(geometrie());
    SCOPED_TRACE(c.thickness);
    EXPECT_EQ(geometrie().GetbiegungNotwendig(), c.bending);
    EXPECT_EQ(geometrie().GetDicke_NichttragendeSchicht(), c.stored_thickness);
    EXPECT_EQ(geometrie().GetKlemmung(), c.stored_clamping);
    // αM is derived from a slider position and may differ from the literal in the last bits;
    // EXPECT_DOUBLE_EQ tolerates up to four units in the last place.
    EXPECT_DOUBLE_EQ(geometrie().GetAlpham(), c.alpham);
  }
}

TEST_F(AnchorBendingSettingsTest, ARefusedThicknessWritesNothing) {
  store(true, 12, true, 1.4);
  // The bytes of the whole project are compared, so a write to any stored value before the refusal
  // would show, not only one to the thickness.
  const std::vector<uint8_t> before = app_test::ProjectBytes(params_);
  // One entry below the range, one above it and one that is no number.
  for (const char* text : {"-3", "10001", "1,5,0"}) {
    AnchorBendingSettings settings(geometrie());
    // Both choices differ from what is stored (bending needed, αM 1.4), so writing either before
    // the thickness is checked would change the bytes. Meeting the conditions does not excuse a
    // bad thickness, although bending is then off.
    settings.SetConditionsMet(true);
    settings.SetPosition(9);
    settings.SetThicknessText(text);
    EXPECT_THROW(settings.WriteTo(geometrie()), platform::EConvertError) << text;
    EXPECT_EQ(app_test::ProjectBytes(params_), before) << text;
  }
}

TEST_F(AnchorBendingSettingsTest, ChoicesWithoutWriteToLeaveTheProjectAlone) {
  store(true, 12, true, 1.4);
  const std::vector<uint8_t> before = app_test::ProjectBytes(params_);
  AnchorBendingSettings settings(geometrie());
  // Each of the four choices differs from the stored state: needed bending, 12, clamped and
  // position 4. A setter that wrote through to the project would therefore be caught.
  settings.SetConditionsMet(true);
  settings.SetThicknessText("30");
  settings.SetClamping(false);
  settings.SetPosition(10);
  EXPECT_EQ(app_test::ProjectBytes(params_), before);
}

TEST(AnchorBendingTextsTest, TextsComeByIdAndTheThicknessLabelIsComposed) {
  const AnchorBendingTexts texts =
      AnchorBendingTextsOf([](int32_t id) { return "<" + std::to_string(id) + ">"; });
  EXPECT_EQ(texts.Caption, "<50035>");
  EXPECT_EQ(texts.ConditionsGroup, "<30011>");
  EXPECT_EQ(texts.Explanation, "<50053>");
  EXPECT_EQ(texts.ConditionsMet, "<30012>");
  EXPECT_EQ(texts.SettingsGroup, "<60007>");
  EXPECT_EQ(texts.LayerHint, "<90023>");
  // Composed of two looked-up texts and a fixed ending; the unit below has no brackets because it
  // is not looked up.
  EXPECT_EQ(texts.Thickness, "<50017> <270004> d =");
  EXPECT_EQ(texts.ThicknessUnit, "mm");
  EXPECT_EQ(texts.Clamping, "<120023>");
  EXPECT_EQ(texts.Ok, "<160004>");
  EXPECT_EQ(texts.Cancel, "<20002>");
}

}  // namespace
}  // namespace app
