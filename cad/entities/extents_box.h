#pragma once
// Growing an entity's cached extents box point by point.

#include <algorithm>

#include "cad/geometry/cad_types.h"

namespace cad {

// Widens the box Max / Min so that it holds P.
inline void grow_box(TPoint3D& Max, TPoint3D& Min, const TPoint3D& P) {
  Max = {std::max(Max.x, P.x), std::max(Max.y, P.y), std::max(Max.z, P.z)};
  Min = {std::min(Min.x, P.x), std::min(Min.y, P.y), std::min(Min.z, P.z)};
}

}  // namespace cad
