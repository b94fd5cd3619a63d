#pragma once
// The document of the entity list that owns an entity; null for an entity of a list without
// one (or of a line-type cache).

#include "cad/entities/cad_entity.h"
#include "cad/entities/entity_list.h"

namespace cad {

[[nodiscard]] inline EntityListDocument* document_of(const TCAD_Entity& Entity) {
  auto* list = dynamic_cast<TCAD_EntityList*>(Entity.GetParentEntityList());
  return list != nullptr ? list->GetDocument() : nullptr;
}

}  // namespace cad
