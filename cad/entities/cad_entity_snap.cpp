// The entity base's part of the snap search: when an entity is caught, whether it joins the
// intersection candidates, and the test of one snap point against the best hit so far.

#include "cad/entities/cad_entity.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/entity_pick.h"

namespace cad {

using namespace entity_pick;

void TCAD_Entity::ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI,
                                TFangResult& Fangresult) {
  if (!IsCaught(P_, FCI)) return;
  const bool excluded = FCI.ExcludeEntity == this;
  if (!excluded) Fangresult.EntityList.push_back(this);
  if (excluded && !OffersSnapsWhenExcluded()) return;
  auto* list = dynamic_cast<TCAD_EntityList*>(FParentEntityList);
  OfferSnapPoints(SnapSearch{P_, FCI, Fangresult, list, snap_modes(list)});
}

bool TCAD_Entity::IsCaught(const TPoint& Cursor, const TFangContextInfo& FCI) {
  return IsTouchedAt(Cursor, FCI);
}

void TCAD_Entity::OfferSnapPoints(const SnapSearch&) {}

bool TCAD_Entity::IsTouchedAt(const TPoint& Cursor, const TFangContextInfo& FCI) {
  const PickSquare square = pick_square(Cursor, FCI);
  return IsTouchRect3D(FCI, square.corner1, square.corner2);
}

bool TCAD_Entity::IsTouchedOrHitAt(const TPoint& Cursor, const TFangContextInfo& FCI) {
  if (!FCI.map_fn) return false;
  return IsTouchedAt(Cursor, FCI) || Is_Point_Inside_Object3D(Cursor, FCI);
}

bool TCAD_Entity::Check_closest_vertex(const TPoint& aOwnPoint, const TPoint& aSearchPoint,
                                       TFangResult& aFangResult, int32_t aOsmodeflag,
                                       const TPoint3D& aPoint) {
  // 64-bit: the squares of far-off pixel differences do not fit 32 bits.
  const int64_t dx = int64_t{aSearchPoint.X} - aOwnPoint.X;
  const int64_t dy = int64_t{aSearchPoint.Y} - aOwnPoint.Y;
  const double d = static_cast<double>(dx * dx + dy * dy);
  if (!(d < aFangResult.SquareDistance)) return false;
  aFangResult.SquareDistance = d;
  aFangResult.OsModeFlag = aOsmodeflag;
  aFangResult.closest_vertex = aPoint;
  return true;
}

}  // namespace cad
