#pragma once
// The box of the concrete member under the plate, in whole drawing millimetres about the plate
// centre. A side ends at the member's real edge when that lies nearer than 300 mm beyond the
// plate's half size, else 300 mm beyond it. The left and top sides are measured from the first
// anchor of the layout, the right and bottom sides from the last; a layout without anchors is
// measured from the plate centre. Values are rounded half to even.

#include <cstdint>

#include "anchormodel/anchor_type_defs.h"

namespace anchormodel {
class TParameters;
}

namespace plate_drawing {

// Room the box leaves beyond the plate's half size where the member has no nearer edge.
inline constexpr double kConcreteMargin = 300;
// The shallowest member drawn.
inline constexpr int32_t kMinConcreteDepth = 50;

// The position of the first (last) anchor of the layout; the plate centre when it has none.
anchormodel::TDuebelpoint2d FirstAnchorPoint(const anchormodel::TParameters& Params);
anchormodel::TDuebelpoint2d LastAnchorPoint(const anchormodel::TParameters& Params);

int32_t ConcreteLeftX(const anchormodel::TParameters& Params);
int32_t ConcreteRightX(const anchormodel::TParameters& Params);
int32_t ConcreteBottomY(const anchormodel::TParameters& Params);
int32_t ConcreteTopY(const anchormodel::TParameters& Params);
// The member thickness, at least kMinConcreteDepth.
int32_t ConcreteDepth(const anchormodel::TParameters& Params);

}  // namespace plate_drawing
