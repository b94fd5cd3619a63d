#pragma once
// The anchor positions of a layout type, generated from the plate's spacings. Anchors are
// numbered in the order of the result, which the trees, the drawing and the report show.

#include <cstdint>
#include <vector>

#include "anchormodel/anchor_type_defs.h"

namespace anchormodel {

class TCustomDuebelList;
class TCustomGeometrie;

// Replaces every anchor of the anchor list (their own loads go with them) by the anchors of the
// geometry's layout, numbered in the order of anchor_layout_positions. Changes nothing of the
// geometry.
void ErzeugeDuebelpositionen(const TCustomGeometrie& Geometrie, TCustomDuebelList& DuebelList);

// What the layout reads of the geometry view: whole millimetres.
struct AnchorLayoutInputs {
  int32_t b = 0, d = 0;
  int32_t b1 = 0, b2 = 0, b3 = 0, b4 = 0;
  int32_t d1 = 0, d2 = 0, d3 = 0, d4 = 0;
  uint8_t Typ = 0;
};

// The layout values of the geometry view, as stored (b and d read 0 without a plate).
AnchorLayoutInputs anchor_layout_inputs(const TCustomGeometrie& Geometrie);

// The positions in plate coordinates. When b1 + b2 + b3 + b4 differs from b, the group is
// centred with b2 = b3 = (b - b1 - b4) / 2 (likewise across d); these halves stay local. Types
// without a rectangular anchor layout (0, 10, 18 to 20, 26 to 109, ...) give none.
std::vector<TDuebelpoint2d> anchor_layout_positions(const AnchorLayoutInputs& Inputs);

}  // namespace anchormodel
