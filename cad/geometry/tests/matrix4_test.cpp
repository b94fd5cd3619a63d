#include "cad/geometry/matrix4.h"

#include <gtest/gtest.h>

#include <cmath>

#include "cad/geometry/tests/geometry_test_util.h"

namespace cad {
namespace {

using geometry_test::ExpectNear;
using geometry_test::kPi;

void ExpectMatrixNear(const Matrix& a, const Matrix& b, double tol = 1e-12) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(a.val[r][c], b.val[r][c], tol) << r << "," << c;
}

// Rows of an arbitrary invertible matrix with a projective column.
Matrix Sample() {
  return Matrix{{{2, 1, 0, 0.1}, {0.5, 3, 1, 0}, {1, -1, 4, 0.2}, {7, -3, 2, 1.5}}};
}

TEST(Matrix4, LayoutIsRowByRow) {
  static_assert(sizeof(Matrix) == 128);
  const Matrix m = TMatrixUtils::TranslateMatrix({10, 20, 30});
  // Element (r, c) is the (4r + c)-th double: the translation is doubles 12..14.
  const double* raw = &m.val[0][0];
  EXPECT_EQ(raw[12], 10);
  EXPECT_EQ(raw[13], 20);
  EXPECT_EQ(raw[14], 30);
  EXPECT_EQ(raw[15], 1);
}

TEST(Matrix4, BuildersApplied) {
  const TPoint3D p(1, 2, 3);
  struct Case {
    const char* what;
    Matrix m;
    TPoint3D in;
    TPoint3D out;
  };
  const Case cases[] = {
      {"translate", TMatrixUtils::TranslateMatrix({10, 0, 0}), p, {11, 2, 3}},
      {"uniform scale", TMatrixUtils::ScaleMatrix(2), p, {2, 4, 6}},
      {"axis scale", TMatrixUtils::ScaleMatrix(TPoint3D(1, 10, -1)), p, {1, 20, -3}},
      {"rotate +Z quarter", TMatrixUtils::RotateMatrix(kPi / 2, ZAxis3D), XAxis3D, YAxis3D},
      {"rotate +X quarter", TMatrixUtils::RotateMatrix(kPi / 2, XAxis3D), YAxis3D, ZAxis3D},
      {"rotate unnormalised axis", TMatrixUtils::RotateMatrix(kPi, {0, 0, 5}), XAxis3D, NegXAxis3D},
      {"legacy Z turns clockwise", TMatrixUtilsLegacy::ZRotateMatrix(0, 1), XAxis3D, NegYAxis3D},
      {"legacy X turns clockwise", TMatrixUtilsLegacy::XRotateMatrix(0, 1), YAxis3D, NegZAxis3D},
      {"legacy Y turns clockwise", TMatrixUtilsLegacy::YRotateMatrix(0, 1), ZAxis3D, NegXAxis3D},
      {"frame: world into frame",
       TMatrixUtils::TransformationMatrix(YAxis3D, ZAxis3D, XAxis3D),
       p,
       {2, 3, 1}},
      {"legacy frame: frame into world",
       TMatrixUtilsLegacy::CreateTransformation(YAxis3D, ZAxis3D, XAxis3D),
       p,
       {3, 1, 2}},
      {"translate then scale",
       TMatrixUtils::TranslateMatrix({1, 0, 0}).MatrixMultiply(TMatrixUtils::ScaleMatrix(2)),
       ZeroPoint3D,
       {2, 0, 0}},
  };
  for (const Case& c : cases) {
    ExpectNear(TransformPoint3D(c.in, c.m), c.out, 1e-15);
    ExpectNear(c.in.Transform(c.m), c.out, 1e-15);
  }
}

TEST(Matrix4, RotateMatrixAgreesWithPointRotate) {
  const TPoint3D axis(1, -2, 0.5), p(3, 1, -4);
  const double deg = 37;
  ExpectNear(TransformPoint3D(p, TMatrixUtils::RotateMatrix(deg * kDegToRad, axis)),
             p.Rotate(ZeroPoint3D, axis, deg), 1e-14);
  // A zero axis leaves cos on the diagonal and zeros elsewhere in the upper block.
  const Matrix z = TMatrixUtils::RotateMatrix(0.3, ZeroPoint3D);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_DOUBLE_EQ(z.val[r][c], r == c ? std::cos(0.3) : 0);
  // The legacy rotation is the transpose of RotateMatrix about the same axis.
  const Matrix rz = TMatrixUtils::RotateMatrix(0.4, ZAxis3D);
  const Matrix lz = TMatrixUtilsLegacy::ZRotateMatrix(std::cos(0.4), std::sin(0.4));
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(rz.val[r][c], lz.val[c][r], 1e-16);
}

TEST(Matrix4, Homogeneous) {
  Matrix m = TMatrixUtils::TranslateMatrix({2, 4, 6});
  m.val[3][3] = 2;
  ExpectNear(TransformPoint3DHomogeneous({2, 0, 0}, m), {2, 2, 3});
  ExpectNear(TPoint3D(2, 0, 0).TransformUnscaled(m), {2, 2, 3});
  ExpectNear(TransformPoint3D({2, 0, 0}, m), {4, 4, 6});  // column 3 ignored
  m.val[3][3] = 0;  // w = 0: left undivided rather than infinite
  ExpectNear(TransformPoint3DHomogeneous({2, 0, 0}, m), {4, 4, 6});
}

TEST(Matrix4, DeterminantAndInverse) {
  EXPECT_DOUBLE_EQ(MatrixDeterminant(TMatrixUtils::ScaleMatrix(TPoint3D(2, 3, 4))), 24);
  EXPECT_DOUBLE_EQ(MatrixDeterminant(TMatrixUtils::TranslateMatrix({5, 6, 7})), 1);
  EXPECT_DOUBLE_EQ(Determinant3x3(1, 2, 3, 4, 5, 6, 7, 8, 10), -3);

  Matrix zero = TMatrixUtils::ScaleMatrix(0);
  zero.CADInvert(1e-40f);
  ExpectMatrixNear(zero, IdentityMatrix, 0);

  Matrix t = TMatrixUtils::TranslateMatrix({5, 6, 7});
  t.CADInvert(1e-40f);
  ExpectMatrixNear(t, TMatrixUtils::TranslateMatrix({-5, -6, -7}), 0);

  // A determinant below Epsilon counts as singular.
  Matrix small = TMatrixUtils::ScaleMatrix(1e-3);
  small.CADInvert(1e-6f);
  ExpectMatrixNear(small, IdentityMatrix, 0);

  // The adjugate is formed in double precision: the product with the inverse is the identity
  // to double accuracy, not just to single.
  Matrix inv = Sample();
  inv.CADInvert(1e-40f);
  ExpectMatrixNear(Sample().MatrixMultiply(inv), IdentityMatrix, 1e-14);

  Matrix adj = Sample();
  MatrixAdjoint(adj);
  MatrixScaleElements(adj, 1 / MatrixDeterminant(Sample()));
  ExpectMatrixNear(adj, inv, 0);
}

TEST(Matrix4, UnTransformReturnsThePoint) {
  const Matrix m = TMatrixUtils::RotateMatrix(1.1, {1, 2, 3})
                       .MatrixMultiply(TMatrixUtils::ScaleMatrix(TPoint3D(2, 0.5, 3)))
                       .MatrixMultiply(TMatrixUtils::TranslateMatrix({-4, 9, 1}));
  const TPoint3D p(0.3, -7, 12);
  ExpectNear(TransformPoint3D(p, m).UnTransform(m), p, 1e-12);
  const Matrix s = Sample();
  ExpectNear(TransformPoint3DHomogeneous(p, s).UnTransformUnscaled(s), p, 1e-12);
}

TEST(Matrix4, ObjectCoordinateSystems) {
  const TPoint3D p(1, 2, 3);
  EXPECT_EQ(p.FromWcsToOcs(ZAxis3D), p);
  EXPECT_EQ(p.FromOcsToWcs(ZAxis3D), p);
  // Axis -Z: Ax = (-1, 0, 0), Ay = (0, 1, 0).
  ExpectNear(p.FromWcsToOcs(NegZAxis3D), {-1, 2, -3});
  ExpectNear(TPoint3D(-1, 2, -3).FromOcsToWcs(NegZAxis3D), p);

  // Both x and y of the axis below 1/64: the OCS X axis comes from world Y, so world X stays
  // almost on it; otherwise from world Z, and world X is perpendicular to the OCS X axis.
  struct Case {
    TPoint3D axis;
    bool uses_world_y;
  };
  const Case cases[] = {
      {{0.01, 0, 0.99995}, true},
      {{0.02, 0, 0.9998}, false},
      {{0.015625, 0, 0.99987792}, false},  // exactly 1/64 is not below it
      {{0, 0.0156, 0.99987831}, true},
  };
  for (const Case& c : cases) {
    const double xOfWorldX = XAxis3D.FromWcsToOcs(c.axis).x;
    if (c.uses_world_y) {
      EXPECT_GT(xOfWorldX, 0.9998) << c.axis.x << "," << c.axis.y;
    } else {
      EXPECT_NEAR(xOfWorldX, 0, 1e-15) << c.axis.x << "," << c.axis.y;
    }
  }

  const TPoint3D tilted = TPoint3D(0.3, -0.5, 0.8).Normalize();
  const TPoint3D q(4, -2, 7);
  const TPoint3D ocs = q.FromWcsToOcs(tilted);
  EXPECT_NEAR(ocs.z, q.Dot(tilted), 1e-14);
  EXPECT_NEAR(ocs.VectorLength(), q.VectorLength(), 1e-13);
  ExpectNear(ocs.FromOcsToWcs(tilted), q, 1e-13);
}

TEST(Matrix4, CombineMatricesKeepsIdentity) {
  Matrix a = TMatrixUtils::TranslateMatrix({1, 0, 0});
  Matrix b = TMatrixUtils::ScaleMatrix(2);
  EXPECT_EQ(CombineMatrices(nullptr, nullptr), nullptr);
  EXPECT_EQ(CombineMatrices(&a, nullptr), &a);
  EXPECT_EQ(CombineMatrices(nullptr, &b), &b);
  const pMatrix ab = CombineMatrices(&a, &b);
  ASSERT_NE(ab, &a);
  ASSERT_NE(ab, &b);
  ExpectNear(TransformPoint3D(ZeroPoint3D, *ab), {2, 0, 0});
  // One program-wide result: the next product overwrites it.
  const pMatrix ba = CombineMatrices(&b, &a);
  EXPECT_EQ(ba, ab);
  ExpectNear(TransformPoint3D(ZeroPoint3D, *ab), {1, 0, 0});
}

TEST(Matrix4, HeapMatrices) {
  pMatrix m = TMatrixUtils::Allocate_Matrix();
  ExpectMatrixNear(*m, IdentityMatrix, 0);
  TMatrixUtils::Deallocate_Matrix(m);
  EXPECT_EQ(m, nullptr);
}

}  // namespace
}  // namespace cad
