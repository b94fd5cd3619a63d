#pragma once
// The report's data: the 19 grid buffers the builders fill, the user data sets through which
// the template reads them, and the shared operations the builders write with (rows, row counts,
// texts, visibility and colours of named template objects).
//
// A buffer filled by AddReportRow ends with one empty row, so its band prints row count - 1
// records. A buffer no builder touched keeps the size a new grid gets here, 1 row by 3 columns,
// and prints nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "cad/geometry/string_grid.h"
#include "report/engine/report_model.h"

namespace report {

class TReportData {
 public:
  // Builds the template, applies its run-time colours and registers the data sets.
  TReportData();
  TReportData(const TReportData&) = delete;
  TReportData& operator=(const TReportData&) = delete;

  TReport& Report() { return FReport; }
  const TReport& Report() const { return FReport; }

  // In the grid's last row: A, B, C to the columns 0, 1, 2; then one row more.
  static void AddReportRow(cad::TStringGrid& Grid, const std::string& A, const std::string& B,
                           const std::string& C);
  // One row, three columns.
  static void ResetReportGrid(cad::TStringGrid& Grid);
  // Grid starts afresh with one row and ColCount columns.
  static void StartGrid(cad::TStringGrid& Grid, int32_t ColCount);

  // The row count of a master data band; any other object, or none, is left alone. A count
  // below 0 is 0.
  void SetBandRowCount(const std::string& Name, int32_t Count);
  // The text of a memo; another kind is left alone. An unknown name raises EAssertionFailed
  // "Komponente nicht gefunden - Namen ueberpruefen (NAME)!".
  void SetMemoText(const std::string& Name, const std::string& Text);
  // The RTF text of a rich-text view; an unknown name or another kind raises EAssertionFailed
  // "Komponente nicht gefunden - Namen überprüfen (NAME)!".
  void SetRichText(const std::string& Name, const std::string& Rtf);
  // A missing object is passed over.
  void SetComponentVisible(const std::string& Name, bool Visible);
  // A memo's font colour (0xRRGGBB); missing objects and other kinds are passed over.
  void SetMemoFontColor(const std::string& Name, uint32_t Color);
  // A picture view's picture; missing objects and other kinds are passed over.
  void SetPicture(const std::string& Name, std::shared_ptr<const TReportPicture> Picture);
  void SetPictureFile(const std::string& Name, const std::string& FileLink);

  static std::string BoldText(const std::string& Text) { return "<b>" + Text + "</b>"; }
  static std::string ItalicText(const std::string& Text) { return "<i>" + Text + "</i>"; }
  // "Bezeichnung", "Wert" and "Anmerkung": columns 0, 1, 2 of the row; any other name leaves
  // Value as it was.
  static void GetCheckGridValue(const cad::TStringGrid& Grid, const std::string& FieldName,
                                int32_t Row, std::optional<std::string>& Value);

  // The buffers, in the order of the data sets.
  cad::TStringGrid FDataProjekt;
  cad::TStringGrid FDataDuebel;
  cad::TStringGrid FDataDuebelArtikel;
  cad::TStringGrid FDataGeometrie;
  cad::TStringGrid FDataBelastung;
  cad::TStringGrid FDataDuebelBiegung;
  cad::TStringGrid FDataSchnittkraefte;
  cad::TStringGrid FDataStahlversagen;
  cad::TStringGrid FDataHerausziehen;
  cad::TStringGrid FDataBetonausbruch;
  cad::TStringGrid FDataSpalten;
  cad::TStringGrid FDataStahlversagenQuerlast;
  cad::TStringGrid FDataPryout;
  cad::TStringGrid FDataBetonkantenbruch_c1;
  cad::TStringGrid FDataBetonkantenbruch_c2;
  cad::TStringGrid FDataBetonkantenbruch_c3;
  cad::TStringGrid FDataBetonkantenbruch_c4;
  cad::TStringGrid FDataAnmerkungen;
  cad::TStringGrid FDataDickeAP;

  // The edge grids by edge number 1 to 4.
  cad::TStringGrid& EdgeGrid(int32_t Edge);

 private:
  void RegisterDataSets();
  TReportComponent* Find(const std::string& Name) { return FReport.FindObject(Name); }

  TReport FReport;
};

}  // namespace report
