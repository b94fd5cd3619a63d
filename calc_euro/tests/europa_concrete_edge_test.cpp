// Concrete edge failure; expected values worked out by hand. Product: hef 96, d 12, l_f 96,
// d_nom 12, gamma 1.5; uncracked C20/25. At c' = 100: alpha = 0.1 * (96 / 100)^0.5 = 0.09798,
// beta = 0.1 * (12 / 100)^0.2 = 0.06544, V0 = 2.4 * 12^alpha * 96^beta * 5 * 100^1.5 = 20636.53 N.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc_euro/tests/europa_tension_fixture.h"
#include "objectlist/tests/unilist_test_support.h"

namespace calc_euro {
namespace {

using test_support::ParameterSet;
using test_support::ProductRecord;

ProductRecord edge_record() {
  ProductRecord record = test_support::tension_record();
  record.set_double(20, 96).set_double(3, 12).set_double(105, 96).set_double(106, 12);
  return record;
}

using Edges = std::vector<std::pair<test_support::EdgeCode, int32_t>>;

// One anchor at the origin under the shear shares (Vy, Vz), with the edges given, calculated.
void calculate_one_anchor(ParameterSet& Set, int32_t Feuer, int32_t Dicke, double Vy, double Vz,
                          const Edges& EdgeDistances, double Scr) {
  ProductRecord record = edge_record();
  record.set_double(83, Scr);
  test_support::single_anchor(Set, 0);
  Set.set_loads(0, 0, {0, std::hypot(Vy, Vz), Vy, Vz});
  Set.loads().SetVy(Vy);
  Set.loads().SetVz(Vz);
  Set.loads().SetFeuer(Feuer);
  Set.geometry().SetDicke(Dicke);
  for (auto [edge, distance] : EdgeDistances) Set.set_edge(edge, distance);
  test_support::calculate(Set, record);
}

struct EdgeCase {
  std::string name;
  int32_t Feuer;
  int32_t Dicke;
  double vy, vz;  // shear shares of the single anchor at the origin
  Edges edges;
  double scr;  // s_cr,N
  double vrkc0, acv0, acv, psisv, psihv, psiav, vrkc, u;
};

TEST(EuropaConcreteEdge, LeftEdgeTable) {
  objectlist::test_support::MessageLog log;
  using test_support::kEdgeBottom;
  using test_support::kEdgeLeft;
  using test_support::kEdgeRight;
  using test_support::kEdgeTop;
  const double v0 = 20636.531657733;
  const std::vector<EdgeCase> cases = {
      {"perpendicular",
       0,
       400,
       -10000,
       0,
       {{kEdgeLeft, 100}},
       300,
       v0,
       450,
       450,
       1,
       1,
       1,
       v0,
       72.686633},
      // The height is the thickness 120: 300 * 120; psi_h = (150 / 120)^0.5.
      {"thin member",
       0,
       120,
       -10000,
       0,
       {{kEdgeLeft, 100}},
       300,
       v0,
       450,
       360,
       1,
       1.118034,
       1,
       v0 * 0.8 * 1.118034,
       81.266126},
      // 60 degrees from the normal: psi_alpha = 1 / sqrt(0.25 + (0.866 / 2.5)^2) = 1.644.
      {"oblique",
       0,
       400,
       -5000,
       8660.254037844386,
       {{kEdgeLeft, 100}},
       300,
       v0,
       450,
       450,
       1,
       1,
       1.6439898731,
       v0 * 1.6439898731,
       72.686633 / 1.6439898731},
      // k1 1.7 and gamma 1 in fire.
      {"R60",
       60,
       400,
       -10000,
       0,
       {{kEdgeLeft, 100}},
       300,
       3654.385814,
       450,
       450,
       1,
       1,
       1,
       3654.385814,
       273.643794},
      {"R120",
       120,
       400,
       -10000,
       0,
       {{kEdgeLeft, 100}},
       300,
       2923.508652,
       450,
       450,
       1,
       1,
       1,
       2923.508652,
       342.054743},
      // Narrow and thin (the shear along the left edge also reaches bottom and top, at
      // psi_alpha 2.5, and stays below the left edge): c' = round(max(80 / 1.5, 120 / 1.5, 70)) =
      // 80; V0 at 80 = 15405.39 N, Acv = (80 + 80) * 120, Acv0 = 6400 * 0.045, psi_s = 0.7 + 0.3 *
      // 80 / 120.
      {"narrow member",
       0,
       120,
       -10000,
       0,
       {{kEdgeLeft, 100}, {kEdgeBottom, 80}, {kEdgeTop, 80}},
       210,
       15405.386344,
       288,
       192,
       0.9,
       1,
       1,
       15405.386344 * 192 / 288 * 0.9,
       10000 * 100 / (15405.386344 * 192 / 288 * 0.9 / 1.5)},
      // The right edge is on but nothing is loaded toward it: its distance is the largest Integer
      // and c' * c' must not wrap; its shear is 0.
      {"an unloaded edge is on",
       0,
       400,
       -10000,
       0,
       {{kEdgeLeft, 100}, {kEdgeRight, 500}},
       300,
       v0,
       450,
       450,
       1,
       1,
       1,
       v0,
       72.686633},
      // Shear along the left edge, away from the bottom edge at the corner: nothing is loaded
      // toward the bottom, yet that edge still cuts the failure cone of the left edge.
      // c' = 300 (the top is off); V0 at 300 = 91209.62 N, Acv = (450 + 80) * 400,
      // psi_s = 0.7 + 0.3 * 80 / 450, psi_h = (450 / 400)^0.5, psi_alpha = 2.5 at 90 degrees.
      {"shear along the edge at a corner",
       0,
       400,
       0,
       10000,
       {{kEdgeLeft, 300}, {kEdgeBottom, 80}},
       300,
       91209.620448,
       4050,
       2120,
       0.7533333333333333,
       1.0606601718,
       2.5,
       95372.889485,
       15.727739907},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    ParameterSet set;
    calculate_one_anchor(set, c.Feuer, c.Dicke, c.vy, c.vz, c.edges, c.scr);
    const anchormodel::TCustomErgebnis& r = set.result();
    EXPECT_NEAR(r.GetVsdg_Betonkantenbruch1(), std::hypot(c.vy, c.vz), 1e-6);
    EXPECT_NEAR(r.GetVrkc0_1(), c.vrkc0, 1e-5);
    EXPECT_NEAR(r.GetAcv01(), c.acv0, 1e-9);
    EXPECT_NEAR(r.GetAcv1(), c.acv, 1e-9);
    EXPECT_NEAR(r.GetPsisv1(), c.psisv, 1e-12);
    EXPECT_NEAR(r.GetPsihv1(), c.psihv, 1e-6);
    EXPECT_NEAR(r.GetPsiav1(), c.psiav, 1e-6);
    EXPECT_NEAR(r.GetPsiecv1(), 1, 1e-12);
    EXPECT_NEAR(r.GetVrkc1(), c.vrkc, 1e-3);
    EXPECT_NEAR(r.GetMaxAuslastung_BetonkantenbruchQ(), c.u, 1e-5);
    // An edge that is off, or that nothing is loaded toward, carries no shear.
    if (c.edges.size() != 3) {
      EXPECT_DOUBLE_EQ(r.GetVsdg_Betonkantenbruch2(), 0);
      EXPECT_DOUBLE_EQ(r.GetVsdg_Betonkantenbruch3(), 0);
      EXPECT_DOUBLE_EQ(r.GetVsdg_Betonkantenbruch4(), 0);
    }
  }
}

// Two anchors near a corner under oblique shear: a vertical pair (layout 3) at (0, 100) and
// (0, 0), the left edge 100 and the bottom edge 120 away, member 400 thick; hef = l_f = 100.
// Anchor 1 takes (-4000, -2000), anchor 2 (-2000, -2000); only anchor 2 counts toward the bottom.
// Left edge: Sy -6000, Sz -4000, V = 7211.103 at 33.690° to the normal, ψα = 1.1612699;
// c' = 100 (bottom 120 < 150 but the top is off); ψs = 0.7 + 0.3 * 120 / 150 = 0.94,
// ψh = max((150 / 400)^0.5, 1) = 1; Acv = (150 + 100 + 120) * 150 * 0.01 = 555 of 450.
// Line of action y = -4000 * 100 / -6000 = 66.667, centre of the pair (0, 50):
// e = 6000 * 16.667 / 7211.103 = 13.8675, ψec = 1 / (1 + 2 * 13.8675 / 300) = 0.9153737.
// V0(100) = 2.4 * 12^0.1 * 100^0.0654389 * 5 * 1000 = 20795.877 N;
// Vrkc = 555 / 450 * 20795.877 * 0.94 * 1.1612699 * 0.9153737 = 25628.144, u = 42.20615.
// Bottom edge: Sy -2000, Sz -4000, V = 4472.136 at 26.565°, ψα = 1.0963225; c' = 120,
// V0(120) = 26464.269, Acv = (100 + 180) * 180 * 0.01 = 504 of 648, ψs = 0.8666667, ψec 1:
// Vrkc = 19557.163, u = 34.30 below the left edge.
TEST(EuropaConcreteEdge, PairAtACornerUnderObliqueShear) {
  objectlist::test_support::MessageLog log;
  ProductRecord record = test_support::tension_record();
  record.set_double(3, 12);
  ParameterSet set;
  set.geometry().SetTyp(3);
  set.geometry().Setd1(100);
  set.geometry().SetDicke(400);
  set.add_anchor(0, 100);
  set.add_anchor(0, 0);
  set.set_loads(0, 0, {0, std::hypot(4000, 2000), -4000, -2000});
  set.set_loads(1, 0, {0, std::hypot(2000, 2000), -2000, -2000});
  set.set_edge(test_support::kEdgeLeft, 100);
  set.set_edge(test_support::kEdgeBottom, 120);
  set.material().SetFck_cube(25);
  set.material().SetPsiBeton(1);
  set.material().SetGerissen(false);
  set.loads().SetBemessungswerte(true);
  set.loads().SetVy(-6000);
  set.loads().SetVz(-4000);
  test_support::calculate(set, record);
  const anchormodel::TCustomErgebnis& r = set.result();
  EXPECT_NEAR(r.GetVsdg_Betonkantenbruch1(), 7211.102551, 1e-5);
  EXPECT_NEAR(r.GetAcv1(), 555, 1e-9);
  EXPECT_NEAR(r.GetPsisv1(), 0.94, 1e-12);
  EXPECT_NEAR(r.GetPsiav1(), 1.1612698730, 1e-9);
  EXPECT_NEAR(r.GetPsiecv1(), 0.9153736739, 1e-9);
  EXPECT_NEAR(r.GetVrkc1(), 25628.143600, 1e-4);
  EXPECT_NEAR(r.GetVsdg_Betonkantenbruch3(), 4472.135955, 1e-5);
  EXPECT_NEAR(r.GetVrkc0_3(), 26464.269021, 1e-4);
  EXPECT_NEAR(r.GetAcv03(), 648, 1e-9);
  EXPECT_NEAR(r.GetAcv3(), 504, 1e-9);
  EXPECT_NEAR(r.GetPsiecv3(), 1, 1e-12);
  EXPECT_NEAR(r.GetVrkc3(), 19557.163358, 1e-4);
  EXPECT_NEAR(r.GetMaxAuslastung_BetonkantenbruchQ(), 42.2061543, 1e-6);
}

TEST(EuropaConcreteEdge, FarFromEveryEdgeOnlyFourAnchorsSkipTheCheck) {
  objectlist::test_support::MessageLog log;
  // c = 2000 is beyond 10 hef (960) and 60 d (720).
  for (int32_t count : {4, 5}) {
    SCOPED_TRACE(count);
    ParameterSet set;
    set.geometry().SetTyp(1);
    set.geometry().SetDicke(400);
    for (int32_t i = 0; i < count; ++i) {
      set.add_anchor(0, 50.0 * i);
      set.set_loads(i, 0, {0, 2000, -2000});
    }
    set.set_edge(test_support::kEdgeLeft, 2000);
    set.material().SetFck_cube(25);
    set.loads().SetBemessungswerte(true);
    set.loads().SetVy(-2000.0 * count);
    test_support::calculate(set, edge_record());
    if (count == 4) {
      EXPECT_EQ(set.result().GetMaxAuslastung_BetonkantenbruchQ(), 0);
    } else {
      EXPECT_GT(set.result().GetMaxAuslastung_BetonkantenbruchQ(), 0);
    }
  }
}

TEST(EuropaConcreteEdge, ALoadCaseWithoutShearIsZero) {
  objectlist::test_support::MessageLog log;
  ParameterSet set;
  test_support::single_anchor(set, 5000);
  set.set_edge(test_support::kEdgeLeft, 100);
  set.geometry().SetDicke(400);
  set.result().SetMaxAuslastung_BetonkantenbruchQ(55);
  test_support::calculate(set, edge_record());
  EXPECT_EQ(set.result().GetMaxAuslastung_BetonkantenbruchQ(), 0);
}

TEST(EuropaConcreteEdge, WithoutOutsideDiameterTheRunFails) {
  objectlist::test_support::MessageLog log;
  ProductRecord record = edge_record();
  record.get()->GetShortProps()->Remove_ByID(106);
  ParameterSet set;
  test_support::single_anchor(set, 0);
  set.set_loads(0, 0, {0, 10000, -10000});
  set.loads().SetVy(-10000);
  set.set_edge(test_support::kEdgeLeft, 100);
  set.geometry().SetDicke(400);
  EXPECT_ANY_THROW(test_support::calculate(set, record));
}

// The check stores what each edge's V0 is formed from (k1, the fire factor, d_nom, l_f, hef, c',
// α, β), so that V0 = k1 · d_nom^α · hef^β · √fck · c'^1.5 · factor follows from them; an edge the
// load case checked but found no shear toward keeps its c' above 0 beside a shear of 0, and an
// edge it did not reach has c' 0.
TEST(EuropaConcreteEdge, StoresWhatTheReferenceIsFormedFrom) {
  objectlist::test_support::MessageLog log;
  using test_support::kEdgeBottom;
  using test_support::kEdgeLeft;
  using test_support::kEdgeRight;
  using test_support::kEdgeTop;
  const struct {
    std::string name;
    int32_t Feuer, Dicke;
    Edges edges;
    double k1, factor, c, alpha, beta;
  } cases[] = {
      {"perpendicular", 0, 400, {{kEdgeLeft, 100}}, 2.4, 1, 100, 0.0979796, 0.0654389},
      {"R60", 60, 400, {{kEdgeLeft, 100}}, 1.7, 0.25, 100, 0.0979796, 0.0654389},
      {"R120", 120, 400, {{kEdgeLeft, 100}}, 1.7, 0.2, 100, 0.0979796, 0.0654389},
      {"narrow member",
       0,
       120,
       {{kEdgeLeft, 100}, {kEdgeBottom, 80}, {kEdgeTop, 80}},
       2.4,
       1,
       80,
       0.1095445,
       0.0684255},
      {"an unloaded edge is on",
       0,
       400,
       {{kEdgeLeft, 100}, {kEdgeRight, 500}},
       2.4,
       1,
       100,
       0.0979796,
       0.0654389},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    ParameterSet set;
    calculate_one_anchor(set, k.Feuer, k.Dicke, -10000, 0, k.edges, 210);
    const anchormodel::TCustomErgebnis& r = set.result();
    EXPECT_EQ(r.GetK1Kantenbruch(), k.k1);
    EXPECT_EQ(r.GetFaktorVrkc0(), k.factor);
    EXPECT_EQ(r.GetDKantenbruch(), 12);
    EXPECT_EQ(r.GetLfKantenbruch(), 96);
    EXPECT_EQ(r.GetHefKantenbruch(), 96);
    EXPECT_EQ(r.GetCstrich(1), k.c);
    EXPECT_NEAR(r.GetAlphaKante(1), k.alpha, 1e-7);
    EXPECT_NEAR(r.GetBetaKante(1), k.beta, 1e-7);
    const double v0 = r.GetK1Kantenbruch() * std::pow(r.GetDKantenbruch(), r.GetAlphaKante(1)) *
                      std::pow(r.GetHefKantenbruch(), r.GetBetaKante(1)) * std::sqrt(25.0) *
                      std::pow(r.GetCstrich(1), 1.5) * r.GetFaktorVrkc0();
    EXPECT_NEAR(v0, r.GetVrkc0_1(), 1e-9 * v0);
    // The right edge, when on, was checked with no shear toward it.
    const bool right = k.edges.size() == 2;
    EXPECT_EQ(r.GetCstrich(2) > 0, right);
    EXPECT_EQ(r.GetVsdg_Betonkantenbruch2(), 0);
    if (k.edges.size() != 3) {
      EXPECT_EQ(r.GetCstrich(3), 0);
      EXPECT_EQ(r.GetCstrich(4), 0);
    }
  }
}

}  // namespace
}  // namespace calc_euro
