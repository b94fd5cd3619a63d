#include "calc_tr029/tr029_rules.h"

#include <algorithm>
#include <cmath>

#include "cad/geometry/tolerance.h"

namespace calc_tr029 {

bool greater_beyond_tolerance(double A, double B) {
  return A > B && !cad::same_value(A, B);
}

double interaction(double Betan, double Betav, bool SteelGovernsBoth) {
  if (Betan <= 0 || Betav <= 0) return std::max(Betan, Betav);
  const double n = Betan / 100;
  const double v = Betav / 100;
  if (SteelGovernsBoth) return (n * n + v * v) * 100;
  return std::min((std::pow(n, 1.5) + std::pow(v, 1.5)) * 100, (n + v) * 100 / 1.2);
}

}  // namespace calc_tr029
