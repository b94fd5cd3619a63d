#include "calc_base/custom_calc.h"

#include <gtest/gtest.h>

#include <vector>

#include "calc_fixture.h"

namespace calc_base {
namespace {

using test_support::Anchor;
using test_support::AnchorLoads;
using test_support::Fixture;
using test_support::kLF;

AnchorLoads tension(double Kraft) {
  return {.Kraft = Kraft};
}

TEST(CustomCalc, TensionForces) {
  const struct {
    const char* Name;
    std::vector<Anchor> Anchors;
    double Max, Sum;
    cad::TPoint2D ForceCentroid, AnchorCentroid;
  } kCases[] = {
      {"no anchor", {}, 0, 0, {0, 0}, {0, 0}},
      {"all zero or negative",
       {{-50, 0, tension(0)}, {50, 0, tension(-200)}},
       0,
       -200,
       {50, 0},
       {0, 0}},
      {"sum within 1e-8 of zero",
       {{-50, 0, tension(300)}, {50, 0, tension(-300 + 5e-9)}},
       300,
       5e-9,
       {0, 0},
       {-50, 0}},
      // S = 400: x = (300*-50 + 100*50) / 400 = -25, y = (300*20 + 100*-20) / 400 = 10.
      {"two in tension, one in compression",
       {{-50, 20, tension(300)}, {50, -20, tension(100)}, {0, 80, tension(0)}},
       300,
       400,
       {-25, 10},
       {0, 0}},
      {"negative forces pull the weighted centroid",
       {{0, 0, tension(500)}, {100, 0, tension(-100)}},
       500,
       400,
       {-25, 0},
       {0, 0}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    Fixture f(9, c.Anchors);
    EXPECT_DOUBLE_EQ(f.calc().MaxDuebelKraft(kLF), c.Max);
    EXPECT_NEAR(f.calc().SummeZugkraefte(kLF), c.Sum, 1e-12);
    const cad::TPoint2D force = f.calc().SchwerpunktZugkraefte(kLF);
    EXPECT_NEAR(force.x, c.ForceCentroid.x, 1e-9);
    EXPECT_NEAR(force.y, c.ForceCentroid.y, 1e-9);
    const cad::TPoint2D anchors = f.calc().SchwerpunktZugDuebel(kLF);
    EXPECT_NEAR(anchors.x, c.AnchorCentroid.x, 1e-9);
    EXPECT_NEAR(anchors.y, c.AnchorCentroid.y, 1e-9);
    // The other load cases carry nothing.
    EXPECT_EQ(f.calc().MaxDuebelKraft(0), 0);
    EXPECT_EQ(f.calc().SummeZugkraefte(2), 0);
  }
}

TEST(CustomCalc, ShearForces) {
  Fixture f(2, {{-50, 0, {.Querkraft = 300}}, {50, 0, {.Querkraft = -700}}});
  EXPECT_EQ(f.calc().MaxDuebelQuerkraft(kLF), 700);
  EXPECT_EQ(f.calc().MaxDuebelQuerkraft(0), 0);

  f.set().loads().SetVy(-300);
  f.set().loads().SetVz(400);
  EXPECT_EQ(f.calc().ResultierendeQuerkraft(0), 500);
  // Design values entered: the other load cases carry no action.
  EXPECT_EQ(f.calc().ResultierendeQuerkraft(1), 0);
}

TEST(CustomCalc, NoShearTowardAnyEdge) {
  Fixture f(6, {{-50, 50, tension(100)}, {50, 50, {}}, {-50, -50, {}}, {50, -50, {}}});
  const double kAngle[] = {180, 0, 90, 90};
  for (uint8_t edge = 0; edge <= 3; ++edge) {
    SCOPED_TRACE(int{edge});
    double angle = -1, resultant = -1;
    f.calc().QuerkraftWinkel(kLF, edge, angle, resultant);
    EXPECT_EQ(angle, kAngle[edge]);
    EXPECT_EQ(resultant, 0);
    EXPECT_EQ(f.calc().PsiEcV(kLF, edge, 100), 1);
  }
  EXPECT_EQ(f.calc().PsiEcV(kLF, 4, 100), 1);
}

TEST(CustomCalc, ShearPerpendicularToTheLeftEdge) {
  Fixture f(
      2, {{-50, 0, {.Querkraft = 500, .ViVy = -500}}, {50, 0, {.Querkraft = 500, .ViVy = -500}}});
  double angle = -1, resultant = -1;
  f.calc().QuerkraftWinkel(kLF, 0, angle, resultant);
  EXPECT_EQ(angle, 0);
  EXPECT_EQ(resultant, 1000);
}

// Line of action, eccentricity factor and angle, worked out by hand from the shares. y share =
// ViVy + ViyMx (acts along x, moment with y), z share = ViVz + VizMx (acts along y, moment with
// x). Type 2: anchor 1 takes shear toward left, bottom, top; anchor 2 toward right, bottom, top.
// Type 6: anchors 1 (-50, 50) and 3 (-50, -50) toward left, 2 and 4 toward right, 1 and 2 top,
// 3 and 4 bottom.
TEST(CustomCalc, ShearTowardAnEdgeByHand) {
  const std::vector<Anchor> kType6 = {
      {-50, 50, {.Querkraft = 1, .ViVy = -300, .ViVz = 200, .ViyMx = -100, .VizMx = 50}},
      {50, 50, {.Querkraft = 1, .ViVy = -300, .ViVz = 200, .ViyMx = 100, .VizMx = -50}},
      {-50, -50, {.Querkraft = 1, .ViVy = -300, .ViVz = 200, .ViyMx = 400, .VizMx = 50}},
      {50, -50, {.Querkraft = 1, .ViVy = -300, .ViVz = 200, .ViyMx = -100, .VizMx = -50}},
  };
  std::vector<Anchor> type6_third_unloaded = kType6;
  type6_third_unloaded[2].Loads.Querkraft = 0;
  const std::vector<Anchor> kType2Bottom = {{-50, 0, {.Querkraft = 1, .ViVy = 500, .ViVz = -3000}},
                                            {50, 0, {.Querkraft = 1, .ViVy = 500, .ViVz = -1000}}};
  const std::vector<Anchor> kType2Right = {
      {-50, 0, {.Querkraft = 1, .ViVy = 600, .ViVz = -200, .VizMx = -300}},
      {50, 0, {.Querkraft = 1, .ViVy = 600, .ViVz = -200, .VizMx = 300}}};
  const std::vector<Anchor> kType2Top = {
      {-50, 0, {.Querkraft = 1, .ViVy = 300, .ViVz = 1500, .ViyMx = 200, .VizMx = 500}},
      {50, 0, {.Querkraft = 1, .ViVy = 300, .ViVz = 1500, .ViyMx = -200, .VizMx = -2000}}};

  // clang-format off
  const struct {
    const char* Name;
    uint8_t Typ;
    std::vector<Anchor> Anchors;
    uint8_t Edge;
    double c;
    cad::TPoint2D Line;
    double Sy, Sz, Psi, Angle, Resultant;
  } kCases[] = {
      // Sz = -4000 from both, Mz = -3000*-50 + -1000*50; Sy = 1000 at y 0; centroid (0, 0);
      // e = 4000*25 / 4123.1 = 24.254.
      {"type 2 bottom", 2, kType2Bottom, 2, 100, {-25, 0}, 1000, -4000, 0.8608, 14.036, 4123.1},
      // Sy = 1200 from both, Sz = 100 from anchor 2 alone, which is also the centroid: e = 0.
      // Angle atan(100 / 1200).
      {"type 2 right", 2, kType2Right, 1, 100, {50, 0}, 1200, 100, 1.0, 4.7636, 1204.16},
      // Sy = 500 + 100 (both admissible); Sz = 2000 from anchor 1 only (anchor 2's -500 points
      // away), Mz = -100000; centroid (0, 0); e = 2000*50 / 2088.06 = 47.891;
      // psi = 1 / (1 + 2*47.891/450); angle 270 + atan2(2000, 600) folded = 16.699.
      {"type 2 top", 2, kType2Top, 3, 150, {-50, 0}, 600, 2000, 0.82450, 16.699, 2088.06},
      // Sy = -400 - 200 - 400 (anchor 3's +100 points away), My = -10000, yr = 10; Sz = 250 +
      // 250 from anchors 1 and 3, xr = -50; centroid (-50, 0); e = 1000*10 / 1118.03 = 8.944;
      // angle 180 + (180 - atan(0.5)) folded = 26.565.
      {"type 6 left", 6, kType6, 0, 100, {-50, 10}, -1000, 500, 0.94373, 26.565, 1118.03},
      // As above with anchor 3 unloaded: centroid (-50, 50), e = 1000*40 / 1118.03 = 35.777.
      {"type 6 left, anchor 3 unloaded", 6, type6_third_unloaded, 0, 100, {-50, 10}, -1000, 500,
       0.80742, 26.565, 1118.03},
      // Sy = 100 - 400 from anchors 3 and 4, My = 15000, yr = -50; every z share is positive:
      // Sz = 0; centroid (0, -50) lies on the line: e = 0. Shear along the edge: 90.
      {"type 6 bottom", 6, kType6, 2, 100, {0, -50}, -300, 0, 1.0, 90, 300},
      // Sy = -400 - 200 from anchors 1 and 2, yr = 50; Sz = 800 from all, Mz = -10000,
      // xr = -12.5; centroid (0, 50); e = 800*12.5 / 1000 = 10; angle 270 + 126.87 - 360.
      {"type 6 top", 6, kType6, 3, 200, {-12.5, 50}, -600, 800, 0.967742, 36.870, 1000},
  };
  // clang-format on
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    Fixture f(c.Typ, c.Anchors);
    double Sy = 0, Sz = 0;
    const cad::TPoint2D line = f.calc().WirkungslinieQuerkraft(kLF, c.Edge, Sy, Sz);
    EXPECT_NEAR(line.x, c.Line.x, 1e-9);
    EXPECT_NEAR(line.y, c.Line.y, 1e-9);
    EXPECT_NEAR(Sy, c.Sy, 1e-9);
    EXPECT_NEAR(Sz, c.Sz, 1e-9);
    EXPECT_NEAR(f.calc().PsiEcV(kLF, c.Edge, c.c), c.Psi, 5e-5);
    double angle = 0, resultant = 0;
    f.calc().QuerkraftWinkel(kLF, c.Edge, angle, resultant);
    EXPECT_NEAR(angle, c.Angle, 5e-4);
    EXPECT_NEAR(resultant, c.Resultant, 0.01);
    // No particular edge: no line of action, so no eccentricity.
    EXPECT_EQ(f.calc().PsiEcV(kLF, 4, c.c), 1);
  }
}

TEST(CustomCalc, PsiReV) {
  const struct {
    bool Gerissen;
    uint8_t Randbewehrung;
    double Psi;
  } kCases[] = {{true, 1, 1.0}, {true, 2, 1.2},  {true, 3, 1.4}, {true, 0, 1.0},
                {true, 4, 1.0}, {false, 2, 1.0}, {false, 3, 1.0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(int{c.Randbewehrung});
    Fixture f(1, {{0, 0, {}}});
    f.set().material().SetGerissen(c.Gerissen);
    f.set().material().SetRandbewehrung(c.Randbewehrung);
    EXPECT_EQ(f.calc().PsiReV(), c.Psi);
  }
}

TEST(CustomCalc, MaxAchsabstand) {
  // Type 2 has b1; 3 has d1; 4 has b1 and b4; 9 has all four; 1 is a single anchor.
  const struct {
    uint8_t Typ;
    int32_t b1, b4, d1, d4;
    double s, Result;
  } kCases[] = {
      {1, 50, 50, 50, 50, 100, 100},   // single anchor: s
      {2, 80, 60, 60, 60, 100, 80},    // b4, d1, d4 do not apply
      {2, 100, 0, 0, 0, 100, 100},     // equal to s is not below s
      {2, 150, 50, 50, 50, 100, 100},  // nothing applicable below s
      {3, 200, 0, 0, 0, 100, 100},     // d1 is 0
      {4, 200, 40, 90, 90, 100, 40},   // b1 above s, d1 not applicable
      {9, 60, 90, 70, 120, 100, 90},   // the largest of those below s
      {9, 100, 110, 120, 130, 100, 100}, {9, -10, -20, 0, 0, 100, 100},  // never below 0
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(int{c.Typ});
    Fixture f(c.Typ, {{0, 0, {}}});
    f.set().geometry().Setb1(c.b1);
    f.set().geometry().Setb4(c.b4);
    f.set().geometry().Setd1(c.d1);
    f.set().geometry().Setd4(c.d4);
    EXPECT_EQ(f.calc().MaxAchsabstand(c.s), c.Result);
  }
}

}  // namespace
}  // namespace calc_base
