#include "calc_base/shear_direction.h"

#include <array>

#include "calc_base/layout_table.h"

namespace calc_base {

namespace {

// Per group of layout types, per anchor number from 1, whether the anchor takes shear toward the
// left, right, bottom and top edge ('1' yes, '0' no), in that order. Unlisted types and anchor
// numbers take shear in every direction.
struct LayoutGroup {
  std::array<uint8_t, 8> Types;        // 0 ends the list
  std::array<const char*, 8> Anchors;  // "LRBT"; nullptr ends the list
};

constexpr LayoutGroup kLayoutGroups[] = {
    {{2, 11, 21}, {"1011", "0111"}},
    {{3, 12, 22}, {"1101", "1110"}},
    {{4}, {"1011", "0011", "0111"}},
    {{5}, {"1101", "1100", "1110"}},
    {{6, 13, 23}, {"1001", "0101", "1010", "0110"}},
    {{7, 16}, {"1001", "0101", "1000", "0100", "1010", "0110"}},
    {{8, 17}, {"1001", "0001", "0101", "1010", "0010", "0110"}},
    {{9, 110, 120, 130, 140, 150, 160, 170},
     {"1001", "0001", "0101", "1000", "0100", "1010", "0010", "0110"}},
    {{14, 24}, {"1101", "1010", "0110"}},
    {{15, 25}, {"1001", "0101", "1110"}},
};

}  // namespace

bool IstDuebelRichtungZulaessig(uint8_t Richtung, uint8_t DuebelNr, uint8_t Typ) {
  if (Richtung > 3 || DuebelNr == 0 || DuebelNr > kLayoutGroups[0].Anchors.size()) return true;
  const LayoutGroup* group = find_layout_row(kLayoutGroups, Typ);
  if (!group) return true;
  const char* directions = group->Anchors[DuebelNr - 1];
  return !directions || directions[Richtung] == '1';
}

bool IstQuerkraftrichtungZulaessig(uint8_t /*LF*/, const anchormodel::TCustomGeometrie& Geometrie,
                                   const anchormodel::TCustomBelastung& /*Belastung*/,
                                   const anchormodel::TCustomPrivateDuebel& Duebel,
                                   const objectlist::TUniversalObject* /*DuebelDaten*/,
                                   uint8_t Richtung) {
  if (Richtung == 4) return true;
  // Anchor numbers beyond a byte are not in the table, like every number above 9.
  const int32_t number = Duebel.GetObjectID();
  const uint8_t anchor_number = number >= 0 && number <= 255 ? static_cast<uint8_t>(number) : 0;
  return IstDuebelRichtungZulaessig(Richtung, anchor_number, Geometrie.GetTyp());
}

}  // namespace calc_base
