#include "anchor_forces/shear_shares.h"

#include <cmath>

namespace anchor_forces {
namespace {

bool is_zero(double value) {
  return std::abs(value) <= 1e-12;
}

// Below this polar moment (mm²) the anchors that take shear all sit on one point.
constexpr double kNoLeverArm = 1e-9;

}  // namespace

cad::TPoint2D torsion_centre(const std::vector<ShearAnchor>& anchors) {
  double y_all = 0, z_all = 0, y_of_z = 0, z_of_y = 0;
  int32_t taking_y = 0, taking_z = 0;
  for (const ShearAnchor& a : anchors) {
    y_all += a.position.x;
    z_all += a.position.y;
    if (a.takes_z) {
      y_of_z += a.position.x;
      ++taking_z;
    }
    if (a.takes_y) {
      z_of_y += a.position.y;
      ++taking_y;
    }
  }
  if (anchors.empty()) return {0, 0};
  const double n = static_cast<double>(anchors.size());
  return {taking_z > 0 ? y_of_z / taking_z : y_all / n,
          taking_y > 0 ? z_of_y / taking_y : z_all / n};
}

ShearForces distribute_shear(const std::vector<ShearAnchor>& anchors, const ShearActions& Actions) {
  ShearForces result;
  int32_t taking_y = 0, taking_z = 0;
  for (const ShearAnchor& a : anchors) {
    taking_y += a.takes_y ? 1 : 0;
    taking_z += a.takes_z ? 1 : 0;
  }
  if (!is_zero(Actions.Vy) && taking_y == 0) {
    result.outcome = ShearOutcome::VyNotCarried;
    return result;
  }
  if (!is_zero(Actions.Vz) && taking_z == 0) {
    result.outcome = ShearOutcome::VzNotCarried;
    return result;
  }

  const cad::TPoint2D centre = torsion_centre(anchors);
  double polar = 0;
  for (const ShearAnchor& a : anchors) {
    if (a.takes_y) polar += (a.position.y - centre.y) * (a.position.y - centre.y);
    if (a.takes_z) polar += (a.position.x - centre.x) * (a.position.x - centre.x);
  }
  const bool torsion = !is_zero(Actions.Mx);
  if (torsion && !(polar > kNoLeverArm)) {
    result.outcome = ShearOutcome::MxNotCarried;
    return result;
  }

  result.shares.resize(anchors.size());
  for (size_t i = 0; i < anchors.size(); ++i) {
    const ShearAnchor& a = anchors[i];
    ShearShare& s = result.shares[i];
    if (a.takes_y) {
      s.ViVy = Actions.Vy / taking_y;
      if (torsion) s.ViyMx = -Actions.Mx * (a.position.y - centre.y) / polar;
    }
    if (a.takes_z) {
      s.ViVz = Actions.Vz / taking_z;
      if (torsion) s.VizMx = Actions.Mx * (a.position.x - centre.x) / polar;
    }
    s.Querkraft = std::hypot(s.ViVy + s.ViyMx, s.ViVz + s.VizMx);
  }
  return result;
}

}  // namespace anchor_forces
