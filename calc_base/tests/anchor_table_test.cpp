// While a run holds the anchors, every routine of the base reads them from the held table: its
// answers must be the views' answers to the last bit, and once the hold ends the routines read
// the views again.

#include "calc_base/anchor_table.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

#include "anchormodel/anchor_layout.h"
#include "calc_base/custom_calc.h"
#include "payload_builder.h"

namespace calc_base {
namespace {

using test_support::AnchorLoads;
using test_support::ParameterSet;

// The base's routines over the anchors, held or not.
class Probe : public TCustomCalc {
 public:
  using TCustomCalc::HeldAnchors;
  using TCustomCalc::single_anchor_edge_distance;

  // Every answer of the routines that read the anchors, for the load cases 0 to 3 (3 reads as
  // nothing) and the edge codes 0 to 4, as bits.
  std::vector<uint64_t> answers() const {
    std::vector<uint64_t> bits;
    auto add = [&bits](double Value) { bits.push_back(std::bit_cast<uint64_t>(Value)); };
    for (uint8_t LF = 0; LF <= 3; ++LF) {
      add(MaxDuebelKraft(LF));
      add(MaxDuebelQuerkraft(LF));
      add(SummeZugkraefte(LF));
      add(SchwerpunktZugkraefte(LF).x), add(SchwerpunktZugkraefte(LF).y);
      add(SchwerpunktZugDuebel(LF).x), add(SchwerpunktZugDuebel(LF).y);
      add(smallest_edge_distance_z(LF)), add(smallest_edge_distance_q(LF));
      for (const double s : {120.0, 300.0}) {
        add(BerechneAcn(LF, s)), add(BerechneAcnPryout(LF, s));
        int32_t c_max = 0;
        add(AnzahlNaheRaenderQ(LF, c_max, s)), add(c_max);
        add(AnzahlNaheRaenderZ(LF, c_max, s)), add(c_max);
      }
      for (uint8_t edge = 0; edge <= 4; ++edge) {
        add(SchwerpunktQuerDuebel(LF, edge).x), add(SchwerpunktQuerDuebel(LF, edge).y);
        double sy = 0, sz = 0, angle = 0, resultant = 0;
        const cad::TPoint2D line = WirkungslinieQuerkraft(LF, edge, sy, sz);
        add(line.x), add(line.y), add(sy), add(sz);
        QuerkraftWinkel(LF, edge, angle, resultant);
        add(angle), add(resultant);
        add(PsiEcV(LF, edge, 150));
        add(BerechneAcv(LF, edge, 180, 250, 90, 400, 120));
      }
    }
    for (int32_t i = 0; i < anchor_count(); ++i) {
      add(single_anchor_area(i, 300)), add(single_anchor_edge_distance(i));
    }
    return bits;
  }
};

// Layout Typ with its anchors placed, the edges near, and loads of every sign, zeros included,
// drawn from Seed in every load case.
void fill(ParameterSet& Set, uint8_t Typ, uint32_t Seed) {
  Set.geometry().SetTyp(Typ);
  Set.geometry().Setb(240), Set.geometry().Setd(180);
  Set.geometry().Setb1(60), Set.geometry().Setb4(80), Set.geometry().Setd1(60);
  Set.geometry().Setd4(120), Set.geometry().SetDicke(160);
  Set.set_edge(test_support::kEdgeLeft, 90);
  Set.set_edge(test_support::kEdgeRight, 300);
  Set.set_edge(test_support::kEdgeBottom, 140);
  anchormodel::ErzeugeDuebelpositionen(Set.geometry(), Set.anchors());
  std::mt19937 rng(Seed);
  std::uniform_int_distribution<int> value(-3, 3);
  auto draw = [&] { return value(rng) * 750.0; };
  for (int32_t i = 0; i < Set.anchors().GetCount(); ++i)
    for (uint8_t LF = 0; LF < 3; ++LF)
      Set.set_loads(i, LF, AnchorLoads{draw(), draw(), draw(), draw(), draw(), draw()});
}

TEST(HeldAnchors, RoutinesAnswerAsTheViewsDo) {
  for (const uint8_t typ : {1, 2, 6, 9, 14, 15}) {
    for (uint32_t seed = 1; seed <= 4; ++seed) {
      test_support::ErrorSwitchGuard switches;
      ParameterSet set;
      fill(set, typ, seed);
      test_support::ProductRecord record;
      const auto probe = CreateCalc<Probe>(set.list(), record.get());
      const std::vector<uint64_t> by_views = probe->answers();
      {
        const Probe::HeldAnchors held(*probe);
        EXPECT_EQ(probe->answers(), by_views) << "layout " << int{typ} << ", seed " << seed;
      }
      // Once the hold has ended, a changed anchor counts, and so does a changed edge.
      set.set_loads(0, 0, AnchorLoads{99999, 0, 0, 0, 0, 0});
      EXPECT_EQ(probe->MaxDuebelKraft(0), 99999) << "layout " << int{typ};
      set.set_edge(test_support::kEdgeLeft, 45);
      EXPECT_EQ(probe->single_anchor_edge_distance(0), 45) << "layout " << int{typ};
    }
  }
}

}  // namespace
}  // namespace calc_base
