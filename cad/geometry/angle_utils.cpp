#include "cad/geometry/angle_utils.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "cad/geometry/tolerance.h"

namespace cad {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Beyond this many turns the angle is first reduced in one exact step: subtracting 2 pi one
// turn at a time would take too long (or forever, once 2 pi is below the value's resolution).
constexpr double kLoopLimit = 1e4 * kTwoPi;

}  // namespace

bool IsSamePoint3D(const TPoint3D& P1, const TPoint3D& P2, double Epsilon) {
  return is_zero_extended(static_cast<long double>(P1.x) - P2.x, Epsilon) &&
         is_zero_extended(static_cast<long double>(P1.y) - P2.y, Epsilon) &&
         is_zero_extended(static_cast<long double>(P1.z) - P2.z, Epsilon);
}

double NormalizeAngleRad(double Angle) {
  if (std::fabs(Angle) > kLoopLimit) Angle = std::fmod(Angle, kTwoPi);
  while (Angle > kTwoPi) Angle -= kTwoPi;
  while (Angle < 0) Angle += kTwoPi;
  return Angle;
}

double AngleAtVertexDeg(const TPoint3D& A, const TPoint3D& B, const TPoint3D& V) {
  const double a = V.Distance(B);
  const double b = V.Distance(A);
  const double c = B.Distance(A);
  if (is_zero(a) || is_zero(b)) return 0;
  double k = (a * a + b * b - c * c) / (2 * a * b);
  if (k < -1) k = -1;
  if (k > 1) k = 1;
  const double angle = std::acos(k);
  if (std::isnan(angle)) return (A.x > V.x && V.x < B.x) ? 0 : 180;
  return angle * 180 / std::numbers::pi;
}

double CircumRadius(const TPoint3D& A, const TPoint3D& B, const TPoint3D& C) {
  const double gamma = AngleAtVertexDeg(A, B, C);
  if (is_zero(gamma)) return 0;
  return std::fabs(B.Distance(A) / (2 * std::sin(gamma * kDegToRad)));
}

double VectorAngleXYDeg(const TPoint3D& v) {
  if (std::fabs(v.x) < 1e-8 && std::fabs(v.y) < 1e-8 && std::fabs(v.z) < 1e-8) return 0;
  double h = std::sqrt(v.x * v.x + v.y * v.y);
  if (h < 1e-5) h = 1;
  const double alpha = AngleAtVertexDeg(TPoint3D(h, 0, 0), v, ZeroPoint3D);
  return v.y < 0 ? 360 - alpha : alpha;
}

TPoint3D RotatePointXY(const TPoint3D& Center, const TPoint3D& P, double AngleDeg) {
  if (IsSamePoint3D(Center, P, 1e-10)) return Center;
  const TPoint3D d = (P - Center).SetZ(0);
  return Center.NewPointPolar(d.VectorLength(), VectorAngleXYDeg(d) + AngleDeg);
}

bool IsPointInsidePointList(const TPoint3D& P, const TPointList& List) {
  bool inside = false;
  const size_t n = List.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const TPoint3D& vi = List[i];
    const TPoint3D& vj = List[j];
    const double lhs = (vj.y - vi.y) * (P.x - vi.x);
    const double rhs = (P.y - vi.y) * (vj.x - vi.x);
    if (vi.y <= P.y && P.y < vj.y) {
      if (lhs < rhs) inside = !inside;
    } else if (vj.y <= P.y && P.y < vi.y) {
      if (lhs > rhs) inside = !inside;
    }
  }
  return inside;
}

}  // namespace cad
