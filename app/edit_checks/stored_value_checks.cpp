#include "app/edit_checks/stored_value_checks.h"

#include <algorithm>
#include <cmath>

#include "anchormodel/anchor_layout.h"
#include "anchormodel/ankerplattenmaterial.h"
#include "anchormodel/ap_utils.h"
#include "anchormodel/bond_strength.h"
#include "anchormodel/project_container.h"
#include "app/dialogs/anchor_bending_settings.h"
#include "app/dialogs/connection_profile_choice.h"
#include "app/dialogs/langloch_picker.h"
#include "app/input_rows/input_rows.h"
#include "language/text_ids.h"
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
  std::vector<CellValue> values;
  const auto add = [&](int32_t RowId) {
    values.push_back({RowId, FindInputRowSpec(RowId)->Whole->Get(Params)});
  };
  for (int32_t id : {row::Dicke, row::RandLinks, row::RandRechts, row::RandUnten, row::RandOben,
                     row::AbstandSy1, row::AbstandSy2, row::AbstandSz1, row::AbstandSz2,
                     row::TemperaturShort, row::TemperaturLong})
    add(id);
  // The alternative embedment depth is read only when it is chosen; the anchor options dialog
  // stores whatever its edit holds with the standard depth too.
  if (!g.GetDefaulthef()) add(row::CustomHef);
  // Without a plate the project reads its values as 0 and they take no part.
  if (g.GetAnkerplatteVorhanden()) {
    add(row::PlatteBreite);
    add(row::PlatteLaenge);
    values.push_back({row::PlatteDicke, stored_plate_thickness(g)});
    add(row::ProfilEy);
    add(row::ProfilEz);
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

// The bending dialog's values, which count only while the anchor's bending is considered: the
// layer's thickness in whole millimetres and the degree of restraint αM from its scale.
void add_bending_faults(const anchormodel::TGeometrie& Geometrie,
                        std::vector<StoredValueFault>& Faults) {
  if (!Geometrie.GetbiegungNotwendig()) return;
  const TNumberEditFormat& layer = kLayerThicknessFormat;
  const double thickness = Geometrie.GetDicke_NichttragendeSchicht();
  if (!WithinLimits(layer, thickness)) {
    Faults.push_back(
        {row::Duebelbiegung, StoredValueFaultKind::OutsideLimits, thickness, layer, "d"});
  }
  const TNumberEditFormat restraint{dfFloat, 1, AlphamOfPosition(kLowestRestraintPosition),
                                    AlphamOfPosition(kHighestRestraintPosition)};
  const double alpham = Geometrie.GetAlpham();
  if (!WithinLimits(restraint, alpham)) {
    Faults.push_back({row::Duebelbiegung,
                      std::isfinite(alpham) ? StoredValueFaultKind::OutsideLimits
                                            : StoredValueFaultKind::NotANumber,
                      alpham, restraint, "αM"});
  } else if (std::abs(alpham - AlphamOfPosition(RestraintPositionOf(alpham))) > 1e-6) {
    // Between two steps of the scale: the dialog would show and store the nearer step.
    Faults.push_back(
        {row::Duebelbiegung, StoredValueFaultKind::NotOffered, alpham, TNumberEditFormat{}, "αM"});
  }
  // The dialog offers clamping only over a layer: without one it would shorten the lever arm.
  if (Geometrie.GetKlemmung() && thickness == 0) {
    Faults.push_back({row::Duebelbiegung, StoredValueFaultKind::NotOffered, 1, TNumberEditFormat{},
                      "", text_id::kClamping});
  }
}

// The plate's spacings and edge distances along one axis make up its size, as the editors
// keep them (within the millimetre a halving rounds off), and a spacing the layout type does
// not have is 0. Otherwise the anchors stand where the stored parts put them while the window,
// the report and the plate's checks show and read others.
void add_layout_faults(const anchormodel::TGeometrie& G, std::vector<StoredValueFault>& Faults) {
  const int32_t typ = G.GetTyp();
  if (!G.GetAnkerplatteVorhanden() || typ < 1 || typ > 9) return;
  using anchormodel::TAPUtils;
  const struct {
    int32_t RowId;
    int32_t Size;
    int32_t Parts[4];  // spacing 1, the two edge distances, spacing 2
    anchormodel::TEingabetyp Spacing1, Spacing2;
  } axes[] = {{row::PlatteBreite,
               G.Getb(),
               {G.Getb1(), G.Getb2(), G.Getb3(), G.Getb4()},
               anchormodel::tb1,
               anchormodel::tb4},
              {row::PlatteLaenge,
               G.Getd(),
               {G.Getd1(), G.Getd2(), G.Getd3(), G.Getd4()},
               anchormodel::td1,
               anchormodel::td4}};
  for (const auto& axis : axes) {
    // A size outside its cell's limits is marked for that already, and a negative part by the
    // plausibility check as a screw outside the plate.
    if (std::any_of(Faults.begin(), Faults.end(),
                    [&](const StoredValueFault& f) { return f.RowId == axis.RowId; }) ||
        std::any_of(std::begin(axis.Parts), std::end(axis.Parts), [](int32_t p) { return p < 0; }))
      continue;
    int64_t sum = 0;
    for (int32_t part : axis.Parts) sum += part;
    const bool stray_spacing =
        (axis.Parts[0] != 0 && !TAPUtils::IsEditValueValid(axis.Spacing1, typ)) ||
        (axis.Parts[3] != 0 && !TAPUtils::IsEditValueValid(axis.Spacing2, typ));
    if (std::abs(sum - axis.Size) > 1 || stray_spacing) {
      Faults.push_back({axis.RowId, StoredValueFaultKind::LayoutNotOnPlate,
                        static_cast<double>(sum), TNumberEditFormat{}, ""});
    }
  }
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
  const anchormodel::TGeometrie& g = *Params.GetGeometrie();
  add_bending_faults(g, faults);
  add_layout_faults(g, faults);
  // A fire duration without values of its own would be calculated with the partial factors of
  // fire and the resistances without it.
  if (!anchormodel::TCustomBelastung::IsFireDuration(loads.GetFeuer())) {
    faults.push_back({row::Belastung, StoredValueFaultKind::NotOffered,
                      static_cast<double>(loads.GetFeuer()), TNumberEditFormat{}, "R"});
  }
  // A class the concrete cell does not offer would leave the material's stored strength in
  // place of the class's.
  if (!anchormodel::IsConcreteClass(Params.GetMaterial()->GetBaustoffguete())) {
    faults.push_back(
        {row::Baustoffguete, StoredValueFaultKind::NotOffered, 0, TNumberEditFormat{}, ""});
  }
  // The tree offers none (1) or the edge-reinforcement dialog's two kinds (2, 3); another
  // number ticks neither radio button, leaves the report without its line and is calculated
  // as none.
  const uint8_t edge_reinforcement = Params.GetMaterial()->GetRandbewehrung();
  if (edge_reinforcement < 1 || edge_reinforcement > 3) {
    faults.push_back({row::Randbewehrung, StoredValueFaultKind::NotOffered,
                      static_cast<double>(edge_reinforcement), TNumberEditFormat{}, ""});
  }
  // A profile of no family of the list, or one without a size, would be calculated as no
  // profile at all.
  const anchormodel::TAnschlussprofil& profile = *Params.GetAnschlussProfil();
  const int family = Params.TypAnschlussprofil();  // 0 without a plate
  if (!ProfileOffered(family, profile.Gethp(), profile.Getbp(), profile.Getdp())) {
    faults.push_back({row::ProfilTyp, StoredValueFaultKind::NotOffered, static_cast<double>(family),
                      TNumberEditFormat{}, ""});
  }
  // No window offers the plate's steel: a new project holds S235, and an absent or unknown
  // number reads as it. Another grade in the file would size the plate of a profile
  // with a yield strength no user chose.
  if (family != 0) {
    const anchormodel::TAnkerplattenmaterial grades;
    const uint8_t grade = Params.GetMaterial()->GetAPMaterialID();
    if (grades.ItemById(grade) !=
        grades.ItemById(anchormodel::TCustomMaterial::kPlateGradeWritten)) {
      faults.push_back({row::Ankerplatte, StoredValueFaultKind::NotOffered,
                        static_cast<double>(grade), TNumberEditFormat{}, "fyk"});
    }
  }
  // A layout type that places no anchor (the picker offers none of them) leaves nothing to
  // calculate: the pre-selection then blamed a spacing and the calculation a general fault.
  if (anchormodel::anchor_layout_positions(anchormodel::anchor_layout_inputs(g)).empty()) {
    faults.push_back({row::DuebelAnordnung, StoredValueFaultKind::NotOffered,
                      static_cast<double>(g.GetTyp()), TNumberEditFormat{}, ""});
  }
  // Slotted holes in other places than the picker's pictures can leave the shear load to no
  // anchor at all.
  if (!LanglochValueOffered(g.GetTyp(), g.GetLanglochvalue())) {
    faults.push_back({row::Langloecher, StoredValueFaultKind::NotOffered,
                      static_cast<double>(g.GetLanglochvalue()), TNumberEditFormat{}, ""});
  }
  return faults;
}

std::string StoredValueFaultMessage(const StoredValueFault& Fault, const TTextOfId& TextOf) {
  const auto text = [&](int32_t Id) { return TextOf ? TextOf(Id) : std::string(); };
  const std::string caption = caption_of(Fault.RowId, TextOf);
  // A row that stands for more than one value names the one meant.
  const std::string symbol = Fault.SymbolTextId != 0 ? text(Fault.SymbolTextId) : Fault.Symbol;
  const std::string named = !symbol.empty() ? caption + ", " + symbol : caption;
  switch (Fault.Kind) {
    case StoredValueFaultKind::OutsideLimits:
      return platform::Format(text(text_id::kStoredValueOutsideLimits),
                              {named, static_cast<int64_t>(Fault.Format.MinValue.value_or(0)),
                               static_cast<int64_t>(Fault.Format.MaxValue.value_or(0))});
    case StoredValueFaultKind::NotANumber:
      return platform::Format(text(text_id::kStoredValueNotANumber), {named});
    case StoredValueFaultKind::PartialFactorNotPositive:
      return platform::Format(text(text_id::kPartialFactorNotPositive), {caption, Fault.Symbol});
    case StoredValueFaultKind::NotOffered:
      return platform::Format(text(text_id::kStoredChoiceNotOffered), {named});
    case StoredValueFaultKind::LayoutNotOnPlate:
      return platform::Format(text(text_id::kStoredLayoutNotOnPlate), {named});
  }
  return caption;
}

}  // namespace app
