// Faces and solids: construction, corners, normal, copies, moves and extents.

#include "cad/entities/surfaces/face3d.h"

#include "cad/entities/entity_sort_order.h"
#include "cad/geometry/angle_utils.h"
#include "cad/geometry/matrix4.h"

namespace cad {

namespace {

// Corners closer than this on every axis are one corner.
constexpr double kSameCorner = 1e-10;
// OCFlag bits: the front and the back side of a face are filled.
constexpr int32_t kBothSidesFilled = 1 | 2;
// Cross products shorter than this span no plane.
constexpr double kNoArea = 1e-12;

// The maximum comes before the minimum in the parameters. The box is widened and never shrunk, so
// whatever it held before the first point stays in it.
void grow_extents(const TPoint3D& w, TPoint3D& emax, TPoint3D& emin) {
  if (w.x > emax.x) emax.x = w.x;
  if (w.y > emax.y) emax.y = w.y;
  if (w.z > emax.z) emax.z = w.z;
  if (w.x < emin.x) emin.x = w.x;
  if (w.y < emin.y) emin.y = w.y;
  if (w.z < emin.z) emin.z = w.z;
}

}  // namespace

T3DFace_::T3DFace_(uint8_t LW, double LTS, const TPoint3D& Extr_, bool Visi, const TPoint3D& p1_,
                   const TPoint3D& p2_, const TPoint3D& p3_, const TPoint3D& p4_, int16_t Flag70_,
                   int16_t ColIndex, int32_t LayerID, int32_t LinetypeID,
                   EntityOwner* ParentEntityList_, uint8_t EntityKind_,
                   const std::string& Entityhandle)
    : TCAD_Entity(LW, LTS, Visi, Extr_, ColIndex, LayerID, LinetypeID, 0, ParentEntityList_,
                  EntityKind_, Entityhandle),
      FPolyPoints{p1_, p2_, p3_, p4_},
      FFlag70(static_cast<uint8_t>(Flag70_ & 0xFF)) {
  FOCFlag |= kBothSidesFilled;
  FEntityOptions.Include(eoExtentsDirty);
}

// The new value is measured against the stored corner, so a step below the tolerance is dropped
// without notification, and repeated steps of that size do not add up. Index is unchecked; the
// four setters pass 0 to 3.
void T3DFace_::set_corner(size_t Index, const TPoint3D& Value) {
  if (IsSamePoint3D(FPolyPoints[Index], Value, kSameCorner)) return;
  FPolyPoints[Index] = Value;
  NotifyChange(this);
  NotifyEntityDataChange(this);
}

void T3DFace_::SetFlag70(uint8_t Value) {
  if (Value == FFlag70) return;
  FFlag70 = Value;
  NotifyChange(this);
  NotifyEntityDataChange(this);
}

// Crosses the edges leaving P1 towards P2 and P4. For (0,0,0), (1,0,0), (1,1,0), (0,1,0) these are
// (1,0,0) and (0,1,0), giving (0,0,1). If P4 repeats P1, the diagonal (1,1,0) replaces the second
// edge and the result is the same.
TPoint3D T3DFace_::FaceNormal() const {
  const auto& c = FPolyPoints;
  // A triangle repeats a corner: the edges then start at the next distinct one.
  const TPoint3D u = IsSamePoint3D(c[0], c[1], kSameCorner) ? c[2] - c[0] : c[1] - c[0];
  const TPoint3D v = IsSamePoint3D(c[3], c[0], kSameCorner) ? c[2] - c[0] : c[3] - c[0];
  if (IsSamePoint3D(u.Normalize(), v.Normalize(), kSameCorner)) return ZAxis3D;
  // Opposite or collinear edges have no cross product to normalise either.
  const TPoint3D n = u.Cross(v);
  // Written as a negated comparison so that a NaN length also ends at the z axis.
  if (!(n.VectorLength() > kNoArea)) return ZAxis3D;
  return n.Normalize();
}

// The corners are written directly, without a notification for each. A solid passes the cast too,
// being derived from the face; any other source only reaches the base copy.
void T3DFace_::Assign(TPersistent* Source) {
  if (auto* source = dynamic_cast<T3DFace_*>(Source)) {
    FPolyPoints = source->FPolyPoints;
    FFlag70 = source->FFlag70;
  }
  TCAD_Entity::Assign(Source);
}

void T3DFace_::Move_(const TPoint3D& Relativ_dPoint) {
  // Corners are stored in object coordinates, so the world vector is converted once for all four.
  // Bypassing set_corner gives one notification for the whole move.
  const TPoint3D d = Relativ_dPoint.FromWcsToOcs(FExtrusion);
  for (TPoint3D& corner : FPolyPoints) corner = corner + d;
  NotifyChange(this);
}

void T3DFace_::RebuildExtents() {
  const Matrix m = *GetOCS_WCS();
  for (const TPoint3D& corner : FPolyPoints) {
    grow_extents(TransformPoint3D(corner, m), FMaxExtent, FMinExtent);
  }
  FEntityOptions.Exclude(eoExtentsDirty);
}

int32_t T3DFace_::SortOrder() {
  return sort_order::k3DFace;
}

// ---- the solid ----

TSolid_::TSolid_(uint8_t LW, double LTS, bool Visi, const TPoint3D& p1_, const TPoint3D& p2_,
                 const TPoint3D& p3_, const TPoint3D& p4_, const TPoint3D& Extrusion_,
                 double Thickness_, int16_t ColIndex, int32_t LayerID, int32_t LinetypeID,
                 EntityOwner* ParentEntityList_, uint8_t EntityKind_,
                 const std::string& Entityhandle)
    : T3DFace_(LW, LTS, Extrusion_, Visi, p1_, p2_, p3_, p4_, 0, ColIndex, LayerID, LinetypeID,
               ParentEntityList_, EntityKind_, Entityhandle) {
  FThickness = Thickness_;
}

void TSolid_::Assign(TPersistent* Source) {
  T3DFace_::Assign(Source);
  if (auto* source = dynamic_cast<TSolid_*>(Source)) SetThickness(source->GetThickness());
}

// The base pass covers the unraised corners. The raise runs along the object z axis, so it is
// added before the transform: thickness 2 takes corner (1,1,0) to (1,1,2). A negative thickness
// needs no case of its own.
void TSolid_::RebuildExtents() {
  T3DFace_::RebuildExtents();
  if (FThickness == 0) return;
  const Matrix m = *GetOCS_WCS();
  const TPoint3D raise(0, 0, FThickness);
  for (const TPoint3D& corner : FPolyPoints) {
    grow_extents(TransformPoint3D(corner + raise, m), FMaxExtent, FMinExtent);
  }
}

int32_t TSolid_::SortOrder() {
  return sort_order::kSolid;
}

}  // namespace cad
