// What the entity lists ask of the document while their entities draw: layers and line types
// for the colour and line-type resolution, text styles for the texts of a line type, and the
// snap object's selection colours.

#include "cad/document/cad_document.h"

namespace cad {

const TCAD_Layer* TCAD_Document::LayerByID(int32_t LayerID) const {
  return Layers->GetLayer_ByID(LayerID);
}

TCAD_LType* TCAD_Document::LTypeByID(int32_t LTypeID) const {
  return LTypes->GetLType_ByID(LTypeID);
}

TCAD_LType* TCAD_Document::LTypeAt(int32_t Index) const {
  if (Index < 0 || Index >= LTypes->Count()) return nullptr;
  return LTypes->GetItem(Index);
}

std::optional<double> TCAD_Document::TextStyleHeight(const std::string& Handle) const {
  const TCAD_Style* style = Styles != nullptr ? Styles->GetStyle_ByHandle(Handle) : nullptr;
  if (style == nullptr) return std::nullopt;
  return style->GetHeight();
}

SelectionDrawSettings TCAD_Document::GetSelectionDrawSettings() const {
  return Fang != nullptr ? Fang->GetSelectionDrawSettings() : SelectionDrawSettings{};
}

}  // namespace cad
