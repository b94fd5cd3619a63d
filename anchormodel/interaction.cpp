#include "anchormodel/interaction.h"

#include <algorithm>
#include <cmath>

namespace anchormodel {

double InteractionExponentForm(double Betan, double Betav) {
  return (std::pow(Betan / 100, 1.5) + std::pow(Betav / 100, 1.5)) * 100;
}

double InteractionSteelForm(double Betan, double Betav) {
  const double n = Betan / 100;
  const double v = Betav / 100;
  return (n * n + v * v) * 100;
}

double InteractionLinearForm(double Betan, double Betav) {
  return (Betan / 100 + Betav / 100) * 100 / 1.2;
}

double InteractionUtilisation(double Betan, double Betav, bool SteelGovernsBoth) {
  if (Betan <= 0 || Betav <= 0) return std::max(Betan, Betav);
  if (SteelGovernsBoth) return InteractionSteelForm(Betan, Betav);
  return std::min(InteractionExponentForm(Betan, Betav), InteractionLinearForm(Betan, Betav));
}

}  // namespace anchormodel
