// How lines, rays and construction lines draw themselves: one line strip between the drawn
// ends, closed round the wall for a thick line, or the dash pieces of a patterned line type.

#include <GL/gl.h>

#include <cmath>

#include "cad/entities/curves/line.h"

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
  TCAD_Entity::BuildList(rci, ParentDrawStates);
}

bool TLine_::DashesStandUpWall() const {
  // Only a thickness known to lie below the bound draws the pieces once.
  return !(std::abs(FThickness) <= kNoThickness);
}

void TLine_::BuildContinuousList(TRenderContextInfo&, const TParentDrawStates&) {
  const TPoint3D a = DrawnStart();
  const TPoint3D b = DrawnEnd();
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
