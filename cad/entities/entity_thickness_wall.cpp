// The thickness wall of one segment: what an extruded chain draws between its bottom and top.

#include <GL/gl.h>

#include <utility>

#include "cad/entities/cad_entity.h"

namespace cad {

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

}  // namespace cad
