#pragma once
// TCAD_ChooseList: the entities chosen by a window selection. It refers to entities without
// owning them and keeps their Choosed flag in step: an entity in the list is marked chosen,
// one that leaves the list is unmarked. An entity may stand in the list twice.

#include <cstdint>
#include <vector>

#include "cad/entities/cad_entity.h"

namespace cad {

class TCAD_ChooseList : public TObject {
 public:
  TCAD_ChooseList() = default;
  // Unmarks every entity, as Clear does.
  ~TCAD_ChooseList() override;
  TCAD_ChooseList(const TCAD_ChooseList&) = delete;
  TCAD_ChooseList& operator=(const TCAD_ChooseList&) = delete;
  const char* ClassName() const override { return "TCAD_ChooseList"; }

  // Appends and marks the entity; the result is its index.
  int32_t Add(TCAD_Entity* Entity);
  [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(FList.size()); }
  // Null for an index outside the list.
  [[nodiscard]] TCAD_Entity* GetItem(int32_t Index) const;
  // For a valid index: unmarks the entity there, stores Value and marks it. Else nothing.
  void SetItem(int32_t Index, TCAD_Entity* Value);
  // Unmarks and removes; an invalid index does nothing.
  void Delete(int32_t Index);
  void Remove(TCAD_Entity* Entity) { Delete(IndexOf(Entity)); }
  [[nodiscard]] int32_t IndexOf(const TCAD_Entity* Entity) const;
  // Deletes from the last entity to the first.
  void Clear();
  // Each entity drops its cached dash pieces, extents and matrix.
  void NotifyChangeAllEntities();
  void Move_AllEntities(const TPoint3D& Relativ);

 private:
  std::vector<TCAD_Entity*> FList;  // not owned
};

}  // namespace cad
