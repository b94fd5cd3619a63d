#include "cad/geometry/bulge_arc.h"

#include <numbers>

#include "cad/geometry/angle_utils.h"

namespace cad {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Polar angle of P about Center in radians, 0 .. 2 pi; ref lies on the +X side of Center.
double polar_angle(const TPoint3D& Center, const TPoint3D& ref, const TPoint3D& P) {
  const double a = AngleAtVertexDeg(ref, P, Center) * kDegToRad;
  return P.y < Center.y ? kTwoPi - a : a;
}

}  // namespace

std::optional<TBulgeArc> BulgeArcCenter(const TPoint3D& P1, const TPoint3D& P2, double Bulge) {
  if (Bulge == 0) return std::nullopt;
  const double chord = P2.Distance(P1);
  const double sagitta = chord * Bulge / 2;
  const TPoint3D middle = P1.Middle(P2);
  double alpha = AngleAtVertexDeg(P1 + TPoint3D(chord, 0, 0), P2, P1);
  if (!(P2.y > P1.y)) alpha = 360 - alpha;
  const double left = alpha + 90;  // the direction to the left of the chord
  // For a positive bulge -sagitta points to the right of the chord, for a negative one to
  // the left: either way the arc's middle point lies there, and the centre one radius from it
  // back across the chord.
  const TPoint3D q = middle.NewPointPolar(-sagitta, left);
  TBulgeArc arc;
  arc.Radius = CircumRadius(P1, P2, q);
  arc.Center = q.NewPointPolar(Bulge > 0 ? arc.Radius : -arc.Radius, left);
  return arc;
}

TBulgeArcAngles BulgeArcAngles(const TPoint3D& Center, const TPoint3D& A, const TPoint3D& B) {
  const TPoint3D ref = Center + TPoint3D(B.Distance(A), 0, 0);
  TBulgeArcAngles r;
  r.StartAngle = polar_angle(Center, ref, A);
  r.EndAngle = polar_angle(Center, ref, B);
  if (r.EndAngle < r.StartAngle) r.EndAngle += kTwoPi;
  return r;
}

}  // namespace cad
