// The lightweight circle and the disc: construction, setters, outlines, matrix, copies and
// extents.

#include "cad/entities/curves/lwcircle.h"

#include <GL/gl.h>

#include <algorithm>

#include "cad/entities/entity_sort_order.h"
#include "cad/geometry/matrix4.h"
#include "cad/geometry/point_generators.h"

namespace cad {

namespace {
// Three is the least number of segments whose closed outline encloses an area.
constexpr int32_t kFewestSegments = 3;
constexpr int32_t kMostSegments = 255;  // the count is stored in one byte
}  // namespace

// ---- lightweight circle ----

TLWCircle_::TLWCircle_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
                       double Angle_, const TPoint3D& P1_, double Radius_, int16_t ColIndex,
                       int32_t LayerID, int32_t LinetypeID, EntityOwner* ParentEntityList_,
                       uint8_t EntityKind_, const std::string& Entityhandle)
    : TQuadricPoint_(LW, LTS, Visi, Extr, Thickness_, Angle_, P1_, ColIndex, LayerID, LinetypeID,
                     ParentEntityList_, EntityKind_, Entityhandle),
      FRadius(Radius_) {
  FStacks = 1;
  // A virtual call made during construction stops at this class, so only the outer outline is
  // built here, even when the object is going to be a disc.
  CalcVirtualPoints();
}

int32_t TLWCircle_::SortOrder() {
  return sort_order::kCircle;
}

// The field is written before NotifyChange runs, because that call rebuilds the outline from the
// fields. The comparison is exact, so even the smallest difference triggers a rebuild.
template <typename T>
void TLWCircle_::store(T& Field, const T& Value) {
  if (Value == Field) return;
  Field = Value;
  NotifyChange(this);
  NotifyEntityDataChange(this);
}

void TLWCircle_::SetRadius(double Value) {
  store(FRadius, Value);
}

void TLWCircle_::SetSegments(int32_t Value) {
  // The clamp has to come before the narrowing: 300 becomes 255 here, whereas a bare cast to one
  // byte would wrap it to 44.
  store(FSegments, static_cast<uint8_t>(std::clamp(Value, kFewestSegments, kMostSegments)));
}

void TLWCircle_::SetLoops(int32_t Value) {
  store(FLoops, std::max(Value, 1));
}

void TLWCircle_::CalcVirtualPoints() {
  FVirtualPoints.Clear();
  FVirtualPoints.AddList(TPointUtils::GetCirclePoints(FRadius, FSegments));
}

// CalcVirtualPoints is virtual, so a disc rebuilds both of its outlines through this one method.
// They are renewed before the base handles the change.
void TLWCircle_::NotifyChange(TObject* Sender) {
  CalcVirtualPoints();
  TQuadricPoint_::NotifyChange(Sender);
}

GLenum TLWCircle_::GetPolygonMode() {
  if ((FOCFlag & kFilledBit) == 0) return GL_LINE;
  return TQuadricPoint_::GetPolygonMode();
}

void TLWCircle_::Rebuild_OCS_WCS_matrix() {
  // The base call goes first because the turn is multiplied onto the matrix it leaves in FOCS_WCS.
  TQuadricPoint_::Rebuild_OCS_WCS_matrix();
  // Row vectors: a local point is first turned by Angle, then placed at P1 and taken to world.
  *FOCS_WCS = TMatrixUtils::RotateMatrix(FAngle * kDegToRad, ZAxis3D).MatrixMultiply(*FOCS_WCS);
}

void TLWCircle_::RebuildExtents() {
  for (const TPoint3D& p : FVirtualPoints) {
    // The points are local, so the wall runs along the local z axis, and a negative thickness
    // extends the box downwards.
    grow_extents(p);
    if (FThickness != 0) grow_extents(p + TPoint3D{0, 0, FThickness});
  }
  FEntityOptions.Exclude(eoExtentsDirty);
}

void TLWCircle_::Assign(TPersistent* Source) {
  if (auto* source = dynamic_cast<TLWCircle_*>(Source)) {
    SetRadius(source->FRadius);
    SetSegments(source->FSegments);
    SetLoops(source->FLoops);
  }
  TQuadricPoint_::Assign(Source);
  // Rebuilds the outline even if no setter found a difference or the source was not a circle.
  NotifyChange(this);
}

// ---- disc ----

TDisc_::TDisc_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
               double Angle_, const TPoint3D& P1_, double Radius_, double InnerRadius_,
               int16_t ColIndex, int32_t LayerID, int32_t LinetypeID,
               EntityOwner* ParentEntityList_, uint8_t EntityKind_, const std::string& Entityhandle)
    : TLWCircle_(LW, LTS, Visi, Extr, Thickness_, Angle_, P1_, Radius_, ColIndex, LayerID,
                 LinetypeID, ParentEntityList_, EntityKind_, Entityhandle),
      FInnerRadius(InnerRadius_) {
  // The base constructor ran before FInnerRadius was set and built only the outer outline, so this
  // second call is what fills FInnerPoints.
  CalcVirtualPoints();
}

int32_t TDisc_::SortOrder() {
  return sort_order::kDisc;
}

void TDisc_::CalcVirtualPoints() {
  TLWCircle_::CalcVirtualPoints();
  FInnerPoints.Clear();
  FInnerPoints.AddList(TPointUtils::GetCirclePoints(FInnerRadius, FSegments));
}

void TDisc_::Assign(TPersistent* Source) {
  // Written straight to the field without a notification; the NotifyChange calls that follow
  // rebuild the inner outline from it. A source that is not a disc leaves the inner radius as it
  // was.
  if (auto* source = dynamic_cast<TDisc_*>(Source)) FInnerRadius = source->FInnerRadius;
  TLWCircle_::Assign(Source);
  NotifyChange(this);
}

}  // namespace cad
