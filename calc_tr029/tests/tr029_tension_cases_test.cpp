// Hand-calculated cases of the tension checks over whole runs of Berechnung: anchors near edges,
// an eccentric group, narrow members, the three ways to the splitting distances and the load
// case whose values are kept. Inputs not named in a row are those of tr029_tension_fixture.h.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "calc_tr029/tests/tr029_tension_fixture.h"
#include "platform/exception.h"

namespace calc_tr029 {
namespace {

using calc_base::test_support::kEdgeBottom;
using calc_base::test_support::kEdgeLeft;
using calc_base::test_support::kEdgeRight;
using calc_base::test_support::kEdgeTop;
using calc_tr029::test_support::NoAnchor;
using calc_tr029::test_support::TensionRun;

// The expected values are written with ten significant digits.
void expect_close(double Actual, double Expected, const std::string& What) {
  EXPECT_NEAR(Actual, Expected, 1e-8 * std::max(1.0, std::fabs(Expected))) << What;
}

struct LoadedAnchor {
  double x, y, N;  // position (mm) and LF 0 tension (N); LF 1 and 2 carry nothing
};

struct Member {
  uint8_t Typ;
  int32_t b1, d1;
  int32_t c[4];  // left, right, bottom, top; 0: no edge
  double PsiBeton;
};

struct PullOutValues {
  double Nrkp0, Apn0, Apn, Psisnp, Psignp0, Psignp, Psiecnp, Nrkp, Utilisation;
};

struct ConeValues {
  double Nrkc0, Acn0, Acn, Psisn, Psiecn, Nrkc, Utilisation;
};

// Uncracked, τRk 10: s_cr,Np = 20 * 12 * sqrt(10 / 7.5) = 277.1281292, c_cr,Np = 138.5640646;
// s_cr,N = 300, c_cr,N = 150. Squares of side s around the anchors lie on the 1/100 mm grid:
// 138.5640646 becomes 138.56. The layout 2x2 (type 6) places its anchors top left, top right,
// bottom left, bottom right; c1 and c4 count from the first, c2 and c3 from the last.
TEST(Tr029TensionCases, PullOutAndCone) {
  const struct {
    const char* name;
    Member member;
    std::vector<LoadedAnchor> anchors;
    PullOutValues pull;
    ConeValues cone;
  } kCases[] = {
      {"single anchor 100 from the left edge",
       {1, 0, 0, {100, 0, 0, 0}, 1},
       {{0, 0, 10000}},
       // one edge near: hef' = 100. Nrkp0 = pi * 12 * 100 * 10 * 0.001; Apn0 = 76800 * 0.01;
       // Apn: the square -138.56..138.56 cut at -100: 238.56 * 277.12 / 100;
       // Psisnp = 0.7 + 0.3 * 100 / 138.5640646; n = 1: both group factors 1;
       // Nrkp = 37.69911184 * 661.097472 / 768 * 0.9165063509; 1000 / (Nrkp / 1.5)
       {37.69911184, 768, 661.097472, 0.9165063509, 1, 1, 1, 29.74204826, 50.43364825},
       // 10.1 * 5 * 1000 * 0.001; Acn (100 + 150) * 300 / 100; 0.7 + 0.3 * 100 / 150;
       // 50.5 * 750 / 900 * 0.9; 1500 / 37.875
       {50.5, 900, 750, 0.9, 1, 37.875, 39.60396040}},
      {"2x2 group, eccentric, one anchor pressed",
       {6, 100, 100, {0, 0, 0, 0}, 1.1},
       {{-50, 50, 6000}, {50, 50, 3000}, {-50, -50, 1000}, {50, -50, -2000}},
       // Nsdg = 6000 + 3000 + 1000 - 2000 = 8000. Centroid of the forces over 8000:
       // x (-300000 + 150000 - 50000 - 100000) / 8000 = -37.5, y (300000 + 150000 - 50000 +
       // 100000) / 8000 = 62.5; of the three pulled anchors (-16.667, 16.667):
       // ex = -20.8333, ey = 45.8333.
       // Nrkp0 = 1.1 * pi * 12 * 100 * 10 * 0.001; Apn: the upper band 377.12 * 277.12 plus
       // 277.12 * 100 below the bottom left anchor = 132219.4944 mm²;
       // Psignp0 = 2 - 1 * (1.1 * 10 * 12 / (3.2 * sqrt(25 * 100)))^1.5 = 2 - 0.825^1.5
       // = 2 - 0.7493434626; s = (100 + 100) / 2: Psignp = 1.250656537 - sqrt(100 / 277.1281292)
       // * 0.250656537 = 1.250656537 - 0.6007028535 * 0.250656537;
       // Psiecnp = 1 / (1 + 41.6667 / 277.1281292) * 1 / (1 + 91.6667 / 277.1281292)
       // = 0.8692994139 * 0.7514426242;
       // Nrkp = 41.46902303 * 1322.194944 / 768 * 1.100086440 * 0.6532286328;
       // 800 / (Nrkp / 1.5)
       {41.46902303, 768, 1322.194944, 1, 1.250656537, 1.100086440, 0.6532286328, 51.30386691,
        23.39004976},
       // Acn: the upper band 400 * 300 plus 300 * 100 = 150000 mm²;
       // Psiecn = 1 / (1 + 41.6667 / 300) * 1 / (1 + 91.6667 / 300) = 36/41 * 36/47 = 1296/1927;
       // Nrkc = 50.5 * 1500 / 900 * 1296 / 1927 = 109080 / 1927; 1200 / Nrkc
       {50.5, 900, 1500, 1, 0.6725480021, 56.60612351, 21.19911991}},
      {"2x2 group, two edges near: no reduction",
       {6, 100, 100, {40, 50, 0, 0}, 1},
       {{-50, 50, 5000}, {50, 50, 5000}, {-50, -50, 5000}, {50, -50, 5000}},
       // hef' = 100. Apn: -188.56..188.56 square cut to x -90..100: 190 * 377.12;
       // Psisnp = 0.7 + 0.3 * 40 / 138.5640646; Psignp0 = 2 - 0.75^1.5 = 2 - 0.6495190528;
       // Psignp = 1.350480947 - 0.6007028535 * 0.350480947;
       // Nrkp = 37.69911184 * 716.528 / 768 * 0.7866025404 * 1.139946042; 3000 / Nrkp
       {37.69911184, 768, 716.528, 0.7866025404, 1.350480947, 1.139946042, 1, 31.53862131,
        95.12146933},
       // Acn: 190 * 400; 0.7 + 0.3 * 40 / 150; 50.5 * 760 / 900 * 0.78; 3000 / Nrkc
       {50.5, 900, 760, 0.78, 1, 33.26266667, 90.19120536}},
      {"narrow member, the largest spacing decides",
       {6, 200, 150, {40, 50, 60, 0}, 1},
       {{-100, 75, 5000}, {100, 75, 5000}, {-100, -75, 5000}, {100, -75, 5000}},
       // Three edges nearer than c_cr,Np: hef' = max(60 / 138.5640646 * 100 = 43.30,
       // 200 / 277.1281292 * 100 = 72.16878365); s_cr' = 200, c_cr' = 100.
       // Nrkp0 = pi * 12 * 72.16878365 * 10 * 0.001; Apn0 = 400; Apn: -200..200 x -175..175
       // cut to x -140..150, y -135..175: 290 * 310; Psisnp = 0.7 + 0.3 * 40 / 100;
       // Psignp0 = 2 - (120 / (3.2 * sqrt(25 * 72.16878365)))^1.5 = 2 - 0.8828492869^1.5
       // = 2 - 0.8295257194; s = (200 + 150) / 2 = 175: Psignp = 1.170474281 - 0.9354143467
       // * 0.170474281; Nrkp = 27.20699046 * 899 / 400 * 0.82 * 1.011010193; 3000 / Nrkp
       {27.20699046, 400, 899, 0.82, 1.170474281, 1.011010193, 1, 50.69318651, 59.17955068},
       // hef' = max(60 / 150 * 100 = 40, 200 / 300 * 100 = 66.66666667); s_cr' = 200;
       // Nrkc0 = 10.1 * 5 * 0.001 * 544.3310540; Nrkc = 27.48871822 * 899 / 400 * 0.82
       {27.48871822, 400, 899, 0.82, 1, 50.66033325, 59.21792865}},
      {"narrow member, the nearest edge decides",
       {6, 100, 100, {40, 50, 120, 0}, 1},
       {{-50, 50, 5000}, {50, 50, 5000}, {-50, -50, 5000}, {50, -50, 5000}},
       // hef' = max(120 / 138.5640646 * 100 = 86.60254038, 100 / 277.1281292 * 100 = 36.08);
       // s_cr' = 240, c_cr' = 120. Nrkp0 = pi * 12 * 86.60254038 * 10 * 0.001; Apn0 = 576;
       // Apn: -170..170 square cut to x -90..100: 190 * 340; Psisnp = 0.7 + 0.3 * 40 / 120;
       // Psignp0 = 2 - (120 / (3.2 * sqrt(25 * 86.60254038)))^1.5 = 2 - 0.8059274489^1.5
       // = 2 - 0.7235089725; Psignp = 1.276491028 - sqrt(100 / 240) * 0.276491028
       // = 1.276491028 - 0.6454972244 * 0.276491028;
       // Nrkp = 32.64838856 * 646 / 576 * 0.8 * 1.098016837; 3000 / Nrkp
       {32.64838856, 576, 646, 0.8, 1.276491028, 1.098016837, 1, 32.16405318, 93.27182688},
       // hef' = max(120 / 150 * 100 = 80, 100 / 300 * 100); Nrkc0 = 0.0505 * 80^1.5
       // = 0.0505 * 715.5417528; Nrkc = 36.13485852 * 646 / 576 * 0.8
       {36.13485852, 576, 646, 0.8, 1, 32.42099806, 92.53262329}},
  };
  for (const auto& c : kCases) {
    TensionRun run(NoAnchor{}, false);
    anchormodel::TCustomGeometrie& geometry = run.set.geometry();
    geometry.SetTyp(c.member.Typ);
    geometry.Setb1(c.member.b1);
    geometry.Setd1(c.member.d1);
    const calc_base::test_support::EdgeCode edges[] = {kEdgeLeft, kEdgeRight, kEdgeBottom,
                                                       kEdgeTop};
    for (int k = 0; k < 4; ++k) {
      if (c.member.c[k]) run.set.set_edge(edges[k], c.member.c[k]);
    }
    run.set.material().SetPsiBeton(c.member.PsiBeton);
    for (const LoadedAnchor& a : c.anchors) run.add_anchor(a.x, a.y, a.N);
    run.calculate();
    const anchormodel::TCustomErgebnis& r = run.result();
    const std::string name = c.name;
    expect_close(r.GetNrkp0(), c.pull.Nrkp0, name + ": Nrkp0");
    expect_close(r.GetApn0(), c.pull.Apn0, name + ": Apn0");
    expect_close(r.GetApn(), c.pull.Apn, name + ": Apn");
    expect_close(r.GetPsisnp(), c.pull.Psisnp, name + ": Psisnp");
    expect_close(r.GetPsignp0(), c.pull.Psignp0, name + ": Psignp0");
    expect_close(r.GetPsignp(), c.pull.Psignp, name + ": Psignp");
    expect_close(r.GetPsiecnp(), c.pull.Psiecnp, name + ": Psiecnp");
    expect_close(r.GetNrkp(), c.pull.Nrkp, name + ": Nrkp");
    expect_close(r.GetMaxAuslastung_Herausziehen(), c.pull.Utilisation, name + ": pull-out");
    expect_close(r.GetNrkc0(), c.cone.Nrkc0, name + ": Nrkc0");
    expect_close(r.GetAcn0(), c.cone.Acn0, name + ": Acn0");
    expect_close(r.GetAcn(), c.cone.Acn, name + ": Acn");
    expect_close(r.GetPsisn(), c.cone.Psisn, name + ": Psisn");
    expect_close(r.GetPsiecn(), c.cone.Psiecn, name + ": Psiecn");
    expect_close(r.GetNrkc(), c.cone.Nrkc, name + ": Nrkc");
    expect_close(r.GetMaxAuslastung_Betonausbruch(), c.cone.Utilisation, name + ": cone");
  }
}

// One anchor 100 from the left edge (c_min 100), 10000 N: t = 100 + 5 * 100^0.75 = 258.1138830.
// h_min = 2 * 100 = 200, so the thickness factor is max(1, (h / 200)^(2/3)) limited by
// (200 / 200)^(2/3) = 1: 1 in every row. Nrkc0sp = 10.1 * 5 * 1000 * 0.001 = 50.5. No row is
// skipped: h is never above 400.
TEST(Tr029TensionCases, SplittingDistancesFromTheFormulas) {
  const struct {
    const char* name;
    const char* Thin;   // 195
    const char* Thick;  // 196
    const char* Lower;  // 167
    const char* Value;  // 168
    const char* Upper;  // 184
    const char* Scr;    // 169
    int32_t h;
    double Acn0sp, Acnsp, Psisnsp, Nrksp, Utilisation;
  } kCases[] = {
      // t above 258: 195 gives c_cr,sp = 2 * 100 + 12 = 212, s_cr,sp 424; Acn0sp 424² / 100;
      // Acnsp (100 + 212) * 424 / 100; 0.7 + 0.3 * 100 / 212;
      // 50.5 * 1322.88 / 1797.76 * 0.8415094340; 1500 / Nrksp
      {"thin", "2*HEF+D", "HEF+D", "", "", "", "2*CCRSP", 258, 1797.76, 1322.88, 0.8415094340,
       31.27080812, 47.96806000},
      // t not above 259: 196 gives 100 + 12 = 112, s_cr,sp 224; Acnsp (100 + 112) * 224 / 100;
      // 0.7 + 0.3 * 100 / 112; 50.5 * 474.88 / 501.76 * 0.9678571429
      {"thick", "2*HEF+D", "HEF+D", "", "", "", "2*CCRSP", 259, 501.76, 474.88, 0.9678571429,
       46.25838648, 32.42655255},
      // 150 - 100 = 50 raised to 100; s_cr,sp 200: Acnsp (100 + 100) * 200 / 100 = Acn0sp;
      // Psisnsp 0.7 + 0.3 = 1; 1500 / 50.5
      {"clamped: raised", "", "", "HEF", "H-HEF", "2*HEF", "2*CCRSP", 150, 400, 400, 1, 50.5,
       29.70297030},
      // 250 - 100 = 150 within 100..200; s_cr,sp 300: Acnsp 250 * 300 / 100; 0.9;
      // 50.5 * 750 / 900 * 0.9
      {"clamped: within", "", "", "HEF", "H-HEF", "2*HEF", "2*CCRSP", 250, 900, 750, 0.9, 37.875,
       39.60396040},
      // 400 - 100 = 300 lowered to 200; HEF stays defined for 169: s_cr,sp = 200 + 100 = 300;
      // Acnsp 250 * 300 / 100; 0.7 + 0.3 * 100 / 200 = 0.85; 50.5 * 750 / 900 * 0.85
      {"clamped: lowered", "", "", "HEF", "H-HEF", "2*HEF", "CCRSP+HEF", 400, 900, 750, 0.85,
       35.77083333, 41.93360513},
  };
  for (const auto& c : kCases) {
    TensionRun run(10000);
    run.record.set_text(195, c.Thin).set_text(196, c.Thick).set_text(167, c.Lower);
    run.record.set_text(168, c.Value).set_text(184, c.Upper).set_text(169, c.Scr);
    run.set.set_edge(kEdgeLeft, 100);
    run.set.geometry().SetDicke(c.h);
    run.calculate();
    const anchormodel::TCustomErgebnis& r = run.result();
    const std::string name = c.name;
    expect_close(r.GetNrkc0sp(), 50.5, name + ": Nrkc0sp");
    expect_close(r.GetAcn0sp(), c.Acn0sp, name + ": Acn0sp");
    expect_close(r.GetAcnsp(), c.Acnsp, name + ": Acnsp");
    expect_close(r.GetPsisnsp(), c.Psisnsp, name + ": Psisnsp");
    expect_close(r.GetPsiecnsp(), 1, name + ": Psiecnsp");
    expect_close(r.GetPsihsp(), 1, name + ": Psihsp");
    expect_close(r.GetNrksp(), c.Nrksp, name + ": Nrksp");
    expect_close(r.GetMaxAuslastung_Spalten(), c.Utilisation, name + ": splitting");
  }
}

TEST(Tr029TensionCases, AThickMemberEvaluatesAnEmptyThickFormula) {
  // t = 258.11 is not above 259: the empty formula 196 gives c_cr,sp 0 (not skipped: 100 is
  // above 0 but 259 is not above 400), and the zero distances fail the run.
  TensionRun run(10000);
  run.record.set_text(195, "2*HEF+D").set_text(196, "");
  run.set.set_edge(kEdgeLeft, 100);
  run.set.geometry().SetDicke(259);
  EXPECT_THROW(run.calculate(), platform::EMathError);
}

TEST(Tr029TensionCases, TheGoverningLoadCaseKeepsItsValues) {
  // 2x2 group (b1 = d1 = 100), no edges, h 300 (splitting runs: 300 is not above 400; t = 100 +
  // 5 * 10000^0.75 = 5100 is above 300, so 195 gives c_cr,sp 150 and s_cr,sp 300).
  // LF 0: 1000 on each anchor; LF 1: 9000 on the top left one; LF 2: 500 on the top two.
  TensionRun run(NoAnchor{}, false);
  run.set.geometry().SetDicke(300);
  run.record.set_text(195, "1.5*HEF");
  const double forces[4][3] = {{1000, 9000, 500}, {1000, 0, 500}, {1000, 0, 0}, {1000, 0, 0}};
  const double positions[4][2] = {{-50, 50}, {50, 50}, {-50, -50}, {50, -50}};
  for (int i = 0; i < 4; ++i) {
    run.set.add_anchor(positions[i][0], positions[i][1]);
    for (uint8_t LF = 0; LF < 3; ++LF) run.set.set_loads(i, LF, {forces[i][LF], 0, 1, 0, 0, 0});
  }
  run.calculate();
  const anchormodel::TCustomErgebnis& r = run.result();
  // Cone: LF 0 Acn 400 * 400 / 100 = 1600, 400 * 1.5 / (50.5 * 1600 / 900) = 6.68;
  // LF 1 Acn 900, 900 * 1.5 / 50.5 = 26.73267327; LF 2 Acn 400 * 300 / 100 = 1200,
  // 100 * 1.5 / (50.5 * 1200 / 900) = 2.23. LF 1 governs and is not the last one run.
  expect_close(r.GetAcn(), 900, "Acn");
  expect_close(r.GetNrkc(), 50.5, "Nrkc");
  expect_close(r.GetMaxAuslastung_Betonausbruch(), 26.73267327, "cone");
  // Pull-out, LF 1: Apn 277.12² / 100 = 767.954944; Psignp = 1.139946042 (n 4, s 100);
  // Nrkp = 37.69911184 * 767.954944 / 768 * 1.139946042 = 42.97243214; 1350 / Nrkp. LF 0 has
  // Apn 377.12² / 100 and 400 N: far below.
  expect_close(r.GetApn(), 767.954944, "Apn");
  expect_close(r.GetNrkp(), 42.97243214, "Nrkp");
  expect_close(r.GetMaxAuslastung_Herausziehen(), 31.41548972, "pull-out");
  // Splitting, last to write Nsdg: LF 1 with Acnsp 900 of 900 and all factors 1.
  expect_close(r.GetAcnsp(), 900, "Acnsp");
  expect_close(r.GetNsdg(), 9000, "Nsdg");
  expect_close(r.GetMaxAuslastung_Spalten(), 26.73267327, "splitting");
}

}  // namespace
}  // namespace calc_tr029
