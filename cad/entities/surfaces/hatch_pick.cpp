// The hatch on the screen: the inside of its projected path outlines and walls, window tests
// through its boundary entities, and joining the snap's entity list without a snap point.

#include <vector>

#include "cad/entities/entity_list.h"
#include "cad/entities/entity_pick.h"
#include "cad/entities/surfaces/hatch.h"
#include "cad/geometry/entity_utils.h"
#include "cad/geometry/polygon_2d.h"

namespace cad {

using namespace entity_pick;

// Projects the outlines to the screen and tests the cursor against one polygon after another,
// returning at the first hit. Each path is tested on its own, so a point within an inner path
// counts as inside too. Without map_fn nothing can be projected and the answer is false.
bool THatch_::Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) {
  if (!FangContext.map_fn) return false;
  Matrix m = screen_matrix(*this, FangContext);
  const TPoint3D raise(0, 0, FThickness);
  auto polygon_hit = [&](const std::vector<TPoint3D>& corners) {
    TPolygon polygon;
    for (const TPoint3D& c : corners) polygon.Add(to_2d(FangContext.map_fn(c, &m)));
    return hits(polygon, aPoint);
  };
  for (const TPointList& path : FPointListarray) {
    // A path without points has no outline to be inside of.
    if (path.empty()) continue;
    if (polygon_hit(path)) return true;
    // A flat hatch has one face. With a thickness, the raised copy and the walls can cover screen
    // area outside the base outline.
    if (FThickness == 0) continue;
    std::vector<TPoint3D> top(path);
    for (TPoint3D& p : top) p = p + raise;
    if (polygon_hit(top)) return true;
    for (size_t k = 0; k + 1 < path.size(); ++k) {
      if (polygon_hit({path[k], path[k + 1], path[k + 1] + raise, path[k] + raise})) return true;
    }
    // The loop above joins neighbours only: four distinct corners give three walls there and the
    // fourth here. A path that ends on its first point already has its closing wall.
    if (!(path.front() == path.back()) &&
        polygon_hit({path.back(), path.front(), path.front() + raise, path.back() + raise})) {
      return true;
    }
  }
  return false;
}

bool THatch_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                            const TPoint& RectP2) {
  if (FPathlistarray.empty()) return false;
  Matrix m;
  if (FangContext.map_fn) m = screen_matrix(*this, FangContext);
  const TPoint3D raise(0, 0, FThickness);
  for (size_t j = 0; j < FPathlistarray.size(); ++j) {
    const TCAD_EntityList& path = *FPathlistarray[j];
    for (int32_t i = 0; i < path.Count(); ++i) {
      if (path.GetItem(i)->IsTouchRect3D(FangContext, RectP1, RectP2)) return true;
      // The two lists run parallel by index, so j must be valid in both before the upright edges
      // at the outline's points are tested.
      if (FThickness == 0 || !FangContext.map_fn || j >= FPointListarray.size()) continue;
      for (const TPoint3D& p : FPointListarray[j]) {
        if (TCADEntityUtils::IsTouchRect_Line(FangContext.map_fn(p, &m),
                                              FangContext.map_fn(p + raise, &m), RectP1, RectP2)) {
          return true;
        }
      }
    }
  }
  return false;
}

// One entity outside is enough to fail. With no boundary entities nothing is rejected and the
// result is true, whereas IsTouchRect3D returns false for an empty path list.
bool THatch_::IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                             const TPoint& RectP2) {
  for (const auto& path : FPathlistarray) {
    for (int32_t i = 0; i < path->Count(); ++i) {
      if (!path->GetItem(i)->IsInsideRect3D(FangContext, RectP1, RectP2)) return false;
    }
  }
  return true;
}

}  // namespace cad
