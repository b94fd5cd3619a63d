#pragma once
// The kinds of snap point, one bit each: the document's OSMode switches them on, and a caught
// point's tag names the kind it was caught as. Stored with the drawing's variables.

#include <cstdint>

namespace cad {

enum SnapKind : int32_t {
  kSnapEndPoint = 1,
  kSnapMidPoint = 2,
  kSnapCenter = 4,
  kSnapNode = 8,
  kSnapQuadrant = 16,
  kSnapIntersection = 32,
  kSnapInsertion = 64,
  kSnapPerpendicular = 128,
};

}  // namespace cad
