#pragma once
// Readers of the product values the calculation libraries read beyond anchormodel/
// product_record.h. Each answers the record's short property of its id, or 0 (false) when the
// record lacks it, holds it as another kind, or there is no record.

#include <cstdint>

namespace objectlist {
class TUniversalObject;
}

namespace calc_base {

double read_product_double(const objectlist::TUniversalObject* Duebel, int32_t Id);
bool read_product_boolean(const objectlist::TUniversalObject* Duebel, int32_t Id);

// X(name, property id): the steel values in fire, which the European method and the anchor
// forces both read.
#define CALC_BASE_FIRE_STEEL_VALUES(X)              \
  /* Steel resistance under tension in fire, kN. */ \
  X(GetDuebelNRksR30, 113)                          \
  X(GetDuebelNRksR60, 114)                          \
  X(GetDuebelNRksR90, 115)                          \
  X(GetDuebelNRksR120, 116)                         \
  /* Bending resistance in fire, N·m. */           \
  X(GetDuebelM0RksR30, 132)                         \
  X(GetDuebelM0RksR60, 133)                         \
  X(GetDuebelM0RksR90, 134)                         \
  X(GetDuebelM0RksR120, 135)

#define CALC_BASE_DECLARE_DOUBLE(Name, Id) double Name(const objectlist::TUniversalObject* Duebel);
CALC_BASE_FIRE_STEEL_VALUES(CALC_BASE_DECLARE_DOUBLE)
#undef CALC_BASE_DECLARE_DOUBLE

}  // namespace calc_base
