// How lines, rays and construction lines draw themselves: one line strip between the drawn
// ends, closed round the wall for a thick line, or the dash pieces of a patterned line type.

#include <GL/gl.h>

#include <cmath>

#include "cad/entities/curves/line.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/points/point_entity.h"
#include "cad/render/gl_matrix.h"
#include "cad/tables/cad_ltype.h"

namespace cad {

namespace {

// Below this a thickness draws no copies of the dash pieces.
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

// One vertical edge of a wall, from P up by Raise.
void riser(const TPoint3D& P, const TPoint3D& Raise) {
  glBegin(GL_LINE_STRIP);
  vertex(P);
  vertex(P + Raise);
  glEnd();
}

}  // namespace

void TLine_::BuildList(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates) {
  CalculateDrawnEnds();
  PushedMatrix pushed;
  const auto* list = dynamic_cast<const TCAD_EntityList*>(FParentEntityList);
  TCAD_LType* lt = list != nullptr ? list->GetEffectiveLType(*this) : nullptr;
  if (lt != nullptr && lt->GetLinestyle().GetFlag73() != 0 && !lt->GetHandle().empty()) {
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
  const TPoint3D raise = FExtrusion.Scale(FThickness);
  for (int32_t i = 0; i <= FStacks; ++i) {
    PushedMatrix band;
    const TPoint3D shift = FExtrusion.Scale(static_cast<double>(i) / FStacks * FThickness);
    glTranslated(shift.x, shift.y, shift.z);
    RenderLineTypeEntityList(LType, rci, ParentDrawStates);
  }
  TCAD_EntityList* pieces = GetLineTypeEntityList();
  if (pieces == nullptr) return;
  for (int32_t i = 0; i < pieces->Count(); ++i) {
    TCAD_Entity* piece = pieces->GetItem(i);
    if (const auto* line = dynamic_cast<const TLine_*>(piece)) {
      riser(line->GetP1(), raise);
      riser(line->GetP2(), raise);
    } else if (const auto* point = dynamic_cast<const TPoint_*>(piece);
               point != nullptr && piece->GetEntityKind() == entity_kind::kPoint) {
      riser(point->GetP1(), raise);
    }
  }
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
