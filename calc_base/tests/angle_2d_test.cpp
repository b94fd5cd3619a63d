/*
 * Checks the plane angle helpers in degrees against tables of hand-set cases, covering the axes,
 * diagonals and degenerate input, with a tolerance of 1e-6.
 */
#include "calc_base/angle_2d.h"

#include <gtest/gtest.h>

namespace calc_base {
namespace {

TEST(Angle2D, RichtungswinkelVektor2D) {
  // The vector (5e-9, -5e-9) points to 315 degrees but must give 0, as the zero vector does.
  const struct {
    cad::TPoint2D v;
    double Angle;
  } kCases[] = {
      {{0, 0}, 0},    {{0, 5}, 90}, {{-3, 0}, 180},     {{0, -2}, 270},
      {{1, -1}, 315}, {{1, 1}, 45}, {{5e-9, -5e-9}, 0}, {{-1, -1}, 225},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << c.v.x << ", " << c.v.y);
    EXPECT_NEAR(RichtungswinkelVektor2D(c.v), c.Angle, 1e-6);
  }
}

TEST(Angle2D, WinkelDreiPunkte2D) {
  // C is the vertex; when it coincides with A or B the expected angle is 0.
  const struct {
    cad::TPoint2D A, B, C;
    double Angle;
  } kCases[] = {
      {{1, 0}, {0, 1}, {0, 0}, 90}, {{1, 0}, {-1, 0}, {0, 0}, 180}, {{2, 0}, {5, 0}, {0, 0}, 0},
      {{1, 0}, {1, 1}, {0, 0}, 45}, {{3, 4}, {9, 9}, {3, 4}, 0},  // C = A
      {{3, 4}, {9, 9}, {9, 9}, 0},                                // C = B
      {{1, 1}, {1, 1}, {0, 0}, 0},
  };
  for (const auto& c : kCases) EXPECT_NEAR(WinkelDreiPunkte2D(c.A, c.B, c.C), c.Angle, 1e-6);
}

}  // namespace
}  // namespace calc_base
