// The entity list's drawing, measuring, snapping and visibility.

#include "cad/entities/entity_list.h"

namespace cad {

namespace {

// Inserts pass the render mode on to their block, so they take part in both passes.
bool passes_render_mode(TCAD_Entity& entity, TRenderMode mode) {
  if (mode == rmAll || entity.GetEntityKind() == entity_kind::kInsert) return true;
  const bool blended = entity.IsBlended();
  return mode == rmTransparentOnly ? blended : !blended;
}

bool is_construction(uint8_t type) {
  return type == tree_node_type::kConstruction || type == tree_node_type::kOldConstruction;
}

bool is_group(uint8_t type) {
  return type == tree_node_type::kGroup || type == tree_node_type::kOldGroup;
}

// Null (no node above) counts as visible.
bool node_visible(const CADTreeNode* node) {
  return node == nullptr || node->GetVisible();
}

}  // namespace

void TCAD_EntityList::Render_Primitives(TRenderContextInfo& rci, TSelectDrawStyle DrawStyle,
                                        const TParentDrawStates& ParentDrawStates) {
  // The entities read the draw style while they draw.
  FDrawStyle = DrawStyle;
  if (FDocument == nullptr) return;  // no layer table to filter by
  const size_t count = entities.size();
  // Indexes checked against the live size: an entity's drawing may shorten the list.
  for (size_t i = 0; i < count && i < entities.size(); ++i) {
    TCAD_Entity& entity = *entities[i];
    if (!entity.GetVisibility() || !FDocument->IsLayerVisible(entity.GetLayerID())) continue;
    if (!passes_render_mode(entity, ParentDrawStates.ParentRenderMode)) continue;
    entity.Render(rci, ParentDrawStates);
  }
}

bool TCAD_EntityList::max_min_extents(TPoint3D& emax, TPoint3D& emin) {
  WriteBracket bracket(*this);
  bool any = false;
  for (TCAD_Entity* entity : entities) {
    if (entity->Max_Min_Extents(emax, emin)) any = true;
  }
  return any;
}

void TCAD_EntityList::ClosestVertex(const platform::TPoint& P_, const TFangContextInfo& FCI,
                                    TFangResult& Fangresult) {
  for (TCAD_Entity* entity : entities) entity->ClosestVertex(P_, FCI, Fangresult);
}

bool TCAD_EntityList::GetEntityVisible(const TCAD_Entity& AEntity) const {
  if (FParentObject == nullptr) return true;
  if (!AEntity.GetVisibility() || !FParentObject->GetVisible()) return false;
  const uint8_t type = FParentObject->GetTypID();
  if (is_construction(type)) {
    const CADTreeNode* group = FParentObject->ParentNode();
    if (!node_visible(group)) return false;
    if (group != nullptr && !node_visible(group->ParentNode())) return false;
  } else if (is_group(type)) {
    if (!node_visible(FParentObject->ParentNode())) return false;
  }
  if (FListType != eltStandard) return false;
  return FDocument != nullptr && FDocument->IsLayerVisible(AEntity.GetLayerID());
}

}  // namespace cad
