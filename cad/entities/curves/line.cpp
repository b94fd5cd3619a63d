// Lines, rays and construction lines: construction, end points, copies, moves, extents and
// sort order.

#include "cad/entities/curves/line.h"

#include "cad/entities/entity_sort_order.h"
#include "cad/geometry/angle_utils.h"
#include "cad/geometry/matrix4.h"

namespace cad {

namespace {

// Points closer than this on every axis are the same point for the setters.
constexpr double kSamePointEpsilon = 1e-10;

// Widens the extents Max / Min by P, axis by axis.
void grow_extents(TPoint3D& Max, TPoint3D& Min, const TPoint3D& P) {
  // The upper and lower bounds are tested independently, because one point can move both, as when
  // the extents start out inverted.
  if (P.x > Max.x) Max.x = P.x;
  if (P.y > Max.y) Max.y = P.y;
  if (P.z > Max.z) Max.z = P.z;
  if (P.x < Min.x) Min.x = P.x;
  if (P.y < Min.y) Min.y = P.y;
  if (P.z < Min.z) Min.z = P.z;
}

}  // namespace

// ---- the line ----

TLine_::TLine_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
               const TPoint3D& p_1, const TPoint3D& p_2, int16_t ColIndex, int32_t LayerID,
               int32_t LinetypeID, EntityOwner* ParentEntityList_, uint8_t EntityKind_,
               const std::string& Entityhandle)
    : TCAD_Entity(LW, LTS, Visi, Extr, ColIndex, LayerID, LinetypeID, Thickness_, ParentEntityList_,
                  EntityKind_, Entityhandle),
      FP1(p_1),
      FP2(p_2) {}

// Shared by both end points, which is why the field comes in by reference. The new value is
// compared with the stored one, so a run of tiny steps is taken up once their sum passes the
// tolerance. The field is written before the notifications, so whoever handles them reads the new
// point.
void TLine_::store_point_and_notify(TPoint3D& Field, const TPoint3D& Value) {
  if (IsSamePoint3D(Field, Value, kSamePointEpsilon)) return;
  Field = Value;
  NotifyChange(this);
  NotifyEntityDataChange(this);
}

void TLine_::SetP1(const TPoint3D& Value) {
  store_point_and_notify(FP1, Value);
}

void TLine_::SetP2(const TPoint3D& Value) {
  store_point_and_notify(FP2, Value);
}

void TLine_::Assign(TPersistent* Source) {
  // The entity data is copied first, so the notifications sent by the point setters go out with it
  // already in place.
  TCAD_Entity::Assign(Source);
  if (auto* source = dynamic_cast<TLine_*>(Source)) {
    SetP1(source->FP1);
    SetP2(source->FP2);
  }
}

void TLine_::Move_(const TPoint3D& Relativ_dPoint) {
  // Both ends are written directly and announced once. Going through the setters would send a
  // notification while only one end had moved.
  FP1 = FP1 + Relativ_dPoint;
  FP2 = FP2 + Relativ_dPoint;
  NotifyChange(this);
}

void TLine_::RebuildExtents() {
  const Matrix m = *GetOCS_WCS();
  auto grow = [this, &m](const TPoint3D& p) {
    grow_extents(FMaxExtent, FMinExtent, TransformPoint3D(p, m));
  };
  grow(FP1);
  grow(FP2);
  if (FThickness != 0) {
    // The raise is one vector for both ends: extrusion (0,0,1) and thickness 3 add (0,0,3), so a
    // line at z 0 grows the extents to z 3. A negative thickness lowers the ends instead.
    const TPoint3D raise = FExtrusion.Scale(FThickness);
    grow(FP1 + raise);
    grow(FP2 + raise);
  }
  // Cleared after the growing is done; left set, the extents would stay marked as out of date.
  FEntityOptions.Exclude(eoExtentsDirty);
}

int32_t TLine_::SortOrder() {
  return sort_order::kLine;
}

// ---- the ray ----

TRay_::TRay_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
             const TPoint3D& p_1, const TPoint3D& p_2, int16_t ColIndex, int32_t LayerID,
             int32_t LinetypeID, EntityOwner* ParentEntityList_, uint8_t EntityKind_,
             const std::string& Entityhandle)
    : TLine_(LW, LTS, Visi, Extr, Thickness_, p_1, p_2.Normalize(), ColIndex, LayerID, LinetypeID,
             ParentEntityList_, EntityKind_, Entityhandle) {}

// FP2 is a unit direction, so FLength is a true distance: from (1,0,0) along (0,1,0) with length 5
// the end is (1,5,0). DrawnEnd returns this stored point, so it must be recomputed after the
// start, direction or length changes and before drawing.
void TRay_::CalculateDrawnEnds() {
  FCalculatedP2 = FP1 + FP2.Scale(FLength);
}

void TRay_::Move_(const TPoint3D& Relativ_dPoint) {
  // Only the start takes the offset. The line's own Move_ would add it to FP2 as well and so turn
  // the direction.
  SetP1(FP1 + Relativ_dPoint);
  NotifyChange(this);
}

void TRay_::RebuildExtents() {
  // The far part of a ray has no place in the drawing's extents: only its start counts.
  grow_extents(FMaxExtent, FMinExtent, FP1);
  FEntityOptions.Exclude(eoExtentsDirty);
}

int32_t TRay_::SortOrder() {
  return sort_order::kRay;
}

// ---- the construction line ----

TXLine_::TXLine_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
                 const TPoint3D& p_1, const TPoint3D& p_2, int16_t ColIndex, int32_t LayerID,
                 int32_t LinetypeID, EntityOwner* ParentEntityList_, uint8_t EntityKind_,
                 const std::string& Entityhandle)
    : TRay_(LW, LTS, Visi, Extr, Thickness_, p_1, p_2, ColIndex, LayerID, LinetypeID,
            ParentEntityList_, EntityKind_, Entityhandle) {}

void TXLine_::CalculateDrawnEnds() {
  // Half the length goes each way, so the whole piece measures FLength: length 10 through the
  // origin along x runs from -5 to 5.
  const TPoint3D half = FP2.Scale(FLength / 2);
  FCalculatedP1 = FP1 - half;
  FCalculatedP2 = FP1 + half;
}

// The empty body replaces the ray's move, so neither a shift nor a notification happens.
void TXLine_::Move_(const TPoint3D&) {}

void TXLine_::RebuildExtents() {
  // Nothing is added to the extents, but the flag is still cleared so that the entity does not
  // stay marked for a rebuild.
  FEntityOptions.Exclude(eoExtentsDirty);
}

int32_t TXLine_::SortOrder() {
  return sort_order::kXLine;
}

}  // namespace cad
