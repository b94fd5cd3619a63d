#include "report/report_build.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iomanip>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "anchormodel/bond_strength.h"
#include "anchormodel/datenformat.h"
#include "anchormodel/datenformat_container.h"
#include "anchormodel/interaction.h"
#include "anchormodel/project_container.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "platform/known_folders.h"

namespace report {
namespace {

// Texts are "#id", so that every expected row names its text ids.
std::string T(int32_t Id) {
  return "#" + std::to_string(Id);
}

// The words of a text between blanks.
std::vector<std::string> Words(const std::string& Text) {
  std::istringstream in(Text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The decimals a printed number carries.
size_t Decimals(const std::string& Number) {
  const size_t point = Number.find('.');
  return point == std::string::npos ? 0 : Number.size() - point - 1;
}

class ReportBuildTest : public testing::Test {
 protected:
  ReportBuildTest() { UseKind(1002); }

  void UseKind(int32_t Kind) {
    products_.Clear();
    record_ = products_.NewItem(1, 0, Kind, "Anker");
    params_.SetCurDuebel(record_);
  }
  void Product(int32_t Id, double Value) { record_->SetShortPropValue_Double(Value, Id); }
  TReportContext Context(
      const platform::TFormatSettings& Settings = platform::TFormatSettings::German()) {
    return TReportContext{data_, params_, T, Settings, {}, "", ""};
  }
  static std::string RowText(const cad::TStringGrid& Grid, int32_t Row) {
    return Grid.GetCells(0, Row) + "|" + Grid.GetCells(1, Row) + "|" + Grid.GetCells(2, Row);
  }
  static std::vector<std::string> Rows(const cad::TStringGrid& Grid) {
    std::vector<std::string> rows;
    for (int32_t row = 0; row + 1 < Grid.GetRowCount(); ++row) rows.push_back(RowText(Grid, row));
    return rows;
  }
  // The number of a printed value such as "= 12.34 kN" (a full stop as decimal separator).
  static double Number(const std::string& Printed) {
    EXPECT_EQ(Printed.rfind("= ", 0), 0u) << Printed;
    return std::stod(Printed.substr(2));
  }
  static bool Has(const cad::TStringGrid& Grid, const std::string& Row) {
    for (const std::string& row : Rows(Grid)) {
      if (row == Row) return true;
    }
    return false;
  }
  anchormodel::TGeometrie& G() { return *params_.GetGeometrie(); }
  anchormodel::TErgebnis& R() { return *params_.GetErgebnis(); }
  std::string Memo(const std::string& Name) { return data_.Report().FindObject(Name)->Text; }
  bool Visible(const std::string& Name) { return data_.Report().FindObject(Name)->Visible; }

  TReportData data_;
  anchormodel::TParameters params_;
  objectlist::TUniversalList products_;
  objectlist::TUniversalObject* record_ = nullptr;
};

TEST_F(ReportBuildTest, EdgesOfTenThousandAreNoEdges) {
  for (auto setter : {&anchormodel::TGeometrie::Setc1, &anchormodel::TGeometrie::Setc2,
                      &anchormodel::TGeometrie::Setc3, &anchormodel::TGeometrie::Setc4}) {
    (G().*setter)(10000);
  }
  G().SetisRandLinks(true);
  G().SetisRandRechts(true);
  G().SetisRandUnten(true);
  G().SetisRandOben(true);
  TReportContext c = Context();
  BuildGeometryData(c);
  EXPECT_FALSE(Has(data_.FDataGeometrie, "<b>#190012</b>||"));
  G().Setc3(9999);
  BuildGeometryData(c);
  EXPECT_TRUE(Has(data_.FDataGeometrie, "<b>#190012</b>||"));
  EXPECT_TRUE(Has(data_.FDataGeometrie, "#190004|9999|mm"));
  for (int32_t label : {190001, 190003, 190002}) {
    for (const std::string& row : Rows(data_.FDataGeometrie)) {
      EXPECT_NE(row.rfind(T(label) + "|", 0), 0u) << row;
    }
  }
}

TEST_F(ReportBuildTest, LayoutFourListsItsSpacings) {
  G().SetTyp(4);
  TReportContext c = Context();
  BuildGeometryData(c);
  std::vector<int32_t> labels;
  for (const std::string& row : Rows(data_.FDataGeometrie)) {
    for (int32_t id : {30001, 30002, 30003, 30004, 50001, 50002, 50003, 50004}) {
      if (row.rfind(T(id) + "|", 0) == 0) labels.push_back(id);
    }
  }
  EXPECT_EQ(labels, (std::vector<int32_t>{30001, 30002, 30003, 30004, 50002, 50003}));
}

TEST_F(ReportBuildTest, LoadsPrintAbsoluteWithThreeDecimals) {
  params_.GetBelastung()->SetBemessungswerte(true);
  params_.GetBelastung()->SetN(-12500);
  for (const auto& [settings, text] :
       {std::pair{platform::TFormatSettings::German(), "12,500"},
        std::pair{platform::TFormatSettings::Invariant(), "12.500"}}) {
    TReportContext c = Context(settings);
    BuildLoadData(c);
    EXPECT_EQ(RowText(data_.FDataBelastung, 0), "<b>#30025</b>||");
    EXPECT_EQ(RowText(data_.FDataBelastung, 1), std::string("N<sub>d</sub>|") + text + "|kN");
  }
}

// A fire duration changes every result: the inputs print it beside the loads; without one
// nothing is printed.
TEST_F(ReportBuildTest, TheInputsPrintTheFireDuration) {
  TReportContext c = Context();
  const std::pair<int32_t, std::string> cases[] = {
      {0, ""}, {30, "#70010|R30|"}, {90, "#70010|R90|"}, {120, "#70010|R120|"}};
  for (const auto& [feuer, row] : cases) {
    params_.GetBelastung()->SetFeuer(feuer);
    BuildLoadData(c);
    std::vector<std::string> fire;
    for (const std::string& r : Rows(data_.FDataBelastung)) {
      if (r.rfind("#70010|", 0) == 0) fire.push_back(r);
    }
    std::vector<std::string> expected;
    if (!row.empty()) expected.push_back(row);
    EXPECT_EQ(fire, expected) << feuer;
  }
}

TEST_F(ReportBuildTest, PlateThicknessIsRoundedUp) {
  G().Seth(14.2);
  G().Sete(5);
  TReportContext c = Context();
  BuildAnchorBendingData(c);
  EXPECT_EQ(RowText(data_.FDataDuebelBiegung, 2), "#50018, h|= 15 mm|");
}

TEST_F(ReportBuildTest, AnchorRowsByKindAndClass) {
  Product(3, 12);
  Product(18, 14);
  Product(20, 110);
  Product(19, 115);
  record_->SetShortPropValue_LongInt(20, 21);
  TReportContext c = Context();
  BuildAnchorData(c);
  EXPECT_TRUE(Has(data_.FDataDuebel, "#60001, h<sub>ef</sub>|110|mm"));
  EXPECT_TRUE(Has(data_.FDataDuebel, "#30044, h<sub>1</sub>|115|mm"));
  EXPECT_TRUE(Has(data_.FDataDuebel, "#20033, T<sub>inst</sub>|20|Nm"));

  UseKind(1015);
  Product(3, 12);
  BuildAnchorData(c);
  std::string hef;
  for (int32_t row = 0; row < data_.FDataDuebel.GetRowCount(); ++row) {
    if (data_.FDataDuebel.GetCells(0, row) == "#60001, h<sub>ef</sub>") {
      hef = data_.FDataDuebel.GetCells(1, row);
    }
  }
  EXPECT_EQ(hef, "108");  // 9 d
  EXPECT_TRUE(Has(data_.FDataDuebel, "#30044, h<sub>1</sub>|" + hef + "|mm"));
  EXPECT_TRUE(Has(data_.FDataDuebel, "#30053|#30051|"));
}

// The article's and each accessory's picture are files of the product pictures' folder.
TEST_F(ReportBuildTest, ArticleRowsLinkThePictureFilesInTheProductPictures) {
  objectlist::TUniversalList articles;
  objectlist::TUniversalObject* article = articles.NewItem(1, 0, 0, "Artikel");
  article->SetShortPropValue_Text("rod.bmp", 256);
  objectlist::TUniversalObject* accessory =
      article->PrepareChildList()->NewItem(1001, 0, 0, "Zubehör");
  accessory->SetShortPropValue_Text("brush.bmp", 305);
  params_.SetCurrentArtikel(article);
  TReportContext c = Context();
  BuildAnchorData(c);
  const std::string folder = platform::ProductImagesDir() + "/";
  EXPECT_EQ(data_.FDataDuebelArtikel.GetCells(4, 0), folder + "rod.bmp");
  EXPECT_EQ(data_.FDataDuebelArtikel.GetCells(4, 1), folder + "brush.bmp");
}

// An article too short to clamp the plate and the layer under it says so in its remark: the
// one none longer stood in for, or the one the user ticked.
TEST_F(ReportBuildTest, AnArticleTooShortForThePlateSaysSo) {
  objectlist::TUniversalList articles;
  objectlist::TUniversalObject* article = articles.NewItem(1, 0, 0, "Artikel");
  article->SetShortPropValue_LongInt(10, 253);  // tfix
  params_.SetCurrentArtikel(article);
  TReportContext c = Context(platform::TFormatSettings::Invariant());
  const struct {
    int32_t Kind;
    double h;
    int32_t Layer;
    std::string Remark;
  } cases[] = {
      {1002, 10, 0, ""},
      {1002, 15, 0, "tfix 10 mm < 15 mm: #20023"},
      {1002, 8, 5, "tfix 10 mm < 13 mm: #20023"},
      {1015, 15, 0, "tfix 10 mm < 15 mm: #20023\r\n#90058"},
      {1015, 10, 0, "#90058"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.Kind << " " << k.h << " + " << k.Layer);
    UseKind(k.Kind);
    G().SetTyp(2);
    G().Seth(k.h);
    G().SetDicke_NichttragendeSchicht(k.Layer);
    BuildAnchorData(c);
    EXPECT_EQ(data_.FDataDuebelArtikel.GetCells(2, 0), "10");
    EXPECT_EQ(data_.FDataDuebelArtikel.GetCells(5, 0), k.Remark);
  }
}

TEST_F(ReportBuildTest, NoArticleHidesTheArticleBands) {
  TReportContext c = Context();
  BuildAnchorData(c);
  EXPECT_FALSE(Visible("MasterData3"));
  EXPECT_FALSE(Visible("masterArtikelDaten"));
  EXPECT_TRUE(Visible("FooterDuebelDaten"));
  EXPECT_EQ(Memo("MemoSummaryDuebelDaten"), "#150023 ()");
}

TEST_F(ReportBuildTest, PlateThicknessVerdictColours) {
  TReportContext c = Context();
  G().Seth(14.2);
  params_.GetAnschlussProfil()->SetTypAnschlussprofil(1);
  struct Case {
    double Required;
    std::string Row;
    uint32_t Colour;
  };
  for (const Case& k : {Case{15, "#60044||", 0x008000}, Case{15.5, "#60021||", 0xFF0000}}) {
    R().SetErfDickeAnkerplatte(k.Required);
    BuildPlateThicknessData(c);
    EXPECT_EQ(RowText(data_.FDataDickeAP, 0), k.Row);
    EXPECT_EQ(data_.Report().FindObject("TextDickeAP")->FontColor, k.Colour);
  }
  params_.GetAnschlussProfil()->SetTypAnschlussprofil(0);
  BuildPlateThicknessData(c);
  EXPECT_EQ(RowText(data_.FDataDickeAP, 0), "#90051||");
  EXPECT_EQ(data_.Report().FindObject("TextDickeAP")->FontColor, 0x000000u);
}

// The header date by the project's date type: none, the day of printing, the planner's date.
TEST_F(ReportBuildTest, HeaderDateByPrintDateType) {
  anchormodel::TProjektParameter& pp = *params_.GetProjektParameter();
  pp.SetAufstellerDatum(46380);  // 24 December 2026
  const std::pair<int32_t, std::string> cases[] = {{2003, "24.12.2026"}, {2001, ""},
                                                   {2002, "[DATE]"},     {0, ""},
                                                   {2003, "24.12.2026"}, {2004, ""}};
  for (const auto& [type, date] : cases) {
    pp.SetPrintDateType(type);
    TReportContext c = Context();
    BuildHeaderFooter(c);
    EXPECT_EQ(Memo("heaDate"), date) << type;
  }
}

// Only a single anchor can go without a plate.
TEST_F(ReportBuildTest, NoPlateHidesTheBendingHeaderAndBand) {
  G().SetTyp(1);
  for (const bool plate : {false, true, false}) {
    G().SetAnkerplatteVorhanden(plate);
    TReportContext c = Context();
    BuildReportData(c);
    EXPECT_EQ(Visible("headerDuebelBiegung"), plate);
    EXPECT_EQ(Visible("masterDuebelBiegung"), plate);
  }
}

// --- Verification texts. ---

// An edge's block stands wherever the calculation checked the edge, which it tells by the
// edge's shear: far from the edge too, where a group of more than four anchors is still checked
// and can govern the interaction's βV.
TEST_F(ReportBuildTest, AnEdgeIsPrintedWhereverItWasChecked) {
  G().SetisRandLinks(true);
  TReportContext c = Context();
  for (const int32_t kind : {1002, 1015}) {
    UseKind(kind);
    Product(20, 110);  // hef
    for (const int32_t distance : {100, 1099, 1100, 5000}) {
      SCOPED_TRACE(std::to_string(kind) + " at " + std::to_string(distance));
      G().Setc1(distance);
      R().SetVsdg_Betonkantenbruch1(1000);
      BuildVerificationTexts(c);
      EXPECT_TRUE(Visible("masterBetonkantenbruch_c1"));
      EXPECT_TRUE(Visible("masterBetonkantenbruchSumme"));
      R().SetVsdg_Betonkantenbruch1(0);
      BuildVerificationTexts(c);
      EXPECT_FALSE(Visible("headerBetonkantenbruch_c1"));
      EXPECT_FALSE(Visible("masterBetonkantenbruchSumme"));
    }
  }
}

TEST_F(ReportBuildTest, SplittingMessages) {
  TReportContext c = Context();
  BuildVerificationTexts(c);
  EXPECT_EQ(Rows(data_.FDataSpalten), (std::vector<std::string>{"|#150002|"}));
  R().SetMaxAuslastung_Spalten(12);
  params_.GetMaterial()->SetGerissen(true);
  params_.GetMaterial()->SetBewehrungRBO3vorh(true);
  BuildVerificationTexts(c);
  EXPECT_EQ(Rows(data_.FDataSpalten), (std::vector<std::string>{"|#150003|"}));
}

TEST_F(ReportBuildTest, LeverArm) {
  TReportContext c = Context();
  BuildVerificationTexts(c);
  EXPECT_EQ(Rows(data_.FDataStahlversagenQuerlast).size(), 7u);
  EXPECT_EQ(Memo("headlineStahlversagenQuerlast"), "#20053");
  G().Sete(5);
  G().SetKlemmung(true);
  BuildVerificationTexts(c);
  EXPECT_EQ(RowText(data_.FDataStahlversagenQuerlast, 4), "l|= 5,00 mm|#60046  (4.2)");
  // Without clamping, half the anchor's diameter (10 mm) is added, as the calculation adds it,
  // not half the drill bit's (14 mm); the anchor bending block shows the same.
  G().SetKlemmung(false);
  Product(3, 10);
  Product(18, 14);
  BuildVerificationTexts(c);
  EXPECT_EQ(RowText(data_.FDataStahlversagenQuerlast, 4), "l|= 10,00 mm|#60046  (4.2)");
  G().Seth(10);
  BuildAnchorBendingData(c);
  EXPECT_EQ(RowText(data_.FDataDuebelBiegung, 6), "f|= d<sub>z</sub> + 0.5 * h + 0.5 * #50051|");
  EXPECT_EQ(RowText(data_.FDataDuebelBiegung, 7), "|= 0 mm + 0.5 * 10 mm + 0.5 * 10 mm|");
  EXPECT_EQ(RowText(data_.FDataDuebelBiegung, 8), "|= 10 mm|");
}

// The anchor bending block ends at the lever arm the calculation takes, half a plate of odd
// thickness rounded up to whole mm, and the verification prints the same lever arm.
TEST_F(ReportBuildTest, AnchorBendingPrintsTheCalculationsLeverArm) {
  Product(3, 10);  // the anchor's diameter
  G().SetDicke_NichttragendeSchicht(2);
  TReportContext c = Context(platform::TFormatSettings::Invariant());
  const struct {
    double h;
    bool Klemmung;
    std::string Formula, Figures, Total, Lever;
  } cases[] = {
      {15, true, "= d<sub>z</sub> + ⌈0.5 * h⌉ ", "= 2 mm + ⌈0.5 * 15 mm⌉ ", "= 10 mm",
       "= 10.00 mm"},
      {14.2, true, "= d<sub>z</sub> + ⌈0.5 * h⌉ ", "= 2 mm + ⌈0.5 * 15 mm⌉ ", "= 10 mm",
       "= 10.00 mm"},
      {16, true, "= d<sub>z</sub> + 0.5 * h ", "= 2 mm + 0.5 * 16 mm ", "= 10 mm", "= 10.00 mm"},
      {15, false, "= d<sub>z</sub> + ⌈0.5 * h⌉ + 0.5 * #50051",
       "= 2 mm + ⌈0.5 * 15 mm⌉ + 0.5 * 10 mm", "= 15 mm", "= 15.00 mm"},
      {16, false, "= d<sub>z</sub> + 0.5 * h + 0.5 * #50051", "= 2 mm + 0.5 * 16 mm + 0.5 * 10 mm",
       "= 15 mm", "= 15.00 mm"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.h << (k.Klemmung ? " clamped" : ""));
    G().Seth(k.h);
    G().SetbiegungNotwendig(true);
    anchormodel::SetzeHebelarm(G());
    G().SetKlemmung(k.Klemmung);
    BuildAnchorBendingData(c);
    EXPECT_EQ(RowText(data_.FDataDuebelBiegung, 6), "f|" + k.Formula + "|");
    EXPECT_EQ(RowText(data_.FDataDuebelBiegung, 7), "|" + k.Figures + "|");
    EXPECT_EQ(RowText(data_.FDataDuebelBiegung, 8), "|" + k.Total + "|");
    R().SetMaxAuslastung_StahlversagenQH(1);
    BuildVerificationTexts(c);
    EXPECT_EQ(data_.FDataStahlversagenQuerlast.GetCells(1, 4), k.Lever);
  }
}

// The lever-arm block's figures give its V_Rk,s: the bending resistance printed is the one the
// check divided, not the one of the anchor forces.
TEST_F(ReportBuildTest, LeverArmBlockPrintsTheBendingResistanceTheCheckUsed) {
  G().Sete(8);
  G().SetKlemmung(true);
  G().SetAlpham(2);
  R().SetMrks(99);
  R().SetMrks_erg(40);
  R().SetVrksh(2 * 40.0 / 8);
  R().SetMaxAuslastung_StahlversagenQH(1);
  TReportContext c = Context(platform::TFormatSettings::Invariant());
  for (const int32_t kind : {1002, 1015}) {
    UseKind(kind);
    BuildVerificationTexts(c);
    const cad::TStringGrid& grid = data_.FDataStahlversagenQuerlast;
    EXPECT_EQ(grid.GetCells(1, 2), "= 40.00 Nm") << kind;
    EXPECT_DOUBLE_EQ(
        Number(grid.GetCells(1, 3)) * Number(grid.GetCells(1, 2)) / Number(grid.GetCells(1, 4)),
        Number(grid.GetCells(1, 6)))
        << kind;
  }
}

// A resistance the blocks print as a product is the product of the printed terms: its formula
// names the factors of the rows above it, every ψ row among them, and their printed values
// multiply to the printed resistance. Cone, splitting and edge, in both methods.
TEST_F(ReportBuildTest, ProductResistancesAreTheProductOfTheirPrintedFactors) {
  params_.GetMaterial()->SetPsiBeton(0.8);  // in no stored product
  R().SetNrkc0(33.1);
  R().SetAcn(1210.5);
  R().SetAcn0(1600);
  R().SetPsisn(0.85);
  R().SetPsiren(0.9);
  R().SetPsiecn(0.75);
  R().SetNrkc(33.1 * 1210.5 / 1600 * 0.85 * 0.9 * 0.75);
  R().SetMaxAuslastung_Spalten(10);
  R().SetNrkc0sp(28.4);
  R().SetAcnsp(2000);
  R().SetAcn0sp(2500);
  R().SetPsisnsp(0.9);
  R().SetPsirensp(1);
  R().SetPsiecnsp(0.8);
  R().SetPsihsp(1.2);
  R().SetNrksp(28.4 * 2000 / 2500 * 0.9 * 1 * 0.8 * 1.2);
  R().SetVsdg_Betonkantenbruch1(1000);
  R().SetVrkc0_1(25000);
  R().SetAcv1(450);
  R().SetAcv01(600);
  R().SetPsisv1(0.9);
  R().SetPsihv1(1.1);
  R().SetPsiav1(1.25);
  R().SetPsiecv1(0.95);
  R().SetPsirev(1.4);
  R().SetVrkc1(25000 * 450 / 600.0 * 0.9 * 1.1 * 1.25 * 0.95 * 1.4);
  TReportContext c = Context(platform::TFormatSettings::Invariant());
  const struct {
    cad::TStringGrid TReportData::*Grid;
    std::string Resistance;
  } blocks[] = {{&TReportData::FDataBetonausbruch, "N<sub>Rk,c</sub>"},
                {&TReportData::FDataSpalten, "N<sub>Rk,sp</sub>"},
                {&TReportData::FDataBetonkantenbruch_c1, "V<sub>Rk,c</sub>"}};
  for (const int32_t kind : {1002, 1015}) {
    UseKind(kind);
    BuildVerificationTexts(c);
    for (const auto& block : blocks) {
      SCOPED_TRACE(testing::Message() << kind << " " << block.Resistance);
      const cad::TStringGrid& grid = data_.*block.Grid;
      std::vector<std::pair<std::string, std::string>> above;  // symbol and value
      std::string formula, result;
      for (int32_t row = 0; row + 1 < grid.GetRowCount(); ++row) {
        if (!formula.empty()) {
          result = grid.GetCells(1, row);
          break;
        }
        if (grid.GetCells(0, row) == block.Resistance) {
          formula = grid.GetCells(1, row);
        } else if (!grid.GetCells(0, row).empty()) {
          // A factor given by its own formula prints its value on the row below.
          const std::string value = grid.GetCells(1, row);
          const bool number = value.size() > 2 && (std::isdigit(value[2]) || value[2] == '-');
          above.emplace_back(
              grid.GetCells(0, row),
              number ? value : grid.GetCells(1, std::min(row + 1, grid.GetRowCount() - 1)));
        }
      }
      ASSERT_FALSE(result.empty()) << testing::PrintToString(Rows(grid));
      // The factors of "= N0 * (A / A0) * ψ ...".
      std::string terms = formula;
      for (char& ch : terms) {
        if (ch == '(' || ch == ')') ch = ' ';
      }
      std::set<std::string> factors;
      for (const std::string& word : Words(terms)) {
        if (word != "=" && word != "*" && word != "/") factors.insert(word);
      }
      double product = 1;
      std::set<std::string> printed;
      for (const auto& [symbol, value] : above) {
        printed.insert(symbol);
        if (symbol.rfind("ψ", 0) == 0) {
          EXPECT_TRUE(factors.count(symbol)) << symbol;
        }
        if (!factors.count(symbol)) continue;
        product *= symbol.rfind("A<sup>0</sup>", 0) == 0 ? 1 / Number(value) : Number(value);
      }
      for (const std::string& factor : factors) {
        EXPECT_TRUE(printed.count(factor)) << factor << " in " << formula;
      }
      EXPECT_NEAR(product, Number(result), 0.01 + 0.01 * Number(result)) << formula;
    }
  }
}

// The edge block prints what its V0 is formed from (k1, the diameter, l_f or hef, hef, fck, c',
// α and β as the check used them), so that V0 recomputes from the page; in European fire the
// formula names the reduction.
TEST_F(ReportBuildTest, EdgeBlockPrintsWhatItsReferenceIsFormedFrom) {
  TReportContext c = Context(platform::TFormatSettings::Invariant());
  params_.GetMaterial()->SetFck_cube(25);
  // The European method prints d_nom and l_f, TR 029 d and hef.
  const std::vector<std::string> european = {"k<sub>1</sub>",
                                             "d<sub>nom</sub>",
                                             "l<sub>f</sub>",
                                             "h<sub>ef</sub>",
                                             "f<sub>ck,cube</sub>",
                                             "c<sub>1</sub>",
                                             "α",
                                             "β"};
  const std::vector<std::string> tr029 = {
      "k<sub>1</sub>", "d", "h<sub>ef</sub>", "f<sub>ck,cube</sub>", "c<sub>1</sub>", "α", "β"};
  const std::string formula =
      "= k<sub>1</sub> * d<sub>nom</sub><sup>α</sup> * "
      "h<sub>ef</sub><sup>β</sup> * √f<sub>ck,cube</sub> * "
      "c<sub>1</sub><sup>1.5</sup>";
  const struct {
    int32_t Kind;
    double K1, Factor, D, Lf, Hef, C;
    const std::vector<std::string>& Symbols;
    std::string Formula;
  } cases[] = {
      {1002, 2.4, 1, 12, 96, 96, 100, european, formula},
      {1002, 1.7, 0.25, 12, 110.5, 96, 80, european, formula + " * 0.25"},
      {1015, 1.7, 1, 12, 108, 108, 150, tr029,
       "= k<sub>1</sub> * d<sup>α</sup> * h<sub>ef</sub><sup>β</sup> * √f<sub>ck,cube</sub> * "
       "c<sub>1</sub><sup>1.5</sup>"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.Kind << " factor " << k.Factor);
    UseKind(k.Kind);
    const double alpha = 0.1 * std::pow(k.Lf / k.C, 0.5);
    const double beta = 0.1 * std::pow(k.D / k.C, 0.2);
    const double v0 =
        k.K1 * std::pow(k.D, alpha) * std::pow(k.Hef, beta) * 5 * std::pow(k.C, 1.5) * k.Factor;
    R().SetVsdg_Betonkantenbruch2(1000);
    R().SetK1Kantenbruch(k.K1);
    R().SetFaktorVrkc0(k.Factor);
    R().SetDKantenbruch(k.D);
    R().SetLfKantenbruch(k.Lf);
    R().SetHefKantenbruch(k.Hef);
    R().SetCstrich(2, k.C);
    R().SetAlphaKante(2, alpha);
    R().SetBetaKante(2, beta);
    R().SetVrkc0_2(v0);
    BuildVerificationTexts(c);
    const cad::TStringGrid& grid = data_.FDataBetonkantenbruch_c2;
    std::vector<std::string> symbols;
    std::map<std::string, double> value;
    int32_t formula = -1;
    for (int32_t row = 1; row + 1 < grid.GetRowCount(); ++row) {
      const std::string symbol = grid.GetCells(0, row);
      if (symbol == "V<sup>0</sup><sub>Rk,c</sub>") {
        formula = row;
        break;
      }
      symbols.push_back(symbol);
      const std::string printed = grid.GetCells(1, row);
      value[symbol] = std::stod(printed.substr(printed.rfind("= ") + 2));
    }
    EXPECT_EQ(symbols, k.Symbols);
    // A length as the record gives it.
    if (k.Kind != 1015) {
      EXPECT_EQ(value["l<sub>f</sub>"], k.Lf);
    }
    ASSERT_GE(formula, 0) << testing::PrintToString(Rows(grid));
    EXPECT_EQ(grid.GetCells(1, formula), k.Formula);
    const std::string d = k.Kind == 1015 ? "d" : "d<sub>nom</sub>";
    const double recomputed = value["k<sub>1</sub>"] * std::pow(value[d], value["α"]) *
                              std::pow(value["h<sub>ef</sub>"], value["β"]) *
                              std::sqrt(value["f<sub>ck,cube</sub>"]) *
                              std::pow(value["c<sub>1</sub>"], 1.5) * k.Factor / 1000;
    const double printed = Number(grid.GetCells(1, formula + 1));
    // The printed V0 is rounded to 0.01 kN, the printed α and β to 1e-4.
    EXPECT_NEAR(recomputed, printed, 0.005 + 0.0005 * printed);
    EXPECT_NEAR(printed, v0 / 1000, 0.005);
  }
}

// An edge the calculation checked and found no shear toward (the shear points away from it)
// says so in one line where its block would stand; an edge it did not check (off, or a group
// far from every edge) prints nothing.
TEST_F(ReportBuildTest, AnEdgeTheShearPointsAwayFromSaysSo) {
  TReportContext c = Context(platform::TFormatSettings::Invariant());
  for (const int32_t kind : {1002, 1015}) {
    UseKind(kind);
    for (const double cstrich : {0.0, 100.0, 2147483647.0}) {
      SCOPED_TRACE(testing::Message() << kind << " c' " << cstrich);
      R().SetVsdg_Betonkantenbruch3(0);
      R().SetCstrich(3, cstrich);
      BuildVerificationTexts(c);
      const bool line = cstrich > 0;
      EXPECT_EQ(Visible("masterBetonkantenbruch_c3"), line);
      EXPECT_EQ(Visible("headerBetonkantenbruch_c3"), line);
      if (line) {
        EXPECT_EQ(Rows(data_.FDataBetonkantenbruch_c3), (std::vector<std::string>{"|#13000011|"}));
        EXPECT_EQ(Memo("headlineBetonkantenbruch_c3"), "#20045 #190004");
      }
      // No edge was verified: no summary.
      EXPECT_FALSE(Visible("masterBetonkantenbruchSumme"));
    }
  }
}

// With a lever arm the block is the governing check's: clamped over a 1 mm layer under a 4 mm
// plate, the check without the lever arm gave 10.19 % and the lever-arm check 7.54 %, and the
// report printed only the smaller one below a βV of the larger.
TEST_F(ReportBuildTest, TheShearSteelBlockIsTheGoverningCheck) {
  TReportContext c = Context();
  G().Sete(3);
  G().SetKlemmung(true);
  const struct {
    double Plain, LeverArm;
    const char* Headline;
    const char* Shown;
  } cases[] = {{10.19, 7.54, "#20053", "= 10,19 %"},
               {10.19, 10.19, "#20054", "= 10,19 %"},
               {10.19, 35.17, "#20054", "= 35,17 %"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.LeverArm);
    R().SetMaxAuslastung_StahlversagenQ(k.Plain);
    R().SetMaxAuslastung_StahlversagenQH(k.LeverArm);
    BuildVerificationTexts(c);
    EXPECT_EQ(Memo("headlineStahlversagenQuerlast"), k.Headline);
    const cad::TStringGrid& grid = data_.FDataStahlversagenQuerlast;
    const int32_t last = grid.GetRowCount() - 2;  // the grid keeps one empty row at its end
    EXPECT_EQ(grid.GetCells(1, last), k.Shown) << ::testing::PrintToString(Rows(grid));
  }
}

TEST_F(ReportBuildTest, EqualPryOutPrintsTheGroup) {
  R().SetMaxAuslastung_BetonausbruchQ(87.5);
  R().SetMaxAuslastung_BetonausbruchQDuebel(87.5);
  TReportContext c = Context(platform::TFormatSettings::Invariant());
  for (int32_t kind : {1002, 1015}) {
    UseKind(kind);
    BuildVerificationTexts(c);
    EXPECT_EQ(Memo("headlinePryout"), "#20050") << kind;
    const auto rows = Rows(data_.FDataPryout);
    EXPECT_EQ(rows.back(), "|= 87.50 %|#20055") << kind;
  }
}

// The pry-out block prints the shear it checks and the factor the check divides by (the concrete
// edge's; 1 in European fire), so that its figures give its utilisation.
TEST_F(ReportBuildTest, PryOutPrintsTheShearAndFactorItChecks) {
  TReportContext c = Context(platform::TFormatSettings::Invariant());
  const struct {
    int32_t Kind, Feuer;
    bool Single;
    std::string Shear, Gamma, Design, Beta;
  } cases[] = {
      {1002, 0, false, "V<sup>g</sup><sub>Sd</sub>|= 12.00 kN", "= 1.80", "= 20.00 kN",
       "= V<sup>g</sup><sub>Sd</sub> / V<sub>Rd,cp</sub>"},
      // The single anchor's own shear is V^s, in both methods.
      {1002, 0, true, "V<sup>s</sup><sub>Sd</sub>|= 4.50 kN", "= 1.80", "= 10.00 kN",
       "= V<sup>s</sup><sub>Sd</sub> / V<sub>Rd,cp</sub>"},
      {1002, 60, false, "V<sup>g</sup><sub>Sd</sub>|= 12.00 kN", "= 1.00", "= 36.00 kN",
       "= V<sup>g</sup><sub>Sd</sub> / V<sub>Rd,cp</sub>"},
      {1015, 0, false, "V<sup>g</sup><sub>Sd</sub>|= 12.00 kN", "= 1.80", "= 20.00 kN",
       "= V<sup>g</sup><sub>Sd</sub> / V<sub>Rd,cp</sub>"},
      {1015, 0, true, "V<sup>s</sup><sub>Sd</sub>|= 4.50 kN", "= 1.80", "= 10.00 kN",
       "= V<sup>s</sup><sub>Sd</sub> / V<sub>Rd,cp</sub>"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.Kind << " fire " << k.Feuer << " single " << k.Single);
    UseKind(k.Kind);
    Product(104, 1.5);  // γMc of pry-out, which no check reads
    Product(107, 1.8);  // γMc of the concrete edge
    params_.GetBelastung()->SetFeuer(k.Feuer);
    R().SetVsdg_Pryout(12000);
    R().SetVrkcp(36);
    R().SetVsdhPryoutDuebel(-4500);  // the single anchor's shear keeps its sign
    R().SetVrkcpDuebel(18);
    R().SetMaxAuslastung_BetonausbruchQ(k.Feuer != 0 ? 33.33 : 60);
    R().SetMaxAuslastung_BetonausbruchQDuebel(k.Single ? 90 : 10);
    BuildVerificationTexts(c);
    const std::vector<std::string> rows = Rows(data_.FDataPryout);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), k.Shear + "|#30024");
    EXPECT_TRUE(Has(data_.FDataPryout, "γ<sub>Mc</sub>|" + k.Gamma + "|#210004"))
        << testing::PrintToString(rows);
    EXPECT_TRUE(Has(data_.FDataPryout, "V<sub>Rd,cp</sub>|" + k.Design + "|#210004"))
        << testing::PrintToString(rows);
    EXPECT_TRUE(Has(data_.FDataPryout, "β<sub>V</sub>|" + k.Beta + "|"))
        << testing::PrintToString(rows);
  }
}

// TR 029's pry-out resistance is k times the smaller of the two resistances above it; the
// block names that product, so that V_Rk,cp follows from the printed k, N_Rk,p and N_Rk,c.
TEST_F(ReportBuildTest, TR029PryOutNamesTheFactorsOfItsResistance) {
  UseKind(1015);
  Product(103, 2);  // k
  TReportContext c = Context(platform::TFormatSettings::Invariant());
  const struct {
    bool Single;
    double Nrkp, Nrkc;
  } cases[] = {{false, 30, 25}, {false, 20, 25}, {true, 14, 18}, {true, 18, 14}};
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.Single << " " << k.Nrkp << " " << k.Nrkc);
    R().SetNrkpPryout(k.Nrkp);
    R().SetNrkcPryout(k.Nrkc);
    R().SetNrkpPryoutDuebel(k.Nrkp);
    R().SetNrkcPryoutDuebel(k.Nrkc);
    R().SetVrkcp(2 * std::min(k.Nrkp, k.Nrkc));
    R().SetVrkcpDuebel(2 * std::min(k.Nrkp, k.Nrkc));
    R().SetMaxAuslastung_BetonausbruchQ(50);
    R().SetMaxAuslastung_BetonausbruchQDuebel(k.Single ? 90 : 10);
    BuildVerificationTexts(c);
    const cad::TStringGrid& grid = data_.FDataPryout;
    double factor = 0, nrkp = 0, nrkc = 0;
    int32_t formula = -1;
    for (int32_t row = 0; row + 1 < grid.GetRowCount(); ++row) {
      const std::string symbol = grid.GetCells(0, row);
      if (symbol == "k") factor = Number(grid.GetCells(1, row));
      if (symbol == "N<sub>Rk,p</sub>") nrkp = Number(grid.GetCells(1, row));
      if (symbol == "N<sub>Rk,c</sub>") nrkc = Number(grid.GetCells(1, row));
      if (symbol == "V<sub>Rk,cp</sub>") formula = row;
    }
    ASSERT_GE(formula, 0) << testing::PrintToString(Rows(grid));
    EXPECT_EQ(grid.GetCells(1, formula), "= k * min(N<sub>Rk,p</sub>; N<sub>Rk,c</sub>)");
    EXPECT_EQ(Number(grid.GetCells(1, formula + 1)), factor * std::min(nrkp, nrkc));
  }
}

// The lever-arm block's formula names the factor of its row above, α_M, as the anchor bending
// block does.
TEST_F(ReportBuildTest, LeverArmFormulaNamesAlphaM) {
  G().Sete(8);
  G().SetKlemmung(true);
  R().SetMaxAuslastung_StahlversagenQH(1);
  TReportContext c = Context();
  for (const int32_t kind : {1002, 1015}) {
    UseKind(kind);
    BuildVerificationTexts(c);
    EXPECT_EQ(data_.FDataStahlversagenQuerlast.GetCells(0, 3), "α<sub>M</sub>") << kind;
    EXPECT_EQ(data_.FDataStahlversagenQuerlast.GetCells(1, 5),
              "= (α<sub>M</sub> * M<sub>Rk,s</sub>) / l")
        << kind;
  }
}

// European pry-out prints the cone reference its own check formed (the cone check's may be
// another: its narrow member is decided by the tension anchors), for the group and for the single
// anchor, and no factor its resistance does not contain.
TEST_F(ReportBuildTest, EuropeanPryOutPrintsItsOwnConeReference) {
  TReportContext c = Context(platform::TFormatSettings::Invariant());
  params_.GetMaterial()->SetPsiBeton(1.2);
  R().SetNrkc0(50);  // the tension check's cone
  R().SetPsiren(0.7);
  R().SetNrkc0Pryout(27.49);
  R().SetPsirenPryout(0.9);
  R().SetAcn0Pryout(400);
  R().SetAcnPryout(300);
  R().SetPsisnPryout(0.8);
  R().SetNrkcPryout(27.49 * 300 / 400 * 0.8 * 0.9);
  R().SetNrkc0PryoutDuebel(30);
  R().SetPsirenPryoutDuebel(1);
  R().SetAcn0PryoutDuebel(900);
  R().SetAcnPryoutDuebel(450);
  R().SetPsisnPryoutDuebel(0.85);
  R().SetNrkcPryoutDuebel(30 * 450 / 900.0 * 0.85);
  const struct {
    bool Single;
    std::vector<std::string> Rows;
  } cases[] = {
      {false,
       {"N<sup>0</sup><sub>Rk,c</sub>|= 27.49 kN", "A<sup>0</sup><sub>c,N</sub>|= 400.00",
        "ψ<sub>re,N</sub>|= 0.90", "N<sub>Rk,c</sub>|= 14.84 kN"}},
      {true,
       {"N<sup>0</sup><sub>Rk,c</sub>|= 30.00 kN", "A<sup>0</sup><sub>c,N</sub>|= 900.00",
        "ψ<sub>re,N</sub>|= 1.00", "N<sub>Rk,c</sub>|= 12.75 kN"}},
  };
  UseKind(1002);
  for (const auto& k : cases) {
    SCOPED_TRACE(k.Single ? "single anchor" : "group");
    R().SetMaxAuslastung_BetonausbruchQ(50);
    R().SetMaxAuslastung_BetonausbruchQDuebel(k.Single ? 90 : 10);
    BuildVerificationTexts(c);
    const std::vector<std::string> rows = Rows(data_.FDataPryout);
    for (const std::string& row : k.Rows) {
      EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                              [&](const std::string& r) { return r.rfind(row, 0) == 0; }))
          << row << " in " << testing::PrintToString(rows);
    }
    for (const std::string& r : rows)
      EXPECT_EQ(r.rfind("ψ<sub>c</sub>", 0), std::string::npos) << r;
  }
}

TEST_F(ReportBuildTest, SummaryVerdictAndUtilisations) {
  TReportContext c = Context(platform::TFormatSettings::Invariant());
  struct Case {
    double Max;
    std::string Text;
    uint32_t Colour;
  };
  // A load equal to its resistance may divide to a round-off above 100 %: it passes.
  const double equal = 42450 * 0.1 / (28.30 * 900 / 400 / 1.5);
  ASSERT_GT(equal, 100);
  for (const Case& k : {Case{100, "#50044", 0x008000}, Case{equal, "#50044", 0x008000},
                        Case{100.01, "#50043", 0xFF0000}}) {
    R().SetMaxAuslastung(k.Max);
    BuildVerificationTexts(c);
    EXPECT_EQ(Memo("textDuebelZulaessigJaNein"), k.Text);
    EXPECT_EQ(data_.Report().FindObject("textDuebelZulaessigJaNein")->FontColor, k.Colour);
  }
  for (const auto& [betan, text] :
       {std::pair{100.3, "β<sub>N</sub> = 1.01 > 1"}, std::pair{99.2, "β<sub>N</sub> = 1.00 ≤ 1"},
        std::pair{equal, "β<sub>N</sub> = 1.00 ≤ 1"}}) {
    R().SetBetan(betan);
    BuildVerificationTexts(c);
    EXPECT_EQ(Memo("memoNachweiseZusammenfassung1"), text);
  }
}

TEST_F(ReportBuildTest, ApprovalNote) {
  TReportContext c = Context();
  BuildVerificationTexts(c);
  EXPECT_EQ(RowText(data_.FDataStahlversagen, 1), "N<sub>Rk,s</sub>|= 0,00 kN|#210004");
  EXPECT_EQ(data_.FDataHerausziehen.GetCells(2, 5), "#60036");
  UseKind(4711);
  TReportData::AddReportRow(data_.FDataStahlversagen, "alt", "", "");
  R().SetMaxAuslastung(50);
  BuildVerificationTexts(c);
  EXPECT_EQ(data_.FDataStahlversagen.GetCells(0, 7), "alt");
  EXPECT_EQ(Memo("textDuebelZulaessigJaNein"), "#50044");
}

// The pull-out rows print the value the check used and, where it took the product's maximum
// values, say so: 19.30 kN where the approval's value is 16.10 kN. The loads' option alone does
// not decide: the splitting check may have set it after the pull-out check.
TEST_F(ReportBuildTest, PullOutRowsNameTheMaximumValues) {
  record_->SetShortPropValue_Text("ETA-1", 4);  // an approval: the notes name it
  Product(85, 1.8);                             // γMp
  params_.GetMaterial()->SetPsiBeton(1);
  TReportContext c = Context(platform::TFormatSettings::Invariant());
  const struct {
    bool Maximum, Option;
    double Nrkp;
    std::string Rk, Rd;
  } cases[] = {
      {true, true, 19.30, "N<sub>Rk,p</sub>|= 19.30 kN|#60036 (#140012)",
       "N<sub>Rd,p</sub>|= 10.72 kN|#60036 (#140012)"},
      {false, true, 16.10, "N<sub>Rk,p</sub>|= 16.10 kN|#60036",
       "N<sub>Rd,p</sub>|= 8.94 kN|#60036"},
      {false, false, 16.10, "N<sub>Rk,p</sub>|= 16.10 kN|#60036",
       "N<sub>Rd,p</sub>|= 8.94 kN|#60036"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.Maximum << " " << k.Option);
    R().SetNrkp(k.Nrkp);
    R().SetNrkpMaximalwerte(k.Maximum);
    params_.GetBelastung()->SetOption_MaxTragfaehigkeit(k.Option);
    BuildVerificationTexts(c);
    EXPECT_EQ(RowText(data_.FDataHerausziehen, 1), k.Rk);
    EXPECT_EQ(RowText(data_.FDataHerausziehen, 5), k.Rd);
  }
}

// A partial factor of 0 has no design resistance to print.
TEST_F(ReportBuildTest, ZeroPartialFactorPrintsNoResistance) {
  Product(43, 30);
  TReportContext c = Context();
  BuildVerificationTexts(c);
  EXPECT_EQ(RowText(data_.FDataStahlversagen, 4), "N<sub>Rd,s</sub>|= - kN|#210004");
}

// In fire the European method reads the steel resistances of the fire duration and divides by
// no partial factor: the rows print what the checks used, so their figures give the utilisation.
TEST_F(ReportBuildTest, FireRowsPrintTheResistancesAndFactorsTheChecksUsed) {
  for (const auto& [id, value] : {std::pair{43, 29.0},
                                  {44, 1.5},
                                  {84, 1.5},
                                  {85, 1.5},
                                  {99, 20.0},
                                  {100, 1.25},
                                  {101, 100.0},
                                  {102, 1.25},
                                  {104, 1.5},
                                  {107, 1.5},
                                  {133, 40.0}}) {
    Product(id, value);
  }
  R().SetNrks_erg(3.25);
  R().SetVrks_erg(2.5);
  TReportContext c = Context(platform::TFormatSettings::Invariant());
  const std::string Z = T(210004);
  const struct {
    int32_t Feuer;
    std::string NRks, VRks, M0Rks, Gamma;
  } cases[] = {{60, "= 3.25 kN", "= 2.50 kN", "= 40.00 Nm", "= 1.00"},
               {0, "= 29.00 kN", "= 20.00 kN", "= 100.00 Nm", "= 1.50"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.Feuer);
    params_.GetBelastung()->SetFeuer(k.Feuer);
    G().Sete(0);
    BuildVerificationTexts(c);
    EXPECT_TRUE(Has(data_.FDataStahlversagen, "N<sub>Rk,s</sub>|" + k.NRks + "|" + Z));
    EXPECT_TRUE(Has(data_.FDataStahlversagen, "γ<sub>Ms</sub>|" + k.Gamma + "|" + Z));
    EXPECT_TRUE(Has(data_.FDataStahlversagen, "N<sub>Rd,s</sub>|" + k.NRks + "|" + Z) ==
                (k.Feuer != 0));
    EXPECT_TRUE(Has(data_.FDataHerausziehen, "γ<sub>Mp</sub>|" + k.Gamma + "|" + Z));
    EXPECT_TRUE(Has(data_.FDataBetonausbruch, "γ<sub>Mc</sub>|" + k.Gamma + "|" + Z));
    EXPECT_TRUE(Has(data_.FDataStahlversagenQuerlast, "V<sub>Rk,s</sub>|" + k.VRks + "|" + Z));
    EXPECT_TRUE(Has(data_.FDataPryout, "γ<sub>Mc</sub>|" + k.Gamma + "|" + Z));
    G().Sete(5);
    BuildVerificationTexts(c);
    EXPECT_TRUE(
        Has(data_.FDataStahlversagenQuerlast, "M<sup>0</sup><sub>Rk,s</sub>|" + k.M0Rks + "|" + Z));
    EXPECT_TRUE(Has(data_.FDataStahlversagenQuerlast,
                    "γ<sub>Ms</sub>|" + std::string(k.Feuer != 0 ? "= 1.00" : "= 1.25") + "|" + Z));
  }
}

// --- Interaction. ---

TEST_F(ReportBuildTest, InteractionForms) {
  struct Case {
    double Betan, Betav, Interaktion, SteelN, SteelV;
    bool Comma;
    std::string Text;
  };
  const Case cases[] = {
      // The total is what the printed terms give, rounded up: 0.46² + 0.31² = 0.3077.
      {45.2, 30.1, 29.49, 45.2, 30.1, false,
       "(β<sub>n</sub>)<sup>α</sup> + (β<sub>v</sub>)<sup>α</sup> = 0.46<sup>2.0</sup> + "
       "0.31<sup>2.0</sup> = 0.31 ≤ 1"},
      {80, 70, 125, 0, 0, false, "β<sub>n</sub> + β<sub>v</sub> = 0.80 + 0.70 = 1.50 > 1.2"},
      {80, 70, 125, 0, 0, true, "β<sub>n</sub> + β<sub>v</sub> = 0,80 + 0,70 = 1,50 > 1,2"},
      {0, 50, 50, 0, 0, false, ""},
      // The sign follows the stored value, not one rounded to a whole per cent; the total is
      // the sum of the printed terms, with as many decimals as it takes for a passing value to
      // print no total above the limit (0.96 + 0.25 = 1.21 ≤ 1.2).
      {95.01, 24.98, anchormodel::InteractionLinearForm(95.01, 24.98), 0, 0, false,
       "β<sub>n</sub> + β<sub>v</sub> = 0.9501 + 0.2498 = 1.1999 ≤ 1.2"},
      {80, 40, 100, 0, 0, false, "β<sub>n</sub> + β<sub>v</sub> = 0.80 + 0.40 = 1.20 ≤ 1.2"},
      {95.01, 25.19, 100.17, 0, 0, false,
       "β<sub>n</sub> + β<sub>v</sub> = 0.96 + 0.26 = 1.22 > 1.2"},
      {127.3, 27.2, anchormodel::InteractionLinearForm(127.3, 27.2), 0, 0, false,
       "β<sub>n</sub> + β<sub>v</sub> = 1.28 + 0.28 = 1.56 > 1.2"},
      // A sum at the limit exactly with terms of endless decimals: rounded up they would pass
      // the limit at any number of decimals; to the nearest they add up to it.
      {100.0 / 3, 120 - 100.0 / 3, anchormodel::InteractionLinearForm(100.0 / 3, 120 - 100.0 / 3),
       0, 0, false, "β<sub>n</sub> + β<sub>v</sub> = 0.33 + 0.87 = 1.20 ≤ 1.2"},
      // A load equal to its resistance, a round-off above 100 %.
      {80, 60, anchormodel::InteractionSteelForm(80, 60), 80, 60, false,
       "(β<sub>n</sub>)<sup>α</sup> + (β<sub>v</sub>)<sup>α</sup> = 0.80<sup>2.0</sup> + "
       "0.60<sup>2.0</sup> = 1.00 ≤ 1"},
      // A stored value its own terms do not give (no calculation stores one): its own total.
      {100.00000000000001, 20, 100.00000000000001, 100.00000000000001, 20, false,
       "(β<sub>n</sub>)<sup>α</sup> + (β<sub>v</sub>)<sup>α</sup> = 1.00<sup>2.0</sup> + "
       "0.20<sup>2.0</sup> = 1.00 ≤ 1"},
      // 0.67^1.5 + 0.60^1.5 = 1.0132.
      {66.2, 60, anchormodel::InteractionExponentForm(66.2, 60), 0, 0, false,
       "(β<sub>n</sub>)<sup>α</sup> + (β<sub>v</sub>)<sup>α</sup> = 0.67<sup>1.5</sup> + "
       "0.60<sup>1.5</sup> = 1.02 > 1"},
  };
  for (const Case& k : cases) {
    R().SetBetan(k.Betan);
    R().SetBetav(k.Betav);
    R().SetInteraktion(k.Interaktion);
    R().SetMaxAuslastung_Stahlversagen(k.SteelN);
    R().SetMaxAuslastung_StahlversagenQ(k.SteelV);
    TReportContext c = Context(k.Comma ? platform::TFormatSettings::German()
                                       : platform::TFormatSettings::Invariant());
    std::string text = "alt";
    GetInteractionText(c, text);
    EXPECT_EQ(text, k.Text) << k.Betan << " " << k.Interaktion;
  }
}

// Over a sweep of utilisations, around the limits too, the printed total is the sum of the
// printed terms (their powers' sum rounded up in the exponent forms), and it lies above the
// limit exactly when the stored value fails.
TEST_F(ReportBuildTest, InteractionLineAddsUpAndAgreesWithTheVerdict) {
  TReportContext c = Context(platform::TFormatSettings::Invariant());
  int32_t lines = 0;
  auto check = [&](double Betan, double Betav, bool Steel) {
    R().SetBetan(Betan);
    R().SetBetav(Betav);
    R().SetMaxAuslastung_Stahlversagen(Steel ? Betan : 0);
    R().SetMaxAuslastung_StahlversagenQ(Steel ? Betav : 0);
    const double stored = anchormodel::InteractionUtilisation(Betan, Betav, Steel);
    R().SetInteraktion(stored);
    std::string text;
    GetInteractionText(c, text);
    SCOPED_TRACE(testing::Message() << std::setprecision(17) << Betan << " " << Betav << " "
                                    << stored << ": " << text);
    const bool fails = anchormodel::ExceedsAuslastungLimit(stored);
    // "β<sub>n</sub> + β<sub>v</sub> = n + v = total sign limit", or the exponent form's
    // "... = n<sup>α</sup> + v<sup>α</sup> = total sign 1".
    const std::vector<std::string> w = Words(text);
    ASSERT_EQ(w.size(), 11u);
    EXPECT_EQ(w[9] == ">", fails);
    const double unit = std::pow(10.0, Decimals(w[8]));
    const double total = std::stod(w[8]);
    if (text.rfind("β<sub>n</sub> + ", 0) == 0) {
      EXPECT_EQ(w[10], "1.2");
      EXPECT_EQ(Decimals(w[4]), Decimals(w[8]));
      EXPECT_EQ(Decimals(w[6]), Decimals(w[8]));
      EXPECT_EQ(std::nearbyint(std::stod(w[4]) * unit) + std::nearbyint(std::stod(w[6]) * unit),
                std::nearbyint(total * unit));
      EXPECT_EQ(std::nearbyint(total * unit) > std::nearbyint(1.2 * unit), fails);
    } else {
      EXPECT_EQ(w[10], "1");
      auto base = [](const std::string& Term) { return std::stod(Term.substr(0, Term.find('<'))); };
      const double alpha = std::stod(w[4].substr(w[4].find("<sup>") + 5));
      EXPECT_EQ(Decimals(w[4].substr(0, w[4].find('<'))), Decimals(w[8]));
      const double sum = std::pow(base(w[4]), alpha) + std::pow(base(w[6]), alpha);
      EXPECT_GE(total, sum - 1e-9);
      EXPECT_LT(total, sum + 1 / unit);
      EXPECT_EQ(std::nearbyint(total * unit) > unit, fails);
    }
    ++lines;
  };
  for (double betan = 1.37; betan < 130; betan += 3.71) {
    for (double betav = 0.93; betav < 130; betav += 4.13) {
      check(betan, betav, false);
      check(betan, betav, true);
    }
  }
  // Around the limits: the linear sum 120, the steel form's 1, the exponent form's 1.
  for (const double betan : {100.0 / 3, 59.99999, 95.01, 80.0, 64.9, 12.345678}) {
    check(betan, 120 - betan, false);
    check(betan, 120 - betan + 1e-7, false);
    check(betan, 120 - betan - 1e-7, false);
    check(betan, 100 * std::sqrt(1 - betan * betan / 10000), true);
    const double exponent = 100 * std::pow(1 - std::pow(betan / 100, 1.5), 1 / 1.5);
    check(betan, exponent, false);
    check(betan, exponent * (1 + 1e-12), false);
  }
  EXPECT_GT(lines, 2000);
}

TEST_F(ReportBuildTest, InteractionExponentFormAsStored) {
  // Steel governs tension only: the exponent 1.5 form when it is the stored one.
  R().SetBetan(60);
  R().SetBetav(40);
  R().SetMaxAuslastung_Stahlversagen(60);
  R().SetMaxAuslastung_BetonkantenbruchQ(40);
  R().SetInteraktion(anchormodel::InteractionUtilisation(60, 40, false));
  TReportContext c = Context(platform::TFormatSettings::Invariant());
  std::string text;
  GetInteractionText(c, text);
  EXPECT_EQ(text.find("<sup>1.5</sup>") != std::string::npos, true) << text;
  BuildVerificationTexts(c);
  EXPECT_TRUE(Visible("memoNachweiseZusammenfassung3"));
  R().SetBetan(0);
  BuildVerificationTexts(c);
  EXPECT_FALSE(Visible("memoNachweiseZusammenfassung3"));
}

// --- Remarks. ---

TEST_F(ReportBuildTest, Remarks) {
  TReportContext c = Context();
  auto first = [&] { return data_.FDataAnmerkungen.GetCells(0, 0); };
  params_.GetBelastung()->SetN(10000);
  BuildRemarks(c);
  EXPECT_EQ(first(), "#90029");
  params_.GetBelastung()->SetN(10001);
  BuildRemarks(c);
  EXPECT_EQ(first(), "#20027");

  UseKind(1015);
  Product(156, 200);
  Product(155, 60);
  G().SetDefaulthef(false);
  G().SetCustomHef(250);
  BuildRemarks(c);
  bool depth = false;
  for (const std::string& row : Rows(data_.FDataAnmerkungen)) {
    depth = depth || row == "#60001 hef = 250 mm. #60056.||";
  }
  EXPECT_TRUE(depth);

  UseKind(1002);
  Product(20, 100);
  G().SetTyp(5);
  G().SetAnnexC(false);
  G().SetisRandOben(true);
  G().Setc4(120);
  BuildRemarks(c);
  EXPECT_EQ(Rows(data_.FDataAnmerkungen).back(), "#90019||");
  G().SetAnnexC(true);
  BuildRemarks(c);
  EXPECT_NE(Rows(data_.FDataAnmerkungen).back(), "#90019||");
}

}  // namespace
}  // namespace report
