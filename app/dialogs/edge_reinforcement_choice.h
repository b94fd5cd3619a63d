#pragma once
// The edge reinforcement as the edge-reinforcement dialog offers it: a straight edge
// reinforcement, and on top of it closely spaced stirrups. Stirrups come only with the
// straight reinforcement, so ticking them ticks it and unticking it drops them. Stored as the
// material view's Randbewehrung: 1 none, 2 straight, 3 straight with stirrups.

#include <cstdint>
#include <string>

#include "program_base/language_manager.h"

namespace anchormodel {
class TCustomMaterial;
}

namespace app {

inline constexpr uint8_t kNoEdgeReinforcement = 1;
inline constexpr uint8_t kStraightEdgeReinforcement = 2;
inline constexpr uint8_t kEdgeReinforcementWithStirrups = 3;

class EdgeReinforcementChoice {
 public:
  // Any value other than 2 and 3 opens with nothing ticked.
  explicit EdgeReinforcementChoice(uint8_t Randbewehrung);
  explicit EdgeReinforcementChoice(const anchormodel::TCustomMaterial& Material);

  bool GetStraight() const { return FStraight; }
  // Unticking drops the stirrups too.
  void SetStraight(bool Value);
  bool GetStirrups() const { return FStirrups; }
  // Ticking ticks the straight reinforcement too.
  void SetStirrups(bool Value);

  uint8_t Randbewehrung() const;
  void WriteTo(anchormodel::TCustomMaterial& Material) const;

 private:
  bool FStraight;
  bool FStirrups;
};

struct EdgeReinforcementTexts {
  std::string Caption;   // also the group's caption
  std::string Straight;  // "Gerade Randbewehrung ø a ≥ 12 mm"
  std::string Stirrups;  // "engmaschige Aufhängebewehrung s ≤ 100 mm"
  std::string Ok;
  std::string Cancel;
};
EdgeReinforcementTexts EdgeReinforcementTextsOf(const program_base::TGetRes& GetRes);

}  // namespace app
