#pragma once
// The convex hull of a set of plane points.

#include "cad/geometry/cad_types.h"

namespace cad {

// Replaces aResult by the hull's corners, counterclockwise from the corner with the smallest
// x (the smallest y among equal x); the first corner is not repeated. Duplicates and points
// on an edge are not corners. Coordinates count as equal by the same-value rule, and a turn
// counts as left only when its cross product exceeds 1e-12.
void ConvexHull2D(const TPointList2D& aPoints, TPointList2D& aResult);

}  // namespace cad
