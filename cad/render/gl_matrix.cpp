// Conversions between CAD geometry and OpenGL vectors and matrices.

#include "cad/render/gl_matrix.h"

namespace cad {

TGLMatrixf MatrixToGLMatrix(const Matrix& M) {
  TGLMatrixf r{};
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) r[i][j] = static_cast<float>(M.val[i][j]);
  }
  return r;
}

TGLMatrixd MatrixToGLMatrixd(const Matrix& M) {
  TGLMatrixd r{};
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) r[i][j] = M.val[i][j];
  }
  return r;
}

// Widening float to double is exact, but digits dropped earlier by MatrixToGLMatrix do not come
// back, so a round trip through both keeps only single precision.
Matrix GLMatrixToMatrix(const TGLMatrixf& M) {
  Matrix r;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) r.val[i][j] = M[i][j];
  }
  return r;
}

// The matrix built from the arbitrary axes leads from object to world coordinates, so it is
// inverted before P goes through it. The comparison with the z axis has tolerance 0: an N that is
// only nearly (0, 0, 1) still gets its own axes.
TPoint3D PointFromWcsToOcs(const TPoint3D& N, const TPoint3D& P) {
  Matrix m = IdentityMatrix;
  if (!N.Equals(ZAxis3D, 0)) {
    TPoint3D ax;
    TPoint3D ay;
    ArbitraryAxes(N, ax, ay);
    m = TMatrixUtilsLegacy::CreateTransformation(ax, ay, N);
  }
  // The threshold is a single-precision 1e-40 (a denormal); below it the identity stands in.
  m.CADInvert(1e-40f);
  return TransformPoint3D(P, m);
}

TAffineVector Point3DToAffineVector(const TPoint3D& P) {
  return {static_cast<float>(P.x), static_cast<float>(P.y), static_cast<float>(P.z)};
}

TPoint3D VectorToPoint3D(const TVector4f& V) {
  return {V[0], V[1], V[2]};
}

TAffineDblVector Point3DToAffineDblVector(const TPoint3D& P) {
  return {P.x, P.y, P.z};
}

// P is a row vector with an implied w of 1, so row 3 of M is the translation. With M the identity
// except for M[3] = {10, 0, 0, 2}, the point (2, 4, 6) gives r = (12, 4, 6, 2) and the answer (6,
// 2, 3).
TAffineVector TransformAffinePoint(const TAffineVector& P, const TGLMatrixf& M) {
  float r[4];
  for (int c = 0; c < 4; ++c) {
    float s = 0;
    s += P[0] * M[0][c];
    s += P[1] * M[1][c];
    s += P[2] * M[2][c];
    s += M[3][c];
    r[c] = s;
  }
  if (r[3] == 0) return {r[0], r[1], r[2]};
  return {r[0] / r[3], r[1] / r[3], r[2] / r[3]};
}

void MaxAffineVector(TAffineVector& A, const TAffineVector& B) {
  for (int i = 0; i < 3; ++i) {
    if (B[i] > A[i]) A[i] = B[i];
  }
}

// The negated comparison matters for NaN: here a NaN in A is replaced by B's value and a NaN in B
// is taken over, whereas MaxAffineVector keeps A in both cases.
void MinAffineVector(TAffineVector& A, const TAffineVector& B) {
  for (int i = 0; i < 3; ++i) {
    if (!(B[i] >= A[i])) A[i] = B[i];
  }
}

}  // namespace cad
