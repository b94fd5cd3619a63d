#pragma once
// Small plain routines on points and angles: point identity with a tolerance, angle
// normalisation, the angle at a vertex, the circumradius, the direction angle of a vector,
// rotation in the plane and the point-in-polygon test. Angles in degrees lie in 0 .. 360.

#include "cad/geometry/cad_types.h"

namespace cad {

// Each coordinate differs by at most Epsilon (absolute, 80-bit); Epsilon 0 means 1e-16.
bool IsSamePoint3D(const TPoint3D& P1, const TPoint3D& P2, double Epsilon);
// Into [0, 2 pi]; 2 pi itself stays 2 pi.
double NormalizeAngleRad(double Angle);
// The angle AVB in degrees, 0 .. 180, by the cosine rule; 0 when V lies on A or B. Never
// raises: a not-a-number input gives 0 or 180.
double AngleAtVertexDeg(const TPoint3D& A, const TPoint3D& B, const TPoint3D& V);
// Radius of the circle through A, B and C by the law of sines; 0 when the angle at C is 0
// (C on A or B, or outside AB on one line), very large when C lies between A and B.
double CircumRadius(const TPoint3D& A, const TPoint3D& B, const TPoint3D& C);
// Direction of v from +X in degrees, 0 .. 360; 0 for a vector below 1e-8 in every component.
// A z component makes the angle the spatial one to +X.
double VectorAngleXYDeg(const TPoint3D& v);
// P turned about Center in the XY plane; the result has Center's z (Center itself when P lies
// on it within 1e-10).
TPoint3D RotatePointXY(const TPoint3D& Center, const TPoint3D& P, double AngleDeg);
// Even-odd test of P's x and y against the implicitly closed polygon List: left and bottom
// edges count as inside, right and top edges as outside.
bool IsPointInsidePointList(const TPoint3D& P, const TPointList& List);

}  // namespace cad
