// The builders' rows as they print: with the texts of the built German language library.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "anchormodel/datenformat.h"
#include "anchormodel/datenformat_container.h"
#include "anchormodel/project_container.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "platform/tests/test_support.h"
#include "program_base/language_manager.h"
#include "report/report_build.h"

namespace report {
namespace {

// Runs the report builders on a small hand-made product and compares the rows and objects they
// leave in data_ with the German wording. The fixture keeps the parameters, the product list and
// the language resources. A test adjusts them, takes a Context(), calls a builder and reads the
// grid back through Rows(). The context sees later changes to params_, so one context serves
// several builds within a test.
class ReportGermanTextsTest : public testing::Test {
 protected:
  ReportGermanTextsTest() {
    UseKind(1002);
    params_.GetGeometrie()->Seth(14.2);
  }

  // Replaces the product instead of adding one: the list is emptied first, so record_ and the
  // parameters' current product must both be set again here.
  void UseKind(int32_t Kind) {
    products_.Clear();
    record_ = products_.NewItem(1, 0, Kind, "Anker");
    record_->SetShortPropValue_Double(12, 3);    // diameter
    // The value comes first and the property number second: the torque is 20, which is what the
    // torque row is expected to print.
    record_->SetShortPropValue_LongInt(20, 21);  // installation torque
    params_.SetCurDuebel(record_);
  }
  TReportContext Context() {
    return TReportContext{
        data_, params_, texts_.GetGetRes(), platform::TFormatSettings::German(), {}, "", ""};
  }
  static std::vector<std::string> Rows(const cad::TStringGrid& Grid) {
    std::vector<std::string> rows;
    // The last grid row is left out: a grid of 3 rows gives 2 strings, and a grid of 1 row or none
    // gives an empty result.
    for (int32_t row = 0; row + 1 < Grid.GetRowCount(); ++row) {
      rows.push_back(Grid.GetCells(0, row) + "|" + Grid.GetCells(1, row) + "|" +
                     Grid.GetCells(2, row));
    }
    return rows;
  }
  static bool HasRowStartingWith(const cad::TStringGrid& Grid, const std::string& Start) {
    for (const std::string& row : Rows(Grid)) {
      // Searching backwards from position 0 can match only at the very start, which makes this a
      // prefix test.
      if (row.rfind(Start, 0) == 0) return true;
    }
    return false;
  }
  const TReportComponent& Object(const std::string& Name) {
    return *data_.Report().FindObject(Name);
  }

  // Declared before texts_, whose initializer needs this folder's path; being destroyed in reverse
  // order, the folder also outlives the texts.
  platform_test::TempFolder folder_;
  program_base::TGetResources texts_{program_base::lng_deu,
                                     {GERMAN_LANGUAGE_DIR, GERMAN_LANGUAGE_DIR, folder_.str()}};
  TReportData data_;
  anchormodel::TParameters params_;
  objectlist::TUniversalList products_;
  objectlist::TUniversalObject* record_ = nullptr;
};

TEST_F(ReportGermanTextsTest, TheGermanLibraryIsTheOneLoaded) {
  EXPECT_EQ(texts_.GetErrorState(), program_base::esNoError);
}

TEST_F(ReportGermanTextsTest, TR029AnchorsNameTheirDrillHole) {
  UseKind(1015);
  TReportContext c = Context();
  for (const auto& [flooded, row] : {std::pair{false, "Bohrloch|Bohrloch trocken oder feucht|"},
                                     std::pair{true, "Bohrloch|Bohrloch wassergefüllt|"}}) {
    params_.GetGeometrie()->SetFloodedBoreHole(flooded);
    BuildAnchorData(c);
    // The whole row is compared, including the bar after the second cell: the third cell has to be
    // empty.
    const std::vector<std::string> rows = Rows(data_.FDataDuebel);
    EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << row;
  }
  UseKind(1002);
  // The same data is built once more, so the drill hole row of the previous kind must also have
  // been cleared away.
  BuildAnchorData(c);
  EXPECT_FALSE(HasRowStartingWith(data_.FDataDuebel, "Bohrloch|"));
}

// Reinforcing bar is set without a torque: its row is left out although the product has one.
TEST_F(ReportGermanTextsTest, ReinforcingBarHasNoInstallationTorque) {
  TReportContext c = Context();
  BuildAnchorData(c);
  EXPECT_TRUE(HasRowStartingWith(data_.FDataDuebel, "Material|A4-80|"));
  // Establishes that the row exists beforehand; otherwise its absence below would prove nothing
  // about property 194.
  EXPECT_TRUE(HasRowStartingWith(data_.FDataDuebel, "Montagedrehmoment, T<sub>inst</sub>|20|Nm"));
  record_->SetShortPropValue_Boolean(true, 194);  // BSt 500
  BuildAnchorData(c);
  EXPECT_TRUE(HasRowStartingWith(data_.FDataDuebel, "Material|BSt 500|"));
  EXPECT_FALSE(HasRowStartingWith(data_.FDataDuebel, "Montagedrehmoment"));
}

TEST_F(ReportGermanTextsTest, NoArticleMessageEndsWithEmptyParentheses) {
  TReportContext c = Context();
  BuildAnchorData(c);
  EXPECT_EQ(Object("MemoSummaryDuebelDaten").Text,
            "Für die gewählte Region ist kein Artikel verfügbar! ()");
  EXPECT_TRUE(Object("FooterDuebelDaten").Visible);
  EXPECT_FALSE(Object("masterArtikelDaten").Visible);
}

TEST_F(ReportGermanTextsTest, PlateThicknessVerdicts) {
  struct Case {
    int32_t Profile;
    double Required;
    std::string First;
    size_t Rows;
    uint32_t Colour;
  };
  // The chosen thickness is 15 mm, as the second text shows. A requirement of 15.5 exceeds it and
  // is printed as 16; a requirement of 15 equals it and still passes. Without a profile no verdict
  // is given.
  const Case cases[] = {
      {1, 15.5, "Die erforderliche Ankerplattendicke von 16 mm ist nicht eingehalten.||", 2,
       0xFF0000},
      {1, 15,
       "Die gewählte Ankerplattendicke von 15 mm ist größer als die erforderliche von 15 mm.||", 1,
       0x008000},
      {0, 15,
       "Die Bemessung der Ankerplatte kann aufgrund der fehlenden Angabe zum befestigten Profil "
       "nicht vorgenommen werden. Sie ist vom Planer gesondert vozunehmen.||",
       1, 0x000000},
  };
  TReportContext c = Context();
  for (const Case& k : cases) {
    params_.GetAnschlussProfil()->SetTypAnschlussprofil(k.Profile);
    params_.GetErgebnis()->SetErfDickeAnkerplatte(k.Required);
    BuildPlateThicknessData(c);
    const std::vector<std::string> rows = Rows(data_.FDataDickeAP);
    // ASSERT ends the test on a wrong count, so rows[0] and rows[1] below are not read from a
    // vector that is too short.
    ASSERT_EQ(rows.size(), k.Rows) << k.First;
    EXPECT_EQ(rows[0], k.First);
    if (k.Rows == 2) {
      EXPECT_EQ(rows[1].rfind("Die Berechnung der erforderlichen", 0), 0u) << rows[1];
    }
    EXPECT_EQ(Object("TextDickeAP").FontColor, k.Colour) << k.First;
  }
}

}  // namespace
}  // namespace report
