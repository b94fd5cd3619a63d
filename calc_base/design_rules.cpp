/*
 * Computes utilisations in percent and the factors of the concrete checks from plain values. The
 * functions keep no state, so they can be called in any order; the caller supplies non-zero
 * divisors, except that guarded_utilisation tests R itself.
 */
#include "calc_base/design_rules.h"

#include <algorithm>
#include <cmath>

#include "cad/geometry/tolerance.h"

namespace calc_base {

double utilisation(double S, double R, double Gamma) {
  return std::abs(S) * 0.1 / (R / Gamma);
}

double utilisation_newton(double S, double R, double Gamma) {
  return std::abs(S) * 100 / (R / Gamma);
}

double guarded_utilisation(double S, double R, double Gamma, double Tolerance) {
  return cad::is_zero(R, Tolerance) ? 0.0 : utilisation(S, R, Gamma);
}

double partial_factor_in_fire(double ProductGamma, int32_t Feuer) {
  return Feuer != 0 ? 1.0 : ProductGamma;
}

double reference_area(double ScrN) {
  return ScrN * ScrN * 0.01;
}

double psi_s(double Cmin, double Ccr) {
  return std::min(1.0, 0.7 + 0.3 * Cmin / Ccr);
}

double psi_re(bool Dicht, double Hef) {
  return Dicht ? std::min(1.0, 0.5 + Hef / 200) : 1.0;
}

double psi_ec(double Ex, double Ey, double Scr) {
  // Ex = 50 with Scr = 200 gives 1 / 1.5, about 0.67; the sign of Ex does not matter.
  const double psi_x = std::min(1.0, 1 / (1 + 2 * std::abs(Ex) / Scr));
  const double psi_y = std::min(1.0, 1 / (1 + 2 * std::abs(Ey) / Scr));
  return psi_x * psi_y;
}

CriticalDistances reduced_critical_distances(double Cmax, double Smax, double Hef, double ScrN,
                                             double CcrN) {
  // Cmax = 90, CcrN = 150, Smax = 150, ScrN = 300 and Hef = 100 give max(60, 50) = 60, hence Scr =
  // 180 and Ccr = 90.
  const double reduced = std::max(Cmax / CcrN * Hef, Smax / ScrN * Hef);
  return {reduced, reduced / Hef * ScrN, reduced / Hef * CcrN};
}

double cone_reference_resistance(double K1, double FckCube, double H) {
  return K1 * std::sqrt(FckCube) * 0.001 * std::pow(H, 1.5);
}

}  // namespace calc_base
