/*
 * Reads single product properties with a fallback: the null test short-circuits before the lookup,
 * and the pointer the lookup returns, not the output variable, decides whether a value counts.
 */
#include "calc_base/product_values.h"

#include "objectlist/core/universal_object.h"

namespace calc_base {

using objectlist::TUniversalObject;

double read_product_double(const TUniversalObject* Duebel, int32_t Id) {
  double value = 0;
  return Duebel != nullptr && Duebel->GetShortPropValue_Double(Id, value) != nullptr ? value : 0.0;
}

bool read_product_boolean(const TUniversalObject* Duebel, int32_t Id) {
  bool value = false;
  return Duebel != nullptr && Duebel->GetShortPropValue_Boolean(Id, value) != nullptr && value;
}

}  // namespace calc_base
