#pragma once
// The calculation base keeps its per-layout rules as tables whose rows name the layout types
// they apply to; this finds the row of a type.

#include <cstddef>
#include <cstdint>

namespace calc_base {

// The first row whose Types list (ended by 0 or by its size) holds Typ; nullptr for none.
template <typename Row, std::size_t N>
const Row* find_layout_row(const Row (&Rows)[N], uint8_t Typ) {
  for (const Row& row : Rows)
    for (uint8_t listed : row.Types) {
      if (listed == 0) break;
      if (listed == Typ) return &row;
    }
  return nullptr;
}

}  // namespace calc_base
