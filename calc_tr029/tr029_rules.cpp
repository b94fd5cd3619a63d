/*
 * Forwards the interaction formula to anchormodel and counts A as greater only when
 * cad::same_value does not call both equal.
 */
#include "calc_tr029/tr029_rules.h"

#include <algorithm>
#include <cmath>

#include "anchormodel/interaction.h"
#include "cad/geometry/tolerance.h"

namespace calc_tr029 {

bool greater_beyond_tolerance(double A, double B) {
  return A > B && !cad::same_value(A, B);
}

double interaction(double Betan, double Betav, bool SteelGovernsBoth) {
  return anchormodel::InteractionUtilisation(Betan, Betav, SteelGovernsBoth);
}

}  // namespace calc_tr029
