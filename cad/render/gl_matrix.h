#pragma once
// Conversions between the CAD geometry types (double TPoint3D, the 4 x 4 double Matrix) and
// the single- and double-precision vectors and matrices handed to OpenGL, and the mapping of
// a world point into the object coordinate system of an extrusion direction.

#include <array>

#include "cad/geometry/cad_types.h"
#include "cad/geometry/matrix4.h"

namespace cad {

using TAffineVector = std::array<float, 3>;
using TAffineDblVector = std::array<double, 3>;
using TVector4f = std::array<float, 4>;
// [row][column] in the row order of Matrix, so that the flat array suits glMultMatrixf/d.
using TGLMatrixf = std::array<std::array<float, 4>, 4>;
using TGLMatrixd = std::array<std::array<double, 4>, 4>;

// Element by element, same row order.
TGLMatrixf MatrixToGLMatrix(const Matrix& M);
TGLMatrixd MatrixToGLMatrixd(const Matrix& M);
Matrix GLMatrixToMatrix(const TGLMatrixf& M);

// P in the object coordinate system whose z axis is N (arbitrary-axis rule); P itself for
// N = (0, 0, 1) and for an N whose axes give a singular matrix.
TPoint3D PointFromWcsToOcs(const TPoint3D& N, const TPoint3D& P);

TAffineVector Point3DToAffineVector(const TPoint3D& P);
// w is dropped.
TPoint3D VectorToPoint3D(const TVector4f& V);
TAffineDblVector Point3DToAffineDblVector(const TPoint3D& P);
// P x M in single precision, divided by the resulting w; a w of 0 leaves the point undivided.
TAffineVector TransformAffinePoint(const TAffineVector& P, const TGLMatrixf& M);
// Per component: A takes B's value where B's is greater.
void MaxAffineVector(TAffineVector& A, const TAffineVector& B);
// Per component: A takes B's value unless B's is greater than or equal to A's.
void MinAffineVector(TAffineVector& A, const TAffineVector& B);

}  // namespace cad
