#include "cad/geometry/point_generators.h"

#include <cmath>
#include <numbers>

#include "cad/geometry/angle_utils.h"
#include "cad/geometry/arc_sampling.h"

namespace cad {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Round(sweep / 2 pi * segments), halves to even, but never fewer than 4 (also for a sweep
// that is not a number) and never beyond the integer range.
int32_t point_count(double sweep, double segments) {
  const double n = std::nearbyint(sweep / kTwoPi * segments);
  if (!(n >= 4)) return 4;
  return n < INT32_MAX ? static_cast<int32_t>(n) : INT32_MAX;
}

// count + 1 points of the circle, the angle step rounded to a double before it is multiplied.
TPointList closed_circle(const TPoint3D& center, double radius, int32_t count) {
  TPointList r;
  if (count < 1) return r;
  const double step = kTwoPi / count;
  r.reserve(static_cast<size_t>(count) + 1);
  for (int32_t i = 0; i <= count; ++i) {
    const double a = i * step;
    r.emplace_back(center.x + radius * std::cos(a), center.y + radius * std::sin(a), center.z);
  }
  return r;
}

}  // namespace

TPointList sample_arc(const TPoint3D& center, double radius, double start, double sweep,
                      int32_t segments) {
  int32_t n = std::fabs(sweep - kTwoPi) < 1e-6 ? segments : point_count(sweep, segments);
  if (n < 4) n = 4;
  const double d = sweep / (n - 1);
  TPointList r;
  r.reserve(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    const double a = start + i * d;
    r.emplace_back(center.x + radius * std::cos(a), center.y + radius * std::sin(a), center.z);
  }
  return r;
}

TPointList TPointUtils::GetArcPoints(const TPoint3D& aCenter, double aRadius, double aStartAngle,
                                     double aEndAngle, int32_t aSegments) {
  double s = aStartAngle;
  double e = aEndAngle;
  if (e > kTwoPi && s > kTwoPi) {
    s -= kTwoPi;
    e -= kTwoPi;
  }
  if (e < s) e += kTwoPi;
  return sample_arc(aCenter, aRadius, s, e - s, aSegments);
}

TPointList TPointUtils::GetArcPoints(double aRadius, double aStartAngle, double aEndAngle,
                                     int32_t aSegments) {
  return GetArcPoints(ZeroPoint3D, aRadius, aStartAngle, aEndAngle, aSegments);
}

TPointList TPointUtils::GetCirclePoints(const TPoint3D& aCenter, double aRadius,
                                        int32_t aSegments) {
  return closed_circle(aCenter, aRadius, aSegments);
}

TPointList TPointUtils::GetCirclePoints(double aRadius, int32_t aSegments) {
  return closed_circle(ZeroPoint3D, aRadius, aSegments);
}

TPointList TPointUtils::GetRegularPolygon(int32_t aVertices, double aDiameter,
                                          double aStartAngleRad) {
  TPointList r;
  if (aVertices < 1) return r;
  const double step = kTwoPi / aVertices;
  const double radius = aDiameter / 2;
  r.reserve(static_cast<size_t>(aVertices));
  for (int32_t i = 0; i < aVertices; ++i) {
    const double a = aStartAngleRad + i * step;
    r.emplace_back(radius * std::cos(a), radius * std::sin(a), 0);
  }
  return r;
}

TPointList TPointUtils::GetSquarePoints(const TPoint3D& aCenter, double aLength) {
  const double h = aLength / 2;
  return {{aCenter.x - h, aCenter.y - h, aCenter.z},
          {aCenter.x + h, aCenter.y - h, aCenter.z},
          {aCenter.x + h, aCenter.y + h, aCenter.z},
          {aCenter.x - h, aCenter.y + h, aCenter.z}};
}

TPointList GetEllipseArcPoints(const TPoint3D& aAxis, TEllipseRatio aRatio, double aStartParam,
                               double aEndParam) {
  // The parameters are shifted by a quarter turn and the points turned back by alpha - 270
  // degrees below; together that is point(t) = R cos t u + r sin t v.
  double s = aStartParam - std::numbers::pi / 2;
  double e = aEndParam - std::numbers::pi / 2;
  if (s > kTwoPi && e > kTwoPi) {
    s -= kTwoPi;
    e -= kTwoPi;
  }
  const double w = e - s;
  const int32_t n = std::fabs(w - kTwoPi) < 1e-5 ? 33 : point_count(w, 32);
  const double d = w / (n - 1);
  const double major = aAxis.VectorLength();
  const double minor = aRatio.Value * major;
  const double phi = (VectorAngleXYDeg(aAxis) - 270) * std::numbers::pi / 180;
  const double c = std::cos(phi);
  const double sn = std::sin(phi);
  TPointList r;
  r.reserve(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    const double t = s + i * d;
    const double x = minor * std::cos(t);
    const double y = major * std::sin(t);
    r.emplace_back(x * c - y * sn, x * sn + y * c, aAxis.z);
  }
  return r;
}

TPointList GetEllipseArcPointsAt(const TPoint3D& aCenter, const TPoint3D& aAxis,
                                 TEllipseRatio aRatio, double aStartParam, double aEndParam) {
  TPointList r = GetEllipseArcPoints(aAxis, aRatio, aStartParam, aEndParam);
  for (TPoint3D& p : r) p = p.Add(aCenter);
  return r;
}

TPointList GetCirclePointsFromDiameter(uint8_t aCount, double aDiameter) {
  return closed_circle(ZeroPoint3D, aDiameter / 2, aCount);
}

}  // namespace cad
