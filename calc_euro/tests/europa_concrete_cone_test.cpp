// Concrete cone failure, both variants. Expected values worked out by hand: hef 100,
// fck,cube 25 (sqrt 5), s_cr,N 300, c_cr,N 150, gamma 1.5 cold and 1 in fire.
//
// The pair and the narrow member: anchors at x = 0 and x = 100. Narrow: c1 60, c2 80, c3 50 all
// nearer than 150, so c_max 80, s_max = b1 = 100, hef' = max(80/150, 100/300) * 100 = 53.333,
// s_cr 160, c_cr 80; the area is (60 + 180) * (50 + 80) = 31200 mm² against 160² = 25600 mm²,
// psi_s = 0.7 + 0.3 * 50 / 80 = 0.8875.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calc_euro/tests/europa_tension_fixture.h"
#include "objectlist/tests/unilist_test_support.h"

namespace calc_euro {
namespace {

using test_support::ParameterSet;
using test_support::ProductRecord;

struct ConeCase {
  std::string name;
  std::function<void(ParameterSet&, ProductRecord&)> setup;
  double nsdg, nrkc0, acn0, acn, psisn, psiren, psiecn, nrkc, u;
};

void narrow_member(ParameterSet& Set) {
  test_support::anchor_pair(Set, 5000, 5000);
  Set.set_edge(test_support::kEdgeLeft, 60);
  Set.set_edge(test_support::kEdgeRight, 80);
  Set.set_edge(test_support::kEdgeBottom, 50);
}

void run_table(const std::vector<ConeCase>& Cases) {
  for (const ConeCase& c : Cases) {
    SCOPED_TRACE(c.name);
    objectlist::test_support::MessageLog log;
    ProductRecord record = test_support::tension_record();
    ParameterSet set;
    c.setup(set, record);
    test_support::calculate(set, record);
    const anchormodel::TCustomErgebnis& r = set.result();
    EXPECT_DOUBLE_EQ(r.GetNsdg(), c.nsdg);
    EXPECT_NEAR(r.GetNrkc0(), c.nrkc0, 1e-4);
    EXPECT_NEAR(r.GetAcn0(), c.acn0, 1e-6);
    EXPECT_NEAR(r.GetAcn(), c.acn, 1e-6);
    EXPECT_NEAR(r.GetPsisn(), c.psisn, 1e-9);
    EXPECT_NEAR(r.GetPsiren(), c.psiren, 1e-9);
    EXPECT_NEAR(r.GetPsiecn(), c.psiecn, 1e-9);
    EXPECT_NEAR(r.GetNrkc(), c.nrkc, 1e-4);
    EXPECT_NEAR(r.GetMaxAuslastung_Betonausbruch(), c.u, 1e-2);
  }
}

TEST(EuropaConcreteCone, Standard) {
  const auto single = [](double Kraft) {
    return [Kraft](ParameterSet& s, ProductRecord&) { test_support::single_anchor(s, Kraft); };
  };
  run_table({
      {"single anchor, uncracked", single(10000), 10000, 50.5, 900, 900, 1, 1, 1, 50.5, 29.70},
      {"cracked: k1 7.2",
       [](ParameterSet& s, ProductRecord&) {
         test_support::single_anchor(s, 10000);
         s.material().SetGerissen(true);
       },
       10000, 36, 900, 900, 1, 1, 1, 36, 41.67},
      {"R60 without its value: 36 * 0.5, s_cr 400",
       [](ParameterSet& s, ProductRecord& p) {
         test_support::single_anchor(s, 10000);
         s.loads().SetFeuer(60);
         p.set_double(122, 0);
       },
       10000, 18, 1600, 1600, 1, 1, 1, 18, 55.56},
      {"R120: 36 * 0.8 * 0.5",
       [](ParameterSet& s, ProductRecord&) {
         test_support::single_anchor(s, 10000);
         s.loads().SetFeuer(120);
       },
       10000, 14.4, 1600, 1600, 1, 1, 1, 14.4, 69.44},
      {"R90 with its value 20",
       [](ParameterSet& s, ProductRecord& p) {
         test_support::single_anchor(s, 10000);
         s.loads().SetFeuer(90);
         p.set_double(123, 20);
       },
       10000, 20, 1600, 1600, 1, 1, 1, 20, 50},
      {"dense reinforcement: psi_re 1",
       [](ParameterSet& s, ProductRecord&) {
         test_support::single_anchor(s, 10000);
         s.material().SetDicht(true);
       },
       10000, 50.5, 900, 900, 1, 1, 1, 50.5, 29.70},
      {"pair near the left edge, eccentric: area 350 x 300, psi_s 0.9, psi_ec 1/1.2",
       [](ParameterSet& s, ProductRecord&) {
         test_support::anchor_pair(s, 8000, 2000);
         s.set_edge(test_support::kEdgeLeft, 100);
       },
       10000, 50.5, 900, 1050, 0.9, 1, 1 / 1.2, 44.1875, 33.95},
      {"narrow member: reduced depth", [](ParameterSet& s, ProductRecord&) { narrow_member(s); },
       10000, 19.66933, 256, 312, 0.8875, 1, 1, 21.27514, 70.50},
      {"characteristic loads: LF 1 governs",
       [](ParameterSet& s, ProductRecord&) {
         test_support::single_anchor(s, 4000);
         s.loads().SetBemessungswerte(false);
         s.set_loads(0, 1, {10000});
         s.set_loads(0, 2, {2000});
       },
       10000, 50.5, 900, 900, 1, 1, 1, 50.5, 29.70},
      {"compression only: 0, values of LF 0",
       [](ParameterSet& s, ProductRecord&) {
         test_support::single_anchor(s, -4000);
         s.loads().SetBemessungswerte(false);
         s.set_loads(0, 1, {-1000});
       },
       -4000, 50.5, 900, 0, 1, 1, 1, 0, 0},
  });
}

TEST(EuropaConcreteCone, Bond) {
  // NRk,p from property 48 (uncracked, 120/72). The fixed cone: N0c = 0.011625 * 1000 * 5.
  run_table({
      {"pull-out cone smaller",
       [](ParameterSet& s, ProductRecord& p) {
         test_support::single_anchor(s, 10000);
         p.set_boolean(154, true).set_double(48, 40);
       },
       10000, 40, 900, 900, 1, 1, 1, 40, 37.5},
      {"fixed cone smaller",
       [](ParameterSet& s, ProductRecord& p) {
         test_support::single_anchor(s, 10000);
         p.set_boolean(154, true).set_double(48, 70);
       },
       10000, 58.125, 900, 900, 1, 1, 1, 58.125, 25.81},
      {"PsiBeton multiplies the pull-out value",
       [](ParameterSet& s, ProductRecord& p) {
         test_support::single_anchor(s, 10000);
         s.material().SetPsiBeton(1.25);
         p.set_boolean(154, true).set_double(48, 40);
       },
       10000, 50, 900, 900, 1, 1, 1, 50, 30},
      // No anchor in tension: both resistances are 0, and the smaller reference value is kept
      // for pry-out, which scales it (the fixed cone's with the pull-out's areas overstated it).
      {"no anchor in tension",
       [](ParameterSet& s, ProductRecord& p) {
         test_support::single_anchor(s, 0);
         p.set_boolean(154, true).set_double(48, 40);
       },
       0, 40, 900, 0, 1, 1, 1, 0, 0},
      // The fixed cone with the product's R30 value 50 over s_cr 400, c_cr 200: squares of 400
      // cut to 240 x 250 = 600 of 1600, psi_s = 0.7 + 0.3 * 50 / 200 = 0.775, 14.53 kN.
      {"narrow member in fire R30: reduced here, gamma 1",
       [](ParameterSet& s, ProductRecord& p) {
         narrow_member(s);
         s.loads().SetFeuer(30);
         p.set_boolean(154, true).set_double(117, 20).set_double(121, 50);
       },
       10000, 10.66667, 256, 312, 0.8875, 1, 1, 11.5375, 86.67},
      // In fire the fixed cone is the formula's fire cone: without the product's R30 value
      // 7.2 * sqrt(25) * 0.001 * 100^1.5 * min(100 / 200, 1) = 18 over s_cr 400, c_cr 200:
      // 18 * 600 / 1600 * 0.775 = 5.23125 kN governs (its own reference reduced, 29.0625, gave
      // 8.446289 kN and 118.40 %; kept cold over 3 hef it was 58.125 * 620 / 900 * 0.8 =
      // 32.03 kN and the pull-out cone's 11.54 kN governed).
      {"fire R30: the fixed cone is the fire cone",
       [](ParameterSet& s, ProductRecord& p) {
         narrow_member(s);
         s.loads().SetFeuer(30);
         p.set_boolean(154, true).set_double(117, 20);
       },
       10000, 18, 1600, 600, 0.775, 1, 1, 5.23125, 191.16},
  });
}

TEST(EuropaConcreteCone, StandardInFireKeepsTheFullDepthOnANarrowMember) {
  // R30, no value 121: 36 * 0.5 = 18; s_cr 400 gives (60 + 180) * (50 + 200) = 60000 mm²,
  // c_cr 200 gives psi_s 0.7 + 0.3 * 50 / 200 = 0.775.
  run_table({{"R30",
              [](ParameterSet& s, ProductRecord&) {
                narrow_member(s);
                s.loads().SetFeuer(30);
              },
              10000, 18, 1600, 600, 0.775, 1, 1, 18 * 600.0 / 1600 * 0.775, 1000 / 5.23125}});
}

}  // namespace
}  // namespace calc_euro
