// The dash pieces a line type cuts from an entity. Defined beside the entities rather than with
// the line-type table: the pieces are entities, and the table stays below them.
//
// So far only the list is prepared for them: the cutting of outlines into dashes, dots and
// texts arrives with the line-type pattern generation, and until then a patterned entity draws
// no pieces.

#include "cad/entities/entity_list.h"
#include "cad/tables/cad_ltype.h"

namespace cad {

void TCAD_LType::GetLTypePoints(TCAD_Entity* /*Entity*/, TCAD_EntityList* Entitylist) {
  if (Entitylist == nullptr) return;
  // The pieces draw as wide as the entity that owns them and take no pick names of their own.
  Entitylist->SetListType(eltLinetype);
}

}  // namespace cad
