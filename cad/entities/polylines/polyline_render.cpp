// How a heavy polyline draws itself: the dash pieces of a patterned line type (stacked up a
// thickness with vertical edges at their ends), or in a continuous line type the spline frame
// (when the document shows frames) and the outline of a 3D polyline with its thickness copy.

#include <GL/gl.h>

#include <cmath>

#include "cad/entities/dashed_line_type.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/entity_list_document.h"
#include "cad/entities/polylines/polyline.h"
#include "cad/render/gl_matrix.h"
#include "cad/render/gl_scopes.h"

namespace cad {

namespace {

constexpr double kNoThickness = 1e-12;

void vertex(const TPoint3D& p) {
  glVertex3d(p.x, p.y, p.z);
}

// One vertical edge of the wall, from P up by Raise.
void riser(const TPoint3D& P, const TPoint3D& Raise) {
  glBegin(GL_LINE_STRIP);
  vertex(P);
  vertex(P + Raise);
  glEnd();
}

}  // namespace

void TPolyline_::BuildList(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates) {
  PushedMatrix pushed;
  if (TCAD_LType* lt = dashed_line_type(*this)) {
    render_dashed(lt, rci, ParentDrawStates);
  } else {
    render_continuous();
  }
}

void TPolyline_::render_dashed(TCAD_LType* LType, TRenderContextInfo& rci,
                               const TParentDrawStates& ParentDrawStates) {
  // The pieces are in world coordinates: no object matrix here.
  if (FThickness == 0) {
    RenderLineTypeEntityList(LType, rci, ParentDrawStates);
    return;
  }
  render_dashed_wall(*this, LType, rci, ParentDrawStates);
}

void TPolyline_::render_continuous() {
  const TGLMatrixd ocs = MatrixToGLMatrixd(*GetOCS_WCS());
  glMultMatrixd(&ocs[0][0]);

  const auto* list = dynamic_cast<const TCAD_EntityList*>(FParentEntityList);
  const EntityListDocument* document = list != nullptr ? list->GetDocument() : nullptr;
  const bool show_frame = document != nullptr && document->SPLFrame() == 1;
  if ((FFlag70 & kPolylineSplineFitFlag) != 0 && show_frame && Fsplfrm_pts.Count() > 0) {
    glBegin(GL_LINE_STRIP);
    for (const TPoint3D& p : Fsplfrm_pts) vertex(p);
    if (IsClosed()) vertex(Fsplfrm_pts.First());
    glEnd();
  }

  const int32_t n = FVirtualPoints.Count();
  if (n == 0 || (FFlag70 & kPolyline3DFlag) == 0) return;
  const bool close = IsClosed() && !(FVirtualPoints.First() == FVirtualPoints.Last());
  auto strip = [&] {
    glBegin(GL_LINE_STRIP);
    for (const TPoint3D& p : FVirtualPoints) vertex(p);
    if (close) vertex(FVirtualPoints.First());
    glEnd();
  };
  strip();
  if (std::abs(FThickness) <= kNoThickness) return;
  {
    PushedMatrix top;
    glTranslated(0, 0, FThickness);
    strip();
  }
  const TPoint3D raise(0, 0, FThickness);
  for (const TPoint3D& p : FVirtualPoints) riser(p, raise);
}

}  // namespace cad
