// The plane on the screen: window selection by its corners, the touch test of its edges and
// the snap points of its corners and edge midpoints.

#include <algorithm>

#include "cad/entities/entity_pick.h"
#include "cad/entities/snap_kinds.h"
#include "cad/entities/surfaces/plane.h"
#include "cad/geometry/entity_utils.h"

namespace cad {

using namespace entity_pick;

bool TPlane_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                            const TPoint& RectP2) {
  if (!FangContext.map_fn) return false;
  Matrix m = screen_matrix(*this, FangContext);
  const std::array<TPoint3D, 4> c = Corners();
  for (size_t i = 0; i < 4; ++i) {
    if (TCADEntityUtils::IsTouchRect_Line(FangContext.map_fn(c[i], &m),
                                          FangContext.map_fn(c[(i + 1) % 4], &m), RectP1, RectP2)) {
      return true;
    }
  }
  return false;
}

bool TPlane_::IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                             const TPoint& RectP2) {
  if (!FangContext.map_fn) return false;
  const TDblRect rect = window_rect(RectP1, RectP2);
  Matrix m = screen_matrix(*this, FangContext);
  const std::array<TPoint3D, 4> c = Corners();
  return std::all_of(c.begin(), c.end(), [&](const TPoint3D& p) {
    return TCADEntityUtils::IsPointInRect(to_2d(FangContext.map_fn(p, &m)), rect);
  });
}

bool TPlane_::IsCaught(const TPoint& Cursor, const TFangContextInfo& FCI) {
  return IsTouchedOrHitAt(Cursor, FCI);
}

void TPlane_::OfferSnapPoints(const SnapSearch& Search) {
  SnapOffer offer(*this, Search);
  // Corners in the order upper left, lower left, lower right, upper right.
  const std::array<TPoint3D, 4> c = Corners();
  const TPoint3D& ul = c[0];
  const TPoint3D& ur = c[1];
  const TPoint3D& lr = c[2];
  const TPoint3D& ll = c[3];
  if (Search.IsOn(kSnapEndPoint)) {
    for (const TPoint3D& p : {ul, ll, lr, ur}) offer(p, kSnapEndPoint);
  }
  if (Search.IsOn(kSnapMidPoint)) {
    for (const TPoint3D& p : {ul.Middle(ll), ll.Middle(lr), lr.Middle(ur), ur.Middle(ul)}) {
      offer(p, kSnapMidPoint);
    }
  }
}

}  // namespace cad
