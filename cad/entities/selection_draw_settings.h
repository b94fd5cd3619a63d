#pragma once
// How the entities of picked constructions are drawn: the snap object's highlight style and
// its selection colours, as the entities read them while they draw. The snap object holds
// these values; the document hands a copy to the entity lists.

#include <cstdint>

namespace cad {

// The highlight style of selected and highlighted constructions.
enum TCADFang_Style : uint8_t {
  fsFangBold,
  fsRedAndGrey,
  fsBlinking,
  fsRed_and_Bold,
  fsBlendedAndBold,
  fsBlendedAndBold_OnlyBlendTextures
};

// The snap object's drawing values; the defaults are those of a new snap object.
struct SelectionDrawSettings {
  TCADFang_Style FangStyle = fsRedAndGrey;
  // Colour indexes of selected, highlighted and (under fsRedAndGrey) all other entities.
  int32_t SelectionColor = 1;
  int32_t HighlightColor = 11;
  int32_t NotSelectionColor = 9;
  // How far the blended styles move an entity's own colour towards the selection colour.
  uint8_t SelectionColorBlendIntensity = 128;
  // Whether the snap object's list of selected constructions holds any id.
  bool ConstructionsSelected = false;
};

// The styles that draw selected and highlighted entities one pixel wider.
[[nodiscard]] constexpr bool WidensSelection(TCADFang_Style Style) {
  return Style == fsFangBold || Style == fsRed_and_Bold || Style == fsBlendedAndBold ||
         Style == fsBlendedAndBold_OnlyBlendTextures;
}

// The styles that blend the selection colour into the entity's own colour.
[[nodiscard]] constexpr bool BlendsSelection(TCADFang_Style Style) {
  return Style == fsBlendedAndBold || Style == fsBlendedAndBold_OnlyBlendTextures;
}

}  // namespace cad
