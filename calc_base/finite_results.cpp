/*
 * Scans an object's short property list after a calculation step and throws at the first Double or
 * Single that is infinite or NaN.
 */
#include "calc_base/finite_results.h"

#include <cmath>
#include <cstdint>

#include "objectlist/core/universal_object.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/property_object.h"
#include "platform/exception.h"

namespace calc_base {

void refuse_non_finite_values(const objectlist::TUniversalObject& Object) {
  const objectlist::TPropertyList_Short* values = Object.GetShortProps();
  // An object without such a list has nothing to check and passes.
  if (values == nullptr) return;
  for (int32_t i = 0; i < values->GetCount(); ++i) {
    const objectlist::TPropertyObject_Short* value = values->Get(i);
    const objectlist::TPropertyKind kind = value->GetPropertyKind();
    if (kind != objectlist::pkDouble && kind != objectlist::pkSingle) continue;
    bool read = false;
    // The call fills read, so it must stay left of the && that tests it.
    if (!std::isfinite(value->GetValueAsDouble(read)) && read) {
      throw platform::EInvalidOp("Invalid floating point operation");
    }
  }
}

}  // namespace calc_base
