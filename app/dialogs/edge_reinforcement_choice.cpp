/*
 * Translates between the stored reinforcement number and two check boxes. Constructors and setters
 * keep one invariant, that stirrups are not set without the straight reinforcement, and
 * Randbewehrung relies on it when it turns the flags back into a number. The dialog's labels are
 * built separately and do not depend on the state.
 */
#include "app/dialogs/edge_reinforcement_choice.h"

#include "anchormodel/material_view.h"
#include "language/text_ids.h"

namespace app {

// 3 sets both flags and 2 just the straight one; a stored 0 sets neither, so WriteTo would turn it
// into 1.
EdgeReinforcementChoice::EdgeReinforcementChoice(uint8_t Randbewehrung)
    : FStraight(Randbewehrung == kStraightEdgeReinforcement ||
                Randbewehrung == kEdgeReinforcementWithStirrups),
      FStirrups(Randbewehrung == kEdgeReinforcementWithStirrups) {}

EdgeReinforcementChoice::EdgeReinforcementChoice(const anchormodel::TCustomMaterial& Material)
    : EdgeReinforcementChoice(Material.GetRandbewehrung()) {}

void EdgeReinforcementChoice::SetStraight(bool Value) {
  FStraight = Value;
  if (!Value) FStirrups = false;
}

void EdgeReinforcementChoice::SetStirrups(bool Value) {
  FStirrups = Value;
  if (Value) FStraight = true;
}

uint8_t EdgeReinforcementChoice::Randbewehrung() const {
  // The combined case comes first: the next test also matches when both flags are set and would
  // lose the stirrups.
  if (FStraight && FStirrups) return kEdgeReinforcementWithStirrups;
  if (FStraight) return kStraightEdgeReinforcement;
  return kNoEdgeReinforcement;
}

void EdgeReinforcementChoice::WriteTo(anchormodel::TCustomMaterial& Material) const {
  Material.SetRandbewehrung(Randbewehrung());
}

EdgeReinforcementTexts EdgeReinforcementTextsOf(const program_base::TGetRes& GetRes) {
  EdgeReinforcementTexts texts;
  texts.Caption = GetRes(text_id::kEdgeReinforcement);
  texts.Straight = GetRes(text_id::kStraightEdgeReinforcement) + " " + "ø" + " a " + "≥" + " 12 mm";
  texts.Stirrups = GetRes(text_id::kCloseSuspensionReinforcement) + " s " + "≤" + " 100 mm";
  texts.Ok = GetRes(text_id::kOk);
  texts.Cancel = GetRes(text_id::kCancelEditor);
  return texts;
}

}  // namespace app
