// The circle's construction, setters, copies, moves and extents.

#include "cad/entities/curves/circle.h"

#include <GL/gl.h>

#include <algorithm>

#include "cad/entities/entity_sort_order.h"
#include "cad/geometry/matrix4.h"
#include "cad/geometry/point_generators.h"

namespace cad {

namespace {
// Keeps a circle's outline points in step with its radius and segment count. A setter first
// returns if nothing changes, then stores the value and runs NotifyChange, which rebuilds
// FVirtualPoints before handing on to the base, and last reports the entity data change. The
// outline lies around the local origin, so moving the circle changes Fp1 and leaves the shape
// alone.
constexpr int32_t kFewestSegments = 3;
constexpr int32_t kMostSegments = 255;  // the count is stored in one byte
}  // namespace

TCircle_::TCircle_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
                   double Angle_, const TPoint3D& P1_, double Radius_, int16_t ColIndex,
                   int32_t LayerID, int32_t LinetypeID, EntityOwner* ParentEntityList_,
                   uint8_t EntityKind_, const std::string& Entityhandle)
    : TQuadricPoint_(LW, LTS, Visi, Extr, Thickness_, Angle_, P1_, ColIndex, LayerID, LinetypeID,
                     ParentEntityList_, EntityKind_, Entityhandle),
      FRadius(Radius_),
      FTopRadius(Radius_) {
  // During construction this virtual call reaches the circle's own version, even for a descendant,
  // so a descendant with another outline has to build it in its own constructor.
  CalcVirtualPoints();
}

int32_t TCircle_::SortOrder() {
  return sort_order::kCircle;
}

bool TCircle_::IsClosed() {
  return true;
}

TPointList TCircle_::circle_at(double r, double z) const {
  TPointList points = TPointUtils::GetCirclePoints(r, FSegments);
  if (z != 0) MovePointListXYZ(points, 0, 0, z);
  return points;
}

void TCircle_::CalcVirtualPoints() {
  if (FEntityKind != entity_kind::kCircle) return;
  FVirtualPoints.Clear();
  FVirtualPoints.AddList(circle_at(FRadius, 0));
}

void TCircle_::NotifyChange(TObject* Sender) {
  // CalcVirtualPoints returns before its own Clear when the kind is not a circle, so this Clear
  // keeps an old outline from surviving there.
  FVirtualPoints.Clear();
  CalcVirtualPoints();
  TQuadricPoint_::NotifyChange(Sender);
}

GLenum TCircle_::GetPolygonMode() {
  if ((FOCFlag & kFilledBit) == 0) return GL_LINE;
  return TQuadricPoint_::GetPolygonMode();
}

void TCircle_::changed_and_notified() {
  NotifyChange(this);
  NotifyEntityDataChange(this);
}

void TCircle_::SetRadius(double Value) {
  if (Value == FRadius) return;
  FRadius = Value;
  changed_and_notified();
}

void TCircle_::SetTopRadius(double Value) {
  if (Value == FTopRadius) return;
  FTopRadius = Value;
  changed_and_notified();
}

void TCircle_::SetSegments(int32_t Value) {
  // Clamping comes before the narrowing cast, because 256 cast directly to a byte would become 0.
  // It also comes before the comparison: with 255 stored, a request for 1000 clamps to 255 and
  // returns without notifying.
  const auto clamped = static_cast<uint8_t>(std::clamp(Value, kFewestSegments, kMostSegments));
  if (clamped == FSegments) return;
  FSegments = clamped;
  changed_and_notified();
}

void TCircle_::SetLoops(int32_t Value) {
  const int32_t clamped = std::max(Value, 1);
  if (clamped == FLoops) return;
  FLoops = clamped;
  changed_and_notified();
}

void TCircle_::Assign(TPersistent* Source) {
  if (auto* source = dynamic_cast<TCircle_*>(Source)) {
    SetRadius(source->FRadius);
    SetTopRadius(source->FTopRadius);
    SetSegments(source->FSegments);
    SetLoops(source->FLoops);
  }
  TQuadricPoint_::Assign(Source);
  // Reached for any source, circle or not, so the outline is rebuilt once the base has done its
  // part of the copy.
  NotifyChange(this);
}

void TCircle_::Move_(const TPoint3D& Relativ_dPoint) {
  // The centre is kept in object coordinates but the offset is in world coordinates, so it is
  // taken out to the world, shifted and brought back.
  Fp1 = (Fp1.FromOcsToWcs(FExtrusion) + Relativ_dPoint).FromWcsToOcs(FExtrusion);
  NotifyChange(this);
}

void TCircle_::RebuildExtents() {
  const double signs[2] = {-1, 1};
  for (double sx : signs) {
    for (double sy : signs) {
      // The sign pairs give the corners of a square: radius 2 yields (-2,-2), (-2,2), (2,-2) and
      // (2,2) at z 0. With top radius 1 and thickness 5, the corners (±1,±1) at z 5 are added.
      grow_extents(TPoint3D{sx * FRadius, sy * FRadius, 0});
      if (FThickness != 0) grow_extents(TPoint3D{sx * FTopRadius, sy * FTopRadius, FThickness});
    }
  }
  FEntityOptions.Exclude(eoExtentsDirty);
}

}  // namespace cad
