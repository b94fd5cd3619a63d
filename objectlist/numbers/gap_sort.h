#pragma once
// The in-place gap sort that every list of the object-list layer uses, so that lists sorted
// by different parts come out in the same order. Not stable: equal items may change places.

#include <cstdint>

namespace objectlist {

// OutOfOrder(a, b) answers true when item a must go behind item b (a < b); Exchange(a, b)
// swaps the two. The first gap is 1 for two items, else (Count - 1) div 2, halved per pass.
template <typename OutOfOrder, typename Exchange>
void gap_sort(int32_t Count, OutOfOrder&& out_of_order, Exchange&& exchange) {
  if (Count < 2) return;
  for (int32_t gap = Count == 2 ? 1 : (Count - 1) / 2; gap >= 1; gap /= 2) {
    for (int32_t i = 0; i <= Count - 1 - gap; ++i) {
      for (int32_t j = i; j >= 0 && out_of_order(j, j + gap); j -= gap) exchange(j, j + gap);
    }
  }
}

}  // namespace objectlist
