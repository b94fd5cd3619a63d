// Which colour an entity draws with: its own colour or material, its layer's or block's
// colour, the snap object's selection colours, and the list's blend colour.

#include "cad/entities/cad_entity.h"
#include "cad/render/cad_colors.h"

namespace cad {

namespace {

// Works out which colour-table index an entity draws with and whether it is lit.
// GetRenderColorIndex first lets the snap object's highlight style and the list's draw style
// choose an index, falling back on layer, block or own colour. A list-wide blend, when active,
// then replaces that choice with a mixed colour entered in the colour table. own_color_value
// supplies the actual colour wherever a mix needs one, because kOwnColor names no table entry.
constexpr int16_t kByBlock = 0;
constexpr int16_t kByLayer = 256;

// The palette colour of a colour index; black (the table's standard colour) outside it.
TColor palette_color(int32_t Index) {
  // Tested while still signed: a negative index cast to size_t would become a huge subscript.
  if (Index < 0 || Index >= static_cast<int32_t>(ColorIndexPalette.size())) return 0;
  return ColorIndexPalette[static_cast<size_t>(Index)];
}

}  // namespace

// Both settings are needed. A new list starts with intensity 0 and kNoBlendColor, so it does not
// blend.
bool TCAD_Entity::list_blend_active() const {
  return FParentEntityList->GetBlendIntensity() > 0 &&
         FParentEntityList->GetBlendColor() != kNoBlendColor;
}

// The material's emission counts only in fill mode 1. A list without a document reports fill mode
// 0 and so ends at the palette.
TColor TCAD_Entity::own_color_value() {
  TGLLibMaterial* material = GetLibMaterial();
  if (material != nullptr && FParentEntityList->Fillmode() == 1) {
    return material->GetFrontProperties().GetEmission().GetAsWinColor();
  }
  return palette_color(FColIndex);
}

int32_t TCAD_Entity::GetRenderColorIndex(bool& Lit) {
  Lit = !FEntityOptions.Contains(eoNoLightning);
  const SelectionDrawSettings fang = FParentEntityList->GetSelectionDrawSettings();
  const TSelectDrawStyle draw_style = FParentEntityList->GetDrawStyle();
  const bool block_list = FParentEntityList->GetListType() == eltBlock;
  TQVZCADColors* colors = FParentEntityList->ColorLibrary();

  auto normal = [&]() -> int32_t {
    if (FColIndex == kByLayer) {
      return FParentEntityList->LayerColIndex(FLayerID).value_or(kDefaultLayerColor);
    }
    if (FColIndex == kByBlock && block_list) return FParentEntityList->GetBlockColInx();
    return kOwnColor;
  };
  // The own colour moved towards a palette colour; the mix joins the colour table for good.
  auto blend = [&](int32_t Index) -> int32_t {
    if (colors == nullptr) return Index;
    return colors->AddOrGetColor(TQVZCADColors::BlendColors(own_color_value(), palette_color(Index),
                                                            fang.SelectionColorBlendIntensity),
                                 false);
  };
  // Takes callables rather than values so that only the chosen branch runs: the others could
  // switch Lit off or add a mix to the colour table. A draw style outside the three cases counts
  // as sdLayer.
  auto by_draw_style = [&](auto&& on_layer, auto&& on_selected, auto&& on_highlighted) {
    switch (draw_style) {
      case sdSelected:
        return on_selected();
      case sdHighlighted:
        return on_highlighted();
      case sdLayer:
        break;
    }
    return on_layer();
  };
  auto unlit = [&](int32_t Index) {
    Lit = false;
    return Index;
  };
  // Without an enabled texture the plain selection index is returned and nothing is mixed.
  auto textured_blend = [&](int32_t Index) {
    TGLLibMaterial* material = GetLibMaterial();
    return material != nullptr && material->GetTextureEnabled() ? blend(Index) : Index;
  };

  int32_t index = kOwnColor;
  switch (fang.FangStyle) {
    case fsFangBold:
      index = normal();
      break;
    case fsRedAndGrey:
      index = by_draw_style(
          [&] {
            if (fang.ConstructionsSelected) return unlit(fang.NotSelectionColor);
            // Differs from normal(), which would answer kOwnColor for a by-block entity outside a
            // block list.
            if (FColIndex == kByBlock && !block_list) return kDefaultLayerColor;
            return normal();
          },
          [&] { return unlit(fang.SelectionColor); }, [&] { return unlit(fang.HighlightColor); });
      break;
    case fsBlinking:
      index = kOwnColor;
      break;
    case fsRed_and_Bold:
      index = by_draw_style(
          normal, [&] { return fang.SelectionColor; }, [&] { return fang.HighlightColor; });
      break;
    case fsBlendedAndBold:
      index = by_draw_style(
          normal, [&] { return blend(fang.SelectionColor); },
          [&] { return blend(fang.HighlightColor); });
      break;
    case fsBlendedAndBold_OnlyBlendTextures:
      index = by_draw_style(
          normal, [&] { return textured_blend(fang.SelectionColor); },
          [&] { return textured_blend(fang.HighlightColor); });
      break;
  }

  // Runs after the style's choice, so selection colours are tinted too. Lit keeps the value the
  // style gave it.
  if (list_blend_active() && colors != nullptr) {
    TColor base;
    if (index == kOwnColor) {
      base = own_color_value();
    } else {
      // The entry's colour is copied out before EndUse gives the entry back.
      TQVZCADColor* entry = colors->BeginUse(index);
      base = entry->GetFrontProperties().GetEmission().GetAsWinColor();
      colors->EndUse(entry);
    }
    index =
        colors->AddOrGetColor(TQVZCADColors::BlendColors(base, FParentEntityList->GetBlendColor(),
                                                         FParentEntityList->GetBlendIntensity()),
                              false);
  }
  return index;
}

}  // namespace cad
