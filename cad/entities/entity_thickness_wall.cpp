// The thickness wall of one segment: what an extruded chain draws between its bottom and top,
// as a strip of bands or as one quad.

#include <GL/gl.h>

#include <initializer_list>
#include <utility>

#include "cad/entities/cad_entity.h"
#include "cad/geometry/matrix4.h"

namespace cad {

namespace {

// Cross products shorter than this mean a degenerate wall.
constexpr double kDegenerate = 1e-12;

}  // namespace

void TCAD_Entity::RenderThicknessStrip(const TPoint3D& P1, const TPoint3D& P2, bool Reverse) {
  TPoint3D q1 = P1;
  TPoint3D q2 = P2;
  if (Reverse) std::swap(q1, q2);
  // Stacks is never below 1 (its setter sees to it).
  const double band = FThickness / FStacks;
  TPoint3D normal = TPoint3D(q2.y - q1.y, q1.x - q2.x, 0).Normalize();
  if (FThickness < 0) normal = -normal;
  const TPoint3D direction = (q2 - q1).Normalize();
  // Texture s runs along the segment, t up the wall; each side keeps the s of its end.
  const double s1 = q1.Dot(direction);
  const double s2 = q2.Dot(direction);

  glBegin(GL_TRIANGLE_STRIP);
  glNormal3d(normal.x, normal.y, normal.z);
  auto vertex = [](double s, double x, double y, double z) {
    glTexCoord2d(s, z);
    glVertex3d(x, y, z);
  };
  vertex(s1, q1.x, q1.y, q1.z);
  vertex(s2, q2.x, q2.y, q2.z);
  for (int32_t k = 1; k <= FStacks; ++k) {
    // Absolute heights: the top row ends at Thickness whatever the points' own z.
    const double z = k * band;
    vertex(s1, q1.x, q1.y, z);
    vertex(s2, q2.x, q2.y, z);
  }
  glEnd();
}

void TCAD_Entity::RenderThicknessQuad(const TPoint3D& P1, const TPoint3D& P2, bool BackFace) {
  const TPoint3D raise(0, 0, FThickness);
  const TPoint3D edge = P2 - P1;
  TPoint3D normal = edge.Cross(raise);
  // Zero length, zero raise or both parallel: no wall to draw.
  if (!(normal.VectorLength() > kDegenerate)) return;
  normal = normal.Normalize();
  TPoint3D bottom1 = P1;
  TPoint3D bottom2 = P2;
  TPoint3D top1 = P1 + raise;
  TPoint3D top2 = P2 + raise;
  if (FThickness < 0) {
    std::swap(bottom1, top1);
    std::swap(bottom2, top2);
    normal = -normal;
  }

  // A brush is laid onto the wall in the wall's own plane.
  const bool textured = !FPrivateBrush.empty() && GetPolygonMode() == GL_FILL;
  if (textured) {
    TPoint3D ax;
    TPoint3D ay;
    ArbitraryAxes(normal, ax, ay);
    const GLdouble s_plane[4] = {ax.x, ax.y, ax.z, 0};
    const GLdouble t_plane[4] = {ay.x, ay.y, ay.z, 0};
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    glTexGendv(GL_S, GL_OBJECT_PLANE, s_plane);
    glTexGendv(GL_T, GL_OBJECT_PLANE, t_plane);
    glEnable(GL_TEXTURE_GEN_S);
    glEnable(GL_TEXTURE_GEN_T);
  }

  auto strip = [](const TPoint3D& n, std::initializer_list<TPoint3D> corners) {
    glBegin(GL_TRIANGLE_STRIP);
    glNormal3d(n.x, n.y, n.z);
    for (const TPoint3D& c : corners) glVertex3d(c.x, c.y, c.z);
    glEnd();
  };
  strip(normal, {bottom1, bottom2, top1, top2});
  if (BackFace) strip(-normal, {top2, top1, bottom2, bottom1});

  if (textured) {
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
  }
}

}  // namespace cad
