// Shear and torsion shares of the anchors, against hand calculations.

#include "anchor_forces/shear_shares.h"

#include <gtest/gtest.h>

#include <vector>

namespace anchor_forces {
namespace {

using Anchors = std::vector<ShearAnchor>;

const Anchors kGrid2x2 = {{{-50, 50}}, {{50, 50}}, {{-50, -50}}, {{50, -50}}};
const Anchors kGrid3x2 = {{{-100, 50}},  {{0, 50}},  {{100, 50}},
                          {{-100, -50}}, {{0, -50}}, {{100, -50}}};

// The 2x2 grid whose upper anchors sit in holes slotted along y.
Anchors upper_slotted_along_y() {
  Anchors a = kGrid2x2;
  a[0].takes_y = a[1].takes_y = false;
  return a;
}

TEST(ShearShares, EqualSharesAndTorsionAboutTheCentre) {
  const struct Case {
    const char* name;
    Anchors anchors;
    ShearActions actions;
    std::vector<ShearShare> shares;  // ViVy, ViVz, ViyMx, VizMx, Querkraft
  } cases[] = {
      // Ip = 4·50² + 4·50² = 20000: Mx gives (−50·z, 50·y).
      {"2x2",
       kGrid2x2,
       {8000, -4000, 1e6},
       {{2000, -1000, -2500, -2500, 3535.5339},
        {2000, -1000, -2500, 2500, 1581.1388},
        {2000, -1000, 2500, -2500, 5700.8771},
        {2000, -1000, 2500, 2500, 4743.4165}}},
      // Ip = 6·50² + 4·100² = 55000: Mx gives (−100·z, 100·y).
      {"3x2",
       kGrid3x2,
       {6000, 0, 5.5e6},
       {{1000, 0, -5000, -10000, 10770.3296},
        {1000, 0, -5000, 0, 4000},
        {1000, 0, -5000, 10000, 10770.3296},
        {1000, 0, 5000, -10000, 11661.9038},
        {1000, 0, 5000, 0, 6000},
        {1000, 0, 5000, 10000, 11661.9038}}},
      // Vy on the two lower anchors only; the plate turns about (0, −50), where the lower row
      // has no lever arm for y, so the z shares take Mx alone: Ip = 4·50², 100·y each.
      {"slotted",
       upper_slotted_along_y(),
       {8000, 2000, 1e6},
       {{0, 500, 0, -5000, 4500},
        {0, 500, 0, 5000, 5500},
        {4000, 500, 0, -5000, 6020.7973},
        {4000, 500, 0, 5000, 6800.7353}}},
      // A shear within 1e-12 of zero is none, even where no anchor could take it.
      {"tiny", {{{0, 0}, false, true}}, {1e-13, 10, 0}, {{0, 10, 0, 0, 10}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ShearForces f = distribute_shear(c.anchors, c.actions);
    ASSERT_EQ(f.outcome, ShearOutcome::Solved);
    ASSERT_EQ(f.shares.size(), c.shares.size());
    double sum_y = 0, sum_z = 0, torsion = 0;
    const cad::TPoint2D centre = torsion_centre(c.anchors);
    for (size_t i = 0; i < c.shares.size(); ++i) {
      SCOPED_TRACE(i);
      const ShearShare& s = f.shares[i];
      EXPECT_NEAR(s.ViVy, c.shares[i].ViVy, 1e-9);
      EXPECT_NEAR(s.ViVz, c.shares[i].ViVz, 1e-9);
      EXPECT_NEAR(s.ViyMx, c.shares[i].ViyMx, 1e-9);
      EXPECT_NEAR(s.VizMx, c.shares[i].VizMx, 1e-9);
      EXPECT_NEAR(s.Querkraft, c.shares[i].Querkraft, 1e-4);
      const cad::TPoint2D p = c.anchors[i].position;
      sum_y += s.ViVy + s.ViyMx;
      sum_z += s.ViVz + s.VizMx;
      torsion += (p.x - centre.x) * (s.ViVz + s.VizMx) - (p.y - centre.y) * (s.ViVy + s.ViyMx);
    }
    EXPECT_NEAR(sum_y, c.actions.Vy, 1e-9);
    EXPECT_NEAR(sum_z, c.actions.Vz, 1e-9);
    EXPECT_NEAR(torsion, c.actions.Mx, 1e-6);
  }
}

TEST(ShearShares, WhatTheAnchorsCannotTake) {
  Anchors y_slotted = kGrid2x2, z_slotted = kGrid2x2;
  for (ShearAnchor& a : y_slotted) a.takes_y = false;
  for (ShearAnchor& a : z_slotted) a.takes_z = false;
  const struct Case {
    const char* name;
    Anchors anchors;
    ShearActions actions;
    ShearOutcome outcome;
  } cases[] = {
      {"all slotted along y", y_slotted, {100, 0, 0}, ShearOutcome::VyNotCarried},
      {"all slotted along z", z_slotted, {0, -100, 0}, ShearOutcome::VzNotCarried},
      {"single anchor", {{{20, 30}}}, {100, 100, 1e5}, ShearOutcome::MxNotCarried},
      {"no anchor", {}, {0, 0, 1e5}, ShearOutcome::MxNotCarried},
      // Slotted along y everywhere: z shares alone still turn the grid.
      {"torsion by z alone", y_slotted, {0, 100, 1e5}, ShearOutcome::Solved},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(distribute_shear(c.anchors, c.actions).outcome, c.outcome);
  }
}

}  // namespace
}  // namespace anchor_forces
