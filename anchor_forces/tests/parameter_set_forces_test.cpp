// The anchor forces of one parameter set, read and written through the project's views.

#include "anchor_forces/parameter_set_forces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "anchormodel/datenformat.h"
#include "anchormodel/datenformat_container.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"

namespace anchor_forces {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

using anchormodel::TDuebelpoint2d;
using objectlist::TUniversalList;
using objectlist::TUniversalObject;

// A project as the driver sends it: a 300 x 300 plate (layout type 6) with the default
// 40 x 40 profile at its centre, C20/25 (Ec 30000), plate steel S235, and four anchors at ±100.
struct ParameterSet {
  ParameterSet()
      : geometrie(&list),
        material(&list),
        belastung(&list),
        duebel(&list),
        ergebnis(&list),
        profil(&list) {
    geometrie.CreateGeometrie();
    material.CreateMaterial();
    belastung.CreateBelastung();
    duebel.CreateDuebelList();
    ergebnis.CreateErgebnis();
    profil.CreateAnschlussprofil();
    geometrie.Setb(300);
    geometrie.Setd(300);
    place({{-100, 100}, {100, 100}, {-100, -100}, {100, -100}});

    // An M12 rod: NRk,s 42.2 kN with γMs 1.5, M0Rk,s 100 N·m.
    record = records.NewItem(1, 0, 1002, "M12");
    record->SetShortPropValue_Double(12.0, 3);
    record->SetShortPropValue_Double(42.2, 43);
    record->SetShortPropValue_Double(1.5, 44);
    record->SetShortPropValue_Double(100.0, 101);
  }

  void place(const std::vector<TDuebelpoint2d>& anchors) {
    duebel.NewChildList();
    for (const TDuebelpoint2d& p : anchors) duebel.NewItem(p);
  }

  SetOutcome run() { return distribute_actions(list, record); }

  anchormodel::TCustomPrivateDuebel& anchor(int32_t i) { return *duebel.GeTCustomPrivateDuebel(i); }

  TUniversalList list;
  anchormodel::TGeometrie geometrie;
  anchormodel::TMaterial material;
  anchormodel::TBelastung belastung;
  anchormodel::TDuebelList duebel;
  anchormodel::TErgebnis ergebnis;
  anchormodel::TAnschlussprofil profil;
  TUniversalList records;
  TUniversalObject* record = nullptr;
};

// Characteristic loads give three load cases: Nd = 1.35·10000 + 1.5·5000 = 21000, then
// 1.0·10000 + 1.5·5000 = 17500 and 1.35·10000 = 13500, a quarter on each anchor.
TEST(ParameterSetForces, CharacteristicLoadsGiveThreeLoadCases) {
  ParameterSet set;
  set.belastung.SetBemessungswerte(false);
  set.belastung.SetNg(10000);
  set.belastung.SetNq(5000);
  ASSERT_EQ(set.run(), SetOutcome::Calculated);

  const double expected[] = {5250, 4375, 3375};
  for (int32_t i = 0; i < 4; ++i) {
    for (uint8_t lf = 0; lf < 3; ++lf) {
      SCOPED_TRACE(testing::Message() << "anchor " << i << " LF " << int{lf});
      EXPECT_NEAR(set.anchor(i).GetKraft(lf), expected[lf], 1e-6);
      EXPECT_EQ(set.anchor(i).GetQuerkraft(lf), 0.0);
      EXPECT_EQ(set.anchor(i).GetMoment(lf), 0.0);
      EXPECT_EQ(set.anchor(i).GetAbstandNL(lf), 0.0);
    }
  }
  EXPECT_NEAR(set.duebel.GetSummeZ(0), 21000, 1e-6);
  EXPECT_EQ(set.ergebnis.GetFehlertext(), "");
  EXPECT_EQ(set.ergebnis.GetFehlernummer(), 0);

  // The profile's faces lie at ±20: beyond each, two anchors of 5250 N 80 mm away bend the
  // 300 mm wide section by 840000 N·mm; t = sqrt(6·840000 / (300·235)) = 8.455 mm.
  EXPECT_NEAR(set.ergebnis.GetErfDickeAnkerplatte(), std::sqrt(6 * 840000.0 / (300 * 235)), 1e-6);
  // MRk,s = 100·(1 − 5250 / (42200 / 1.5)) N·m.
  EXPECT_NEAR(set.ergebnis.GetMrks(), 100 * (1 - 5250 / (42200 / 1.5)), 1e-9);
}

// The plate's steel grade, by the number the material stores, gives the yield strength the
// plate thickness is designed for; an unknown number is taken as S235.
TEST(ParameterSetForces, ThePlateSteelGradeGivesTheYieldStrength) {
  const struct {
    uint8_t id;
    double fyk;
  } cases[] = {{1, 235}, {2, 355}, {3, 235}, {4, 355}, {0, 235}, {9, 235}, {255, 235}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int{c.id});
    ParameterSet set;
    set.material.SetAPMaterialID(c.id);
    set.belastung.SetBemessungswerte(false);
    set.belastung.SetNg(10000);
    set.belastung.SetNq(5000);
    ASSERT_EQ(set.run(), SetOutcome::Calculated);
    EXPECT_NEAR(set.ergebnis.GetErfDickeAnkerplatte(), std::sqrt(6 * 840000.0 / (300 * c.fyk)),
                1e-6);
  }
}

// The neutral line runs along the axis a moment turns about: My (tension toward +z) lays it
// along y, Mz (tension toward −y) along z, both together on a diagonal.
TEST(ParameterSetForces, AngleOfTheNeutralLine) {
  const struct {
    double N, My, Mz, angle;
  } cases[] = {
      {0, 1e6, 0, 0},      {0, 0, 1e6, 90}, {0, 1e6, 1e6, 45},
      {0, 1e6, -1e6, 135}, {0, -1e6, 0, 0}, {40000, 0, 0, 0},  // no tilt
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "N " << c.N << " My " << c.My << " Mz " << c.Mz);
    ParameterSet set;
    set.belastung.SetN(c.N);
    set.belastung.SetMy(c.My);
    set.belastung.SetMz(c.Mz);
    ASSERT_EQ(set.run(), SetOutcome::Calculated);
    EXPECT_NEAR(set.ergebnis.GetWinkel_NL(), c.angle, 1e-9);
  }
}

// Design values: N at the profile 50 mm right of the anchors' centroid tilts the plate by
// Mz = −N·50 (right anchors 10000 + 5000); Vy and Mx spread as in the shear tests, and the
// stand-off e = 20 (not clamped, d 12) bends each rod by V·26 / αM.
TEST(ParameterSetForces, DesignValuesWithOffsetShearAndLeverArm) {
  ParameterSet set;
  set.geometrie.Setey(50);
  set.geometrie.Sete(20);
  set.belastung.SetN(40000);
  set.belastung.SetVy(4000);
  set.belastung.SetMx(4e5);
  ASSERT_EQ(set.run(), SetOutcome::Calculated);

  // Ip = 8·100² = 80000: Mx gives (−5·z, 5·y); Vy on the profile adds no torsion (ez = 0).
  const struct {
    double Kraft, ViyMx, VizMx;
  } expected[] = {{5000, -500, -500}, {15000, -500, 500}, {5000, 500, -500}, {15000, 500, 500}};
  for (int32_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    anchormodel::TCustomPrivateDuebel& a = set.anchor(i);
    EXPECT_NEAR(a.GetKraft(0), expected[i].Kraft, 1e-6);
    EXPECT_NEAR(a.GetQiQy(0), 1000, 1e-9);
    EXPECT_EQ(a.GetQiQz(0), 0.0);
    EXPECT_NEAR(a.GetQiyMx(0), expected[i].ViyMx, 1e-9);
    EXPECT_NEAR(a.GetQizMx(0), expected[i].VizMx, 1e-9);
    const double vy = 1000 + expected[i].ViyMx, vz = expected[i].VizMx;
    EXPECT_NEAR(a.GetQuerkraft(0), std::hypot(vy, vz), 1e-9);
    EXPECT_NEAR(a.GetMzi(0), vy * 26, 1e-6);
    EXPECT_NEAR(a.GetMyi(0), -vz * 26, 1e-6);
    EXPECT_NEAR(a.GetMoment(0), std::hypot(vy, vz) * 26, 1e-6);
    // The strain 10000 + 50·y (per anchor force) vanishes at y = −200.
    EXPECT_NEAR(a.GetAbstandNL(0), a.GetDPoint().x + 200, 1e-6);
    for (uint8_t lf = 1; lf < 3; ++lf) {
      EXPECT_EQ(a.GetKraft(lf), 0.0);
      EXPECT_EQ(a.GetQuerkraft(lf), 0.0);
    }
  }
}

// Anchors 1 and 2 (the upper row) in holes slotted along y: bits 0 and 1.
TEST(ParameterSetForces, SlottedHolesTakeNoShearAlongTheSlot) {
  ParameterSet set;
  set.geometrie.SetLanglochvalue(3);
  set.belastung.SetVy(8000);
  set.belastung.SetVz(2000);
  ASSERT_EQ(set.run(), SetOutcome::Calculated);
  const double vy[] = {0, 0, 4000, 4000};
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(set.anchor(i).GetQiQy(0), vy[i]);
    EXPECT_EQ(set.anchor(i).GetQiQz(0), 500);
  }
}

// MRk,s = M0Rk,s·(1 − NSd / NRd,s) with the most loaded anchor's 5250 N, by fire duration.
TEST(ParameterSetForces, BendingResistanceOfTheMostLoadedAnchor) {
  const struct Case {
    const char* name;
    int32_t feuer;
    double nrks;  // property 43, kN (γMs 1.5)
    double mrks;  // N·m
  } cases[] = {
      {"cold", 0, 42.2, 100 * (1 - 5250 / (42200 / 1.5))},
      {"beyond the steel resistance", 0, 6.0, 0},
      {"no steel resistance", 0, 0, 100},
      {"R90: 115 and 134, γ 1", 90, 42.2, 40 * (1 - 5250 / 10000.0)},
      {"a duration without values", 45, 42.2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParameterSet set;
    set.belastung.SetN(21000);
    set.belastung.SetFeuer(c.feuer);
    set.record->SetShortPropValue_Double(c.nrks, 43);
    set.record->SetShortPropValue_Double(10.0, 115);
    set.record->SetShortPropValue_Double(40.0, 134);
    ASSERT_EQ(set.run(), SetOutcome::Calculated);
    EXPECT_NEAR(set.ergebnis.GetMrks(), c.mrks, 1e-9);
  }
}

TEST(ParameterSetForces, WhatCannotBeSolvedGetsAnErrorText) {
  const struct Case {
    const char* name;
    void (*setup)(ParameterSet&);
    int32_t number;
    const char* text;
  } cases[] = {
      {"no anchor", [](ParameterSet& s) { s.place({}); }, 60014,
       " Die Dübelanordnung enthält keinen Dübel."},
      {"anchor outside",
       [](ParameterSet& s) {
         s.place({{0, 0}, {0, 151}});
       },
       200005, ": Dübel 2"},
      {"compression without plate",
       [](ParameterSet& s) {
         s.geometrie.SetTyp(1);
         s.geometrie.SetAnkerplatteVorhanden(false);
         s.place({{0, 0}});
         s.belastung.SetN(-1000);
       },
       60014, " Ohne Ankerplatte können weder Druckkräfte noch Biegemomente übertragen werden."},
      {"plate without width",
       [](ParameterSet& s) {
         s.geometrie.Setb(0);
         s.belastung.SetN(-1000);
       },
       60014, " Ohne Ankerplatte können weder Druckkräfte noch Biegemomente übertragen werden."},
      {"shear along every slot",
       [](ParameterSet& s) {
         s.place({{-100, 0}, {100, 0}});
         s.geometrie.SetLanglochvalue(3);
         s.belastung.SetVy(100);
       },
       60014, " Wegen der Langlöcher kann kein Dübel die Querkraft Vy aufnehmen."},
      {"torsion on one anchor",
       [](ParameterSet& s) {
         s.place({{0, 0}});
         s.belastung.SetMx(1000);
       },
       60014, " Die Dübel können das Torsionsmoment Mx nicht aufnehmen."},
      {"no diameter", [](ParameterSet& s) { s.record->SetShortPropValue_Double(0.0, 3); }, 60014,
       " Der Dübel hat keinen Durchmesser."},
      {"load not a number", [](ParameterSet& s) { s.belastung.SetMy(nan); }, 60014,
       " Die Eingabewerte sind ungültig."},
      {"position not a number",
       [](ParameterSet& s) {
         s.anchor(0).SetDPoint({nan, 0});
       },
       60014, " Die Eingabewerte sind ungültig."},
      {"offset overflows",
       [](ParameterSet& s) {
         s.geometrie.Setey(50);
         s.belastung.SetN(1e307);
       },
       60014, " Die Eingabewerte sind ungültig."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParameterSet set;
    set.belastung.SetN(1000);
    c.setup(set);
    EXPECT_EQ(set.run(), SetOutcome::Refused);
    EXPECT_EQ(set.ergebnis.GetFehlernummer(), c.number);
    EXPECT_EQ(set.ergebnis.GetFehlertext(), c.text);
    for (int32_t i = 0; i < set.duebel.GetCount(); ++i) EXPECT_EQ(set.anchor(i).GetKraft(0), 0.0);
  }
}

TEST(ParameterSetForces, ASetWithAnErrorTextIsLeftAlone) {
  ParameterSet set;
  set.belastung.SetN(1000);
  set.ergebnis.SetFehlertext("x");
  EXPECT_EQ(set.run(), SetOutcome::Skipped);
  EXPECT_EQ(set.anchor(0).GetKraft(0), 0.0);

  TUniversalList empty;
  EXPECT_EQ(distribute_actions(empty, set.record), SetOutcome::Skipped);
}

}  // namespace
}  // namespace anchor_forces
