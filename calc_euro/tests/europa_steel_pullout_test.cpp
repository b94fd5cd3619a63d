// Steel failure and pull-out under tension; expected values worked out by hand from
// u = |N| * 0.1 / (PsiBeton * NRk / gamma).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc_euro/tests/europa_tension_fixture.h"
#include "objectlist/tests/unilist_test_support.h"

namespace calc_euro {
namespace {

using test_support::ParameterSet;
using test_support::ProductRecord;

// Checks steel failure and pull-out of a single anchor in tension, each with a table of
// hand-calculated rows and one run per row. A row starts from the shared product record and
// anchor, overrides what it needs, runs the calculation and compares the stored resistance and
// utilisation. Forces are in N and resistances in kN, so the factor 0.1 makes u a percentage. One
// further test expects a run with a zero partial factor to throw.
struct SteelCase {
  std::string name;
  int32_t Feuer;
  std::vector<double> forces;  // the anchor's force per load case; one entry: design values
  std::vector<std::pair<int32_t, double>> product;  // values set on the base record
  bool without_43;
  // Matters only in the 45-minute row, where no value replaces it: 25 kN stays and, with gamma 1,
  // u = 10000 * 0.1 / 25 = 40.
  double preset_nrks;  // Nrks_erg the result held
  double nsdh, nrks, u;
};

// With gamma 1.5 the base 50 kN gives 1000 / (50 / 1.5) = 30 %. The R90 row also sets property 113
// to 99, so reading that one instead of 115 would miss the expected 20 kN.
TEST(EuropaSteelTension, Table) {
  objectlist::test_support::MessageLog log;
  const std::vector<SteelCase> cases = {
      {"cold", 0, {10000}, {}, false, 0, 10000, 50, 30},
      {"no property 43", 0, {10000}, {}, true, 0, 10000, 0, 0},
      {"characteristic, LF 1 governs", 0, {4000, 12000, 2000}, {}, false, 0, 12000, 50, 36},
      {"compression only", 0, {-5000, -1000, 0}, {}, false, 0, 0, 50, 0},
      {"R90, gamma 1", 90, {10000}, {{115, 20}, {113, 99}}, false, 0, 10000, 20, 50},
      {"45 minutes keeps the stored value", 45, {10000}, {}, false, 25, 10000, 25, 40},
  };
  for (const SteelCase& c : cases) {
    SCOPED_TRACE(c.name);
    ProductRecord record = test_support::tension_record();
    if (c.without_43) record.get()->GetShortProps()->Remove_ByID(43);
    for (auto [id, value] : c.product) record.set_double(id, value);
    ParameterSet set;
    // The zero force is a placeholder that the load loop below overwrites for load case 0. The
    // helper also switches design values on, so the row's own settings must follow it.
    test_support::single_anchor(set, 0);
    set.loads().SetFeuer(c.Feuer);
    set.loads().SetBemessungswerte(c.forces.size() == 1);
    for (size_t LF = 0; LF < c.forces.size(); ++LF)
      set.set_loads(0, static_cast<uint8_t>(LF), {c.forces[LF]});
    set.result().SetNrks_erg(c.preset_nrks);
    // An unknown fire duration keeps the shear resistance as well; 0 would fail the run.
    set.result().SetVrks_erg(20);
    test_support::calculate(set, record);
    EXPECT_DOUBLE_EQ(set.result().GetNsdh(), c.nsdh);
    EXPECT_DOUBLE_EQ(set.result().GetNrks_erg(), c.nrks);
    EXPECT_NEAR(set.result().GetMaxAuslastung_Stahlversagen(), c.u, 1e-9);
    // Only a lower bound, because another check may govern the overall maximum.
    EXPECT_GE(set.result().GetMaxAuslastung(), c.u - 1e-9);
  }
}

// Property 44 is the steel partial factor, which divides the resistance in the utilisation
// formula.
TEST(EuropaSteelTension, AZeroPartialFactorFailsTheRun) {
  objectlist::test_support::MessageLog log;
  ProductRecord record = test_support::tension_record();
  record.set_double(44, 0);
  ParameterSet set;
  test_support::single_anchor(set, 10000);
  EXPECT_ANY_THROW(test_support::calculate(set, record));
}

struct PullOutCase {
  std::string name;
  int32_t Feuer;
  bool Gerissen;
  double PsiBeton;
  std::vector<double> forces;
  std::vector<std::pair<int32_t, double>> product;
  // When false the property is absent from the record, not stored as false.
  bool has_max;  // property 49
  double nrkp, u;
  // The option as it stands after the run, true once the retry has been made.
  bool option;
};

// A retry needs u above 100 and property 49. At 13000 N, 15 kN gives 1300 / (15 / 1.5) = 130 %,
// and the maximum set's 30 kN brings it to 1300 / 20 = 65 %. A resistance of 0 or within the
// tolerance yields u = 0 rather than a division by almost nothing.
TEST(EuropaPullOut, Table) {
  objectlist::test_support::MessageLog log;
  // 48/46: uncracked/cracked 120/72 value, 51: maximum 120/72, 119: R90.
  const std::vector<PullOutCase> cases = {
      {"u exactly 100: no retry", 0, false, 1, {10000}, {{48, 15}, {51, 30}}, true, 15, 100, false},
      {"u 130, maximum set decides",
       0,
       false,
       1,
       {13000},
       {{48, 15}, {51, 30}},
       true,
       30,
       65,
       true},
      {"u 130 without property 49",
       0,
       false,
       1,
       {13000},
       {{48, 15}, {51, 30}},
       false,
       15,
       130,
       false},
      {"u 130 cracked keeps the cracked set",
       0,
       true,
       1,
       {13000},
       {{46, 15}, {51, 30}},
       true,
       15,
       130,
       true},
      {"retried value 0", 0, false, 1, {13000}, {{48, 15}}, true, 0, 0, true},
      {"tolerance", 0, false, 1, {13000}, {{48, 0.000005}}, true, 0.000005, 0, false},
      {"PsiBeton enters the utilisation only",
       0,
       false,
       1.3,
       {13000},
       {{48, 15}},
       false,
       15,
       100,
       false},
      {"PsiBeton 0", 0, false, 0, {13000}, {{48, 15}}, false, 15, 0, false},
      {"characteristic, LF 2 governs",
       0,
       false,
       1,
       {1000, 2000, 6000},
       {{48, 15}},
       false,
       15,
       60,
       false},
      {"compression only", 0, false, 1, {-1000, -2000, 0}, {{48, 15}}, false, 15, 0, false},
      {"R90, gamma 1", 90, false, 1, {10000}, {{48, 15}, {119, 20}}, false, 20, 50, false},
  };
  for (const PullOutCase& c : cases) {
    SCOPED_TRACE(c.name);
    ProductRecord record = test_support::tension_record();
    for (auto [id, value] : c.product) record.set_double(id, value);
    if (c.has_max) record.set_boolean(49, true);
    ParameterSet set;
    test_support::single_anchor(set, 0);
    set.loads().SetFeuer(c.Feuer);
    // Starting from true makes the rows that expect false prove that the run resets the option.
    set.loads().SetOption_MaxTragfaehigkeit(true);  // whatever the caller sent is overwritten
    set.material().SetGerissen(c.Gerissen);
    // PsiBeton scales the resistance only inside u: with 1.3, 1300 / (1.3 * 15 / 1.5) = 100 %,
    // while Nrkp stays 15.
    set.material().SetPsiBeton(c.PsiBeton);
    set.loads().SetBemessungswerte(c.forces.size() == 1);
    for (size_t LF = 0; LF < c.forces.size(); ++LF)
      set.set_loads(0, static_cast<uint8_t>(LF), {c.forces[LF]});
    test_support::calculate(set, record);
    EXPECT_DOUBLE_EQ(set.result().GetNrkp(), c.nrkp);
    EXPECT_NEAR(set.result().GetMaxAuslastung_Herausziehen(), c.u, 1e-9);
    EXPECT_EQ(set.loads().GetOption_MaxTragfaehigkeit(), c.option);
    // The report's mark: the retry took the maximum set, which cracked concrete has not.
    EXPECT_EQ(set.result().GetNrkpMaximalwerte(), c.option && !c.Gerissen);
    EXPECT_GE(set.result().GetMaxAuslastung(), c.u - 1e-9);
  }
}

}  // namespace
}  // namespace calc_euro
