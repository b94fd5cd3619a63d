// Pry-out of the group and of the single anchor; expected values worked out by hand. The cone
// check leaves Nrkc0 = 10.1 * sqrt(25) * 0.001 * 100^1.5 = 50.5 kN and Psiren 1; with k 2,
// s_cr 300 (A0 900), c_cr 150 and gamma 1.5: V = 2 * 50.5 * A / 900 * psi_s and
// u = |V_sd| * 0.1 / (V / 1.5).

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

struct Anchor {
  double x, y;
  std::vector<double> shear;  // per load case
};

struct PryoutCase {
  std::string name;
  int32_t Feuer;
  uint8_t Typ;
  std::vector<Anchor> anchors;
  std::vector<std::pair<test_support::EdgeCode, int32_t>> edges;
  double vy;      // design resultant shear of the group (design values only)
  double preset;  // MaxAuslastung_BetonausbruchQDuebel the result held
  // Group (acn < 0: not checked) and single anchor.
  double acn, u_group;
  double acn_single, vsdh_single, psis_single, u_single;
};

// The concrete of every case: C20/25, uncracked.
void uncracked_c25(ParameterSet& Set) {
  Set.material().SetFck_cube(25);
  Set.material().SetPsiBeton(1);
  Set.material().SetGerissen(false);
}

// Two anchors 100 apart, the first at the origin, 5 kN shear along x on each (design values),
// the left edge C from the first.
void sheared_pair_at_left_edge(ParameterSet& Set, int32_t C) {
  Set.geometry().SetTyp(2);
  Set.add_anchor(0, 0);
  Set.add_anchor(100, 0);
  for (int32_t i = 0; i < 2; ++i) Set.set_loads(i, 0, {0, 5000, 5000, 0});
  Set.set_edge(test_support::kEdgeLeft, C);
  uncracked_c25(Set);
  Set.loads().SetBemessungswerte(true);
  Set.loads().SetVy(10000);
}

// The reference pry-out used is stored with it, so the stored (printed) factors give the stored
// resistance, group and single anchor.
void expect_stored_factors_give_the_resistances(const anchormodel::TCustomErgebnis& r) {
  EXPECT_NEAR(r.GetNrkc0Pryout() * r.GetAcnPryout() / r.GetAcn0Pryout() * r.GetPsisnPryout() *
                  r.GetPsirenPryout(),
              r.GetNrkcPryout(), 1e-9);
  EXPECT_NEAR(r.GetNrkc0PryoutDuebel() * r.GetAcnPryoutDuebel() / r.GetAcn0PryoutDuebel() *
                  r.GetPsisnPryoutDuebel() * r.GetPsirenPryoutDuebel(),
              r.GetNrkcPryoutDuebel(), 1e-9);
}

TEST(EuropaPryout, Table) {
  objectlist::test_support::MessageLog log;
  using test_support::kEdgeLeft;
  const std::vector<PryoutCase> cases = {
      {"single anchor far from the edges",
       0,
       1,
       {{0, 0, {10000}}},
       {},
       10000,
       0,
       900,
       14.851485,
       900,
       10000,
       1,
       14.851485},
      // The group's squares join to 400 x 300; each anchor keeps 200 x 300 of its own.
      {"two anchors 100 apart",
       0,
       2,
       {{0, 0, {6000}}, {100, 0, {4000}}},
       {},
       10000,
       0,
       1200,
       11.138614,
       600,
       6000,
       1,
       13.366337},
      // Closer than a third of s_cr: each anchor keeps its side of the middle, 175 x 300, and
      // nothing beyond its neighbour (the strip 75..150 behind it belongs to the neighbour).
      {"two anchors 50 apart",
       0,
       2,
       {{0, 0, {6000}}, {50, 0, {4000}}},
       {},
       10000,
       0,
       1050,
       12.729844,
       525,
       6000,
       1,
       600 / (2 * 50.5 * 525 / 900.0 / 1.5)},
      // 180 x 300 at 60 apart.
      {"two anchors 60 apart",
       0,
       2,
       {{0, 0, {6000}}, {60, 0, {4000}}},
       {},
       10000,
       0,
       1080,
       1500 / (2 * 50.5 * 1080 / 900.0),
       540,
       6000,
       1,
       600 / (2 * 50.5 * 540 / 900.0 / 1.5)},
      // The group's squares overlap by 200 x 200: 1800 - 400. Each anchor gives its neighbour
      // the corner beyond the middle line x + y = 100, a triangle of 200 x 200 / 2: 900 - 200.
      {"diagonal pair: the middle line cuts each square's corner",
       0,
       6,
       {{0, 0, {6000}}, {100, 100, {4000}}},
       {},
       10000,
       0,
       1400,
       1000 * 1.5 / (2 * 50.5 * 1400 / 900),
       700,
       6000,
       1,
       600 * 1.5 / (2 * 50.5 * 700 / 900.0)},
      // A triangle, apex (50, 100) over (0, 0) and (100, 0): the squares join to 400 x 300 and
      // 300 x 100 above. The apex keeps its square above the middle lines toward both base
      // anchors, y = (125 - x) / 2 and y = (x + 25) / 2, which fall from 112.5 at the square's
      // sides to 37.5 under it: 900 - 375 = 525 (with the whole square it passed at 62.4 %).
      {"triangle: the apex shares with both base anchors",
       0,
       14,
       {{50, 100, {42000}}, {0, 0, {4000}}, {100, 0, {4000}}},
       {},
       50000,
       0,
       1500,
       5000 * 1.5 / (2 * 50.5 * 1500 / 900),
       525,
       42000,
       1,
       4200 * 1.5 / (2 * 50.5 * 525 / 900.0)},
      // 225 x 300 = 675, psi_s 0.7 + 0.3 * 75 / 150 = 0.85.
      {"near the left edge",
       0,
       1,
       {{0, 0, {10000}}},
       {{kEdgeLeft, 75}},
       10000,
       0,
       -1,
       0,
       675,
       10000,
       0.85,
       23.296447},
      // The left edge lies 60 right of the plate centre's side of the first anchor at x 100:
      // the anchor is 60 from it (x - x0 + c1), so psi_s = 0.82; its square keeps 40..150.
      {"left edge beyond the plate centre",
       0,
       2,
       {{100, 0, {10000}}, {200, 0, {0}}},
       {{kEdgeLeft, 60}},
       0,
       0,
       -1,
       0,
       330,
       10000,
       0.82,
       49.395183},
      {"no anchor with shear keeps the single value",
       0,
       2,
       {{0, 0, {0}}, {100, 0, {-3000}}},
       {},
       0,
       7,
       0,
       0,
       -1,
       0,
       0,
       7},
      // LF 1 governs with anchor 1; the group sees no resultant in any load case, so LF 0 stays.
      {"three load cases",
       0,
       2,
       {{0, 0, {0, 6000, 3000}}, {100, 0, {2000, 0, 0}}},
       {},
       0,
       0,
       900,
       0,
       600,
       6000,
       1,
       13.366337},
  };
  for (const PryoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    ProductRecord record = test_support::tension_record();
    record.set_double(103, 2);
    ParameterSet set;
    set.geometry().SetTyp(c.Typ);
    for (const Anchor& a : c.anchors) set.add_anchor(a.x, a.y);
    const bool design = c.anchors[0].shear.size() == 1;
    for (size_t i = 0; i < c.anchors.size(); ++i)
      for (size_t LF = 0; LF < c.anchors[i].shear.size(); ++LF)
        set.set_loads(static_cast<int32_t>(i), static_cast<uint8_t>(LF),
                      {0, c.anchors[i].shear[LF]});
    for (auto [edge, distance] : c.edges) set.set_edge(edge, distance);
    uncracked_c25(set);
    set.loads().SetBemessungswerte(design);
    set.loads().SetFeuer(c.Feuer);
    set.loads().SetVy(c.vy);
    set.result().SetMaxAuslastung_BetonausbruchQDuebel(c.preset);
    test_support::calculate(set, record);
    const anchormodel::TCustomErgebnis& r = set.result();
    EXPECT_DOUBLE_EQ(r.GetNrkc0(), 50.5);
    if (c.acn >= 0) {
      EXPECT_DOUBLE_EQ(r.GetAcn0Pryout(), 900);
      EXPECT_NEAR(r.GetAcnPryout(), c.acn, 1e-9);
      EXPECT_NEAR(r.GetMaxAuslastung_BetonausbruchQ(), c.u_group, 1e-5);
    }
    if (c.acn_single >= 0) {
      EXPECT_NEAR(r.GetAcnPryoutDuebel(), c.acn_single, 1e-9);
      EXPECT_DOUBLE_EQ(r.GetVsdhPryoutDuebel(), c.vsdh_single);
      EXPECT_NEAR(r.GetPsisnPryoutDuebel(), c.psis_single, 1e-12);
    }
    EXPECT_NEAR(r.GetMaxAuslastung_BetonausbruchQDuebel(), c.u_single, 1e-5);
    EXPECT_GE(r.GetMaxAuslastung(), std::max(c.u_group, c.u_single) - 1e-5);
  }
}

// The group's cone breaks toward an edge whatever the shear's direction: two anchors 75 from the
// left edge, shear pointing right. The squares join to 400 x 300, cut to 325 x 300 = 975;
// psi_s = 0.7 + 0.3 * 75 / 150 = 0.85; V = 2 * 50.5 * 975 / 900 * 0.85 = 93.008333,
// u = 1000 * 1.5 / 93.008333.
TEST(EuropaPryout, AnEdgeBehindTheShearStillCutsTheGroupCone) {
  objectlist::test_support::MessageLog log;
  ProductRecord record = test_support::tension_record();
  record.set_double(103, 2);
  ParameterSet set;
  sheared_pair_at_left_edge(set, 75);
  test_support::calculate(set, record);
  const anchormodel::TCustomErgebnis& r = set.result();
  EXPECT_NEAR(r.GetAcnPryout(), 975, 1e-9);
  EXPECT_NEAR(r.GetPsisnPryout(), 0.85, 1e-12);
  EXPECT_NEAR(r.GetMaxAuslastung_BetonausbruchQ(), 1500 / (2 * 50.5 * 975 / 900 * 0.85), 1e-9);
}

// Pry-out of a bond-type anchor scales the cone check's reference value: whether the anchor
// also carries a tiny tension must not change it (without tension the fixed cone's 58.125 was
// taken with the pull-out cone's areas: 1.45 times the resistance).
TEST(EuropaPryout, ABondTypeAnchorWithoutTensionKeepsThePullOutReference) {
  objectlist::test_support::MessageLog log;
  double pryout[2] = {0, 0};
  for (int tension = 0; tension < 2; ++tension) {
    ProductRecord record = test_support::tension_record();
    record.set_double(103, 2).set_boolean(154, true).set_double(48, 40);
    ParameterSet set;
    test_support::single_anchor(set, tension);
    set.set_loads(0, 0, {static_cast<double>(tension), 10000, 10000, 0});
    set.loads().SetVy(10000);
    test_support::calculate(set, record);
    pryout[tension] = set.result().GetVrkcp();
  }
  EXPECT_NEAR(pryout[0], 2 * 40, 1e-9);
  EXPECT_NEAR(pryout[1], pryout[0], 1e-9);
}

TEST(EuropaPryout, InFireTheFactorIsOneAndTheConeKeepsItsFireValue) {
  objectlist::test_support::MessageLog log;
  ProductRecord record = test_support::tension_record();
  record.set_double(103, 2).set_double(123, 20);
  ParameterSet set;
  test_support::single_anchor(set, 0);
  set.set_loads(0, 0, {0, 10000});
  set.loads().SetVy(10000);
  set.loads().SetFeuer(90);
  test_support::calculate(set, record);
  // N0Rk,c of R90 is 20 kN: V = 40 kN, u = 1000 / 40 with gamma 1.
  EXPECT_DOUBLE_EQ(set.result().GetNrkc0(), 20);
  EXPECT_NEAR(set.result().GetMaxAuslastung_BetonausbruchQ(), 25, 1e-9);
  EXPECT_NEAR(set.result().GetMaxAuslastung_BetonausbruchQDuebel(), 25, 1e-9);
}

// In fire the cone check's reference value belongs to the fire distances s_cr = 4 hef = 400 and
// c_cr = 2 hef = 200, so pry-out scales it over those, not over the product's 300 and 150 (that
// overstated the resistance by a fifth here). Two anchors 100 apart, 100 from the left edge,
// 5 kN shear each, N0Rk,c of R90 20 kN, gamma 1. Group: 400 x 400 of 500 x 400 is left,
// A / A0 = 1, psi_s = 0.7 + 0.3 * 100 / 200 = 0.85, V = 2 * 20 * 0.85 = 34 kN. The anchor at
// the edge keeps 150 x 400 = 600: V = 2 * 20 * 600 / 1600 * 0.85 = 12.75 kN for its 5 kN.
TEST(EuropaPryout, InFireTheConeIsScaledOverTheFireDistances) {
  objectlist::test_support::MessageLog log;
  ProductRecord record = test_support::tension_record();
  record.set_double(103, 2).set_double(123, 20);
  ParameterSet set;
  sheared_pair_at_left_edge(set, 100);
  set.loads().SetFeuer(90);
  test_support::calculate(set, record);
  const anchormodel::TCustomErgebnis& r = set.result();
  EXPECT_DOUBLE_EQ(r.GetAcn0Pryout(), 1600);
  EXPECT_NEAR(r.GetAcnPryout(), 1600, 1e-9);
  EXPECT_NEAR(r.GetPsisnPryout(), 0.85, 1e-12);
  EXPECT_NEAR(r.GetVrkcp(), 34, 1e-9);
  EXPECT_NEAR(r.GetAcnPryoutDuebel(), 600, 1e-9);
  EXPECT_NEAR(r.GetVrkcpDuebel(), 12.75, 1e-9);
  EXPECT_NEAR(r.GetMaxAuslastung_BetonausbruchQDuebel(), 500 / 12.75, 1e-9);
}

// A bond-type anchor's fixed cone takes in fire what the formula's cone takes: the fire
// reference value and the fire distances s_cr = 4 hef = 400, c_cr = 2 hef = 200. One anchor
// without tension, 100 from the left edge, 10 kN shear, R90, pull-out value in fire 40 kN,
// gamma 1, k 2. The pull-out cone keeps the product's distances: 250 x 300 of 300 x 300,
// psi_s = 0.7 + 0.3 * 100 / 150 = 0.9, N = 40 * 750 / 900 * 0.9 = 30, V = 60 kN. The fixed
// cone's reference is the product's R90 value, or without one the formula's fire value
// 7.2 * sqrt(25) * 0.001 * 100^1.5 * min(100 / 200, 1) = 18 (its own 58.125 reduced to 29.0625
// gave V = 37.05 kN, 26.99 %), over 300 x 400 of 400 x 400 with
// psi_s = 0.7 + 0.3 * 100 / 200 = 0.85: V = 22.95 kN, 43.57 %.
TEST(EuropaPryout, ABondTypeAnchorsFixedConeIsReducedInFire) {
  objectlist::test_support::MessageLog log;
  const struct {
    const char* name;
    double fire_cone;  // property 123
    double Nrkc0;
  } kCases[] = {
      {"the formula's fire value", 0, 18},
      {"the product's fire value", 20, 20},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ProductRecord record = test_support::tension_record();
    record.set_double(103, 2).set_boolean(154, true).set_double(48, 40).set_double(119, 40);
    record.set_double(123, c.fire_cone);
    ParameterSet set;
    test_support::single_anchor(set, 0);
    set.set_loads(0, 0, {0, 10000, 10000, 0});
    set.set_edge(test_support::kEdgeLeft, 100);
    set.loads().SetVy(10000);
    set.loads().SetFeuer(90);
    test_support::calculate(set, record);
    const anchormodel::TCustomErgebnis& r = set.result();
    const double v = 2 * c.Nrkc0 * 1200 / 1600 * 0.85;
    EXPECT_DOUBLE_EQ(r.GetNrkc0(), c.Nrkc0);
    EXPECT_DOUBLE_EQ(r.GetAcn0Pryout(), 1600);
    EXPECT_NEAR(r.GetAcnPryout(), 1200, 1e-9);
    EXPECT_NEAR(r.GetPsisnPryout(), 0.85, 1e-12);
    EXPECT_NEAR(r.GetVrkcp(), v, 1e-9);
    EXPECT_NEAR(r.GetMaxAuslastung_BetonausbruchQ(), 1000 / v, 1e-9);
    EXPECT_NEAR(r.GetVrkcpDuebel(), v, 1e-9);
    EXPECT_NEAR(r.GetMaxAuslastung_BetonausbruchQDuebel(), 1000 / v, 1e-9);
  }
}

// Whether the member is narrow for pry-out depends on the edges near the shear-loaded anchors,
// not on whether an anchor pulls (pure shear was scaled over the full cone, 0.01 kN of tension
// brought the narrow member). The pair 100 apart, 5 kN shear each, edges left 60, right 80,
// bottom 50 (and top 60): three (four) edges nearer than c_cr,N 150, c_max 80, s_max 100, so
// hef' = max(80 / 150, 100 / 300) * 100 = 160 / 3, s_cr' = 160, c_cr' = 80,
// N0 = 10.1 * sqrt(25) * 0.001 * (160 / 3)^1.5 = 19.669; psi_s = 0.7 + 0.3 * 50 / 80 = 0.8875.
// The squares of 160 join to 260 x 160, cut to 240 x 130 = 312 (240 x 110 = 264) of 256:
// V = 42.55 kN (36.00 kN); pure shear had 43.09 kN (23.70 kN) over the full cone.
TEST(EuropaPryout, ANarrowShearGroupIsNarrowWhateverPulls) {
  objectlist::test_support::MessageLog log;
  const double n0 = 10.1 * 5 * 0.001 * std::pow(160.0 / 3, 1.5);
  const struct {
    const char* name;
    int32_t top;  // 0: no top edge
    double acn;
  } kCases[] = {
      {"three near edges", 0, 312},
      {"four near edges", 60, 264},
  };
  for (const auto& c : kCases) {
    for (const double tension : {0.0, 10.0}) {
      SCOPED_TRACE(std::string(c.name) + ", tension " + std::to_string(tension));
      ProductRecord record = test_support::tension_record();
      record.set_double(103, 2);
      ParameterSet set;
      test_support::anchor_pair(set, tension, tension);
      for (int32_t i = 0; i < 2; ++i) set.set_loads(i, 0, {tension, 5000, 5000, 0});
      set.geometry().SetDicke(400);
      set.set_edge(test_support::kEdgeLeft, 60);
      set.set_edge(test_support::kEdgeRight, 80);
      set.set_edge(test_support::kEdgeBottom, 50);
      if (c.top) set.set_edge(test_support::kEdgeTop, c.top);
      set.loads().SetVy(10000);
      test_support::calculate(set, record);
      const anchormodel::TCustomErgebnis& r = set.result();
      const double v = 2 * n0 * c.acn / 256 * 0.8875;
      EXPECT_NEAR(r.GetAcn0Pryout(), 256, 1e-9);
      EXPECT_NEAR(r.GetAcnPryout(), c.acn, 1e-9);
      EXPECT_NEAR(r.GetPsisnPryout(), 0.8875, 1e-12);
      EXPECT_NEAR(r.GetVrkcp(), v, 1e-9);
      EXPECT_NEAR(r.GetMaxAuslastung_BetonausbruchQ(), 1000 * 1.5 / v, 1e-9);
      // The reference the check used is stored with it (the cone check's own is the tension
      // anchors'), so the printed factors give the printed resistance, group and single anchor.
      EXPECT_NEAR(r.GetNrkc0Pryout(), n0, 1e-9);
      EXPECT_NEAR(r.GetPsirenPryout(), 1, 1e-12);
      expect_stored_factors_give_the_resistances(r);
      EXPECT_NEAR(r.GetAcn0PryoutDuebel(), 256, 1e-9);
    }
  }
}

// Pry-out scales the cone the tension check kept over the distances that cone was formed with.
// A pair loaded alike in tension and shear, without eccentricity, so the group's pry-out
// resistance is k times the cone's resistance, whichever cone the check kept: the ordinary one,
// a bond anchor's pull-out cone (pull-out 20 kN) or its fixed-shape cone (pull-out 80 kN), far
// from the edges and in a narrow member (the fixed cone was scaled over the pull-out cone's
// reduced distances: twice to four times the resistance).
TEST(EuropaPryout, TheGroupScalesTheConeKeptOverItsOwnDistances) {
  objectlist::test_support::MessageLog log;
  struct Case {
    const char* name;
    double pull_out;  // 0: an anchor of the ordinary cone
    bool narrow;
  };
  for (const Case& c : {Case{"ordinary cone", 0, false}, Case{"ordinary cone, narrow", 0, true},
                        Case{"pull-out cone", 20, false}, Case{"pull-out cone, narrow", 20, true},
                        Case{"fixed cone", 80, false}, Case{"fixed cone, narrow", 80, true}}) {
    SCOPED_TRACE(c.name);
    ProductRecord record = test_support::tension_record();
    record.set_double(103, 2);
    if (c.pull_out > 0) record.set_boolean(154, true).set_double(48, c.pull_out);
    ParameterSet set;
    test_support::anchor_pair(set, 0, 0);
    for (int32_t i = 0; i < 2; ++i) set.set_loads(i, 0, {5000, 5000, 5000, 0});
    set.geometry().SetDicke(400);
    if (c.narrow) {
      set.set_edge(test_support::kEdgeLeft, 60);
      set.set_edge(test_support::kEdgeRight, 80);
      set.set_edge(test_support::kEdgeBottom, 50);
    }
    set.loads().SetVy(10000);
    test_support::calculate(set, record);
    const anchormodel::TCustomErgebnis& r = set.result();
    EXPECT_GT(r.GetNrkc(), 0);
    EXPECT_NEAR(r.GetVrkcp(), 2 * r.GetNrkc(), 1e-9);
  }
}

// Without tension a bond-type anchor's cone check has no resistance to choose its cone by; the
// cone it keeps then serves pry-out alone, which must take the cone that is the weaker for the
// group or for a sheared anchor. A tiny tension may only make pry-out less utilised (its
// resistances then choose the cone), never more. The smaller reference value was taken: a
// pull-out cone of short distances (s_cr 160) in a narrow member gave 86.5 kN where the fixed
// cone gives 49.6 kN; and a cone weaker for the group can be the stronger for a single anchor.
TEST(EuropaPryout, ABondTypeGroupWithoutTensionTakesTheWeakerCone) {
  objectlist::test_support::MessageLog log;
  struct Case {
    double pull_out;  // kN
    double scr;       // the product's s_cr,N; c_cr,N is half of it
    bool narrow;
    bool four;  // a 2 x 2 group, else a pair
  };
  for (const Case& c :
       {Case{20, 300, false, false}, Case{20, 300, true, false}, Case{40, 160, false, false},
        Case{40, 160, true, false}, Case{80, 160, true, false}, Case{28.3, 200, true, true},
        Case{40, 160, true, true}}) {
    SCOPED_TRACE(std::to_string(c.pull_out) + " kN, s_cr " + std::to_string(c.scr) +
                 (c.narrow ? ", narrow" : "") + (c.four ? ", four anchors" : ""));
    double pryout[2] = {0, 0};
    for (int tension = 0; tension < 2; ++tension) {
      ProductRecord record = test_support::tension_record();
      record.set_double(103, 2).set_boolean(154, true).set_double(48, c.pull_out);
      record.set_double(83, c.scr).set_double(82, c.scr / 2);
      ParameterSet set;
      if (c.four) {
        set.geometry().SetTyp(6);
        for (const auto& [x, y] : {std::pair{0, 0}, {100, 0}, {0, 100}, {100, 100}}) {
          set.add_anchor(x, y);
        }
        uncracked_c25(set);
        set.loads().SetBemessungswerte(true);
      } else {
        test_support::anchor_pair(set, 0, 0);
      }
      const int32_t anchors = c.four ? 4 : 2;
      const double shear = 10000.0 / anchors;
      for (int32_t i = 0; i < anchors; ++i) {
        set.set_loads(i, 0, {tension * 1.0, shear, shear, 0});
      }
      set.geometry().SetDicke(400);
      if (c.narrow) {
        set.set_edge(test_support::kEdgeLeft, c.four ? 75 : 60);
        set.set_edge(test_support::kEdgeRight, 80);
        set.set_edge(test_support::kEdgeBottom, c.four ? 75 : 50);
      }
      set.loads().SetVy(10000);
      test_support::calculate(set, record);
      const anchormodel::TCustomErgebnis& r = set.result();
      pryout[tension] =
          std::max(r.GetMaxAuslastung_BetonausbruchQ(), r.GetMaxAuslastung_BetonausbruchQDuebel());
    }
    EXPECT_GT(pryout[0], 0);
    EXPECT_GE(pryout[0], pryout[1] * (1 - 1e-12));
    if (!c.narrow) {
      EXPECT_NEAR(pryout[0], pryout[1], 1e-9);
    }
  }
}

// A bond-type anchor's pry-out forms both its cones over the shear-loaded anchors in every load
// case, and the group and each sheared anchor keep the one that resists them least, whatever
// cone the cone check kept: 0.01 kN of tension on one anchor made the cone check keep the
// pull-out cone, which pry-out then scaled (155 -> 165, 193.75 -> 220, 178.25 -> 228 kN).
// A pair s apart along x, 5 kN shear on each, k 2, gamma 1.5, hef 100, C20/25 uncracked; the
// fixed cone N0 = 58.125 over s_cr 300, c_cr 150; the pull-out cone N0 = N_Rk,p over the
// product's s_cr,N and c_cr,N = s_cr,N / 2. Far from the edges:
// - s_cr,N 200, s 100, 55 kN: group pull-out 55 * 300 * 200 / 200^2 = 82.5, fixed
//   58.125 * 400 * 300 / 300^2 = 77.5; each anchor 41.25 against 38.75.
// - s_cr,N 200, s 200, 55 kN: group 110 against 96.875; each anchor 55 against 48.4375.
// - s_cr,N 160, s 160, 57 kN: group 114 against 89.125; each anchor 57 against 44.5625.
// With the left edge 50 from the first anchor (s_cr,N 200, s 100, 40 kN) the group and the
// anchors part ways: group pull-out 40 * 250 * 200 / 200^2 * 0.85 = 42.5 against fixed
// 58.125 * 300 * 300 / 300^2 * 0.8 = 46.5; the anchor at the edge pull-out
// 40 * 100 * 200 / 200^2 * 0.85 = 17 against fixed 58.125 * 100 * 300 / 300^2 * 0.8 = 15.5.
TEST(EuropaPryout, ABondTypeAnchorKeepsTheWeakerConeWhateverPulls) {
  objectlist::test_support::MessageLog log;
  const struct {
    const char* name;
    double scr;       // the product's s_cr,N
    int32_t s;        // spacing of the pair
    double pull_out;  // N_Rk,p, kN
    int32_t left;     // left edge from the first anchor, 0: none
    double nrkc_group, nrkc_single;
  } kCases[] = {
      {"s_cr,N 200, s 100", 200, 100, 55, 0, 77.5, 38.75},
      {"s_cr,N 200, s 200", 200, 200, 55, 0, 96.875, 48.4375},
      {"s_cr,N 160, s 160", 160, 160, 57, 0, 89.125, 44.5625},
      {"group and anchor keep different cones", 200, 100, 40, 50, 42.5, 15.5},
  };
  for (const auto& c : kCases) {
    for (const double tension : {0.0, 10.0}) {
      SCOPED_TRACE(std::string(c.name) + ", tension " + std::to_string(tension));
      ProductRecord record = test_support::tension_record();
      record.set_double(103, 2).set_boolean(154, true).set_double(48, c.pull_out);
      record.set_double(83, c.scr).set_double(82, c.scr / 2);
      ParameterSet set;
      set.geometry().SetTyp(2);
      set.geometry().Setb1(c.s);
      set.geometry().SetDicke(400);
      set.add_anchor(0, 0);
      set.add_anchor(c.s, 0);
      set.set_loads(0, 0, {tension, 5000, 5000, 0});
      set.set_loads(1, 0, {0, 5000, 5000, 0});
      if (c.left) set.set_edge(test_support::kEdgeLeft, c.left);
      uncracked_c25(set);
      set.loads().SetBemessungswerte(true);
      set.loads().SetVy(10000);
      test_support::calculate(set, record);
      const anchormodel::TCustomErgebnis& r = set.result();
      EXPECT_NEAR(r.GetNrkcPryout(), c.nrkc_group, 1e-9);
      EXPECT_NEAR(r.GetVrkcp(), 2 * c.nrkc_group, 1e-9);
      EXPECT_NEAR(r.GetMaxAuslastung_BetonausbruchQ(), 1000 * 1.5 / (2 * c.nrkc_group), 1e-9);
      EXPECT_NEAR(r.GetNrkcPryoutDuebel(), c.nrkc_single, 1e-9);
      EXPECT_NEAR(r.GetMaxAuslastung_BetonausbruchQDuebel(), 500 * 1.5 / (2 * c.nrkc_single), 1e-9);
      // The stored reference is the kept cone's.
      expect_stored_factors_give_the_resistances(r);
    }
  }
}

// Pry-out takes its partial factor from property 107 and does not test it for zero.
TEST(EuropaPryout, WithoutItsPartialFactorTheRunFails) {
  objectlist::test_support::MessageLog log;
  ProductRecord record = test_support::tension_record();
  record.set_double(103, 2);
  record.get()->GetShortProps()->Remove_ByID(107);
  ParameterSet set;
  test_support::single_anchor(set, 0);
  set.set_loads(0, 0, {0, 10000});
  set.loads().SetVy(10000);
  EXPECT_ANY_THROW(test_support::calculate(set, record));
}

}  // namespace
}  // namespace calc_euro
