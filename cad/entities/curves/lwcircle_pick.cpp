// The lightweight circle and the disc on the screen: touch, window and point tests on the
// projected outline, its copy at the top and the wall quads, and the centre and quadrant snap
// points. The disc's hole takes no part.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <vector>

#include "cad/entities/curves/lwcircle.h"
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

using Pixels = std::vector<platform::TPoint>;

// Gives one pixel per point in the order of the list, so the pixels of two calls with different z
// pair up by index: bottom[i] and top[i] are the two ends of one riser.
Pixels project(const TPoint3DList& points, double z, const TFangContextInfo& context, Matrix& m) {
  Pixels pixels;
  for (const TPoint3D& p : points)
    pixels.push_back(context.map_fn(TPoint3D{p.x, p.y, p.z + z}, &m));
  return pixels;
}

bool chain_touches(const Pixels& pixels, const platform::TPoint& r1, const platform::TPoint& r2) {
  // Writing the bound as i + 1 keeps an empty chain out of the loop; size() - 1 would wrap round,
  // as the size is unsigned.
  for (size_t i = 0; i + 1 < pixels.size(); ++i) {
    if (TCADEntityUtils::IsTouchRect_Line(pixels[i], pixels[i + 1], r1, r2)) return true;
  }
  return false;
}

TPolygon polygon_of(const Pixels& pixels) {
  TPolygon polygon;
  for (const platform::TPoint& p : pixels) polygon.Add(to_2d(p));
  return polygon;
}

}  // namespace

bool TLWCircle_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                               const TPoint& RectP2) {
  if (!FangContext.map_fn) return false;
  Matrix m = screen_matrix(*this, FangContext);
  // Tests run from the bottom outline to the risers and then the top, ending at the first touch.
  // Only edges count: a rectangle wholly within the outline, clear of every edge, is not a touch.
  const Pixels bottom = project(FVirtualPoints, 0, FangContext, m);
  if (chain_touches(bottom, RectP1, RectP2)) return true;
  if (FThickness == 0) return false;
  const Pixels top = project(FVirtualPoints, FThickness, FangContext, m);
  // The last point gets no riser of its own, since the outline ends where it began: 32 segments
  // give 33 points and 32 risers.
  for (size_t i = 0; i + 1 < bottom.size(); ++i) {
    if (TCADEntityUtils::IsTouchRect_Line(bottom[i], top[i], RectP1, RectP2)) return true;
  }
  return chain_touches(top, RectP1, RectP2);
}

bool TLWCircle_::IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                                const TPoint& RectP2) {
  if (!FangContext.map_fn) return false;
  const TDblRect rect = window_rect(RectP1, RectP2);
  Matrix m = screen_matrix(*this, FangContext);
  auto inside = [&](const platform::TPoint& p) {
    return TCADEntityUtils::IsPointInRect(to_2d(p), rect);
  };
  const Pixels bottom = project(FVirtualPoints, 0, FangContext, m);
  // Testing the corners is enough, because a rectangle that holds both ends of a segment holds all
  // of it. With no points at all, all_of is true.
  if (!std::all_of(bottom.begin(), bottom.end(), inside)) return false;
  if (FThickness == 0) return true;
  const Pixels top = project(FVirtualPoints, FThickness, FangContext, m);
  return std::all_of(top.begin(), top.end(), inside);
}

bool TLWCircle_::Is_Point_Inside_Object3D(const TPoint& aPoint,
                                          const TFangContextInfo& FangContext) {
  if (!FangContext.map_fn) return false;
  Matrix m = screen_matrix(*this, FangContext);
  const Pixels bottom = project(FVirtualPoints, 0, FangContext, m);
  const size_t n = bottom.size();
  // Fewer than three pixels enclose no area, so the polygon test is left out for them.
  if (n > 2 && hits(polygon_of(bottom), aPoint)) return true;
  if (FThickness == 0) return false;
  const Pixels top = project(FVirtualPoints, FThickness, FangContext, m);
  if (n > 2 && hits(polygon_of(top), aPoint)) return true;
  for (size_t i = 0; i + 1 < n; ++i) {
    // The corners go along the bottom and back along the top; listing both pairs in the same
    // direction would make the quad cross itself. These quads catch a cursor on the wall between
    // the two outlines when the circle is seen at a slant.
    if (hits(polygon_of({bottom[i], bottom[i + 1], top[i + 1], top[i]}), aPoint)) return true;
  }
  // Closes the wall with one more quad when the outline does not end exactly on its first point.
  // The check on n keeps First and Last from being asked of an empty list.
  if (n > 0 && !FVirtualPoints.Last().Equals(FVirtualPoints.First(), 0)) {
    return hits(polygon_of({bottom[n - 1], bottom[0], top[0], top[n - 1]}), aPoint);
  }
  return false;
}

bool TLWCircle_::IsCaught(const TPoint& Cursor, const TFangContextInfo& FCI) {
  return IsTouchedOrHitAt(Cursor, FCI);
}

void TLWCircle_::OfferSnapPoints(const SnapSearch& Search) {
  SnapOffer offer_point(*this, Search);
  // The absolute value lets a wall that goes downwards offer its top points too.
  const bool thick = std::abs(FThickness) > kSnapThickness;
  auto offer = [&](const TPoint3D& q, int32_t flag) {
    // The second point replaces z instead of adding to it, which works because the points passed
    // in lie at z 0. A flat circle leaves the loop after the first.
    for (const TPoint3D& p : {q, TPoint3D{q.x, q.y, FThickness}}) {
      offer_point(p, flag);
      if (!thick) break;
    }
  };
  if (Search.IsOn(kSnapCenter)) offer(ZeroPoint3D, kSnapCenter);
  if (Search.IsOn(kSnapQuadrant)) {
    for (int32_t i = 0; i < 4; ++i) {
      // Steps of 90 degrees in local coordinates: radius 5 gives (5, 0), (0, 5), (-5, 0) and (0,
      // -5), up to rounding. FAngle is not added here because the matrix already turns the points.
      const double a = i * std::numbers::pi / 2;
      offer(TPoint3D{FRadius * std::cos(a), FRadius * std::sin(a), 0}, kSnapQuadrant);
    }
  }
  if (Search.IsOn(kSnapPerpendicular)) {
    // The point of the circle on the way from its centre towards the last point; the angle
    // is taken back by the circle's own turn, which its matrix adds. No top point.
    if (const std::optional<TPoint3D> r = snap_last_point(Search.list)) {
      // The direction is measured between world positions, so the centre is taken to world first.
      // Without a last point nothing is offered.
      const double alpha =
          VectorAngleXYDeg(*r - TransformPoint3DHomogeneous(ZeroPoint3D, offer_point.world()));
      // For example, with a direction of 100 degrees and FAngle 30 the local angle is 70, which
      // the matrix turns back to 100.
      const TPoint3D q = ZeroPoint3D.NewPointPolar(FRadius, alpha - FAngle);
      offer_point(q, kSnapPerpendicular);
    }
  }
}

}  // namespace cad
