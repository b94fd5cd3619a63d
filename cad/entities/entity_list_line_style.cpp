// What the entity list decides for its entities' drawing: line width and line type, and the
// layer colours and selection colours that the entities' colour resolution reads.

#include "cad/entities/entity_list.h"
#include "cad/tables/cad_layer.h"
#include "cad/tables/cad_ltype.h"

namespace cad {

namespace {

constexpr const char* kByLayer = "ByLayer";
constexpr const char* kByBlock = "ByBlock";

}  // namespace

uint8_t TCAD_EntityList::GetEntityLineWidth(const TCAD_Entity& Entity,
                                            const TParentDrawStates& ParentDrawStates) const {
  // The pieces of a block or of a dash pattern are as wide as the entity that draws them.
  const bool drawn_for_parent = FListType == eltBlock || FListType == eltLinetype;
  int32_t width = Entity.GetLineWidth();
  if (drawn_for_parent && ParentDrawStates.ParentChoosed) {
    ++width;
  } else if (Entity.GetChoosed()) {
    ++width;
  }
  if ((FDrawStyle == sdSelected || FDrawStyle == sdHighlighted) &&
      WidensSelection(GetSelectionDrawSettings().FangStyle)) {
    ++width;
  }
  return static_cast<uint8_t>(width);  // wraps above 255
}

TCAD_LType* TCAD_EntityList::GetEffectiveLType(const TCAD_Entity& Entity) const {
  if (FDocument == nullptr) return nullptr;
  TCAD_LType* ltype = FDocument->LTypeByID(Entity.GetLineTypeID());
  if (ltype == nullptr) return FDocument->LTypeAt(0);
  if (ltype->GetName() == kByLayer) {
    // A missing layer, or a layer naming no line type of the table, draws solid (position 0).
    const TCAD_Layer* layer = FDocument->LayerByID(Entity.GetLayerID());
    ltype = layer != nullptr ? FDocument->LTypeAt(layer->GetLinetypeIndex()) : nullptr;
    if (ltype == nullptr) return FDocument->LTypeAt(0);
  }
  if (ltype->GetName() != kByBlock) return ltype;
  if (FListType == eltBlock) {
    if (TCAD_LType* current = FDocument->GetCurrentLType()) return current;
  }
  return FDocument->LTypeAt(0);
}

std::optional<int32_t> TCAD_EntityList::LayerColIndex(int32_t LayerID) const {
  const TCAD_Layer* layer = FDocument != nullptr ? FDocument->LayerByID(LayerID) : nullptr;
  if (layer == nullptr) return std::nullopt;
  return layer->GetColIndex();
}

SelectionDrawSettings TCAD_EntityList::GetSelectionDrawSettings() const {
  return FDocument != nullptr ? FDocument->GetSelectionDrawSettings() : SelectionDrawSettings{};
}

}  // namespace cad
