// How a spline draws itself: the cached curve as one line strip, or the dash pieces of a
// patterned line type. The control polygon is never drawn.

#include <GL/gl.h>

#include "cad/entities/curves/spline.h"

namespace cad {

void TSpline_::BuildContinuousList(TRenderContextInfo&, const TParentDrawStates&) {
  glBegin(GL_LINE_STRIP);
  for (const TPoint3D& p : FSplinePoints) glVertex3d(p.x, p.y, p.z);
  glEnd();
}

}  // namespace cad
