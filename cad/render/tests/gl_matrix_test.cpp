#include "cad/render/gl_matrix.h"

#include <gtest/gtest.h>

namespace cad {
namespace {

void ExpectPoint(const TPoint3D& a, const TPoint3D& e) {
  EXPECT_NEAR(a.x, e.x, 1e-12);
  EXPECT_NEAR(a.y, e.y, 1e-12);
  EXPECT_NEAR(a.z, e.z, 1e-12);
}

TEST(PointFromWcsToOcs, ArbitraryAxisRule) {
  struct Row {
    TPoint3D N, P, expected;
  };
  const Row rows[] = {
      // world z: identity
      {{0, 0, 1}, {1, 2, 3}, {1, 2, 3}},
      // Ax = (0, 1, 0) x (0, 0, -1) = (-1, 0, 0), Ay = N x Ax = (0, 1, 0): (-x, y, -z)
      {{0, 0, -1}, {1, 2, 3}, {-1, 2, -3}},
      // N = +X: Ax = (0, 0, 1) x N = (0, 1, 0), Ay = N x Ax = (0, 0, 1); OCS (a, b, c) is
      // world (c, a, b), so world (1, 2, 3) is OCS (2, 3, 1)
      {{1, 0, 0}, {1, 2, 3}, {2, 3, 1}},
      // null axis: singular, the point stays
      {{0, 0, 0}, {4, 5, 6}, {4, 5, 6}},
  };
  for (const Row& r : rows) ExpectPoint(PointFromWcsToOcs(r.N, r.P), r.expected);
}

TEST(GLMatrix, RoundTrips) {
  Matrix m;
  double v = -3.5;
  for (auto& row : m.val) {
    for (double& e : row) {
      e = v;  // quarters: exact in single precision
      v += 0.25;
    }
  }
  const TGLMatrixf f = MatrixToGLMatrix(m);
  const Matrix back = GLMatrixToMatrix(f);
  const TGLMatrixd d = MatrixToGLMatrixd(m);
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      EXPECT_EQ(back.val[i][j], m.val[i][j]);
      EXPECT_EQ(d[i][j], m.val[i][j]);
      EXPECT_EQ(f[i][j], static_cast<float>(m.val[i][j]));
    }
  }
  // The translation stays in row 3.
  const TGLMatrixf t = MatrixToGLMatrix(TMatrixUtils::TranslateMatrix({1, 2, 3}));
  EXPECT_EQ(t[3][0], 1);
  EXPECT_EQ(t[3][2], 3);
}

TEST(GLMatrix, VectorConversions) {
  const TAffineVector a = Point3DToAffineVector({0.1, -2, 1e10});
  EXPECT_EQ(a[0], 0.1f);
  EXPECT_EQ(a[2], 1e10f);
  const TAffineDblVector d = Point3DToAffineDblVector({0.1, -2, 3});
  EXPECT_EQ(d[0], 0.1);
  ExpectPoint(VectorToPoint3D({1, 2, 3, 9}), {1, 2, 3});
}

TEST(TransformAffinePoint, IdentityAndHomogeneousDivision) {
  const TGLMatrixf identity = MatrixToGLMatrix(IdentityMatrix);
  const TAffineVector p{1.5f, -2, 3};
  EXPECT_EQ(TransformAffinePoint(p, identity), p);

  // Row 3 = (1, 2, 3, 2): (1, 1, 1) -> (1 + 1, 1 + 2, 1 + 3) / 2 = (1, 1.5, 2)
  TGLMatrixf m = identity;
  m[3] = {1, 2, 3, 2};
  EXPECT_EQ(TransformAffinePoint({1, 1, 1}, m), (TAffineVector{1, 1.5f, 2}));

  // w = 0: left undivided instead of infinite
  m[3] = {1, 2, 3, 0};
  EXPECT_EQ(TransformAffinePoint({0, 0, 0}, m), (TAffineVector{1, 2, 3}));
}

TEST(AffineVector, MaxAndMin) {
  TAffineVector hi{1, 5, 3};
  MaxAffineVector(hi, {2, 4, 3});
  EXPECT_EQ(hi, (TAffineVector{2, 5, 3}));
  TAffineVector lo{1, 5, 3};
  MinAffineVector(lo, {2, 4, 3});
  EXPECT_EQ(lo, (TAffineVector{1, 4, 3}));
}

}  // namespace
}  // namespace cad
