// The heavy polyline on the screen: window selection, touch and point hit tests on the
// projected outline (faces and walls), and the snap points of its vertices.

#include <vector>

#include "cad/entities/entity_pick.h"
#include "cad/entities/polylines/polyline.h"
#include "cad/entities/snap_kinds.h"
#include "cad/geometry/entity_utils.h"
#include "cad/geometry/polygon_2d.h"

namespace cad {

using namespace entity_pick;

// Fsplfrm_pts is not passed, so a frame point that CalcVirtualPoints keeps out of the outline has
// no say in whether the polyline lies in the window.
bool TPolyline_::IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                                const TPoint& RectP2) {
  return all_in_window(*this, FVirtualPoints, FangContext, RectP1, RectP2);
}

// Bulges are not expanded in this outline, so a curved segment is tested along its chord. The
// first touch ends the search.
bool TPolyline_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                               const TPoint& RectP2) {
  const int32_t n = FVirtualPoints.Count();
  // Three, not two: a single segment is never touched, and so never snaps.
  if (n < 3 || !FangContext.map_fn) return false;
  Matrix m = screen_matrix(*this, FangContext);
  const TPoint3D raise(0, 0, FThickness);
  const bool thick = FThickness != 0;
  auto touches = [&](const TPoint3D& a, const TPoint3D& b) {
    return TCADEntityUtils::IsTouchRect_Line(FangContext.map_fn(a, &m), FangContext.map_fn(b, &m),
                                             RectP1, RectP2);
  };
  for (int32_t i = 0; i + 1 < n; ++i) {
    const TPoint3D a = FVirtualPoints.GetItem(i);
    if (touches(a, FVirtualPoints.GetItem(i + 1))) return true;
    if (thick && touches(a, a + raise)) return true;
  }
  return IsClosed() && touches(FVirtualPoints.Last(), FVirtualPoints.First());
}

// A closed outline is hit through its faces and, with a thickness, its walls; an open one through
// its walls alone, so without a thickness it gives false.
bool TPolyline_::Is_Point_Inside_Object3D(const TPoint& aPoint,
                                          const TFangContextInfo& FangContext) {
  const int32_t n = FVirtualPoints.Count();
  if (n == 0 || !FangContext.map_fn) return false;
  Matrix m = screen_matrix(*this, FangContext);
  const TPoint3D raise(0, 0, FThickness);
  const bool thick = FThickness != 0;
  auto polygon_of = [&](const std::vector<TPoint3D>& corners) {
    TPolygon polygon;
    for (const TPoint3D& c : corners) polygon.Add(to_2d(FangContext.map_fn(c, &m)));
    return polygon;
  };

  if (IsClosed() && n > 2) {
    // A copy, because the points are raised in place below for the top face, after the bottom has
    // been tested; FVirtualPoints must keep the outline unraised.
    std::vector<TPoint3D> bottom(FVirtualPoints.begin(), FVirtualPoints.end());
    if (hits(polygon_of(bottom), aPoint)) return true;
    if (thick) {
      for (TPoint3D& p : bottom) p = p + raise;
      if (hits(polygon_of(bottom), aPoint)) return true;
    }
  }
  if (!thick) return false;
  auto wall_hit = [&](const TPoint3D& a, const TPoint3D& b) {
    // The corners go along the bottom, up at b and back to a; an order that crossed over would
    // give a bow-tie instead of the full wall.
    return hits(polygon_of({a, b, b + raise, a + raise}), aPoint);
  };
  for (int32_t i = 0; i + 1 < n; ++i) {
    if (wall_hit(FVirtualPoints.GetItem(i), FVirtualPoints.GetItem(i + 1))) return true;
  }
  return IsClosed() && wall_hit(FVirtualPoints.Last(), FVirtualPoints.First());
}

bool TPolyline_::IsCaught(const TPoint& Cursor, const TFangContextInfo& FCI) {
  // Counting first keeps the touch test from running for an empty or single-vertex polyline.
  return FVertexList.Count() >= 2 && IsTouchedAt(Cursor, FCI);
}

void TPolyline_::OfferSnapPoints(const SnapSearch& Search) {
  const int32_t count = FVertexList.Count();
  SnapOffer offer(*this, Search);
  if (Search.IsOn(kSnapEndPoint)) {
    // Spline frame vertices are offered too, since this reads the vertex list and not the outline.
    for (int32_t i = 0; i < count; ++i) offer(FVertexList.GetItem(i)->FP, kSnapEndPoint);
  }
  if (Search.IsOn(kSnapMidPoint)) {
    // Bulged segments offer no midpoint.
    auto offer_middle = [&](const TOCVertex& a, const TOCVertex& b) {
      // The bulge of a describes the segment from a to b. From (0,0,0) to (10,4,0) without a bulge
      // the offer is (5,2,0); with one, the chord's middle would lie off the curve.
      if (a.FBulge == 0) offer(a.FP.Middle(b.FP), kSnapMidPoint);
    };
    for (int32_t i = 0; i + 1 < count; ++i) {
      offer_middle(*FVertexList.GetItem(i), *FVertexList.GetItem(i + 1));
    }
    if (IsClosed()) offer_middle(*FVertexList.GetItem(count - 1), *FVertexList.GetItem(0));
  }
}

}  // namespace cad
