#include "app/dialogs/material_condition_tick.h"

#include "anchormodel/material_view.h"
#include "app/dialogs/condition_dialog_texts.h"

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

MaterialConditionTexts SurfaceReinforcementTextsOf(const program_base::TGetRes& GetRes) {
  return {GetRes(60047), GetRes(30048),  MemoText(GetRes(90050)),
          GetRes(30049), GetRes(160004), GetRes(20002)};
}

MaterialConditionTexts CrackWidthTextsOf(const program_base::TGetRes& GetRes) {
  return {GetRes(190027), GetRes(60013),  MemoText(GetRes(190016)),
          GetRes(190031), GetRes(160004), GetRes(20002)};
}

}  // namespace app
