/*
 * Both functions round in double first and pass the whole number through one shared range check,
 * so the narrowing cast sees only values an int32_t can hold.
 */
#include "calc_base/checked_rounding.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/exception.h"

namespace calc_base {

namespace {

int32_t checked(double Rounded) {
  if (std::isnan(Rounded)) throw platform::EInvalidOp("Ungültige Gleitkommaoperation");
  // Both bounds are exact doubles; Rounded is already whole.
  if (Rounded < static_cast<double>(std::numeric_limits<int32_t>::min()) ||
      Rounded > static_cast<double>(std::numeric_limits<int32_t>::max()))
    throw platform::EOverflow("Der Wert " + std::to_string(Rounded) +
                              " liegt außerhalb des Integer-Bereichs");
  return static_cast<int32_t>(Rounded);
}

}  // namespace

int32_t round_to_int32(double Value) {
  // Under the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
  return checked(std::nearbyint(Value));
}

int32_t ceil_to_int32(double Value) {
  return checked(std::ceil(Value));
}

}  // namespace calc_base
