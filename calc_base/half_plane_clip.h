#pragma once
// What is left of a grid rectangle on one side of straight lines in any direction: an anchor's
// square after the neighbours off its row and column take their side of the middle. The
// rectangle's corners stay on the 1/100 mm grid; the lines need not lie on it. The part is
// convex, so cutting by one line after the other is enough.

#include <vector>

#include "calc_base/rect_region.h"

namespace calc_base {

// The side of a line to keep, in grid units: the points P with (P - Through) · Away <= 0, so
// Away points to the side given away.
struct HalfPlane {
  double ThroughX, ThroughY;
  double AwayX, AwayY;
};

// The area of the part of Rect inside every half-plane of Keep, in 100 mm² units (grid cells
// times 1e-6). A rectangle no line cuts answers |w| * 1e-6 * |h|, as RectRegion::area_units.
double clipped_area_units(const GridRect& Rect, const std::vector<HalfPlane>& Keep);

}  // namespace calc_base
