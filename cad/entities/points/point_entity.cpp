// The point entity: construction, position and angle, object coordinate system, extents,
// moves and copies.

#include "cad/entities/points/point_entity.h"

#include "cad/entities/entity_list.h"
#include "cad/entities/entity_sort_order.h"
#include "cad/geometry/angle_utils.h"
#include "cad/geometry/matrix4.h"

namespace cad {

namespace {

// Points closer than this on every axis are the same position.
constexpr double kSamePointEpsilon = 1e-10;

}  // namespace

TPoint_::TPoint_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
                 double Angle_, const TPoint3D& p, int16_t ColIndex, int32_t LayerID,
                 int32_t LinetypeID, EntityOwner* ParentEntityList_, uint8_t EntityKind_,
                 const std::string& Entityhandle)
    : TCAD_Entity(LW, LTS, Visi, Extr, ColIndex, LayerID, LinetypeID, Thickness_, ParentEntityList_,
                  EntityKind_, Entityhandle),
      Fp1(p),
      FAngle(Angle_) {}

void TPoint_::SetP1(const TPoint3D& Value) {
  if (IsSamePoint3D(Value, Fp1, kSamePointEpsilon)) return;
  Fp1 = Value;
  NotifyChange(this);
  NotifyEntityDataChange(this);
}

void TPoint_::SetAngle(double Value) {
  if (Value == FAngle) return;  // a NaN never compares equal, so it always stores
  FAngle = Value;
  NotifyChange(this);
  NotifyEntityDataChange(this);
}

EntityListDocument* TPoint_::owner_document() const {
  auto* list = dynamic_cast<TCAD_EntityList*>(FParentEntityList);
  return list != nullptr ? list->GetDocument() : nullptr;
}

void TPoint_::Rebuild_OCS_WCS_matrix() {
  TCAD_Entity::Rebuild_OCS_WCS_matrix();
  // Row vectors: a local point is first moved by P1, then taken to world coordinates.
  *FOCS_WCS = TMatrixUtils::TranslateMatrix(Fp1).MatrixMultiply(*FOCS_WCS);
}

void TPoint_::grow_extents(const TPoint3D& p) {
  const TPoint3D w = TransformPoint3D(p, *GetOCS_WCS());
  if (w.x > FMaxExtent.x) FMaxExtent.x = w.x;
  if (w.y > FMaxExtent.y) FMaxExtent.y = w.y;
  if (w.z > FMaxExtent.z) FMaxExtent.z = w.z;
  if (w.x < FMinExtent.x) FMinExtent.x = w.x;
  if (w.y < FMinExtent.y) FMinExtent.y = w.y;
  if (w.z < FMinExtent.z) FMinExtent.z = w.z;
}

void TPoint_::RebuildExtents() {
  grow_extents(ZeroPoint3D);
  if (FThickness != 0) grow_extents(FExtrusion.Scale(FThickness));
  FEntityOptions.Exclude(eoExtentsDirty);
}

void TPoint_::Assign(TPersistent* Source) {
  TCAD_Entity::Assign(Source);
  if (auto* source = dynamic_cast<TPoint_*>(Source)) {
    Fp1 = source->Fp1;
    FAngle = source->FAngle;
    FExtrusion = source->FExtrusion;
    NotifyChange(this);
  }
}

void TPoint_::Move_(const TPoint3D& Relativ_dPoint) {
  SetP1(Fp1.Add(Relativ_dPoint));
  NotifyChange(this);
}

int32_t TPoint_::SortOrder() {
  return sort_order::kPoint;
}

}  // namespace cad
