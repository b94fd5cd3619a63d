#pragma once
// The rank of every entity class for sorting (what each class's SortOrder answers) and the
// comparer that sorts candidate entities by it: inserts and attributes first, viewports last.

#include <cstdint>

#include "cad/entities/cad_entity.h"

namespace cad {

namespace sort_order {
inline constexpr int32_t kInsert = 1;
inline constexpr int32_t kAttdef = 2;
inline constexpr int32_t kAttrib = 3;
inline constexpr int32_t kQuadricPoint = 10;
inline constexpr int32_t kPoint = 11;  // also the lens flare
inline constexpr int32_t kSphere = 12;
inline constexpr int32_t kLight = 13;
inline constexpr int32_t kLine = 20;
inline constexpr int32_t kXLine = 21;
inline constexpr int32_t kRay = 22;
inline constexpr int32_t kSpline = 23;
inline constexpr int32_t kDisc = 31;
inline constexpr int32_t kCircle = 32;  // also the lightweight circle
inline constexpr int32_t kEllipse = 33;
inline constexpr int32_t kArc = 34;
inline constexpr int32_t kText = 40;
inline constexpr int32_t kMText = 41;
inline constexpr int32_t kLeader = 42;
inline constexpr int32_t k3DFace = 50;
inline constexpr int32_t kSolid = 51;
inline constexpr int32_t kPolyline = 62;
inline constexpr int32_t kLWPolyline = 63;
inline constexpr int32_t kPolyfaceMesh = 64;
inline constexpr int32_t kPolygonMesh = 65;
inline constexpr int32_t kPlane = 70;
inline constexpr int32_t kShadowPlane = 71;
inline constexpr int32_t kHatch = 80;
inline constexpr int32_t kDimension = 90;
inline constexpr int32_t kDimensionAligned = 91;
inline constexpr int32_t kDimensionLinear = 92;
inline constexpr int32_t kArrow = 100;
inline constexpr int32_t kRoundArrow = 101;
inline constexpr int32_t kViewport = 110;
}  // namespace sort_order

class TCADEntityComparer {
 public:
  // -1, 0 or 1 as Left's SortOrder is below, equal to or above Right's.
  [[nodiscard]] int32_t Compare(TCAD_Entity* Left, TCAD_Entity* Right) const;
  // Strict ordering for the standard sorts.
  bool operator()(TCAD_Entity* Left, TCAD_Entity* Right) const { return Compare(Left, Right) < 0; }
};

}  // namespace cad
