// Dashed drawing: an entity with a patterned line type draws the pieces its line type cuts
// from it, kept in a private entity list until the entity changes.

#include <GL/gl.h>

#include <memory>

#include "cad/entities/cad_entity.h"
#include "cad/entities/dashed_line_type.h"
#include "cad/entities/entity_list.h"
#include "cad/render/gl_matrix.h"
#include "cad/render/gl_scopes.h"
#include "cad/tables/cad_ltype.h"

namespace cad {

// Draws an entity either whole or as the dashes of its line type. BuildList saves the matrix, then
// sends a dashed entity to the wall or piece drawing and returns before the object-to-world matrix
// is applied; only a continuous entity is drawn under that matrix. RenderLineTypeEntityList cuts
// the pieces on first use and reuses the cached list afterwards.
void TCAD_Entity::BuildList(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates) {
  PushedMatrix pushed;
  if (TCAD_LType* lt = dashed_line_type(*this)) {
    if (DashesStandUpWall()) {
      render_dashed_wall(*this, lt, rci, ParentDrawStates);
    } else {
      RenderLineTypeEntityList(lt, rci, ParentDrawStates);
    }
    return;
  }
  const TGLMatrixd ocs = MatrixToGLMatrixd(*GetOCS_WCS());
  glMultMatrixd(&ocs[0][0]);
  BuildContinuousList(rci, ParentDrawStates);
}

// The base draws nothing.
void TCAD_Entity::BuildContinuousList(TRenderContextInfo&, const TParentDrawStates&) {}

TCAD_EntityList* TCAD_Entity::GetLineTypeEntityList() const {
  return dynamic_cast<TCAD_EntityList*>(FLTypeElist.get());
}

void TCAD_Entity::RenderLineTypeEntityList(TCAD_LType* LType, TRenderContextInfo& rci,
                                           const TParentDrawStates& ParentDrawStates) {
  if (LType == nullptr) return;
  TCAD_EntityList* pieces = GetLineTypeEntityList();
  if (pieces == nullptr) {
    const auto* owner = dynamic_cast<const TCAD_EntityList*>(FParentEntityList);
    auto built = std::make_unique<TCAD_EntityList>(
        owner != nullptr ? owner->GetDocument() : nullptr, eltStandard);
    built->BeginWrite();
    try {
      LType->GetLTypePoints(this, built.get());
    } catch (...) {
      // The write count is raised by hand here, so the failure path has to lower it too. The cache
      // is still empty then, and the next drawing cuts the pieces again.
      built->EndWrite();
      throw;
    }
    built->EndWrite();
    const bool lit = !FEntityOptions.Contains(eoNoLightning);
    // The lighting option is copied into the pieces once, when they are cut.
    for (int32_t i = 0; i < built->Count(); ++i) built->GetItem(i)->EnableLightning(lit);
    pieces = built.get();
    FLTypeElist = std::move(built);
  }

  // A chosen entity draws its pieces as chosen.
  TParentDrawStates states = ParentDrawStates;
  if (!states.ParentChoosed) states.ParentChoosed = GetChoosed();
  pieces->Render_Primitives(rci, FParentEntityList->GetDrawStyle(), states);
}

}  // namespace cad
