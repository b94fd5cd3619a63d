// How a spline draws itself: the cached curve as one line strip, or the dash pieces of a
// patterned line type. The control polygon is never drawn.

#include <GL/gl.h>

#include "cad/entities/curves/spline.h"
#include "cad/entities/dashed_line_type.h"
#include "cad/render/gl_matrix.h"
#include "cad/render/gl_scopes.h"

namespace cad {

void TSpline_::BuildList(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates) {
  PushedMatrix pushed;
  if (TCAD_LType* lt = dashed_line_type(*this)) {
    RenderLineTypeEntityList(lt, rci, ParentDrawStates);
    return;
  }
  const TGLMatrixd ocs = MatrixToGLMatrixd(*GetOCS_WCS());
  glMultMatrixd(&ocs[0][0]);
  glBegin(GL_LINE_STRIP);
  for (const TPoint3D& p : FSplinePoints) glVertex3d(p.x, p.y, p.z);
  glEnd();
}

}  // namespace cad
