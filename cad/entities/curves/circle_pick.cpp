// The circle on the screen: touch, window and point hit tests on the projected outline, the
// top outline and the wall quads, and the centre, quadrant and perpendicular snap points.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "cad/entities/curves/circle.h"
#include "cad/entities/entity_pick.h"
#include "cad/entities/snap_kinds.h"
#include "cad/geometry/angle_utils.h"
#include "cad/geometry/entity_utils.h"
#include "cad/geometry/matrix4.h"
#include "cad/geometry/polygon_2d.h"

namespace cad {

using namespace entity_pick;

namespace {

// Below this the top points are not offered as snaps.
constexpr double kSnapThickness = 1e-8;

}  // namespace

namespace {

using Pixels = std::vector<platform::TPoint>;

// Maps each point to the screen through the context's map_fn and the matrix m. A closed chain
// repeats its first pixel at the end, so 32 points become 33 pixels and 32 edges; an empty list
// stays empty.
template <typename Points>
Pixels project(const Points& points, const TFangContextInfo& context, Matrix& m, bool closed) {
  Pixels pixels;
  for (const TPoint3D& p : points) pixels.push_back(context.map_fn(p, &m));
  if (closed && !pixels.empty()) pixels.push_back(pixels.front());
  return pixels;
}

bool chain_touches(const Pixels& pixels, const platform::TPoint& r1, const platform::TPoint& r2) {
  // Written as i + 1 < size because size() - 1 would wrap round for an empty chain. A chain of one
  // pixel has no edge and touches nothing.
  for (size_t i = 0; i + 1 < pixels.size(); ++i) {
    if (TCADEntityUtils::IsTouchRect_Line(pixels[i], pixels[i + 1], r1, r2)) return true;
  }
  return false;
}

}  // namespace

bool TCircle_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                             const TPoint& RectP2) {
  if (!FangContext.map_fn) return false;
  Matrix m = screen_matrix(*this, FangContext);
  const bool closed = IsClosed();
  // The bottom outline is tested first and settles the answer for a flat circle. The wall edges
  // and the top outline follow only with a thickness.
  const Pixels bottom = project(FVirtualPoints, FangContext, m, closed);
  if (chain_touches(bottom, RectP1, RectP2)) return true;
  if (FThickness == 0) return false;
  const Pixels top = project(circle_at(FTopRadius, FThickness), FangContext, m, closed);
  // Joins the bottom and top pixels of equal index, which gives the upright edges of the wall. The
  // two lists are made separately, so the index is held within both.
  for (size_t i = 0; i + 1 < bottom.size() && i < top.size(); ++i) {
    if (TCADEntityUtils::IsTouchRect_Line(bottom[i], top[i], RectP1, RectP2)) return true;
  }
  return chain_touches(top, RectP1, RectP2);
}

bool TCircle_::IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                              const TPoint& RectP2) {
  if (!FangContext.map_fn) return false;
  const TDblRect rect = window_rect(RectP1, RectP2);
  Matrix m = screen_matrix(*this, FangContext);
  auto inside = [&](const TPoint3D& p) {
    return TCADEntityUtils::IsPointInRect(to_2d(FangContext.map_fn(p, &m)), rect);
  };
  // One projected point outside the window ends the test, and the top circle is generated only
  // after the whole bottom outline has passed.
  if (!std::all_of(FVirtualPoints.begin(), FVirtualPoints.end(), inside)) return false;
  if (FThickness == 0) return true;
  const TPointList top = circle_at(FTopRadius, FThickness);
  return std::all_of(top.begin(), top.end(), inside);
}

// Tests the bottom disc, the top disc and then the wall quads, all as projected polygons, and
// stops at the first hit. FOCFlag is not read, so the disc counts whether or not the circle is
// filled.
bool TCircle_::Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) {
  if (!FangContext.map_fn) return false;
  Matrix m = screen_matrix(*this, FangContext);
  auto polygon_of = [&](std::initializer_list<TPoint3D> corners) {
    TPolygon polygon;
    for (const TPoint3D& c : corners) polygon.Add(to_2d(FangContext.map_fn(c, &m)));
    return polygon;
  };
  const int32_t n = FVirtualPoints.Count();
  // Fewer than three points enclose no area, so neither disc is tested then.
  if (n > 2) {
    TPolygon disc;
    for (const TPoint3D& p : FVirtualPoints) disc.Add(to_2d(FangContext.map_fn(p, &m)));
    if (hits(disc, aPoint)) return true;
  }
  if (FThickness == 0) return false;
  const TPointList top = circle_at(FTopRadius, FThickness);
  if (n > 2) {
    TPolygon lid;
    for (const TPoint3D& p : top) lid.Add(to_2d(FangContext.map_fn(p, &m)));
    if (hits(lid, aPoint)) return true;
  }
  const int32_t walls = std::min(n, static_cast<int32_t>(top.size()));
  for (int32_t i = 0; i + 1 < walls; ++i) {
    // The corners run along the bottom edge and back along the top one. With the two top corners
    // swapped, the quad would cross itself like a bow tie.
    if (hits(polygon_of(
                 {FVirtualPoints.GetItem(i), FVirtualPoints.GetItem(i + 1), top[i + 1], top[i]}),
             aPoint)) {
      return true;
    }
  }
  // The loop stops one quad short of closing the wall: 32 distinct points give 31 quads there and
  // the last one here, from the last point back to the first. If those two points are equal, the
  // loop has already closed it.
  if (n > 0 && !top.empty() && !FVirtualPoints.Last().Equals(FVirtualPoints.First(), 0)) {
    return hits(
        polygon_of({FVirtualPoints.Last(), FVirtualPoints.First(), top.front(), top.back()}),
        aPoint);
  }
  return false;
}

bool TCircle_::IsCaught(const TPoint& Cursor, const TFangContextInfo& FCI) {
  return IsTouchedOrHitAt(Cursor, FCI);
}

void TCircle_::OfferSnapPoints(const SnapSearch& Search) {
  SnapOffer offer(*this, Search);
  // The absolute value lets a negative thickness count too: at -5 the second centre is offered at
  // z -5.
  const bool thick = std::abs(FThickness) > kSnapThickness;

  if (Search.IsOn(kSnapCenter)) {
    offer(ZeroPoint3D, kSnapCenter);
    if (thick) offer(TPoint3D{0, 0, FThickness}, kSnapCenter);
  }
  if (Search.IsOn(kSnapQuadrant)) {
    for (int32_t i = 0; i < 4; ++i) {
      // The angles are 0, 90, 180 and 270 degrees, so radius 2 gives (2,0), (0,2), (-2,0) and
      // (0,-2), up to rounding.
      const double a = i * std::numbers::pi / 2;
      offer(TPoint3D{FRadius * std::cos(a), FRadius * std::sin(a), 0}, kSnapQuadrant);
      if (thick) {
        offer(TPoint3D{FTopRadius * std::cos(a), FTopRadius * std::sin(a), FThickness},
              kSnapQuadrant);
      }
    }
  }
  if (Search.IsOn(kSnapPerpendicular)) {
    // The point of the circle on the way from its centre towards the last point.
    if (const std::optional<TPoint3D> r = snap_last_point(Search.list)) {
      // Transforming the local origin gives the centre in world terms, and the difference points
      // from there to the last point. With the centre at (4,0,0) and the last point at (10,0,0) it
      // is (6,0,0), angle 0, and the candidate lies at (FRadius,0,0) locally. Only the bottom
      // circle gets such a candidate, and without a last point there is none.
      const double alpha =
          VectorAngleXYDeg(*r - TransformPoint3DHomogeneous(ZeroPoint3D, offer.world()));
      offer(ZeroPoint3D.NewPointPolar(FRadius, alpha), kSnapPerpendicular);
    }
  }
}

}  // namespace cad
