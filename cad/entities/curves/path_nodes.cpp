// The direction of a swept path at its nodes.

#include "cad/entities/curves/path_nodes.h"

#include <algorithm>
#include <cmath>

namespace cad {

// Takes the difference between the neighbouring nodes and scales it to length 1: in the path
// (0,0,0), (1,0,0), (1,1,0) index 1 gives about (0.707, 0.707, 0). An index out of range or
// coinciding neighbours give the zero vector.
TAffineVector TGLNodes::Vector(int32_t Index) const {
  const int32_t last = Count() - 1;
  if (last < 1 || Index < 0 || Index > last) return {0, 0, 0};
  const TAffineVector& from = FNodes[static_cast<size_t>(std::max(Index - 1, 0))];
  const TAffineVector& to = FNodes[static_cast<size_t>(std::min(Index + 1, last))];
  TAffineVector d{to[0] - from[0], to[1] - from[1], to[2] - from[2]};
  const float length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  if (length > 0) {
    for (float& c : d) c /= length;
  }
  return d;
}

}  // namespace cad
