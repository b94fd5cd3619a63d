// The viewport on the screen: the touch and window tests of its rectangle.

#include <algorithm>

#include "cad/entities/entity_document.h"
#include "cad/entities/entity_pick.h"
#include "cad/entities/scene/viewport.h"
#include "cad/geometry/entity_utils.h"

namespace cad {

using namespace entity_pick;

// Only the four sides of the rectangle are tested, even when a clip boundary shapes the visible
// window. The first side that touches ends the search.
bool TViewport_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                               const TPoint& RectP2) {
  if (!FangContext.map_fn) return false;
  Matrix m = screen_matrix(*this, FangContext);
  const std::vector<TPoint3D> c = Corners();
  // The remainder closes the loop: after sides 0-1, 1-2 and 2-3, the last one runs from corner 3
  // back to corner 0.
  for (size_t i = 0; i < c.size(); ++i) {
    if (TCADEntityUtils::IsTouchRect_Line(FangContext.map_fn(c[i], &m),
                                          FangContext.map_fn(c[(i + 1) % c.size()], &m), RectP1,
                                          RectP2)) {
      return true;
    }
  }
  return false;
}

bool TViewport_::IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                                const TPoint& RectP2) {
  if (!FClipboundobjecthandle.empty()) {
    // Only a clip boundary of the object tree answers; one of a paper space does not.
    const EntityListDocument* document = document_of(*this);
    TCAD_Entity* clip =
        document != nullptr ? document->ObjectTreeEntityByHandle(FClipboundobjecthandle) : nullptr;
    // A set handle rules out the rectangle for good: without an entity the answer is false, unlike
    // drawing, which falls back to the rectangle.
    return clip != nullptr && clip->IsInsideRect3D(FangContext, RectP1, RectP2);
  }
  if (!FangContext.map_fn) return false;
  const TDblRect rect = window_rect(RectP1, RectP2);
  Matrix m = screen_matrix(*this, FangContext);
  const std::vector<TPoint3D> c = Corners();
  // The window is convex, so four corners inside it mean the whole rectangle is; one corner
  // outside is enough for false.
  return std::all_of(c.begin(), c.end(), [&](const TPoint3D& p) {
    return TCADEntityUtils::IsPointInRect(to_2d(FangContext.map_fn(p, &m)), rect);
  });
}

bool TViewport_::Is_Point_Inside_Object3D(const TPoint&, const TFangContextInfo&) {
  return false;
}

}  // namespace cad
