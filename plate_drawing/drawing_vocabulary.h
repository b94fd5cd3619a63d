#pragma once
// The names and numbers of the plate drawing's object tree. Every sub-drawing owns one group;
// its constructions carry a sort order, the number by which hover hints, clicks and the zoom to
// the plate recognise what the user points at: the numbers of the project's input values
// (anchormodel/input_value_ids.h). A construction whose catch flag (ShellFang) is false is never
// hovered or clicked.

#include <cstdint>

namespace plate_drawing {

// Groups.
inline constexpr char kGroupLicht[] = "Licht";
inline constexpr char kGroupDuebel[] = "Duebel";
inline constexpr char kGroupAnschluss[] = "Anschluss";
inline constexpr char kGroupKoordinatensystem[] = "Koordinatensystem";
inline constexpr char kGroupBeton[] = "Beton";
inline constexpr char kGroupAnkerplatte[] = "Ankerplatte";
// The dimension chains: a dimension hovered or clicked wins over what lies behind it.
inline constexpr char kGroupMassketten[] = "Massketten";

// Constructions.
inline constexpr char kConstructionLicht[] = "Licht1";
// Followed by the anchor number, from 1.
inline constexpr char kConstructionDuebel[] = "katDuebel ";
inline constexpr char kConstructionAnschlussprofil[] = "katAnschlussprofil";
inline constexpr char kConstructionBetonDecke[] = "Beton_decke";
inline constexpr char kConstructionAP[] = "AP";

// Colour indexes of the document's colour table.
inline constexpr int16_t kColourRed = 1;
inline constexpr int16_t kColourBlack = 7;
inline constexpr int16_t kColourLightGrey = 9;
inline constexpr int16_t kColourBrown = 25;
inline constexpr int16_t kColourGreen = 90;
inline constexpr int16_t kColourBlue = 170;
inline constexpr int16_t kColourDarkGrey = 251;

// Materials of the drawing's material library.
inline constexpr char kMaterialBeton[] = "Beton";
inline constexpr char kMaterialKante[] = "Kante";
inline constexpr char kMaterialStahl[] = "Stahl";

}  // namespace plate_drawing
