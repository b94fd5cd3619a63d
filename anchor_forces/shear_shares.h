#pragma once
// The shear forces of the anchors of a rigid anchor plate.
// Worked by hand: docs/checks.md §1 (and docs/anchor-forces.md).
//
// A shear force in y (z) goes in equal shares to the anchors that can take shear in y (z): an
// anchor in a hole slotted along y takes no shear in y, one slotted along z none in z. The
// torsion moment Mx turns the plate about the torsion centre: y of it is the mean y of the
// anchors that take z shear, z the mean z of those that take y shear (without slotted holes the
// anchors' centroid). An anchor takes Mx·(−(z_i − zt), (y_i − yt)) / Ip of it, leaving out the
// direction its slot frees, with the polar moment Ip = Σ(z_i − zt)² over the anchors taking y
// shear + Σ(y_i − yt)² over those taking z shear; so the shares add up to no force and to Mx
// about any point (Mx = Σ y_i·Vz_i − z_i·Vy_i, right-handed about the anchor axis).
//
// The shears are taken to act on the torsion centre; where the actions act elsewhere the caller
// puts the moment of that offset into Mx.

#include <cstdint>
#include <vector>

#include "cad/geometry/cad_types.h"

namespace anchor_forces {

struct ShearAnchor {
  cad::TPoint2D position;  // x is the project's y, y the project's z, mm
  bool takes_y = true;
  bool takes_z = true;
};

struct ShearActions {
  double Vy = 0;  // N
  double Vz = 0;  // N
  double Mx = 0;  // N·mm about the torsion centre
};

// One anchor's shares, N. Querkraft is the length of the anchor's whole shear.
struct ShearShare {
  double ViVy = 0;
  double ViVz = 0;
  double ViyMx = 0;
  double VizMx = 0;
  double Querkraft = 0;
};

enum class ShearOutcome : uint8_t {
  Solved,
  VyNotCarried,  // no anchor takes shear in y
  VzNotCarried,
  MxNotCarried,  // the anchors that take shear do not resist turning
};

struct ShearForces {
  ShearOutcome outcome = ShearOutcome::Solved;
  std::vector<ShearShare> shares;
};

// The centre the plate turns about under torsion; (0, 0) without anchors.
cad::TPoint2D torsion_centre(const std::vector<ShearAnchor>& anchors);

// A value counts as zero when its magnitude is at most 1e-12.
ShearForces distribute_shear(const std::vector<ShearAnchor>& anchors, const ShearActions& Actions);

}  // namespace anchor_forces
