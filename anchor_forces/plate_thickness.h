#pragma once
// The plate thickness that the bending of the anchor plate needs, by elastic theory.
//
// The plate parts beyond each of the four faces of the connected profile act as cantilevers
// fixed at that face. The anchor forces and the concrete stress beyond the face bend the plate
// at the face by
//   M = Σ F_i·a_i + ∫ σ·a dA        (a: the distance beyond the face, σ = Ec·eps where eps < 0),
// and the plate's section along the face, as wide as the plate outline is on the face line (b),
// carries it elastically up to the yield strength fyk of the plate steel:
//   6·|M| / (b·t²) <= fyk   gives   t = sqrt(6·|M| / (b·fyk)).
// The required thickness is the largest over the four faces; 0 when nothing bends the plate.

#include <vector>

#include "anchor_forces/plate_tension.h"
#include "cad/geometry/cad_types.h"

namespace anchor_forces {

// The connected profile's outline in plate coordinates (mm), Top the larger y.
struct ProfileOutline {
  double Left = 0;
  double Right = 0;
  double Bottom = 0;
  double Top = 0;
};

double required_plate_thickness(const std::vector<cad::TPoint2D>& outline,
                                const ProfileOutline& profile,
                                const std::vector<cad::TPoint2D>& anchors,
                                const PlateForces& forces, double concrete_modulus, double fyk);

}  // namespace anchor_forces
