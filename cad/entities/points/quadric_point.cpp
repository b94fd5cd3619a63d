// The quadric point's settings and the sphere: construction, setters, drawing, extents and
// copies. A sphere snaps and is selected as a point at its centre.

#include "cad/entities/points/quadric_point.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "cad/entities/entity_sort_order.h"
#include "cad/render/gl_matrix.h"
#include "cad/render/gl_scopes.h"

namespace cad {

namespace {

// Equal at the default resolution of a double comparison.
bool same_value(double a, double b) {
  // The smaller magnitude sets the tolerance, with 1e-12 as its floor: near 1000 it is 1e-9, so
  // 1000 and 1000.0000000005 count as equal, while near 0.5 the floor applies.
  const double resolution = std::max(std::min(std::abs(a), std::abs(b)) * 1e-12, 1e-12);
  return std::abs(a - b) <= resolution;
}

}  // namespace

// ---- quadric point ----

TQuadricPoint_::TQuadricPoint_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr,
                               double Thickness_, double Angle_, const TPoint3D& p,
                               int16_t ColIndex, int32_t LayerID, int32_t LinetypeID,
                               EntityOwner* ParentEntityList_, uint8_t EntityKind_,
                               const std::string& Entityhandle)
    : TPoint_(LW, LTS, Visi, Extr, Thickness_, Angle_, p, ColIndex, LayerID, LinetypeID,
              ParentEntityList_, EntityKind_, Entityhandle) {}

int32_t TQuadricPoint_::SortOrder() {
  return sort_order::kQuadricPoint;
}

// Shared by both setters after they store a new value. It goes through StructureChanged, not the
// NotifyChange that the sphere's setters use, because neither setting enters the extents or the
// matrix.
void TQuadricPoint_::quadric_setting_changed() {
  StructureChanged();
  NotifyEntityDataChange(this);
}

void TQuadricPoint_::SetNormals(TNormalSmoothing Value) {
  if (Value == FNormals) return;
  FNormals = Value;
  quadric_setting_changed();
}

void TQuadricPoint_::SetNormalDirection(TNormalDirection Value) {
  if (Value == FNormalDirection) return;
  FNormalDirection = Value;
  quadric_setting_changed();
}

// Must run before the surface is generated, since GLU applies these settings while it emits the
// vertices.
void TQuadricPoint_::SetupQuadric(GLUquadric* quadric, bool texture) const {
  gluQuadricDrawStyle(quadric, GLU_FILL);
  // Smooth is the fallback: only nsFlat and nsNone replace it.
  GLenum normals = GLU_SMOOTH;
  if (FNormals == nsFlat) normals = GLU_FLAT;
  if (FNormals == nsNone) normals = GLU_NONE;
  gluQuadricNormals(quadric, normals);
  ApplyOrientation(quadric);
  gluQuadricTexture(quadric, texture ? GL_TRUE : GL_FALSE);
}

void TQuadricPoint_::ApplyOrientation(GLUquadric* quadric) const {
  gluQuadricOrientation(quadric, FNormalDirection == ndInside ? GLU_INSIDE : GLU_OUTSIDE);
}

// Sets the opposite of FNormalDirection instead of toggling the quadric, so repeated calls give
// the same result; ApplyOrientation restores the entity's own side.
void TQuadricPoint_::ApplyReversedOrientation(GLUquadric* quadric) const {
  gluQuadricOrientation(quadric, FNormalDirection == ndInside ? GLU_OUTSIDE : GLU_INSIDE);
}

// ---- sphere ----

TSphere_::TSphere_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extrusion_, const TPoint3D& p,
                   int32_t segments, double radius, int16_t ColIndex, int32_t LayerID,
                   EntityOwner* ParentEntityList_, uint8_t EntityKind_,
                   const std::string& Entityhandle)
    : TQuadricPoint_(LW, LTS, Visi, Extrusion_, 0, 0, ZeroPoint3D, ColIndex, LayerID, 0,
                     ParentEntityList_, EntityKind_, Entityhandle),
      FSegments(segments),
      FRadius(radius) {
  // The base is built with the zero point and the centre is stored here directly, without a
  // setter.
  Fp1 = p;
}

int32_t TSphere_::SortOrder() {
  return sort_order::kSphere;
}

void TSphere_::SetSegments(int32_t Value) {
  if (Value == FSegments) return;
  FSegments = Value;
  NotifyChange(this);
  NotifyEntityDataChange(this);
}

void TSphere_::SetRadius(double Value) {
  // The tolerance keeps rounding noise from triggering a rebuild: going from 2 to 2.000000000001
  // is ignored, and the old radius stays.
  if (same_value(FRadius, Value)) return;
  FRadius = Value;
  NotifyChange(this);
  NotifyEntityDataChange(this);
}

void TSphere_::Assign(TPersistent* Source) {
  TPoint_::Assign(Source);
  // A source of another class still passes through the point's Assign but leaves segments and
  // radius as they are. Both fields are written directly, so the sphere's setters send no
  // notifications here.
  if (auto* source = dynamic_cast<TSphere_*>(Source)) {
    FSegments = source->FSegments;
    FRadius = source->FRadius;
  }
}

void TSphere_::RebuildExtents() {
  // The local origin taken through the matrix is the centre in world coordinates; a centre at x =
  // 10 with radius 2 spans 8 to 12 on x.
  const TPoint3D c = TransformPoint3D(ZeroPoint3D, *GetOCS_WCS());
  const TPoint3D r{FRadius, FRadius, FRadius};
  const TPoint3D high = c.Add(r);
  const TPoint3D low = c.Subtract(r);
  // The corners only ever widen here, so they must be reset before a rebuild or a larger earlier
  // box would survive a smaller radius.
  if (high.x > FMaxExtent.x) FMaxExtent.x = high.x;
  if (high.y > FMaxExtent.y) FMaxExtent.y = high.y;
  if (high.z > FMaxExtent.z) FMaxExtent.z = high.z;
  if (low.x < FMinExtent.x) FMinExtent.x = low.x;
  if (low.y < FMinExtent.y) FMinExtent.y = low.y;
  if (low.z < FMinExtent.z) FMinExtent.z = low.z;
  FEntityOptions.Exclude(eoExtentsDirty);
}

void TSphere_::BuildList(TRenderContextInfo&, const TParentDrawStates&) {
  PushedMatrix pushed;
  const TGLMatrixd ocs = MatrixToGLMatrixd(*GetOCS_WCS());
  // From here on the sphere is drawn around the local origin, and the matrix supplies its
  // position.
  glMultMatrixd(&ocs[0][0]);
  const std::unique_ptr<GLUquadric, QuadricDeleter> quadric(gluNewQuadric());
  if (!quadric) return;  // out of memory: nothing to draw with
  // Texture coordinates are generated only when FPrivateBrush is not empty.
  SetupQuadric(quadric.get(), !FPrivateBrush.empty());
  // One count serves both directions: 32 segments give 32 slices around the z axis and 32 stacks
  // along it, so the facet count grows with the square of FSegments.
  gluSphere(quadric.get(), FRadius, FSegments, FSegments);
}

}  // namespace cad
