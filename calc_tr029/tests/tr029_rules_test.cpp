#include "calc_tr029/tr029_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace calc_tr029 {
namespace {

// The evaluation keeps what the last run of a load case wrote, as a check writes its
// intermediate values into the result view.
TEST(Tr029Rules, GoverningLoadCaseKeepsTheValuesOfItsLastRun) {
  const struct {
    const char* name;
    double u[3];
    std::vector<int> runs;  // load cases in the order evaluated
    double largest;
  } kCases[] = {
      {"design values: only LF 0 loaded", {30, 0, 0}, {0, 1, 2, 0}, 30},
      {"all equal: LF 0's values", {20, 20, 20}, {0, 1, 2, 0}, 20},
      {"LF 1 largest", {10, 40, 5}, {0, 1, 2, 1}, 40},
      {"LF 1 ties LF 2 above LF 0", {10, 40, 40}, {0, 1, 2, 1}, 40},
      {"LF 2 largest: no rerun", {10, 20, 30}, {0, 1, 2}, 30},
      {"nothing loaded", {0, 0, 0}, {0, 1, 2, 0}, 0},
  };
  for (const auto& c : kCases) {
    std::vector<int> runs;
    const double largest = governing_load_case([&](uint8_t LF) {
      runs.push_back(LF);
      return c.u[LF];
    });
    EXPECT_EQ(runs, c.runs) << c.name;
    EXPECT_EQ(largest, c.largest) << c.name;
  }
}

TEST(Tr029Rules, GreaterOnlyBeyondTheValueTolerance) {
  const struct {
    double a, b;
    bool greater;
  } kCases[] = {
      {2, 1, true},
      {1, 2, false},
      {5, 5, false},
      {100 + 5e-11, 100, false},  // within 1e-12 * 100
      {100 + 5e-10, 100, true},
      {5e-13, 0, false},  // within the floor of 1e-12
      {2e-12, 0, true},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(greater_beyond_tolerance(c.a, c.b), c.greater) << c.a << " > " << c.b;
  }
}

TEST(Tr029Rules, InteractionOfTensionAndShear) {
  const struct {
    const char* name;
    double betan, betav;
    bool steel;
    double interaktion;
  } kCases[] = {
      {"tension only", 45, 0, false, 45},
      {"shear only", 0, 30, true, 30},
      // 2 * 0.6^1.5 * 100 = 92.9516; linear 1.2 / 1.2 * 100 = 100
      {"concrete governs", 60, 60, false, 92.95160030897800},
      // (0.36 + 0.36) * 100
      {"steel governs both", 60, 60, true, 72},
      // 0.9^1.5 + 0.2^1.5 = 0.853815 + 0.089443 = 0.943258; linear 1.1 / 1.2 = 0.916667
      {"linear rule smaller", 90, 20, false, 91.66666666666667},
      // 0.3^1.5 + 0.4^1.5 = 0.1643168 + 0.2529822 = 0.4172990; linear 0.7 / 1.2 = 0.583333
      {"power rule smaller", 30, 40, false, 41.72989801},
      // 0.3^2 + 0.4^2 = 0.25
      {"quadratic", 30, 40, true, 25},
  };
  for (const auto& c : kCases) {
    EXPECT_NEAR(interaction(c.betan, c.betav, c.steel), c.interaktion, 1e-6) << c.name;
  }
}

}  // namespace
}  // namespace calc_tr029
