#pragma once
// Directions in the plane of the anchor plate, in degrees.

#include "cad/geometry/cad_types.h"

namespace calc_base {

// The angle (0..180) at C between the directions to A and to B; 0 when C coincides with A or B.
double WinkelDreiPunkte2D(const cad::TPoint2D& A, const cad::TPoint2D& B, const cad::TPoint2D& C);

// The direction angle of v, counter-clockwise from the positive x axis, 0 up to below 360; 0 for
// a vector whose components are both below 1e-8 in magnitude.
double RichtungswinkelVektor2D(const cad::TPoint2D& v);

}  // namespace calc_base
