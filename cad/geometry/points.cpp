// Vector algebra of TPoint3D and TPoint2D.

#include <algorithm>
#include <cmath>
#include <utility>

#include "cad/geometry/cad_types.h"
#include "cad/geometry/tolerance.h"

namespace cad {

namespace {

bool between(double v, double a, double b) {
  return std::min(a, b) <= v && v <= std::max(a, b);
}

// Shared by both point types: the two end vectors point in opposite directions.
template <typename P>
bool is_on_line_segment(const P& self, const P& L1, const P& L2) {
  const P u = L1 - self;
  const P w = L2 - self;
  const double lu = u.VectorLength();
  const double lw = w.VectorLength();
  if (is_zero(lu) || is_zero(lw)) return true;
  return same_value(u.Dot(w) / (lu * lw), -1);
}

template <typename P>
P closest_point_on_line_segment(const P& self, const P& L1, const P& L2) {
  const P foot = self.PerpendicularToLine(L1, L2);
  if (foot.IsOnLineSegment(L1, L2)) return foot;
  return self.Distance(L2) < self.Distance(L1) ? L2 : L1;
}

}  // namespace

// ---- TPoint3D ----

void TPoint3D::Swap(TPoint3D& A, TPoint3D& B) {
  std::swap(A, B);
}

long double TPoint3D::Dot80(const TPoint3D& v) const {
  return static_cast<long double>(x) * v.x + static_cast<long double>(y) * v.y +
         static_cast<long double>(z) * v.z;
}

double TPoint3D::Dot(const TPoint3D& v) const {
  return static_cast<double>(Dot80(v));
}

double TPoint3D::VectorLength() const {
  return std::sqrt(Norm());
}

double TPoint3D::Distance(const TPoint3D& aDestination) const {
  return (aDestination - *this).VectorLength();
}

double TPoint3D::Distance2D(const TPoint3D& aDestination,
                            TConversionStategy2D3D aConversionStrategy) const {
  return TPoint2D::FromPoint3D(*this, aConversionStrategy)
      .Distance(TPoint2D::FromPoint3D(aDestination, aConversionStrategy));
}

TPoint3D TPoint3D::Normalize() const {
  const double len = VectorLength();
  if (len == 0) return ZeroPoint3D;
  return {x / len, y / len, z / len};
}

TPoint3D TPoint3D::NormalizeOrOrigin() const {
  if (is_zero(VectorLength())) return ZeroPoint3D;
  return Normalize();
}

TPoint3D TPoint3D::NormalizedDirection(const TPoint3D& aDestination) const {
  return (aDestination - *this).Normalize();
}

double TPoint3D::AngleInRad() const {
  return std::acos(Normalize().x);
}

double TPoint3D::AngleInDegree() const {
  return AngleInRad() * kRadToDeg;
}

TPoint3D TPoint3D::NewPointPolar(double aDistance, double aAngleInDeg) const {
  const double a = aAngleInDeg * kDegToRad;
  return {x + aDistance * std::cos(a), y + aDistance * std::sin(a), z};
}

TPoint3D TPoint3D::Rotate(const TPoint3D& aCenter, const TPoint3D& aAxis,
                          double aAngleInDeg) const {
  const double a = aAngleInDeg * kDegToRad;
  const double c = std::cos(a);
  const double s = std::sin(a);
  const TPoint3D v = *this - aCenter;
  const TPoint3D k = aAxis.Normalize();
  return aCenter + v * c + k.Cross(v) * s + k * (k.Dot(v) * (1 - c));
}

TPoint3D TPoint3D::Round() const {
  return {std::nearbyint(x), std::nearbyint(y), std::nearbyint(z)};
}

bool TPoint3D::Equals(const TPoint3D& aCompareTo, float Epsilon) const {
  return same_value(x, aCompareTo.x, Epsilon) && same_value(y, aCompareTo.y, Epsilon) &&
         same_value(z, aCompareTo.z, Epsilon);
}

TPoint3D TPoint3D::PerpendicularToLine(const TPoint3D& L1, const TPoint3D& L2) const {
  if (L1.Equals(L2, 0)) return *this;
  const TPoint3D d = (L2 - L1).Normalize();
  return L1 + d * d.Dot(*this - L1);
}

double TPoint3D::DistanceToLine(const TPoint3D& L1, const TPoint3D& L2) const {
  return (PerpendicularToLine(L1, L2) - *this).VectorLength();
}

bool TPoint3D::IsOnLineSegment(const TPoint3D& L1, const TPoint3D& L2) const {
  return is_on_line_segment(*this, L1, L2);
}

double TPoint3D::DistanceToLineSegment(const TPoint3D& L1, const TPoint3D& L2) const {
  const TPoint3D f = PerpendicularToLine(L1, L2);
  if (between(f.x, L1.x, L2.x) && between(f.y, L1.y, L2.y) && between(f.z, L1.z, L2.z))
    return Distance(f);
  return std::min(Distance(L1), Distance(L2));
}

TPoint3D TPoint3D::ClosestPointOnLineSegment(const TPoint3D& L1, const TPoint3D& L2) const {
  return closest_point_on_line_segment(*this, L1, L2);
}

// ---- TPoint2D ----

void TPoint2D::Swap(TPoint2D& A, TPoint2D& B) {
  std::swap(A, B);
}

TPoint2D TPoint2D::FromPoint3D(const TPoint3D& p, TConversionStategy2D3D aConversionStrategy) {
  switch (aConversionStrategy) {
    case csIgnoreX:
      return {p.y, p.z};
    case csIgnoreY:
      return {p.x, p.z};
    case csIgnoreZ:
      return {p.x, p.y};
  }
  return ZeroPoint2D;
}

TPoint3D TPoint2D::ToPoint3D(TConversionStategy2D3D aConversionStrategy) const {
  switch (aConversionStrategy) {
    case csIgnoreX:
      return {0, x, y};
    case csIgnoreY:
      return {x, 0, y};
    case csIgnoreZ:
      return {x, y, 0};
  }
  return ZeroPoint3D;
}

double TPoint2D::VectorLength() const {
  return std::sqrt(Norm());
}

double TPoint2D::Distance(const TPoint2D& aDestination) const {
  return (aDestination - *this).VectorLength();
}

TPoint2D TPoint2D::Normalize() const {
  const double len = VectorLength();
  if (len == 0) return ZeroPoint2D;
  return {x / len, y / len};
}

TPoint2D TPoint2D::NormalizeOrOrigin() const {
  if (is_zero(VectorLength())) return ZeroPoint2D;
  return Normalize();
}

double TPoint2D::AngleInRad() const {
  if (is_zero(x) && is_zero(y)) return 0;
  return std::atan2(y, x);
}

double TPoint2D::AngleInDegree() const {
  return AngleInRad() * kRadToDeg;
}

TPoint2D TPoint2D::NewPointPolar(double aDistance, double aAngleInDegree) const {
  const double a = aAngleInDegree * kDegToRad;
  return {x + aDistance * std::cos(a), y + aDistance * std::sin(a)};
}

TPoint2D TPoint2D::Rotate(const TPoint2D& aCenter, double aAngleInDeg) const {
  const double a = aAngleInDeg * kDegToRad;
  const double c = std::cos(a);
  const double s = std::sin(a);
  const double dx = x - aCenter.x;
  const double dy = y - aCenter.y;
  return {aCenter.x + (dx * c - dy * s), aCenter.y + (dx * s + dy * c)};
}

bool TPoint2D::Equals(const TPoint2D& aCompareTo, float Epsilon) const {
  return is_zero_extended(static_cast<long double>(x) - aCompareTo.x, Epsilon) &&
         is_zero_extended(static_cast<long double>(y) - aCompareTo.y, Epsilon);
}

TPoint2D TPoint2D::PerpendicularToLine(const TPoint2D& L1, const TPoint2D& L2) const {
  if (L1 == L2) return *this;
  const TPoint2D d = (L2 - L1).Normalize();
  return L1 + d * d.Dot(*this - L1);
}

double TPoint2D::DistanceToLine(const TPoint2D& L1, const TPoint2D& L2) const {
  return (PerpendicularToLine(L1, L2) - *this).VectorLength();
}

bool TPoint2D::IsOnLineSegment(const TPoint2D& L1, const TPoint2D& L2) const {
  return is_on_line_segment(*this, L1, L2);
}

double TPoint2D::DistanceToLineSegment(const TPoint2D& L1, const TPoint2D& L2) const {
  const TPoint2D f = PerpendicularToLine(L1, L2);
  if (between(f.x, L1.x, L2.x) && between(f.y, L1.y, L2.y)) return Distance(f);
  return std::min(Distance(L1), Distance(L2));
}

TPoint2D TPoint2D::ClosestPointOnLineSegment(const TPoint2D& L1, const TPoint2D& L2) const {
  return closest_point_on_line_segment(*this, L1, L2);
}

}  // namespace cad
