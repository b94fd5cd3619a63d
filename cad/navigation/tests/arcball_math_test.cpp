#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cad/navigation/arcball.h"
#include "cad/navigation/tests/arcball_expect.h"

namespace cad {
namespace {

using test_support::expect_matrix;
using test_support::kHalfSqrt2;

// A turn by Angle (degrees) about a unit axis.
TQuaternion rotation(float ax, float ay, float az, float angle) {
  const float half = angle * static_cast<float>(M_PI) / 360.0f;
  const float s = std::sin(half);
  return {ax * s, ay * s, az * s, std::cos(half)};
}

struct Vec {
  float x, y, z;
};

// The row vector p times the upper-left 3 x 3 of m.
Vec times(const Vec& p, const TMatrix4f& m) {
  return {p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0],
          p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1],
          p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2]};
}

void expect_vec(const Vec& actual, const Vec& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-5) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-5) << what;
}

void expect_quat(const TQuaternion& actual, const TQuaternion& expected, double tolerance,
                 const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
  EXPECT_NEAR(actual.w, expected.w, tolerance) << what;
}

TEST(ArcballQuaternions, QuarterTurnsAboutEachAxisMoveTheAxesRightHanded) {
  struct Row {
    const char* name;
    TQuaternion q;
    Vec point, image;
  };
  const Row rows[] = {
      {"90 about X: Y to Z", rotation(1, 0, 0, 90), {0, 1, 0}, {0, 0, 1}},
      {"90 about X: Z to -Y", rotation(1, 0, 0, 90), {0, 0, 1}, {0, -1, 0}},
      {"90 about Y: Z to X", rotation(0, 1, 0, 90), {0, 0, 1}, {1, 0, 0}},
      {"90 about Y: X to -Z", rotation(0, 1, 0, 90), {1, 0, 0}, {0, 0, -1}},
      {"90 about Z: X to Y", rotation(0, 0, 1, 90), {1, 0, 0}, {0, 1, 0}},
      {"90 about Z: Y to -X", rotation(0, 0, 1, 90), {0, 1, 0}, {-1, 0, 0}},
      {"-90 about Z: X to -Y", rotation(0, 0, 1, -90), {1, 0, 0}, {0, -1, 0}},
      {"axis stays", rotation(0, 1, 0, 90), {0, 3, 0}, {0, 3, 0}},
  };
  for (const Row& r : rows) {
    const TMatrix4f m = QuatToMatrix(r.q);
    expect_vec(times(r.point, m), r.image, r.name);
    EXPECT_EQ(m[3][0], 0.0f) << r.name;
    EXPECT_EQ(m[0][3], 0.0f) << r.name;
    EXPECT_EQ(m[3][3], 1.0f) << r.name;
  }
}

TEST(ArcballQuaternions, ProductTurnsByTheRightFactorFirst) {
  const TQuaternion qx = rotation(1, 0, 0, 90);
  const TQuaternion qy = rotation(0, 1, 0, 90);
  const TQuaternion qz = rotation(0, 0, 1, 90);

  // Two quarter turns about Z make the half turn.
  expect_quat(QuatMultiply(qz, qz), {0, 0, 1, 0}, 1e-6, "Z twice");
  // The identity is neutral on both sides.
  expect_quat(QuatMultiply(QuatIdentity(), qx), qx, 0, "identity left");
  expect_quat(QuatMultiply(qx, QuatIdentity()), qx, 0, "identity right");
  // q times its conjugate is the identity for a unit quaternion.
  expect_quat(QuatMultiply(qy, QuatConjugate(qy)), QuatIdentity(), 1e-6, "q q*");

  // With row vectors, the matrix of qL qR applies qR's matrix first.
  const struct {
    const char* name;
    TQuaternion left, right;
  } pairs[] = {{"x after y", qx, qy}, {"y after x", qy, qx}, {"z after x", qz, qx}};
  for (const auto& p : pairs) {
    expect_matrix(QuatToMatrix(QuatMultiply(p.left, p.right)),
                  Matrix4fMultiply(QuatToMatrix(p.right), QuatToMatrix(p.left)), 1e-6, p.name);
  }
  // X then Y: the X axis stays through the X turn and goes to -Z by the Y turn.
  expect_vec(times({1, 0, 0}, QuatToMatrix(QuatMultiply(qy, qx))), {0, 0, -1}, "x then y");
}

TEST(ArcballQuaternions, MatrixNormalisesTheQuaternion) {
  const TQuaternion q = rotation(0.6f, 0, 0.8f, 37);
  const TMatrix4f unit = QuatToMatrix(q);
  for (float f : {2.5f, 0.01f, -1.0f}) {
    expect_matrix(QuatToMatrix({q.x * f, q.y * f, q.z * f, q.w * f}), unit, 1e-6,
                  "scaled by " + std::to_string(f));
  }
  // The rows of a rotation are orthonormal.
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      const float dot = unit[i][0] * unit[j][0] + unit[i][1] * unit[j][1] + unit[i][2] * unit[j][2];
      EXPECT_NEAR(dot, i == j ? 1.0f : 0.0f, 1e-6) << i << "," << j;
    }
  }
  // The conjugate gives the inverse (the transposed matrix).
  expect_matrix(Matrix4fMultiply(unit, QuatToMatrix(QuatConjugate(q))), Matrix4fIdentity(), 1e-6,
                "q times conjugate");
  // Nothing to normalise: the zero quaternion gives the identity, never a division by zero.
  expect_matrix(QuatToMatrix({0, 0, 0, 0}), Matrix4fIdentity(), 0, "zero quaternion");
}

TEST(ArcballBall, MouseOnSphere) {
  const struct {
    TQuaternion mouse, ball;
  } rows[] = {
      {{0, 0, 0, 0}, {0, 0, 1, 0}},  // centre: the front of the ball
      {{0.6f, 0, 0, 0}, {0.6f, 0, 0.8f, 0}}, {{0, -0.8f, 0, 0}, {0, -0.8f, 0.6f, 0}},
      {{1, 0, 0, 0}, {1, 0, 0, 0}},        // on the circle
      {{3, 4, 0, 0}, {0.6f, 0.8f, 0, 0}},  // outside: on the rim, z = 0
      {{-2, 0, 0, 0}, {-1, 0, 0, 0}},
  };
  for (const auto& r : rows) {
    expect_quat(MouseOnSphere(r.mouse), r.ball, 1e-6,
                "mouse " + std::to_string(r.mouse.x) + "," + std::to_string(r.mouse.y));
  }
}

TEST(ArcballBall, QuaternionFromTwoBallPointsTurnsByTwiceTheirAngle) {
  const struct {
    const char* name;
    TQuaternion from, to, q;
  } rows[] = {
      {"same point", {0, 0, 1, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}},
      {"front to right", {0, 0, 1, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}},
      {"front to top", {0, 0, 1, 0}, {0, 1, 0, 0}, {-1, 0, 0, 0}},
      {"front to 45 right", {0, 0, 1, 0}, {kHalfSqrt2, 0, kHalfSqrt2, 0}, rotation(0, 1, 0, 90)},
  };
  for (const auto& r : rows) expect_quat(QuatFromBallPoints(r.from, r.to), r.q, 1e-6, r.name);
}

TEST(ArcballBall, BallPointsOfAQuaternion) {
  TQuaternion from, to;
  QuatToBallPoints(QuatIdentity(), from, to);
  expect_quat(from, {0, 1, 0, 0}, 0, "identity: from");
  expect_quat(to, {0, 1, 0, 0}, 0, "identity: to");

  // A half turn about Z has no x, y part: the arc starts at the top and ends opposite.
  QuatToBallPoints({0, 0, 1, 0}, from, to);
  expect_quat(from, {0, 1, 0, 0}, 0, "z half turn: from");
  expect_quat(to, {-1, 0, 0, 0}, 0, "z half turn: to");

  // 90 about X: from (0, 1, 0) rotated by the half angle.
  QuatToBallPoints(rotation(1, 0, 0, 90), from, to);
  expect_quat(from, {0, 1, 0, 0}, 1e-6, "x quarter: from");
  expect_quat(to, {0, kHalfSqrt2, kHalfSqrt2, 0}, 1e-6, "x quarter: to");

  // A negative real part mirrors the start point.
  QuatToBallPoints({1, 0, 0, -1}, from, to);
  expect_quat(from, {0, -1, 0, 0}, 0, "negative w: from");
}

TEST(ArcballBall, BisectVector) {
  expect_quat(BisectVector({1, 0, 0, 0}, {0, 1, 0, 0}), {kHalfSqrt2, kHalfSqrt2, 0, 0}, 1e-6,
              "right angle");
  expect_quat(BisectVector({0, 0, 2, 0}, {0, 0, 2, 0}), {0, 0, 1, 0}, 0, "same direction");
  expect_quat(BisectVector({1, 0, 0, 0}, {-1, 0, 0, 0}), {0, 0, 0, 0}, 0, "opposite");
  expect_quat(BisectVector({1, 0, 0, 0}, {-1, 4e-6f, 0, 0}), {0, 0, 0, 0}, 0, "nearly opposite");
}

}  // namespace
}  // namespace cad
