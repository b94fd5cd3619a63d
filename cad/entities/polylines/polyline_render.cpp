// How a heavy polyline draws itself: the dash pieces of a patterned line type (stacked up a
// thickness with vertical edges at their ends), or in a continuous line type the spline frame
// (when the document shows frames) and the outline of a 3D polyline with its thickness copy.

#include <GL/gl.h>

#include <cmath>

#include "cad/entities/entity_list.h"
#include "cad/entities/entity_list_document.h"
#include "cad/entities/polylines/polyline.h"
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

void TPolyline_::BuildContinuousList(TRenderContextInfo&, const TParentDrawStates&) {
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
