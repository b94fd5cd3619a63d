// The rigid plate: tension on the anchors, compression on the concrete, against hand
// calculations.

#include "anchor_forces/plate_tension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "anchor_forces/anchor_section.h"
#include "anchor_forces/tests/m12_rod_in_concrete.h"

namespace anchor_forces {
namespace {

using Points = std::vector<cad::TPoint2D>;

// An M12 rod in concrete of 30000 N/mm², under a square plate of 300 mm about the origin.
const Points kPlate300 = {{-150, -150}, {150, -150}, {150, 150}, {-150, 150}};

PlateModel model(Points anchors, Points outline = kPlate300) {
  return {std::move(anchors), std::move(outline), kRod, kEc};
}

double sum(const std::vector<double>& v) {
  return std::accumulate(v.begin(), v.end(), 0.0);
}

// The actions the solution hands back: the anchors' and the concrete's forces and moments about
// the anchors' centroid.
PlateActions resultant(const PlateModel& m, const PlateForces& f) {
  const cad::TPoint2D c = anchor_centroid(m.anchors);
  PlateActions r;
  r.N = sum(f.tension) + f.compression;
  r.My = f.compression * (f.compression_at.y - c.y);
  r.Mz = -f.compression * (f.compression_at.x - c.x);
  for (size_t i = 0; i < m.anchors.size(); ++i) {
    r.My += f.tension[i] * (m.anchors[i].y - c.y);
    r.Mz -= f.tension[i] * (m.anchors[i].x - c.x);
  }
  return r;
}

void expect_balance(const PlateModel& m, const PlateForces& f, const PlateActions& a) {
  const PlateActions r = resultant(m, f);
  const double scale = std::abs(a.N) + (std::abs(a.My) + std::abs(a.Mz)) / 150;
  EXPECT_NEAR(r.N, a.N, 1e-8 * scale);
  EXPECT_NEAR(r.My, a.My, 1e-8 * scale * 150);
  EXPECT_NEAR(r.Mz, a.Mz, 1e-8 * scale * 150);
}

TEST(AnchorSection, ThreadsAndBars) {
  struct Case {
    double d;
    bool bar;
    double As;
  } cases[] = {
      {8, false, 36.6},   {12, false, 84.3},  {16, false, 156.7},
      {20, false, 244.8}, {24, false, 352.5}, {12, true, 113.1},
      {11, false, 95.0},  {0, false, 0},      {-3, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    EXPECT_NEAR(stressed_cross_section(c.d, c.bar), c.As, 0.05);
  }
}

TEST(PlateTension, CentricTensionSharesEqually) {
  const struct Case {
    Points anchors;
  } cases[] = {
      {{{0, 0}}},
      {{{-75, 0}, {75, 0}}},
      {{{-75, 75}, {75, 75}, {-75, -75}, {75, -75}}},
      {{{-100, 50}, {0, 50}, {100, 50}, {-100, -50}, {0, -50}, {100, -50}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.anchors.size());
    const PlateModel m = model(c.anchors);
    const PlateForces f = solve_plate(m, {24000, 0, 0});
    ASSERT_EQ(f.outcome, PlateOutcome::Solved);
    for (size_t i = 0; i < c.anchors.size(); ++i) {
      EXPECT_NEAR(f.tension[i], 24000.0 / c.anchors.size(), 1e-6);
      EXPECT_EQ(f.neutral_distance[i], 0.0);
    }
    EXPECT_EQ(f.compression, 0.0);
  }
}

// All anchors in tension: N/n + My·z/Σz² − Mz·y/Σy² about the anchors' centroid, with moments
// small enough that no corner of the plate presses.
TEST(PlateTension, SmallMomentsGiveTheClosedForm) {
  const Points plate200 = {{-100, -100}, {100, -100}, {100, 100}, {-100, 100}};
  const Points plate300x200 = {{-150, -100}, {150, -100}, {150, 100}, {-150, 100}};
  const struct Case {
    const char* name;
    Points anchors;
    Points outline;
    PlateActions actions;
    std::vector<double> tension;
  } cases[] = {
      // Σz² = Σy² = 4·75² = 22500: My gives ±3000, Mz ∓1500.
      {"2x2",
       {{-75, 75}, {75, 75}, {-75, -75}, {75, -75}},
       plate200,
       {40000, 0.9e6, 0.45e6},
       {14500, 11500, 8500, 5500}},
      // Σz² = 6·50² = 15000: My gives ±2000; Σy² = 4·100² = 40000: Mz gives 20·y.
      {"3x2",
       {{-100, 50}, {0, 50}, {100, 50}, {-100, -50}, {0, -50}, {100, -50}},
       plate300x200,
       {60000, 0.6e6, -0.8e6},
       {10000, 12000, 14000, 6000, 8000, 10000}},
      // Off the plate centre the moments act about the anchors' centroid (0, 50); Σy² = 20000.
      {"row", {{-100, 50}, {100, 50}}, kPlate300, {20000, 0, 1e6}, {15000, 5000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlateModel m = model(c.anchors, c.outline);
    const PlateForces f = solve_plate(m, c.actions);
    ASSERT_EQ(f.outcome, PlateOutcome::Solved);
    ASSERT_EQ(f.tension.size(), c.tension.size());
    for (size_t i = 0; i < c.tension.size(); ++i) EXPECT_NEAR(f.tension[i], c.tension[i], 1e-6);
    // The row does not fix the tilt across it; the plate may end just touching at a corner.
    EXPECT_NEAR(f.compression, 0.0, 1e-9 * c.actions.N);
    expect_balance(m, f, c.actions);
  }
}

// A large moment on four anchors at z = ±120 of a 300 x 300 plate: a reinforced-concrete
// section with two bars at 270 mm from the pressed edge. Neutral axis depth x from
// Ec·B·x²/2 = 2·Es·As·(270 − x); the two upper anchors carry My / (270 − x/3), the lower two sit
// in the compression zone and carry nothing.
TEST(PlateTension, LargeMomentOpensACompressionZone) {
  const PlateModel m = model({{-100, 120}, {100, 120}, {-100, -120}, {100, -120}});
  const double My = 20e6;
  const double a = kEc * 300 / 2, b = 2 * kRod, c = -2 * kRod * 270;
  const double x = (-b + std::sqrt(b * b - 4 * a * c)) / (2 * a);
  ASSERT_NEAR(x, 42.32, 0.01);
  const double T = My / (270 - x / 3);

  const PlateForces f = solve_plate(m, {0, My, 0});
  ASSERT_EQ(f.outcome, PlateOutcome::Solved);
  EXPECT_NEAR(f.tension[0], T / 2, 1e-6 * T);
  EXPECT_NEAR(f.tension[1], T / 2, 1e-6 * T);
  EXPECT_EQ(f.tension[2], 0.0);
  EXPECT_EQ(f.tension[3], 0.0);
  EXPECT_NEAR(f.compression, -T, 1e-6 * T);
  EXPECT_NEAR(f.compression_at.y, -150 + x / 3, 1e-6);
  // The neutral line lies at z = −150 + x: the upper anchors 270 − x beyond it.
  EXPECT_NEAR(f.neutral_distance[0], 270 - x, 1e-6);
  EXPECT_NEAR(f.neutral_distance[2], 30 - x, 1e-6);
  expect_balance(m, f, {0, My, 0});
}

// Skew moments, compression with and without tension, other plate shapes: whatever the active
// set ends as, the forces balance the actions, no anchor is pressed, and the concrete only
// presses.
TEST(PlateTension, EveryActiveSetBalancesTheActions) {
  const Points grid = {{-100, 100}, {0, 100},     {100, 100}, {-100, 0},
                       {100, 0},    {-100, -100}, {0, -100},  {100, -100}};
  Points octagon;
  for (int k = 0; k < 8; ++k) {
    const double t = (22.5 + 45 * k) * M_PI / 180;
    octagon.push_back({170 * std::cos(t), 170 * std::sin(t)});
  }
  const Points clockwise(kPlate300.rbegin(), kPlate300.rend());
  const struct Case {
    Points outline;
    PlateActions actions;
  } cases[] = {
      {kPlate300, {10000, 30e6, -25e6}}, {kPlate300, {-50000, 10e6, 0}},
      {kPlate300, {-80000, 0, 0}},       {kPlate300, {5000, -4e6, 18e6}},
      {octagon, {20000, 15e6, 15e6}},    {clockwise, {0, 0, 40e6}},
      {kPlate300, {1e-3, 1e9, 1e9}},     {kPlate300, {2e6, 1e6, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.actions.N << " " << c.actions.My << " " << c.actions.Mz);
    const PlateModel m = model(grid, c.outline);
    const PlateForces f = solve_plate(m, c.actions);
    ASSERT_EQ(f.outcome, PlateOutcome::Solved);
    EXPECT_LE(f.compression, 0.0);
    EXPECT_LT(f.iterations, 30);
    for (double t : f.tension) EXPECT_GE(t, 0.0);
    expect_balance(m, f, c.actions);
  }
}

// A single anchor under a large square plate, tension and both moments: the pressed part is a
// sliver of the plate, and rounding in its integrals left an out-of-balance force the energy
// steps could not lower, so these plates failed as "no balance" (about one plate size in 35 of
// those from 100 to 9 999 mm) while their neighbours balanced.
TEST(PlateTension, LargePlatesAroundOneAnchorBalance) {
  const struct Case {
    double area;  // stressed cross-section, mm²
    double ec;
    double side;
  } cases[] = {{58.0, 30000, 500},  {58.0, 30000, 9999}, {84.3, 30000, 2000}, {36.6, 20000, 2610},
               {58.0, 33000, 2668}, {84.3, 30000, 5516}, {84.3, 30000, 8883}, {561.0, 36000, 9999}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "As " << c.area << " Ec " << c.ec << " side " << c.side);
    const double half = c.side / 2;
    const Points plate = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    const PlateModel m{{{0, 0}}, plate, kSteelModulus * c.area, c.ec};
    for (const PlateActions& a :
         {PlateActions{10000, 0.5e6, 0.25e6}, PlateActions{1000, 2e6, 1e6}}) {
      const PlateForces f = solve_plate(m, a);
      ASSERT_EQ(f.outcome, PlateOutcome::Solved);
      expect_balance(m, f, a);
    }
  }
}

TEST(PlateTension, CompressionAloneStaysOnTheConcrete) {
  const PlateModel m = model({{-75, 75}, {75, 75}, {-75, -75}, {75, -75}});
  const PlateForces f = solve_plate(m, {-30000, 0, 0});
  ASSERT_EQ(f.outcome, PlateOutcome::Solved);
  EXPECT_EQ(sum(f.tension), 0.0);
  EXPECT_NEAR(f.compression, -30000, 1e-6);
}

TEST(PlateTension, WhatCannotBeSolved) {
  const struct Case {
    const char* name;
    PlateModel model;
    PlateActions actions;
    PlateOutcome outcome;
    int32_t outside;
  } cases[] = {
      {"no anchor", model({}), {1000, 0, 0}, PlateOutcome::NoAnchor, -1},
      {"anchor outside",
       model({{0, 0}, {160, 0}}),
       {1000, 0, 0},
       PlateOutcome::AnchorOutsidePlate,
       1},
      {"compression without plate",
       model({{0, 0}}, {}),
       {-1000, 0, 0},
       PlateOutcome::NotCarried,
       -1},
      {"moment without plate", model({{0, 0}}, {}), {1000, 5e5, 0}, PlateOutcome::NotCarried, -1},
      {"row without plate",
       model({{-50, 0}, {50, 0}}, {}),
       {1000, 5e5, 0},
       PlateOutcome::NotCarried,
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlateForces f = solve_plate(c.model, c.actions);
    EXPECT_EQ(f.outcome, c.outcome);
    EXPECT_EQ(f.first_outside, c.outside);
  }
}

TEST(PlateTension, WithoutPlateAnchorsCarryWhatTheyCan) {
  // A single anchor pulled centrally, and a row under a moment about its own line's normal.
  PlateForces f = solve_plate(model({{30, 40}}, {}), {12000, 0, 0});
  ASSERT_EQ(f.outcome, PlateOutcome::Solved);
  EXPECT_NEAR(f.tension[0], 12000, 1e-6);

  f = solve_plate(model({{-50, 0}, {50, 0}}, {}), {10000, 0, -2.5e5});
  ASSERT_EQ(f.outcome, PlateOutcome::Solved);
  EXPECT_NEAR(f.tension[0], 2500, 1e-6);
  EXPECT_NEAR(f.tension[1], 7500, 1e-6);
}

TEST(PlateTension, NoActionsNoForces) {
  const PlateForces f = solve_plate(model({{0, 0}, {50, 0}}), {0, 0, 0});
  ASSERT_EQ(f.outcome, PlateOutcome::Solved);
  EXPECT_EQ(f.tension, (std::vector<double>{0, 0}));
  EXPECT_EQ(f.compression, 0.0);
}

}  // namespace
}  // namespace anchor_forces
