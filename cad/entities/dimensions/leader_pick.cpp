// The leader on the screen: window tests on the projected segments between its stored
// vertices, whatever the path type, and its vertices as snap end points.

#include "cad/entities/dimensions/leader.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/entity_pick.h"
#include "cad/entities/snap_kinds.h"
#include "cad/geometry/entity_utils.h"
#include "cad/geometry/point_list.h"

namespace cad {

using namespace entity_pick;

bool TLeader_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                             const TPoint& RectP2) {
  if (LeaderPoints.size() < 2 || !FangContext.map_fn) return false;
  Matrix m = screen_matrix(*this, FangContext);
  for (size_t i = 0; i + 1 < LeaderPoints.size(); ++i) {
    if (TCADEntityUtils::IsTouchRect_Line(FangContext.map_fn(LeaderPoints[i], &m),
                                          FangContext.map_fn(LeaderPoints[i + 1], &m), RectP1,
                                          RectP2)) {
      return true;
    }
  }
  return false;
}

bool TLeader_::IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                              const TPoint& RectP2) {
  TPoint3DList points;
  points.AddList(LeaderPoints);
  return all_in_window(*this, points, FangContext, RectP1, RectP2);
}

bool TLeader_::Is_Point_Inside_Object3D(const TPoint&, const TFangContextInfo&) {
  return false;
}

void TLeader_::ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI,
                             TFangResult& Fangresult) {
  if (LeaderPoints.size() < 2) return;
  const PickSquare square = pick_square(P_, FCI);
  if (!IsTouchRect3D(FCI, square.corner1, square.corner2)) return;
  if (FCI.ExcludeEntity != this) Fangresult.EntityList.push_back(this);

  auto* list = dynamic_cast<TCAD_EntityList*>(FParentEntityList);
  if ((snap_modes(list) & kSnapEndPoint) == 0) return;
  Matrix screen = screen_matrix(*this, FCI);
  const Matrix world = snap_matrix(*this, list != nullptr && list->GetListType() == eltBlock, FCI);
  for (const TPoint3D& q : LeaderPoints) {
    const TPoint own = FCI.map_fn(q, &screen);
    if (Check_closest_vertex(own, P_, Fangresult, kSnapEndPoint,
                             TransformPoint3DHomogeneous(q, world))) {
      Fangresult.Entity = this;
    }
  }
}

}  // namespace cad
