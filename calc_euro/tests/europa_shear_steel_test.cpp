// Steel failure under shear, without and with lever arm; expected values worked out by hand from
// u = |V| * 0.1 / (VRk / gamma) and VRk,s,M = (1 - tension utilisation) * M0Rk,s * alphaM / l.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc_euro/tests/europa_tension_fixture.h"
#include "objectlist/tests/unilist_test_support.h"

namespace calc_euro {
namespace {

using test_support::ParameterSet;
using test_support::ProductRecord;

// NRk,s 30 kN, VRk,s 20 kN, M0Rk,s 100 N·m, d 12, every partial factor 1.5: a tension force
// of 10 kN uses the steel to 50 %.
ProductRecord shear_steel_record() {
  ProductRecord record = test_support::tension_record();
  record.set_double(43, 30).set_double(99, 20).set_double(101, 100).set_double(3, 12);
  return record;
}

struct ShearSteelCase {
  std::string name;
  int32_t Feuer;
  std::vector<double> shear;  // the anchor's shear per load case; one entry: design values
  double tension;             // the anchor's tension in every load case
  std::vector<std::pair<int32_t, double>> product;
  double preset_vrks;  // Vrks_erg the result held
  int32_t e;
  double alpham;
  bool klemmung;
  double vsdh, vrks, u_q, mrks, vrksh, u_qh;
};

TEST(EuropaSteelShear, Table) {
  objectlist::test_support::MessageLog log;
  const std::vector<ShearSteelCase> cases = {
      {"cold, no lever arm", 0, {6000}, 0, {}, 0, 0, 1, false, 6000, 20, 45, 0, 0, 0},
      {"three load cases, LF 1 governs",
       0,
       {2000, -8000, 4000},
       0,
       {},
       0,
       0,
       1,
       false,
       8000,
       20,
       60,
       0,
       0,
       0},
      {"R120, gamma 1",
       120,
       {6000},
       0,
       {{131, 10}, {99, 99}},
       0,
       0,
       1,
       false,
       6000,
       10,
       60,
       0,
       0,
       0},
      {"45 minutes keeps the stored value",
       45,
       {6000},
       0,
       {},
       25,
       0,
       1,
       false,
       6000,
       25,
       24,
       0,
       0,
       0},
      // l = 20 + 6 = 26 mm: 50 * 2 / 26 = 3.846 kN; 1 kN * 1.5 / 3.846 = 39 %.
      {"lever arm, tension 50 %",
       0,
       {1000},
       10000,
       {},
       0,
       20,
       2,
       false,
       1000,
       20,
       7.5,
       50,
       100.0 / 26,
       39},
      {"lever arm clamped", 0, {1000}, 10000, {}, 0, 20, 2, true, 1000, 20, 7.5, 50, 5, 30},
      {"tension exactly 100 %", 0, {1000}, 20000, {}, 0, 20, 2, false, 1000, 20, 7.5, 0, 0, 0},
      {"tension 130 %", 0, {1000}, 26000, {}, 0, 20, 2, false, 1000, 20, 7.5, 0, 0, 0},
      // Tension 6 kN / 30 kN = 20 %: 0.8 * 40 = 32 N·m, clamped at 20 mm: 1.6 kN.
      {"R120 with lever arm",
       120,
       {1000},
       6000,
       {{131, 10}, {135, 40}, {116, 30}},
       0,
       20,
       1,
       true,
       1000,
       10,
       10,
       32,
       1.6,
       62.5},
  };
  for (const ShearSteelCase& c : cases) {
    SCOPED_TRACE(c.name);
    ProductRecord record = shear_steel_record();
    for (auto [id, value] : c.product) record.set_double(id, value);
    ParameterSet set;
    test_support::single_anchor(set, 0);
    set.loads().SetFeuer(c.Feuer);
    set.loads().SetBemessungswerte(c.shear.size() == 1);
    for (size_t LF = 0; LF < c.shear.size(); ++LF)
      set.set_loads(0, static_cast<uint8_t>(LF), {c.tension, c.shear[LF]});
    set.geometry().Sete(c.e);
    set.geometry().SetAlpham(c.alpham);
    set.geometry().SetKlemmung(c.klemmung);
    set.result().SetVrks_erg(c.preset_vrks);
    set.result().SetMrks_erg(77);
    set.result().SetVrksh(77);
    test_support::calculate(set, record);
    const anchormodel::TCustomErgebnis& r = set.result();
    EXPECT_DOUBLE_EQ(r.GetVsdh(), c.vsdh);
    EXPECT_DOUBLE_EQ(r.GetVrks_erg(), c.vrks);
    EXPECT_NEAR(r.GetMaxAuslastung_StahlversagenQ(), c.u_q, 1e-9);
    EXPECT_NEAR(r.GetMrks_erg(), c.mrks, 1e-9);
    EXPECT_NEAR(r.GetVrksh(), c.vrksh, 1e-9);
    EXPECT_NEAR(r.GetMaxAuslastung_StahlversagenQH(), c.u_qh, 1e-9);
    EXPECT_GE(r.GetMaxAuslastung(), std::max(c.u_q, c.u_qh) - 1e-9);
  }
}

TEST(EuropaSteelShear, AMissingResistanceOrFactorFailsTheRun) {
  objectlist::test_support::MessageLog log;
  for (int32_t id : {99, 100}) {
    SCOPED_TRACE(id);
    ProductRecord record = shear_steel_record();
    record.get()->GetShortProps()->Remove_ByID(id);
    ParameterSet set;
    test_support::single_anchor(set, 0);
    set.set_loads(0, 0, {0, 1000});
    EXPECT_ANY_THROW(test_support::calculate(set, record));
  }
}

}  // namespace
}  // namespace calc_euro
