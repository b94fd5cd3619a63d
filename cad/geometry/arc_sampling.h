#pragma once
// The arc sampling rule shared by the arc generator and the bulge arcs of polylines.

#include <cstdint>

#include "cad/geometry/cad_types.h"

namespace cad {

// Points of the arc of the given radius about center (in center's z plane) from start over
// sweep radians: segments points for a sweep within 1e-6 of a full turn, otherwise
// Round(sweep / 2 pi * segments) (halves to even); at least 4; both ends included.
TPointList sample_arc(const TPoint3D& center, double radius, double start, double sweep,
                      int32_t segments);

}  // namespace cad
