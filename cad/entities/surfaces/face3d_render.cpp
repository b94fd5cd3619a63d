// How faces and solids draw themselves: a face as its filled sides or its outline, a solid
// with a thickness as four walls and two caps that face outwards.

#include <GL/gl.h>

#include <array>
#include <utility>

#include "cad/entities/polylines/polyline_nodes.h"
#include "cad/entities/surfaces/face3d.h"
#include "cad/geometry/angle_utils.h"
#include "cad/render/gl_matrix.h"
#include "cad/render/gl_scopes.h"

namespace cad {

namespace {

constexpr int32_t kFrontFilled = 1;
constexpr int32_t kBackFilled = 2;
constexpr double kSameCorner = 1e-10;
// Cross products shorter than this span no area.
constexpr double kNoArea = 1e-12;

void multiply_by(pMatrix OCS_WCS) {
  if (OCS_WCS == nullptr) return;
  const TGLMatrixd m = MatrixToGLMatrixd(*OCS_WCS);
  glMultMatrixd(&m[0][0]);
}

TAffineVector to_affine(const TPoint3D& p) {
  return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
}

}  // namespace

void T3DFace_::BuildList(TRenderContextInfo&, const TParentDrawStates&) {
  PushedMatrix pushed;
  multiply_by(GetOCS_WCS());

  // The face's own fill switch: its polygon mode and line type are not consulted, so a face
  // is never dashed.
  const bool fill = FParentEntityList->Fillmode() == 1;
  const bool front = fill && (FOCFlag & kFrontFilled) != 0;
  const bool back = fill && (FOCFlag & kBackFilled) != 0;

  TGLPolyLineNodes nodes(this);
  for (const TPoint3D& c : FPolyPoints) {
    nodes.AddNode(static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.z));
  }
  const bool textured = !FPrivateBrush.empty();
  TPoint3D normal = FaceNormal();
  glNormal3d(normal.x, normal.y, normal.z);
  if (front) {
    nodes.RenderTesselatedPolygon(textured, to_affine(normal));
  } else {
    glBegin(GL_LINE_LOOP);
    for (const TPoint3D& c : FPolyPoints) glVertex3d(c.x, c.y, c.z);
    glEnd();
  }
  if (back) {
    normal = normal.Negate();
    glNormal3d(normal.x, normal.y, normal.z);
    nodes.RenderTesselatedPolygon(textured, to_affine(normal));
  }
}

void T3DFace_::RenderTopQuad(const TPoint3D& P1_, const TPoint3D& P2_, const TPoint3D& P3_,
                             const TPoint3D& P4_) {
  const TPoint3D u = IsSamePoint3D(P2_, P1_, kSameCorner) ? P4_ - P1_ : P2_ - P1_;
  const TPoint3D v = IsSamePoint3D(P1_, P3_, kSameCorner) ? P4_ - P1_ : P3_ - P1_;
  const double edge_angle = VectorAngleXYDeg(TPoint3D(u.x, u.y, 0));
  if (u.Normalize().Equals(v.Normalize(), 0)) return;
  const TPoint3D cross = u.Cross(v);
  // Opposite edges span no area either, and have no direction to face.
  if (!(cross.VectorLength() > kNoArea)) return;
  const TPoint3D normal = cross.Normalize();

  // The brush runs along the first edge of the cap.
  const bool textured = !FPrivateBrush.empty() && GetPolygonMode() == GL_FILL;
  if (textured) {
    auto plane_of = [&](const TPoint3D& axis) {
      const TPoint3D e =
          RotatePointXY(TPoint3D(0, 0, 0), axis.FromOcsToWcs(normal), edge_angle).Normalize();
      return std::array<GLfloat, 4>{static_cast<GLfloat>(e.x), static_cast<GLfloat>(e.y),
                                    static_cast<GLfloat>(e.z), 0};
    };
    const auto s_plane = plane_of(TPoint3D(1, 0, 0));
    const auto t_plane = plane_of(TPoint3D(0, 1, 0));
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    glTexGenfv(GL_S, GL_OBJECT_PLANE, s_plane.data());
    glTexGenfv(GL_T, GL_OBJECT_PLANE, t_plane.data());
    glEnable(GL_TEXTURE_GEN_S);
    glEnable(GL_TEXTURE_GEN_T);
  }
  glBegin(GL_TRIANGLE_STRIP);
  glNormal3d(normal.x, normal.y, normal.z);
  for (const TPoint3D* p : {&P1_, &P2_, &P3_, &P4_}) glVertex3d(p->x, p->y, p->z);
  glEnd();
  if (textured) {
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
  }
}

void TSolid_::BuildList(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates) {
  if (FThickness == 0) {
    T3DFace_::BuildList(rci, ParentDrawStates);
    return;
  }
  PushedMatrix pushed;
  multiply_by(GetOCS_WCS());

  const TPoint3D raise(0, 0, FThickness);
  std::array<TPoint3D, 4> bottom = FPolyPoints;
  std::array<TPoint3D, 4> top;
  for (size_t i = 0; i < 4; ++i) top[i] = bottom[i] + raise;

  // The walls turn outwards by themselves for a negative thickness.
  for (size_t i = 0; i < 4; ++i) RenderThicknessQuad(bottom[i], bottom[(i + 1) % 4], false);
  // Below the corners, the lower cap is the raised one.
  if (FThickness < 0) std::swap(bottom, top);
  RenderTopQuad(bottom[1], bottom[0], bottom[2], bottom[3]);
  RenderTopQuad(top[0], top[1], top[3], top[2]);
}

}  // namespace cad
