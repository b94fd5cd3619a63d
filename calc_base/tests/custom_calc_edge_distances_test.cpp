#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "calc_base/custom_calc.h"
#include "calc_fixture.h"

namespace calc_base {
namespace {

using test_support::Anchor;
using test_support::AnchorLoads;
using test_support::Fixture;
using test_support::kLF;

constexpr int32_t kNone = std::numeric_limits<int32_t>::max();

TEST(EdgeDistance, IstDuebelZumRandBelastet) {
  const struct {
    AnchorLoads Loads;
    bool Left, Right, Bottom, Top;
  } kCases[] = {
      {{.ViVy = -1}, true, false, true, true},
      {{.ViVy = 1}, false, true, true, true},
      {{.ViVz = -1}, true, true, true, false},
      {{.ViVz = 1}, true, true, false, true},
      {{}, false, false, false, false},
      {{.ViVy = -500, .ViyMx = 500}, false, false, false, false},  // shares cancel
      {{.ViVz = 2, .VizMx = -3}, true, true, true, false},         // the torsion share counts
      {{.ViyMx = 1e-300}, false, true, true, true},                // exact, no zero tolerance
  };
  for (const auto& c : kCases) {
    Fixture f(1, {{0, 0, c.Loads}});
    const anchormodel::TCustomPrivateDuebel& a = *f.calc().Duebellist().GeTCustomPrivateDuebel(0);
    EXPECT_EQ(f.calc().IstDuebelZumRandBelastet(0, a, kLF), c.Left);
    EXPECT_EQ(f.calc().IstDuebelZumRandBelastet(1, a, kLF), c.Right);
    EXPECT_EQ(f.calc().IstDuebelZumRandBelastet(2, a, kLF), c.Bottom);
    EXPECT_EQ(f.calc().IstDuebelZumRandBelastet(3, a, kLF), c.Top);
    EXPECT_FALSE(f.calc().IstDuebelZumRandBelastet(4, a, kLF));
    EXPECT_FALSE(f.calc().IstDuebelZumRandBelastet(0, a, 0));  // load case 0 carries nothing
  }
}

// Three anchors: the first (-100, 50), one off the grid (0.25, -0.25), the last (100, -50);
// c1 = 100, c2 = 200, c3 = 300, c4 = 400. Left and top are measured from the first anchor,
// right and bottom from the last; the smallest distance is rounded up.
TEST(EdgeDistance, SmallestDistanceOfTheSelectedAnchors) {
  const struct {
    const char* Name;
    AnchorLoads First, Middle, Last;
    bool LeftOn;
    int32_t Left, Right, Bottom, Top;  // Z: Kraft not zero
    int32_t LeftQ, RightQ, BottomQ, TopQ;
  } kCases[] = {
      // Z: middle and last (negative force included). Left 100.25 + 100; right 0 + 200;
      // bottom 0 + 300; top 50.25 + 400.
      // Q: first toward left/bottom/top (y < 0), middle toward left/right/top (z > 0), last
      // toward right/bottom/top (y > 0). Left 0 + 100; right 0 + 200; bottom 0 + 300 (last);
      // top 0 + 400 (first).
      {"all edges on",
       {.ViVy = -100},
       {.Kraft = 500, .ViVz = 50},
       {.Kraft = -200, .ViVy = 100},
       true,
       201,
       200,
       300,
       451,
       100,
       200,
       300,
       400},
      {"left edge off",
       {.ViVy = -100},
       {.Kraft = 500, .ViVz = 50},
       {.Kraft = -200, .ViVy = 100},
       false,
       kNone,
       200,
       300,
       451,
       kNone,
       200,
       300,
       400},
      // Only the middle anchor: Z right 99.75 + 200, bottom 49.75 + 300; Q toward left,
      // right and top only.
      {"middle anchor only",
       {},
       {.Kraft = 1, .ViVz = 1},
       {},
       true,
       201,
       300,
       350,
       451,
       201,
       300,
       kNone,
       451},
      {"nothing selected",
       {},
       {},
       {},
       true,
       kNone,
       kNone,
       kNone,
       kNone,
       kNone,
       kNone,
       kNone,
       kNone},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    Fixture f(1, {{-100, 50, c.First}, {0.25, -0.25, c.Middle}, {100, -50, c.Last}});
    f.set().set_edge(test_support::kEdgeLeft, 100);
    f.set().set_edge(test_support::kEdgeRight, 200);
    f.set().set_edge(test_support::kEdgeBottom, 300);
    f.set().set_edge(test_support::kEdgeTop, 400);
    f.geometry().SetisRandLinks(c.LeftOn);
    TCustomCalc& calc = f.calc();
    EXPECT_EQ(calc.RandabstandLinksZ(kLF), c.Left);
    EXPECT_EQ(calc.RandabstandRechtsZ(kLF), c.Right);
    EXPECT_EQ(calc.RandabstandUntenZ(kLF), c.Bottom);
    EXPECT_EQ(calc.RandabstandObenZ(kLF), c.Top);
    EXPECT_EQ(calc.RandabstandLinksQ(kLF), c.LeftQ);
    EXPECT_EQ(calc.RandabstandRechtsQ(kLF), c.RightQ);
    EXPECT_EQ(calc.RandabstandUntenQ(kLF), c.BottomQ);
    EXPECT_EQ(calc.RandabstandObenQ(kLF), c.TopQ);
  }
}

TEST(EdgeDistance, NoAnchors) {
  Fixture f(0, {});
  for (auto edge : {test_support::kEdgeLeft, test_support::kEdgeRight, test_support::kEdgeBottom,
                    test_support::kEdgeTop})
    f.set().set_edge(edge, 100);
  TCustomCalc& calc = f.calc();
  EXPECT_EQ(calc.RandabstandLinksZ(kLF), kNone);
  EXPECT_EQ(calc.RandabstandObenQ(kLF), kNone);
  EXPECT_EQ(calc.BerechneAcn(kLF, 300), 0);
  EXPECT_EQ(calc.BerechneAcnPryout(kLF, 300), 0);
  int32_t cMax = -1;
  EXPECT_EQ(calc.AnzahlNaheRaenderZ(kLF, cMax, 1000), 0);
  EXPECT_EQ(cMax, 0);
}

// Near edges: the distances are |ceil(signed difference)|, the edge flags are not read (an edge
// that is off reads 10000), and a distance equal to the limit is not near.
TEST(NearEdges, CountAndLargestNearDistance) {
  constexpr AnchorLoads kBoth{.Kraft = 1, .Querkraft = 1};
  const std::vector<Anchor> kSingle = {{0, 0, kBoth}};
  // The middle anchor alone is loaded: left |ceil(-50 - 0.6 - 100)| = 150 (rounded down),
  // right ceil(100 + 50 - 0.6) = 150, bottom |ceil(0 - 0.6 - 100)| = 100, top
  // ceil(100 + 0 - 0.6) = 100.
  const std::vector<Anchor> kMiddle = {{-50, 0, {}}, {0.6, 0.6, kBoth}, {50, 0, {}}};
  const struct {
    const char* Name;
    std::vector<Anchor> Anchors;
    int32_t c1, c2, c3, c4;  // 0: edge off
    double Limit;
    int32_t Count, cMax;
  } kCases[] = {
      {"no near edge", kSingle, 0, 0, 0, 0, 150, 0, 0},
      {"left", kSingle, 100, 0, 0, 0, 150, 1, 100},
      {"left and right", kSingle, 100, 120, 0, 0, 150, 2, 120},
      {"three", kSingle, 100, 120, 80, 0, 150, 3, 120},
      {"four", kSingle, 100, 120, 80, 140, 150, 4, 140},
      {"top equal to the limit", kSingle, 100, 120, 80, 150, 150, 3, 120},
      {"edges off read 10000", kSingle, 0, 0, 0, 0, 10000.5, 4, 10000},
      {"rounded distances", kMiddle, 100, 100, 100, 100, 150.5, 4, 150},
      {"rounded distances at the limit", kMiddle, 100, 100, 100, 100, 150, 2, 100},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    Fixture f(1, c.Anchors);
    if (c.c1) f.set().set_edge(test_support::kEdgeLeft, c.c1);
    if (c.c2) f.set().set_edge(test_support::kEdgeRight, c.c2);
    if (c.c3) f.set().set_edge(test_support::kEdgeBottom, c.c3);
    if (c.c4) f.set().set_edge(test_support::kEdgeTop, c.c4);
    int32_t cMax = -1;
    EXPECT_EQ(f.calc().AnzahlNaheRaenderZ(kLF, cMax, c.Limit), c.Count);
    EXPECT_EQ(cMax, c.cMax);
    cMax = -1;
    EXPECT_EQ(f.calc().AnzahlNaheRaenderQ(kLF, cMax, c.Limit), c.Count);
    EXPECT_EQ(cMax, c.cMax);
  }
}

TEST(NearEdges, SelectionByPositiveForce) {
  // Tension only: the shear variant sees no anchor; a negative force is not selected either.
  Fixture f(1, {{0, 0, {.Kraft = 10, .Querkraft = -10}}});
  f.set().set_edge(test_support::kEdgeLeft, 100);
  int32_t cMax = -1;
  EXPECT_EQ(f.calc().AnzahlNaheRaenderZ(kLF, cMax, 150), 1);
  EXPECT_EQ(cMax, 100);
  EXPECT_EQ(f.calc().AnzahlNaheRaenderQ(kLF, cMax, 150), 0);
  EXPECT_EQ(cMax, 0);
}

}  // namespace
}  // namespace calc_base
