// The leader on the screen: window tests on the projected segments between its stored
// vertices, whatever the path type, and its vertices as snap end points.

#include "cad/entities/dimensions/leader.h"
#include "cad/entities/entity_pick.h"
#include "cad/entities/snap_kinds.h"
#include "cad/geometry/entity_utils.h"
#include "cad/geometry/point_list.h"

namespace cad {

using namespace entity_pick;

// Tests the leader against screen windows by projecting its stored vertices. The touch test takes
// them in consecutive pairs and stops at the first segment that meets the window; without a
// projection function or a second vertex it finds nothing. The inside test hands the vertices to a
// shared helper instead. Picking rests on the touch test, and snapping offers the same stored
// vertices.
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

bool TLeader_::IsCaught(const TPoint& Cursor, const TFangContextInfo& FCI) {
  // The vertex count is checked first, so a leader with a single vertex is never caught.
  return LeaderPoints.size() >= 2 && IsTouchedAt(Cursor, FCI);
}

void TLeader_::OfferSnapPoints(const SnapSearch& Search) {
  if (!Search.IsOn(kSnapEndPoint)) return;
  SnapOffer offer(*this, Search);
  // These are the stored vertices, not the inset path points, so the snap lands on the arrowhead's
  // tip.
  for (const TPoint3D& q : LeaderPoints) offer(q, kSnapEndPoint);
}

}  // namespace cad
