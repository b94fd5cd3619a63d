#pragma once
// The rules the checks of both methods share, over plain values: the utilisation, the partial
// factor in fire, the two ways to run the load cases, and the factors of the concrete checks.
// The parts that read the parameter set live in the methods' classes.
// Worked by hand: docs/checks.md §2.1 to §2.3; departure §8 item 8.

#include <cstdint>

namespace calc_base {

// Utilisation in percent of a design action S (N) against a characteristic resistance R (kN)
// with partial factor Gamma: |S| * 0.1 / (R / Gamma).
double utilisation(double S, double R, double Gamma);
// The same for a resistance in newtons (the concrete edge): |S| * 100 / (R / Gamma).
double utilisation_newton(double S, double R, double Gamma);
// A guarded resistance: 0 when R counts as zero at Tolerance (|R| <= Tolerance; 0 asks for
// the common 1e-12), else utilisation.
double guarded_utilisation(double S, double R, double Gamma, double Tolerance = 0);

// In fire (Feuer not 0) every partial factor is 1.
double partial_factor_in_fire(double ProductGamma, int32_t Feuer);

// The largest of Action(LF) over LF = 0 .. Count - 1, from 0, so never negative.
template <typename Action>
double highest_over_load_cases(int32_t Count, Action action) {
  double highest = 0;
  for (int32_t LF = 0; LF < Count; ++LF) {
    const double value = action(static_cast<uint8_t>(LF));
    if (value > highest) highest = value;
  }
  return highest;
}

// Evaluates every load case, keeps the first with the strictly largest utilisation (LF 0 when
// all give 0) and evaluates that one once more, so that the intermediate values the evaluation
// writes are the governing case's. Answers its utilisation.
template <typename Evaluate>
double governing_load_case(int32_t Count, Evaluate evaluate) {
  double best = 0;
  uint8_t governing = 0;
  for (int32_t LF = 0; LF < Count; ++LF) {
    const double u = evaluate(static_cast<uint8_t>(LF));
    if (u > best) {
      best = u;
      governing = static_cast<uint8_t>(LF);
    }
  }
  return evaluate(governing);
}

// Reference area A0 = s_cr² in 100 mm² units.
double reference_area(double ScrN);
// Edge distance factor 0.7 + 0.3 * c_min / c_cr, at most 1.
double psi_s(double Cmin, double Ccr);
// Shell spalling factor 0.5 + hef / 200, at most 1, with dense reinforcement; else 1.
double psi_re(bool Dicht, double Hef);
// Eccentricity factor psi_x * psi_y, each 1 / (1 + 2 |e| / s_cr), at most 1.
double psi_ec(double Ex, double Ey, double Scr);

// Critical distances of the concrete checks.
struct CriticalDistances {
  double Hef;  // the embedment depth the cone is computed with
  double Scr;
  double Ccr;
};
// A narrow member: hef' = the larger of c_max / c_cr,N * hef and s_max / s_cr,N * hef, and the
// characteristic distances scaled by hef' / hef.
CriticalDistances reduced_critical_distances(double Cmax, double Smax, double Hef, double ScrN,
                                             double CcrN);

// Concrete cone reference resistance k1 * sqrt(fck,cube) * 0.001 * h^1.5 in kN.
double cone_reference_resistance(double K1, double FckCube, double H);

}  // namespace calc_base
