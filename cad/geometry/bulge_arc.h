#pragma once
// The circular arc of a polyline segment given by its two vertices and a bulge: the tangent of
// a quarter of the included angle, positive for a counterclockwise arc, negative for a
// clockwise one. Worked out in the XY plane; results keep the z of the chord's middle.

#include <cstdint>
#include <optional>

#include "cad/geometry/cad_types.h"

namespace cad {

struct TBulgeArc {
  TPoint3D Center;
  double Radius = 0;
};

struct TBulgeArcAngles {
  double StartAngle = 0;  // radians
  double EndAngle = 0;    // radians, never below StartAngle
};

// Centre and radius of the arc from P1 to P2; nothing for a bulge of exactly 0.
std::optional<TBulgeArc> BulgeArcCenter(const TPoint3D& P1, const TPoint3D& P2, double Bulge);
// The polar angles of A and B about Center; the arc from A to B runs counterclockwise from
// StartAngle to EndAngle.
TBulgeArcAngles BulgeArcAngles(const TPoint3D& Center, const TPoint3D& A, const TPoint3D& B);

}  // namespace cad
