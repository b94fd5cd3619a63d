// Faces and solids on the screen: window selection, touch and point hit tests on the projected
// corners and edges, and the snap points of the corners and edge midpoints.

#include <algorithm>
#include <array>
#include <optional>

#include "cad/entities/entity_pick.h"
#include "cad/entities/snap_kinds.h"
#include "cad/entities/surfaces/face3d.h"
#include "cad/geometry/angle_utils.h"
#include "cad/geometry/convex_hull.h"
#include "cad/geometry/entity_utils.h"
#include "cad/geometry/polygon_2d.h"

namespace cad {

using namespace entity_pick;

namespace {

// Decides on screen whether a quadrilateral or its prism is hit, and proposes its snap points. The
// three hit tests share one path: build the screen matrix, add any thickness to the corners while
// they are still in object coordinates, map them through map_fn, then compare in pixels. Without a
// map_fn they report no hit. The snap search works on candidates instead and records what it
// accepts in Search.result.
constexpr double kSameCorner = 1e-10;

}  // namespace

// Testing corners is enough: the rectangle is convex, so a straight edge between two points inside
// it cannot leave it. The first corner outside ends the test.
bool T3DFace_::IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                              const TPoint& RectP2) {
  if (!FangContext.map_fn) return false;
  const TDblRect rect = window_rect(RectP1, RectP2);
  Matrix m = screen_matrix(*this, FangContext);
  const TPoint3D raise(0, 0, FThickness);
  auto inside = [&](const TPoint3D& p) {
    return TCADEntityUtils::IsPointInRect(to_2d(FangContext.map_fn(p, &m)), rect);
  };
  for (const TPoint3D& c : FPolyPoints) {
    if (!inside(c)) return false;
    if (FThickness != 0 && !inside(c + raise)) return false;
  }
  return true;
}

// The index wraps, so the last round joins P4 to P1. Only edges count: a rectangle lying wholly
// within the face, clear of its outline, does not touch it.
bool T3DFace_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                             const TPoint& RectP2) {
  if (!FangContext.map_fn) return false;
  Matrix m = screen_matrix(*this, FangContext);
  for (size_t i = 0; i < 4; ++i) {
    if (TCADEntityUtils::IsTouchRect_Line(FangContext.map_fn(FPolyPoints[i], &m),
                                          FangContext.map_fn(FPolyPoints[(i + 1) % 4], &m), RectP1,
                                          RectP2)) {
      return true;
    }
  }
  return false;
}

bool TSolid_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                            const TPoint& RectP2) {
  if (T3DFace_::IsTouchRect3D(FangContext, RectP1, RectP2)) return true;
  // The base returns false both for a miss and for a missing map_fn, so the mapping has to be
  // checked again before it is called here.
  if (FThickness == 0 || !FangContext.map_fn) return false;
  Matrix m = screen_matrix(*this, FangContext);
  const TPoint3D raise(0, 0, FThickness);
  auto touches = [&](const TPoint3D& a, const TPoint3D& b) {
    return TCADEntityUtils::IsTouchRect_Line(FangContext.map_fn(a, &m), FangContext.map_fn(b, &m),
                                             RectP1, RectP2);
  };
  for (size_t i = 0; i < 4; ++i) {
    if (touches(FPolyPoints[i] + raise, FPolyPoints[(i + 1) % 4] + raise)) return true;
  }
  for (const TPoint3D& c : FPolyPoints) {
    if (touches(c + raise, c)) return true;
  }
  return false;
}

// A thick entity contributes eight pixels, four corners and four raised ones, and their hull is
// the outline of the whole prism. Corner order plays no part in a hull, and the notch of a concave
// outline counts as inside. A pixel exactly on the hull's edge is a hit.
bool T3DFace_::Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) {
  if (!FangContext.map_fn) return false;
  Matrix m = screen_matrix(*this, FangContext);
  // The raise runs along the OCS z axis, the axis the walls are drawn along.
  const TPoint3D raise(0, 0, FThickness);
  TPointList2D pixels;
  for (const TPoint3D& c : FPolyPoints) {
    pixels.push_back(to_2d(FangContext.map_fn(c, &m)));
    if (FThickness != 0) pixels.push_back(to_2d(FangContext.map_fn(c + raise, &m)));
  }
  TPointList2D hull;
  ConvexHull2D(pixels, hull);
  TPolygon polygon;
  for (const TPoint2D& p : hull) polygon.Add(p);
  const TPointInPolygonRelationship r = polygon.IsPointInPolygon(to_2d(aPoint));
  return r == piInside || r == piOnEdge;
}

void T3DFace_::OfferSnapPoints(const SnapSearch& Search) {
  SnapOffer offer(*this, Search);
  const auto& c = FPolyPoints;

  if (Search.IsOn(kSnapEndPoint)) {
    for (const TPoint3D& corner : c) offer(corner, kSnapEndPoint);
  }
  if (Search.IsOn(kSnapMidPoint)) {
    offer(c[0].Middle(c[1]), kSnapMidPoint);
    offer(c[1].Middle(c[2]), kSnapMidPoint);
    offer(c[2].Middle(c[3]), kSnapMidPoint);
    // A triangle's repeated corner has no closing edge.
    if (!IsSamePoint3D(c[3], c[0], kSameCorner)) offer(c[3].Middle(c[0]), kSnapMidPoint);
  }
  const std::optional<TPoint3D> last = snap_last_point(Search.list);
  if (Search.IsOn(kSnapPerpendicular) && last) {
    // The feet lie on the edges where they show: offered as they are.
    auto offer_foot = [&](const TPoint3D& a, const TPoint3D& b) {
      // Both edge ends are taken to world coordinates first, so the foot is a world point: from
      // (2,5,0) onto the edge (0,0,0) to (4,0,0) it is (2,0,0).
      const TPoint3D foot =
          last->PerpendicularToLine(TransformPoint3DHomogeneous(a, offer.world()),
                                    TransformPoint3DHomogeneous(b, offer.world()));
      // The entity is recorded only when the foot is accepted, so a rejected foot cannot put this
      // entity beside another one's point.
      if (Check_closest_vertex(Search.FCI.map_fn(foot, Search.FCI.OCS), Search.cursor,
                               Search.result, kSnapPerpendicular, foot)) {
        Search.result.Entity = this;
      }
    };
    offer_foot(c[0], c[1]);
    offer_foot(c[1], c[2]);
    offer_foot(c[2], c[3]);
    // With P4 on P1 the closing edge has no length and so no direction to drop a perpendicular on.
    if (!IsSamePoint3D(c[3], c[0], kSameCorner)) offer_foot(c[3], c[0]);
  }
}

}  // namespace cad
