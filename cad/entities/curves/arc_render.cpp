// How an arc (and an ellipse) draws itself: the dash pieces, repeated up a thick wall; or in
// its own coordinates the outline strip, the wall of textured bands, or the wire frame of
// rings and risers.

#include <GL/gl.h>

#include <cmath>
#include <numbers>

#include "cad/entities/curves/arc.h"
#include "cad/entities/curves/round_wall.h"
#include "cad/render/gl_scopes.h"

namespace cad {

namespace {

constexpr double kFlat = 1e-12;
constexpr double kTwoPi = 2 * std::numbers::pi;

// a / b, or 0 where b is 0: a zero radius or an empty sweep gives the bands no texture scale.
double ratio(double a, double b) {
  return b != 0 ? a / b : 0;
}

void strip_at(const TPoint3DList& points, double z) {
  glBegin(GL_LINE_STRIP);
  for (const TPoint3D& p : points) glVertex3d(p.x, p.y, z);
  glEnd();
}

}  // namespace

void TArc_::BuildContinuousList(TRenderContextInfo&, const TParentDrawStates&) {
  if (std::abs(FThickness) <= kFlat) {
    strip_at(FVirtualPoints, 0);
    return;
  }
  const int32_t count = FVirtualPoints.Count();
  if ((FOCFlag & kFilledBit) != 0) {
    PushedMatrix bands;
    const double h = FThickness / FStacks;
    const double length = FRadius * (FEndAngle - FAngle);
    const double dv = ratio(std::abs(h), FRadius * kTwoPi);
    const TPoint3D up{0, 0, h};
    for (int32_t o = 0; o < FStacks; ++o) {
      const double t0 = ratio(o * std::abs(h), length);
      for (int32_t i = 0; i + 1 < count; ++i) {
        const TPoint3D& a = FVirtualPoints.GetItem(i);
        const TPoint3D& b = FVirtualPoints.GetItem(i + 1);
        round_wall::draw_wall_quad(a, b, a + up, b + up, FThickness < 0,
                                   {static_cast<double>(i) / FSegments, 1.0 / FSegments, t0, dv},
                                   true);
      }
      glTranslatef(0, 0, static_cast<GLfloat>(h));
    }
    return;
  }
  strip_at(FVirtualPoints, 0);
  for (int32_t o = 1; o <= FStacks; ++o) strip_at(FVirtualPoints, o * FThickness / FStacks);
  for (const TPoint3D& p : FVirtualPoints) {
    glBegin(GL_LINE_STRIP);
    glVertex3d(p.x, p.y, 0);
    glVertex3d(p.x, p.y, FThickness);
    glEnd();
  }
}

}  // namespace cad
