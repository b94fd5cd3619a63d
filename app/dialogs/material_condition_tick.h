#pragma once
// The two dialogs that ask one yes/no question about the concrete's reinforcement and keep the
// answer as one Boolean of the material view: a dense surface reinforcement (Dicht) and a
// reinforcement that limits the crack width (BewehrungRBO3vorh). The tick starts as the
// project holds it and reaches the project only through WriteTo.

#include <string>

#include "program_base/language_manager.h"

namespace anchormodel {
class TCustomMaterial;
}

namespace app {

class MaterialConditionTick {
 public:
  using Getter = bool (anchormodel::TCustomMaterial::*)() const;
  using Setter = void (anchormodel::TCustomMaterial::*)(bool);

  MaterialConditionTick(const anchormodel::TCustomMaterial& Material, Getter Get, Setter Set);

  bool GetTicked() const { return FTicked; }
  void SetTicked(bool Value) { FTicked = Value; }
  void WriteTo(anchormodel::TCustomMaterial& Material) const;

 private:
  Setter FSet;
  bool FTicked;
};

MaterialConditionTick SurfaceReinforcementTick(const anchormodel::TCustomMaterial& Material);
MaterialConditionTick CrackWidthTick(const anchormodel::TCustomMaterial& Material);

// The texts of such a dialog, by text id.
struct MaterialConditionTexts {
  std::string Caption;
  std::string Group;
  std::string Explanation;
  std::string Tick;
  std::string Ok;
  std::string Cancel;
};
MaterialConditionTexts SurfaceReinforcementTextsOf(const program_base::TGetRes& GetRes);
MaterialConditionTexts CrackWidthTextsOf(const program_base::TGetRes& GetRes);

}  // namespace app
