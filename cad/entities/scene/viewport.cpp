// The viewport's fields, view matrix, clip boundary and extents.

#include "cad/entities/scene/viewport.h"

#include <algorithm>
#include <cmath>

#include "cad/entities/curves/circle.h"
#include "cad/entities/curves/spline.h"
#include "cad/entities/entity_document.h"
#include "cad/entities/entity_sort_order.h"
#include "cad/entities/polylines/lwpolyline.h"
#include "cad/entities/surfaces/face3d.h"

namespace cad {

namespace {

// Kinds whose outline can clip a viewport.
constexpr uint8_t kCircleKind = 3;
constexpr uint8_t kEllipseKind = 8;
constexpr uint8_t kLWPolylineKind = 12;
constexpr uint8_t k3DFaceKind = 13;
constexpr uint8_t kSplineKind = 19;

// Takes points from drawing coordinates to coordinates relative to offset, the reverse of the
// translation to Center. With offset (10, 5, 0) the point (12, 5, 0) becomes (2, 0, 0).
std::vector<TPoint3D> minus(const TPointList& points, const TPoint3D& offset) {
  std::vector<TPoint3D> r;
  r.reserve(points.size());
  for (const TPoint3D& p : points) r.push_back(p - offset);
  return r;
}

// The outline as the clip takes it; empty for a kind that has none.
std::vector<TPoint3D> outline_of(TCAD_Entity& clip, const TPoint3D& center) {
  // The kind selects the case and the cast then confirms the class; when the two disagree, the
  // result is the empty outline, as for an unsupported kind.
  switch (clip.GetEntityKind()) {
    case kCircleKind:
    case kEllipseKind:
      if (auto* circle = dynamic_cast<TCircle_*>(&clip))
        return circle->GetVirtualPoints().ToPointList();
      break;
    case kLWPolylineKind:
      if (auto* polyline = dynamic_cast<TLWPolyline_*>(&clip)) {
        return minus(polyline->GetVertexList().ToPointList(), center);
      }
      break;
    case k3DFaceKind:
      if (auto* face = dynamic_cast<T3DFace_*>(&clip)) {
        // These are four points even when corners coincide, so a face passes the three-point test
        // in ClipOutline.
        return minus({face->GetP1(), face->GetP2(), face->GetP3(), face->GetP4()}, center);
      }
      break;
    case kSplineKind:
      if (auto* spline = dynamic_cast<TSpline_*>(&clip)) {
        return minus(spline->GetSplinePoints(), center);
      }
      break;
    default:
      break;
  }
  return {};
}

}  // namespace

TViewport_::TViewport_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, int16_t ColIndex,
                       int32_t LayerID, int32_t LinetypeID, const std::string& name_,
                       EntityOwner* ParentEntityList_, uint8_t EntityKind_,
                       const std::string& Entityhandle)
    : TCAD_Entity(LW, LTS, Visi, Extr, ColIndex, LayerID, LinetypeID, 0, ParentEntityList_,
                  EntityKind_, Entityhandle),
      FName(name_) {}

void TViewport_::Rebuild_OCS_WCS_matrix() {
  // The base goes first because its matrix is to be replaced; in the other order, whatever it sets
  // would win over the translation.
  TCAD_Entity::Rebuild_OCS_WCS_matrix();
  SetOCS_WCS(TMatrixUtils::TranslateMatrix(FCenter));
}

// The factors apply from left to right. With the direction along Z, target 0, twist 0, ViewCenter
// (3, 2), Center (10, 5), Height 10 and ViewHeight 5, the model point (4, 2) moves to (1, 0), and
// the zoom of 2 makes it (2, 0). DoRender has already applied the translation to Center, so it
// appears at (12, 5) on the sheet.
Matrix TViewport_::GetViewMatrix() const {
  Matrix r = IdentityMatrix;
  // A view along Z keeps the identity, since its cross product with Z would vanish and give no x
  // axis.
  if (!FViewDir.Equals(ZAxis3D, 1e-10f)) {
    // x is at right angles to both Z and the view direction, and y completes the set. For the
    // direction (0, -1, 0), x is (1, 0, 0) and y is (0, 0, 1), a front view with Z pointing up.
    const TPoint3D x = ZAxis3D.Cross(FViewDir).NormalizeOrOrigin();
    const TPoint3D y = FViewDir.Cross(x).NormalizeOrOrigin();
    const TPoint3D z = FViewDir.NormalizeOrOrigin();
    for (int j = 0; j < 3; ++j) {
      r.val[0][j] = j == 0 ? x.x : j == 1 ? x.y : x.z;
      r.val[1][j] = j == 0 ? y.x : j == 1 ? y.y : y.z;
      r.val[2][j] = j == 0 ? z.x : j == 1 ? z.y : z.z;
    }
  }
  // ViewHeight must not be 0 here; DoRender tests that before it asks for the matrix.
  const double zoom = FHeight / FViewHeight;
  // The twist stands between the moves by -Center and +Center, which makes Center its pivot
  // instead of the origin.
  return r.MatrixMultiply(TMatrixUtils::TranslateMatrix(FViewTarget))
      .MatrixMultiply(TMatrixUtils::TranslateMatrix(TPoint3D(-FViewCenter.x, -FViewCenter.y, 0)))
      .MatrixMultiply(TMatrixUtils::TranslateMatrix(-FCenter))
      .MatrixMultiply(TMatrixUtils::RotateMatrix(-FViewTwist, ZAxis3D))
      .MatrixMultiply(TMatrixUtils::TranslateMatrix(FCenter))
      .MatrixMultiply(TMatrixUtils::ScaleMatrix(zoom));
}

// The handle is looked up anew on each call and no pointer is kept, so the viewport holds no
// reference to an entity that may go away. The caller does not own the result.
TCAD_Entity* TViewport_::ClipBoundary() const {
  if (FClipboundobjecthandle.empty()) return nullptr;
  const EntityListDocument* document = document_of(*this);
  if (document == nullptr) return nullptr;
  if (TCAD_Entity* found = document->ObjectTreeEntityByHandle(FClipboundobjecthandle)) {
    return found;
  }
  return document->PaperSpaceEntityByHandle(FClipboundobjecthandle);
}

std::optional<std::vector<TPoint3D>> TViewport_::ClipOutline() const {
  TCAD_Entity* clip = ClipBoundary();
  if (clip == nullptr) return std::nullopt;
  std::vector<TPoint3D> outline = outline_of(*clip, FCenter);
  // Without three points there is no area to clip to: the rectangle clips instead.
  if (outline.size() < 3) return std::nullopt;
  return outline;
}

std::vector<TPoint3D> TViewport_::Corners() const {
  const double w = FWidth / 2;
  const double h = FHeight / 2;
  return {TPoint3D(-w, h, 0), TPoint3D(w, h, 0), TPoint3D(w, -h, 0), TPoint3D(-w, -h, 0)};
}

void TViewport_::RebuildExtents() {
  // Asks for the outline, not just the boundary: an entity that cannot clip must not set the
  // extents either. A present outline also means that ClipBoundary is not null in the next line.
  if (ClipOutline()) {
    ClipBoundary()->Max_Min_Extents(FMaxExtent, FMinExtent);
  } else if (pMatrix m = GetOCS_WCS()) {
    for (const TPoint3D& corner : Corners()) {
      const TPoint3D p = TransformPoint3DHomogeneous(corner, *m);
      // Each corner only widens the extents found on entry. Starting from empty extents, a 4 x 2
      // viewport at (10, 5) ends with x from 8 to 12 and y from 4 to 6.
      FMaxExtent = TPoint3D(std::max(FMaxExtent.x, p.x), std::max(FMaxExtent.y, p.y),
                            std::max(FMaxExtent.z, p.z));
      FMinExtent = TPoint3D(std::min(FMinExtent.x, p.x), std::min(FMinExtent.y, p.y),
                            std::min(FMinExtent.z, p.z));
    }
  }
  FEntityOptions.Exclude(eoExtentsDirty);
}

void TViewport_::Assign(TPersistent* Source) {
  // Runs before the type test, so a source of another kind still passes on what the base copies.
  TCAD_Entity::Assign(Source);
  auto* source = dynamic_cast<TViewport_*>(Source);
  if (source == nullptr) return;
  // The names need a list to go to: one is made when the viewport has none.
  if (!FFrozenlayers) FFrozenlayers = std::make_unique<TFrozenLayers>();
  *FFrozenlayers = source->FFrozenlayers ? *source->FFrozenlayers : TFrozenLayers{};
  // A field added to the class must be added to this list by hand. FRendering is left out because
  // it belongs to a DoRender in progress, not to the viewport's data.
  FStackval = source->FStackval;
  FCenter = source->FCenter;
  FWidth = source->FWidth;
  FHeight = source->FHeight;
  FID = source->FID;
  FClipboundobjecthandle = source->FClipboundobjecthandle;
  FStatusflags = source->FStatusflags;
  FRendermode = source->FRendermode;
  FPlotstylesheetname = source->FPlotstylesheetname;
  FUCSVP = source->FUCSVP;
  FUCSIconAtUCSOrigin = source->FUCSIconAtUCSOrigin;
  FUCSOrg = source->FUCSOrg;
  FUCSXDir = source->FUCSXDir;
  FUCSYDir = source->FUCSYDir;
  FUCSOrthoViewType = source->FUCSOrthoViewType;
  FUCSElevation = source->FUCSElevation;
  FUCSObjectHandle = source->FUCSObjectHandle;
  FBaseUCSObjectHandle = source->FBaseUCSObjectHandle;
  FViewTarget = source->FViewTarget;
  FViewDir = source->FViewDir;
  FViewTwist = source->FViewTwist;
  FViewHeight = source->FViewHeight;
  FViewCenter = source->FViewCenter;
  FViewlenslength = source->FViewlenslength;
  FViewFrontClip = source->FViewFrontClip;
  FViewBackClip = source->FViewBackClip;
  FViewCircleZoom = source->FViewCircleZoom;
  FViewSnapDist = source->FViewSnapDist;
  FViewGridDist = source->FViewGridDist;
  FViewSnapAngle = source->FViewSnapAngle;
  FViewSnapBase = source->FViewSnapBase;
  FName = source->FName;
}

int32_t TViewport_::SortOrder() {
  return sort_order::kViewport;
}

}  // namespace cad
