// The wall quads of the round entities.

#include "cad/entities/curves/round_wall.h"

#include <GL/gl.h>

#include <utility>

namespace cad::round_wall {

namespace {

// Emits one wall segment as a textured triangle strip: edge and height give the normal, a downward
// wall has its rows exchanged first, and the back is the same strip with each row reversed.
constexpr double kTinyLength = 1e-12;

void vertex(const TPoint3D& p) {
  glVertex3d(p.x, p.y, p.z);
}

}  // namespace

void draw_wall_quad(TPoint3D A, TPoint3D B, TPoint3D topA, TPoint3D topB, bool downwards,
                    const WallTexture& texture, bool back) {
  const TPoint3D d = B - A;
  const TPoint3D h = topA - A;
  if (d.VectorLength() <= kTinyLength || h.VectorLength() <= kTinyLength) return;
  if (d.Normalize().Equals(h.Normalize(), 0)) return;
  TPoint3D m = d.Cross(h).Normalize();
  // Exchanging the rows reverses the winding, so the normal has to turn with it. The texture
  // follows the emitted order, which puts t0 on the former top edge.
  if (downwards) {
    std::swap(A, topA);
    std::swap(B, topB);
    m = m.Scale(-1);
  }
  const auto& [u, du, t0, dv] = texture;
  // Copied in by name: clang does not capture structured bindings by [&].
  auto strip = [&, u = u, du = du, t0 = t0, dv = dv](const TPoint3D& normal, const TPoint3D& p0,
                                                     const TPoint3D& p1, const TPoint3D& p2,
                                                     const TPoint3D& p3) {
    glBegin(GL_TRIANGLE_STRIP);
    glNormal3d(normal.x, normal.y, normal.z);
    glTexCoord2d(u, t0);
    vertex(p0);
    glTexCoord2d(u + du, t0);
    vertex(p1);
    glTexCoord2d(u, t0 + dv);
    vertex(p2);
    glTexCoord2d(u + du, t0 + dv);
    vertex(p3);
    glEnd();
  };
  strip(m, A, B, topA, topB);
  // Reversing each row turns the winding to match the opposite normal; u now starts at B.
  if (back) strip(m.Scale(-1), B, A, topB, topA);
}

}  // namespace cad::round_wall
