// The builders of the project, anchor, article, geometry, load, drawing, bending, section force
// and plate thickness rows.

#include <cmath>
#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "anchormodel/anchor_list_view.h"
#include "anchormodel/article.h"
#include "anchormodel/bond_strength.h"
#include "anchormodel/datenformat.h"
#include "anchormodel/datenformat_container.h"
#include "anchormodel/geometry_view.h"
#include "anchormodel/load_units.h"
#include "anchormodel/product_material.h"
#include "anchormodel/product_record.h"
#include "anchormodel/project_container.h"
#include "language/text_ids.h"
#include "objectlist/core/universal_object.h"
#include "platform/format.h"
#include "platform/known_folders.h"
#include "platform/number_text.h"
#include "report/report_build.h"

namespace report {
namespace {

using cad::TStringGrid;

// Fills the blank last row of the grid through AddReportRow, so the grid must have been started
// first. Left-out arguments become empty cells.
void Row(TStringGrid& Grid, const std::string& A, const std::string& B = {},
         const std::string& C = {}) {
  TReportData::AddReportRow(Grid, A, B, C);
}
void Heading(TStringGrid& Grid, const std::string& Text) {
  Row(Grid, TReportData::BoldText(Text));
}

std::string General(double Value, const platform::TFormatSettings& Settings) {
  return platform::FloatToStr(Value, Settings);
}
// Digits is the number of decimals: with 3, a value of 12.34 becomes 12.340. The decimal separator
// comes from Settings, as it does in General.
std::string Fixed(double Value, int Digits, const platform::TFormatSettings& Settings) {
  return platform::FloatToStrF(Value, platform::ffFixed, 7, Digits, Settings);
}
// The cast drops the fraction, so 12.9 prints as 12. A caller that wants the next whole number
// must apply std::ceil first.
std::string Int(double Value) {
  return platform::IntToStr(static_cast<int64_t>(Value));
}

// Strips spaces only; tabs and line breaks stay. Text made of spaces alone has no first character
// to keep and returns early, since substr would throw for npos. The empty result lets
// BuildAnchorData leave out the approval row.
std::string trimmed(const std::string& Text) {
  const size_t first = Text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return Text.substr(first, Text.find_last_not_of(' ') - first + 1);
}

// Writes the article to row 0 and its accessories below it, by cell index instead of through Row.
// The six columns must keep the order in which dsArtikelDaten reads them: number, name, t_fix,
// content, picture file, remark.
void BuildArticleRows(TReportContext& c) {
  TReportData& d = c.Data;
  anchormodel::TParameters& p = c.Params;
  const objectlist::TUniversalObject* duebel = p.GetCurDuebel();
  d.SetMemoText("artArtikelnummer", c.Text(text_id::kArticleNumberShort));
  d.SetMemoText("artLangname", c.Text(text_id::kDesignation));
  d.SetMemoText("artTFix", "t<sub>fix</sub>");
  d.SetMemoText("artContent", c.Text(text_id::kContent));
  d.SetMemoText("artArtikelImage", c.Text(text_id::kPicture));
  TStringGrid& grid = d.FDataDuebelArtikel;
  TReportData::StartGrid(grid, 6);
  objectlist::TUniversalObject* record = p.GetCurrentArtikel();
  // Without an article both article bands are hidden and the footer carries the message. The
  // normal path sets the same components the other way round, so a later build does not inherit
  // this state.
  if (record == nullptr) {
    d.SetComponentVisible("MasterData3", false);
    d.SetComponentVisible("masterArtikeldaten", false);
    grid.SetRowCount(2);
    d.SetComponentVisible("FooterDuebelDaten", true);
    d.SetMemoText("MemoSummaryDuebelDaten", c.Text(text_id::kNoArticleForRegion) + " (" + ")");
    return;
  }
  d.SetComponentVisible("MasterData3", true);
  d.SetComponentVisible("masterArtikeldaten", true);
  anchormodel::TArtikel artikel;
  artikel.Initialize(record);
  // The folder is named without a trailing separator.
  const std::string folder = platform::ProductImagesDir() + "/";
  // The same type id gets the bore hole condition row in BuildAnchorData. With no anchor selected
  // this is false and the note is left out.
  const bool tr029 = duebel != nullptr && duebel->GetTypID() == 1015;
  // Grows the grid so that one blank row stays below the last one written: row 0 needs two rows,
  // row 1 needs three. Cells go in from column 0 in list order.
  auto write = [&grid](int32_t row, std::initializer_list<std::string> cells) {
    if (grid.GetRowCount() <= row + 1) grid.SetRowCount(row + 2);
    int32_t col = 0;
    for (const std::string& cell : cells) grid.SetCells(col++, row, cell);
  };
  // An article too short for the plate and the layer under it (none of the anchor's is long
  // enough, or the user chose it) says so.
  const double thickness = anchormodel::ClampThickness(*p.GetGeometrie());
  std::string remark;
  // The comparison is strict, so a t_fix equal to the clamped thickness gives no remark.
  if (artikel.GetTfix() < thickness) {
    remark = "tfix " + Int(artikel.GetTfix()) + " mm < " + General(thickness, c.Settings) +
             " mm: " + c.Text(text_id::kFixtureOrLayerTooThick);
  }
  // Both remarks can apply to one article. They share a single cell, so a line break goes between
  // them only when the first is there.
  if (tr029) {
    if (!remark.empty()) remark += "\r\n";
    remark += c.Text(text_id::kSameNameProductsNote);
  }
  int32_t row = 0;
  write(row++, {artikel.GetArtikelnummer(), artikel.GetBezeichnung(), Int(artikel.GetTfix()),
                artikel.GetContent(), folder + artikel.GetBild(), remark});
  // Number and designation of each accessory are asked for with the anchor's diameter, so it is
  // read once before the loop.
  const double diameter = anchormodel::GetDuebelDurchmesser(duebel);
  const anchormodel::TZubehoerListe& accessories = *artikel.GetZubehoer();
  for (int32_t i = 0; i < accessories.GetCount(); ++i) {
    const anchormodel::TZubehoer& item = *accessories.Get(i);
    // Accessories carry a blank instead of a t_fix and an empty remark, so the thickness warning
    // stands on the article's row alone.
    write(row++, {item.GetNummerAuto(diameter), item.GetBezeichnungAuto(diameter), " ",
                  item.GetContent(), folder + item.GetBild(), ""});
  }
  d.SetComponentVisible("FooterDuebelDaten", false);
  d.SetMemoText("MemoSummaryDuebelDaten", "");
}

}  // namespace

// Fills the project table in sections: construction project, planner, designer and remarks. An
// empty project field still gets its labelled row, so the table has the same rows for each
// project.
void BuildProjectData(TReportContext& c) {
  const anchormodel::TProjektParameter& pp = *c.Params.GetProjektParameter();
  TStringGrid& grid = c.Data.FDataProjekt;
  TReportData::ResetReportGrid(grid);
  // The text goes to the third column, because dsProjektdaten reads the columns as Kategorie,
  // Bezeichnung and Wert. The other tables built here with Row keep the value in the second column
  // and the unit in the third.
  auto value = [&](int32_t label, const std::string& text) { Row(grid, c.Text(label), " ", text); };
  Row(grid, "");
  Heading(grid, c.Text(text_id::kConstructionProject));
  value(text_id::kDesignation, pp.GetBauvorhabenBezeichnung());
  value(text_id::kOrderNumber, pp.GetBauvorhabenAuftragsnummer());
  value(text_id::kAddress, pp.GetBauvorhabenAdresse());
  value(text_id::kConstructionStage, pp.GetBauvorhabenBauabschnitt());
  Row(grid, "");
  Heading(grid, c.Text(text_id::kPlanner));
  value(text_id::kName, pp.GetAuftraggeberBearbeiter());
  value(text_id::kCompany, pp.GetAuftraggeberFirma());
  value(text_id::kAddress, pp.GetAuftraggeberAdresse());
  value(text_id::kPhone, pp.GetAuftraggeberTelefon());
  value(text_id::kFax, pp.GetAuftraggeberTelefax());
  value(text_id::kEMail, pp.GetAuftraggeberEmail());
  Row(grid, "");
  Heading(grid, c.Text(text_id::kDesigner));
  value(text_id::kEditor, pp.GetAufstellerBearbeiter());
  value(text_id::kCompany, pp.GetAufstellerFirma());
  value(text_id::kAddress, pp.GetAufstellerAdresse());
  value(text_id::kPhone, pp.GetAufstellerTelefon());
  value(text_id::kFax, pp.GetAufstellerTelefax());
  value(text_id::kEMail, pp.GetAufstellerEmail());
  Row(grid, "");
  Heading(grid, c.Text(text_id::kRemarks));
  // The remarks heading is the last grid row; the text itself goes to a memo of its own.
  // SetMemoText throws if the report has no component of that name.
  c.Data.SetMemoText("projBemerkungen", pp.GetBemerkungen());
}

// Fills the anchor table, leaving out rows that have nothing to show, and ends with the article
// table, so one call refreshes both.
void BuildAnchorData(TReportContext& c) {
  const objectlist::TUniversalObject* duebel = c.Params.GetCurDuebel();
  const auto& fs = c.Settings;
  TStringGrid& grid = c.Data.FDataDuebel;
  TReportData::ResetReportGrid(grid);
  const std::string approval = trimmed(anchormodel::GetDuebelZulassung(duebel));
  if (!approval.empty()) Row(grid, c.Text(text_id::kEuropeanTechnicalApproval), approval);
  Row(grid, c.Text(text_id::kDiameter), General(anchormodel::GetDuebelDurchmesser(duebel), fs),
      "mm");
  // The top bit is cleared before the class is used, so 0x8A and 0x0A both count as class 10, here
  // for the material text and below for the torque row.
  const uint8_t klasse = anchormodel::GetDuebelMaterialKlasse(duebel) & 0x7F;
  const std::string material = anchormodel::material_class_text(klasse, c.GetRes);
  if (!material.empty()) Row(grid, c.Text(text_id::kMaterial), material);
  Row(grid, c.Text(text_id::kDrillBitDiameter) + ", d<sub>0</sub>",
      General(anchormodel::GetDuebelBohrlochdurchmesser(duebel), fs), "mm");
  // Kind 0 stands for no anchor and matches neither branch below, so no depth rows are written
  // then.
  const int32_t kind = duebel != nullptr ? duebel->GetTypID() : 0;
  const std::string hef_label = c.Text(text_id::kEffectiveEmbedmentDepth) + ", h<sub>ef</sub>";
  const std::string depth_label = c.Text(text_id::kBoreHoleDepth) + ", h<sub>1</sub>";
  // These types have both depths in the anchor's own data. Type 1015 takes its embedment depth
  // from the geometry instead, and other types get no depth rows.
  if (kind == 1002 || kind == 1003) {
    Row(grid, hef_label, General(anchormodel::GetDuebelHef(duebel), fs), "mm");
    Row(grid, depth_label, General(anchormodel::GetDuebelBohrlochtiefe(duebel), fs), "mm");
  } else if (kind == 1015) {
    const anchormodel::TGeometrie& geometry = *c.Params.GetGeometrie();
    // One text serves both rows, because for this type the bore hole is shown as deep as the
    // embedment.
    const std::string hef = General(geometry.hef(duebel), fs);
    Row(grid, hef_label, hef, "mm");
    Row(grid, depth_label, hef, "mm");
    Row(grid, c.Text(text_id::kBoreHole),
        c.Text(geometry.GetFloodedBoreHole() ? text_id::kBoreHoleFlooded
                                             : text_id::kBoreHoleDryOrWet));
  }
  const int32_t torque = anchormodel::GetDuebelTinst(duebel);
  // A torque of zero or less means there is nothing to print, and class 10 never shows one. The
  // class is the masked one from above.
  if (torque > 0 && klasse != 10) {
    Row(grid, c.Text(text_id::kInstallationTorque) + ", T<sub>inst</sub>", General(torque, fs),
        "Nm");
  }
  BuildArticleRows(c);
}

// Writes the plate, the edges, the eccentricity and the member, in that order. Without an anchor
// plate a single row says so, and the eccentricity section is dropped as well; edges and member do
// not depend on the plate.
void BuildGeometryData(TReportContext& c) {
  const anchormodel::TGeometrie& g = *c.Params.GetGeometrie();
  const anchormodel::TMaterial& m = *c.Params.GetMaterial();
  TStringGrid& grid = c.Data.FDataGeometrie;
  TReportData::ResetReportGrid(grid);
  // Int cuts off the fraction here, so a length that must not appear smaller than it is has to be
  // rounded up by the caller.
  auto mm = [&](const std::string& label, double value) { Row(grid, label, Int(value), "mm"); };
  Heading(grid, c.Text(text_id::kAnchorPlate));
  if (g.GetAnkerplatteVorhanden()) {
    mm(c.Text(text_id::kWidth), g.Getb());
    mm(c.Text(text_id::kLength), g.Getd());
    const int typ = g.GetTyp();
    // The plate type decides which inner spacings exist. Type 2 prints only Sy1 of the four
    // conditional ones, type 4 adds Sy2, and type 7 prints Sy1, Sz1 and Sz2. The Syr and Szr rows
    // do not depend on the type.
    auto any = [typ](std::initializer_list<int> types) {
      for (int t : types) {
        if (t == typ) return true;
      }
      return false;
    };
    if (any({2, 4, 6, 7, 8})) mm(c.Text(text_id::kAnchorSpacingSy1), g.Getb1());
    mm(c.Text(text_id::kAnchorSpacingSyr1), g.Getb2());
    mm(c.Text(text_id::kAnchorSpacingSyr2), g.Getb3());
    if (any({4, 8})) mm(c.Text(text_id::kAnchorSpacingSy2), g.Getb4());
    if (any({3, 5, 6, 7, 8})) mm(c.Text(text_id::kAnchorSpacingSz1), g.Getd1());
    mm(c.Text(text_id::kAnchorSpacingSzr1), g.Getd2());
    mm(c.Text(text_id::kAnchorSpacingSzr2), g.Getd3());
    if (any({5, 7})) mm(c.Text(text_id::kAnchorSpacingSz2), g.Getd4());
    // Rounded up, so 12.5 mm prints as 13 where Int alone would give 12. The bending and plate
    // thickness sections round the same value in the same way, which keeps the figures alike
    // across the report.
    mm(c.Text(text_id::kFixtureThickness), std::ceil(g.Geth()));
    mm(c.Text(text_id::kFurtherLayerThickness), g.GetDicke_NichttragendeSchicht());
    Row(grid, c.Text(g.GetDurchgangslochOk() ? text_id::kClearanceHoleDiameterMet
                                             : text_id::kClearanceHoleDiameterNotMet));
    if (g.GetLochMitMoertelGefuellt()) Row(grid, c.Text(text_id::kClearanceHoleFilledWithMortar));
  } else {
    Row(grid, c.Text(text_id::kAnchorPlateAbsent));
  }
  // Each distance is paired with its label, so the check for the heading and the printing loop
  // below walk the same list in the same order.
  const std::pair<int32_t, int32_t> edges[] = {{g.Getc1(), text_id::kEdgeLeft},
                                               {g.Getc2(), text_id::kEdgeRight},
                                               {g.Getc3(), text_id::kEdgeBottom},
                                               {g.Getc4(), text_id::kEdgeTop}};
  // A first pass finds out whether any edge counts, because the heading must come before the rows.
  // If all four distances are at or above kNoEdgeDistance, the whole section is left out.
  bool any_edge = false;
  for (auto [distance, label] : edges)
    any_edge = any_edge || distance < anchormodel::kNoEdgeDistance;
  if (any_edge) {
    Row(grid, "");
    Heading(grid, c.Text(text_id::kRelevantEdgeDistances));
    for (auto [distance, label] : edges) {
      // The others are skipped one by one, so kNoEdgeDistance itself is never printed as a length.
      if (distance < anchormodel::kNoEdgeDistance) mm(c.Text(label), distance);
    }
  }
  if (g.GetAnkerplatteVorhanden()) {
    Row(grid, "");
    Heading(grid, c.Text(text_id::kEccentricity));
    // The sign of the eccentricity is kept, unlike that of the forces and moments in the load
    // table.
    mm("ey", g.Getey());
    mm("ez", g.Getez());
  }
  Row(grid, "");
  Heading(grid, c.Text(text_id::kMember));
  mm(c.Text(text_id::kMemberThickness) + " d", g.GetDicke());
  Row(grid, c.Text(text_id::kMaterialGrade), m.GetBaustoffguete());
  Row(grid, c.Text(m.GetGerissen() ? text_id::kCrackedConcreteTensionZone
                                   : text_id::kUncrackedConcreteCompressionZone));
  // A value other than 1, 2 or 3 writes no row.
  switch (m.GetRandbewehrung()) {
    case 1:
      Row(grid, c.Text(text_id::kWithoutEdgeReinforcement));
      break;
    case 2:
      Row(grid, c.Text(text_id::kStraightEdgeReinforcement));
      break;
    case 3:
      Row(grid, c.Text(text_id::kCloseSuspensionReinforcement));
      break;
    default:
      break;
  }
  Row(grid, c.Text(m.GetDicht() ? text_id::kCloseMeshBarSpacing : text_id::kNormalMeshBarSpacing));
  if (m.GetBewehrungRBO3vorh()) Row(grid, c.Text(text_id::kCrackWidthLimitationPresent));
}

// Prints either the design values or the permanent and variable loads, never both, followed by
// temperatures and fire class where they are set.
void BuildLoadData(TReportContext& c) {
  anchormodel::TBelastung& b = *c.Params.GetBelastung();
  TStringGrid& grid = c.Data.FDataBelastung;
  TReportData::ResetReportGrid(grid);
  // Takes newtons and prints the amount without its sign: -12340 N appears as 12.340 kN. The
  // direction of a load cannot be read from this table.
  auto force = [&](const std::string& symbol, double newton) {
    Row(grid, symbol, Fixed(std::fabs(anchormodel::KiloNewtons(newton)), 3, c.Settings),
        anchormodel::kKiloNewtonText);
  };
  // Takes N mm, again without the sign: -2500000 N mm appears as 2.500 kN m.
  auto moment = [&](const std::string& symbol, double newton_mm) {
    Row(grid, symbol, Fixed(std::fabs(anchormodel::KiloNewtonMetres(newton_mm)), 3, c.Settings),
        anchormodel::kKiloNewtonMetreText);
  };
  // The design getters take an index and the report prints index 0 only; the getters for permanent
  // and variable loads take none.
  if (b.GetBemessungswerte()) {
    Heading(grid, c.Text(text_id::kDesignValues));
    force("N<sub>d</sub>", b.GetNd(0));
    force("V<sub>yd</sub>", b.GetVyd(0));
    force("V<sub>zd</sub>", b.GetVzd(0));
    moment("M<sub>xd</sub>", b.GetMxd(0));
    moment("M<sub>yd</sub>", b.GetMyd(0));
    moment("M<sub>zd</sub>", b.GetMzd(0));
  } else {
    Heading(grid, c.Text(text_id::kExternalLoads));
    Row(grid, TReportData::ItalicText(c.Text(text_id::kPermanentLoad)));
    force("N<sub>g</sub>", b.GetNg());
    force("V<sub>yg</sub>", b.GetVyg());
    force("V<sub>zg</sub>", b.GetVzg());
    moment("M<sub>xg</sub>", b.GetMxg());
    moment("M<sub>yg</sub>", b.GetMyg());
    moment("M<sub>zg</sub>", b.GetMzg());
    Row(grid, TReportData::ItalicText(c.Text(text_id::kVariableLoad)));
    force("N<sub>q</sub>", b.GetNq());
    force("V<sub>yq</sub>", b.GetVyq());
    force("V<sub>zq</sub>", b.GetVzq());
    moment("M<sub>xq</sub>", b.GetMxq());
    moment("M<sub>yq</sub>", b.GetMyq());
    moment("M<sub>zq</sub>", b.GetMzq());
  }
  Row(grid, " ");
  // Both temperatures must be above zero. If just one is set, neither row appears.
  if (b.GetTemperaturShort() > 0 && b.GetTemperaturLong() > 0) {
    Row(grid, c.Text(text_id::kMaxShortTermTemperature), Int(b.GetTemperaturShort()), "°C");
    Row(grid, c.Text(text_id::kMaxLongTermTemperature), Int(b.GetTemperaturLong()), "°C");
  }
  // A fire duration changes every check (partial factors of 1, the fire resistances, the wider
  // cone): the inputs name it, as the calculation read it.
  if (b.GetFeuer() != 0) Row(grid, c.Text(text_id::kFireClassTR020), "R" + Int(b.GetFeuer()));
}

// Asks the callback for a drawing that fits the report's picture component. Without a callback or
// without that component the drawing is skipped, but the headline is still set.
void BuildSystemPicture(TReportContext& c) {
  TReportComponent* view = c.Data.Report().FindObject("imgSystemBild");
  if (c.OnGetSystemImage && view != nullptr) {
    // The component is measured in mm and the callback wants pixels, at 96 per inch of 25.4 mm. A
    // view 100 mm wide gives 377.95, which is rounded to 378.
    constexpr double kPixelsPerMm = 96.0 / 25.4;
    const auto width = static_cast<int32_t>(std::nearbyint(view->Width * kPixelsPerMm));
    const auto height = static_cast<int32_t>(std::nearbyint(view->Height * kPixelsPerMm));
    std::shared_ptr<const TReportPicture> picture;
    try {
      picture = c.OnGetSystemImage(width, height);
    } catch (const std::exception& e) {
      // The report goes on without the drawing; the user reads why in plain words, the
      // technical reason goes to the log.
      std::cerr << "The report's drawing could not be made: " << e.what() << "\n";
      picture = std::make_shared<TPicturePlaceholder>(c.Text(text_id::kPictureFailed));
    }
    // Runs for the drawing and for the placeholder alike, so a failed drawing replaces a picture
    // left from an earlier build. A null result from the callback also clears the old one.
    c.Data.SetPicture("imgSystemBild", picture);
  }
  c.Data.SetMemoText("headlineSystemBild", c.Text(text_id::kSystemView));
}

// Shows how the shear lever arm is found: first the formula in symbols, then with its numbers,
// then the result. If the geometry gives no lever arm, the table lists the conditions for that
// instead.
void BuildAnchorBendingData(TReportContext& c) {
  const anchormodel::TGeometrie& g = *c.Params.GetGeometrie();
  const auto& fs = c.Settings;
  TStringGrid& grid = c.Data.FDataDuebelBiegung;
  TReportData::ResetReportGrid(grid);
  const double h = std::ceil(g.Geth());
  const double dz = g.GetDicke_NichttragendeSchicht();
  if (g.Gete() != 0) {
    const std::string hs = General(h, fs);
    const std::string dzs = General(dz, fs);
    const std::string alpha = "= " + Fixed(g.GetAlpham(), 1, fs);
    Row(grid, c.Text(text_id::kShearWithLeverArm) + ":");
    Row(grid, "");
    Row(grid, c.Text(text_id::kFixturePartThickness) + ", h", "= " + hs + " mm");
    Row(grid, c.Text(text_id::kIntermediateLayerThickness) + ", d<sub>z</sub>", "= " + dzs + " mm");
    // The lever arm as the calculation takes it: half a plate of odd thickness is rounded up
    // to whole mm, shown by the ceiling brackets.
    const int32_t e = anchormodel::lever_arm_for(true, g.Geth(), g.GetDicke_NichttragendeSchicht());
    // With h = 15, d_z = 5 and e = 13, e - d_z is 8 and not 7.5, so the brackets appear. With h =
    // 20 and e = 15 both sides are 10 and they do not. Comparing doubles exactly works for the
    // half, since h is whole here.
    const bool rounded = e - dz != 0.5 * h;
    const std::string half = rounded ? "⌈0.5 * h⌉" : "0.5 * h";
    const std::string half_value = rounded ? "⌈0.5 * " + hs + " mm⌉" : "0.5 * " + hs + " mm";
    const objectlist::TUniversalObject* duebel = c.Params.GetCurDuebel();
    // The result comes from the calculation's own function, not from the printed terms. For h =
    // 20, d_z = 5 and a diameter of 12 the printed formulas give 15 mm with clamping and 21 mm
    // without. A change to ShearLeverArm must therefore be matched in the texts of both branches.
    const std::string lever =
        "= " + General(anchormodel::ShearLeverArm(e, g.GetKlemmung(), duebel), fs) + " mm";
    if (g.GetKlemmung()) {
      Row(grid, c.Text(text_id::kClamping), c.Text(text_id::kYes));
      Row(grid, "α<sub>M</sub>", alpha);
      Row(grid, "f", "= d<sub>z</sub> + " + half + " ");
      Row(grid, "", "= " + dzs + " mm + " + half_value + " ");
      Row(grid, "", lever);
    } else {
      // Half the anchor's diameter, as the calculation takes it (not the drill bit's).
      const double d = anchormodel::GetDuebelDurchmesser(duebel);
      Row(grid, c.Text(text_id::kClamping), c.Text(text_id::kNo));
      Row(grid, "α<sub>M</sub>", alpha);
      Row(grid, "f", "= d<sub>z</sub> + " + half + " + 0.5 * " + c.Text(text_id::kDiameter));
      Row(grid, "", "= " + dzs + " mm + " + half_value + " + 0.5 * " + General(d, fs) + " mm");
      Row(grid, "", lever);
    }
  } else {
    Row(grid, c.Text(text_id::kFollowingConditionsMet) + ":");
    Row(grid, c.Text(text_id::kConditionMetalFixture));
    Row(grid, c.Text(text_id::kConditionFixtureFlatOnBase));
    Row(grid, c.Text(text_id::kConditionFixtureFlatOnAnchor));
  }
}

// Writes one row per anchor, with the grid row equal to the list index. The row count is set
// outright, so there is no blank last row as in grids filled through Row, and an empty list leaves
// no rows.
void BuildSectionForceData(TReportContext& c) {
  TReportData& d = c.Data;
  d.SetMemoText("skrDuebelNummer", c.Text(text_id::kAnchor) + "-" + c.Text(text_id::kNumberShort));
  d.SetMemoText("skrResN", "Nd");
  d.SetMemoText("skrResV", "Vd");
  d.SetMemoText("skrResM", "Ms");
  const anchormodel::TDuebelList& list = *c.Params.GetDuebelList();
  const int32_t count = list.GetCount();
  TStringGrid& grid = d.FDataSchnittkraefte;
  grid.SetRowCount(0);
  grid.SetRowCount(count);
  grid.SetColCount(4);
  // The unit is part of the cell, because dsSchnittkraefte has no column for it.
  const auto force = [&](double newton) {
    return Fixed(std::fabs(anchormodel::KiloNewtons(newton)), 3, c.Settings) + " " +
           anchormodel::kKiloNewtonText;
  };
  for (int32_t i = 0; i < count; ++i) {
    const anchormodel::TCustomPrivateDuebel* anchor = list.GeTCustomPrivateDuebel(i);
    // Skipping leaves this row unfilled but keeps the others in place, so anchor numbers still
    // follow the list: index 2 is always number 3.
    if (anchor == nullptr) continue;
    grid.SetCells(0, i, c.Text(text_id::kAnchor) + " " + platform::IntToStr(i + 1));
    grid.SetCells(1, i, force(anchor->MaxKraft()));
    grid.SetCells(2, i, force(anchor->MaxQuerKraft()));
    // The division turns N mm into Nm, so 45000 appears as 45.000 Nm. The load table shows its
    // moments in kN m.
    grid.SetCells(3, i, Fixed(std::fabs(anchor->MaxMoment() / 1000), 3, c.Settings) + " Nm");
  }
}

// Compares the required with the chosen plate thickness and writes the verdict as text, with a
// font colour to match.
void BuildPlateThicknessData(TReportContext& c) {
  TReportData& d = c.Data;
  TStringGrid& grid = d.FDataDickeAP;
  TReportData::StartGrid(grid, 2);
  // With type 0 the calculation result is not read at all, and the row says that the plate could
  // not be designed.
  if (c.Params.TypAnschlussprofil() != 0) {
    // Both values are rounded up to whole mm before they are compared. A required 14.2 counts as
    // 15, so a chosen 15 is enough: equal values pass.
    const auto required =
        static_cast<int64_t>(std::ceil(c.Params.GetErgebnis()->GetErfDickeAnkerplatte()));
    const auto chosen = static_cast<int64_t>(std::ceil(c.Params.GetGeometrie()->Geth()));
    if (required > chosen) {
      Row(grid,
          platform::Format(c.Text(text_id::kRequiredPlateThicknessNotMet), {required}, c.Settings));
      Row(grid, c.Text(text_id::kRequiredPlateThicknessNote));
      d.SetMemoFontColor("TextDickeAP", 0xFF0000);
    } else {
      // The chosen value goes in first and the required one second. Translations of this text must
      // keep its placeholders in line with that order; the text of the other branch receives the
      // required value alone.
      Row(grid, platform::Format(c.Text(text_id::kChosenPlateThicknessGreater), {chosen, required},
                                 c.Settings));
      d.SetMemoFontColor("TextDickeAP", 0x008000);
    }
  } else {
    Row(grid, c.Text(text_id::kPlateDesignNotPossibleNote));
    // Each branch sets the colour, because the component keeps the one from an earlier build.
    d.SetMemoFontColor("TextDickeAP", 0x000000);
  }
}

}  // namespace report
