#pragma once
// The rules the TR 029 checks share over plain values. The utilisation and the concrete factors
// are the European method's (calc_base/design_rules.h); what differs is listed here.
// Worked by hand: docs/checks.md §2.

#include <cstdint>

namespace calc_tr029 {

// TR 029 always runs the three load cases, design values entered directly or not.
inline constexpr int32_t kLoadCaseCount = 3;

// Below these magnitudes a resistance counts as zero and its utilisation is 0.
inline constexpr double kConcreteZeroTolerance = 1e-6;  // concrete and bond resistances
inline constexpr double kSteelZeroTolerance = 1e-12;    // steel resistance under tension

// k1 of the concrete cone reference resistance.
inline double cone_k1(bool Gerissen) {
  return Gerissen ? 7.2 : 10.1;
}

// Evaluates LF 0, 1 and 2 and answers the largest utilisation. The governing case is evaluated
// once more so that the values it writes are the ones kept: LF 0 when it is not below either
// other (ties included), else LF 1 when it is not below either other; LF 2 was evaluated last
// and needs no second run.
template <typename Evaluate>
double governing_load_case(Evaluate evaluate) {
  const double u0 = evaluate(uint8_t{0});
  const double u1 = evaluate(uint8_t{1});
  const double u2 = evaluate(uint8_t{2});
  if (u0 >= u1 && u0 >= u2) {
    evaluate(uint8_t{0});
  } else if (u1 >= u0 && u1 >= u2) {
    evaluate(uint8_t{1});
  }
  const double larger = u0 > u1 ? u0 : u1;
  return larger > u2 ? larger : u2;
}

// A greater than B beyond the run-time library's value tolerance: 1e-12 times the smaller
// magnitude, at least 1e-12.
bool greater_beyond_tolerance(double A, double B);

// The interaction of the governing tension and shear utilisations (percent). SteelGovernsBoth
// asks for the quadratic rule; otherwise the smaller of the 1.5 power rule and the linear rule
// over 1.2. With either side at or below 0, the larger of the two.
double interaction(double Betan, double Betav, bool SteelGovernsBoth);

}  // namespace calc_tr029
