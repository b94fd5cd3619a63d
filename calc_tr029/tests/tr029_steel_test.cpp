// The steel checks and the interaction through a whole run of Berechnung over one anchor whose
// forces are set per load case, as the further library leaves them.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "anchormodel/calc_payload_layout.h"
#include "calc_base/tests/calc_fuzz_support.h"
#include "calc_base/tests/payload_builder.h"
#include "calc_tr029/tests/tr029_tension_fixture.h"
#include "calc_tr029/tr029.h"
#include "objectlist/core/universal_list.h"
#include "platform/exception.h"
#include "platform/stream.h"

namespace calc_tr029 {
namespace {

using calc_base::test_support::ErrorSwitchGuard;
using calc_base::test_support::ParameterSet;
using calc_base::test_support::ProductRecord;

struct SteelInputs {
  double N[3];  // anchor tension per load case, N
  double V[3];  // anchor shear per load case, N
  double NRks, GammaMs, VRks, GammaMsV, M0Rks, GammaMsVH, d;
  int32_t e;
  double Alpham;
  bool Klemmung;
};

struct SteelRun {
  ErrorSwitchGuard switches;
  ParameterSet set;
  ProductRecord record{1015, 1, "Verbundanker TR"};

  explicit SteelRun(const SteelInputs& In) {
    record.set_double(43, In.NRks).set_double(44, In.GammaMs).set_double(99, In.VRks);
    record.set_double(100, In.GammaMsV).set_double(101, In.M0Rks).set_double(102, In.GammaMsVH);
    record.set_double(3, In.d);
    // Concrete so much stronger than the steel that its utilisations stay far below the
    // tolerance of the table.
    calc_base::test_support::add_tr029_values(record, 1e-9);
    set.material().SetFck_cube(25);
    set.material().SetPsiBeton(1);
    set.geometry().SetDicke(10000);
    set.geometry().Sete(In.e);
    set.geometry().SetAlpham(In.Alpham);
    set.geometry().SetKlemmung(In.Klemmung);
    set.add_anchor(0, 0);
    for (uint8_t LF = 0; LF < 3; ++LF) {
      set.set_loads(0, LF, {In.N[LF], In.V[LF], 1, 0, 0, 0});
    }
  }
  void calculate() { calc_base::CreateCalc<TTR029>(set.list(), record.get())->Berechnung(); }
};

TEST(Tr029Steel, TableOfSteelChecksAndInteraction) {
  const struct {
    const char* name;
    SteelInputs in;
    double Nsdh, S, Vsdh, Q, Mrks, Vrksh, QH, Betan, Betav, Interaktion, Max;
  } kCases[] = {
      // 12000 * 0.1 / (40 / 1.5) = 1200 / 26.667 = 45; no shear: interaction = Betan
      {"45 % tension",
       {{12000, 9000, 3000}, {0, 0, 0}, 40, 1.5, 20, 1.25, 100, 1.25, 12, 0, 1, false},
       12000,
       45,
       0,
       0,
       0,
       0,
       0,
       45,
       0,
       45,
       45},
      // Nsdh from 0; shear 2000 * 0.1 / (20 / 1.25) = 200 / 16 = 12.5
      {"no tension in any load case",
       {{-5000, 0, -1}, {2000, 0, 0}, 40, 1.5, 20, 1.25, 100, 1.25, 12, 0, 1, false},
       0,
       0,
       2000,
       12.5,
       0,
       0,
       0,
       0,
       12.5,
       12.5,
       12.5},
      // NRk,s missing: 0; shear from LF 2: 800 / 16 = 50. The concrete's tension utilisation is
      // tiny but above 0, so the interaction is the smaller of 0.5^1.5 * 100 = 35.355339 and
      // 50 / 1.2 = 41.67
      {"NRk,s missing",
       {{12000, 0, 0}, {0, 0, 8000}, 0, 1.5, 20, 1.25, 100, 1.25, 12, 0, 1, false},
       12000,
       0,
       8000,
       50,
       0,
       0,
       0,
       0,
       50,
       35.35533906,
       50},
      // tension 1200 / (45 / 1.5) = 40; shear 100 / 16 = 6.25; Mrks 100 * 0.6 = 60;
      // l = 20 + 6 = 26; Vrksh 2 * 60 / 26 = 4.6153846; QH 100 / (4.6153846 / 1.25) = 27.083333;
      // steel both: (0.4^2 + 0.27083333^2) * 100 = 16 + 7.3350694
      {"lever arm 26 mm",
       {{12000, 0, 0}, {0, 1000, 0}, 45, 1.5, 20, 1.25, 100, 1.25, 12, 20, 2, false},
       12000,
       40,
       1000,
       6.25,
       60,
       4.615384615,
       27.08333333,
       40,
       27.08333333,
       23.33506944,
       40},
      // clamped: l = 20; Vrksh 120 / 20 = 6; QH 100 / 4.8 = 20.833333; 16 + 4.3402778
      {"lever arm clamped",
       {{12000, 0, 0}, {0, 1000, 0}, 45, 1.5, 20, 1.25, 100, 1.25, 12, 20, 2, true},
       12000,
       40,
       1000,
       6.25,
       60,
       6,
       20.83333333,
       40,
       20.83333333,
       20.34027778,
       40},
      // 804 / 8 = 100.5: no bending resistance left, QH 0; (1.005^2 + 0.0625^2) * 100
      {"tension above 100 %",
       {{8040, 0, 0}, {0, 1000, 0}, 12, 1.5, 20, 1.25, 100, 1.25, 12, 20, 2, false},
       8040,
       100.5,
       1000,
       6.25,
       0,
       0,
       0,
       100.5,
       6.25,
       101.393125,
       101.393125},
  };
  for (const auto& c : kCases) {
    SteelRun run(c.in);
    run.calculate();
    const anchormodel::TCustomErgebnis& r = run.set.result();
    const double kTol = 1e-6;
    EXPECT_NEAR(r.GetNsdh(), c.Nsdh, kTol) << c.name;
    EXPECT_NEAR(r.GetNrks_erg(), c.in.NRks, kTol) << c.name;
    EXPECT_NEAR(r.GetMaxAuslastung_Stahlversagen(), c.S, kTol) << c.name;
    EXPECT_NEAR(r.GetVsdh(), c.Vsdh, kTol) << c.name;
    EXPECT_NEAR(r.GetVrks_erg(), c.in.VRks, kTol) << c.name;
    EXPECT_NEAR(r.GetMaxAuslastung_StahlversagenQ(), c.Q, kTol) << c.name;
    EXPECT_NEAR(r.GetMrks_erg(), c.Mrks, kTol) << c.name;
    EXPECT_NEAR(r.GetVrksh(), c.Vrksh, kTol) << c.name;
    EXPECT_NEAR(r.GetMaxAuslastung_StahlversagenQH(), c.QH, kTol) << c.name;
    EXPECT_NEAR(r.GetBetan(), c.Betan, kTol) << c.name;
    EXPECT_NEAR(r.GetBetav(), c.Betav, kTol) << c.name;
    EXPECT_NEAR(r.GetInteraktion(), c.Interaktion, kTol) << c.name;
    EXPECT_NEAR(r.GetMaxAuslastung(), c.Max, kTol) << c.name;
    EXPECT_FALSE(r.GetNachweisPryoutEinzelduebel()) << c.name;
  }
}

// The shear check has no zero test: what divided by zero on the original platform fails the run
// here too, instead of storing an infinite or NaN utilisation.
TEST(Tr029Steel, ZeroShearResistanceOrFactorFailsTheRun) {
  const struct {
    const char* name;
    double VRks, GammaMsV, V;
  } kCases[] = {
      {"VRk,s 0", 0, 1.25, 1000},
      {"VRk,s 0 and no shear", 0, 1.25, 0},
      {"gamma 0", 20, 0, 1000},
  };
  for (const auto& c : kCases) {
    SteelRun run({{0, 0, 0}, {c.V, 0, 0}, 40, 1.5, c.VRks, c.GammaMsV, 100, 1.25, 12, 0, 1, false});
    EXPECT_THROW(run.calculate(), platform::EMathError) << c.name;
  }
}

TEST(Tr029Steel, ZeroTensionFactorFailsTheRun) {
  SteelRun run({{1000, 0, 0}, {0, 0, 0}, 40, 0, 20, 1.25, 100, 1.25, 12, 0, 1, false});
  EXPECT_THROW(run.calculate(), platform::EMathError);
}

std::vector<uint8_t> saved(objectlist::TUniversalList& List) {
  platform::TMemoryStream stream;
  anchormodel::save_calc_payload(List, stream);
  return stream.Bytes();
}

TEST(Tr029Run, AnErrorTextLeavesTheParameterSetUnchanged) {
  SteelRun run({{12000, 0, 0}, {1000, 0, 0}, 40, 1.5, 20, 1.25, 100, 1.25, 12, 20, 2, false});
  run.set.result().SetMaxAuslastung(55);
  run.set.result().SetFehlertext("Keine Ankerkräfte");
  const std::vector<uint8_t> before = saved(*run.set.list());
  run.calculate();
  EXPECT_EQ(saved(*run.set.list()), before);
}

// TR 029 has no fire rules: a parameter set with a fire duration is refused with its fire class
// as the result's error, and nothing else of it changes; without fire the checks run.
// One anchor, d 12, hef 100, cracked C20/25, 10 kN tension: 66.32 % without fire.
TEST(Tr029Run, ASetInFireIsRefusedWithItsFireClass) {
  const struct {
    int32_t feuer;
    const char* fire_class;  // empty: calculated
  } kCases[] = {{0, ""}, {30, "R30"}, {60, "R60"}, {90, "R90"}, {120, "R120"}, {45, "R45"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.feuer);
    test_support::TensionRun run(10000, true);
    run.set.loads().SetFeuer(c.feuer);
    run.set.result().SetMaxAuslastung(55);
    const std::string fire_class = c.fire_class;
    if (fire_class.empty()) {
      run.calculate();
      EXPECT_EQ(run.result().GetFehlernummer(), 0);
      EXPECT_EQ(run.result().GetFehlertext(), "");
      EXPECT_NEAR(run.result().GetMaxAuslastung(), 66.32, 5e-3);
      continue;
    }
    const std::vector<uint8_t> before = saved(*run.set.list());
    run.calculate();
    EXPECT_EQ(run.result().GetFehlernummer(), 60052);
    EXPECT_EQ(run.result().GetFehlertext(), fire_class);
    // The error is all that changed.
    run.set.result().SetFehlertext("");
    run.set.result().SetFehlernummer(0);
    EXPECT_EQ(saved(*run.set.list()), before);
  }
}

}  // namespace
}  // namespace calc_tr029
