// The arc on the screen: its point-inside test and its snap points. Touch and window tests
// are the circle's on the arc's outline.

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>

#include "cad/entities/curves/arc.h"
#include "cad/entities/entity_pick.h"
#include "cad/entities/snap_kinds.h"
#include "cad/geometry/angle_utils.h"
#include "cad/geometry/matrix4.h"
#include "cad/geometry/polygon_2d.h"

namespace cad {

using namespace entity_pick;

namespace {

// Below this the top points are not offered as snaps.
constexpr double kSnapThickness = 1e-8;
// Angles closer than this make an empty arc, which offers nothing.
constexpr double kEmptySweep = 1e-16;

}  // namespace

bool TArc_::Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) {
  if (IsClosed()) return TCircle_::Is_Point_Inside_Object3D(aPoint, FangContext);
  if (FThickness == 0 || !FangContext.map_fn) return false;
  Matrix m = screen_matrix(*this, FangContext);
  const TPoint3D up{0, 0, FThickness};
  auto quad_hits = [&](const TPoint3D& a, const TPoint3D& b) {
    TPolygon polygon;
    for (const TPoint3D& c : {a, b, b + up, a + up}) {
      polygon.Add(to_2d(FangContext.map_fn(c, &m)));
    }
    return hits(polygon, aPoint);
  };
  const int32_t n = FVirtualPoints.Count();
  for (int32_t i = 0; i + 1 < n; ++i) {
    if (quad_hits(FVirtualPoints.GetItem(i), FVirtualPoints.GetItem(i + 1))) return true;
  }
  const bool full_turn = FAngle == FEndAngle || FAngle == FEndAngle - 2 * std::numbers::pi;
  return full_turn && n > 0 && quad_hits(FVirtualPoints.Last(), FVirtualPoints.First());
}

bool TArc_::IsCaught(const TPoint& Cursor, const TFangContextInfo& FCI) {
  if (std::abs(FAngle - FEndAngle) <= kEmptySweep) return false;
  return TCircle_::IsCaught(Cursor, FCI);
}

void TArc_::OfferSnapPoints(const SnapSearch& Search) {
  SnapOffer offer_point(*this, Search);
  const bool thick = std::abs(FThickness) > kSnapThickness;
  // The point, and its copy at the top of a thick arc.
  auto offer = [&](const TPoint3D& q, int32_t flag) {
    for (const TPoint3D& p : {q, TPoint3D{q.x, q.y, q.z + FThickness}}) {
      offer_point(p, flag);
      if (!thick) break;
    }
  };

  if (Search.IsOn(kSnapEndPoint) && FVirtualPoints.Count() > 1) {
    offer(FVirtualPoints.First(), kSnapEndPoint);
    offer(FVirtualPoints.Last(), kSnapEndPoint);
  }
  if (Search.IsOn(kSnapCenter)) offer(ZeroPoint3D, kSnapCenter);
  // The ellipse offers its own mid point and quadrants.
  if (FEntityKind != entity_kind::kArc) return;
  double s = 0, e = 0;
  sweep(s, e);
  if (Search.IsOn(kSnapMidPoint)) {
    offer(ZeroPoint3D.NewPointPolar(FRadius, (s + e) / 2 * kRadToDeg), kSnapMidPoint);
  }
  if (Search.IsOn(kSnapQuadrant)) {
    for (int32_t i = 0; i < 8; ++i) {
      const double a = i * std::numbers::pi / 2;
      if (s <= a && a < e)
        offer(TPoint3D{FRadius * std::cos(a), FRadius * std::sin(a), 0}, kSnapQuadrant);
    }
  }
  if (Search.IsOn(kSnapPerpendicular)) {
    // The point towards the last point, when the sweep holds it (in either of two turns).
    if (const std::optional<TPoint3D> r = snap_last_point(Search.list)) {
      const double alpha =
          VectorAngleXYDeg(*r - TransformPoint3DHomogeneous(ZeroPoint3D, offer_point.world()));
      const double a = alpha * kDegToRad;
      for (const double turn : {a, a + 2 * std::numbers::pi}) {
        if (s <= turn && turn < e)
          offer(ZeroPoint3D.NewPointPolar(FRadius, alpha), kSnapPerpendicular);
      }
    }
  }
}

}  // namespace cad
