#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "calc_base/custom_calc.h"
#include "calc_fixture.h"
#include "platform/exception.h"

namespace calc_base {
namespace {

using test_support::Anchor;
using test_support::AnchorLoads;
using test_support::Fixture;
using test_support::kEdgeBottom;
using test_support::kEdgeLeft;
using test_support::kLF;

constexpr AnchorLoads kTension{.Kraft = 1000};
constexpr AnchorLoads kShear{.Querkraft = 1000};
constexpr AnchorLoads kUnloaded{};

TEST(ProjectedArea, TensionAndPryout) {
  const struct {
    const char* Name;
    std::vector<Anchor> Anchors;
    int32_t c1, c3;  // 0: edge off (reads 10000)
    double s, Acn, AcnPryout;
  } kCases[] = {
      {"one anchor far from the edges", {{0, 0, kTension}}, 0, 0, 300, 900, 0},
      {"two squares overlapping count once",
       {{-50, 0, kTension}, {50, 0, kTension}},
       0,
       0,
       300,
       1200,
       0},
      {"cut 100 mm left of the anchor", {{0, 0, kTension}}, 100, 0, 300, 750, 0},
      {"no anchor with positive force",
       {{0, 0, {.Kraft = -10}}, {50, 0, kUnloaded}},
       0,
       0,
       300,
       0,
       0},
      {"no anchor at all", {}, 100, 100, 300, 0, 0},
      // The member is measured from the first anchor even when only the middle one is loaded:
      // left side at -100 - 20 cuts the square -150..150 by 30 mm.
      {"member from the first anchor",
       {{-100, 0, kUnloaded}, {0, 0, kTension}, {100, 0, kUnloaded}},
       20,
       0,
       300,
       810,
       0},
      // ... and the bottom side from the last: -120 - 10 = -130 cuts the union of the squares
      // (y -250..250) to 380 mm.
      {"member from the last anchor",
       {{0, 100, kShear}, {0, -100, kShear}, {0, -120, kUnloaded}},
       0,
       10,
       300,
       0,
       300 * 380 / 100.0},
      {"pry-out takes the positive shears",
       {{0, 0, kShear}, {400, 0, {.Querkraft = -5}}},
       0,
       0,
       200,
       0,
       400},
      // Corners round half to even: h = 12.5 gives -12..12, 24 grid units a side.
      {"corners round half to even",
       {{0, 0, {.Kraft = 1, .Querkraft = 1}}},
       0,
       0,
       0.25,
       24 * 1e-6 * 24,
       24 * 1e-6 * 24},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    Fixture f(9, c.Anchors);
    if (c.c1) f.set().set_edge(kEdgeLeft, c.c1);
    if (c.c3) f.set().set_edge(kEdgeBottom, c.c3);
    EXPECT_NEAR(f.calc().BerechneAcn(kLF, c.s), c.Acn, 1e-9);
    EXPECT_NEAR(f.calc().BerechneAcnPryout(kLF, c.s), c.AcnPryout, 1e-9);
    // Load case 0 carries nothing.
    EXPECT_EQ(f.calc().BerechneAcn(0, c.s), 0);
  }
}

TEST(ProjectedArea, ACornerOffTheIntegerGridIsRefused) {
  for (double x : {3e7, -3e7, std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(x);
    Fixture f(1, {{x, 0, kTension}});
    EXPECT_THROW(f.calc().BerechneAcn(kLF, 300), platform::EMathError);
  }
}

// The edge-failure area (A + M + B) * min(1.5 c, Dicke) * 0.01.
// The share of each anchor: the part of its square nearer to it than to any other anchor.
class ShareProbe : public TCustomCalc {
 public:
  using TCustomCalc::single_anchor_area;
};

TEST(SingleAnchorShare, CutAtTheMiddleLineTowardEveryNeighbour) {
  const struct {
    const char* Name;
    uint8_t Typ;
    std::vector<Anchor> Anchors;
    std::vector<double> Shares;  // s = 300, far from the edges
  } kCases[] = {
      {"one row: cut at the middle", 2, {{0, 0, kShear}, {100, 0, kUnloaded}}, {600, 600}},
      {"one column: cut at the middle", 3, {{0, 100, kUnloaded}, {0, 0, kShear}}, {600, 600}},
      // The middle line x + y = 100 cuts a triangle of 200 x 200 / 2 off each square.
      {"diagonal pair", 6, {{0, 0, kShear}, {100, 100, kShear}}, {700, 700}},
      // Apex (50, 100): kept above y = (125 - x) / 2 and y = (x + 25) / 2, which run from
      // 112.5 at the square's sides to 37.5 under the apex: 900 - 375 = 525. Base anchors: cut
      // at x = 50 by the other and under x + 2 y = 125 (or 2 y - x = 25) by the apex:
      // 200 x (150 + (137.5 + 37.5) / 2) = 47500.
      {"triangle, apex on top",
       14,
       {{50, 100, kShear}, {0, 0, kShear}, {100, 0, kShear}},
       {525, 475, 475}},
      {"triangle, apex below",
       15,
       {{0, 100, kShear}, {100, 100, kShear}, {50, 0, kShear}},
       {475, 475, 525}},
      // Each cell of a full grid is the rectangle between the middles of its row and column:
      // the middle line toward a diagonal neighbour only touches its corner.
      {"2 x 2",
       6,
       {{0, 100, kShear}, {100, 100, kShear}, {0, 0, kShear}, {100, 0, kShear}},
       {400, 400, 400, 400}},
      {"a neighbour too far to cut", 6, {{0, 0, kShear}, {400, 300, kShear}}, {900, 900}},
      {"a neighbour far off", 6, {{0, 0, kShear}, {3000, -2000, kShear}}, {900, 900}},
      {"a neighbour at the same place cuts nothing",
       6,
       {{0, 0, kShear}, {0, 0, kShear}},
       {900, 900}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    test_support::ErrorSwitchGuard switches;
    test_support::ParameterSet set;
    set.geometry().SetTyp(c.Typ);
    for (size_t i = 0; i < c.Anchors.size(); ++i) {
      set.add_anchor(c.Anchors[i].x, c.Anchors[i].y);
      set.set_loads(static_cast<int32_t>(i), kLF, c.Anchors[i].Loads);
    }
    test_support::ProductRecord record;
    const auto probe = CreateCalc<ShareProbe>(set.list(), record.get());
    for (size_t i = 0; i < c.Shares.size(); ++i)
      EXPECT_NEAR(probe->single_anchor_area(static_cast<int32_t>(i), 300), c.Shares[i], 1e-9)
          << "anchor " << i;
  }
}

TEST(EdgeFailureArea, SideTermsAndHeight) {
  const struct {
    const char* Name;
    uint8_t Edge;
    int32_t cTop, cBottom, cRight, cLeft, c, Dicke;
    double Area;
  } kCases[] = {
      {"left, far side edges", 0, 10000, 10000, 10000, 10000, 100, 400, 450},
      {"left, member thinner than 1.5 c", 0, 10000, 10000, 10000, 10000, 100, 120, 360},
      {"left: top and bottom", 0, 10, 20, 30, 40, 100, 100, 30},
      {"right: top and bottom", 1, 10, 20, 30, 40, 100, 100, 30},
      {"bottom: right and left", 2, 10, 20, 30, 40, 100, 100, 70},
      {"top: right and left", 3, 10, 20, 30, 40, 100, 100, 70},
      {"side terms at most 1.5 c", 2, 0, 0, 500, 90, 100, 400, (150 + 90) * 150 * 0.01},
      {"no particular edge", 4, 10000, 10000, 10000, 10000, 100, 400, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    Fixture f(1, {{0, 0, kShear}});
    f.geometry().SetDicke(c.Dicke);
    EXPECT_NEAR(f.calc().BerechneAcv(kLF, c.Edge, c.cTop, c.cBottom, c.cRight, c.cLeft, c.c),
                c.Area, 1e-9);
  }
}

// The middle term M, one row per row of the layout table. Side distances 0 make A = B = 0,
// and with Dicke 100 <= 1.5 c the area is M itself. c = 100: 3 c = 300, 6 c = 600.
TEST(EdgeFailureArea, MiddleTermPerLayout) {
  const std::vector<Anchor> kPairX = {{-200, 0, kShear}, {200, 0, kShear}};  // dx 400
  const std::vector<Anchor> kPairY = {{0, 100, kShear}, {0, -100, kShear}};  // dy 200
  const std::vector<Anchor> kRowX = {{-300, 0, kShear}, {0, 0, kShear}, {300, 0, kShear}};
  const std::vector<Anchor> kColumnY = {{0, 250, kShear}, {0, 0, kShear}, {0, -250, kShear}};
  const std::vector<Anchor> kSquare = {{-150, 100, kShear},
                                       {150, 100, kShear},
                                       {-150, -100, kShear},
                                       {150, -100, kShear}};  // 300 x 200
  // Two columns of three, 200 x 700; three columns of two, 800 x 200; three by three, 400.
  const std::vector<Anchor> kTwoColumns = {{-100, 350, kShear},  {100, 350, kShear},
                                           {-100, 0, kShear},    {100, 0, kShear},
                                           {-100, -350, kShear}, {100, -350, kShear}};
  const std::vector<Anchor> kThreeColumns = {{-400, 100, kShear}, {0, 100, kShear},
                                             {400, 100, kShear},  {-400, -100, kShear},
                                             {0, -100, kShear},   {400, -100, kShear}};
  std::vector<Anchor> ring;
  for (double y : {200, 0, -200})
    for (double x : {-200, 0, 200})
      if (x != 0 || y != 0) ring.push_back({x, y, kShear});
  std::vector<Anchor> pair_one_unloaded = kPairX;
  pair_one_unloaded[1].Loads = kUnloaded;
  std::vector<Anchor> pair_negative_shear = kPairX;
  pair_negative_shear[1].Loads.Querkraft = -1;

  const struct {
    const char* Name;
    uint8_t Typ;
    std::vector<Anchor> Anchors;
    int32_t Langloch, b1;
    int32_t c;
    double Side, BottomTop;  // M toward the left and right edges, toward bottom and top
  } kCases[] = {
      {"single anchor", 1, {{0, 0, kShear}}, 0, 0, 100, 0, 0},
      {"single anchor, round plate", 20, {{0, 0, kShear}}, 0, 0, 100, 0, 0},
      {"row of two: dx limited to 3 c", 2, kPairX, 0, 0, 100, 0, 300},
      {"row of two, second without shear", 2, pair_one_unloaded, 0, 0, 100, 0, 0},
      {"row of two, negative shear counts", 2, pair_negative_shear, 0, 0, 100, 0, 300},
      {"column of two", 3, kPairY, 0, 0, 100, 200, 0},
      {"row of three: dx up to 6 c", 4, kRowX, 0, 0, 100, 0, 600},
      {"row of three, smaller c", 4, kRowX, 0, 0, 80, 0, 480},
      {"column of three", 5, kColumnY, 0, 0, 100, 500, 0},
      {"2 x 2", 6, kSquare, 0, 0, 100, 200, 300},
      {"2 x 2, slotted 1-4 by the low bits", 6, kSquare, 0b1111, 0, 100, 0, 300},
      {"2 x 2, slotted 1-4 by the high bits", 6, kSquare, 0b1111000000, 0, 100, 0, 300},
      {"2 x 2, slotted 1-4 mixed", 6, kSquare, 1 + 128 + 4 + 512, 0, 100, 0, 300},
      {"2 x 2, only three slotted", 6, kSquare, 0b0111, 0, 100, 200, 300},
      {"2 x 2, other bits", 13, kSquare, 0b11110000, 0, 100, 200, 300},
      {"two columns of three", 7, kTwoColumns, 0, 0, 100, 600, 200},
      {"three columns of two", 8, kThreeColumns, 0, 0, 100, 200, 600},
      {"three by three", 9, ring, 0, 0, 100, 400, 400},
      {"three by three, round plate", 120, ring, 0, 0, 100, 400, 400},
      {"unlisted type", 18, kSquare, 0, 0, 100, 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    Fixture f(c.Typ, c.Anchors);
    f.geometry().SetDicke(100);
    f.geometry().SetLanglochvalue(c.Langloch);
    f.geometry().Setb1(c.b1);
    const double expected[] = {c.Side, c.Side, c.BottomTop, c.BottomTop};
    for (uint8_t edge = 0; edge <= 3; ++edge)
      EXPECT_NEAR(f.calc().BerechneAcv(kLF, edge, 0, 0, 0, 0, c.c), expected[edge], 1e-9)
          << "edge " << int{edge};
  }
}

// Triangles: the middle term is b1 (limited to 3 c) toward bottom and top, chosen by the
// slotted-hole bits 6, 7 and 8; none toward the sides.
TEST(EdgeFailureArea, MiddleTermOfTriangles) {
  const std::vector<Anchor> kTriangle = {
      {0, 100, kShear}, {-125, -100, kShear}, {125, -100, kShear}};
  constexpr int kBit6 = 1 << 6, kBit7 = 1 << 7, kBit8 = 1 << 8;
  const struct {
    uint8_t Typ;
    int32_t Langloch, b1;
    double Bottom, Top;
  } kCases[] = {
      {14, 0, 250, 250, 0},
      {14, kBit7, 250, 250, 0},
      {14, kBit7 | kBit8, 250, 0, 0},
      {14, kBit6, 250, 250, 250},
      {14, kBit6, 400, 300, 300},
      {24, kBit6 | kBit7 | kBit8, 250, 0, 250},
      {15, 0, 250, 0, 250},
      {15, kBit8, 250, 250, 250},
      {15, kBit6, 250, 0, 250},
      {15, kBit6 | kBit7, 250, 0, 0},
      {25, kBit8 | kBit6 | kBit7, 400, 300, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << int{c.Typ} << " bits " << c.Langloch);
    Fixture f(c.Typ, kTriangle);
    f.geometry().SetDicke(100);
    f.geometry().SetLanglochvalue(c.Langloch);
    f.geometry().Setb1(c.b1);
    EXPECT_NEAR(f.calc().BerechneAcv(kLF, 0, 0, 0, 0, 0, 100), 0, 1e-9);
    EXPECT_NEAR(f.calc().BerechneAcv(kLF, 1, 0, 0, 0, 0, 100), 0, 1e-9);
    EXPECT_NEAR(f.calc().BerechneAcv(kLF, 2, 0, 0, 0, 0, 100), c.Bottom, 1e-9);
    EXPECT_NEAR(f.calc().BerechneAcv(kLF, 3, 0, 0, 0, 0, 100), c.Top, 1e-9);
  }
}

// Type 100: no middle term; one side term is limited to half of b1 (side edges) or d1 (bottom
// and top). c = 100 gives side terms up to 150; Dicke 100 makes the area A + B.
TEST(EdgeFailureArea, SingleAnchorWithoutPlateShape) {
  const struct {
    uint8_t Edge;
    int32_t cTop, cBottom, cRight, cLeft, b1, d1;
    double Area;
  } kCases[] = {
      {0, 120, 140, 0, 0, 100, 1000, 120 + 50},    // B = min(150, cBottom) limited to b1/2
      {0, 120, 140, 0, 0, 400, 10, 120 + 140},     // b1/2 = 200 limits nothing
      {1, 120, 140, 0, 0, 100, 1000, 50 + 120},    // A = min(150, cBottom) limited
      {1, 120, 140, 0, 0, 101, 1000, 50.5 + 120},  // b1/2 in floating point
      {2, 0, 0, 130, 110, 1000, 60, 110 + 30},     // B = min(150, cRight) limited to d1/2
      {3, 0, 0, 130, 110, 1000, 60, 30 + 110},     // A = min(150, cRight) limited
      {3, 0, 0, 130, 110, 10, 400, 130 + 110},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "edge " << int{c.Edge} << " b1 " << c.b1);
    Fixture f(100, {{0, 0, kShear}});
    f.geometry().SetDicke(100);
    f.geometry().Setb1(c.b1);
    f.geometry().Setd1(c.d1);
    EXPECT_NEAR(f.calc().BerechneAcv(kLF, c.Edge, c.cTop, c.cBottom, c.cRight, c.cLeft, 100),
                c.Area, 1e-9);
  }
}

TEST(EdgeFailureArea, EdgeDistanceNearTheLargestInteger) {
  // 3 c and 6 c of such a c do not fit 32 bits; the spreads stay the smaller terms.
  const int32_t c = std::numeric_limits<int32_t>::max();
  Fixture f(9, {{-200, 300, kShear}, {200, -300, kShear}});
  f.geometry().SetDicke(100);
  EXPECT_NEAR(f.calc().BerechneAcv(kLF, 0, 0, 0, 0, 0, c), 600, 1e-9);
  EXPECT_NEAR(f.calc().BerechneAcv(kLF, 2, 0, 0, 0, 0, c), 400, 1e-9);
  Fixture pair(2, {{-200, 0, kShear}, {200, 0, kShear}});
  pair.geometry().SetDicke(100);
  EXPECT_NEAR(pair.calc().BerechneAcv(kLF, 3, 0, 0, 0, 0, c), 400, 1e-9);
}

}  // namespace
}  // namespace calc_base
