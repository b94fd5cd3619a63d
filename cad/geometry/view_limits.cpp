#include "cad/geometry/view_limits.h"

#include <algorithm>
#include <cmath>

#include "cad/geometry/tolerance.h"

namespace cad {

namespace {

TPointList box_corners(const TPoint3D& lo, const TPoint3D& hi) {
  TPointList r;
  r.reserve(8);
  for (int i = 0; i < 8; ++i) {
    r.emplace_back((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
  }
  return r;
}

bool extents_empty(long double dx, long double dy) {
  return is_zero_extended(dx) && is_zero_extended(dy);
}

// The parallel fit rule. Extents of which only one is zero, or a window without height, would
// divide by zero; such a fit has no finite scale and answers 1, as empty extents do.
double parallel_fit_scale(long double dx, long double dy, int32_t Width, int32_t Height) {
  if (extents_empty(dx, dy)) return 1;
  const long double w = Width;
  const long double h = Height;
  const long double r = w / h;
  long double d;
  if (w < dx * (h / dy)) {
    d = r > 1 ? dx : dx * h / w;  // the x extent governs
  } else {
    d = r > 1 ? dy * r : dy;  // the y extent governs
  }
  const long double scale = 100 / d;
  return std::isfinite(scale) ? static_cast<double>(scale) : 1;
}

// The projected fit rule over already chosen corners (extents known to be non-empty).
double projected_fit_scale(const TPointList& corners, int32_t Width, int32_t Height,
                           const coord_convert& CAD2Screen, const Matrix& OCS) {
  Matrix ocs = OCS;  // the projection gets a copy, never the caller's matrix
  platform::TPoint lo{CADMaxCoord, CADMaxCoord};
  platform::TPoint hi{CADMinCoord, CADMinCoord};
  for (const TPoint3D& corner : corners) {
    const platform::TPoint p = CAD2Screen(corner, &ocs);
    KeepMinPoint(lo, p);
    KeepMaxPoint(hi, p);
  }
  // 64-bit differences: screen points far apart must not overflow.
  const int64_t spanY = static_cast<int64_t>(hi.Y) - lo.Y;
  const int64_t spanX = static_cast<int64_t>(hi.X) - lo.X;
  const double sy = spanY == 0 ? Height : Height / static_cast<double>(spanY);
  const double sx = spanX == 0 ? Width : Width / static_cast<double>(spanX);
  return 0.95 * std::min(sx, sy);
}

}  // namespace

// ---- TCAD_ViewDimensions ----

void TCAD_ViewDimensions::Init(long double XMax, long double YMax, long double ZMax,
                               long double XMin, long double YMin, long double ZMin) {
  FXDimension.Init(XMax, XMin);
  FYDimension.Init(YMax, YMin);
  FZDimension.Init(ZMax, ZMin);
}

TPointList TCAD_ViewDimensions::GetCubePoints() const {
  const TPoint3D lo(static_cast<double>(FXDimension.GetMin()),
                    static_cast<double>(FYDimension.GetMin()),
                    static_cast<double>(FZDimension.GetMin()));
  const TPoint3D hi(static_cast<double>(FXDimension.GetMax()),
                    static_cast<double>(FYDimension.GetMax()),
                    static_cast<double>(FZDimension.GetMax()));
  return box_corners(lo, hi);
}

double TCAD_ViewDimensions::CalculateScaleFromLimits(int32_t Width, int32_t Height) const {
  return parallel_fit_scale(FXDimension.GetMax() - FXDimension.GetMin(),
                            FYDimension.GetMax() - FYDimension.GetMin(), Width, Height);
}

double TCAD_ViewDimensions::CalculateScaleFromLimitsPerspective(int32_t Width, int32_t Height,
                                                                const coord_convert& CAD2Screen,
                                                                const Matrix& OCS) const {
  if (extents_empty(FXDimension.GetMax() - FXDimension.GetMin(),
                    FYDimension.GetMax() - FYDimension.GetMin()))
    return 1;
  return projected_fit_scale(GetCubePoints(), Width, Height, CAD2Screen, OCS);
}

// ---- TCubePoints ----

void TCubePoints::Initialize(const TPoint3D& emin, const TPoint3D& emax) {
  const TPointList corners = box_corners(emin, emax);
  std::copy(corners.begin(), corners.end(), FPoints.begin());
}

void TCubePoints::Transform(const Matrix& M) {
  for (TPoint3D& p : FPoints) p = TransformPoint3D(p, M);
}

namespace {

template <typename Coord>
double cube_min(const std::array<TPoint3D, 8>& points, Coord coord) {
  double r = CADMaxCoord;
  for (const TPoint3D& p : points) r = std::min(r, coord(p));
  return r;
}

template <typename Coord>
double cube_max(const std::array<TPoint3D, 8>& points, Coord coord) {
  double r = CADMinCoord;
  for (const TPoint3D& p : points) r = std::max(r, coord(p));
  return r;
}

constexpr auto kX = [](const TPoint3D& p) { return p.x; };
constexpr auto kY = [](const TPoint3D& p) { return p.y; };
constexpr auto kZ = [](const TPoint3D& p) { return p.z; };

}  // namespace

double TCubePoints::MinX() const {
  return cube_min(FPoints, kX);
}
double TCubePoints::MinY() const {
  return cube_min(FPoints, kY);
}
double TCubePoints::MinZ() const {
  return cube_min(FPoints, kZ);
}
double TCubePoints::MaxX() const {
  return cube_max(FPoints, kX);
}
double TCubePoints::MaxY() const {
  return cube_max(FPoints, kY);
}
double TCubePoints::MaxZ() const {
  return cube_max(FPoints, kZ);
}

double TCubePoints::CalculateScaleFromCubePoints(int32_t Width, int32_t Height) const {
  return parallel_fit_scale(MaxX() - MinX(), MaxY() - MinY(), Width, Height);
}

double TCubePoints::CalculateScaleFromCubePointsPerspective(int32_t Width, int32_t Height,
                                                            const coord_convert& CAD2Screen,
                                                            const Matrix& OCS) const {
  if (extents_empty(MaxX() - MinX(), MaxY() - MinY())) return 1;
  return projected_fit_scale(TPointList(FPoints.begin(), FPoints.end()), Width, Height, CAD2Screen,
                             OCS);
}

// ---- plain routines ----

TPointList GetBoxCorners(const TPoint3D& A, const TPoint3D& B) {
  return box_corners(B, A);
}

TPointList GetTransformedBoxCorners(const TPoint3D& A, const TPoint3D& B, const Matrix& M) {
  TPointList r = GetBoxCorners(A, B);
  for (TPoint3D& p : r) p = TransformPoint3DHomogeneous(p, M);
  return r;
}

TPointList GetExtentsCorners(std::span<const TPoint3D, 2> Extents) {
  return box_corners(Extents[0], Extents[1]);
}

void KeepMinPoint(platform::TPoint& A, const platform::TPoint& B) {
  A.X = std::min(A.X, B.X);
  A.Y = std::min(A.Y, B.Y);
}

void KeepMaxPoint(platform::TPoint& A, const platform::TPoint& B) {
  A.X = std::max(A.X, B.X);
  A.Y = std::max(A.Y, B.Y);
}

}  // namespace cad
