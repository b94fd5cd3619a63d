#pragma once
// The fixed sizes of the plate drawing, and the outlines built from them. The drawing is
// schematic: every anchor rod is drawn 10 mm thick whatever its real diameter, and a thick
// plate is drawn no thicker than 100 mm.

#include "cad/geometry/cad_types.h"

namespace plate_drawing {

inline constexpr double kDrawnRodDiameter = 10;
inline constexpr double kMaxDrawnPlateThickness = 100;
// How far a slotted hole reaches above the plate.
inline constexpr double kSlotOverPlate = 0.1;
// Straight top edge, half circle at the right end, straight bottom edge, half circle at the
// left end.
inline const cad::TBulgeList kSlotBulges = {0, -1, 0, -1};
// An anchor's number stands at the anchor plus this, z above the drawn plate top.
inline constexpr cad::TPoint3D kLabelOffset{20, -20, 5};
inline constexpr double kLabelHeight = 20;
// Attachment points of the labels (multi-line text convention).
inline constexpr int32_t kAttachTopLeft = 1;
inline constexpr int32_t kAttachTopCentre = 2;
inline constexpr int32_t kAttachMiddleRight = 6;
// How far the connected profile rises above the drawn plate top.
inline constexpr double kProfileOverPlate = 35;

// The plate thickness as drawn: h, at most kMaxDrawnPlateThickness.
double DrawnPlateThickness(double h);
// A slot four rod diameters long and one wide about Centre, along drawing x, or turned to run
// along drawing y; in z = 0. The bulges are kSlotBulges.
cad::TPointList SlotOutline(const cad::TPoint3D& Centre, bool AlongY);
// The six corners of the hexagon nut about Centre, one rod diameter out, from 0 degrees on.
cad::TPointList NutOutline(const cad::TPoint3D& Centre);

}  // namespace plate_drawing
