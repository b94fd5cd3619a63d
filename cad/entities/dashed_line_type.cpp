// Whether an entity draws as dash pieces, and the dash pieces stacked up a wall.

#include "cad/entities/dashed_line_type.h"

#include <GL/gl.h>

#include "cad/entities/curves/line.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/points/point_entity.h"
#include "cad/render/gl_scopes.h"
#include "cad/tables/cad_ltype.h"

namespace cad {

namespace {

// One vertical edge of a wall, from P up by Raise.
void dash_riser(const TPoint3D& P, const TPoint3D& Raise) {
  glBegin(GL_LINE_STRIP);
  glVertex3d(P.x, P.y, P.z);
  const TPoint3D top = P + Raise;
  glVertex3d(top.x, top.y, top.z);
  glEnd();
}

}  // namespace

// The entity's list resolves the line type. An owner that is no TCAD_EntityList fails the cast and
// ends as null, like a line type without a handle.
TCAD_LType* dashed_line_type(const TCAD_Entity& Entity) {
  const auto* list = dynamic_cast<const TCAD_EntityList*>(Entity.GetParentEntityList());
  TCAD_LType* lt = list != nullptr ? list->GetEffectiveLType(Entity) : nullptr;
  if (lt == nullptr || lt->GetLinestyle().GetFlag73() == 0 || lt->GetHandle().empty()) {
    return nullptr;
  }
  return lt;
}

void render_dashed_wall(TCAD_Entity& Entity, TCAD_LType* LType, TRenderContextInfo& rci,
                        const TParentDrawStates& ParentDrawStates) {
  const double thickness = Entity.GetThickness();
  const int32_t stacks = Entity.GetStacks();
  const TPoint3D extrusion = Entity.GetExtrusion();
  for (int32_t i = 0; i <= stacks; ++i) {
    // Each shift is measured from the bottom, so this scope has to end with the turn of the loop;
    // otherwise the shifts would add up.
    PushedMatrix band;
    // The cast keeps the division from truncating: with 4 stacks and a thickness of 10 the shifts
    // are 0, 2.5, 5, 7.5 and 10.
    const TPoint3D shift = extrusion.Scale(static_cast<double>(i) / stacks * thickness);
    glTranslated(shift.x, shift.y, shift.z);
    Entity.RenderLineTypeEntityList(LType, rci, ParentDrawStates);
  }
  const TPoint3D raise = extrusion.Scale(thickness);
  TCAD_EntityList* pieces = Entity.GetLineTypeEntityList();
  // Without pieces there are no dash ends to raise.
  if (pieces == nullptr) return;
  // A line type cuts lines and dots.
  for (int32_t i = 0; i < pieces->Count(); ++i) {
    TCAD_Entity* piece = pieces->GetItem(i);
    // A dash gets a riser at both ends, a dot a single one.
    if (const auto* line = dynamic_cast<const TLine_*>(piece)) {
      dash_riser(line->GetP1(), raise);
      dash_riser(line->GetP2(), raise);
    } else if (const auto* point = dynamic_cast<const TPoint_*>(piece)) {
      dash_riser(point->GetP1(), raise);
    }
  }
}

}  // namespace cad
