// The lightweight polyline on the screen: window selection, touch and point hit tests on the
// projected outline (bottom, top and walls), and the snap points of its vertices.

#include <algorithm>
#include <vector>

#include "cad/entities/entity_pick.h"
#include "cad/entities/polylines/lwpolyline.h"
#include "cad/entities/snap_kinds.h"
#include "cad/geometry/entity_utils.h"
#include "cad/geometry/polygon_2d.h"

namespace cad {

using namespace entity_pick;

bool TLWPolyline_::IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                                  const TPoint& RectP2) {
  return all_in_window(*this, FVirtualPoints, FangContext, RectP1, RectP2);
}

bool TLWPolyline_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                                 const TPoint& RectP2) {
  const int32_t n = FVirtualPoints.Count();
  // One point has no segment, and First and Last below need a non-empty list; without a map_fn
  // nothing can be projected.
  if (n < 2 || !FangContext.map_fn) return false;
  Matrix m = screen_matrix(*this, FangContext);
  const TPoint3D raise(0, 0, FThickness);
  const bool thick = FThickness != 0;
  auto touches = [&](const TPoint3D& a, const TPoint3D& b) {
    return TCADEntityUtils::IsTouchRect_Line(FangContext.map_fn(a, &m), FangContext.map_fn(b, &m),
                                             RectP1, RectP2);
  };
  // The segment a-b on the bottom, then its copy on the top and the vertical edge at a.
  auto segment_touches = [&](const TPoint3D& a, const TPoint3D& b) {
    if (touches(a, b)) return true;
    // Without a thickness the raised copy and the vertical edge would fall on the bottom segment
    // already tested, so both are skipped.
    return thick && (touches(a + raise, b + raise) || touches(a, a + raise));
  };
  for (int32_t i = 0; i + 1 < n; ++i) {
    if (segment_touches(FVirtualPoints.GetItem(i), FVirtualPoints.GetItem(i + 1))) return true;
  }
  // The loop stops at the last point: with four points it tests 0-1, 1-2 and 2-3, and a closed
  // outline adds 3-0 here.
  return IsClosed() && segment_touches(FVirtualPoints.Last(), FVirtualPoints.First());
}

// Tests areas, not lines: first the bottom and top faces of a closed outline, then each wall as a
// four-cornered polygon. The first hit ends the search.
bool TLWPolyline_::Is_Point_Inside_Object3D(const TPoint& aPoint,
                                            const TFangContextInfo& FangContext) {
  const int32_t n = FVirtualPoints.Count();
  if (n == 0 || !FangContext.map_fn) return false;
  Matrix m = screen_matrix(*this, FangContext);
  const TPoint3D raise(0, 0, FThickness);
  const bool thick = FThickness != 0;
  auto polygon_of = [&](std::initializer_list<TPoint3D> corners) {
    TPolygon polygon;
    for (const TPoint3D& c : corners) polygon.Add(to_2d(FangContext.map_fn(c, &m)));
    return polygon;
  };

  // Two points enclose no area, but a closed pair with a thickness still goes on to the wall
  // tests.
  if (IsClosed() && n > 2) {
    TPolygon bottom;
    TPolygon top;
    for (const TPoint3D& p : FVirtualPoints) {
      bottom.Add(to_2d(FangContext.map_fn(p, &m)));
      if (thick) top.Add(to_2d(FangContext.map_fn(p + raise, &m)));
    }
    if (hits(bottom, aPoint)) return true;
    if (thick && hits(top, aPoint)) return true;
  }
  if (!thick) return false;
  auto wall_hit = [&](const TPoint3D& a, const TPoint3D& b) {
    // The corners run round the wall: for a = (0,0,0), b = (10,0,0) and thickness 5 they are
    // (0,0,0), (10,0,0), (10,0,5), (0,0,5). Swapping the last two would make the sides cross.
    return hits(polygon_of({a, b, b + raise, a + raise}), aPoint);
  };
  for (int32_t i = 0; i + 1 < n; ++i) {
    if (wall_hit(FVirtualPoints.GetItem(i), FVirtualPoints.GetItem(i + 1))) return true;
  }
  return IsClosed() && wall_hit(FVirtualPoints.Last(), FVirtualPoints.First());
}

void TLWPolyline_::OfferSnapPoints(const SnapSearch& Search) {
  const int32_t count = FVertexList.Count();
  if (count < 2) return;

  SnapOffer offer(*this, Search);
  const TPoint3D raise(0, 0, FThickness);
  const bool thick = FThickness != 0;

  if (Search.IsOn(kSnapEndPoint)) {
    // Reads the vertices, not the outline, so the points between an arc's ends are not offered as
    // end points.
    for (int32_t i = 0; i < count; ++i) offer(FVertexList.GetItem(i)->FP, kSnapEndPoint);
    if (thick) {
      for (int32_t i = 0; i < count; ++i) offer(FVertexList.GetItem(i)->FP + raise, kSnapEndPoint);
    }
  }
  if (Search.IsOn(kSnapMidPoint)) {
    // Arc segments have no midpoint snap.
    auto offer_middle = [&](const TOCVertex& a, const TOCVertex& b) {
      // The bulge of a vertex shapes the segment that leaves it, so only a is asked; b's bulge
      // belongs to the next segment.
      if (a.FBulge != 0) return;
      const TPoint3D middle = a.FP.Middle(b.FP);
      offer(middle, kSnapMidPoint);
      if (thick) offer(middle + raise, kSnapMidPoint);
    };
    for (int32_t i = 0; i + 1 < count; ++i) {
      offer_middle(*FVertexList.GetItem(i), *FVertexList.GetItem(i + 1));
    }
    // The last vertex's bulge decides here. With two straight vertices this is the loop's segment
    // again, so its middle is offered twice.
    if (IsClosed()) offer_middle(*FVertexList.GetItem(count - 1), *FVertexList.GetItem(0));
  }
}

}  // namespace cad
