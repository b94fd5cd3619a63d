// The entity comparer.

#include "cad/entities/entity_sort_order.h"

namespace cad {

// Ranks entities by SortOrder alone; two entities of equal rank give 0, so neither precedes the
// other.
int32_t TCADEntityComparer::Compare(TCAD_Entity* Left, TCAD_Entity* Right) const {
  const int32_t left = Left->SortOrder();
  const int32_t right = Right->SortOrder();
  if (left < right) return -1;
  if (left > right) return 1;
  return 0;
}

}  // namespace cad
