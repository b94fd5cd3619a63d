// Copies of entities and of whole entity lists. A copy is made by the factory from the source's
// kind (or, for the Add-only kinds that can take over another's data, from a default entity)
// and then takes over the source's data; any other kind cannot be copied, and a list copy
// checks that before it changes anything.

#include <string>

#include "cad/entities/entity_factory.h"
#include "cad/entities/entity_list.h"

namespace cad {

namespace {

[[noreturn]] void refuse_copy(uint8_t kind) {
  throw EEntityCopyError("An entity of kind " + std::to_string(kind) + " cannot be copied");
}

}  // namespace

void TCAD_EntityList::check_copyable(const TCAD_EntityList& Source) {
  for (TCAD_Entity* entity : Source.entities) {
    if (copy_maker_of_kind(entity->GetEntityKind()) == nullptr) {
      refuse_copy(entity->GetEntityKind());
    }
  }
}

void TCAD_EntityList::append_copies_of(const TCAD_EntityList& Source) {
  // Taken once: copying into the source itself must not copy the copies.
  const std::vector<TCAD_Entity*> sources = Source.entities;
  for (TCAD_Entity* entity : sources) CopyItem(entity);
}

TCAD_Entity* TCAD_EntityList::CopyItem(TCAD_Entity* SourceItem) {
  if (SourceItem == nullptr) return nullptr;
  WriteBracket bracket(*this);
  const uint8_t kind = SourceItem->GetEntityKind();
  const EntityMaker make = copy_maker_of_kind(kind);
  if (make == nullptr) refuse_copy(kind);
  TCAD_Entity* copy = nullptr;
  if (maker_of_kind(kind) != nullptr) {
    copy = NewItem(kind);
  } else {
    // As NewItem would, had the factory made the kind.
    copy = make(*this).release();
    AddEntity(copy);
    DoChange(this);
  }
  copy->Assign(SourceItem);
  copy->SetOnChange(EntityChangeHandler());
  DoChange(this);
  return copy;
}

void TCAD_EntityList::assign(const TCAD_EntityList* Source) {
  WriteBracket bracket(*this);
  if (Source == this) return;
  if (Source != nullptr) check_copyable(*Source);
  free_entities();
  if (Source != nullptr) {
    entities.reserve(Source->entities.size());
    FDocument = Source->FDocument;
    FDrawStyle = Source->FDrawStyle;
    FBlockcolinx = Source->FBlockcolinx;
    FBlockMaterialInfo = Source->FBlockMaterialInfo;
    append_copies_of(*Source);
    FListFlag = Source->FListFlag;
  }
  DoDataChange(this);
  DoChange(this);
}

void TCAD_EntityList::CopyEntityList(const TCAD_EntityList* SourceList) {
  if (SourceList == nullptr) return;
  WriteBracket bracket(*this);
  check_copyable(*SourceList);
  FDocument = SourceList->FDocument;
  append_copies_of(*SourceList);
}

}  // namespace cad
