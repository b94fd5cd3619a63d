// How a plane draws itself: one textured quad or one triangle strip per row of tiles, in the
// x-y plane of its object coordinate system.

#include <GL/gl.h>

#include "cad/entities/gl_matrix.h"
#include "cad/entities/plane.h"

namespace cad {

namespace {

// glPushMatrix now, glPopMatrix when the drawing ends, also by an exception.
class PushedMatrix {
 public:
  PushedMatrix() { glPushMatrix(); }
  ~PushedMatrix() { glPopMatrix(); }
  PushedMatrix(const PushedMatrix&) = delete;
  PushedMatrix& operator=(const PushedMatrix&) = delete;
};

}  // namespace

void TPlane_::BuildList(TRenderContextInfo&, const TParentDrawStates&) {
  PushedMatrix pushed;
  if (pMatrix m = GetOCS_WCS()) {
    const TGLMatrixd gl = MatrixToGLMatrixd(*m);
    glMultMatrixd(&gl[0][0]);
  }
  glNormal3f(0, 0, 1);
  const PlaneDrawing drawing = Drawing();
  if (FNoZWrite) glDepthMask(GL_FALSE);
  for (const std::vector<PlaneVertex>& strip : drawing.strips) {
    glBegin(drawing.single_quad ? GL_QUADS : GL_TRIANGLE_STRIP);
    for (const PlaneVertex& v : strip) {
      glTexCoord2f(v.s, v.t);
      glVertex2f(v.x, v.y);
    }
    glEnd();
  }
  if (FNoZWrite) glDepthMask(GL_TRUE);
}

}  // namespace cad
