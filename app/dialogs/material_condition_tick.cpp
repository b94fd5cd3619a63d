/*
 * Carries one Boolean of the material view through a yes/no dialog, using a pair of member
 * function pointers so that both questions share one class. The constructor reads the answer once
 * through the getter; the tick then lives in the object until WriteTo hands it to the setter. The
 * text functions look up each dialog's strings by id, with the long note passed through MemoText
 * for its line breaks.
 */
#include "app/dialogs/material_condition_tick.h"

#include "anchormodel/material_view.h"
#include "app/dialogs/condition_dialog_texts.h"
#include "language/text_ids.h"

namespace app {

using anchormodel::TCustomMaterial;

MaterialConditionTick::MaterialConditionTick(const TCustomMaterial& Material, Getter Get,
                                             Setter Set)
    : FSet(Set), FTicked((Material.*Get)()) {}

void MaterialConditionTick::WriteTo(TCustomMaterial& Material) const {
  (Material.*FSet)(FTicked);
}

MaterialConditionTick SurfaceReinforcementTick(const TCustomMaterial& Material) {
  return {Material, &TCustomMaterial::GetDicht, &TCustomMaterial::SetDicht};
}

MaterialConditionTick CrackWidthTick(const TCustomMaterial& Material) {
  return {Material, &TCustomMaterial::GetBewehrungRBO3vorh, &TCustomMaterial::SetBewehrungRBO3vorh};
}

// The order must match the members of MaterialConditionTexts: the braces fill them by position,
// and as all six are strings a swap would still compile.
MaterialConditionTexts SurfaceReinforcementTextsOf(const program_base::TGetRes& GetRes) {
  return {GetRes(text_id::kCloseMeshReinforcement),
          GetRes(text_id::kMeshReinforcementConditions),
          MemoText(GetRes(text_id::kConcreteConeNote)),
          GetRes(text_id::kCloseMeshReinforcementPresent),
          GetRes(text_id::kOk),
          GetRes(text_id::kCancel)};
}

MaterialConditionTexts CrackWidthTextsOf(const program_base::TGetRes& GetRes) {
  return {GetRes(text_id::kCrackWidthLimitation),
          GetRes(text_id::kExplanation),
          MemoText(GetRes(text_id::kCrackWidthReinforcementHint)),
          GetRes(text_id::kCrackWidthLimitationPresent),
          GetRes(text_id::kOk),
          GetRes(text_id::kCancel)};
}

}  // namespace app
