// The texts on the screen: the touch test of their outline, the window test of their box or
// outline, and the insertion snap at the insertion and alignment points.

#include <algorithm>
#include <array>

#include "cad/entities/entity_list.h"
#include "cad/entities/entity_pick.h"
#include "cad/entities/snap_kinds.h"
#include "cad/entities/texts/text_entity.h"
#include "cad/geometry/entity_utils.h"
#include "cad/geometry/view_limits.h"

namespace cad {

using namespace entity_pick;

namespace {

constexpr double kFarCoord = 2147483647;

// The OCS of the extrusion without the move to the insertion point.
Matrix extrusion_rotation(const TPoint3D& Extrusion) {
  TPoint3D ax;
  TPoint3D ay;
  ArbitraryAxes(Extrusion, ax, ay);
  return TMatrixUtilsLegacy::CreateTransformation(ax, ay, Extrusion);
}

Matrix context_ocs(const TFangContextInfo& FCI) {
  return FCI.OCS != nullptr ? *FCI.OCS : IdentityMatrix;
}

// The pixel lies inside the window, its edges excluded.
bool strictly_inside(const platform::TPoint& pixel, const TDblRect& rect) {
  return rect.Left < pixel.X && pixel.X < rect.Right && rect.Top < pixel.Y && pixel.Y < rect.Bottom;
}

}  // namespace

bool TText_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                           const TPoint& RectP2) {
  if (ExtentPoints.empty() || !FangContext.map_fn) return false;
  // The outline is in world coordinates already.
  Matrix m = context_ocs(FangContext);
  std::array<TPoint, 4> corner;
  for (size_t i = 0; i < corner.size(); ++i)
    corner[i] = FangContext.map_fn(ExtentPoints[i % ExtentPoints.size()], &m);
  for (size_t i = 0; i < corner.size(); ++i) {
    if (TCADEntityUtils::IsTouchRect_Line(corner[i], corner[(i + 1) % corner.size()], RectP1,
                                          RectP2)) {
      return true;
    }
  }
  return false;
}

bool TText_::IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                            const TPoint& RectP2) {
  if (!FangContext.map_fn) return false;
  TPoint3D emax(-kFarCoord, -kFarCoord, -kFarCoord);
  TPoint3D emin(kFarCoord, kFarCoord, kFarCoord);
  // Nothing measured (an attribute without outline): the far start corners lie outside
  // every window, and would not even map to pixels.
  if (!Max_Min_Extents(emax, emin)) return false;
  Matrix m = GetEntityKind() == entity_kind::kText
                 ? extrusion_rotation(FExtrusion).MatrixMultiply(context_ocs(FangContext))
                 : context_ocs(FangContext);
  const TDblRect rect = window_rect(RectP1, RectP2);
  const TPointList corners = GetBoxCorners(emax, emin);
  return std::all_of(corners.begin(), corners.end(), [&](const TPoint3D& p) {
    return strictly_inside(FangContext.map_fn(p, &m), rect);
  });
}

bool TMText_::IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                             const TPoint& RectP2) {
  if (!FangContext.map_fn) return false;
  Matrix m = context_ocs(FangContext);
  const TDblRect rect = window_rect(RectP1, RectP2);
  return std::all_of(ExtentPoints.begin(), ExtentPoints.end(), [&](const TPoint3D& p) {
    return strictly_inside(FangContext.map_fn(p, &m), rect);
  });
}

void TText_::OfferSnapPoints(const SnapSearch& Search) {
  if (!Search.IsOn(kSnapInsertion)) return;
  const TFangContextInfo& FCI = Search.FCI;
  const Matrix rotation = extrusion_rotation(FExtrusion);
  for (const TPoint3D& p : {Fp1, FAlign_pt}) {
    const TPoint3D world = TransformPoint3D(p, rotation);
    const TPoint3D snap = Search.InBlock() && FCI.OCS != nullptr
                              ? TransformPoint3DHomogeneous(world, *FCI.OCS)
                              : world;
    if (Check_closest_vertex(FCI.map_fn(world, FCI.OCS), Search.cursor, Search.result,
                             kSnapInsertion, snap))
      Search.result.Entity = this;
  }
}

}  // namespace cad
