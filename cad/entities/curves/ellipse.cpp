// The ellipse: construction, its axis, outline and copies, and its own mid point and
// quadrant snaps over its parameterisation.

#include <cmath>
#include <numbers>

#include "cad/entities/curves/arc.h"
#include "cad/entities/entity_pick.h"
#include "cad/entities/entity_sort_order.h"
#include "cad/entities/snap_kinds.h"
#include "cad/geometry/angle_utils.h"
#include "cad/geometry/matrix4.h"
#include "cad/geometry/point_generators.h"

namespace cad {

using namespace entity_pick;

namespace {
// Describes an ellipse by its major axis FP2, a world vector from the centre, and by FRadius,
// which here is the ratio of the minor to the major axis and not a length. The outline and the
// snap points are both worked out from these two and the arc's angles. The outline is stored and
// has to be rebuilt after a change, while the snap points are computed anew for each search.
constexpr double kSamePointEpsilon = 1e-10;
constexpr double kSnapThickness = 1e-8;
}  // namespace

TEllipse_::TEllipse_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
                     double Angle_, double EndAngle_, const TPoint3D& P1_, const TPoint3D& P2_,
                     double Radius_, int16_t ColIndex, int32_t LayerID, int32_t LinetypeID,
                     EntityOwner* ParentEntityList_, uint8_t EntityKind_,
                     const std::string& Entityhandle)
    : TArc_(LW, LTS, Visi, Extr, Thickness_, Angle_, EndAngle_, P1_, Radius_, ColIndex, LayerID,
            LinetypeID, ParentEntityList_, EntityKind_, Entityhandle),
      FP2(P2_) {
  // FP2 is set only after the base constructors have run, and their virtual calls do not reach
  // this class, so the outline is first built here.
  CalcVirtualPoints();
}

int32_t TEllipse_::SortOrder() {
  return sort_order::kEllipse;
}

void TEllipse_::SetP2(const TPoint3D& Value) {
  if (IsSamePoint3D(Value, FP2, kSamePointEpsilon)) return;
  FP2 = Value;
  NotifyChange(this);
  NotifyEntityDataChange(this);
}

void TEllipse_::Assign(TPersistent* Source) {
  if (auto* source = dynamic_cast<TEllipse_*>(Source)) SetP2(source->FP2);
  TArc_::Assign(Source);
  // The notification from SetP2 goes out before the arc's part is copied, so this one follows when
  // both are in place.
  NotifyChange(this);
}

void TEllipse_::CalcVirtualPoints() {
  if (FEntityKind != entity_kind::kEllipse) return;
  FVirtualPoints.Clear();
  double start = 0, end = 0;
  outline_angles(start, end);
  // The old points are already cleared, so an outline that does not fit leaves the list empty.
  if (!outline_fits(start, end, FSegments)) return;
  FVirtualPoints.AddList(
      GetEllipseArcPoints(FP2.FromWcsToOcs(FExtrusion), TEllipseRatio(FRadius), start, end));
}

// The parameter t is not the polar angle. For an axis of length 10 along x and ratio 0.5, t = 90
// degrees gives (0,5), but t = 45 degrees gives about (7.07,3.54), which is seen from the centre
// at about 27 degrees.
TPoint3D TEllipse_::point_at(double t) const {
  const TPoint3D axis = FP2.FromWcsToOcs(FExtrusion);
  const TPoint3D u = axis.Normalize();
  const TPoint3D v{-u.y, u.x, 0};
  const double a = FP2.VectorLength();
  const double b = FRadius * a;
  const TPoint3D p = u.Scale(a * std::cos(t)) + v.Scale(b * std::sin(t));
  return {p.x, p.y, 0};
}

void TEllipse_::OfferSnapPoints(const SnapSearch& Search) {
  TArc_::OfferSnapPoints(Search);
  if (!IsTouchedAt(Search.cursor, Search.FCI)) return;
  Search.result.EntityList.push_back(this);

  SnapOffer offer_point(*this, Search);
  const bool thick = std::abs(FThickness) > kSnapThickness;
  auto offer = [&](const TPoint3D& q, int32_t flag) {
    // The pair holds the point and its copy raised to the thickness; the break drops the copy when
    // the ellipse is flat.
    for (const TPoint3D& p : {q, TPoint3D{q.x, q.y, FThickness}}) {
      offer_point(p, flag);
      if (!thick) break;
    }
  };
  double s = 0, e = 0;
  sweep(s, e);
  // Halfway in the parameter, which in general is not halfway along the curve's length.
  if (Search.IsOn(kSnapMidPoint)) offer(point_at((s + e) / 2), kSnapMidPoint);
  if (Search.IsOn(kSnapQuadrant)) {
    // Eight steps reach 630 degrees, so a sweep that runs past a full turn keeps its quadrants:
    // from 300 to 480 degrees it finds 360 and 450.
    for (int32_t i = 0; i < 8; ++i) {
      const double t = i * std::numbers::pi / 2;
      if (s <= t && t <= e) offer(point_at(t), kSnapQuadrant);
    }
  }
}

}  // namespace cad
