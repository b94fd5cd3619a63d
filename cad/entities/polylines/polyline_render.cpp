// How a heavy polyline draws itself: the dash pieces of a patterned line type (stacked up a
// thickness with vertical edges at their ends), or in a continuous line type the spline frame
// (when the document shows frames) and the outline of a 3D polyline with its thickness copy.

#include <GL/gl.h>

#include <cmath>

#include "cad/entities/curves/line.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/entity_list_document.h"
#include "cad/entities/points/point_entity.h"
#include "cad/entities/polylines/polyline.h"
#include "cad/render/gl_matrix.h"
#include "cad/tables/cad_ltype.h"

namespace cad {

namespace {

constexpr double kNoThickness = 1e-12;

// glPushMatrix now, glPopMatrix when the drawing ends, also by an exception.
class PushedMatrix {
 public:
  PushedMatrix() { glPushMatrix(); }
  ~PushedMatrix() { glPopMatrix(); }
  PushedMatrix(const PushedMatrix&) = delete;
  PushedMatrix& operator=(const PushedMatrix&) = delete;
};

void vertex(const TPoint3D& p) {
  glVertex3d(p.x, p.y, p.z);
}

void riser(const TPoint3D& P, const TPoint3D& Raise) {
  glBegin(GL_LINE_STRIP);
  vertex(P);
  vertex(P + Raise);
  glEnd();
}

}  // namespace

void TPolyline_::BuildList(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates) {
  PushedMatrix pushed;
  const auto* list = dynamic_cast<const TCAD_EntityList*>(FParentEntityList);
  TCAD_LType* lt = list != nullptr ? list->GetEffectiveLType(*this) : nullptr;
  if (lt != nullptr && lt->GetLinestyle().GetFlag73() != 0 && !lt->GetHandle().empty()) {
    render_dashed(rci, ParentDrawStates);
  } else {
    render_continuous();
  }
}

void TPolyline_::render_dashed(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates) {
  const auto* list = dynamic_cast<const TCAD_EntityList*>(FParentEntityList);
  TCAD_LType* lt = list->GetEffectiveLType(*this);
  // The pieces are in world coordinates: no object matrix here.
  if (FThickness == 0) {
    RenderLineTypeEntityList(lt, rci, ParentDrawStates);
    return;
  }
  for (int32_t k = 0; k <= FStacks; ++k) {
    PushedMatrix band;
    const TPoint3D shift = FExtrusion.Scale(static_cast<double>(k) / FStacks * FThickness);
    glTranslated(shift.x, shift.y, shift.z);
    RenderLineTypeEntityList(lt, rci, ParentDrawStates);
  }
  TCAD_EntityList* pieces = GetLineTypeEntityList();
  if (pieces == nullptr) return;
  const TPoint3D raise = FExtrusion.Scale(FThickness);
  for (int32_t i = 0; i < pieces->Count(); ++i) {
    if (const auto* line = dynamic_cast<const TLine_*>(pieces->GetItem(i))) {
      riser(line->GetP1(), raise);
      riser(line->GetP2(), raise);
    } else if (const auto* point = dynamic_cast<const TPoint_*>(pieces->GetItem(i))) {
      riser(point->GetP1(), raise);
    }
  }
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
