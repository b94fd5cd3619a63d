/*
 * Holds the report together with the string grids behind its tables. The constructor starts the
 * grids, builds and colours the template, and registers data sets that read the grids by field
 * name. Builders fill the grids afterwards, and the data sets fetch each cell only when asked, so
 * nothing has to be registered again. The data sets refer to the grids and to this object by
 * address, so the object must stay where it is while its report is in use. The setters change
 * single template components, found by name.
 */
#include "report/engine/report_data.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/exception.h"
#include "report/engine/report_template.h"

namespace report {
namespace {

using Value = std::optional<std::string>;

std::string Cell(const cad::TStringGrid& Grid, int32_t Col, int32_t Row) {
  return Grid.GetCells(Col, Row);
}

}  // namespace

// The template comes before the colours, because those are applied to the report it fills. A new
// grid member must be added to this list, or AddReportRow finds no blank row to write to.
TReportData::TReportData() {
  for (cad::TStringGrid* grid :
       {&FDataProjekt, &FDataDuebel, &FDataDuebelArtikel, &FDataGeometrie, &FDataBelastung,
        &FDataDuebelBiegung, &FDataSchnittkraefte, &FDataStahlversagen, &FDataHerausziehen,
        &FDataBetonausbruch, &FDataSpalten, &FDataStahlversagenQuerlast, &FDataPryout,
        &FDataBetonkantenbruch_c1, &FDataBetonkantenbruch_c2, &FDataBetonkantenbruch_c3,
        &FDataBetonkantenbruch_c4, &FDataAnmerkungen, &FDataDickeAP}) {
    ResetReportGrid(*grid);
  }
  BuildReportTemplate(FReport);
  ApplyReportColours(FReport);
  RegisterDataSets();
}

void TReportData::RegisterDataSets() {
  // Three columns read by field name, exactly (letter case counts).
  auto columns = [](const cad::TStringGrid& grid, std::vector<std::string> fields) {
    // The grid is captured by reference, so later changes are seen; the field list is copied,
    // because the parameter ends with the call. A field's position in the list is its column:
    // Einheit is third and reads column 2. An unknown field gives no value instead of an empty
    // text.
    return [&grid, fields](const std::string& field, int32_t row) -> Value {
      for (size_t col = 0; col < fields.size(); ++col) {
        if (fields[col] == field) return Cell(grid, static_cast<int32_t>(col), row);
      }
      return std::nullopt;
    };
  };
  const std::vector<std::string> value_fields = {"Bezeichnung", "Wert", "Einheit"};
  FReport.AddDataSet({"dsProjektdaten",
                      {"Kategorie", "Bezeichnung", "Wert"},
                      columns(FDataProjekt, {"Kategorie", "Bezeichnung", "Wert"})});
  FReport.AddDataSet({"dsDuebelDaten", value_fields, columns(FDataDuebel, value_fields)});
  // Named dsGemotrieDaten in the program, dsGeometrieDaten in the template: one data set.
  FReport.AddDataSet({"dsGeometrieDaten", value_fields, columns(FDataGeometrie, value_fields)});
  FReport.AddDataSet({"dsBelastungsDaten", value_fields, columns(FDataBelastung, value_fields)});
  FReport.AddDataSet({"dsDickeAP", {"Text"}, columns(FDataDickeAP, {"Text"})});
  FReport.AddDataSet(
      {"dsDuebelBiegungDaten", value_fields, columns(FDataDuebelBiegung, value_fields)});
  // This order must match the columns that BuildSectionForceData writes: anchor, normal force,
  // shear force, moment.
  const std::vector<std::string> force_fields = {"Duebelnummer", "ResN", "ResV", "ResM"};
  FReport.AddDataSet(
      {"dsSchnittkraefte", force_fields, columns(FDataSchnittkraefte, force_fields)});
  FReport.AddDataSet({"dsAnmerkungen",
                      {"AnmerkungAnstrich", "Anmerkung"},
                      columns(FDataAnmerkungen, {"AnmerkungAnstrich", "Anmerkung"})});

  const std::pair<const char*, cad::TStringGrid*> checks[] = {
      {"dsStahlversagen", &FDataStahlversagen},
      {"dsHerausziehen", &FDataHerausziehen},
      {"dsBetonausbruch", &FDataBetonausbruch},
      {"dsSpalten", &FDataSpalten},
      {"dsStahlversagenQuerlast", &FDataStahlversagenQuerlast},
      {"dsPryout", &FDataPryout},
      {"dsBetonkantenbruch_c1", &FDataBetonkantenbruch_c1},
      {"dsBetonkantenbruch_c2", &FDataBetonkantenbruch_c2},
      {"dsBetonkantenbruch_c3", &FDataBetonkantenbruch_c3},
      {"dsBetonkantenbruch_c4", &FDataBetonkantenbruch_c4}};
  for (auto [name, grid] : checks) {
    // The check tables differ only in name and grid. The pointer is copied into each callback,
    // since the loop variable is gone when the report asks for a row.
    FReport.AddDataSet({name,
                        {"Bezeichnung", "Wert", "Anmerkung"},
                        [grid = grid](const std::string& field, int32_t row) {
                          Value value;
                          GetCheckGridValue(*grid, field, row, value);
                          return value;
                        }});
  }

  FReport.AddDataSet({"dsArtikelDaten",
                      {"Artikelnummer", "Langname", "tfix", "Content", "Image", "Bemerkung"},
                      [this](const std::string& field, int32_t row) -> Value {
                        const cad::TStringGrid& grid = FDataDuebelArtikel;
                        if (field == "Artikelnummer") return Cell(grid, 0, row);
                        if (field == "Langname") return Cell(grid, 1, row);
                        if (field == "tfix") return Cell(grid, 2, row);
                        if (field == "Content") {
                          // The picture view of the band loads the row's file when it prints after
                          // this memo.
                          if (TReportComponent* picture = Find("artArtikelImageWert")) {
                            picture->Picture.reset();
                            picture->FileLink = Cell(grid, 4, row);
                          }
                          return Cell(grid, 3, row);
                        }
                        // No text is returned here, because reading Content has already given the
                        // picture component its file.
                        if (field == "Image") return std::nullopt;
                        if (field == "Bemerkung") return Cell(grid, 5, row) + "\r\n";
                        return std::nullopt;
                      }});
}

// The last row is always the blank one: the first call on a started grid fills row 0 and leaves
// two rows, the third leaves four. A grid with no rows would give row -1, so StartGrid or
// ResetReportGrid must come first.
void TReportData::AddReportRow(cad::TStringGrid& Grid, const std::string& A, const std::string& B,
                               const std::string& C) {
  const int32_t row = Grid.GetRowCount() - 1;
  Grid.SetCells(0, row, A);
  Grid.SetCells(1, row, B);
  Grid.SetCells(2, row, C);
  Grid.SetRowCount(row + 2);
}

void TReportData::ResetReportGrid(cad::TStringGrid& Grid) {
  StartGrid(Grid, 3);
}

// Going through zero rows and back to one leaves the single row that AddReportRow fills first.
void TReportData::StartGrid(cad::TStringGrid& Grid, int32_t ColCount) {
  Grid.SetRowCount(0);
  Grid.SetRowCount(1);
  Grid.SetColCount(ColCount);
}

// A negative count is taken as 0. A missing component, or one that is not a master data band, is
// left alone.
void TReportData::SetBandRowCount(const std::string& Name, int32_t Count) {
  TReportComponent* band = Find(Name);
  if (band != nullptr && band->Kind == TComponentKind::MasterData) {
    band->RowCount = std::max(Count, 0);
  }
}

// A missing name throws, so a misspelt one shows up at once. A component that exists but is not a
// memo is passed over without an error.
void TReportData::SetMemoText(const std::string& Name, const std::string& Text) {
  TReportComponent* memo = Find(Name);
  if (memo == nullptr) {
    throw platform::EAssertionFailed("Komponente nicht gefunden - Namen ueberpruefen (" + Name +
                                     ")!");
  }
  if (memo->Kind == TComponentKind::Memo) memo->Text = Text;
}

// Stricter than SetMemoText: a component of another kind throws as well.
void TReportData::SetRichText(const std::string& Name, const std::string& Rtf) {
  TReportComponent* rich = Find(Name);
  if (rich == nullptr || rich->Kind != TComponentKind::RichText) {
    throw platform::EAssertionFailed("Komponente nicht gefunden - Namen überprüfen (" + Name +
                                     ")!");
  }
  rich->Text = Rtf;
}

void TReportData::SetComponentVisible(const std::string& Name, bool Visible) {
  if (TReportComponent* component = Find(Name)) component->Visible = Visible;
}

void TReportData::SetMemoFontColor(const std::string& Name, uint32_t Color) {
  TReportComponent* memo = Find(Name);
  if (memo != nullptr && memo->Kind == TComponentKind::Memo) memo->FontColor = Color;
}

// A missing component or one of another kind is ignored. A null picture clears the one shown
// before.
void TReportData::SetPicture(const std::string& Name,
                             std::shared_ptr<const TReportPicture> Picture) {
  TReportComponent* view = Find(Name);
  if (view != nullptr && view->Kind == TComponentKind::Picture) view->Picture = std::move(Picture);
}

void TReportData::SetPictureFile(const std::string& Name, const std::string& FileLink) {
  TReportComponent* view = Find(Name);
  if (view != nullptr && view->Kind == TComponentKind::Picture) {
    // The held picture is dropped along with the old link, so the view does not keep an image that
    // belongs to another file.
    view->Picture.reset();
    view->FileLink = FileLink;
  }
}

// An unknown field leaves Value as it was. The callbacks pass in an empty optional, so they then
// answer with no value.
void TReportData::GetCheckGridValue(const cad::TStringGrid& Grid, const std::string& FieldName,
                                    int32_t Row, std::optional<std::string>& Value) {
  if (FieldName == "Bezeichnung") {
    Value = Cell(Grid, 0, Row);
  } else if (FieldName == "Wert") {
    Value = Cell(Grid, 1, Row);
  } else if (FieldName == "Anmerkung") {
    Value = Cell(Grid, 2, Row);
  }
}

// Edges are numbered from 1. Every number other than 1, 2 or 3 ends up in the grid of edge 4, so a
// wrong number would mix its rows into that table.
cad::TStringGrid& TReportData::EdgeGrid(int32_t Edge) {
  switch (Edge) {
    case 1:
      return FDataBetonkantenbruch_c1;
    case 2:
      return FDataBetonkantenbruch_c2;
    case 3:
      return FDataBetonkantenbruch_c3;
    default:
      return FDataBetonkantenbruch_c4;
  }
}

}  // namespace report
