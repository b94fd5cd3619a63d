// The 4 x 4 matrix: products, inversion and builders.

#include "cad/geometry/matrix4.h"

#include <cmath>

namespace cad {

namespace {

// The 3 x 3 minor of M without row r and column c.
double minor_of(const Matrix& M, int r, int c) {
  double m[9];
  int k = 0;
  for (int i = 0; i < 4; ++i) {
    if (i == r) continue;
    for (int j = 0; j < 4; ++j) {
      if (j != c) m[k++] = M.val[i][j];
    }
  }
  return Determinant3x3(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8]);
}

double cofactor_sign(int r, int c) {
  return (r + c) % 2 == 0 ? 1.0 : -1.0;
}

// Identity with the column-vector rotation block in rows and columns a and b:
// val[a][a] = c, val[a][b] = -s, val[b][a] = s, val[b][b] = c.
Matrix plane_rotation(int a, int b, double c, double s) {
  Matrix m = IdentityMatrix;
  m.val[a][a] = c;
  m.val[a][b] = -s;
  m.val[b][a] = s;
  m.val[b][b] = c;
  return m;
}

// The inverse that the UnTransform forms apply.
Matrix inverse_of(Matrix m) {
  m.CADInvert(1e-40f);
  return m;
}

}  // namespace

Matrix Matrix::MatrixMultiply(const Matrix& aMatrix) const {
  Matrix r;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      double s = 0;
      for (int k = 0; k < 4; ++k) s += val[i][k] * aMatrix.val[k][j];
      r.val[i][j] = s;
    }
  }
  return r;
}

void Matrix::CADInvert(float Epsilon) {
  const double d = MatrixDeterminant(*this);
  if (std::fabs(d) < Epsilon) {
    *this = IdentityMatrix;
    return;
  }
  MatrixAdjoint(*this);
  MatrixScaleElements(*this, 1 / d);
}

TPoint3D TransformPoint3D(const TPoint3D& P, const Matrix& M) {
  const auto& v = M.val;
  return {P.x * v[0][0] + P.y * v[1][0] + P.z * v[2][0] + v[3][0],
          P.x * v[0][1] + P.y * v[1][1] + P.z * v[2][1] + v[3][1],
          P.x * v[0][2] + P.y * v[1][2] + P.z * v[2][2] + v[3][2]};
}

TPoint3D TransformPoint3DHomogeneous(const TPoint3D& P, const Matrix& M) {
  const auto& v = M.val;
  const TPoint3D t = TransformPoint3D(P, M);
  const double w = P.x * v[0][3] + P.y * v[1][3] + P.z * v[2][3] + v[3][3];
  if (w == 0) return t;
  return {t.x / w, t.y / w, t.z / w};
}

double Determinant3x3(double a1, double a2, double a3, double b1, double b2, double b3, double c1,
                      double c2, double c3) {
  return a1 * (b2 * c3 - b3 * c2) - b1 * (a2 * c3 - a3 * c2) + c1 * (a2 * b3 - a3 * b2);
}

double MatrixDeterminant(const Matrix& M) {
  double d = 0;
  for (int c = 0; c < 4; ++c) d += M.val[0][c] * cofactor_sign(0, c) * minor_of(M, 0, c);
  return d;
}

// The cofactors are formed in double precision throughout, so an inverse is as exact as the
// determinant.
void MatrixAdjoint(Matrix& M) {
  Matrix adj;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) adj.val[c][r] = cofactor_sign(r, c) * minor_of(M, r, c);
  }
  M = adj;
}

void MatrixScaleElements(Matrix& M, double f) {
  for (auto& row : M.val) {
    for (double& e : row) e *= f;
  }
}

pMatrix TMatrixUtils::Allocate_Matrix() {
  return new Matrix(IdentityMatrix);
}

void TMatrixUtils::Deallocate_Matrix(pMatrix& m) {
  delete m;
  m = nullptr;
}

Matrix TMatrixUtils::TransformationMatrix(const TPoint3D& aAxisx, const TPoint3D& aAxisy,
                                          const TPoint3D& aAxisz) {
  Matrix m = IdentityMatrix;
  const TPoint3D axes[3] = {aAxisx, aAxisy, aAxisz};
  for (int c = 0; c < 3; ++c) {
    m.val[0][c] = axes[c].x;
    m.val[1][c] = axes[c].y;
    m.val[2][c] = axes[c].z;
  }
  return m;
}

Matrix TMatrixUtils::RotateMatrix(long double AngleInRad, const TPoint3D& aAxis) {
  const TPoint3D n = aAxis.Normalize();
  const long double x = n.x, y = n.y, z = n.z;
  const long double c = std::cos(AngleInRad);
  const long double s = std::sin(AngleInRad);
  const long double t = 1 - c;
  Matrix m = IdentityMatrix;
  m.val[0][0] = static_cast<double>(c + x * x * t);
  m.val[0][1] = static_cast<double>(x * y * t + z * s);
  m.val[0][2] = static_cast<double>(x * z * t - y * s);
  m.val[1][0] = static_cast<double>(x * y * t - z * s);
  m.val[1][1] = static_cast<double>(c + y * y * t);
  m.val[1][2] = static_cast<double>(y * z * t + x * s);
  m.val[2][0] = static_cast<double>(x * z * t + y * s);
  m.val[2][1] = static_cast<double>(y * z * t - x * s);
  m.val[2][2] = static_cast<double>(c + z * z * t);
  return m;
}

Matrix TMatrixUtils::ScaleMatrix(const TPoint3D& p) {
  Matrix m = IdentityMatrix;
  m.val[0][0] = p.x;
  m.val[1][1] = p.y;
  m.val[2][2] = p.z;
  return m;
}

Matrix TMatrixUtils::ScaleMatrix(double aFactor) {
  return ScaleMatrix(TPoint3D(aFactor, aFactor, aFactor));
}

Matrix TMatrixUtils::TranslateMatrix(const TPoint3D& aDirection) {
  Matrix m = IdentityMatrix;
  m.val[3][0] = aDirection.x;
  m.val[3][1] = aDirection.y;
  m.val[3][2] = aDirection.z;
  return m;
}

Matrix TMatrixUtilsLegacy::CreateTransformation(const TPoint3D& aAxisx, const TPoint3D& aAxisy,
                                                const TPoint3D& aAxisz) {
  Matrix m = IdentityMatrix;
  const TPoint3D axes[3] = {aAxisx, aAxisy, aAxisz};
  for (int r = 0; r < 3; ++r) {
    m.val[r][0] = axes[r].x;
    m.val[r][1] = axes[r].y;
    m.val[r][2] = axes[r].z;
  }
  return m;
}

Matrix TMatrixUtilsLegacy::XRotateMatrix(double cos_a, double sin_a) {
  return plane_rotation(1, 2, cos_a, sin_a);
}

Matrix TMatrixUtilsLegacy::YRotateMatrix(double cos_a, double sin_a) {
  return plane_rotation(0, 2, cos_a, -sin_a);
}

Matrix TMatrixUtilsLegacy::ZRotateMatrix(double cos_a, double sin_a) {
  return plane_rotation(0, 1, cos_a, sin_a);
}

pMatrix CombineMatrices(pMatrix A, pMatrix B) {
  static Matrix combined;
  if (B == nullptr) return A;
  if (A == nullptr) return B;
  combined = A->MatrixMultiply(*B);
  return &combined;
}

// ---- TPoint3D's matrix forms ----

TPoint3D TPoint3D::Transform(const Matrix& aMatrix) const {
  return TransformPoint3D(*this, aMatrix);
}

TPoint3D TPoint3D::TransformUnscaled(const Matrix& aMatrix) const {
  return TransformPoint3DHomogeneous(*this, aMatrix);
}

TPoint3D TPoint3D::UnTransform(const Matrix& aMatrix) const {
  return TransformPoint3D(*this, inverse_of(aMatrix));
}

TPoint3D TPoint3D::UnTransformUnscaled(const Matrix& aMatrix) const {
  return TransformPoint3DHomogeneous(*this, inverse_of(aMatrix));
}

}  // namespace cad
