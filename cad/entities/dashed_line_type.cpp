// Whether an entity draws as dash pieces.

#include "cad/entities/dashed_line_type.h"

#include "cad/entities/entity_list.h"
#include "cad/tables/cad_ltype.h"

namespace cad {

TCAD_LType* dashed_line_type(const TCAD_Entity& Entity) {
  const auto* list = dynamic_cast<const TCAD_EntityList*>(Entity.GetParentEntityList());
  TCAD_LType* lt = list != nullptr ? list->GetEffectiveLType(Entity) : nullptr;
  if (lt == nullptr || lt->GetLinestyle().GetFlag73() == 0 || lt->GetHandle().empty()) {
    return nullptr;
  }
  return lt;
}

}  // namespace cad
