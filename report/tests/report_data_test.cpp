/*
 * Exercises the report data object through its public grids, its static row helpers and the report
 * it owns. Each test builds a fresh TReportData, so no grid contents or component state carry over
 * between them. Data goes into a string grid, comes back out through a named data set or
 * GetCheckGridValue, and component changes are observed by looking the object up in the report.
 * Grid cells are addressed column first, then row.
 */
#include "report/engine/report_data.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/exception.h"
#include "report/engine/report_template.h"

namespace report {
namespace {

TEST(ReportDataTest, BuffersStartAsOneRowOfThreeColumns) {
  TReportData data;
  EXPECT_EQ(data.FDataDickeAP.GetRowCount(), 1);
  EXPECT_EQ(data.FDataDickeAP.GetColCount(), 3);
  // A fresh grid already has one blank row, so the band count is the grid's row count minus one: 1
  // - 1 = 0 printed rows.
  data.SetBandRowCount("masterDickeAP", data.FDataDickeAP.GetRowCount() - 1);
  EXPECT_EQ(data.Report().FindObject("MasterDickeAP")->RowCount, 0);
  // A negative count must end up as 0 rather than being stored.
  data.SetBandRowCount("masterDickeAP", -3);
  EXPECT_EQ(data.Report().FindObject("MasterDickeAP")->RowCount, 0);
}

TEST(ReportDataTest, AddReportRowAlwaysLeavesOneEmptyRow) {
  TReportData data;
  TReportData::AddReportRow(data.FDataGeometrie, "a", "b", "c");
  TReportData::AddReportRow(data.FDataGeometrie, "d", "e", "f");
  // Two added rows plus the trailing blank one give 3; row 2 is the blank, which is why its first
  // cell reads as empty below.
  EXPECT_EQ(data.FDataGeometrie.GetRowCount(), 3);
  EXPECT_EQ(data.FDataGeometrie.GetCells(2, 1), "f");
  EXPECT_EQ(data.FDataGeometrie.GetCells(0, 2), "");
  TReportData::ResetReportGrid(data.FDataGeometrie);
  EXPECT_EQ(data.FDataGeometrie.GetRowCount(), 1);
  EXPECT_EQ(data.FDataGeometrie.GetCells(0, 0), "");
}

TEST(ReportDataTest, DataSetsReadFieldsByExactName) {
  TReportData data;
  TReportData::AddReportRow(data.FDataGeometrie, "Breite", "250", "mm");
  const TReportDataSet* set = data.Report().FindDataSet("dsGeometrieDaten");
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->GetValue("Wert", 0), std::optional<std::string>("250"));
  // A wrong-case field yields nullopt, whereas a known field past the last row yields an empty
  // string, so callers can tell the two apart.
  EXPECT_EQ(set->GetValue("wert", 0), std::nullopt);
  EXPECT_EQ(set->GetValue("Wert", 7), std::optional<std::string>(""));

  std::optional<std::string> value = "untouched";
  // An unmatched column name leaves the output argument as it was; here the third column answers
  // to "Anmerkung", not to "Einheit" as in other grids.
  TReportData::GetCheckGridValue(data.FDataGeometrie, "Einheit", 0, value);
  EXPECT_EQ(value, std::optional<std::string>("untouched"));
  TReportData::GetCheckGridValue(data.FDataGeometrie, "Anmerkung", 0, value);
  EXPECT_EQ(value, std::optional<std::string>("mm"));
  const TReportDataSet* check = data.Report().FindDataSet("dsSpalten");
  EXPECT_EQ(check->GetValue("Einheit", 0), std::nullopt);
}

TEST(ReportDataTest, ArticleContentLinksThePictureOfItsRow) {
  TReportData data;
  cad::TStringGrid& grid = data.FDataDuebelArtikel;
  TReportData::StartGrid(grid, 6);
  grid.SetRowCount(4);
  for (int row = 0; row < 3; ++row) {
    grid.SetCells(3, row, "content " + std::to_string(row));
    grid.SetCells(4, row, "/pictures/" + std::to_string(row) + ".png");
  }
  grid.SetCells(5, 0, "Hinweis");
  const TReportDataSet* set = data.Report().FindDataSet("dsArtikelDaten");
  // This read has a side effect: fetching Content for row 2 also points the picture object at
  // column 4 of that row, so it must come before the FileLink check.
  EXPECT_EQ(set->GetValue("Content", 2), std::optional<std::string>("content 2"));
  EXPECT_EQ(data.Report().FindObject("artArtikelImageWert")->FileLink, "/pictures/2.png");
  EXPECT_EQ(set->GetValue("Image", 2), std::nullopt);
  // A line break is appended to the remark even when the cell is blank, as row 1 shows.
  EXPECT_EQ(set->GetValue("Bemerkung", 0), std::optional<std::string>("Hinweis\r\n"));
  EXPECT_EQ(set->GetValue("Bemerkung", 1), std::optional<std::string>("\r\n"));
}

TEST(ReportDataTest, ObjectsAreFoundRegardlessOfCase) {
  TReportData data;
  data.SetMemoText("headlineDuebelDaten", "Ankerstange M12");
  EXPECT_EQ(data.Report().FindObject("headlineDuebeldaten")->Text, "Ankerstange M12");
  data.SetBandRowCount("masterArtikeldaten", 2);
  EXPECT_EQ(data.Report().FindObject("masterArtikelDaten")->RowCount, 2);
  data.SetComponentVisible("gibtEsNicht", false);  // passed over
}

TEST(ReportDataTest, UnknownNamesRaiseTheirMessages) {
  TReportData data;
  try {
    data.SetMemoText("memoFehlt", "x");
    FAIL();
  } catch (const platform::EAssertionFailed& e) {
    // The two setters spell their messages differently ("ueberpruefen" here, "überprüfen" below),
    // and the comparison is byte for byte, so the file's encoding matters.
    EXPECT_STREQ(e.what(), "Komponente nicht gefunden - Namen ueberpruefen (memoFehlt)!");
  }
  try {
    data.SetRichText("heaPage", "{\\rtf1 x}");
    FAIL();
  } catch (const platform::EAssertionFailed& e) {
    EXPECT_STREQ(e.what(), "Komponente nicht gefunden - Namen überprüfen (heaPage)!");
  }
}

TEST(ReportDataTest, RunTimeColours) {
  TReportData data;
  const TReport& report = data.Report();
  const TReportComponent* bar = report.FindObject("headerGeometrieBar");
  EXPECT_EQ(bar->FillColor, std::optional<uint32_t>(0xB4B4B4));
  EXPECT_EQ(bar->FrameColor, 0xB4B4B4u);
  for (const char* name : {"imgHeader", "RichAddress"}) {
    EXPECT_EQ(report.FindObject(name)->FillColor, std::optional<uint32_t>(0xB4B4B4)) << name;
    EXPECT_EQ(report.FindObject(name)->FrameColor, 0x808080u) << name;
  }
  const TReportComponent* title = report.FindObject("headlineGeometrie");
  EXPECT_EQ(title->FontColor, 0xFF1A39u);  // red 255, green 26, blue 57
  EXPECT_TRUE(title->Bold);
  EXPECT_FALSE(title->FillColor.has_value());
  // The low byte is red: 3742463 is 0x391AFF, and swapping the outer bytes gives 0xFF1A39.
  EXPECT_EQ(ColorFromBGR(3742463), 0xFF1A39u);
}

}  // namespace
}  // namespace report
