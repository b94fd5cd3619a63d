#pragma once
// Helpers shared by the geometry tests.

#include <gtest/gtest.h>

#include <numbers>

#include "cad/geometry/cad_types.h"

namespace cad::geometry_test {

inline constexpr double kPi = std::numbers::pi;

inline void ExpectNear(const TPoint3D& actual, const TPoint3D& expected, double tol = 1e-12) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

}  // namespace cad::geometry_test
