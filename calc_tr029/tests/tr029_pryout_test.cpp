// Pry-out of the group and of the single anchor through a whole run of Berechnung; expected values
// worked out by hand.
//
// Common inputs: d 12, hef 100, τRk,ucr 7.5 (so s_cr,Np = 20 * 12 * sqrt(7.5 / 7.5) = 240,
// c_cr,Np 120, Apn0 576), C20/25 uncracked (fck,cube 25, PsiBeton 1), k 2, γMc 1.5.
//   Nrkp0 = π * 12 * 100 * 7.5 * 0.001 = 9π = 28.274333882
//   Nrkc0 = 10.1 * sqrt(25) * 100^1.5 * 0.001 = 50.5, s_cr,N 300, c_cr,N 150, Acn0 900
//   group factor: bond ratio 7.5 * 12 / (3.2 * sqrt(25 * 100)) = 0.5625, ^1.5 = 0.421875;
//     n 2: ψ0g = √2 - (√2 - 1) * 0.421875 = 1.239467216,
//          ψg = 1.239467216 - sqrt(100 / 240) * 0.239467216 = 1.084891793 (s 100)
//     n 4: ψ0g = 2 - 0.421875 = 1.578125, ψg = 1.578125 - sqrt(100 / 240) * 0.578125 = 1.204946917
//   u = |V| * 0.1 / (Vrk / 1.5)

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc_base/tests/calc_fuzz_support.h"
#include "calc_base/tests/payload_builder.h"
#include "calc_tr029/tr029.h"

namespace calc_tr029 {
namespace {

using calc_base::test_support::AnchorLoads;
using calc_base::test_support::ErrorSwitchGuard;
using calc_base::test_support::kEdgeLeft;
using calc_base::test_support::ParameterSet;
using calc_base::test_support::ProductRecord;

constexpr double kNrkp0 = 9 * M_PI;
constexpr double kPsig2 = 1.0848917926551824;
constexpr double kPsig4 = 1.2049469171623062;

struct Anchor {
  double x, y;
  AnchorLoads loads;  // LF 0
};

struct PryoutRun {
  ErrorSwitchGuard switches;
  ParameterSet set;
  ProductRecord record{1015, 1, "Verbundanker TR"};

  PryoutRun(uint8_t Typ, const std::vector<Anchor>& Anchors) {
    record.set_double(3, 12).set_double(43, 1000).set_double(44, 1.5);
    record.set_double(99, 1000).set_double(100, 1.5);
    calc_base::test_support::add_tr029_values(record, 1.5);
    record.set_double(202, 7.5).set_double(103, 2).set_double(107, 1.5);
    set.geometry().SetTyp(Typ);
    set.geometry().Setb1(100);
    set.geometry().Setd1(100);
    set.geometry().SetDefaulthef(false);
    set.geometry().SetCustomHef(100);
    set.geometry().SetDicke(10000);
    set.material().SetFck_cube(25);
    set.material().SetPsiBeton(1);
    set.material().SetGerissen(false);
    for (size_t i = 0; i < Anchors.size(); ++i) {
      set.add_anchor(Anchors[i].x, Anchors[i].y);
      set.set_loads(static_cast<int32_t>(i), 0, Anchors[i].loads);
    }
  }
  void calculate() { calc_base::CreateCalc<TTR029>(set.list(), record.get())->Berechnung(); }
  const anchormodel::TCustomErgebnis& result() { return set.result(); }
};

TEST(Tr029Pryout, GroupTable) {
  const AnchorLoads toward_left{0, 5000, -5000};
  const AnchorLoads toward_right{0, 5000, 5000};
  const struct {
    const char* name;
    uint8_t Typ;
    std::vector<Anchor> anchors;
    double Vy;
    int32_t EdgeLeft;  // 0: no edge
    bool Gerissen, Dicht;
    int32_t hef;
    double Taurk, Nrkp0, Apn0, Apn, Psign, Nrkp;
    double Nrkc0, Acn0, Acn, Psisn, Psiren, Nrkc, Vrkcp, u;
  } kCases[] = {
      // One anchor far from the edges: Nrkp = 9π < Nrkc = 50.5, Vrkcp = 2 * 9π = 56.548667765,
      // u = 10000 * 0.1 / (56.548667765 / 1.5) = 26.525823849.
      {"pull-out part smaller",
       1,
       {{0, 0, {0, 10000, 10000}}},
       10000,
       0,
       false,
       false,
       100,
       7.5,
       kNrkp0,
       576,
       576,
       1,
       kNrkp0,
       50.5,
       900,
       900,
       1,
       1,
       50.5,
       2 * kNrkp0,
       26.525823849},
      // Cracked with τRk,cr 15: Nrkp0 = π * 12 * 100 * 15 * 0.001 = 18π = 56.549 (s_cr,Np still
      // from τRk,ucr 7.5); Nrkc0 = 7.2 * 5 = 36 is smaller: Vrkcp 72, u = 1500 / 72.
      {"cone part smaller",
       1,
       {{0, 0, {0, 10000, 10000}}},
       10000,
       0,
       true,
       false,
       100,
       15,
       18 * M_PI,
       576,
       576,
       1,
       18 * M_PI,
       36,
       900,
       900,
       1,
       1,
       36,
       72,
       20.833333333},
      // hef 80 with dense reinforcement: ψre = 0.5 + 80 / 200 = 0.9 on both parts.
      // s_cr,Np = min(240, 3 * 80) = 240, s_cr,N 240 (A0 576 both).
      // Nrkp0 = π * 12 * 80 * 7.5 * 0.001 = 7.2π = 22.619467106, Nrkp = 0.9 * that = 20.357520395;
      // Nrkc0 = 10.1 * 5 * 80^1.5 * 0.001 = 36.134858516, Nrkc = 32.521372665;
      // Vrkcp = 2 * 20.357520395 = 40.715040791, u = 1500 / 40.715040791 = 36.841422012.
      {"dense reinforcement",
       1,
       {{0, 0, {0, 10000, 10000}}},
       10000,
       0,
       false,
       true,
       80,
       7.5,
       7.2 * M_PI,
       576,
       576,
       1,
       20.357520395,
       36.134858516,
       576,
       576,
       1,
       0.9,
       32.521372665,
       40.715040791,
       36.841422012},
      // 2 x 2 at (±50, ±50) with c1 60, 20 kN shear toward the left edge (5 kN per anchor).
      // Pull-out: squares of 240 give x -170..170, y -170..170, cut at x -110: 280 * 340 = 952;
      //   ψs = 0.7 + 0.3 * 60 / 120 = 0.85; Nrkp = 9π * 952 / 576 * 0.85 * 1.204946917
      //   = 47.862313567.
      // Cone: x -200..200 cut at -110: 310 * 400 = 1240; ψs = 0.7 + 0.3 * 60 / 150 = 0.82;
      //   Nrkc = 50.5 * 1240 / 900 * 0.82 = 57.053777778.
      // Vrkcp = 2 * 47.862313567 = 95.724627133; u = 20000 * 0.1 * 1.5 / 95.724627133.
      {"2 x 2 near the left edge, shear toward it",
       6,
       {{-50, 50, toward_left},
        {50, 50, toward_left},
        {-50, -50, toward_left},
        {50, -50, toward_left}},
       -20000,
       60,
       false,
       false,
       100,
       7.5,
       kNrkp0,
       576,
       952,
       kPsig4,
       47.862313567,
       50.5,
       900,
       1240,
       0.82,
       1,
       57.053777778,
       95.724627133,
       31.339897473},
      // The cone breaks toward the edge whatever the shear's direction: the same values.
      {"2 x 2 near the left edge, shear away from it",
       6,
       {{-50, 50, toward_right},
        {50, 50, toward_right},
        {-50, -50, toward_right},
        {50, -50, toward_right}},
       20000,
       60,
       false,
       false,
       100,
       7.5,
       kNrkp0,
       576,
       952,
       kPsig4,
       47.862313567,
       50.5,
       900,
       1240,
       0.82,
       1,
       57.053777778,
       95.724627133,
       31.339897473},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    PryoutRun run(c.Typ, c.anchors);
    run.record.set_double(204, 15);
    run.set.material().SetGerissen(c.Gerissen);
    run.set.material().SetDicht(c.Dicht);
    run.set.geometry().SetCustomHef(c.hef);
    run.set.loads().SetVy(c.Vy);
    if (c.EdgeLeft) run.set.set_edge(kEdgeLeft, c.EdgeLeft);
    run.calculate();
    const anchormodel::TCustomErgebnis& r = run.result();
    EXPECT_NEAR(r.GetVsdg_Pryout(), std::fabs(c.Vy), 1e-9);
    EXPECT_NEAR(r.GetTaurk(), c.Taurk, 1e-12);
    EXPECT_NEAR(r.GetNrkp0Pryout(), c.Nrkp0, 1e-8);
    EXPECT_NEAR(r.GetApn0Pryout(), c.Apn0, 1e-9);
    EXPECT_NEAR(r.GetApnPryout(), c.Apn, 1e-9);
    EXPECT_NEAR(r.GetPsignPryout(), c.Psign, 1e-9);
    EXPECT_NEAR(r.GetNrkpPryout(), c.Nrkp, 1e-8);
    EXPECT_NEAR(r.GetNrkc0Pryout(), c.Nrkc0, 1e-8);
    EXPECT_NEAR(r.GetAcn0Pryout(), c.Acn0, 1e-9);
    EXPECT_NEAR(r.GetAcnPryout(), c.Acn, 1e-9);
    // The stored factors are the cone part's.
    EXPECT_NEAR(r.GetPsisnPryout(), c.Psisn, 1e-12);
    EXPECT_NEAR(r.GetPsirenPryout(), c.Psiren, 1e-12);
    EXPECT_EQ(r.GetPsiecnPryout(), 1);
    EXPECT_NEAR(r.GetNrkcPryout(), c.Nrkc, 1e-8);
    EXPECT_EQ(r.Getk_cp(), 2);
    EXPECT_EQ(r.Getgamma_Mcp(), 1.5);
    EXPECT_NEAR(r.GetVrkcp(), c.Vrkcp, 1e-8);
    EXPECT_NEAR(r.GetMaxAuslastung_BetonausbruchQ(), c.u, 1e-8);
    EXPECT_GE(r.GetMaxAuslastung(), c.u - 1e-8);
    // No torsion: the single-anchor check does not run.
    EXPECT_EQ(r.GetMaxAuslastung_BetonausbruchQDuebel(), 0);
    EXPECT_FALSE(r.GetNachweisPryoutEinzelduebel());
  }
}

TEST(Tr029Pryout, NoShearGivesNoPryout) {
  PryoutRun run(1, {{0, 0, {5000}}});
  run.calculate();
  const anchormodel::TCustomErgebnis& r = run.result();
  EXPECT_EQ(r.GetVsdg_Pryout(), 0);
  EXPECT_EQ(r.GetMaxAuslastung_BetonausbruchQ(), 0);
  EXPECT_EQ(r.GetMaxAuslastung_BetonausbruchQDuebel(), 0);
  EXPECT_FALSE(r.GetNachweisPryoutEinzelduebel());
}

// Pry-out is the resistance of the shear anchors, so the narrow member counts the edges near
// them, whatever pulls (the tension anchors' count left a shear group in a narrow member
// unreduced without tension, and a tenth of a kilonewton of tension changed its resistance by
// a fifth). Two anchors 100 apart. With every edge at 100, four edges lie nearer than c_cr,
// c_max 100, s_max 100:
//   pull-out hef' = max(100 / 120, 100 / 240) * 100 = 83.333, Nrkp0 = 9π * 0.83333 = 23.561944902,
//     s_cr' = 240 * 0.83333 = 200, Apn0 400;
//   cone hef' = max(100 / 150, 100 / 300) * 100 = 66.667,
//     Nrkc0 = 10.1 * 5 * 66.667^1.5 * 0.001 = 27.488718225, s_cr' = 200, Acn0 400.
// With shear on the left anchor only and no bottom edge, the right edge lies 200 from it: two
// near edges, nothing reduced, although both anchors pull near three.
TEST(Tr029Pryout, NarrowMemberCountsTheShearAnchors) {
  using calc_base::test_support::kEdgeBottom;
  using calc_base::test_support::kEdgeLeft;
  using calc_base::test_support::kEdgeRight;
  using calc_base::test_support::kEdgeTop;
  const struct {
    const char* name;
    double Kraft;
    bool right_sheared;
    std::vector<calc_base::test_support::EdgeCode> edges;
    double Nrkp0, Apn0, Nrkc0, Acn0;
  } kCases[] = {
      {"no tension",
       0,
       true,
       {kEdgeLeft, kEdgeRight, kEdgeBottom, kEdgeTop},
       23.561944902,
       400,
       27.488718225,
       400},
      {"tension",
       1000,
       true,
       {kEdgeLeft, kEdgeRight, kEdgeBottom, kEdgeTop},
       23.561944902,
       400,
       27.488718225,
       400},
      {"shear anchor not narrow",
       1000,
       false,
       {kEdgeLeft, kEdgeRight, kEdgeTop},
       kNrkp0,
       576,
       50.5,
       900},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const AnchorLoads sheared{c.Kraft, 1000, 1000};
    const AnchorLoads right = c.right_sheared ? sheared : AnchorLoads{c.Kraft};
    PryoutRun run(2, {{0, 0, sheared}, {100, 0, right}});
    for (auto edge : c.edges) run.set.set_edge(edge, 100);
    run.set.loads().SetVy(c.right_sheared ? 2000 : 1000);
    run.calculate();
    const anchormodel::TCustomErgebnis& r = run.result();
    EXPECT_NEAR(r.GetNrkp0Pryout(), c.Nrkp0, 1e-8);
    EXPECT_NEAR(r.GetApn0Pryout(), c.Apn0, 1e-8);
    EXPECT_NEAR(r.GetNrkc0Pryout(), c.Nrkc0, 1e-8);
    EXPECT_NEAR(r.GetAcn0Pryout(), c.Acn0, 1e-8);
  }
}

TEST(Tr029Pryout, SingleAnchorTable) {
  // Torsion shares: y share along x, z share along y.
  const struct {
    const char* name;
    uint8_t Typ;
    std::vector<Anchor> anchors;
    double Vy;
    int32_t EdgeLeft;  // 0: no edge
    // The governing anchor's values.
    double Vsdh, Apn, Psign, Nrkp, Acn, Psisn, Nrkc, Vrkcp, u;
    double u_group;
  } kCases[] = {
      // Two anchors 100 apart: pull-out region (120 + 50) * 240 = 408 of 576, cone (150 + 50) *
      // 300 = 600 of 900. Nrkp = 9π * 408 / 576 * 1.084891793 = 21.727836547,
      // Nrkc = 50.5 * 600 / 900 = 33.666666667; V = 2 * 21.727836547 = 43.455673093;
      // u = 1000 * 0.1 / (43.455673093 / 1.5) = 3.451793272. Both anchors alike: the first is
      // kept.
      {"two anchors 100 apart",
       2,
       {{0, 0, {0, 1000, 0, 0, 0, -1000}}, {100, 0, {0, 1000, 0, 0, 0, 1000}}},
       0,
       0,
       1000,
       408,
       kPsig2,
       21.727836547,
       600,
       1,
       33.666666667,
       43.455673093,
       3.451793272,
       0},
      // Two anchors 60 apart, closer than a third of s_cr: each keeps its side of the middle
      // and nothing beyond its neighbour. Pull-out x -120..30: 150 * 240 = 360; cone x
      // -150..30: 180 * 300 = 540. ψg = 1.239467216 - sqrt(60 / 240) * 0.239467216 =
      // 1.119733608; Nrkp = 9π * 360 / 576 * 1.119733608 = 19.787326180 < Nrkc = 30.3;
      // V = 39.574652360, u = 150 / 39.574652360 = 3.790304931.
      {"two anchors 60 apart",
       2,
       {{0, 0, {0, 1000, 0, 0, 0, -1000}}, {60, 0, {0, 1000, 0, 0, 0, 1000}}},
       0,
       0,
       1000,
       360,
       1.1197336079,
       19.787326180,
       540,
       1,
       30.3,
       39.574652360,
       3.790304931,
       0},
      // Diagonal: each anchor gives its neighbour the corner beyond the middle line
      // x + y = 100. Pull-out: a triangle of 140 x 140 / 2 off 240 x 240: 576 - 98 = 478; cone:
      // 200 x 200 / 2 off 300 x 300: 900 - 200 = 700. Nrkp = 9π * 478 / 576 * 1.084891793 =
      // 25.455651640 (n 2, s 100) < Nrkc = 50.5 * 700 / 900 = 39.277777778;
      // V = 50.911303281, u = 150 / 50.911303281 = 2.946300533.
      {"diagonal anchors share at the middle line",
       6,
       {{0, 0, {0, 1000, 0, 0, 700, -700}}, {100, 100, {0, 1000, 0, 0, -700, 700}}},
       0,
       0,
       1000,
       478,
       kPsig2,
       25.455651640,
       700,
       1,
       39.277777778,
       50.911303281,
       2.946300533,
       0},
      // Triangle, apex (50, 100) over (0, 0) and (100, 0), 3 kN on the apex. The apex keeps its
      // square above the middle lines toward the base anchors, y = (125 - x) / 2 and
      // y = (x + 25) / 2. Pull-out, x -70..170, y -20..220: the lines run from 97.5 at the sides
      // to 37.5 under the apex, 576 - (2 * 120 * 67.5 + 240 * 20) / 100 = 366; cone, x -100..200,
      // y -50..250: 900 - (2 * 150 * 75 + 300 * 50) / 100 = 525. n 3, s 100:
      // ψ0g = √3 - (√3 - 1) * 0.421875 = 1.423216938, ψg = 1.423216938 - sqrt(100 / 240) *
      // 0.423216938 = 1.150031556; Nrkp = 9π * 366 / 576 * 1.150031556 = 20.661447374 < Nrkc =
      // 50.5 * 525 / 900 = 29.458333333; V = 41.322894749, u = 450 / 41.322894749 =
      // 10.889846966 (with the whole square: V 65.03, u 6.92).
      {"triangle apex shares with both base anchors",
       14,
       {{50, 100, {0, 3000, 0, 0, 2000, 0}},
        {0, 0, {0, 1000, 0, 0, -700, 700}},
        {100, 0, {0, 1000, 0, 0, -700, -700}}},
       0,
       0,
       3000,
       366,
       1.150031556,
       20.661447374,
       525,
       1,
       29.458333333,
       41.322894749,
       10.889846966,
       0},
      // Anchors at x 100 and 200, left edge c1 60: the edge lies at x 40, so anchor 1 is
      // 60 + (100 - 100) = 60 from it (not |100 - 60| + 100 = 140, which would give ψs 1 and
      // 0.98). Pull-out: x -20..150 cut at 40: 110 * 240 = 264, ψs 0.85,
      // Nrkp = 9π * 264 / 576 * 0.85 * 1.084891793 = 11.950310101. Cone: x -50..150 cut at 40:
      // 110 * 300 = 330, ψs 0.82, Nrkc = 50.5 * 330 / 900 * 0.82 = 15.183666667.
      // V = 23.900620201, u = 1000 * 0.1 / (23.900620201 / 1.5) = 6.275987767. The anchor's
      // shear of -1000 is stored with its sign.
      {"left edge beyond the plate centre",
       2,
       {{100, 0, {0, -1000, 0, 0, 0, -1000}}, {200, 0, {0, 1000, 0, 0, 0, 1000}}},
       0,
       60,
       -1000,
       264,
       kPsig2,
       11.950310101,
       330,
       0.82,
       15.183666667,
       23.900620201,
       6.275987767,
       0},
      // 2 x 2 at (±50, ±50), c1 60, Vy -4000 (-1000 each) with torsion ±1000 each way: the upper
      // anchors take sqrt(2000² + 1000²) = 2236.067977, the lower ones 1000.
      // Upper left (-50, 50): pull-out square x -170..70, y -70..170, cut at x 0 (right
      // neighbour) and y 0 (lower neighbour), then at x -110: 110 * 170 = 187, ψs 0.85, ψg of
      // n 4; Nrkp = 9π * 187 / 576 * 0.85 * 1.204946917 = 9.401525879. Cone: x -110..0,
      // y 0..200: 220, ψs 0.82, Nrkc = 50.5 * 220 / 900 * 0.82 = 10.122444444.
      // V = 18.803051758, u = 2236.067977 * 0.1 * 1.5 / 18.803051758 = 17.838072295.
      // Upper right: 170 * 170 = 289 and 400 with ψs 1: V = 2 * 9π * 289 / 576 * 1.204946917
      // = 34.187366833, u = 9.810939762; the lower ones take less shear.
      // Group as in the group table with 4000: u = 4000 * 0.1 * 1.5 / 95.724627133.
      {"torsion on a 2 x 2 group near the left edge",
       6,
       {{-50, 50, {0, 2236.0679775, -1000, 0, -1000, -1000}},
        {50, 50, {0, 2236.0679775, -1000, 0, -1000, 1000}},
        {-50, -50, {0, 1000, -1000, 0, 1000, -1000}},
        {50, -50, {0, 1000, -1000, 0, 1000, 1000}}},
       -4000,
       60,
       2236.0679775,
       187,
       kPsig4,
       9.401525879,
       220,
       0.82,
       10.122444444,
       18.803051758,
       17.838072295,
       6.267979495},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    PryoutRun run(c.Typ, c.anchors);
    // The pair's spacing field is the pair's spacing (ψg reads it).
    if (c.Typ == 2) run.set.geometry().Setb1(static_cast<int32_t>(c.anchors[1].x - c.anchors[0].x));
    run.set.loads().SetVy(c.Vy);
    if (c.EdgeLeft) run.set.set_edge(kEdgeLeft, c.EdgeLeft);
    run.calculate();
    const anchormodel::TCustomErgebnis& r = run.result();
    EXPECT_EQ(r.Getk_cp(), 2);
    EXPECT_EQ(r.Getgamma_Mcp(), 1.5);
    EXPECT_EQ(r.GetTaurk(), 7.5);
    EXPECT_NEAR(r.GetNrkp0PryoutDuebel(), kNrkp0, 1e-8);
    EXPECT_EQ(r.GetNrkc0PryoutDuebel(), 50.5);
    EXPECT_EQ(r.GetVsdhPryoutDuebel(), c.Vsdh);
    EXPECT_NEAR(r.GetApnPryoutDuebel(), c.Apn, 1e-9);
    EXPECT_NEAR(r.GetApn0PryoutDuebel(), 576, 1e-9);
    EXPECT_NEAR(r.GetPsignPryoutDuebel(), c.Psign, 1e-9);
    EXPECT_NEAR(r.GetNrkpPryoutDuebel(), c.Nrkp, 1e-8);
    EXPECT_NEAR(r.GetAcnPryoutDuebel(), c.Acn, 1e-9);
    EXPECT_NEAR(r.GetAcn0PryoutDuebel(), 900, 1e-9);
    EXPECT_NEAR(r.GetPsisnPryoutDuebel(), c.Psisn, 1e-12);
    EXPECT_EQ(r.GetPsiecnPryoutDuebel(), 1);
    EXPECT_EQ(r.GetPsirenPryoutDuebel(), 1);
    EXPECT_NEAR(r.GetNrkcPryoutDuebel(), c.Nrkc, 1e-8);
    EXPECT_NEAR(r.GetVrkcpDuebel(), c.Vrkcp, 1e-8);
    EXPECT_NEAR(r.GetMaxAuslastung_BetonausbruchQDuebel(), c.u, 1e-8);
    EXPECT_NEAR(r.GetMaxAuslastung_BetonausbruchQ(), c.u_group, 1e-8);
    EXPECT_GE(r.GetMaxAuslastung(), c.u - 1e-8);
    EXPECT_TRUE(r.GetNachweisPryoutEinzelduebel());
  }
}

// Only load cases with torsion take part: LF 1 carries five times the shear but no torsion, so
// the values of LF 0 are kept (as in the first row of the single-anchor table: u 3.451793272).
TEST(Tr029Pryout, SingleAnchorSkipsLoadCasesWithoutTorsion) {
  PryoutRun run(2, {{0, 0, {0, 1000, 0, 0, 0, -1000}}, {100, 0, {0, 1000, 0, 0, 0, 1000}}});
  run.set.loads().SetBemessungswerte(false);
  for (int32_t i = 0; i < 2; ++i) run.set.set_loads(i, 1, {0, 5000, 5000});
  run.calculate();
  const anchormodel::TCustomErgebnis& r = run.result();
  EXPECT_EQ(r.GetVsdhPryoutDuebel(), 1000);
  EXPECT_NEAR(r.GetMaxAuslastung_BetonausbruchQDuebel(), 3.451793272, 1e-8);
}

}  // namespace
}  // namespace calc_tr029
