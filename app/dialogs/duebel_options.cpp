/*
 * Moves the anchor options from a project's geometry into a working copy and back. Load fills the
 * copy, the picker's answers enter through TakeLayout and TakeLanglochValue, and Store alone
 * writes to the project. A slotted-hole bit set has a meaning only for its layout type, so the two
 * fields must change together.
 */
#include "app/dialogs/duebel_options.h"

#include "anchormodel/datenformat_container.h"
#include "anchormodel/project_container.h"
#include "app/input_rows/input_rows.h"

namespace app {

TDuebelOptionsState TDuebelOptionsState::Load(const anchormodel::TCustomGeometrie& Geometrie) {
  TDuebelOptionsState state;
  state.FLanglochValue = Geometrie.GetLanglochvalue();
  state.FGeometrieTyp = Geometrie.GetTyp();
  state.DefaultHef = Geometrie.GetDefaulthef();
  state.FloodedBoreHole = Geometrie.GetFloodedBoreHole();
  state.CustomHef = Geometrie.GetCustomHef();
  return state;
}

TLanglochRequest TDuebelOptionsState::LayoutRequest(platform::TPoint Start) const {
  return {static_cast<uint8_t>(FGeometrieTyp), Start, false};
}

TLanglochRequest TDuebelOptionsState::LanglochRequest(platform::TPoint Start) const {
  return {static_cast<uint8_t>(FGeometrieTyp), Start, true};
}

bool TDuebelOptionsState::TakeLayout(const TLanglochChoice& Choice) {
  // Picking the type already in use ends here like a cancelled picker, so the slotted holes
  // survive it.
  if (!Choice.Chosen || Choice.Typ == FGeometrieTyp) return false;
  FGeometrieTyp = Choice.Typ;
  FLanglochValue = 0;
  return true;
}

bool TDuebelOptionsState::TakeLanglochValue(const TLanglochChoice& Choice) {
  // A Res of 0 is a real answer that removes the slotted holes; only Chosen tells it from a
  // cancelled picker.
  if (!Choice.Chosen || Choice.Res == FLanglochValue) return false;
  FLanglochValue = Choice.Res;
  return true;
}

bool TDuebelOptionsState::HefAccepted() const {
  return DefaultHef || WithinLimits(InputCellFormat(input_row::CustomHef, true), CustomHef);
}

NumberEditRules TDuebelOptionsState::HefEditRules(const platform::TFormatSettings& Settings) {
  return NumberEditRules(InputCellFormat(input_row::CustomHef, true), Settings);
}

int32_t TDuebelOptionsState::CustomHefOf(const std::string& Text,
                                         const platform::TFormatSettings& Settings) {
  // Starting from the cell's own format keeps its other reading rules; just the two limits are
  // dropped.
  TNumberEditFormat unlimited = HefEditRules(Settings).Format();
  unlimited.MinValue.reset();
  unlimited.MaxValue.reset();
  return static_cast<int32_t>(NumberEditRules(unlimited, Settings).AcceptedValue(Text).value_or(0));
}

void TDuebelOptionsState::Store(anchormodel::TParameters& Params,
                                const TLayoutEditHooks& Hooks) const {
  anchormodel::TGeometrie& geometrie = *Params.GetGeometrie();
  geometrie.SetDefaulthef(DefaultHef);
  geometrie.SetFloodedBoreHole(FloodedBoreHole);
  geometrie.SetCustomHef(CustomHef);
  geometrie.SetLanglochvalue(FLanglochValue);
  // Compared before SetTyp, because afterwards the old type is gone and FinishLayoutEdit could not
  // be told about the change.
  const bool typ_changed = FGeometrieTyp != geometrie.GetTyp();
  if (typ_changed) geometrie.SetTyp(static_cast<uint8_t>(FGeometrieTyp));
  FinishLayoutEdit(Params, typ_changed, Hooks);
}

}  // namespace app
