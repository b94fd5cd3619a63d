// Lines on the screen: touch and window tests of the projected segment, and its snap points.
// Rays and construction lines are never caught.

#include <algorithm>

#include "cad/entities/entity_list.h"
#include "cad/entities/line.h"
#include "cad/geometry/entity_utils.h"

namespace cad {

namespace {

// Snap kinds (OSMode bits) the line offers.
constexpr int32_t kSnapEndPoint = 1;
constexpr int32_t kSnapMidPoint = 2;
constexpr int32_t kSnapPerpendicular = 128;

TPoint2D to_2d(const platform::TPoint& p) {
  return {static_cast<double>(p.X), static_cast<double>(p.Y)};
}

}  // namespace

Matrix TLine_::screen_matrix(const TFangContextInfo& FCI) {
  // Copied at once: the combined matrix is shared by every caller.
  return *CombineMatrices(GetOCS_WCS(), FCI.OCS);
}

bool TLine_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                           const TPoint& RectP2) {
  if (!FangContext.map_fn) return false;
  Matrix m = screen_matrix(FangContext);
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
  const TDblRect rect{static_cast<double>(std::min(RectP1.X, RectP2.X)),
                      static_cast<double>(std::min(RectP1.Y, RectP2.Y)),
                      static_cast<double>(std::max(RectP1.X, RectP2.X)),
                      static_cast<double>(std::max(RectP1.Y, RectP2.Y))};
  Matrix m = screen_matrix(FangContext);
  auto inside = [&](const TPoint3D& p) {
    return TCADEntityUtils::IsPointInRect(to_2d(FangContext.map_fn(p, &m)), rect);
  };
  return inside(FP1) && inside(FP2);
}

bool TLine_::Is_Point_Inside_Object3D(const TPoint&, const TFangContextInfo&) {
  return false;
}

void TLine_::ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) {
  const int32_t h = FCI.Fangrectwidth / 2;
  if (!IsTouchRect3D(FCI, TPoint{P_.X - h, P_.Y + h}, TPoint{P_.X + h, P_.Y - h})) return;
  if (FCI.ExcludeEntity == this) return;
  Fangresult.EntityList.push_back(this);

  auto* list = dynamic_cast<TCAD_EntityList*>(FParentEntityList);
  EntityListDocument* document = list != nullptr ? list->GetDocument() : nullptr;
  const int32_t os_mode = document != nullptr ? document->OSMode() : 0;
  auto switched_on = [os_mode](int32_t flag) { return (os_mode & flag) == flag; };

  Matrix screen = screen_matrix(FCI);
  // In a block the snap point is wanted where the block shows, not in its own coordinates.
  const Matrix world = list != nullptr && list->GetListType() == eltBlock && FCI.OCS != nullptr
                           ? GetOCS_WCS()->MatrixMultiply(*FCI.OCS)
                           : *GetOCS_WCS();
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

// ---- rays and construction lines are never caught ----

void TRay_::ClosestVertex(const TPoint&, const TFangContextInfo&, TFangResult&) {}

bool TRay_::IsInsideRect3D(const TFangContextInfo&, const TPoint&, const TPoint&) {
  return false;
}

bool TRay_::IsTouchRect3D(const TFangContextInfo&, const TPoint&, const TPoint&) {
  return false;
}

bool TRay_::IsIntersection(TCAD_Entity*, TPoint3DList&, const TFangContextInfo&, TFangResult&) {
  return false;
}

void TXLine_::ClosestVertex(const TPoint&, const TFangContextInfo&, TFangResult&) {}

bool TXLine_::IsInsideRect3D(const TFangContextInfo&, const TPoint&, const TPoint&) {
  return false;
}

bool TXLine_::IsTouchRect3D(const TFangContextInfo&, const TPoint&, const TPoint&) {
  return false;
}

bool TXLine_::IsIntersection(TCAD_Entity*, TPoint3DList&, const TFangContextInfo&, TFangResult&) {
  return false;
}

}  // namespace cad
