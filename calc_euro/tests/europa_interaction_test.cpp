// Interaction of tension and shear over utilisations placed in the result view; expected values
// worked out by hand: steel both ways (bN² + bV²) * 100, else the smaller of
// (bN^1.5 + bV^1.5) * 100 and (bN + bV) * 100 / 1.2.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc_euro/tests/europa_tension_fixture.h"
#include "objectlist/tests/unilist_test_support.h"

namespace calc_euro {
namespace {

using calc_base::CreateCalc;
using test_support::ParameterSet;
using test_support::ProductRecord;

// The using-declaration makes NachweisInteraktion callable from the test, so the interaction step
// can run alone on utilisations placed by hand. A full calculation would run the single checks
// first and replace those values.
class InteractionProbe : public TCCEuropa_Neu {
 public:
  using TCCEuropa_Neu::NachweisInteraktion;
};

// One row of placed utilisations and expected results, all in percent: 60 enters the formulas as
// 0.6.
struct InteractionCase {
  std::string name;
  // Tension: steel, pull-out, cone, splitting; shear: steel, lever arm, pry-out group, pry-out
  // anchor, edge.
  double n[4];
  // The positions matter: the loop below hands each index to its own setter. Index 1 counts as
  // steel too: 60 from n[0] with 80 from v[1] gives 0.36 + 0.64, so 100.
  double v[5];
  // The maximum in the result before the step runs. The step may raise it but must not lower it:
  // 150 stays although the interaction is only 2.
  double preset_max;
  // betan and betav are the largest entries of n and v. If one of them is 0, the interaction is
  // the other one unchanged: 45 stays 45, not 0.45^1.5 = 30.2.
  double betan, betav, interaktion, max;
};

TEST(EuropaInteraction, Table) {
  objectlist::test_support::MessageLog log;
  // Steel counts as governing on a tie: steel 50 beside cone 50 takes the squares, 0.25 + 0.25 =
  // 50, while steel 40 below cone 50 takes the concrete formulas and gives 70.7107.
  const std::vector<InteractionCase> cases = {
      {"tension only", {30, 10, 45, 0}, {0, 0, 0, 0, 0}, 45, 45, 0, 45, 45},
      {"shear only", {0, 0, 0, 0}, {0, 0, 0, 0, 70}, 70, 0, 70, 70, 70},
      {"nothing", {0, 0, 0, 0}, {0, 0, 0, 0, 0}, 0, 0, 0, 0, 0},
      {"steel both ways", {60, 20, 50, 0}, {80, 0, 30, 10, 40}, 80, 60, 80, 100, 100},
      // 0.6^1.5 + 0.8^1.5 = 1.1803 against 1.4 / 1.2 = 1.1667.
      {"cone and edge", {20, 10, 60, 0}, {30, 0, 10, 10, 80}, 80, 60, 80, 140.0 / 1.2, 140.0 / 1.2},
      // 0.3^1.5 + 0.4^1.5 = 0.41730 against 0.7 / 1.2 = 0.5833; MaxAuslastung stays 40.
      {"low, concrete", {10, 0, 30, 0}, {20, 0, 40, 0, 0}, 40, 30, 40, 41.7299, 41.7299},
      {"steel with lever arm", {60, 0, 0, 0}, {10, 80, 0, 0, 0}, 80, 60, 80, 100, 100},
      {"steel tension ties the cone", {50, 0, 50, 0}, {50, 0, 0, 0, 0}, 50, 50, 50, 50, 50},
      // 2 * 0.5^1.5 = 0.7071 against 1 / 1.2.
      {"cone above steel tension", {40, 0, 50, 0}, {50, 0, 0, 0, 0}, 50, 50, 50, 70.7107, 70.7107},
      {"preset maximum above", {10, 0, 0, 0}, {10, 0, 0, 0, 0}, 150, 10, 10, 2, 150},
  };
  for (const InteractionCase& c : cases) {
    SCOPED_TRACE(c.name);
    ProductRecord record = test_support::tension_record();
    ParameterSet set;
    test_support::single_anchor(set, 0);
    anchormodel::TCustomErgebnis& r = set.result();
    r.SetMaxAuslastung_Stahlversagen(c.n[0]);
    r.SetMaxAuslastung_Herausziehen(c.n[1]);
    r.SetMaxAuslastung_Betonausbruch(c.n[2]);
    r.SetMaxAuslastung_Spalten(c.n[3]);
    r.SetMaxAuslastung_StahlversagenQ(c.v[0]);
    r.SetMaxAuslastung_StahlversagenQH(c.v[1]);
    r.SetMaxAuslastung_BetonausbruchQ(c.v[2]);
    r.SetMaxAuslastung_BetonausbruchQDuebel(c.v[3]);
    r.SetMaxAuslastung_BetonkantenbruchQ(c.v[4]);
    r.SetMaxAuslastung(c.preset_max);
    CreateCalc<InteractionProbe>(set.list(), record.get())->NachweisInteraktion();
    // The two betas are placed values passed through, so they compare as doubles; the interaction
    // is checked against figures rounded to four decimals and needs the tolerance.
    EXPECT_DOUBLE_EQ(r.GetBetan(), c.betan);
    EXPECT_DOUBLE_EQ(r.GetBetav(), c.betav);
    EXPECT_NEAR(r.GetInteraktion(), c.interaktion, 1e-4);
    EXPECT_NEAR(r.GetMaxAuslastung(), c.max, 1e-4);
  }
}

}  // namespace
}  // namespace calc_euro
