/*
 * Runs tables of doubles through round_to_int32 and ceil_to_int32; a row without an expected
 * integer must end in platform::EMathError.
 */
#include "calc_base/checked_rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "platform/exception.h"

namespace calc_base {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The range is judged after rounding, not before. 2147483647.4 goes down to the largest int32 and
// fits, while the tie 2147483647.5 goes to the even 2147483648 and is refused. At the lower end
// the tie -2147483648.5 goes to the even -2147483648 and still fits.
TEST(CheckedRounding, RoundsHalfToEvenAndRefusesWhatDoesNotFit) {
  const struct {
    double Value;
    std::optional<int32_t> Rounded;  // nothing: refused
  } kCases[] = {
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {-1.5, -2},
      {0.49, 0},
      {2147483647.4, 2147483647},
      {2147483647.5, {}},
      {-2147483648.5, -2147483648},
      {-2147483649.0, {}},
      {1e300, {}},
      {kInf, {}},
      {-kInf, {}},
      {kNaN, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Value);
    if (c.Rounded)
      EXPECT_EQ(round_to_int32(c.Value), *c.Rounded);
    else
      EXPECT_THROW(round_to_int32(c.Value), platform::EMathError);
  }
}

// Rounding up shifts the upper bound: 2147483647.1 would become 2147483648 and is refused,
// although round_to_int32 would accept it.
TEST(CheckedRounding, CeilRefusesWhatDoesNotFit) {
  const struct {
    double Value;
    std::optional<int32_t> Rounded;
  } kCases[] = {
      {-0.5, 0},           {0.01, 1},
      {-200.8, -200},      {2147483646.5, 2147483647},
      {2147483647.1, {}},  {-2147483648.0, -2147483648},
      {-2147483649.5, {}}, {kNaN, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Value);
    if (c.Rounded)
      EXPECT_EQ(ceil_to_int32(c.Value), *c.Rounded);
    else
      EXPECT_THROW(ceil_to_int32(c.Value), platform::EMathError);
  }
}

}  // namespace
}  // namespace calc_base
