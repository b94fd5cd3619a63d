#pragma once
// What the drawing tables share: the index check of their element access, the lookups that
// answer the last matching entry, and the smallest free id.

#include <cstddef>
#include <cstdint>

#include "platform/exception.h"

namespace cad::drawing_tables {

// platform::EArgumentOutOfRangeException unless 0 <= Index < entries.size().
template <typename Entries>
void check_index(const Entries& entries, int32_t Index) {
  if (Index < 0 || static_cast<size_t>(Index) >= entries.size()) {
    throw platform::EArgumentOutOfRangeException("Argument out of range");
  }
}

// The index of the last entry Match accepts; -1 when none.
template <typename Entries, typename Match>
int32_t last_index_of(const Entries& entries, const Match& match) {
  for (size_t i = entries.size(); i-- > 0;) {
    if (match(*entries[i])) return static_cast<int32_t>(i);
  }
  return -1;
}

// The smallest non-negative id no entry has.
template <typename Entries>
int32_t smallest_free_id(const Entries& entries) {
  for (int32_t id = 0;; ++id) {
    if (last_index_of(entries, [id](const auto& e) { return e.GetID() == id; }) < 0) return id;
  }
}

}  // namespace cad::drawing_tables
