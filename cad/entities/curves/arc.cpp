// The arc's construction, setters, outline, copies, moves and extents.

#include "cad/entities/curves/arc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "cad/entities/entity_sort_order.h"
#include "cad/geometry/angle_utils.h"
#include "cad/geometry/matrix4.h"
#include "cad/geometry/point_generators.h"

namespace cad {

namespace {
// Builds the arc's outline in FVirtualPoints from radius, angles and segment count, and derives
// the extents from those points. The mirroring for hatch boundaries and the size limit are settled
// before any point is generated. Changes to the end angle, assignments and moves are announced
// through the notify calls.
constexpr double kTwoPi = 2 * std::numbers::pi;

// Equal at the default resolution of a double comparison.
bool same_value(double a, double b) {
  // The tolerance is relative with a floor: near 1000 it is 1e-9, near zero 1e-12.
  const double resolution = std::max(std::min(std::abs(a), std::abs(b)) * 1e-12, 1e-12);
  return std::abs(a - b) <= resolution;
}
}  // namespace

TArc_::TArc_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
             double Angle_, double EndAngle_, const TPoint3D& P1_, double Radius_, int16_t ColIndex,
             int32_t LayerID, int32_t LinetypeID, EntityOwner* ParentEntityList_,
             uint8_t EntityKind_, const std::string& Entityhandle)
    : TCircle_(LW, LTS, Visi, Extr, Thickness_, Angle_, P1_, Radius_, ColIndex, LayerID, LinetypeID,
               ParentEntityList_, EntityKind_, Entityhandle),
      FEndAngle(EndAngle_) {
  CalcVirtualPoints();
}

int32_t TArc_::SortOrder() {
  return sort_order::kArc;
}

void TArc_::SetEndAngle(double Value) {
  if (Value == FEndAngle) return;
  FEndAngle = Value;
  NotifyChange(this);
  NotifyEntityDataChange(this);
}

bool TArc_::IsClosed() {
  return same_value(NormalizeAngle(FAngle), NormalizeAngle(FEndAngle));
}

void TArc_::outline_angles(double& start, double& end) const {
  start = FAngle;
  end = FEndAngle;
  if (FParentEntityList != nullptr && FParentEntityList->GetListType() == eltHatchlist &&
      (FOCFlag & kKeepDirectionBit) == 0) {
    // Mirroring at the x axis negates the angles and reverses their order, so start and end swap:
    // 0 to pi/2 becomes 3pi/2 to 2pi.
    start = kTwoPi - FEndAngle;
    end = kTwoPi - FAngle;
  }
}

void TArc_::sweep(double& s, double& e) const {
  s = NormalizeAngleRad(FAngle);
  e = NormalizeAngleRad(FEndAngle);
  // A sweep from 3pi/2 to pi/2 ends at 5pi/2, which puts its middle at 2pi. Equal angles become a
  // full turn.
  if (e <= s) e += kTwoPi;
}

bool TArc_::outline_fits(double start, double end, int32_t segments) {
  constexpr double kMostPoints = 1 << 20;
  constexpr int32_t kFullEllipse = 33;
  // Both ends may be moved by a turn before the points are spaced.
  const double turns = (std::abs(end - start) + 2 * kTwoPi) / kTwoPi;
  // A full turn counts as 3 turns with the allowance, so 100 segments are weighed as 300 points.
  return !(turns * std::max(segments, kFullEllipse) > kMostPoints);
}

void TArc_::CalcVirtualPoints() {
  if (FEntityKind != entity_kind::kArc) return;
  // Clearing comes before the size check, so a rejected sweep leaves no stale points behind.
  FVirtualPoints.Clear();
  double start = 0, end = 0;
  outline_angles(start, end);
  if (!outline_fits(start, end, FSegments)) return;
  FVirtualPoints.AddList(TPointUtils::GetArcPoints(FRadius, start, end, FSegments));
}

void TArc_::Assign(TPersistent* Source) {
  // A source that is no arc leaves the end angle as it was.
  if (auto* source = dynamic_cast<TArc_*>(Source)) SetEndAngle(source->FEndAngle);
  TCircle_::Assign(Source);
  NotifyChange(this);
}

void TArc_::Move_(const TPoint3D& Relativ_dPoint) {
  TCircle_::Move_(Relativ_dPoint);
  NotifyChange(this);
}

void TArc_::RebuildExtents() {
  // Leaving early skips the Exclude below, so the dirty flag survives.
  if (FVirtualPoints.Count() == 0) return;
  for (const TPoint3D& p : FVirtualPoints) {
    grow_extents(p);
    if (FThickness != 0) grow_extents(p + TPoint3D{0, 0, FThickness});
  }
  FEntityOptions.Exclude(eoExtentsDirty);
}

}  // namespace cad
