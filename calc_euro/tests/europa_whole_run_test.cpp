// Whole runs of the European method: one payload per layout (1, 2 and 6) handed to Kalvento.so's
// calc, every utilisation and MaxAuslastung read back from the returned bytes and compared with
// values worked out by hand beside each row. The anchor forces are set as the further
// calculation library puts them in for a rigid plate (N/n, V/n, torsion by the polar moment).
//
// Shared by the three runs: fck,cube 25 (√ = 5), hef 100 (hef^1.5 = 1000), temperatures 40/24,
// no fire, and the product of whole_run_product().

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "anchormodel/anchor_layout.h"
#include "anchormodel/calc_payload_layout.h"
#include "anchormodel/result_view.h"
#include "calc_base/tests/calc_stream_buffer.h"
#include "calc_euro/tests/kalvento_library.h"
#include "calc_euro/tests/shared_builders.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "platform/stream.h"

namespace calc_euro {
namespace {

using test_support::AnchorLoads;
using test_support::CalcStreamBuffer;
using test_support::ParameterSet;
using test_support::Payload;
using test_support::ProductRecord;

// d 12, hef 100, NRk,s 40 kN (γMs 1.5), NRk,p 40/24 thick: cracked 24 kN, uncracked 30 kN
// (γMp 1.5), c_cr,N 150, s_cr,N 300, γMc 1.5; splitting sets thick cracked N0 30 kN / s 300 /
// c 150 and thick uncracked N0 50 kN / c 150 / s 300 (γMsp 1.5); VRk,s 20 kN (γMs 1.25),
// M0Rk,s 100 N·m (γMs 1.25), k 2, γMc of pry-out and edge 1.5, l_f 100, d_nom 12. No member
// thickness limit (every member is thick), no maximum set, neither bond nor cone splitting.
ProductRecord whole_run_product() {
  ProductRecord record(1002, 7, "Verbundanker M12");
  record.set_double(3, 12).set_double(20, 100).set_double(43, 40).set_double(44, 1.5);
  record.set_double(185, 24).set_double(186, 30).set_double(85, 1.5);
  record.set_double(82, 150).set_double(83, 300).set_double(84, 1.5);
  record.set_double(61, 30).set_double(62, 300).set_double(63, 150);
  record.set_double(64, 50).set_double(65, 150).set_double(66, 300).set_double(86, 1.5);
  record.set_double(99, 20).set_double(100, 1.25).set_double(101, 100).set_double(102, 1.25);
  record.set_double(103, 2).set_double(107, 1.5).set_double(105, 100).set_double(106, 12);
  return record;
}

// The plate's bounding rectangle and spacings; ErzeugeDuebelpositionen places the anchors.
struct Plate {
  int32_t b, d, b1, b2, b3, b4, d1, d2, d3, d4;
};

void place_anchors(ParameterSet& Set, uint8_t Typ, const Plate& P) {
  anchormodel::TCustomGeometrie& g = Set.geometry();
  g.SetTyp(Typ);
  g.Setb(P.b), g.Setd(P.d);
  g.Setb1(P.b1), g.Setb2(P.b2), g.Setb3(P.b3), g.Setb4(P.b4);
  g.Setd1(P.d1), g.Setd2(P.d2), g.Setd3(P.d3), g.Setd4(P.d4);
  anchormodel::ErzeugeDuebelpositionen(g, Set.anchors());
}

// C20/25 as the driver sets it (PsiBeton 1), the temperatures of the 40/24 range.
void concrete(ParameterSet& Set, bool Gerissen) {
  Set.material().SetFck_cube(25);
  Set.material().SetPsiBeton(1);
  Set.material().SetGerissen(Gerissen);
  Set.loads().SetTemperaturShort(40);
  Set.loads().SetTemperaturLong(24);
}

struct Utilisations {
  double Stahlversagen, Herausziehen, Betonausbruch, Spalten;
  double StahlversagenQ, StahlversagenQH, BetonausbruchQ, BetonausbruchQDuebel, BetonkantenbruchQ;
  double Interaktion, MaxAuslastung;
};

// Hands the payload to calc and reads the utilisations of its one parameter set back.
Utilisations run_calc(Payload& P) {
  CalcStreamBuffer buffer(test_support::payload_bytes(P));
  const CalcFunction calc = test_support::kalvento_calc();
  if (!calc) throw std::runtime_error("Kalvento.so not loaded");
  if (calc(buffer.stream()) != 0) throw std::runtime_error("calc failed");

  objectlist::TUniversalList list;
  platform::TMemoryStream stream(buffer.bytes());
  if (!list.LoadFrom_ExternMemoryStream(stream, "", false))
    throw std::runtime_error("calc wrote no object list");
  objectlist::TUniversalList* set = list.SearchObjectByTypID(anchormodel::kLoadCaseNodeTypID, true)
                                        ->GetChildList()
                                        ->Get(0)
                                        ->GetChildList()
                                        ->Get(0)
                                        ->GetChildList();
  anchormodel::TCustomErgebnis r(set);
  if (!r.LoadErgebnisFromUniList(set)) throw std::runtime_error("no result object");
  return {r.GetMaxAuslastung_Stahlversagen(),
          r.GetMaxAuslastung_Herausziehen(),
          r.GetMaxAuslastung_Betonausbruch(),
          r.GetMaxAuslastung_Spalten(),
          r.GetMaxAuslastung_StahlversagenQ(),
          r.GetMaxAuslastung_StahlversagenQH(),
          r.GetMaxAuslastung_BetonausbruchQ(),
          r.GetMaxAuslastung_BetonausbruchQDuebel(),
          r.GetMaxAuslastung_BetonkantenbruchQ(),
          r.GetInteraktion(),
          r.GetMaxAuslastung()};
}

// Hand values are given to four decimals of a percent.
constexpr double kTolerance = 1e-3;

void expect_utilisations(const Utilisations& Actual, const Utilisations& Expected) {
  const struct {
    const char* name;
    double actual, expected;
  } kRows[] = {
      {"steel, tension", Actual.Stahlversagen, Expected.Stahlversagen},
      {"pull-out", Actual.Herausziehen, Expected.Herausziehen},
      {"concrete cone", Actual.Betonausbruch, Expected.Betonausbruch},
      {"splitting", Actual.Spalten, Expected.Spalten},
      {"steel, shear", Actual.StahlversagenQ, Expected.StahlversagenQ},
      {"steel, shear with lever arm", Actual.StahlversagenQH, Expected.StahlversagenQH},
      {"pry-out, group", Actual.BetonausbruchQ, Expected.BetonausbruchQ},
      {"pry-out, single anchor", Actual.BetonausbruchQDuebel, Expected.BetonausbruchQDuebel},
      {"concrete edge", Actual.BetonkantenbruchQ, Expected.BetonkantenbruchQ},
      {"interaction", Actual.Interaktion, Expected.Interaktion},
      {"MaxAuslastung", Actual.MaxAuslastung, Expected.MaxAuslastung},
  };
  for (const auto& row : kRows) EXPECT_NEAR(row.actual, row.expected, kTolerance) << row.name;
}

class EuropaWholeRun : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(test_support::kalvento_calc(), nullptr) << dlerror(); }
  const ProductRecord product_ = whole_run_product();
  Payload payload_{product_.get()};
  ParameterSet& set_ = payload_.add_parameter_set();
};

// Layout 1: one anchor at (0, 0), 100 mm from the left edge (the other edges 10000 mm away and
// not declared), member 200 mm thick, uncracked. Design values: N 10 kN, Vy −5 kN toward the
// left edge. Stand-off installation: lever arm e 10, αM 2, not clamped.
TEST_F(EuropaWholeRun, Layout1SingleAnchorNearAnEdge) {
  // b = 0 + 100 + 100 + 0 and d likewise: xL = −100 + 100 = 0, yB = −100 + 100 = 0.
  place_anchors(set_, 1, {200, 200, 0, 100, 100, 0, 0, 100, 100, 0});
  set_.geometry().SetDicke(200);
  set_.set_edge(test_support::kEdgeLeft, 100);
  set_.geometry().Sete(10);
  set_.geometry().SetAlpham(2);
  set_.geometry().SetKlemmung(false);
  concrete(set_, false);
  set_.loads().SetBemessungswerte(true);
  set_.loads().SetN(10000);
  set_.loads().SetVy(-5000);
  set_.set_loads(0, 0, AnchorLoads{.Kraft = 10000, .Querkraft = 5000, .ViVy = -5000});

  expect_utilisations(
      run_calc(payload_),
      {
          // Nsdh 10000 N: 10000·0.1 / (40 / 1.5) = 1000 / 26.667 = 37.5 %.
          .Stahlversagen = 37.5,
          // NRk,p uncracked 40/24 = 30 kN: 1000 / (1 · 30 / 1.5) = 1000 / 20 = 50 %.
          .Herausziehen = 50.0,
          // One near edge (left 100 < c_cr,N 150), so the cone formula: N0 = 10.1·5·0.001·1000 =
          // 50.5 kN. Square 300 × 300 cut 100 mm left of the anchor: 250 × 300 → Acn 750,
          // Acn0 900. ψs = 0.7 + 0.3·100/150 = 0.9; ψre 1; ψec 1 (one anchor).
          // NRk,c = 50.5·750/900·0.9 = 37.875 kN; 1000 / (37.875 / 1.5) = 39.6040 %.
          .Betonausbruch = 39.6040,
          // Needed: 1.2·c_cr,sp = 180 ≥ c1 100. Uncracked thick set: N0 50, s 300, c 150.
          // Acn 750 / 900, ψs 0.9, ψre 1, ψec 1, ψh = (200 / 200)^0.67 = 1.
          // NRk,sp = 50·750/900·0.9 = 37.5 kN; 1000 / (37.5 / 1.5) = 40 %.
          .Spalten = 40.0,
          // Vsdh 5000 N: 500 / (20 / 1.25) = 500 / 16 = 31.25 %.
          .StahlversagenQ = 31.25,
          // Tension steel 37.5 %: M = (1 − 0.375)·100 = 62.5 N·m; l = 10 + 12/2 = 16 mm;
          // VRk,s,M = 62.5·2 / 16 = 7.8125 kN; 500 / (7.8125 / 1.25) = 500 / 6.25 = 80 %.
          .StahlversagenQH = 80.0,
          // V = |Vy| 5000 N; the shear anchor's area as the cone's, 750 / 900, ψs 0.9;
          // NRk,c = 750/900·50.5·0.9·1·1 = 37.875; VRk,cp = 2·37.875 = 75.75 kN;
          // 500 / (75.75 / 1.5) = 500 / 50.5 = 9.9010 %.
          .BetonausbruchQ = 9.9010,
          // The single anchor has no neighbour: the same area 750, c_min 100, ψs 0.9: 9.9010 %.
          .BetonausbruchQDuebel = 9.9010,
          // Left edge, c = c' = 100 (the other edges are not declared). α = 0.1·(100/100)^0.5 =
          // 0.1; β = 0.1·(12/100)^0.2 = 0.065439. V0 = 2.4·12^0.1·100^β·5·100^1.5
          // = 2.4·1.282089·1.351692·5000 = 20795.88 N. Acv = (150 + 0 + 150)·min(150, 200)·0.01
          // = 450 = Acv0 (100·100·0.045). ψs 1, ψh = max((150/200)^0.5, 1) = 1, shear straight
          // at the edge: ψα 1, ψec 1, ψre 1 (uncracked).
          // 5000·100 / (20795.88 / 1.5) = 36.0648 %.
          .BetonkantenbruchQ = 36.0648,
          // βN = 50 % (pull-out), βV = 80 % (lever arm): not steel in both, so
          // min(0.5^1.5 + 0.8^1.5, (0.5 + 0.8) / 1.2) = min(1.069095, 1.083333) → 106.9095 %.
          .Interaktion = 106.9095,
          .MaxAuslastung = 106.9095,
      });
}

// Layout 2: two anchors 200 mm apart in a row 100 mm from the bottom edge, member 250 mm
// thick, cracked with crack-limiting reinforcement and edge reinforcement (Randbewehrung 2).
// Characteristic loads, three load cases: G = 2·P and Q = 0.2·P of one pattern P (N 5 kN acting
// 20 mm right of the anchors' centroid, so the anchors take 2 and 3 kN; Vy 2.4 kN; Vz −3.2 kN
// toward the bottom edge). LF 0 = 1.35·2 + 1.5·0.2 = 3·P, LF 1 = 2 + 0.3 = 2.3·P and
// LF 2 = 1.35·2 = 2.7·P: every check scales with the load, so LF 0 governs every one.
TEST_F(EuropaWholeRun, Layout2PairInThreeLoadCases) {
  // b = 200 + 50 + 50 + 0: xL = −150 + 50 = −100, xR = 150 − 50 = 100; yB = −100 + 100 = 0.
  place_anchors(set_, 2, {300, 200, 200, 50, 50, 0, 0, 100, 100, 0});
  set_.geometry().SetDicke(250);
  set_.set_edge(test_support::kEdgeBottom, 100);
  concrete(set_, true);
  set_.material().SetBewehrungRBO3vorh(true);
  set_.material().SetRandbewehrung(2);
  anchormodel::TCustomBelastung& loads = set_.loads();
  loads.SetBemessungswerte(false);
  loads.SetNg(10000), loads.SetNq(1000);
  loads.SetVyg(4800), loads.SetVyq(480);
  loads.SetVzg(-6400), loads.SetVzq(-640);
  const double factor[3] = {3.0, 2.3, 2.7};
  for (uint8_t LF = 0; LF < 3; ++LF) {
    const double f = factor[LF];
    const AnchorLoads shear{.Querkraft = 2000 * f, .ViVy = 1200 * f, .ViVz = -1600 * f};
    AnchorLoads left = shear, right = shear;
    left.Kraft = 2000 * f;
    right.Kraft = 3000 * f;
    set_.set_loads(0, LF, left);
    set_.set_loads(1, LF, right);
  }

  expect_utilisations(
      run_calc(payload_),
      {
          // Nsdh = 3·3000 = 9000 N (LF 0): 900 / (40 / 1.5) = 33.75 %.
          .Stahlversagen = 33.75,
          // NRk,p cracked 40/24 = 24 kN: 900 / (24 / 1.5) = 900 / 16 = 56.25 %.
          .Herausziehen = 56.25,
          // LF 0: Nsdg 15000 N. Centroid of the forces (−100·6000 + 100·9000) / 15000 = 20,
          // of the anchors 0: ex = 20, ψec = 1 / (1 + 40/300) = 15/17. One near edge (bottom
          // 100), cracked: N0 = 7.2·5·0.001·1000 = 36 kN. Squares [−250, 250] × [−150, 150]
          // cut at y = −100: 500 × 250 → Acn 1250, Acn0 900. ψs = 0.9, ψre 1.
          // NRk,c = 36·1250/900·0.9·15/17 = 675/17 = 39.7059 kN;
          // 1500 / (39.7059 / 1.5) = 56.6667 %.
          .Betonausbruch = 56.6667,
          // Needed (1.2·150 = 180 ≥ c3 100), but cracked with crack-limiting reinforcement: 0 %.
          .Spalten = 0.0,
          // Vsdh = 3·2000 = 6000 N: 600 / (20 / 1.25) = 37.5 %.
          .StahlversagenQ = 37.5,
          // No lever arm (e 0): 0 %.
          .StahlversagenQH = 0.0,
          // V = √(7200² + 9600²) = 12000 N. Both anchors take shear: Acn 1250 / 900, c_min 100,
          // ψs 0.9, ψre 1 of the cone: NRk,c = 1250/900·36·0.9 = 45; VRk,cp = 90 kN;
          // 1200 / (90 / 1.5) = 20 %.
          .BetonausbruchQ = 20.0,
          // Anchor 1 (6000 N): its square [−250, 50] less the neighbour's 200 × 300 rectangle
          // [0, 200] leaves [−250, 0] × [−150, 150], cut at y = −100: 250 × 250 → 625.
          // c_min 100, ψs 0.9: N = 36·625/900·0.9 = 22.5, V = 45 kN;
          // 600 / (45 / 1.5) = 20 %. Anchor 2 mirrors it and does not exceed it.
          .BetonausbruchQDuebel = 20.0,
          // Bottom edge, c = c' = 100: α 0.1, β 0.065439, cracked k1 1.7:
          // V0 = 1.7·1.282089·1.351692·5000 = 14730.41 N. Acv = (150 + min(200, 300) + 150)·
          // min(150, 250)·0.01 = 750, Acv0 450. Angle: (Sy, Sz) = (7200, −9600) has the direction
          // 306.87°, + 90 → 36.87° (cos 0.8, sin 0.6): ψα = √(1 / (0.64 + 0.24²)) = 1.197283.
          // ψs 1, ψh = max((150/250)^0.5, 1) = 1, ψec 1 (the line of action passes through the
          // centroid), ψre 1.2 (cracked, Randbewehrung 2).
          // VRk,c = 750/450·14730.41·1.197283·1.2 = 35272.94 N;
          // 12000·100 / (35272.94 / 1.5) = 51.0306 %.
          .BetonkantenbruchQ = 51.0306,
          // βN = 56.6667 % (cone), βV = 51.0306 % (edge):
          // min(0.566667^1.5 + 0.510306^1.5, 1.076973 / 1.2) = min(0.791112, 0.897477).
          .Interaktion = 79.1112,
          .MaxAuslastung = 79.1112,
      });
}

// Layout 6: a 2 × 2 group, spacing 150, 100 mm from the left edge, member 200 mm thick,
// uncracked. Design values: N 20 kN centric, Vy −8 kN toward the left edge, torsion
// Mx 0.3 kN·m. Each anchor takes 5 kN tension and −2 kN in y; the torsion gives each anchor
// Mx·r / Σr² with Σr² = 4·(75² + 75²) = 45000, i.e. 300000 / 45000 = 6.667 N/mm times
// (−y, x): ±500 N in y and in z.
TEST_F(EuropaWholeRun, Layout6GroupNearAnEdgeWithTorsion) {
  // b = 150 + 75 + 75 + 0: xL = −75, xR = 75; yT = 75, yB = −75.
  place_anchors(set_, 6, {300, 300, 150, 75, 75, 0, 150, 75, 75, 0});
  set_.geometry().SetDicke(200);
  set_.set_edge(test_support::kEdgeLeft, 100);
  concrete(set_, false);
  set_.loads().SetBemessungswerte(true);
  set_.loads().SetN(20000);
  set_.loads().SetVy(-8000);
  set_.loads().SetMx(300000);
  // Anchors 1 (−75, 75), 2 (75, 75), 3 (−75, −75), 4 (75, −75).
  const double torsion_y[4] = {-500, -500, 500, 500};
  const double torsion_z[4] = {-500, 500, -500, 500};
  for (int32_t i = 0; i < 4; ++i) {
    const double y = -2000 + torsion_y[i];
    set_.set_loads(i, 0,
                   AnchorLoads{.Kraft = 5000,
                               .Querkraft = std::hypot(y, torsion_z[i]),
                               .ViVy = -2000,
                               .ViyMx = torsion_y[i],
                               .VizMx = torsion_z[i]});
  }

  expect_utilisations(
      run_calc(payload_),
      {
          // Nsdh 5000 N: 500 / (40 / 1.5) = 18.75 %.
          .Stahlversagen = 18.75,
          // 500 / (30 / 1.5) = 25 %.
          .Herausziehen = 25.0,
          // Nsdg 20000 N, centric: ψec 1. One near edge: N0 50.5 kN. Squares [−225, 225]²
          // cut at x = −75 − 100 = −175: 400 × 450 → Acn 1800, Acn0 900. ψs 0.9, ψre 1.
          // NRk,c = 50.5·2·0.9 = 90.9 kN; 2000 / (90.9 / 1.5) = 33.0033 %.
          .Betonausbruch = 33.0033,
          // Needed (c1 100 ≤ 180). Uncracked set: 50·1800/900·0.9·1·1·(200/200)^0.67 = 90 kN;
          // 2000 / (90 / 1.5) = 33.3333 %.
          .Spalten = 33.3333,
          // Anchors 1 and 2 take √(2500² + 500²) = 2549.51 N: 254.951 / 16 = 15.9344 %.
          .StahlversagenQ = 15.9344,
          .StahlversagenQH = 0.0,
          // V = 8000 N (the torsion adds no resultant). Area 1800 / 900, c_min 100, ψs 0.9:
          // NRk,c = 2·50.5·0.9 = 90.9, VRk,cp = 181.8 kN; 800 / (181.8 / 1.5) = 6.6007 %.
          .BetonausbruchQ = 6.6007,
          // Anchor 1 (−75, 75): its square [−225, 75] × [−75, 225] less anchor 2's rectangle
          // [0, 150] × [−75, 225] and anchor 3's [−225, 75] × [−150, 0] leaves [−225, 0] × [0,
          // 225], cut at x = −175: 175 × 225 → 393.75. c_min 100, ψs 0.9: N = 50.5·393.75/900·0.9
          // = 19.884375, V = 39.76875 kN; 254.951 / (39.76875 / 1.5) = 9.6163 %. Anchor 2 keeps 225
          // × 225 at 250 mm from the edge (ψs 1): 28.40625·2 = 56.8125 kN, 6.73 %; anchors 3 and 4
          // take only 1581 N.
          .BetonausbruchQDuebel = 9.6163,
          // Left edge, c' = 100: V0 = 20795.88 N (as in layout 1). Sy = Σ negative y shares =
          // 2·(−2500) + 2·(−1500) = −8000; Sz = z shares of anchors 1 and 3, the ones that face
          // the left edge: −1000. V = √65·1000 = 8062.26 N at atan(1/8) = 7.125° to the normal:
          // ψα = √(1 / (64/65 + (1/65)/6.25)) = √(65 / 64.16) = 1.006525.
          // Line of action: y = (−2500·75·2 + −1500·(−75)·2) / −8000 = 18.75, x = −75; centroid
          // of anchors 1 and 3 (−75, 0): e = |−8000·18.75| / 8062.26 = 18.6052;
          // ψec = 1 / (1 + 2·18.6052/300) = 0.889652. Acv = (150 + min(150, 300) + 150)·150·0.01
          // = 675, Acv0 450; ψs 1, ψh 1, ψre 1.
          // VRk,c = 675/450·20795.88·1.006525·0.889652 = 27932.72 N;
          // 8062.26·100 / (27932.72 / 1.5) = 43.2947 %.
          .BetonkantenbruchQ = 43.2947,
          // βN = 33.3333 % (splitting), βV = 43.2947 % (edge):
          // min(0.333333^1.5 + 0.432947^1.5, 0.766280 / 1.2) = min(0.477324, 0.638567).
          .Interaktion = 47.7324,
          .MaxAuslastung = 47.7324,
      });
}

}  // namespace
}  // namespace calc_euro
