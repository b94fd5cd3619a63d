/*
 * Gets angles from side lengths by the law of cosines, which yields 0 to 180 degrees; the
 * direction angle extends this to the full turn by the sign of y.
 */
#include "calc_base/angle_2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "cad/geometry/tolerance.h"

namespace calc_base {

double WinkelDreiPunkte2D(const cad::TPoint2D& A, const cad::TPoint2D& B, const cad::TPoint2D& C) {
  const double a = C.Subtract(B).VectorLength();
  const double b = C.Subtract(A).VectorLength();
  const double c = B.Subtract(A).VectorLength();
  if (cad::is_zero(a) || cad::is_zero(b)) return 0.0;
  // Rounding can push the quotient just past 1, where acos would return NaN.
  const double cosine = std::clamp((a * a + b * b - c * c) / (2.0 * a * b), -1.0, 1.0);
  return std::acos(cosine) * 180.0 / std::numbers::pi;
}

double RichtungswinkelVektor2D(const cad::TPoint2D& v) {
  if (std::fabs(v.x) < 1e-8 && std::fabs(v.y) < 1e-8) return 0.0;
  double L = std::hypot(v.x, v.y);
  if (L < 1e-5) L = 1.0;
  const double angle = WinkelDreiPunkte2D({L, 0.0}, v, {0.0, 0.0});
  return v.y < 0.0 ? 360.0 - angle : angle;
}

}  // namespace calc_base
