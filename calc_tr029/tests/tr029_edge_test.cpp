// Concrete edge failure through a whole run of Berechnung; expected values worked out by hand.
//
// Unless a row says otherwise: d 12, hef 100, C20/25 (sqrt(fck,cube) = 5), uncracked (k1 2.4),
// γMc 1.5, member 400 thick, design values in LF 0, one anchor at the origin.
// V0(c') = k1 * d^α * hef^β * 5 * c'^1.5 with α = 0.1 * (hef / c')^0.5, β = 0.1 * (d / c')^0.2:
//   c' 100: α = 0.1, β = 0.1 * 0.12^0.2 = 0.0654389; 12^0.1 = 1.2820886, 100^β = 1.3517100,
//           V0 = 2.4 * 1.2820886 * 1.3517100 * 5 * 1000 = 20795.877 N (k1 1.7: 14730.413 N).
//   c' 80:  α = 0.1 * 1.25^0.5 = 0.1118034, β = 0.1 * 0.15^0.2 = 0.0684255,
//           V0 = 2.4 * 12^α * 100^β * 5 * 715.54175 = 15535.436 N (k1 1.7: 11004.267 N).
// u = |V| * 100 / (Vrkc / 1.5).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "calc_base/tests/calc_fuzz_support.h"
#include "calc_base/tests/payload_builder.h"
#include "calc_tr029/tr029.h"
#include "objectlist/properties/property_list_short.h"
#include "platform/exception.h"

namespace calc_tr029 {
namespace {

using anchormodel::TCustomErgebnis;
using calc_base::test_support::ErrorSwitchGuard;
using calc_base::test_support::kEdgeBottom;
using calc_base::test_support::kEdgeLeft;
using calc_base::test_support::kEdgeRight;
using calc_base::test_support::kEdgeTop;
using calc_base::test_support::ParameterSet;
using calc_base::test_support::ProductRecord;

struct EdgeRun {
  ErrorSwitchGuard switches;
  ParameterSet set;
  ProductRecord record{1015, 1, "Verbundanker TR"};

  EdgeRun() {
    record.set_double(3, 12).set_double(43, 1000).set_double(44, 1.5);
    record.set_double(99, 1000).set_double(100, 1.5).set_double(107, 1.5);
    calc_base::test_support::add_tr029_values(record, 1.5);
    // The splitting check of a thin member reads the thin member's c_cr,sp too.
    record.set_text(195, "1.5*HEF");
    set.geometry().SetTyp(1);
    set.geometry().SetDefaulthef(false);
    set.geometry().SetCustomHef(100);
    set.geometry().SetDicke(400);
    set.material().SetFck_cube(25);
    set.material().SetPsiBeton(1);
    set.material().SetGerissen(false);
    set.loads().SetBemessungswerte(true);
  }
  // Anchor Index takes the shear shares Vy (along x) and Vz (along y) in load case LF.
  void shear(int32_t Index, double Vy, double Vz, uint8_t LF = 0) {
    set.set_loads(Index, LF, {0, std::hypot(Vy, Vz), Vy, Vz});
  }
  // The design shear of the loads view in LF 0.
  void total_shear(double Vy, double Vz) {
    set.loads().SetVy(Vy);
    set.loads().SetVz(Vz);
  }
  // One anchor at the origin under 10 kN toward the left edge.
  void single_anchor_toward_left() {
    set.add_anchor(0, 0);
    shear(0, -10000, 0);
    total_shear(-10000, 0);
  }
  void calculate() { calc_base::CreateCalc<TTR029>(set.list(), record.get())->Berechnung(); }
  const TCustomErgebnis& result() { return set.result(); }
};

// The values of edge k (1 left .. 4 top).
struct EdgeValues {
  double Vsdg, Vrkc0, Acv0, Acv, Psisv, Psihv, Psiav, Psiecv, Vrkc;
};

// clang-format off
EdgeValues edge_values(const TCustomErgebnis& r, int k) {
  switch (k) {
    case 1: return {r.GetVsdg_Betonkantenbruch1(), r.GetVrkc0_1(), r.GetAcv01(), r.GetAcv1(),
                    r.GetPsisv1(), r.GetPsihv1(), r.GetPsiav1(), r.GetPsiecv1(), r.GetVrkc1()};
    case 2: return {r.GetVsdg_Betonkantenbruch2(), r.GetVrkc0_2(), r.GetAcv02(), r.GetAcv2(),
                    r.GetPsisv2(), r.GetPsihv2(), r.GetPsiav2(), r.GetPsiecv2(), r.GetVrkc2()};
    case 3: return {r.GetVsdg_Betonkantenbruch3(), r.GetVrkc0_3(), r.GetAcv03(), r.GetAcv3(),
                    r.GetPsisv3(), r.GetPsihv3(), r.GetPsiav3(), r.GetPsiecv3(), r.GetVrkc3()};
    default: return {r.GetVsdg_Betonkantenbruch4(), r.GetVrkc0_4(), r.GetAcv04(), r.GetAcv4(),
                     r.GetPsisv4(), r.GetPsihv4(), r.GetPsiav4(), r.GetPsiecv4(), r.GetVrkc4()};
  }
}
// clang-format on

void expect_relative(double Got, double Expected, const char* What) {
  EXPECT_NEAR(Got, Expected, 1e-7 * std::fabs(Expected) + 1e-9) << What;
}

// The anchor layouts of the table; edges and thickness are the table's.
void one_anchor_toward_edge(EdgeRun& Run) {
  Run.single_anchor_toward_left();
}

// 10 kN along the left edge (toward the bottom, which is off).
void one_anchor_along_edge(EdgeRun& Run) {
  Run.set.add_anchor(0, 0);
  Run.shear(0, 0, -10000);
  Run.total_shear(0, -10000);
}

// d 12.5 and the default hef 9 d = 112.5.
void one_anchor_with_default_hef(EdgeRun& Run) {
  Run.record.set_double(3, 12.5);
  Run.set.geometry().SetDefaulthef(true);
  Run.single_anchor_toward_left();
}

// A 2 x 2 group (layout 6, spacing 100 both ways) in the order top-left, top-right,
// bottom-left, bottom-right, each anchor taking 2.5 kN toward the left.
void group_toward_edge(EdgeRun& Run) {
  ParameterSet& set = Run.set;
  set.geometry().SetTyp(6);
  set.geometry().Setb1(100);
  set.geometry().Setd1(100);
  for (auto [x, y] : {std::pair{0, 100}, {100, 100}, {0, 0}, {100, 0}}) set.add_anchor(x, y);
  for (int32_t i = 0; i < 4; ++i) Run.shear(i, -2500, 0);
  Run.total_shear(-10000, 0);
}

void cracked_group_with_edge_reinforcement(EdgeRun& Run) {
  group_toward_edge(Run);
  Run.set.material().SetGerissen(true);
  Run.set.material().SetRandbewehrung(2);
}

// A vertical pair (layout 3: anchor 1 at (0, 100) takes no shear toward the bottom edge,
// anchor 2 at (0, 0) does); anchor 1 takes (-4000, -2000), anchor 2 (-2000, -2000).
void pair_toward_corner(EdgeRun& Run) {
  ParameterSet& set = Run.set;
  set.geometry().SetTyp(3);
  set.geometry().Setd1(100);
  set.add_anchor(0, 100);
  set.add_anchor(0, 0);
  Run.shear(0, -4000, -2000);
  Run.shear(1, -2000, -2000);
  Run.total_shear(-6000, -4000);
}

TEST(Tr029ConcreteEdge, EdgeValueTable) {
  using Edges = std::vector<std::pair<calc_base::test_support::EdgeCode, int32_t>>;
  const struct {
    const char* name;
    void (*layout)(EdgeRun&);
    int32_t Dicke;
    Edges edges;
    int k;  // the edge whose values are checked
    EdgeValues expected;
    double u;  // MaxAuslastung_BetonkantenbruchQ
  } kCases[] = {
      // c 100 and edges across at 1000 >= 150: c' = 100; ψs = min(0.7 + 0.3 * 1000 / 150, 1);
      // ψh = (150 / 400)^(1/3) = 0.721 raised to 1; Acv = (150 + 150) * 150 * 0.01 = 450,
      // Acv0 = 4.5 * 100² * 0.01 = 450; u = 10000 * 100 / (20795.877 / 1.5) = 72.12968.
      // The edges across take the shear along them (ψα 2.5) at c' 1000: 7.6 %.
      {"perpendicular shear, edges across far",
       one_anchor_toward_edge,
       400,
       Edges{{kEdgeLeft, 100}, {kEdgeBottom, 1000}, {kEdgeTop, 1000}},
       1,
       {10000, 20795.877410, 450, 450, 1, 1, 1, 1, 20795.877410},
       72.1296808},
      // αV = 90: ψα = sqrt(1 / (0 + (1 / 2.5)²)) = 2.5; Vrkc = 2.5 * 20795.877 = 51989.694.
      {"shear along the edge",
       one_anchor_along_edge,
       400,
       Edges{{kEdgeLeft, 100}},
       1,
       {10000, 20795.877410, 450, 450, 1, 1, 2.5, 1, 51989.693525},
       28.8518723},
      // The top edge 80 away lies behind the shear, and nothing is loaded toward it, yet it cuts
      // the cone of the left edge: c' = 100 (the bottom is off); Acv = (80 + 150) * 150 * 0.01 =
      // 345; ψs = 0.7 + 0.3 * 80 / 150 = 0.86; Vrkc = 345 / 450 * 20795.877 * 0.86 * 2.5 =
      // 34278.538, u = 43.75916.
      {"shear along the edge, away from a corner",
       one_anchor_along_edge,
       400,
       Edges{{kEdgeLeft, 100}, {kEdgeTop, 80}},
       1,
       {10000, 20795.877410, 450, 345, 0.86, 1, 2.5, 1, 34278.537931},
       43.7591592},
      // c 200, bottom 150, top 180, h 250, all below 1.5 * 200 = 300: c' = round(max(180 / 1.5,
      // 250 / 1.5, MaxAchsabstand(300) / 3 = 100)) = round(166.67) = 167.
      // α = 0.1 * (100 / 167)^0.5 = 0.0773823, β = 0.1 * (12 / 167)^0.2 = 0.0590599,
      // V0 = 2.4 * 12^α * 100^β * 5 * 167^1.5 = 41198.876; Acv0 = 4.5 * 167² * 0.01 = 1255.005;
      // Acv = (180 + 150) * min(250.5, 250) * 0.01 = 825; ψs = 0.7 + 0.3 * 150 / 250.5 =
      // 0.8796407; ψh = (250.5 / 250)^(1/3) = 1.0006662;
      // Vrkc = 825 / 1255.005 * 41198.876 * 0.8796407 * 1.0006662 = 23839.022, u = 62.92205.
      // Bottom (c' 150) and top (c' 180) take the shear along them: 18.4 % and 17.3 %.
      {"thin and narrow: c' 167",
       one_anchor_toward_edge,
       250,
       Edges{{kEdgeLeft, 200}, {kEdgeBottom, 150}, {kEdgeTop, 180}},
       1,
       {10000, 41198.876429, 1255.005, 825, 0.8796407186, 1.0006662227, 1, 1, 23839.021746},
       62.9220450},
      // c = 80 from the left anchors; edges across off: c' = 80, ψs 1, ψh (120 / 400)^(1/3) -> 1.
      // Acv = (120 + min(spread 100, 3 * 80) + 120) * 120 * 0.01 = 408, Acv0 = 4.5 * 6400 *
      // 0.01 = 288. ψec: the left-edge anchors' centre (0, 50) lies on the line of action
      // y = (-2500 * 100 * 2) / -10000 = 50: 1. Vrkc = 408 / 288 * 15535.436 = 22008.534,
      // u = 10000 * 100 / (22008.534 / 1.5) = 68.15538.
      {"2 x 2 group near one edge",
       group_toward_edge,
       400,
       Edges{{kEdgeLeft, 80}},
       1,
       {10000, 15535.435909, 288, 408, 1, 1, 1, 1, 22008.534204},
       68.1553795},
      // Cracked with edge reinforcement 2: k1 1.7, ψre 1.2; Vrkc = 408 / 288 * 11004.267 * 1.2 =
      // 18707.254, u = 80.18280.
      {"2 x 2 group, cracked, edge reinforcement",
       cracked_group_with_edge_reinforcement,
       400,
       Edges{{kEdgeLeft, 80}},
       1,
       {10000, 11004.267102, 288, 408, 1, 1, 1, 1, 18707.254073},
       80.1827994},
      // Left edge at 100, bottom edge at 120 from anchor 2.
      // Left edge: Sy = -6000 (both anchors), Sz = -4000 (both admissible), V = 7211.103;
      // αV = acos(6000 / 7211.103) = 33.690°, ψα = sqrt(1 / (0.692308 + (0.554700 / 2.5)²)) =
      // 1.1612699. c 100, bottom 120 < 150 but top off: c' = 100; ψs = 0.7 + 0.3 * 120 / 150 =
      // 0.94; Acv = (150 + min(spread 100, 300) + 120) * 150 * 0.01 = 555.
      // ψec: line of action y = (-4000 * 100) / -6000 = 66.667, x = 0; centre of the admissible
      // anchors (0, 50); e = |-6000 * (50 - 66.667)| / 7211.103 = 13.8675;
      // ψec = 1 / (1 + 2 * 13.8675 / 300) = 0.9153737.
      // Vrkc = 555 / 450 * 20795.877 * 0.94 * 1.1612699 * 0.9153737 = 25628.144;
      // u = 7211.103 * 100 / (25628.144 / 1.5) = 42.20615 (the bottom edge gives 34.30).
      {"corner, oblique shear: left edge",
       pair_toward_corner,
       400,
       Edges{{kEdgeLeft, 100}, {kEdgeBottom, 120}},
       1,
       {7211.102551, 20795.877410, 450, 555, 0.94, 1, 1.1612698730, 0.9153736739, 25628.143600},
       42.2061543},
      // Bottom edge: Sy = -2000 (anchor 2 only), Sz = -4000 (both), V = 4472.136;
      // αV = atan(2000 / 4000) = 26.565°, ψα = sqrt(1 / (0.8 + 0.2 / 6.25)) = 1.0963225.
      // c 120 from anchor 2, left 100 < 180 but right off: c' = 120; α = 0.1 * (100 / 120)^0.5 =
      // 0.0912871, β = 0.1 * 0.1^0.2 = 0.0630957, V0 = 2.4 * 12^α * 100^β * 5 * 120^1.5 =
      // 26464.269; Acv0 = 4.5 * 14400 * 0.01 = 648; Acv = (min(180, 100) + 180) * 180 * 0.01 =
      // 504; ψs = 0.7 + 0.3 * 100 / 180 = 0.8666667; ψh = (180 / 400)^(1/3) -> 1; ψec: the one
      // admissible anchor lies on the line of action: 1.
      // Vrkc = 504 / 648 * 26464.269 * 0.8666667 * 1.0963225 = 19557.163 (u 34.30 < 42.21).
      {"corner, oblique shear: bottom edge",
       pair_toward_corner,
       400,
       Edges{{kEdgeLeft, 100}, {kEdgeBottom, 120}},
       3,
       {4472.135955, 26464.269021, 648, 504, 0.8666666667, 1, 1.0963225241, 1, 19557.163358},
       42.2061543},
      // hef 112.5; c 200 with bottom and top at 90 and h 120, all below 300:
      // c' = round(max(60, 80, MaxAchsabstand(337.5) / 3 = 112.5)) = 112, half to even.
      // α = 0.1 * (112.5 / 112)^0.5 = 0.1002230, β = 0.1 * (12.5 / 112)^0.2 = 0.0644968,
      // V0 = 2.4 * 12.5^α * 112.5^β * 5 * 112^1.5 = 24844.868; Acv0 = 4.5 * 12544 * 0.01 =
      // 564.48; Acv = (90 + 90) * min(168, 120) * 0.01 = 216; ψs = 0.7 + 0.3 * 90 / 168 =
      // 0.8607143; ψh = (168 / 120)^(1/3) = 1.1186889;
      // Vrkc = 216 / 564.48 * 24844.868 * 0.8607143 * 1.1186889 = 9153.986, u = 163.86304.
      // Bottom and top (c' 90, ψα 2.5) give 34.7 %.
      {"narrow member: c' reduced",
       one_anchor_with_default_hef,
       120,
       Edges{{kEdgeLeft, 200}, {kEdgeBottom, 90}, {kEdgeTop, 90}},
       1,
       {10000, 24844.868296, 564.48, 216, 0.8607142857, 1.1186889421, 1, 1, 9153.986073},
       163.8630415},
      // The right edge is on, but no anchor is loaded toward it: c = 2147483647 and the edges
      // across are off too, so c' = round(2147483647 / 1.5) = 1431655765.
      // α = 0.1 * (100 / c')^0.5, β = 0.1 * (12 / c')^0.2; V0 = 6.5738107e14 N;
      // Acv0 = 4.5 * c'² * 0.01 = 9.2233720e16; Acv = (2147483647 * 2) * min(1.5 c', 400) *
      // 0.01 = 17179869176; ψh = (1.5 c' / 400)^(1/3) = 175.10154;
      // Vrkc = Acv / Acv0 * V0 * ψh = 2.1440617e10; no shear: u 0. The left edge governs.
      {"an edge nothing is loaded toward",
       one_anchor_toward_edge,
       400,
       Edges{{kEdgeLeft, 100}, {kEdgeRight, 500}},
       2,
       {0, 657381071270810.4, 9.223372032559808e16, 17179869176, 1, 175.10153692610405, 1, 1,
        21440616981.247},
       72.1296808},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EdgeRun run;
    c.layout(run);
    run.set.geometry().SetDicke(c.Dicke);
    for (auto [edge, distance] : c.edges) run.set.set_edge(edge, distance);
    ASSERT_NO_THROW(run.calculate());
    const EdgeValues got = edge_values(run.result(), c.k);
    const EdgeValues& want = c.expected;
    expect_relative(got.Vsdg, want.Vsdg, "Vsdg");
    expect_relative(got.Vrkc0, want.Vrkc0, "Vrkc0");
    expect_relative(got.Acv0, want.Acv0, "Acv0");
    expect_relative(got.Acv, want.Acv, "Acv");
    expect_relative(got.Psisv, want.Psisv, "Psisv");
    expect_relative(got.Psihv, want.Psihv, "Psihv");
    expect_relative(got.Psiav, want.Psiav, "Psiav");
    expect_relative(got.Psiecv, want.Psiecv, "Psiecv");
    expect_relative(got.Vrkc, want.Vrkc, "Vrkc");
    expect_relative(run.result().GetMaxAuslastung_BetonkantenbruchQ(), c.u, "utilisation");
    EXPECT_GE(run.result().GetMaxAuslastung(), run.result().GetMaxAuslastung_BetonkantenbruchQ());
  }
}

TEST(Tr029ConcreteEdge, Psirev) {
  // ψre: 1 in uncracked concrete whatever the reinforcement; 1.2 / 1.4 for edge reinforcement 2
  // / 3 in cracked concrete.
  const struct {
    bool Gerissen;
    uint8_t Randbewehrung;
    double Psirev;
  } kCases[] = {{false, 3, 1}, {true, 1, 1}, {true, 2, 1.2}, {true, 3, 1.4}};
  for (const auto& c : kCases) {
    EdgeRun run;
    run.single_anchor_toward_left();
    run.set.set_edge(kEdgeLeft, 100);
    run.set.material().SetGerissen(c.Gerissen);
    run.set.material().SetRandbewehrung(c.Randbewehrung);
    run.calculate();
    EXPECT_DOUBLE_EQ(run.result().GetPsirev(), c.Psirev) << int{c.Randbewehrung};
  }
}

TEST(Tr029ConcreteEdge, NoEdgeOrFarFromEveryEdge) {
  const struct {
    const char* name;
    int32_t anchors;
    int32_t left;  // 0: no edge
    bool runs;
  } kCases[] = {
      // Five anchors escape the distance rule, but no edge is on.
      {"no edge flag", 5, 0, false},
      // 1100 > 10 hef = 1000 and > 60 d = 720.
      {"three anchors far from the edge", 3, 1100, false},
      {"five anchors far from the edge", 5, 1100, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EdgeRun run;
    for (int32_t i = 0; i < c.anchors; ++i) {
      run.set.add_anchor(0, 50.0 * i);
      run.shear(i, -2000, 0);
    }
    run.total_shear(-2000.0 * c.anchors, 0);
    if (c.left) run.set.set_edge(kEdgeLeft, c.left);
    run.set.result().SetVrkc1(-1);
    run.set.result().SetMaxAuslastung_BetonkantenbruchQ(55);
    run.calculate();
    const TCustomErgebnis& r = run.result();
    if (c.runs) {
      EXPECT_GT(r.GetMaxAuslastung_BetonkantenbruchQ(), 0);
      EXPECT_GT(r.GetVrkc1(), 0);
    } else {
      EXPECT_EQ(r.GetMaxAuslastung_BetonkantenbruchQ(), 0);
      EXPECT_EQ(r.GetVrkc1(), -1);
    }
  }
}

TEST(Tr029ConcreteEdge, NoShearAndNoTorsionInTheLoadsIsZero) {
  // The anchor carries shear toward the edge at 100, but the loads view decides.
  for (double Mx : {0.0, 1e6}) {
    EdgeRun run;
    run.set.add_anchor(0, 0);
    run.shear(0, -10000, 0);
    run.set.loads().SetMx(Mx);
    run.set.set_edge(kEdgeLeft, 100);
    run.set.result().SetVrkc1(-1);
    run.set.result().SetVsdg_Betonkantenbruch1(-1);
    run.calculate();
    const TCustomErgebnis& r = run.result();
    if (Mx == 0) {
      EXPECT_EQ(r.GetMaxAuslastung_BetonkantenbruchQ(), 0);
      EXPECT_EQ(r.GetVrkc1(), -1);
      EXPECT_EQ(r.GetVsdg_Betonkantenbruch1(), 0);
    } else {
      // Torsion alone lets the check run: the base case's 72.12968 %.
      EXPECT_NEAR(r.GetMaxAuslastung_BetonkantenbruchQ(), 72.1296808, 1e-6);
    }
  }
}

TEST(Tr029ConcreteEdge, TheGoverningLoadCaseKeepsItsValues) {
  // Actions not entered as design values: every load case carries shear. LF 1 takes the most,
  // 8 kN: u = 8000 * 100 / (20795.877 / 1.5) = 57.70374, and its shear stays stored.
  EdgeRun run;
  run.set.loads().SetBemessungswerte(false);
  run.set.loads().SetGammag(1.35);
  run.set.loads().SetGammaq(1.5);
  run.set.loads().SetVyg(-3000);
  run.set.loads().SetVyq(-1000);
  run.set.add_anchor(0, 0);
  run.shear(0, -5000, 0, 0);
  run.shear(0, -8000, 0, 1);
  run.shear(0, -3000, 0, 2);
  run.set.set_edge(kEdgeLeft, 100);
  // A value of an edge that is off stays; its shear is set to 0.
  run.set.result().SetVrkc2(77);
  run.set.result().SetVsdg_Betonkantenbruch2(77);
  run.calculate();
  const TCustomErgebnis& r = run.result();
  EXPECT_NEAR(r.GetMaxAuslastung_BetonkantenbruchQ(), 57.7037447, 1e-6);
  EXPECT_DOUBLE_EQ(r.GetVsdg_Betonkantenbruch1(), 8000);
  EXPECT_EQ(r.GetVrkc2(), 77);
  EXPECT_EQ(r.GetVsdg_Betonkantenbruch2(), 0);
}

TEST(Tr029ConcreteEdge, NoThicknessOrNoPartialFactorFailsTheRun) {
  // Neither the resistance nor the factor is tested for zero: the division meets zero.
  const struct {
    const char* name;
    bool edge, no_thickness, no_factor, fails;
  } kCases[] = {
      {"no thickness", true, true, false, true},
      {"no partial factor", true, false, true, true},
      // The same member without the edge: the other checks pass.
      {"no thickness, no edge", false, true, false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EdgeRun run;
    run.single_anchor_toward_left();
    if (c.edge) run.set.set_edge(kEdgeLeft, 100);
    if (c.no_thickness) run.set.geometry().SetDicke(0);
    if (c.no_factor) run.record.get()->GetShortProps()->Remove_ByID(107);
    if (c.fails) {
      EXPECT_THROW(run.calculate(), platform::EZeroDivide);
    } else {
      EXPECT_NO_THROW(run.calculate());
    }
  }
}

}  // namespace
}  // namespace calc_tr029
