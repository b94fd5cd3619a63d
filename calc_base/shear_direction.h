#pragma once
// Which anchors of a layout take part in the shear toward an edge. Directions are the edge codes
// of the calculation base: 0 left, 1 right, 2 bottom, 3 top, 4 no particular edge.

#include <cstdint>

#include "anchormodel/anchor_list_view.h"
#include "anchormodel/geometry_view.h"
#include "anchormodel/loads_view.h"

namespace objectlist {
class TUniversalObject;
}

namespace calc_base {

// Whether anchor number DuebelNr (1 = left-top, row by row) of layout type Typ takes shear toward
// Richtung. Types, anchor numbers and directions the table does not list are admissible.
bool IstDuebelRichtungZulaessig(uint8_t Richtung, uint8_t DuebelNr, uint8_t Typ);

// Direction 4 admits every anchor; otherwise IstDuebelRichtungZulaessig for the anchor's ObjectID
// and the geometry's Typ. The load case, the loads and the product record do not decide.
bool IstQuerkraftrichtungZulaessig(uint8_t LF, const anchormodel::TCustomGeometrie& Geometrie,
                                   const anchormodel::TCustomBelastung& Belastung,
                                   const anchormodel::TCustomPrivateDuebel& Duebel,
                                   const objectlist::TUniversalObject* DuebelDaten,
                                   uint8_t Richtung);

}  // namespace calc_base
