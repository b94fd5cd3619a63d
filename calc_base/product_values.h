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

}  // namespace calc_base
