// The concrete checks under tension through a whole run of Berechnung over one anchor.

#include <gtest/gtest.h>

#include <cmath>

#include "calc_tr029/tests/tr029_tension_fixture.h"
#include "platform/exception.h"

namespace calc_tr029 {
namespace {

using calc_tr029::test_support::TensionRun;

// Hand-calculated cone values for one anchor at (0, 0) with 10000 N. The other checks run too,
// since calculate() is a whole Berechnung, but only the cone's results are read.
TEST(Tr029Tension, ConeOfASingleAnchor) {
  const struct {
    const char* name;
    bool Gerissen;
    int32_t EdgeLeft;  // 0: no edge
    // Resistances in kN, areas in cm²: the full square is 300 mm * 300 mm = 90000 mm² = 900 cm².
    // In Nrkc0 the 5 is sqrt(25) and the 1000 is 100^1.5.
    double Nrkc0, Acn, Psisn, Nrkc;
  } kCases[] = {
      // 10.1 * 5 * 1000 * 0.001; s_cr,N 300: Acn = Acn0 = 900
      {"uncracked far from edges", false, 0, 50.5, 900, 1, 50.5},
      // 7.2 * 5 * 1000 * 0.001
      {"cracked far from edges", true, 0, 36, 900, 1, 36},
      // 0.7 + 0.3 * 100 / 150 = 0.9; Acn (100 + 150) * 300 / 100 = 750;
      // 50.5 * 750 / 900 * 0.9 = 37.875
      {"one edge at 100", false, 100, 50.5, 750, 0.9, 37.875},
  };
  for (const auto& c : kCases) {
    TensionRun run(10000, c.Gerissen);
    // The edge at 100 cuts the side that would reach 150. One near edge does not shorten hef: that
    // takes three or four.
    if (c.EdgeLeft) run.set.set_edge(calc_base::test_support::kEdgeLeft, c.EdgeLeft);
    run.calculate();
    const anchormodel::TCustomErgebnis& r = run.result();
    EXPECT_NEAR(r.GetNrkc0(), c.Nrkc0, 1e-9) << c.name;
    // The same for every row, because Acn0 follows from hef alone here, not from cracking or the
    // single edge.
    EXPECT_NEAR(r.GetAcn0(), 900, 1e-9) << c.name;
    EXPECT_NEAR(r.GetAcn(), c.Acn, 1e-9) << c.name;
    EXPECT_NEAR(r.GetPsisn(), c.Psisn, 1e-12) << c.name;
    EXPECT_NEAR(r.GetNrkc(), c.Nrkc, 1e-9) << c.name;
    // 10000 * 0.1 / (Nrkc / 1.5)
    EXPECT_NEAR(r.GetMaxAuslastung_Betonausbruch(), 1000 / (c.Nrkc / 1.5), 1e-9) << c.name;
  }
}

// A pressed anchor is not among the pulling ones (Kraft > 0), so there is no cone area, and the
// run must end normally with both utilisations at 0.
TEST(Tr029Tension, NoTensionGivesNoConeUtilisation) {
  TensionRun run(-5000);
  run.calculate();
  EXPECT_EQ(run.result().GetAcn(), 0);
  EXPECT_EQ(run.result().GetMaxAuslastung_Betonausbruch(), 0);
  EXPECT_EQ(run.result().GetMaxAuslastung_Herausziehen(), 0);
}

TEST(Tr029Tension, PullOutSpacingFromTheUncrackedBondStrength) {
  const struct {
    const char* name;
    bool Gerissen;
    double d, hef, TauUcr, Scr, Taurk;
  } kCases[] = {
      // 20 * 12 * sqrt(10 / 7.5) = 277.128 < 300
      {"below 3 hef", false, 12, 100, 10, 277.1281292, 10},
      // cracked: s_cr,Np still from the uncracked 10; Taurk the cracked 6
      {"cracked", true, 12, 100, 10, 277.1281292, 6},
      // 20 * 16 * sqrt(2) = 452.5 capped at 3 * 80
      {"capped", false, 16, 80, 15, 240, 15},
  };
  for (const auto& c : kCases) {
    TensionRun run(10000, c.Gerissen);
    // Set before calculate(), which creates the calculation from the record. Field 202 is the
    // uncracked bond strength; the cracked one keeps the fixture's 6.
    run.record.set_double(3, c.d).set_double(202, c.TauUcr);
    run.set.geometry().SetCustomHef(static_cast<int32_t>(c.hef));
    run.calculate();
    const anchormodel::TCustomErgebnis& r = run.result();
    // 277.1281292² = 76800 mm² gives 768 cm²; the capped row gives 240² * 0.01 = 576.
    EXPECT_NEAR(r.GetApn0(), c.Scr * c.Scr * 0.01, 1e-6) << c.name;
    // Apn is formed on the 1/100 mm grid.
    EXPECT_NEAR(r.GetApn(), c.Scr * c.Scr * 0.01, 0.1) << c.name;
    EXPECT_NEAR(r.GetTaurk(), c.Taurk, 1e-12) << c.name;
    // a single anchor: ψg 1
    EXPECT_EQ(r.GetPsignp0(), 1) << c.name;
    EXPECT_EQ(r.GetPsignp(), 1) << c.name;
    // Bond over the bore surface, N to kN: the cracked row gives pi * 12 * 100 * 6 * 0.001 =
    // 22.62.
    const double nrkp = M_PI * c.d * c.hef * c.Taurk * 0.001;
    EXPECT_NEAR(r.GetNrkp0(), nrkp, 1e-9) << c.name;
    // Uses the reported Apn, so the grid's rounding (767.95 instead of 768) does not call for a
    // wider tolerance. Edge, group and eccentricity factors are all 1 here.
    EXPECT_NEAR(r.GetNrkp(), nrkp * r.GetApn() / r.GetApn0(), 1e-9) << c.name;
    EXPECT_NEAR(r.GetMaxAuslastung_Herausziehen(), 1000 / (r.GetNrkp() / 1.5), 1e-9) << c.name;
  }
}

// The check is skipped when c_min > 1.2 c_cr,sp and h > 2 h_min, or when cracked concrete has the
// reinforcement. Otherwise the factor is (h / h_min)^(2/3), raised to 1 and then limited by (2 hef
// / h_min)^(2/3); the limit comes last, so the result can be below 1.
TEST(Tr029Tension, SplittingSkipRulesAndThicknessFactor) {
  const struct {
    const char* name;
    int32_t c, h;
    const char* Ccrsp;
    const char* Hmin;
    bool Gerissen, Reinforced, Skipped;
    double Psihsp;
  } kCases[] = {
      // 1000 > 240 and 400 > 300
      {"wide and thick", 1000, 400, "200", "150", false, false, true, 0},
      // 250 is not above 300; (250 / 150)^(2/3) = 1.4057 is limited to (200 / 150)^(2/3) = 1.2114
      {"too thin", 1000, 250, "200", "150", false, false, false, 1.211413729},
      // 240 is not above 1.2 * 200
      {"c_min at 1.2 c_cr,sp", 240, 400, "200", "150", false, false, false, 1.211413729},
      {"cracked with reinforcement", 100, 100, "200", "150", true, true, true, 0},
      // h = 2 hef, h_min = hef: 2^(2/3) both
      {"thickness factor", 1000, 200, "200", "HEF", false, false, false, 1.587401052},
      // h below h_min: the first term is raised to 1, (200 / 300)^(2/3) = 0.7631 wins
      {"below h_min", 1000, 250, "200", "300", false, false, false, 0.7631428284},
      // h 120 below h_min 150: (120 / 150)^(2/3) = 0.8618 is raised to 1, and the limit
      // (200 / 150)^(2/3) = 1.2114 leaves it there
      {"below h_min, raised to 1", 1000, 120, "200", "1.5*HEF", false, false, false, 1},
  };
  for (const auto& c : kCases) {
    TensionRun run(10000, c.Gerissen);
    // The same text in 195 and 196 makes c_cr,sp independent of which formula the thickness
    // selects.
    run.record.set_text(195, c.Ccrsp).set_text(196, c.Ccrsp).set_text(197, c.Hmin);
    for (auto edge : {calc_base::test_support::kEdgeLeft, calc_base::test_support::kEdgeRight,
                      calc_base::test_support::kEdgeBottom, calc_base::test_support::kEdgeTop}) {
      // All four edges at the same distance, so c_min is c.
      run.set.set_edge(edge, c.c);
    }
    run.set.geometry().SetDicke(c.h);
    run.set.material().SetBewehrungRBO3vorh(c.Reinforced);
    // A marker the factor can never equal: if -1 is still there after the run, the check wrote
    // nothing.
    run.set.result().SetPsihsp(-1);
    run.calculate();
    const anchormodel::TCustomErgebnis& r = run.result();
    if (c.Skipped) {
      EXPECT_EQ(r.GetMaxAuslastung_Spalten(), 0) << c.name;
      EXPECT_EQ(r.GetPsihsp(), -1) << c.name;
    } else {
      EXPECT_NEAR(r.GetPsihsp(), c.Psihsp, 1e-9) << c.name;
      // Only that the check ran; its exact utilisations are calculated in the splitting cases of
      // the other test.
      EXPECT_GT(r.GetMaxAuslastung_Spalten(), 0) << c.name;
    }
  }
}

// A zero from a product formula ends up as a divisor, and the floating-point error must leave
// Berechnung as an exception instead of an infinite or NaN result.
TEST(Tr029Tension, SplittingFormulasGivingZeroFailTheRun) {
  // h_min 0 with c_cr,sp 1000 (not skipped: 100 is not above 1200); c_cr,sp 0 with h_min 200
  // (not skipped: 150 is not above 400).
  const struct {
    const char* Ccrsp;
    const char* Hmin;
  } kCases[] = {{"1000", "0"}, {"0", "2*HEF"}};
  for (const auto& c : kCases) {
    TensionRun run(10000);
    run.set.set_edge(calc_base::test_support::kEdgeLeft, 100);
    // Thin enough to keep the second row from being skipped: there c_min 100 already exceeds 1.2 *
    // 0, so only the thickness condition holds the check in. In the first row it is the reverse:
    // 150 is above 2 * 0, and c_min decides.
    run.set.geometry().SetDicke(150);
    run.record.set_text(197, c.Hmin).set_text(196, c.Ccrsp).set_text(195, c.Ccrsp);
    EXPECT_THROW(run.calculate(), platform::EMathError) << c.Hmin;
  }
}

}  // namespace
}  // namespace calc_tr029
