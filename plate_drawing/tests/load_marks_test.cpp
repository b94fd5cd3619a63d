// The load marks: which components are shown, where their arrows stand and point, what their
// labels say, and which are hidden because the anchor group cannot take them.

#include "plate_drawing/load_marks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anchormodel/datenformat.h"
#include "plate_drawing/tests/plate_drawing_fixture.h"

namespace plate_drawing {
namespace {

using test_support::PlateDrawingTest;

// Slot bits 0, 1, 8 and 9.
constexpr int32_t kOneRowTakesVy = 0b11'0000'0011;

class LoadMarksTest : public PlateDrawingTest {
 protected:
  anchormodel::TCustomBelastung& loads() { return *params_.GetBelastung(); }
  anchormodel::TCustomLastenPositions& signs() { return *params_.GetPosLasten(); }
  std::vector<LoadMark> marks(
      const platform::TFormatSettings& Settings = platform::TFormatSettings::Invariant()) {
    return LoadMarks(params_, Settings);
  }
  // The marks are computed anew on each call, so a change to the project shows at once, and the
  // result is a copy.
  LoadMark mark(const std::string& LabelName) {
    for (LoadMark& m : marks()) {
      if (m.LabelName == LabelName) return m;
    }
    // An ASSERT cannot be used in a function that returns a value. The failure is recorded and an
    // empty mark returned, so the test runs on.
    ADD_FAILURE() << "no mark " << LabelName;
    return {};
  }
};

// Each coordinate is compared with a tolerance of a few rounding steps, where comparing whole
// points would be exact.
void ExpectPoint(const cad::TPoint3D& Actual, const cad::TPoint3D& Expected, const char* What) {
  EXPECT_DOUBLE_EQ(Actual.x, Expected.x) << What;
  EXPECT_DOUBLE_EQ(Actual.y, Expected.y) << What;
  EXPECT_DOUBLE_EQ(Actual.z, Expected.z) << What;
}

TEST_F(LoadMarksTest, APushingDesignTensionIsShownWithoutSignFromTheFarEndDownwards) {
  loads().SetBemessungswerte(true);
  // Forces are entered in newtons and shown in kilonewtons. The label drops the minus sign, as the
  // direction of the arrow already tells it.
  loads().SetN(-25000);
  signs().SetNd(-1);
  const LoadMark nd = mark("katBemessungslastenNd");
  EXPECT_EQ(nd.Text, "Nd = 25 kN");
  // h' is the plate thickness 20.
  ExpectPoint(nd.P, {0, 0, 220}, "anchor point");
  ExpectPoint(nd.Direction, {0, 0, -1}, "direction");
  ExpectPoint(nd.LabelPoint, {30, 0, 140}, "label");
  EXPECT_EQ(nd.LabelSortOrder, 10034);
  EXPECT_EQ(nd.ArrowSortOrder, 10084);
  EXPECT_TRUE(nd.Straight);
}

TEST_F(LoadMarksTest, ValuesKeepThreeSignificantDigitsInTheUsersFormat) {
  struct Case {
    double n;
    bool german;
    const char* text;
  };
  const Case cases[] = {
      {12345, false, "Nd = 12.3 kN"},
      {12345, true, "Nd = 12,3 kN"},
      {1234000, false, "Nd = 1.23E003 kN"},
      {-500, false, "Nd = 0.5 kN"},
  };
  for (const Case& c : cases) {
    loads().SetN(c.n);
    const platform::TFormatSettings settings =
        c.german ? platform::TFormatSettings::German() : platform::TFormatSettings::Invariant();
    // Index 0 is Nd. 1234000 N is 1234 kN, which has more digits before the point than the three
    // kept, so it turns to exponent form; 0.5 shows that no zeros are filled in.
    EXPECT_EQ(marks(settings)[0].Text, c.text) << c.n;
  }
  // Moments are entered in newton millimetres, so 5000000 reads as 5 kNm.
  loads().SetMx(5000000);
  EXPECT_EQ(mark("katBemessungslastenMxd").Text, "Mxd = 5 kNm");
  EXPECT_FALSE(mark("katBemessungslastenMxd").Straight);
}

TEST_F(LoadMarksTest, DesignModeShowsSixComponentsCharacteristicModeTwelve) {
  loads().SetBemessungswerte(true);
  ASSERT_EQ(marks().size(), 6U);
  EXPECT_EQ(marks()[5].LabelName, "katBemessungslastenMzd");
  loads().SetBemessungswerte(false);
  loads().SetNg(7000);
  // A factored label would read 9.45 kN, so the factor must differ from 1 for this check to mean
  // anything.
  loads().SetGammag(1.35);
  const std::vector<LoadMark> all = marks();
  ASSERT_EQ(all.size(), 12U);
  EXPECT_EQ(all[0].Text, "Ng = 7 kN");  // the entered value, unfactored
  EXPECT_EQ(all[0].LabelSortOrder, 10065);
  EXPECT_EQ(all[11].LabelName, "katVeraenderlicheLastenMzq");
  // The twelve are two runs of six, the variable loads after the permanent ones, so the last is Mz
  // of the variable loads.
  EXPECT_EQ(all[11].ArrowSortOrder, 10101);
  EXPECT_EQ(all[11].Colour, 7);
}

TEST_F(LoadMarksTest, LoadsTheGroupCannotTakeAreHidden) {
  // Layout 6, one row slotted along y and the other along z: only one row takes Vy, and that
  // row lies off the load's line.
  geometrie().SetLanglochvalue(kOneRowTakesVy);
  // Vy stays hidden even for a centred load, because rows that slide in different directions never
  // take it together.
  EXPECT_FALSE(mark("katBemessungslastenVyd").Visible);
  EXPECT_TRUE(mark("katBemessungslastenNd").Visible);
  // Only a single anchor can be without plate.
  geometrie().SetTyp(1);
  // The anchor list has to match the layout, so type 1 gets exactly one anchor, at the centre.
  SetAnchors({{0, 0}});
  geometrie().SetAnkerplatteVorhanden(false);
  EXPECT_FALSE(mark("katBemessungslastenMyd").Visible);
  EXPECT_FALSE(mark("katBemessungslastenMzd").Visible);
}

TEST_F(LoadMarksTest, TheRebuildDrawsALabelAndAnArrowConstructionPerComponent) {
  // The slots are set before Init, so the first build already has to apply the rule.
  geometrie().SetLanglochvalue(kOneRowTakesVy);
  drawing_->Init();
  const cad::TUniversalCADObject& label = Node("katBemessungslastenVyd");
  const cad::TUniversalCADObject& arrow = Node("katBemessungslastenVyd_Pfeil");
  EXPECT_EQ(label.GetSortOrder(), 10035);
  EXPECT_EQ(arrow.GetSortOrder(), 10085);
  EXPECT_TRUE(label.GetShellFang());
  EXPECT_TRUE(arrow.GetShellFang());
  // A refused load keeps both its constructions in the document and only switches them invisible,
  // label and arrow alike. That is why Node still finds them.
  EXPECT_FALSE(label.GetVisible());
  EXPECT_FALSE(arrow.GetVisible());
  EXPECT_TRUE(Node("katBemessungslastenNd_Pfeil").GetVisible());
}

}  // namespace
}  // namespace plate_drawing
