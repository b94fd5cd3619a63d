#pragma once
// The dimension chains of the plate drawing: which dimensions the connection gets (plate width
// and length, anchor spacings along both plate directions, edge distances of the anchor group,
// member thickness), where their lines lie and which stored input value each shows; and where
// a dimension's value label and the box under it stand.
//
// A dimension is not a dimension entity: the drawing assembles it from a label, lines and a
// filled box (TGrafikanzeige::DrawDimension).

#include <array>
#include <cstdint>
#include <vector>

#include "cad/geometry/cad_types.h"

namespace anchormodel {
class TParameters;
}

namespace plate_drawing {

struct DimensionRow {
  int32_t Text;          // the language text naming its construction
  int32_t SortOrder;     // the number of the input value it shows
  cad::TPoint3D P1, P2;  // the ends of the dimension line
  cad::TPoint3D E1, E2;  // the far ends of the extension lines at P1 and P2
  int32_t Value;         // the stored input value, not the drawn length
  int16_t LineColour;
  bool Warn;  // the value text in red
};

// The dimensions the project gets, in drawing order. The anchors measured from are the first
// and the last of the layout (the plate centre without anchors).
std::vector<DimensionRow> DimensionRows(const anchormodel::TParameters& Params);

struct DimensionLabel {
  // A line with both ends on one level; its direction (degrees from +x) then turns the end
  // strokes. A line along z is dimensioned in 3D.
  bool Planar;
  double Angle;
  // The label's point: the line's middle moved 20 off the line.
  cad::TPoint3D At;
  int32_t Attachment;
  // The filled box under the label, in drawing order, half a unit below At.
  std::array<cad::TPoint3D, 4> Box;
};

// Where the label of a dimension from P1 to P2 showing Value stands; values of four or more
// characters get a wider box.
DimensionLabel PlaceDimensionLabel(const cad::TPoint3D& P1, const cad::TPoint3D& P2, int32_t Value);

// The strokes that cross the ends of a dimension, each from an end to a point 20 away.
std::vector<std::array<cad::TPoint3D, 2>> DimensionEndStrokes(const cad::TPoint3D& P1,
                                                              const cad::TPoint3D& P2,
                                                              const DimensionLabel& Label);

}  // namespace plate_drawing
