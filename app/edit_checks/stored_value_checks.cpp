#include "app/edit_checks/stored_value_checks.h"

#include <cmath>

#include "anchormodel/project_container.h"
#include "app/input_rows/input_cell_formats.h"
#include "app/input_rows/input_rows.h"
#include "objectlist/core/universal_object.h"
#include "platform/format.h"

namespace app {
namespace {

namespace row = input_row;

// A value as the row of a whole-number cell shows it.
struct CellValue {
  int32_t RowId;
  double Value;
};

// The project reads a plate thickness that is not a number as 1 mm; the check sees what is
// stored (the view's property 122), and the view's reading when nothing is.
double stored_plate_thickness(const anchormodel::TGeometrie& Geometrie) {
  constexpr int32_t kPlateThickness = 122;
  double h = 0;
  const objectlist::TUniversalObject* object = Geometrie.GetUniObject();
  if (object != nullptr && object->GetShortPropValue_Double(kPlateThickness, h) != nullptr)
    return h;
  return Geometrie.Geth();
}

std::vector<CellValue> whole_number_values(const anchormodel::TParameters& Params) {
  const anchormodel::TGeometrie& g = *Params.GetGeometrie();
  anchormodel::TBelastung& loads = *Params.GetBelastung();
  std::vector<CellValue> values;
  const auto add = [&](int32_t RowId, double Value) { values.push_back({RowId, Value}); };
  add(row::Dicke, g.GetDicke());
  add(row::RandLinks, g.Getc1());
  add(row::RandRechts, g.Getc2());
  add(row::RandUnten, g.Getc3());
  add(row::RandOben, g.Getc4());
  add(row::AbstandSy1, g.Getb1());
  add(row::AbstandSy2, g.Getb4());
  add(row::AbstandSz1, g.Getd1());
  add(row::AbstandSz2, g.Getd4());
  add(row::CustomHef, g.GetCustomHef());
  add(row::TemperaturShort, loads.GetTemperaturShort());
  add(row::TemperaturLong, loads.GetTemperaturLong());
  // Without a plate the project reads its values as 0 and they take no part.
  if (g.GetAnkerplatteVorhanden()) {
    add(row::PlatteBreite, g.Getb());
    add(row::PlatteLaenge, g.Getd());
    add(row::PlatteDicke, stored_plate_thickness(g));
    add(row::ProfilEy, g.Getey());
    add(row::ProfilEz, g.Getez());
  }
  return values;
}

struct PartialFactor {
  int32_t RowId;
  double (anchormodel::TCustomBelastung::*Get)() const;
  const char* Symbol;
};

constexpr PartialFactor kPartialFactors[] = {
    {row::StaendigeLast, &anchormodel::TCustomBelastung::GetGammag, "γG"},
    {row::VeraenderlicheLast, &anchormodel::TCustomBelastung::GetGammaq, "γQ"},
};

std::string caption_of(int32_t RowId, const TTextOfId& TextOf) {
  const InputRowSpec* spec = FindInputRowSpec(RowId);
  if (spec == nullptr) return {};
  return (TextOf ? TextOf(spec->CaptionTextId) : std::string()) + spec->CaptionTail;
}

}  // namespace

std::vector<StoredValueFault> FindStoredValueFaults(const anchormodel::TParameters& Params) {
  std::vector<StoredValueFault> faults;
  for (const CellValue& cell : whole_number_values(Params)) {
    const TNumberEditFormat format = InputCellFormat(cell.RowId, true);
    if (WithinLimits(format, cell.Value)) continue;
    faults.push_back({cell.RowId,
                      std::isfinite(cell.Value) ? StoredValueFaultKind::OutsideLimits
                                                : StoredValueFaultKind::NotANumber,
                      cell.Value, format});
  }

  // The loads have no limits; both the design values and the parts g and q are checked, as
  // the window shows either set at a click.
  const anchormodel::TBelastung& loads = *Params.GetBelastung();
  for (const InputRowSpec& spec : BelastungInputRows()) {
    if (spec.Load == nullptr) continue;
    const double value = (loads.*spec.Load->Get)();
    if (!std::isfinite(value)) {
      faults.push_back({spec.RowId, StoredValueFaultKind::NotANumber, value,
                        InputCellFormat(spec.RowId, false)});
    }
  }
  for (const PartialFactor& factor : kPartialFactors) {
    const double value = (loads.*factor.Get)();
    if (std::isfinite(value) && value > 0) continue;
    faults.push_back({factor.RowId,
                      std::isfinite(value) ? StoredValueFaultKind::PartialFactorNotPositive
                                           : StoredValueFaultKind::NotANumber,
                      value, TNumberEditFormat{}, factor.Symbol});
  }
  return faults;
}

std::string StoredValueFaultMessage(const StoredValueFault& Fault, const TTextOfId& TextOf) {
  const auto text = [&](int32_t Id) { return TextOf ? TextOf(Id) : std::string(); };
  const std::string caption = caption_of(Fault.RowId, TextOf);
  switch (Fault.Kind) {
    case StoredValueFaultKind::OutsideLimits:
      return platform::Format(text(kTextStoredValueOutsideLimits),
                              {caption, static_cast<int64_t>(Fault.Format.MinValue.value_or(0)),
                               static_cast<int64_t>(Fault.Format.MaxValue.value_or(0))});
    case StoredValueFaultKind::NotANumber:
      return platform::Format(text(kTextStoredValueNotANumber), {caption});
    case StoredValueFaultKind::PartialFactorNotPositive:
      return platform::Format(text(kTextPartialFactorNotPositive), {caption, Fault.Symbol});
  }
  return caption;
}

}  // namespace app
