// The entity list: life cycle, content, change notification, properties and what the entities
// ask of their list.

#include "cad/entities/entity_list.h"

#include <algorithm>
#include <new>
#include <stdexcept>

namespace cad {

// Holds the entities as plain owned pointers and reports changes to them. AddEntity hooks each
// entity's OnChange to EntityChanged, which refreshes the entity's structure and passes the event
// on through DoChange; changes to the content itself also go through DoDataChange, which marks the
// parent node. Mutating operations raise a write count for their duration. The colour, material,
// layer and fill-mode queries go to the document and have a fixed answer when there is none.
TCAD_EntityList::TCAD_EntityList(EntityListDocument* Document_, TEntityListType ListType)
    : FDocument(Document_), FListType(ListType) {}

TCAD_EntityList::~TCAD_EntityList() {
  WriteBracket bracket(*this);
  FOnChange = nullptr;
  FOnDataChange = nullptr;
  // Without notifications: with both events gone only the parent node would hear of it, and
  // that node is the one freeing this list.
  free_entities();
}

// ---- content ----

TCAD_Entity* TCAD_EntityList::GetItem(int32_t Index) const {
  if (Index < 0 || Index >= Count()) return nullptr;
  return entities[static_cast<size_t>(Index)];
}

void TCAD_EntityList::SetItem(int32_t Index, TCAD_Entity* Entity) {
  // A null entry would break every later walk over the list.
  if (Index < 0 || Index >= Count() || Entity == nullptr) return;
  WriteBracket bracket(*this);
  entities[static_cast<size_t>(Index)] = Entity;
  DoChange(this);
  DoDataChange(this);
}

bool TCAD_EntityList::AddEntity(TCAD_Entity* Entity) {
  if (Entity == nullptr) return false;
  WriteBracket bracket(*this);
  Entity->SetOnChange(EntityChangeHandler());
  entities.push_back(Entity);
  // A preset handle is kept and uses up no number of the document's seed.
  if (Entity->GetEntityhandle().empty() && FDocument != nullptr) {
    Entity->SetEntityhandle(FDocument->IncHandseed());
  }
  if (FDocument != nullptr) Entity->StructureChanged();
  DoChange(this);
  DoDataChange(this);
  return true;
}

bool TCAD_EntityList::AddEntityWithParent(TCAD_Entity* Entity) {
  if (Entity == nullptr) return false;
  WriteBracket bracket(*this);
  // The new parent has to be in place before StructureChanged, which runs while the entity is not
  // yet in the list.
  Entity->SetParentEntityList(this);
  Entity->StructureChanged();
  return AddEntity(Entity);
}

bool TCAD_EntityList::RemoveEntity(TCAD_Entity* Entity, bool DoDeleteEntity) {
  WriteBracket bracket(*this);
  auto it = std::find(entities.begin(), entities.end(), Entity);
  if (it != entities.end()) {
    // Taken out before it is freed, so the list never holds a dangling pointer.
    entities.erase(it);
    if (DoDeleteEntity) delete Entity;
  }
  DoChange(this);
  DoDataChange(this);
  return true;
}

void TCAD_EntityList::free_entities() {
  // Emptied before the entities go, so that nothing they call during their destruction sees a
  // freed entity in the list.
  std::vector<TCAD_Entity*> doomed;
  doomed.swap(entities);
  for (TCAD_Entity* entity : doomed) delete entity;
}

void TCAD_EntityList::Clear() {
  if (entities.empty()) return;
  WriteBracket bracket(*this);
  free_entities();
  DoChange(this);
  DoDataChange(this);
}

void TCAD_EntityList::ClearListOnly() {
  WriteBracket bracket(*this);
  // Fires only the data event; Clear fires OnChange as well.
  entities.clear();
  DoDataChange(this);
}

// ---- capacity ----

bool TCAD_EntityList::ReserveCapacity(uint16_t ItemCount_ToReserve) {
  if (ItemCount_ToReserve == 0) return false;
  WriteBracket bracket(*this);
  try {
    // Counts from the capacity, not from the number of entities: with room for 100, 40 of it used,
    // reserving 20 asks for 120.
    entities.reserve(entities.capacity() + ItemCount_ToReserve);
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
  return true;
}

void TCAD_EntityList::ResetCapacity() {
  WriteBracket bracket(*this);
  entities.shrink_to_fit();
}

// ---- bulk changes and lookup ----

void TCAD_EntityList::ChooseAll(bool aChoosed) {
  for (TCAD_Entity* entity : entities) entity->SetChoosed(aChoosed);
}

void TCAD_EntityList::Move_AllEntities(const TPoint3D& Relativ_dPoint) {
  WriteBracket bracket(*this);
  for (TCAD_Entity* entity : entities) entity->Move_(Relativ_dPoint);
}

// Walks the list from the front. An empty ahandle matches the first entity without a handle.
TCAD_Entity* TCAD_EntityList::GetEntityByHandle(const std::string& ahandle) const {
  for (TCAD_Entity* entity : entities) {
    if (entity->GetEntityhandle() == ahandle) return entity;
  }
  return nullptr;
}

void TCAD_EntityList::ClearAllLtypeELists() {
  WriteBracket bracket(*this);
  for (TCAD_Entity* entity : entities) entity->DeleteLineTypeEntityList();
}

// ---- change handling ----

void TCAD_EntityList::EntityChanged(TObject* Sender) {
  WriteBracket bracket(*this);
  if (auto* entity = dynamic_cast<TCAD_Entity*>(Sender);
      entity != nullptr && FDocument != nullptr) {
    entity->StructureChanged();
  }
  DoChange(Sender);
}

void TCAD_EntityList::DoChange(TObject* Sender) {
  // Keeps the write count above its former value while the handler runs, even when DoChange is
  // called on its own.
  WriteBracket bracket(*this);
  if (FOnChange) FOnChange(Sender);
}

void TCAD_EntityList::DoDataChange(TObject* Sender) {
  if (FParentObject != nullptr) FParentObject->MarkChanged();
  if (FOnDataChange) FOnDataChange(Sender);
}

void TCAD_EntityList::EntitiesChanged(const std::vector<TCAD_Entity*>& AEntities) {
  WriteBracket bracket(*this);
  // Fires one OnChange per entity, not one for the batch. A null entry skips the structure update
  // but still notifies.
  for (TCAD_Entity* entity : AEntities) EntityChanged(entity);
}

// ---- properties ----

void TCAD_EntityList::SetDrawStyle(TSelectDrawStyle v) {
  if (v == FDrawStyle) return;
  WriteBracket bracket(*this);
  FDrawStyle = v;
}

void TCAD_EntityList::SetBlockColInx(int32_t v) {
  if (v == FBlockcolinx) return;
  WriteBracket bracket(*this);
  FBlockcolinx = v;
}

void TCAD_EntityList::SetParentObject(CADTreeNode* v) {
  if (v == FParentObject) return;
  WriteBracket bracket(*this);
  FParentObject = v;
}

// ---- what the entities ask of their list ----

TQVZCADColors* TCAD_EntityList::ColorLibrary() const {
  return FDocument != nullptr ? FDocument->ColorLibrary() : nullptr;
}

TGLMaterialLibrary* TCAD_EntityList::MaterialLibrary() const {
  return FDocument != nullptr ? FDocument->MaterialLibrary() : nullptr;
}

bool TCAD_EntityList::HasCurrentView() const {
  return FDocument != nullptr && FDocument->HasCurrentView();
}

int32_t TCAD_EntityList::Fillmode() const {
  // The 0 makes own_color_value ignore materials and use the palette.
  return FDocument != nullptr ? FDocument->Fillmode() : 0;
}

bool TCAD_EntityList::IsLayerVisible(int32_t LayerID) const {
  // Without a document there is no layer table to hide anything, so every layer counts as visible.
  return FDocument == nullptr || FDocument->IsLayerVisible(LayerID);
}

TGLLibMaterial* TCAD_EntityList::BlockLibMaterial() const {
  return FListType == eltBlock ? FBlockMaterialInfo.LibMaterial : nullptr;
}

TNotifyEvent TCAD_EntityList::EntityChangeHandler() {
  // Captures the list by pointer, so the handler is valid only while this list lives. Adding the
  // entity to another list through AddEntity replaces it.
  return [this](TObject* Sender) { EntityChanged(Sender); };
}

}  // namespace cad
