// The factory's table of kinds. Each kind made with default values adds its case here when
// its class is built.

#include "cad/entities/entity_factory.h"

#include "cad/entities/entity_list.h"

namespace cad {

EntityMaker maker_of_kind(uint8_t EntityKind_) {
  switch (EntityKind_) {
    default:
      return nullptr;
  }
}

TCAD_Entity* TCAD_EntityList::NewItem(uint8_t EntityKind_) {
  WriteBracket bracket(*this);
  TCAD_Entity* entity = nullptr;
  if (EntityMaker make = maker_of_kind(EntityKind_)) {
    entity = make(*this).release();
    AddEntity(entity);
  }
  DoChange(this);
  return entity;
}

void TCAD_EntityList::GetCurrentIndexValues(int16_t& ColIndex, int32_t& LayerID,
                                            int32_t& LinetypeID, std::string& Entityhandle) {
  // Without a document, or without layers or line types, the ids are 0 rather than whatever
  // the caller's variables held.
  ColIndex = 0;
  LayerID = 0;
  LinetypeID = 0;
  Entityhandle.clear();
  if (FDocument == nullptr) return;
  ColIndex = FDocument->CurrentColIndex();
  Entityhandle = FDocument->CurrentEntityhandle();
  if (auto current = FDocument->CurrentLayerID()) {
    LayerID = *current;
  } else if (auto first = FDocument->FirstLayerID()) {
    FDocument->SetCurrentLayerID(*first);
    LayerID = *first;
  }
  if (auto current = FDocument->CurrentLTypeID()) {
    LinetypeID = *current;
  } else if (auto first = FDocument->FirstLTypeID()) {
    FDocument->SetCurrentLTypeID(*first);
    LinetypeID = *first;
  }
}

}  // namespace cad
