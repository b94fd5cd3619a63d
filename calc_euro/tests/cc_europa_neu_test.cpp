// The run of the European method and the rules its checks share that read the parameter set:
// the load cases, the partial factors in fire, the governing load case, the stored centroids,
// the narrow member, and what ends a run.

#include "calc_euro/cc_europa_neu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "anchormodel/calc_payload_layout.h"
#include "calc_euro/tests/europa_tension_fixture.h"
#include "objectlist/tests/unilist_test_support.h"
#include "platform/exception.h"
#include "platform/stream.h"

namespace calc_euro {
namespace {

using calc_base::CreateCalc;
using calc_base::CriticalDistances;
using calc_base::utilisation;
using test_support::ParameterSet;
using test_support::ProductRecord;

// Opens the protected rules to the tests.
class EuropaProbe : public TCCEuropa_Neu {
 public:
  using TCCEuropa_Neu::AnzahlLastfaelle;
  using TCCEuropa_Neu::governing_load_case;
  using TCCEuropa_Neu::highest_over_load_cases;
  using TCCEuropa_Neu::narrow_member_distances;
  using TCCEuropa_Neu::partial_factor;
  using TCCEuropa_Neu::raise_max_auslastung;
  using TCCEuropa_Neu::run_check;
  using TCCEuropa_Neu::smallest_edge_distance_q;
  using TCCEuropa_Neu::smallest_edge_distance_z;
  using TCCEuropa_Neu::tension_eccentricity;
};

// Every test leaves the object-list switches as it found them: Create turns them off.
class EuropaTest : public ::testing::Test {
 protected:
  objectlist::test_support::MessageLog log_;
};

std::vector<uint8_t> saved(objectlist::TUniversalList* List) {
  platform::TMemoryStream stream;
  EXPECT_TRUE(anchormodel::save_calc_payload(*List, stream));
  return stream.Bytes();
}

TEST_F(EuropaTest, AnErrorTextLeavesTheParameterSetUnchanged) {
  ParameterSet set;
  set.add_anchor(0, 0);
  set.result().SetMaxAuslastung(55);
  set.result().SetFehlertext("Fehler im Parametersatz");
  ProductRecord record;
  const std::vector<uint8_t> before = saved(set.list());
  CreateCalc<TCCEuropa_Neu>(set.list(), record.get())->Berechnung();
  EXPECT_EQ(saved(set.list()), before);
}

TEST_F(EuropaTest, WithoutAnErrorTextTheRunStartsFromZero) {
  ParameterSet set;
  set.add_anchor(0, 0);
  set.result().SetMaxAuslastung(55);
  // A record the concrete checks can divide by; without forces every check gives 0.
  ProductRecord record = test_support::tension_record();
  CreateCalc<TCCEuropa_Neu>(set.list(), record.get())->Berechnung();
  EXPECT_EQ(set.result().GetMaxAuslastung(), 0);
}

TEST_F(EuropaTest, DesignValuesRunOnlyTheFirstLoadCase) {
  for (bool design_values : {true, false}) {
    SCOPED_TRACE(design_values);
    ParameterSet set;
    set.add_anchor(0, 0);
    set.loads().SetBemessungswerte(design_values);
    for (uint8_t LF = 0; LF < 3; ++LF) set.set_loads(0, LF, {1000.0 * (LF + 1)});
    ProductRecord record;
    auto calc = CreateCalc<EuropaProbe>(set.list(), record.get());
    std::vector<int> evaluated;
    calc->governing_load_case([&](uint8_t LF) {
      evaluated.push_back(LF);
      return 1.0;
    });
    EXPECT_EQ(calc->AnzahlLastfaelle(), design_values ? 1 : 3);
    EXPECT_EQ(evaluated, design_values ? std::vector<int>({0, 0}) : std::vector<int>({0, 1, 2, 0}));
    EXPECT_EQ(calc->highest_over_load_cases([&](uint8_t LF) { return calc->MaxDuebelKraft(LF); }),
              design_values ? 1000 : 3000);
  }
}

// The first strictly largest utilisation governs; that case is evaluated last, so the result
// view holds its intermediate values.
TEST_F(EuropaTest, TheGoverningLoadCaseIsEvaluatedAgain) {
  const struct {
    double u[3];
    int governing;
  } kCases[] = {
      {{3, 3, 3}, 0}, {{0, 0, 0}, 0}, {{-1, -2, -3}, 0},
      {{5, 7, 7}, 1}, {{1, 2, 3}, 2}, {{2, 1, 2}, 0},
  };
  ParameterSet set;
  set.add_anchor(0, 0);
  set.loads().SetBemessungswerte(false);
  ProductRecord record;
  auto calc = CreateCalc<EuropaProbe>(set.list(), record.get());
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.governing);
    const double u = calc->governing_load_case([&](uint8_t LF) {
      calc->Ergebnis().SetAcn(100 + LF);
      return c.u[LF];
    });
    EXPECT_EQ(u, c.u[c.governing]);
    EXPECT_EQ(calc->Ergebnis().GetAcn(), 100 + c.governing);
  }
}

TEST_F(EuropaTest, HighestActionStartsFromZero) {
  ParameterSet set;
  set.add_anchor(-50, 0);
  set.add_anchor(50, 0);
  set.loads().SetBemessungswerte(false);
  const double forces[3][2] = {{100, -20}, {-300, 250}, {40, 200}};
  for (uint8_t LF = 0; LF < 3; ++LF) {
    for (int32_t i = 0; i < 2; ++i) set.set_loads(i, LF, {forces[LF][i]});
  }
  ProductRecord record;
  auto calc = CreateCalc<EuropaProbe>(set.list(), record.get());
  EXPECT_EQ(calc->highest_over_load_cases([&](uint8_t LF) { return calc->MaxDuebelKraft(LF); }),
            250);
  EXPECT_EQ(calc->highest_over_load_cases([&](uint8_t LF) { return -1.0 - LF; }), 0);
}

TEST_F(EuropaTest, EveryPartialFactorIsOneInFire) {
  const struct {
    EuropaFactor factor;
    int32_t id;
    bool one_in_fire;
  } kFactors[] = {
      {EuropaFactor::SteelTension, 44, true},   {EuropaFactor::PullOut, 85, true},
      {EuropaFactor::ConcreteCone, 84, true},   {EuropaFactor::Splitting, 86, false},
      {EuropaFactor::SteelShear, 100, true},    {EuropaFactor::SteelShearLeverArm, 102, true},
      {EuropaFactor::ConcreteShear, 107, true},
  };
  ProductRecord record;
  for (const auto& f : kFactors) record.set_double(f.id, 1.0 + f.id / 1000.0);
  for (int32_t feuer : {0, 30, 60, 90, 120, 45}) {
    ParameterSet set;
    set.add_anchor(0, 0);
    set.loads().SetFeuer(feuer);
    auto calc = CreateCalc<EuropaProbe>(set.list(), record.get());
    for (const auto& f : kFactors) {
      const double expected = feuer != 0 && f.one_in_fire ? 1.0 : 1.0 + f.id / 1000.0;
      EXPECT_EQ(calc->partial_factor(f.factor), expected) << "Feuer " << feuer << ", id " << f.id;
    }
  }
}

// The eccentricity is taken from the centroids as stored in the result view.
TEST_F(EuropaTest, TensionEccentricityStoresBothCentroids) {
  ParameterSet set;
  set.add_anchor(-50, 20);
  set.add_anchor(50, 20);
  set.add_anchor(50, -20);
  set.set_loads(0, 1, {300});
  set.set_loads(1, 1, {100});
  set.set_loads(2, 1, {-100});
  ProductRecord record;
  auto calc = CreateCalc<EuropaProbe>(set.list(), record.get());

  // Forces: (300·-50 + 100·50 - 100·50) / 300 = -50, (300·20 + 100·20 + 100·20) / 300 = 33.33;
  // tension anchors: (0, 20).
  const cad::TPoint2D e = calc->tension_eccentricity(1);
  EXPECT_DOUBLE_EQ(set.result().GetSchwerpunktZ(1).x, -50);
  EXPECT_DOUBLE_EQ(set.result().GetSchwerpunktZ(1).y, 100.0 / 3);
  EXPECT_DOUBLE_EQ(set.result().GetSchwerpunktZugD(1).x, 0);
  EXPECT_DOUBLE_EQ(set.result().GetSchwerpunktZugD(1).y, 20);
  EXPECT_DOUBLE_EQ(e.x, -50);
  EXPECT_DOUBLE_EQ(e.y, 100.0 / 3 - 20);
  EXPECT_EQ(set.result().GetSchwerpunktZ(0).x, 0);  // other load cases untouched

  const cad::TPoint2D beyond = calc->tension_eccentricity(3);  // not stored, so (0, 0)
  EXPECT_EQ(beyond.x, 0);
  EXPECT_EQ(beyond.y, 0);
}

// Tension anchors at x = -50 and 50: the left edge is measured from the first, the bottom edge
// from the last; only the anchor with shear toward the bottom counts for Q.
TEST_F(EuropaTest, SmallestEdgeDistanceOfTheLoadedAnchors) {
  ParameterSet set;
  set.add_anchor(-50, 0);
  set.add_anchor(50, -40);
  set.set_edge(test_support::kEdgeLeft, 150);
  set.set_edge(test_support::kEdgeBottom, 130);
  set.set_loads(0, 0, {1000});
  set.set_loads(1, 1, {1000, 500, 0, -500});
  ProductRecord record;
  auto calc = CreateCalc<EuropaProbe>(set.list(), record.get());
  const struct {
    uint8_t LF;
    int32_t z, q;
  } kCases[] = {{0, 150, 2147483647}, {1, 130, 130}, {2, 2147483647, 2147483647}};
  for (const auto& c : kCases) {
    EXPECT_EQ(calc->smallest_edge_distance_z(c.LF), c.z) << int{c.LF};
    EXPECT_EQ(calc->smallest_edge_distance_q(c.LF), c.q) << int{c.LF};
  }
}

TEST_F(EuropaTest, NarrowMemberScalesTheCriticalDistances) {
  ParameterSet set;
  set.geometry().SetTyp(1);  // a single anchor: s_max is s_cr,N
  set.add_anchor(0, 0);
  ProductRecord record;
  record.set_double(82, 165).set_double(83, 330);
  auto calc = CreateCalc<EuropaProbe>(set.list(), record.get());
  const struct {
    double c_max, hef_reduced, s_cr, c_cr;
  } kCases[] = {{100, 110, 330, 165}, {200, 200.0 / 165 * 110, 400, 200}};
  for (const auto& c : kCases) {
    const CriticalDistances d = calc->narrow_member_distances(c.c_max, 110);
    EXPECT_DOUBLE_EQ(d.Hef, c.hef_reduced) << c.c_max;
    EXPECT_DOUBLE_EQ(d.Scr, c.s_cr) << c.c_max;
    EXPECT_DOUBLE_EQ(d.Ccr, c.c_cr) << c.c_max;
  }
}

TEST_F(EuropaTest, MaxAuslastungOnlyRises) {
  ParameterSet set;
  set.add_anchor(0, 0);
  ProductRecord record;
  auto calc = CreateCalc<EuropaProbe>(set.list(), record.get());
  calc->raise_max_auslastung(40);
  calc->raise_max_auslastung(12);
  EXPECT_EQ(set.result().GetMaxAuslastung(), 40);
}

// Where the original platform raised, a check ends the run instead of writing inf, NaN or a
// utilisation of 0 % from a missing partial factor.
TEST_F(EuropaTest, ArithmeticFaultsAndNonFiniteResultsEndTheRun) {
  ParameterSet set;
  set.add_anchor(0, 0);
  ProductRecord record;  // no partial factors at all
  auto calc = CreateCalc<EuropaProbe>(set.list(), record.get());
  auto unguarded_steel_check = [&] {
    const double gamma = calc->partial_factor(EuropaFactor::SteelTension);
    calc->Ergebnis().SetMaxAuslastung_Stahlversagen(utilisation(1000, 20, gamma));
  };
  EXPECT_THROW(calc->run_check(unguarded_steel_check), platform::EZeroDivide);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_THROW(calc->run_check([&] { calc->Ergebnis().SetAcn(nan); }), platform::EInvalidOp);
  calc->Ergebnis().SetAcn(0);
  EXPECT_NO_THROW(calc->run_check([&] { calc->Ergebnis().SetAcn(std::sqrt(2.0)); }));
}

}  // namespace
}  // namespace calc_euro
