#pragma once
// The in-place gap sort of the object and property lists: first gap 1 for two items, else
// (Count - 1) div 2, halved after each pass. Not stable: equal items may change places, which
// the sorts that swap on "not after" rely on.

#include <cstdint>

namespace objectlist {

// OutOfOrder(i, j) answers true when item i must go behind item j (i < j); Exchange(i, j)
// swaps the two.
template <typename OutOfOrder, typename Exchange>
void sort_by_gaps(int32_t Count, OutOfOrder&& out_of_order, Exchange&& exchange) {
  if (Count < 2) return;
  for (int32_t gap = Count == 2 ? 1 : (Count - 1) / 2; gap >= 1; gap /= 2)
    for (int32_t i = 0; i <= Count - 1 - gap; ++i)
      for (int32_t j = i; j >= 0 && out_of_order(j, j + gap); j -= gap) exchange(j, j + gap);
}

}  // namespace objectlist
