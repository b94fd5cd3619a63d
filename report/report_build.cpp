/*
 * Turns the open project into the contents of the report and then fits the template's bands to
 * them. BuildReportData passes one context through all the builders; SetBandsFromBuffers has to
 * come last, because it takes its row counts from the grids as the builders left them. Pictures,
 * memos and bands are reached by name, so each name here must match an object of the template.
 */
#include "report/report_build.h"

#include <string>

#include "anchormodel/datenformat.h"
#include "anchormodel/datenformat_container.h"
#include "anchormodel/product_record.h"
#include "anchormodel/project_container.h"
#include "language/text_ids.h"
#include "platform/date_text.h"
#include "platform/number_text.h"
#include "report/file_version.h"
#include "report/print_preview_options.h"

namespace report {

// RTF in plain ASCII: backslashes are doubled for C++, letters outside ASCII are hex escapes (df
// is ß), and font sizes count half points, so fs16 is 8 points.
const char* const kVendorAddressRtf =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\fs16 "
    "\\b Brimlow Befestigungstechnik GmbH\\b0\\par "
    "Industriestra\\'dfe 12 \\bullet  D-70000 Musterstadt\\par "
    "Telefon +49 700 000000 \\bullet  Telefax +49 700 000001 \\bullet  info@brimlow.example\\par}";

namespace {

// Strips spaces only; tabs and line breaks stay. A text of nothing but spaces returns early, since
// substr would throw when started at npos.
std::string trimmed(const std::string& Text) {
  const size_t first = Text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return Text.substr(first, Text.find_last_not_of(' ') - first + 1);
}

// Row counts, headlines and visibility of the bands after the builders.
void SetBandsFromBuffers(TReportContext& c) {
  TReportData& d = c.Data;
  anchormodel::TParameters& p = c.Params;
  // One row of the grid is left out of the band's count, so a grid of 5 rows prints 4.
  auto rows = [](const cad::TStringGrid& grid) { return grid.GetRowCount() - 1; };
  d.SetBandRowCount("masterProjektdaten", rows(d.FDataProjekt));
  d.SetMemoText("headlineProjektdaten", c.Text(text_id::kProjectData));
  // The section needs both the project's print option and at least 3 grid rows, which is 2 band
  // rows.
  d.SetComponentVisible("srProjektdaten", p.GetProjektParameter()->GetPrintProjektdaten() &&
                                              d.FDataProjekt.GetRowCount() > 2);
  d.SetBandRowCount("masterDuebelDaten", rows(d.FDataDuebel));
  // Trimming the first part leaves a single space of ours between the two names; the second part
  // is taken as it comes.
  d.SetMemoText("headlineDuebelDaten",
                trimmed(anchormodel::GetDuebelBezeichnung(p.GetCurDuebel())) + " " +
                    anchormodel::GetDuebelBezeichnung2(p.GetCurDuebel()));
  d.SetBandRowCount("masterArtikeldaten", rows(d.FDataDuebelArtikel));
  d.SetBandRowCount("masterGeometrie", rows(d.FDataGeometrie));
  d.SetMemoText("headlineGeometrie", c.Text(text_id::kGeometry));
  d.SetBandRowCount("masterBelastung", rows(d.FDataBelastung));
  d.SetMemoText("headlineBelastung", c.Text(text_id::kLoading));
  d.SetBandRowCount("masterDuebelBiegung", rows(d.FDataDuebelBiegung));
  d.SetMemoText("headlineDuebelBiegung", c.Text(text_id::kAnchorBending));
  // This band takes the grid's full row count, without the deduction made by rows: 5 grid rows
  // print 5.
  d.SetBandRowCount("masterSchnittkraefte", d.FDataSchnittkraefte.GetRowCount());
  d.SetMemoText("headlineSchnittkraefte",
                c.Text(text_id::kInternalForces) + " (" + c.Text(text_id::kDesignValues) + ")");
  d.SetMemoText("headlineDickeAP", c.Text(text_id::kAnchorPlateThickness));
  // This table is the only link between a check's band and its grid, so a new check needs its pair
  // here to get a row count.
  const std::pair<const char*, const cad::TStringGrid*> checks[] = {
      {"masterStahlversagen", &d.FDataStahlversagen},
      {"masterHerausziehen", &d.FDataHerausziehen},
      {"masterBetonausbruch", &d.FDataBetonausbruch},
      {"masterSpalten", &d.FDataSpalten},
      {"masterStahlversagenQuerlast", &d.FDataStahlversagenQuerlast},
      {"masterPryout", &d.FDataPryout},
      {"masterBetonkantenbruch_c1", &d.FDataBetonkantenbruch_c1},
      {"masterBetonkantenbruch_c2", &d.FDataBetonkantenbruch_c2},
      {"masterBetonkantenbruch_c3", &d.FDataBetonkantenbruch_c3},
      {"masterBetonkantenbruch_c4", &d.FDataBetonkantenbruch_c4}};
  for (auto [band, grid] : checks) d.SetBandRowCount(band, rows(*grid));
  d.SetMemoText("headlineAnmerkungen", c.Text(text_id::kNotes));
  d.SetBandRowCount("masterAnmerkungen", rows(d.FDataAnmerkungen));
  d.SetBandRowCount("masterDickeAP", rows(d.FDataDickeAP));
  // The anchor plate alone decides whether the bending bands show, whatever row count was set
  // above.
  const bool plate = p.GetGeometrie()->GetAnkerplatteVorhanden();
  d.SetComponentVisible("headerDuebelBiegung", plate);
  d.SetComponentVisible("masterDuebelBiegung", plate);
}

}  // namespace

void BuildHeaderFooter(TReportContext& c) {
  TReportData& d = c.Data;
  const anchormodel::TProjektParameter& pp = *c.Params.GetProjektParameter();
  d.SetPictureFile("imgHeader", ":/report/ReportHeader.png");
  d.SetMemoText("heaHeadline", c.Headline);
  // The default branch covers "no date" as well as a stored type that is none of the three; both
  // clear the memo.
  switch (pp.GetPrintDateType()) {
    case kPrintDateNow:
      d.SetMemoText("heaDate", "[DATE]");
      break;
    case kPrintDateSpecific:
      d.SetMemoText("heaDate", platform::DateToStr(pp.GetAufstellerDatum(), c.Settings));
      break;
    default:
      d.SetMemoText("heaDate", "");
      break;
  }
  // The start page less one is added to the page number and to the total alike. A start page of 5
  // gives a shift of 4, so the first of three pages reads 5 and the total 7. Start page 0 gives
  // -1.
  const std::string shift = platform::IntToStr(static_cast<int64_t>(pp.GetStartPage()) - 1);
  d.SetMemoText("heaPage", c.Text(text_id::kPage) + " [" + shift + " + <PAGE#>] | [" + shift +
                               " + <TOTALPAGES#>]");
  d.SetComponentVisible("imgFooter", false);
  d.SetComponentVisible("fooFilename", false);
  d.SetRichText("RichAddress", kVendorAddressRtf);
  // For a program file without a readable version the text is empty, and the memo shows just the
  // label and its colon.
  d.SetMemoText("heaVersion", c.Text(text_id::kVersion) + ": " + GetFileVersionText(c.ProgramFile));
}

void BuildReportData(TReportContext& c) {
  BuildHeaderFooter(c);
  BuildProjectData(c);
  BuildAnchorData(c);
  BuildGeometryData(c);
  BuildLoadData(c);
  BuildSystemPicture(c);
  BuildAnchorBendingData(c);
  BuildSectionForceData(c);
  BuildVerificationTexts(c);
  BuildRemarks(c);
  BuildPlateThicknessData(c);
  SetBandsFromBuffers(c);
}

}  // namespace report
