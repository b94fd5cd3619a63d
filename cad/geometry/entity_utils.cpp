#include "cad/geometry/entity_utils.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace cad {

namespace {

using platform::TPoint;

constexpr double kPi = std::numbers::pi;

enum class EdgeMode { Inside, Touch };

// Projects edges and tests them against the rectangle. An inside search is decided (false) by
// the first edge not inside, a touch search (true) by the first edge touching; a search that
// no edge decides answers the opposite.
class EdgeSearch {
 public:
  EdgeSearch(EdgeMode mode, const TPoint& r1, const TPoint& r2, const coord_convert& mapfn,
             Matrix& m)
      : mode_(mode), r1_(r1), r2_(r2), mapfn_(mapfn), m_(m) {}

  bool Decides(const TPoint3D& a, const TPoint3D& b) const {
    const TPoint pa = mapfn_(a, &m_);
    const TPoint pb = mapfn_(b, &m_);
    if (mode_ == EdgeMode::Inside) return !TCADEntityUtils::IsLineInRect(pa, pb, r1_, r2_);
    return TCADEntityUtils::IsTouchRect_Line(pa, pb, r1_, r2_);
  }
  bool DecidedResult() const { return mode_ == EdgeMode::Touch; }
  bool UndecidedResult() const { return mode_ == EdgeMode::Inside; }

 private:
  EdgeMode mode_;
  TPoint r1_, r2_;
  const coord_convert& mapfn_;
  Matrix& m_;
};

// Sines and cosines of the angles, kept once per angle.
struct AngleTable {
  std::vector<double> sin, cos;
  explicit AngleTable(int32_t entries)
      : sin(static_cast<size_t>(std::max(entries, 1))), cos(sin.size()) {}
  void Set(int32_t i, double a) {
    sin[i] = std::sin(a);
    cos[i] = std::cos(a);
  }
  void CopyEntry(int32_t from, int32_t to) {
    sin[to] = sin[from];
    cos[to] = cos[from];
  }
  // The point at radius r and angle i: (r sin a, r cos a, z).
  TPoint3D At(int32_t i, double r, double z) const { return {r * sin[i], r * cos[i], z}; }
};

bool cylinder_search(EdgeMode mode, double baseRadius, double topRadius, double Height, int32_t s,
                     int32_t t, const TPoint& r1, const TPoint& r2, const coord_convert& mapfn,
                     Matrix& m) {
  const EdgeSearch search(mode, r1, r2, mapfn, m);
  AngleTable table(s + 1);
  for (int32_t i = 0; i < s; ++i) table.Set(i, i * 2 * kPi / s);
  if (s > 0) table.CopyEntry(0, s);
  auto vertex = [&](int32_t j, int32_t i) {
    const double r = baseRadius - (static_cast<double>(j) / t) * (baseRadius - topRadius);
    return table.At(i, r, j * Height / t);
  };
  // Inner rings first, then the slices along the height.
  for (int32_t j = 1; j <= t - 1; ++j) {
    for (int32_t i = 1; i <= s; ++i) {
      if (search.Decides(vertex(j, i - 1), vertex(j, i))) return search.DecidedResult();
    }
  }
  for (int32_t i = 0; i < s; ++i) {
    for (int32_t j = 1; j <= t; ++j) {
      if (search.Decides(vertex(j - 1, i), vertex(j, i))) return search.DecidedResult();
    }
  }
  return search.UndecidedResult();
}

bool disk_search(EdgeMode mode, double innerRadius, double outerRadius, double startAngle,
                 double sweepAngle, int32_t s, int32_t l, const TPoint& r1, const TPoint& r2,
                 const coord_convert& mapfn, Matrix& m) {
  const EdgeSearch search(mode, r1, r2, mapfn, m);
  if (!(sweepAngle >= -360 && sweepAngle <= 360)) sweepAngle = 360;
  const bool partial = std::fabs(sweepAngle) != 360;
  const double start = (sweepAngle < 0 ? startAngle + sweepAngle : startAngle) * kPi / 180;
  AngleTable table(s + 1);
  for (int32_t i = 0; i <= s; ++i) table.Set(i, start + std::fabs(sweepAngle) * kPi / 180 * i / s);
  if (!partial && s >= 0) table.CopyEntry(0, s);

  auto arc = [&](double r) {
    for (int32_t i = 1; i <= s; ++i) {
      if (search.Decides(table.At(i - 1, r, 0), table.At(i, r, 0))) return true;
    }
    return false;
  };
  if (outerRadius == innerRadius) {
    return arc(innerRadius) ? search.DecidedResult() : search.UndecidedResult();
  }
  auto loop_radius = [&](int32_t k) {
    return outerRadius - (static_cast<double>(k) / l) * (outerRadius - innerRadius);
  };
  for (int32_t k = 0; k <= l; ++k) {
    if (arc(loop_radius(k))) return search.DecidedResult();
  }
  const int32_t radial = partial ? s + 1 : s;
  for (int32_t i = 0; i < radial; ++i) {
    for (int32_t k = 1; k <= l; ++k) {
      if (search.Decides(table.At(i, loop_radius(k - 1), 0), table.At(i, loop_radius(k), 0)))
        return search.DecidedResult();
    }
  }
  return search.UndecidedResult();
}

}  // namespace

bool TCADEntityUtils::IsPointInRect(const TPoint2D& aP, const TDblRect& aRect) {
  return aRect.Left <= aP.x && aP.x <= aRect.Right && aRect.Top <= aP.y && aP.y <= aRect.Bottom;
}

bool TCADEntityUtils::IsTouchRect_Point(const TPoint& aPointP1, const TPoint& aRectP1,
                                        const TPoint& aRectP2) {
  return std::min(aRectP1.X, aRectP2.X) <= aPointP1.X &&
         aPointP1.X <= std::max(aRectP1.X, aRectP2.X) &&
         std::min(aRectP1.Y, aRectP2.Y) <= aPointP1.Y &&
         aPointP1.Y <= std::max(aRectP1.Y, aRectP2.Y);
}

bool TCADEntityUtils::IsLineInRect(const TPoint& aLineP1, const TPoint& aLineP2,
                                   const TPoint& aRectP1, const TPoint& aRectP2) {
  const platform::TRect rect{aRectP1.X, aRectP1.Y, aRectP2.X, aRectP2.Y};
  return platform::PtInRect(rect, aLineP1) && platform::PtInRect(rect, aLineP2);
}

bool TCADEntityUtils::IsTouchRect_Line(const TPoint& aLineP1, const TPoint& aLineP2,
                                       const TPoint& aRectP1, const TPoint& aRectP2) {
  const int64_t left = std::min(aRectP1.X, aRectP2.X);
  const int64_t right = std::max(aRectP1.X, aRectP2.X);
  const int64_t top = std::min(aRectP1.Y, aRectP2.Y);
  const int64_t bottom = std::max(aRectP1.Y, aRectP2.Y);
  const int64_t x1 = aLineP1.X, y1 = aLineP1.Y, x2 = aLineP2.X, y2 = aLineP2.Y;

  if (std::max(x1, x2) < left || std::min(x1, x2) > right) return false;
  if (std::max(y1, y2) < top || std::min(y1, y2) > bottom) return false;

  // The infinite line through the segment against the left, top and right edges, relative to
  // the first end; there is no bottom-edge test.
  const int64_t dx = x2 - x1;
  const int64_t dy = y2 - y1;
  const double slope_y = dx != 0 ? static_cast<double>(dy) / static_cast<double>(dx) : 0;
  const double slope_x = dy != 0 ? static_cast<double>(dx) / static_cast<double>(dy) : 0;
  auto within = [](double v, int64_t lo, int64_t hi) {
    return static_cast<double>(lo) <= v && v <= static_cast<double>(hi);
  };
  if (dx != 0 && within(slope_y * static_cast<double>(left - x1), top - y1, bottom - y1))
    return true;
  if (dy != 0 && within(slope_x * static_cast<double>(top - y1), left - x1, right - x1))
    return true;
  if (dx != 0 && within(slope_y * static_cast<double>(right - x1), top - y1, bottom - y1))
    return true;
  if (dx == 0 && dy == 0) return left <= x1 && x1 <= right && top <= y1 && y1 <= bottom;
  return false;
}

bool TCADEntityUtils::IsInsideRect_Cylinder(double baseRadius, double topRadius, double Height,
                                            int32_t Slices, int32_t Stacks, const TPoint& RectP1,
                                            const TPoint& RectP2, const coord_convert& mapfn,
                                            Matrix aMatrix) {
  return cylinder_search(EdgeMode::Inside, baseRadius, topRadius, Height, Slices, Stacks, RectP1,
                         RectP2, mapfn, aMatrix);
}

bool TCADEntityUtils::IsTouchRect_Cylinder(double baseRadius, double topRadius, double Height,
                                           int32_t Slices, int32_t Stacks, const TPoint& RectP1,
                                           const TPoint& RectP2, const coord_convert& mapfn,
                                           Matrix aMatrix) {
  return cylinder_search(EdgeMode::Touch, baseRadius, topRadius, Height, Slices, Stacks, RectP1,
                         RectP2, mapfn, aMatrix);
}

bool TCADEntityUtils::IsInsideRect_Disk(double innerRadius, double outerRadius, double startAngle,
                                        double sweepAngle, int32_t Slices, int32_t loops,
                                        const TPoint& RectP1, const TPoint& RectP2,
                                        const coord_convert& mapfn, Matrix aMatrix) {
  return disk_search(EdgeMode::Inside, innerRadius, outerRadius, startAngle, sweepAngle, Slices,
                     loops, RectP1, RectP2, mapfn, aMatrix);
}

bool TCADEntityUtils::IsTouchRect_Disk(double innerRadius, double outerRadius, double startAngle,
                                       double sweepAngle, int32_t Slices, int32_t loops,
                                       const TPoint& RectP1, const TPoint& RectP2,
                                       const coord_convert& mapfn, Matrix aMatrix) {
  return disk_search(EdgeMode::Touch, innerRadius, outerRadius, startAngle, sweepAngle, Slices,
                     loops, RectP1, RectP2, mapfn, aMatrix);
}

bool TCADEntityUtils::IsTouchRect_Torus(double majorRadius, double minorRadius, double startAngle,
                                        double EndAngle, int32_t Rings, int32_t Sides,
                                        const TPoint& RectP1, const TPoint& RectP2,
                                        const coord_convert& mapfn, Matrix aMatrix) {
  if (Rings < 1) return false;
  const EdgeSearch search(EdgeMode::Touch, RectP1, RectP2, mapfn, aMatrix);
  // Single precision throughout, as the torus is drawn.
  const float two_pi = static_cast<float>(2 * kPi);
  const float theta_s = static_cast<float>(startAngle * kPi / 180);
  float theta_e = static_cast<float>(EndAngle * kPi / 180);
  if (startAngle > EndAngle) theta_e += two_pi;
  const float d_theta = ((two_pi - theta_e) - (two_pi - theta_s)) / static_cast<float>(Rings);
  const float d_phi = two_pi / static_cast<float>(Sides);
  const float minor = static_cast<float>(minorRadius);
  const float major = static_cast<float>(majorRadius);

  float theta = two_pi - theta_s;
  for (int32_t k = 0; k < Rings; ++k) {
    const float next = theta + d_theta;
    const float c0 = std::cos(theta), s0 = std::sin(theta);
    const float c1 = std::cos(next), s1 = std::sin(next);
    float phi = 0;
    for (int32_t j = 0; j <= Sides; ++j) {
      phi += d_phi;
      const float g = major + minor * std::cos(phi);
      const float z = minor * std::sin(phi);
      if (search.Decides({g * c0, -g * s0, z}, {g * c1, -g * s1, z})) return true;
    }
    theta = next;
  }
  return false;
}

}  // namespace cad
