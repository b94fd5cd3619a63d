// How lines, rays and construction lines draw themselves: one line strip between the drawn
// ends, closed round the wall for a thick line, or the dash pieces of a patterned line type.

#include <GL/gl.h>

#include <cmath>

#include "cad/entities/curves/line.h"
#include "cad/entities/dashed_line_type.h"
#include "cad/render/gl_matrix.h"
#include "cad/render/gl_scopes.h"

namespace cad {

namespace {

// Below this a thickness draws no copies of the dash pieces.
constexpr double kNoThickness = 1e-12;

void vertex(const TPoint3D& p) {
  glVertex3d(p.x, p.y, p.z);
}

}  // namespace

void TLine_::BuildList(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates) {
  CalculateDrawnEnds();
  PushedMatrix pushed;
  if (TCAD_LType* lt = dashed_line_type(*this)) {
    render_dashed(lt, rci, ParentDrawStates);
  } else {
    render_continuous(DrawnStart(), DrawnEnd());
  }
}

void TLine_::render_dashed(TCAD_LType* LType, TRenderContextInfo& rci,
                           const TParentDrawStates& ParentDrawStates) {
  // The pieces are in world coordinates: no object matrix here.
  if (std::abs(FThickness) <= kNoThickness) {
    RenderLineTypeEntityList(LType, rci, ParentDrawStates);
    return;
  }
  render_dashed_wall(*this, LType, rci, ParentDrawStates);
}

void TLine_::render_continuous(const TPoint3D& a, const TPoint3D& b) {
  const TGLMatrixd ocs = MatrixToGLMatrixd(*GetOCS_WCS());
  glMultMatrixd(&ocs[0][0]);
  glBegin(GL_LINE_STRIP);
  vertex(a);
  vertex(b);
  if (FThickness != 0) {
    // The closed outline of the wall.
    const TPoint3D raise = FExtrusion.Scale(FThickness);
    vertex(b + raise);
    vertex(a + raise);
    vertex(a);
  }
  glEnd();
}

}  // namespace cad
