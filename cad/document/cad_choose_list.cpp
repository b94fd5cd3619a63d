// The chosen-entity list.

#include "cad/document/cad_choose_list.h"

namespace cad {

TCAD_ChooseList::~TCAD_ChooseList() {
  Clear();
}

int32_t TCAD_ChooseList::Add(TCAD_Entity* Entity) {
  FList.push_back(Entity);
  // A null entry is stored as well, so the other methods must test a slot before they use its
  // entity.
  if (Entity != nullptr) Entity->SetChoosed(true);
  return Count() - 1;
}

TCAD_Entity* TCAD_ChooseList::GetItem(int32_t Index) const {
  if (Index < 0 || Index >= Count()) return nullptr;
  return FList[static_cast<size_t>(Index)];
}

void TCAD_ChooseList::SetItem(int32_t Index, TCAD_Entity* Value) {
  if (Index < 0 || Index >= Count()) return;
  TCAD_Entity*& slot = FList[static_cast<size_t>(Index)];
  // The old entity is unmarked before the new one is marked, so storing the same entity again
  // leaves it marked.
  if (slot != nullptr) slot->SetChoosed(false);
  slot = Value;
  if (slot != nullptr) slot->SetChoosed(true);
}

void TCAD_ChooseList::Delete(int32_t Index) {
  if (Index < 0 || Index >= Count()) return;
  TCAD_Entity* entity = FList[static_cast<size_t>(Index)];
  if (entity != nullptr) entity->SetChoosed(false);
  FList.erase(FList.begin() + Index);
}

int32_t TCAD_ChooseList::IndexOf(const TCAD_Entity* Entity) const {
  for (size_t i = 0; i < FList.size(); ++i) {
    if (FList[i] == Entity) return static_cast<int32_t>(i);
  }
  // Remove hands this -1 to Delete, which ignores it, so removing an absent entity does nothing.
  return -1;
}

void TCAD_ChooseList::Clear() {
  // Going backwards, erase has no later entries to shift and the indexes still to come stay valid:
  // with three entities 2, 1, 0.
  for (int32_t i = Count() - 1; i >= 0; --i) Delete(i);
}

void TCAD_ChooseList::NotifyChangeAllEntities() {
  for (TCAD_Entity* entity : FList) {
    if (entity != nullptr) entity->NotifyChange(nullptr);
  }
}

void TCAD_ChooseList::Move_AllEntities(const TPoint3D& Relativ) {
  for (TCAD_Entity* entity : FList) {
    if (entity != nullptr) entity->Move_(Relativ);
  }
}

}  // namespace cad
