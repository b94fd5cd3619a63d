#pragma once
// The 4 x 4 transformation matrix and its builders.
//
// Row-vector convention, shared by every caller and never to be transposed: a point is the
// row (x, y, z, 1) multiplied from the left, p' = p x M. The translation sits in row 3
// (val[3][0..2]); column 3 is the homogeneous column. A.MatrixMultiply(B) = A x B applies A
// first and B second.

#include "cad/geometry/cad_types.h"

namespace cad {

struct Matrix {
  // val[row][column]; 128 bytes, row by row.
  double val[4][4] = {};

  [[nodiscard]] Matrix MatrixMultiply(const Matrix& aMatrix) const;
  // Inverts in place. A determinant below Epsilon in magnitude gives the identity, silently.
  void CADInvert(float Epsilon);
};

using pMatrix = Matrix*;

inline constexpr Matrix IdentityMatrix{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

// p x M with w = 1; column 3 is ignored and nothing is divided.
TPoint3D TransformPoint3D(const TPoint3D& P, const Matrix& M);
// p x M divided by the resulting w. A w of 0 (no caller builds such a matrix) leaves the
// point undivided instead of producing infinities.
TPoint3D TransformPoint3DHomogeneous(const TPoint3D& P, const Matrix& M);

double Determinant3x3(double a1, double a2, double a3, double b1, double b2, double b3, double c1,
                      double c2, double c3);
// Cofactor expansion along row 0.
double MatrixDeterminant(const Matrix& M);
// Replaces M by its adjugate (the transposed matrix of cofactors).
void MatrixAdjoint(Matrix& M);
void MatrixScaleElements(Matrix& M, double f);

// Builders for the row-vector convention; never instantiated.
class TMatrixUtils {
 public:
  TMatrixUtils() = delete;

  // A heap matrix holding the identity; the caller releases it with Deallocate_Matrix.
  static pMatrix Allocate_Matrix();
  static void Deallocate_Matrix(pMatrix& m);
  // Columns 0..2 hold the three axes: p x M = (p.aAxisx, p.aAxisy, p.aAxisz), world into frame.
  static Matrix TransformationMatrix(const TPoint3D& aAxisx, const TPoint3D& aAxisy,
                                     const TPoint3D& aAxisz);
  // Right-handed about the axis through the origin; agrees with TPoint3D::Rotate.
  static Matrix RotateMatrix(long double AngleInRad, const TPoint3D& aAxis);
  static Matrix ScaleMatrix(const TPoint3D& p);
  static Matrix ScaleMatrix(double aFactor);
  static Matrix TranslateMatrix(const TPoint3D& aDirection);
};

// Builders laid out for column vectors; with the row-vector product the rotations turn by
// -a. Never instantiated.
class TMatrixUtilsLegacy : public TMatrixUtils {
 public:
  TMatrixUtilsLegacy() = delete;

  // Rows 0..2 hold the three axes: p x M = p.x aAxisx + p.y aAxisy + p.z aAxisz, frame into world.
  static Matrix CreateTransformation(const TPoint3D& aAxisx, const TPoint3D& aAxisy,
                                     const TPoint3D& aAxisz);
  static Matrix XRotateMatrix(double cos_a, double sin_a);
  static Matrix YRotateMatrix(double cos_a, double sin_a);
  static Matrix ZRotateMatrix(double cos_a, double sin_a);
};

// The X and Y axes that the arbitrary-axis rule gives the extrusion axis N (used as given):
// Ax = (0, 1, 0) x N when |N.x| and |N.y| are both below 1/64, else (0, 0, 1) x N; Ay = N x Ax;
// both normalised. Rows Ax, Ay, N of a matrix (TMatrixUtilsLegacy::CreateTransformation) map
// object coordinates into world coordinates.
void ArbitraryAxes(const TPoint3D& N, TPoint3D& Ax, TPoint3D& Ay);

// Chains two optional matrices: A when B is null, B when A is null, otherwise the address of
// one program-wide matrix holding A x B. The next call that multiplies overwrites it, so use
// or copy the result at once; user-interface thread only.
pMatrix CombineMatrices(pMatrix A, pMatrix B);

}  // namespace cad
