// The spline on the screen: window tests on the projected cached curve, the inside of a
// closed one, and the snap points of its control points and middle.

#include <vector>

#include "cad/entities/curves/spline.h"
#include "cad/entities/entity_pick.h"
#include "cad/entities/snap_kinds.h"
#include "cad/geometry/entity_utils.h"
#include "cad/geometry/point_list.h"
#include "cad/geometry/polygon_2d.h"

namespace cad {

using namespace entity_pick;

// Answers window, inside and snap queries from the cached curve, which GetSplinePoints rebuilds
// first when it is dirty. The window and inside tests work on points projected with this entity's
// screen matrix, while snapping offers points in space, the end points straight from the control
// points. Bit 0 of the spline flag adds the closing piece to the touch test and is the condition
// for having an inside at all.
bool TSpline_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                             const TPoint& RectP2) {
  const TPointList& points = GetSplinePoints();
  if (points.size() < 2 || !FangContext.map_fn) return false;
  Matrix m = screen_matrix(*this, FangContext);
  auto touches = [&](const TPoint3D& a, const TPoint3D& b) {
    return TCADEntityUtils::IsTouchRect_Line(FangContext.map_fn(a, &m), FangContext.map_fn(b, &m),
                                             RectP1, RectP2);
  };
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    if (touches(points[i], points[i + 1])) return true;
  }
  return hit_closed() && touches(points.back(), points.front());
}

bool TSpline_::IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                              const TPoint& RectP2) {
  TPoint3DList points;
  points.AddList(GetSplinePoints());
  return all_in_window(*this, points, FangContext, RectP1, RectP2);
}

bool TSpline_::Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) {
  // Tested before the points are fetched, so an open spline answers without rebuilding its curve.
  if (!hit_closed() || !FangContext.map_fn) return false;
  const TPointList& points = GetSplinePoints();
  if (points.empty()) return false;
  Matrix m = screen_matrix(*this, FangContext);
  TPolygon polygon;
  for (const TPoint3D& p : points) polygon.Add(to_2d(FangContext.map_fn(p, &m)));
  return hits(polygon, aPoint);
}

void TSpline_::OfferSnapPoints(const SnapSearch& Search) {
  SnapOffer offer(*this, Search);
  if (Search.IsOn(kSnapEndPoint)) {
    const auto count = static_cast<int32_t>(FControlPoints.size());
    // The ends and their neighbours; a short list offers what it has.
    for (const int32_t i : {0, 1, count - 2, count - 1}) {
      // With 3 control points the indices are 0, 1, 1, 2, so the middle one is offered twice; with
      // 1 they are 0, 1, -1, 0, and this check drops the 1 and the -1.
      if (i < 0 || i >= count) continue;
      const TPoint4D& c = FControlPoints[static_cast<size_t>(i)];
      offer({c.x, c.y, c.z}, kSnapEndPoint);
    }
  }
  if (Search.IsOn(kSnapMidPoint)) {
    const TPointList& points = GetSplinePoints();
    offer(points[points.size() / 2], kSnapMidPoint);
  }
}

}  // namespace cad
