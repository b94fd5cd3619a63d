#include "calc_euro/europa_product_values.h"

#include "objectlist/core/universal_object.h"

namespace calc_euro {

namespace {

using objectlist::TUniversalObject;

double read_double(const TUniversalObject* Duebel, int32_t Id) {
  double value = 0;
  return Duebel != nullptr && Duebel->GetShortPropValue_Double(Id, value) != nullptr ? value : 0.0;
}

bool read_boolean(const TUniversalObject* Duebel, int32_t Id) {
  bool value = false;
  return Duebel != nullptr && Duebel->GetShortPropValue_Boolean(Id, value) != nullptr && value;
}

}  // namespace

#define CALC_EURO_DEFINE_DOUBLE(Name, Id)       \
  double Name(const TUniversalObject* Duebel) { \
    return read_double(Duebel, Id);             \
  }
#define CALC_EURO_DEFINE_BOOLEAN(Name, Id)    \
  bool Name(const TUniversalObject* Duebel) { \
    return read_boolean(Duebel, Id);          \
  }
CALC_EURO_PRODUCT_DOUBLES(CALC_EURO_DEFINE_DOUBLE)
CALC_EURO_PRODUCT_BOOLEANS(CALC_EURO_DEFINE_BOOLEAN)
#undef CALC_EURO_DEFINE_DOUBLE
#undef CALC_EURO_DEFINE_BOOLEAN

}  // namespace calc_euro
