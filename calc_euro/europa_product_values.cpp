#include "calc_euro/europa_product_values.h"

#include "calc_base/product_values.h"
#include "objectlist/core/universal_object.h"

namespace calc_euro {

using calc_base::read_product_boolean;
using calc_base::read_product_double;
using objectlist::TUniversalObject;

#define CALC_EURO_DEFINE_DOUBLE(Name, Id)       \
  double Name(const TUniversalObject* Duebel) { \
    return read_product_double(Duebel, Id);     \
  }
#define CALC_EURO_DEFINE_BOOLEAN(Name, Id)    \
  bool Name(const TUniversalObject* Duebel) { \
    return read_product_boolean(Duebel, Id);  \
  }
CALC_EURO_PRODUCT_DOUBLES(CALC_EURO_DEFINE_DOUBLE)
CALC_EURO_PRODUCT_BOOLEANS(CALC_EURO_DEFINE_BOOLEAN)
#undef CALC_EURO_DEFINE_DOUBLE
#undef CALC_EURO_DEFINE_BOOLEAN

}  // namespace calc_euro
