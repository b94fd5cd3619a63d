// Lines on the screen: touch and window tests of the projected segment, and its snap points.
// Rays and construction lines are never caught.

#include <algorithm>

#include "cad/entities/curves/line.h"
#include "cad/entities/entity_list.h"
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

void TLine_::ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) {
  const PickSquare square = pick_square(P_, FCI);
  if (!IsTouchRect3D(FCI, square.corner1, square.corner2)) return;
  if (FCI.ExcludeEntity == this) return;
  Fangresult.EntityList.push_back(this);

  auto* list = dynamic_cast<TCAD_EntityList*>(FParentEntityList);
  const int32_t os_mode = snap_modes(list);
  auto switched_on = [os_mode](int32_t flag) { return (os_mode & flag) == flag; };

  Matrix screen = screen_matrix(*this, FCI);
  const Matrix world = snap_matrix(*this, list != nullptr && list->GetListType() == eltBlock, FCI);
  // own: the candidate in local coordinates, projected for the distance; snap: what is offered.
  auto offer_as = [&](const TPoint3D& own, const TPoint3D& snap, int32_t flag) {
    if (Check_closest_vertex(FCI.map_fn(own, &screen), P_, Fangresult, flag, snap)) {
      Fangresult.Entity = this;
    }
  };
  auto offer = [&](const TPoint3D& q, int32_t flag) {
    offer_as(q, TransformPoint3DHomogeneous(q, world), flag);
  };
  const bool thick = FThickness != 0;
  const TPoint3D raise = FExtrusion.Scale(FThickness);

  if (switched_on(kSnapEndPoint)) {
    offer(FP1, kSnapEndPoint);
    offer(FP2, kSnapEndPoint);
    if (thick) {
      offer(FP1 + raise, kSnapEndPoint);
      offer(FP2 + raise, kSnapEndPoint);
    }
  }
  if (switched_on(kSnapMidPoint)) {
    const TPoint3D middle = FP1.Middle(FP2);
    offer(middle, kSnapMidPoint);
    if (thick) offer(middle + raise, kSnapMidPoint);
  }
  if (switched_on(kSnapPerpendicular) && FCI.P != nullptr) {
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

void TRay_::ClosestVertex(const TPoint&, const TFangContextInfo&, TFangResult&) {}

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
