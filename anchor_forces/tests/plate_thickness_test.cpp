// The plate thickness the bending at the profile's faces needs, against hand calculations.

#include "anchor_forces/plate_thickness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "anchor_forces/plate_tension.h"
#include "anchor_forces/tests/m12_rod_in_concrete.h"

namespace anchor_forces {
namespace {

using Points = std::vector<cad::TPoint2D>;

Points rectangle(double width, double height) {
  return {{-width / 2, -height / 2},
          {width / 2, -height / 2},
          {width / 2, height / 2},
          {-width / 2, height / 2}};
}

const ProfileOutline kProfile40 = {-20, 20, -20, 20};

double thickness(const Points& plate, const ProfileOutline& profile, const Points& anchors,
                 const PlateActions& actions, double fyk) {
  const PlateForces forces = solve_plate({anchors, plate, kRod, kEc}, actions);
  EXPECT_EQ(forces.outcome, PlateOutcome::Solved);
  return required_plate_thickness(plate, profile, anchors, forces, kEc, fyk);
}

TEST(PlateThickness, CantileversBeyondTheProfileFaces) {
  const Points grid = {{-100, 100}, {100, 100}, {-100, -100}, {100, -100}};
  // The compression case of the plate tension test: the two upper anchors carry
  // T = My / (270 − x/3), the concrete presses up to x = 42.32 above the lower edge; beyond the
  // lower face its resultant sits 130 − x/3 away and governs over the anchors' 100.
  const Points upper_lower = {{-100, 120}, {100, 120}, {-100, -120}, {100, -120}};
  const double a = kEc * 300 / 2, b = 2 * kRod, c = -2 * kRod * 270;
  const double x = (-b + std::sqrt(b * b - 4 * a * c)) / (2 * a), T = 20e6 / (270 - x / 3);
  const struct Case {
    const char* name;
    Points plate;
    ProfileOutline profile;
    Points anchors;
    PlateActions actions;
    double fyk;
    double moment;  // the governing one, N·mm
    double width;   // of the plate along that face, mm
  } cases[] = {
      // Two anchors of 10000 N 80 mm beyond each face.
      {"centric S235", rectangle(300, 300), kProfile40, grid, {40000, 0, 0}, 235, 1.6e6, 300},
      {"centric S355", rectangle(300, 300), kProfile40, grid, {40000, 0, 0}, 355, 1.6e6, 300},
      // One anchor of 10000 N 130 mm beyond the right face of a plate 200 mm high.
      {"wide plate",
       rectangle(400, 200),
       kProfile40,
       {{-150, 0}, {150, 0}},
       {20000, 0, 0},
       235,
       1.3e6,
       200},
      {"compression",
       rectangle(300, 300),
       kProfile40,
       upper_lower,
       {0, 20e6, 0},
       235,
       T * (130 - x / 3),
       300},
      // A profile as large as the plate leaves nothing to bend.
      {"covered", rectangle(300, 300), {-150, 150, -150, 150}, grid, {40000, 0, 0}, 235, 0, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(thickness(c.plate, c.profile, c.anchors, c.actions, c.fyk),
                std::sqrt(6 * c.moment / (c.width * c.fyk)), 1e-4);
  }
}

}  // namespace
}  // namespace anchor_forces
