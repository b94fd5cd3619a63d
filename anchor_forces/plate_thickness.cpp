#include "anchor_forces/plate_thickness.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "cad/geometry/polygon_2d.h"

namespace anchor_forces {
namespace {

// One face of the profile: the points p with normal·p = position lie on it, those with
// normal·p > position beyond it.
struct Face {
  cad::TPoint2D normal;
  double position;

  double beyond(const cad::TPoint2D& p) const { return normal.x * p.x + normal.y * p.y - position; }
};

// The width of the convex plate outline along the face line; 0 when the line misses it.
double chord(const cad::TPolygon& plate, const Face& face) {
  double low = std::numeric_limits<double>::infinity();
  double high = -low;
  const auto along = [&](const cad::TPoint2D& p) {
    const double t = -face.normal.y * p.x + face.normal.x * p.y;
    low = std::min(low, t);
    high = std::max(high, t);
  };
  const int32_t n = plate.Count();
  for (int32_t i = 0; i < n; ++i) {
    const cad::TPoint2D& p = plate[i];
    const cad::TPoint2D& q = plate[(i + 1) % n];
    const double vp = face.beyond(p);
    const double vq = face.beyond(q);
    if (vp == 0) along(p);
    if (vp * vq < 0) {
      const double s = vp / (vp - vq);
      along({p.x + s * (q.x - p.x), p.y + s * (q.y - p.y)});
    }
  }
  return high > low ? high - low : 0.0;
}

// ∫ Ec·eps·a dA over the pressed part of the plate beyond the face.
double concrete_moment(const cad::TPolygon& plate, const Face& face, const PlateForces& forces,
                       double concrete_modulus) {
  // The strain as a0 + b·x + c·y in plate coordinates.
  const double a0 = forces.a - forces.b * forces.origin.x - forces.c * forces.origin.y;
  cad::TGerade beyond;
  beyond.SetKonstanten(-face.normal.x, -face.normal.y, face.position);
  cad::TGerade pressed;
  pressed.SetKonstanten(forces.b, forces.c, a0);
  cad::TPolygon region;
  plate.CutAboveLine(beyond, region);
  region.CutAboveLine(pressed);
  if (region.Count() < 3) return 0;

  const cad::TMomentValues m = region.AllMomentValues({0, 0});
  const double nx = face.normal.x, ny = face.normal.y, s0 = face.position;
  const double integral = a0 * (nx * m.INTx1y0 + ny * m.INTx0y1 - s0 * m.INTx0y0) +
                          forces.b * (nx * m.INTx2y0 + ny * m.INTx1y1 - s0 * m.INTx1y0) +
                          forces.c * (nx * m.INTx1y1 + ny * m.INTx0y2 - s0 * m.INTx0y1);
  return concrete_modulus * integral;
}

}  // namespace

double required_plate_thickness(const std::vector<cad::TPoint2D>& outline,
                                const ProfileOutline& profile,
                                const std::vector<cad::TPoint2D>& anchors,
                                const PlateForces& forces, double concrete_modulus, double fyk) {
  const cad::TPolygon plate = contact_area(outline);
  if (plate.Count() == 0 || !(fyk > 0)) return 0;
  const Face faces[] = {{{1, 0}, profile.Right},
                        {{-1, 0}, -profile.Left},
                        {{0, 1}, profile.Top},
                        {{0, -1}, -profile.Bottom}};
  double required = 0;
  for (const Face& face : faces) {
    const double width = chord(plate, face);
    if (!(width > 0)) continue;
    double moment = concrete_moment(plate, face, forces, concrete_modulus);
    for (size_t i = 0; i < anchors.size() && i < forces.tension.size(); ++i) {
      const double a = face.beyond(anchors[i]);
      if (a > 0) moment += forces.tension[i] * a;
    }
    required = std::max(required, std::sqrt(6 * std::abs(moment) / (width * fyk)));
  }
  return required;
}

}  // namespace anchor_forces
