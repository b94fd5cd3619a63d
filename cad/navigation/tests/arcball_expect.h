#pragma once
// What the arcball tests share: cos 45° and a matrix compared entry by entry.

#include <gtest/gtest.h>

#include <string>

#include "cad/navigation/arcball.h"

namespace cad::test_support {

inline constexpr float kHalfSqrt2 = 0.70710678f;

inline void expect_matrix(const TMatrix4f& actual, const TMatrix4f& expected, double tolerance,
                          const std::string& what) {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      EXPECT_NEAR(actual[i][j], expected[i][j], tolerance)
          << what << " m[" << i << "][" << j << "]";
    }
  }
}

}  // namespace cad::test_support
