// Splitting failure. Expected values worked out by hand: a single anchor with 10 kN, hef 100,
// fck,cube 25, left edge 100 (unless a row says otherwise), thick uncracked set c_cr,sp 150 (65),
// s_cr,sp 300 (66), limit thickness 200 (34), gamma 1.5. Area (100 + 150) * 300 = 750 against
// 900, psi_s = 0.7 + 0.3 * 100 / 150 = 0.9.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "calc_euro/splitting_sets.h"
#include "calc_euro/tests/europa_tension_fixture.h"
#include "objectlist/tests/unilist_test_support.h"

namespace calc_euro {
namespace {

using test_support::ParameterSet;
using test_support::ProductRecord;

constexpr double kUnset = -1;  // Nrksp preset: the check did not evaluate

// One table row: setup adjusts the ready-made record and an empty parameter set, the numbers are
// what the run must store. nrkc0sp and psihsp are compared just when nrksp is not kUnset, so
// skipped rows carry zeros there. option is the expected state of Option_MaxTragfaehigkeit after
// the run, not an input.
struct SplittingCase {
  std::string name;
  std::function<void(ParameterSet&, ProductRecord&)> setup;
  double nrkc0sp, psihsp, nrksp, u;
  bool option;
};

// Fills the set used for thick uncracked concrete, with N0Rk,sp 30 kN in property 64. Properties
// 60 and 154 choose the cone and bond models in the rows that set them; the rows on the tabulated
// value set neither.
ProductRecord splitting_record() {
  ProductRecord record = test_support::tension_record();
  record.set_longint(34, 200).set_double(65, 150).set_double(66, 300).set_double(64, 30);
  return record;
}

void near_left_edge(ParameterSet& Set, int32_t Dicke) {
  test_support::single_anchor(Set, 10000);
  Set.set_edge(test_support::kEdgeLeft, 100);
  Set.geometry().SetDicke(Dicke);
}

// Each row gets a fresh record and set, so rows cannot influence each other. The preset goes in
// before the setup and the run: if the check is skipped, Nrksp still reads -1 afterwards.
void run_table(const std::vector<SplittingCase>& Cases) {
  for (const SplittingCase& c : Cases) {
    SCOPED_TRACE(c.name);
    objectlist::test_support::MessageLog log;
    ProductRecord record = splitting_record();
    ParameterSet set;
    set.result().SetNrksp(kUnset);
    c.setup(set, record);
    test_support::calculate(set, record);
    const anchormodel::TCustomErgebnis& r = set.result();
    // Load, areas and edge factor are fixed here, not in the rows, so an evaluated row must keep
    // 10 kN, the left edge at 100 and distances of 300 and 150. Together they give 750 / 900 * 0.9
    // = 0.75, hence nrksp = nrkc0sp * 0.75 * psihsp.
    if (c.nrksp != kUnset) {
      EXPECT_DOUBLE_EQ(r.GetNsdg(), 10000);
      EXPECT_NEAR(r.GetNrkc0sp(), c.nrkc0sp, 1e-9);
      EXPECT_NEAR(r.GetAcn0sp(), 900, 1e-9);
      EXPECT_NEAR(r.GetAcnsp(), 750, 1e-9);
      EXPECT_NEAR(r.GetPsisnsp(), 0.9, 1e-9);
      EXPECT_NEAR(r.GetPsirensp(), 1, 1e-9);
      EXPECT_NEAR(r.GetPsiecnsp(), 1, 1e-9);
      EXPECT_NEAR(r.GetPsihsp(), c.psihsp, 1e-12);
    }
    // Compared for skipped rows too: Nrksp must still be the preset and the utilisation 0.
    EXPECT_NEAR(r.GetNrksp(), c.nrksp, 1e-9);
    EXPECT_NEAR(r.GetMaxAuslastung_Spalten(), c.u, 1e-9);
    EXPECT_EQ(set.loads().GetOption_MaxTragfaehigkeit(), c.option);
  }
}

TEST(EuropaSplitting, Models) {
  run_table({
      {"cone model, Dicke 4 hef: psi_h 1.5",
       [](ParameterSet& s, ProductRecord& p) {
         near_left_edge(s, 400);
         p.set_boolean(60, true);
       },
       50.5, 1.5, 56.8125, 1000 / (56.8125 / 1.5), false},
      {"cone model, Dicke 2 hef: psi_h 1",
       [](ParameterSet& s, ProductRecord& p) {
         near_left_edge(s, 200);
         p.set_boolean(60, true);
       },
       50.5, 1, 37.875, 1000 / (37.875 / 1.5), false},
      {"cone model cracked without crack-limiting reinforcement: k1 7.2",
       [](ParameterSet& s, ProductRecord& p) {
         near_left_edge(s, 200);
         s.material().SetGerissen(true);
         s.material().SetBewehrungRBO3vorh(false);
         // Cracked concrete reads s_cr,sp from 62 and c_cr,sp from 63; the same 300 and 150 keep
         // the common factor 0.75. The reference is 7.2 * sqrt(25) * 0.001 * 100^1.5 = 36, so 36 *
         // 0.75 = 27.
         p.set_boolean(60, true).set_double(62, 300).set_double(63, 150);
       },
       36, 1, 27, 1000 / (27 / 1.5), false},
      {"bond model: the pull-out value without PsiBeton, psi_h 1",
       [](ParameterSet& s, ProductRecord& p) {
         near_left_edge(s, 400);
         s.material().SetPsiBeton(1.2);
         // With 154 and 60 both set the bond model wins. Had PsiBeton entered, the reference would
         // be 40 * 1.2 = 48 instead of 40; psi_h stays 1 although Dicke is 4 hef.
         p.set_boolean(154, true).set_boolean(60, true).set_double(48, 40);
       },
       40, 1, 30, 50, false},
      {"tabulated model: psi_h 2^0.666666666 limited to 1.5",
       [](ParameterSet& s, ProductRecord&) { near_left_edge(s, 400); }, 30, 1.5, 33.75,
       1000 / (33.75 / 1.5), false},
      {"tabulated, both sets (67): the smaller, maximum values stored",
       [](ParameterSet& s, ProductRecord& p) {
         near_left_edge(s, 400);
         // The normal set gives 30 * 0.75 * 1.5 = 33.75 kN and 44.4 %, the maximum set 50.625 kN
         // and 29.6 %; the smaller utilisation is kept. The setup leaves the option alone, so the
         // true expected at the end comes from the run.
         p.set_boolean(67, true).set_boolean(49, true).set_double(68, 45);
         p.set_double(69, 150).set_double(70, 300);
       },
       45, 1.5, 50.625, 1000 / (50.625 / 1.5), true},
      {"both sets, maximum set weaker: normal utilisation, maximum values stored",
       [](ParameterSet& s, ProductRecord& p) {
         near_left_edge(s, 400);
         // Now the maximum set is at 88.9 %, so the normal set's 44.4 % is kept while the stored
         // factors remain the maximum set's. The utilisation therefore cannot be recomputed from
         // the stored Nrksp in this row.
         p.set_boolean(67, true).set_boolean(49, true).set_double(68, 15);
       },
       15, 1.5, 16.875, 1000 / (33.75 / 1.5), true},
      {"characteristic loads: LF 2 governs",
       [](ParameterSet& s, ProductRecord&) {
         near_left_edge(s, 400);
         s.loads().SetBemessungswerte(false);
         // Replaces the load of LF 0 after near_left_edge. The governing case comes last, and the
         // common check for Nsdg 10000 fails if LF 0 or LF 1 is taken.
         s.set_loads(0, 0, {3000});
         s.set_loads(0, 1, {5000});
         s.set_loads(0, 2, {10000});
       },
       30, 1.5, 33.75, 1000 / (33.75 / 1.5), false},
  });
}

TEST(EuropaSplitting, WhenTheCheckIsNeeded) {
  const auto edges = [](int32_t c, int32_t Dicke) {
    // Captures by value, because the returned setup runs after the parameters of the outer lambda
    // are gone.
    return [c, Dicke](ParameterSet& s, ProductRecord&) {
      test_support::single_anchor(s, 10000);
      s.geometry().SetDicke(Dicke);
      for (auto e : {test_support::kEdgeLeft, test_support::kEdgeRight, test_support::kEdgeBottom,
                     test_support::kEdgeTop})
        s.set_edge(e, c);
    };
  };
  run_table({
      {"edges 200 against 1.2 * 150 = 180, Dicke 3 hef", edges(200, 300), 0, 0, kUnset, 0, false},
      {"cracked with crack-limiting reinforcement",
       [](ParameterSet& s, ProductRecord& p) {
         near_left_edge(s, 400);
         s.material().SetGerissen(true);
         s.material().SetBewehrungRBO3vorh(true);
         // Both cracked distances are supplied so that the reinforcement, not an incomplete set,
         // is what skips the check.
         p.set_double(62, 300).set_double(63, 150);
       },
       0, 0, kUnset, 0, false},
      {"fire R30",
       [](ParameterSet& s, ProductRecord&) {
         near_left_edge(s, 400);
         // The same setup without fire is evaluated in Models, so the fire duration alone makes
         // the difference.
         s.loads().SetFeuer(30);
       },
       0, 0, kUnset, 0, false},
      {"only one distance of the set",
       [](ParameterSet& s, ProductRecord& p) {
         near_left_edge(s, 400);
         p.set_double(65, 0);
       },
       0, 0, kUnset, 0, false},
  });
  // Evaluated with all edges far (area 900, psi_s 1): Dicke exactly 2 hef gives 30 kN; edges at
  // 180 with Dicke 300 give 30 * 1.5^0.666666666.
  for (const auto& [c, Dicke, Nrksp] :
       {std::tuple{10000, 200, 30.0}, std::tuple{180, 300, 30 * std::pow(1.5, 0.666666666)}}) {
    // Does not go through run_table, which insists on area 750 and psi_s 0.9. Both rows sit
    // exactly on a limit, 2 hef = 200 and 1.2 * 150 = 180, and must still be evaluated: the check
    // is dropped only beyond both.
    SCOPED_TRACE(c);
    objectlist::test_support::MessageLog log;
    ProductRecord record = splitting_record();
    ParameterSet set;
    edges(c, Dicke)(set, record);
    test_support::calculate(set, record);
    EXPECT_NEAR(set.result().GetAcnsp(), 900, 1e-9);
    EXPECT_NEAR(set.result().GetNrksp(), Nrksp, 1e-9);
    EXPECT_NEAR(set.result().GetMaxAuslastung_Spalten(), 1000 / (Nrksp / 1.5), 1e-9);
  }
}

// Calls the two pickers directly, without a full run. They must agree on the set, since a
// reference value is only meaningful with its own distances.
TEST(EuropaSplitting, SetPicker) {
  struct PickCase {
    int32_t Dicke;
    bool Gerissen, Option;
    int32_t n0, scr, ccr;
  };
  // The limit thickness 200 itself counts as thick, 199 as thin. Cracked sets hold s_cr before
  // c_cr, uncracked ones c_cr before s_cr, so the expected ids swap. In the first row the option
  // is on, yet cracked concrete keeps its own set.
  const std::vector<PickCase> cases = {
      {200, true, true, 61, 62, 63},   {200, false, false, 64, 66, 65},
      {200, false, true, 68, 70, 69},  {199, true, false, 72, 73, 74},
      {199, false, false, 75, 77, 76}, {199, false, true, 79, 81, 80},
  };
  objectlist::test_support::MessageLog log;
  ProductRecord record;
  record.set_longint(34, 200).set_boolean(49, true);
  // Every property holds its own number, so a returned value tells which property was read.
  for (int32_t id = 61; id <= 81; ++id) record.set_double(id, id);
  for (const PickCase& c : cases) {
    SCOPED_TRACE(c.n0);
    ParameterSet set;
    set.geometry().SetDicke(c.Dicke);
    set.material().SetGerissen(c.Gerissen);
    set.loads().SetOption_MaxTragfaehigkeit(c.Option);
    double scr = -1, ccr = -1;
    BestimmeScrSpCcrSp(set.loads(), set.material(), record.get(), set.geometry(), scr, ccr);
    EXPECT_EQ(scr, c.scr);
    EXPECT_EQ(ccr, c.ccr);
    EXPECT_EQ(BestimmeN0Rksp(set.loads(), set.material(), record.get(), set.geometry()), c.n0);
  }
  // Without property 49 the option does not pick the maximum set; a set missing a distance
  // leaves both outputs.
  ProductRecord partial;
  // Property 65 is absent, so s_cr is not written either although 66 is there. The reference value
  // is picked independently of the distances and still comes back as 30.
  partial.set_double(64, 30).set_double(66, 300);
  ParameterSet set;
  set.loads().SetOption_MaxTragfaehigkeit(true);
  double scr = -1, ccr = -1;
  BestimmeScrSpCcrSp(set.loads(), set.material(), partial.get(), set.geometry(), scr, ccr);
  EXPECT_EQ(scr, -1);
  EXPECT_EQ(ccr, -1);
  EXPECT_EQ(BestimmeN0Rksp(set.loads(), set.material(), partial.get(), set.geometry()), 30);
}

}  // namespace
}  // namespace calc_euro
