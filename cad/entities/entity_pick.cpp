// The hit-test and snap helpers the entities share.

#include "cad/entities/entity_pick.h"

#include <algorithm>

#include "cad/entities/entity_list.h"
#include "cad/geometry/entity_utils.h"

namespace cad::entity_pick {

// Does the pixel and matrix work behind hit tests and snaps. Window tests map an entity's points
// to the screen and compare them with a rectangle. Snaps use two matrices: the screen one decides
// how near a point is to the cursor, the snap one gives the coordinates reported for it.
TPoint2D to_2d(const platform::TPoint& p) {
  return {static_cast<double>(p.X), static_cast<double>(p.Y)};
}

bool hits(const TPolygon& polygon, const platform::TPoint& pixel) {
  const TPointInPolygonRelationship r = polygon.IsPointInPolygon(to_2d(pixel));
  return r == piInside || r == piOnEdge;
}

TDblRect window_rect(const platform::TPoint& corner1, const platform::TPoint& corner2) {
  // Corners (30, 5) and (10, 20) give 10, 5, 30, 20: the smaller x and y first, then the larger.
  return TDblRect{static_cast<double>(std::min(corner1.X, corner2.X)),
                  static_cast<double>(std::min(corner1.Y, corner2.Y)),
                  static_cast<double>(std::max(corner1.X, corner2.X)),
                  static_cast<double>(std::max(corner1.Y, corner2.Y))};
}

PickSquare pick_square(const platform::TPoint& cursor, const TFangContextInfo& FCI) {
  // Integer division: a width of 9 gives h = 4, so a cursor at (100, 50) yields the corners (96,
  // 54) and (104, 46).
  const int32_t h = FCI.Fangrectwidth / 2;
  return {platform::TPoint{cursor.X - h, cursor.Y + h},
          platform::TPoint{cursor.X + h, cursor.Y - h}};
}

bool all_in_window(TCAD_Entity& entity, const TPoint3DList& points, const TFangContextInfo& FCI,
                   const platform::TPoint& corner1, const platform::TPoint& corner2) {
  // Tested before map_fn, so an entity without points passes even when there is no mapping.
  if (points.Count() == 0) return true;
  if (!FCI.map_fn) return false;
  const TDblRect rect = window_rect(corner1, corner2);
  Matrix m = screen_matrix(entity, FCI);
  return std::all_of(points.begin(), points.end(), [&](const TPoint3D& p) {
    return TCADEntityUtils::IsPointInRect(to_2d(FCI.map_fn(p, &m)), rect);
  });
}

Matrix screen_matrix(TCAD_Entity& entity, const TFangContextInfo& FCI) {
  // Copied at once: the combined matrix is shared by every caller.
  return *CombineMatrices(entity.GetOCS_WCS(), FCI.OCS);
}

Matrix snap_matrix(TCAD_Entity& entity, bool in_block, const TFangContextInfo& FCI) {
  // A block entity without a view OCS falls back to its own matrix alone.
  return in_block && FCI.OCS != nullptr ? entity.GetOCS_WCS()->MatrixMultiply(*FCI.OCS)
                                        : *entity.GetOCS_WCS();
}

int32_t snap_modes(const TCAD_EntityList* list) {
  const EntityListDocument* document = list != nullptr ? list->GetDocument() : nullptr;
  return document != nullptr ? document->OSMode() : 0;
}

bool SnapSearch::InBlock() const {
  return list != nullptr && list->GetListType() == eltBlock;
}

// Both matrices are computed once here, so a later change to the entity's matrix is not seen. The
// entity, FCI and result are held by reference and must outlive this object.
SnapOffer::SnapOffer(TCAD_Entity& entity, const SnapSearch& search)
    : FEntity(entity),
      FCursor(search.cursor),
      FCI(search.FCI),
      FResult(search.result),
      FScreen(screen_matrix(entity, search.FCI)),
      FWorld(snap_matrix(entity, search.InBlock(), search.FCI)) {}

void SnapOffer::operator()(const TPoint3D& Point, int32_t Flag) {
  const platform::TPoint own = FCI.map_fn(Point, &FScreen);
  // The entity is recorded only when the point is accepted; a rejected point leaves the earlier
  // hit whole.
  if (TCAD_Entity::Check_closest_vertex(own, FCursor, FResult, Flag,
                                        TransformPoint3DHomogeneous(Point, FWorld))) {
    FResult.Entity = &FEntity;
  }
}

std::optional<TPoint3D> snap_last_point(const TCAD_EntityList* list) {
  const EntityListDocument* document = list != nullptr ? list->GetDocument() : nullptr;
  return document != nullptr ? document->SnapLastPoint() : std::nullopt;
}

}  // namespace cad::entity_pick
