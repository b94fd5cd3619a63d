#pragma once
// Rounding a double into an Integer, as the calculations do for grid corners and distances. A
// value an Integer cannot hold (or NaN) is refused with EOverflow / EInvalidOp, never converted:
// the conversion would be undefined behaviour and the area or distance silently wrong.

#include <cstdint>

namespace calc_base {

// Round to nearest, ties to even.
int32_t round_to_int32(double Value);
// The smallest integer not below Value.
int32_t ceil_to_int32(double Value);

}  // namespace calc_base
