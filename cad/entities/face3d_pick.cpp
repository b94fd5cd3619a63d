// Faces and solids on the screen: window selection, touch and point hit tests on the projected
// corners and edges, and the snap points of the corners and edge midpoints.

#include <algorithm>
#include <array>

#include "cad/entities/entity_list.h"
#include "cad/entities/face3d.h"
#include "cad/geometry/angle_utils.h"
#include "cad/geometry/convex_hull.h"
#include "cad/geometry/entity_utils.h"
#include "cad/geometry/polygon_2d.h"

namespace cad {

namespace {

// Snap kinds (OSMode bits) the face offers.
constexpr int32_t kSnapEndPoint = 1;
constexpr int32_t kSnapMidPoint = 2;

constexpr double kSameCorner = 1e-10;

TPoint2D to_2d(const platform::TPoint& p) {
  return {static_cast<double>(p.X), static_cast<double>(p.Y)};
}

}  // namespace

Matrix T3DFace_::screen_matrix(const TFangContextInfo& FCI) {
  // Copied at once: the combined matrix is shared by every caller.
  return *CombineMatrices(GetOCS_WCS(), FCI.OCS);
}

bool T3DFace_::IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                              const TPoint& RectP2) {
  if (!FangContext.map_fn) return false;
  const TDblRect rect{static_cast<double>(std::min(RectP1.X, RectP2.X)),
                      static_cast<double>(std::min(RectP1.Y, RectP2.Y)),
                      static_cast<double>(std::max(RectP1.X, RectP2.X)),
                      static_cast<double>(std::max(RectP1.Y, RectP2.Y))};
  Matrix m = screen_matrix(FangContext);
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

bool T3DFace_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                             const TPoint& RectP2) {
  if (!FangContext.map_fn) return false;
  Matrix m = screen_matrix(FangContext);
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
  if (FThickness == 0 || !FangContext.map_fn) return false;
  Matrix m = screen_matrix(FangContext);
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

bool T3DFace_::Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) {
  if (!FangContext.map_fn) return false;
  Matrix m = screen_matrix(FangContext);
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

void T3DFace_::ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI,
                             TFangResult& Fangresult) {
  const int32_t h = FCI.Fangrectwidth / 2;
  if (!IsTouchRect3D(FCI, TPoint{P_.X - h, P_.Y + h}, TPoint{P_.X + h, P_.Y - h})) return;
  // The excluded entity is no candidate for intersections, but still offers its own points.
  if (FCI.ExcludeEntity != this) Fangresult.EntityList.push_back(this);

  auto* list = dynamic_cast<TCAD_EntityList*>(FParentEntityList);
  EntityListDocument* document = list != nullptr ? list->GetDocument() : nullptr;
  const int32_t os_mode = document != nullptr ? document->OSMode() : 0;

  Matrix screen = screen_matrix(FCI);
  // In a block the snap point is wanted where the block shows, not in its own coordinates.
  const Matrix world = list != nullptr && list->GetListType() == eltBlock && FCI.OCS != nullptr
                           ? GetOCS_WCS()->MatrixMultiply(*FCI.OCS)
                           : *GetOCS_WCS();
  auto offer = [&](const TPoint3D& q, int32_t flag) {
    const TPoint own = FCI.map_fn(q, &screen);
    if (Check_closest_vertex(own, P_, Fangresult, flag, TransformPoint3DHomogeneous(q, world))) {
      Fangresult.Entity = this;
    }
  };
  auto switched_on = [os_mode](int32_t flag) { return (os_mode & flag) == flag; };
  const auto& c = FPolyPoints;

  if (switched_on(kSnapEndPoint)) {
    for (const TPoint3D& corner : c) offer(corner, kSnapEndPoint);
  }
  if (switched_on(kSnapMidPoint)) {
    offer(c[0].Middle(c[1]), kSnapMidPoint);
    offer(c[1].Middle(c[2]), kSnapMidPoint);
    offer(c[2].Middle(c[3]), kSnapMidPoint);
    // A triangle's repeated corner has no closing edge.
    if (!IsSamePoint3D(c[3], c[0], kSameCorner)) offer(c[3].Middle(c[0]), kSnapMidPoint);
  }
}

}  // namespace cad
