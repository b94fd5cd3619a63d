#pragma once
// What the entities' hit tests and snaps share: pixels as plane points, the polygon and window
// tests on them, the pick square around the cursor, and the matrices that take an entity's own
// points to the screen and to where a snap point is offered.

#include <cstdint>
#include <optional>

#include "cad/entities/cad_entity.h"
#include "cad/geometry/cad_types.h"
#include "cad/geometry/matrix4.h"
#include "cad/geometry/point_list.h"
#include "cad/geometry/polygon_2d.h"
#include "platform/screen_point.h"

namespace cad {

class TCAD_EntityList;

namespace entity_pick {

[[nodiscard]] TPoint2D to_2d(const platform::TPoint& p);
// The pixel lies inside the polygon or on its edge.
[[nodiscard]] bool hits(const TPolygon& polygon, const platform::TPoint& pixel);
// The window spanned by two corners given in any order.
[[nodiscard]] TDblRect window_rect(const platform::TPoint& corner1,
                                   const platform::TPoint& corner2);

// The square of Fangrectwidth pixels around the cursor that a snap must touch first.
struct PickSquare {
  platform::TPoint corner1;
  platform::TPoint corner2;
};
[[nodiscard]] PickSquare pick_square(const platform::TPoint& cursor, const TFangContextInfo& FCI);

// The entity's own coordinates to the view's: its OCS, then the view's.
[[nodiscard]] Matrix screen_matrix(TCAD_Entity& entity, const TFangContextInfo& FCI);
// Where a snap point is offered: in a block where the block shows (the view's OCS applied too),
// elsewhere in world coordinates.
[[nodiscard]] Matrix snap_matrix(TCAD_Entity& entity, bool in_block, const TFangContextInfo& FCI);
// Every point, taken to the screen by the entity's screen matrix, lies in the window spanned by
// the two corners; an entity without points lies in every window.
[[nodiscard]] bool all_in_window(TCAD_Entity& entity, const TPoint3DList& points,
                                 const TFangContextInfo& FCI, const platform::TPoint& corner1,
                                 const platform::TPoint& corner2);
// The snap kinds (OSMode bits) switched on in the document of the entity's list; none
// without a list or document.
[[nodiscard]] int32_t snap_modes(const TCAD_EntityList* list);

// What a snap search hands an entity it caught (TCAD_Entity::OfferSnapPoints).
struct SnapSearch {
  const platform::TPoint& cursor;
  const TFangContextInfo& FCI;
  TFangResult& result;
  // The entity's list; null when its owner is no entity list.
  TCAD_EntityList* list;
  // The snap kinds (OSMode bits) switched on in the list's document (snap_modes).
  int32_t modes;

  [[nodiscard]] bool IsOn(int32_t Kind) const { return (modes & Kind) != 0; }
  // The entity belongs to a block: its snap points are offered where the block shows.
  [[nodiscard]] bool InBlock() const;
};

// Offers an entity's own points as the snap points of one search: each is taken to the screen
// and, when nearer the cursor than the best hit so far, becomes the hit with its snap point (see
// snap_matrix), the entity the hit's entity.
class SnapOffer {
 public:
  SnapOffer(TCAD_Entity& entity, const SnapSearch& search);
  // Offers Point, in the entity's own coordinates, as a snap of the kind Flag (an OSMode bit).
  void operator()(const TPoint3D& Point, int32_t Flag);
  // Takes the entity's own points to where a snap point is offered.
  [[nodiscard]] const Matrix& world() const { return FWorld; }

 private:
  TCAD_Entity& FEntity;
  platform::TPoint FCursor;
  const TFangContextInfo& FCI;
  TFangResult& FResult;
  Matrix FScreen;
  Matrix FWorld;
};
// The point the perpendicular snaps are measured from: the snap object's last point; none
// without a list or document.
[[nodiscard]] std::optional<TPoint3D> snap_last_point(const TCAD_EntityList* list);

}  // namespace entity_pick
}  // namespace cad
