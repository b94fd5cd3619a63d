#pragma once
// The tension forces of the anchors of a rigid anchor plate under a normal force and two
// bending moments.
// Worked by hand: docs/checks.md §1 (and docs/anchor-forces.md).
//
// The plate stays plane, so the strain under it is linear over the plate:
// eps(y, z) = a + b·(y − yc) + c·(z − zc) about the anchors' centroid (yc, zc). An anchor carries
// Es·As·eps where eps > 0 and nothing where eps <= 0; the concrete under the plate outline
// carries the stress Ec·eps where eps < 0 and nothing where eps >= 0. The three unknowns a, b, c
// make these forces balance the actions:
//   N  =  Σ F_i + ∫ σ dA
//   My =  Σ F_i·(z_i − zc) + ∫ σ·(z − zc) dA
//   Mz = −Σ F_i·(y_i − yc) − ∫ σ·(y − yc) dA
// (right-handed axes: x along the anchors out of the concrete, so tension is positive; y and z
// in the plate plane.) Which anchors pull and which part of the plate presses depends on the
// unknowns; the solver repeats "solve with the current active set, then take the set the
// solution gives" (Newton's method on the convex energy of the system, with a line search that
// makes every step lower the energy, so it cannot cycle) until equilibrium holds to 1e-9
// relative; where rounding stalls those steps (a plate far larger than its anchors), steps that
// lower the out-of-balance force finish it to 1e-7. With every anchor in tension and no contact
// this is the closed form N/n + My·z_i/Σz² − Mz·y_i/Σy² on principal axes.
//
// Positions are plate coordinates in mm: x is the project's y, y is the project's z.

#include <cstdint>
#include <vector>

#include "cad/geometry/cad_types.h"
#include "cad/geometry/polygon_2d.h"

namespace anchor_forces {

// The actions about the anchors' centroid, in N and N·mm.
struct PlateActions {
  double N = 0;
  double My = 0;
  double Mz = 0;
};

struct PlateModel {
  std::vector<cad::TPoint2D> anchors;
  // The contact area of the plate, closed implicitly; empty when there is no plate, so that
  // nothing can take compression.
  std::vector<cad::TPoint2D> outline;
  double anchor_stiffness = 0;  // Es·As of one anchor, N
  double concrete_modulus = 0;  // Ec, N/mm²
};

enum class PlateOutcome : uint8_t {
  Solved,
  NoAnchor,
  AnchorOutsidePlate,  // first_outside names it
  NotCarried,          // no state of the plate balances the actions
};

struct PlateForces {
  PlateOutcome outcome = PlateOutcome::Solved;
  int32_t first_outside = -1;
  // Per anchor: its tension force (N, never negative) and its signed distance from the neutral
  // line (mm, positive on the tension side; 0 when the plate does not tilt).
  std::vector<double> tension;
  std::vector<double> neutral_distance;
  // The angle of the neutral line against the x axis, in degrees from 0 up to 180 (x toward y);
  // 0 when the plate does not tilt.
  double neutral_line_angle = 0;
  double compression = 0;        // resultant of the concrete stress, N, never positive
  cad::TPoint2D compression_at;  // where it acts; the origin without compression
  // The strain field: eps(p) = a + b·(p.x − origin.x) + c·(p.y − origin.y).
  cad::TPoint2D origin;
  double a = 0, b = 0, c = 0;
  int32_t iterations = 0;

  double strain_at(const cad::TPoint2D& p) const {
    return a + b * (p.x - origin.x) + c * (p.y - origin.y);
  }
};

// The plate outline as a counterclockwise polygon; empty when it encloses no area.
cad::TPolygon contact_area(const std::vector<cad::TPoint2D>& outline);

// The anchors' centroid; (0, 0) without anchors.
cad::TPoint2D anchor_centroid(const std::vector<cad::TPoint2D>& anchors);

PlateForces solve_plate(const PlateModel& Model, const PlateActions& Actions);

}  // namespace anchor_forces
