#pragma once
// The values no input may let through.

#include <limits>

namespace app_test {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace app_test
