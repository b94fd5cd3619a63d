// Lines on the screen: touch and window tests of the projected segment, and its snap points.
// Rays and construction lines are never caught.

#include <algorithm>

#include "cad/entities/curves/line.h"
#include "cad/entities/entity_pick.h"
#include "cad/entities/snap_kinds.h"
#include "cad/geometry/entity_utils.h"

namespace cad {

using namespace entity_pick;

bool TLine_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                           const TPoint& RectP2) {
  if (!FangContext.map_fn) return false;
  Matrix m = screen_matrix(*this, FangContext);
  auto touches = [&](const TPoint3D& a, const TPoint3D& b) {
    return TCADEntityUtils::IsTouchRect_Line(FangContext.map_fn(a, &m), FangContext.map_fn(b, &m),
                                             RectP1, RectP2);
  };
  if (touches(FP1, FP2)) return true;
  if (FThickness <= 0) return false;
  const TPoint3D raise = FExtrusion.Scale(FThickness);
  return touches(FP1 + raise, FP2 + raise);
}

bool TLine_::IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                            const TPoint& RectP2) {
  if (!FangContext.map_fn) return false;
  const TDblRect rect = window_rect(RectP1, RectP2);
  Matrix m = screen_matrix(*this, FangContext);
  auto inside = [&](const TPoint3D& p) {
    return TCADEntityUtils::IsPointInRect(to_2d(FangContext.map_fn(p, &m)), rect);
  };
  return inside(FP1) && inside(FP2);
}

bool TLine_::Is_Point_Inside_Object3D(const TPoint&, const TFangContextInfo&) {
  return false;
}

void TLine_::OfferSnapPoints(const SnapSearch& Search) {
  const TFangContextInfo& FCI = Search.FCI;
  Matrix screen = screen_matrix(*this, FCI);
  const Matrix world = snap_matrix(*this, Search.InBlock(), FCI);
  // own: the candidate in local coordinates, projected for the distance; snap: what is offered.
  auto offer_as = [&](const TPoint3D& own, const TPoint3D& snap, int32_t flag) {
    if (Check_closest_vertex(FCI.map_fn(own, &screen), Search.cursor, Search.result, flag, snap)) {
      Search.result.Entity = this;
    }
  };
  auto offer = [&](const TPoint3D& q, int32_t flag) {
    offer_as(q, TransformPoint3DHomogeneous(q, world), flag);
  };
  const bool thick = FThickness != 0;
  const TPoint3D raise = FExtrusion.Scale(FThickness);

  if (Search.IsOn(kSnapEndPoint)) {
    offer(FP1, kSnapEndPoint);
    offer(FP2, kSnapEndPoint);
    if (thick) {
      offer(FP1 + raise, kSnapEndPoint);
      offer(FP2 + raise, kSnapEndPoint);
    }
  }
  if (Search.IsOn(kSnapMidPoint)) {
    const TPoint3D middle = FP1.Middle(FP2);
    offer(middle, kSnapMidPoint);
    if (thick) offer(middle + raise, kSnapMidPoint);
  }
  if (Search.IsOn(kSnapPerpendicular) && FCI.P != nullptr) {
    // The foot lies on the mapped line already: it is offered as it is.
    auto offer_foot = [&](const TPoint3D& a, const TPoint3D& b) {
      const TPoint3D foot = FCI.P->PerpendicularToLine(TransformPoint3DHomogeneous(a, world),
                                                       TransformPoint3DHomogeneous(b, world));
      offer_as(foot, foot, kSnapPerpendicular);
    };
    offer_foot(FP1, FP2);
    if (thick) offer_foot(FP1 + raise, FP2 + raise);
  }
}

// ---- rays are never caught, nor the construction lines that derive from them ----

bool TRay_::IsInsideRect3D(const TFangContextInfo&, const TPoint&, const TPoint&) {
  return false;
}

bool TRay_::IsTouchRect3D(const TFangContextInfo&, const TPoint&, const TPoint&) {
  return false;
}

bool TRay_::IsIntersection(const TPoint&, int32_t, const TFangContextInfo&, TFangResult&) {
  return false;
}

}  // namespace cad
