// What the aligned and the linear dimension share: the measured points and their setters, the
// extension direction, the snap points and the extents before the first build.

#include <algorithm>
#include <cmath>

#include "cad/entities/dimensions/dimension.h"
#include "cad/entities/entity_pick.h"
#include "cad/entities/snap_kinds.h"
#include "cad/geometry/angle_utils.h"
#include "cad/geometry/view_limits.h"
#include "cad/tables/cad_dim_styles.h"

namespace cad {

using namespace entity_pick;

namespace {

// Keeps the points a two-point dimension is measured from and derives its directions and
// provisional extents from them. The public setters go through set_point, which drops changes
// below the tolerance and otherwise reports a changed picture; StoreDefinitionPoints writes the
// fields directly and reports nothing. The text direction builds on the extension direction, which
// in turn falls back on the dimension direction when its own points coincide.
constexpr double kSamePoint = 1e-10;

bool is_zero(const TPoint3D& v) {
  return IsSamePoint3D(v, ZeroPoint3D, kSamePoint);
}

}  // namespace

TwoPointDimension::TwoPointDimension(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr,
                                     int16_t ColIndex, int32_t LayerID, int32_t LinetypeID,
                                     EntityOwner* ParentEntityList_, uint8_t EntityKind_,
                                     const std::string& Entityhandle)
    : TDimension_(LW, LTS, Visi, Extr, ColIndex, LayerID, LinetypeID, ParentEntityList_,
                  EntityKind_, Entityhandle) {}

void TwoPointDimension::StoreDefinitionPoints(const TPoint3D& LineDefPoint_, const TPoint3D& P2_,
                                              const TPoint3D& P3_) {
  Flinedefpt = LineDefPoint_;
  Fp2 = P2_;
  Fp3 = P3_;
  // A text midpoint left from earlier points would no longer fit the new ones.
  Ftextmidpt = ZeroPoint3D;
}

void TwoPointDimension::set_point(TPoint3D& field, const TPoint3D& v) {
  if (is_zero(v.Subtract(field))) return;
  field = v;
  picture_changed();
}

void TwoPointDimension::SetCloneInsertionPoint(const TPoint3D& v) {
  set_point(Fcloneinspt, v);
}
void TwoPointDimension::SetP2(const TPoint3D& v) {
  set_point(Fp2, v);
}
void TwoPointDimension::SetP3(const TPoint3D& v) {
  set_point(Fp3, v);
}

void TwoPointDimension::GetExtensionDirection(TPoint3D& direction) {
  // Runs from the third point to the dimension line. When the two coincide there is nothing to
  // normalize, hence the fallback below.
  const TPoint3D v = Flinedefpt.Subtract(Fp3);
  if (!is_zero(v)) {
    direction = v.Normalize();
    return;
  }
  TPoint3D d;
  GetDimensionDirection(d);
  // A quarter turn counterclockwise in the xy plane: a dimension direction of (1, 0, 0) gives (0,
  // 1, 0).
  direction = {-d.y, d.x, d.z};
}

void TwoPointDimension::GetTextDirection(const TCAD_DimStyle& style, TPoint3D& direction) {
  // An explicit text angle, in radians, overrides the style's justification; zero counts as not
  // set.
  if (FTextAngle != 0) {
    direction = {std::cos(FTextAngle), std::sin(FTextAngle), 0};
    return;
  }
  const int16_t just = style.GetDIMJUST();
  if (just == 3 || just == 4)
    GetExtensionDirection(direction);
  else
    GetDimensionDirection(direction);
}

void TwoPointDimension::OfferSnapPoints(const SnapSearch& Search) {
  if (!Search.IsOn(kSnapInsertion) || !Search.FCI.map_fn) return;
  SnapOffer offer(*this, Search);
  for (const TPoint3D& p : {Flinedefpt, Ftextmidpt, Fp2, Fp3}) offer(p, kSnapInsertion);
}

void TwoPointDimension::rebuild_extents_from_points(bool linear_frame) {
  TPoint3DList points;
  for (const TPoint3D& p : {Fp2, Fp3, Flinedefpt, Ftextmidpt}) points.Add(p);
  if (linear_frame) {
    points.AddList(FTextFramePoints);
    // A frame that is already there is used as it stands; the style is needed only to make up a
    // provisional one.
    if (FTextFramePoints.Count() == 0) {
      // A provisional frame for a text of width 1, widened by the text height in the plane.
      if (const TCAD_DimStyle* style = GetDimStyle()) {
        BuildTextFrame(*style, 1.0);
        const double grow = style->GetDIMTXT() * style->GetDIMSCALE();
        TPoint3D fmax = FTextFramePoints.First();
        TPoint3D fmin = fmax;
        for (const TPoint3D& p : FTextFramePoints) {
          fmax = {std::max(fmax.x, p.x), std::max(fmax.y, p.y), std::max(fmax.z, p.z)};
          fmin = {std::min(fmin.x, p.x), std::min(fmin.y, p.y), std::min(fmin.z, p.z)};
        }
        // With a text height of 2.5 and a scale of 2, grow is 5: a frame from 0 to 1 in x then
        // counts as -5 to 6.
        points.Add(fmax.Add(grow, grow, 0));
        points.Add(fmin.Add(-grow, -grow, 0));
        // The provisional frame must not stay behind, or the next call would take it for a real
        // one and skip the widening.
        FTextFramePoints.Clear();
      }
    }
  }
  TPoint3D bmax = points.First();
  TPoint3D bmin = bmax;
  for (const TPoint3D& p : points) {
    bmax = {std::max(bmax.x, p.x), std::max(bmax.y, p.y), std::max(bmax.z, p.z)};
    bmin = {std::min(bmin.x, p.x), std::min(bmin.y, p.y), std::min(bmin.z, p.z)};
  }
  grow_extents_by_box(bmax, bmin);
}

}  // namespace cad
