// The shared rules of the European method over plain values.

#include "calc_base/design_rules.h"

#include <gtest/gtest.h>

#include "platform/exception.h"
#include "platform/float_faults.h"

namespace calc_base {
namespace {

// The action is given in N but the resistance in kN, so the first row is 10 kN * 1.5 / 50.5 kN *
// 100 = 29.70 %; utilisation_newton takes both in N. The guarded form returns 0 up to and
// including its tolerance, and just above it 1 kN / 2e-6 kN * 100 gives 5e7.
TEST(EuropaRules, Utilisation) {
  const struct {
    const char* name;
    double got, expected;
  } kCases[] = {
      // The single-anchor cone: 10 kN on 50.5 kN with γ 1.5.
      {"kN resistance", utilisation(10000, 50.5, 1.5), 29.702970297029704},
      {"the action's sign is dropped", utilisation(-10000, 50.5, 1.5), 29.702970297029704},
      {"N resistance", utilisation_newton(1000, 5000, 1.5), 30},
      {"guarded at its tolerance", guarded_utilisation(1000, 1e-6, 1.5, 1e-6), 0},
      {"guarded above its tolerance", guarded_utilisation(1000, 2e-6, 1, 1e-6), 5e7},
      {"guarded at the common zero", guarded_utilisation(1000, -1e-12, 1.5), 0},
      {"fire", partial_factor_in_fire(1.8, 30), 1},
      {"an odd duration counts as fire", partial_factor_in_fire(1.8, 45), 1},
      {"cold", partial_factor_in_fire(1.8, 0), 1.8},
  };
  for (const auto& c : kCases) EXPECT_DOUBLE_EQ(c.got, c.expected) << c.name;
}

// A missing partial factor must end the run as the original platform's division did, never
// show 0 %.
TEST(EuropaRules, AZeroFactorIsAFaultNotZeroPercent) {
  double u = -1;
  // Under default floating-point rules 20 / 0 is infinity and a load over infinity is 0, with no
  // exception, so the call has to run inside the guard for the fault to surface.
  EXPECT_THROW(platform::run_guarding_float_faults([&] { u = utilisation(1000, 20, 0); }),
               platform::EZeroDivide);
  EXPECT_THROW(platform::run_guarding_float_faults([&] { u = utilisation(1000, 0, 1.5); }),
               platform::EZeroDivide);
}

// Worked values: psi_s is 0.7 + 0.3 * 100 / 150 = 0.9, psi_re is 0.5 + 60 / 200 = 0.8 and capped
// at 1 for 120, and N0 is 10.1 * sqrt(25) * 100^1.5 = 50500 N, returned as 50.5 kN. Eccentricities
// in x and y multiply, 1.5 * 1.5 = 2.25.
TEST(EuropaRules, ConcreteFactors) {
  const struct {
    const char* name;
    double got, expected;
  } kCases[] = {
      {"A0", reference_area(300), 900},
      {"psi_s at the edge", psi_s(0, 150), 0.7},
      {"psi_s near the edge", psi_s(100, 150), 0.9},
      {"psi_s beyond c_cr", psi_s(200, 150), 1},
      {"psi_re dense, shallow", psi_re(true, 60), 0.8},
      {"psi_re dense, deep", psi_re(true, 120), 1},
      {"psi_re not dense", psi_re(false, 60), 1},
      {"psi_ec centred", psi_ec(0, 0, 300), 1},
      {"psi_ec in x", psi_ec(75, 0, 300), 1 / 1.5},
      {"psi_ec in both, either sign", psi_ec(75, -75, 300), 1 / 2.25},
      {"N0 uncracked", cone_reference_resistance(10.1, 25, 100), 50.5},
      {"N0 cracked", cone_reference_resistance(7.2, 25, 100), 36},
  };
  for (const auto& c : kCases) EXPECT_DOUBLE_EQ(c.got, c.expected) << c.name;
}

TEST(EuropaRules, ReducedCriticalDistances) {
  const struct {
    double c_max, s_max, hef, expected_hef;
  } kCases[] = {
      {100, 330, 110, 110},                // the spacing term governs
      {200, 330, 110, 200.0 / 165 * 110},  // the edge term governs
      {50, 165, 110, 55},                  // both reduce; the larger stays
  };
  for (const auto& c : kCases) {
    // The larger of c_max / 165 and s_max / 330 scales hef, Scr and Ccr alike. In the second row
    // 200 / 165 exceeds 1, so hef grows to 133.3 and Ccr becomes 200, which is c_max itself.
    const CriticalDistances d = reduced_critical_distances(c.c_max, c.s_max, c.hef, 330, 165);
    EXPECT_DOUBLE_EQ(d.Hef, c.expected_hef);
    EXPECT_DOUBLE_EQ(d.Scr, c.expected_hef / c.hef * 330);
    EXPECT_DOUBLE_EQ(d.Ccr, c.expected_hef / c.hef * 165);
  }
}

}  // namespace
}  // namespace calc_base
