#pragma once
// What the drawing tables share: the index checks of their element access, the lookups that
// answer the first or the last matching entry, and the smallest free id. Entries are held by
// owning pointers.

#include <cstddef>
#include <cstdint>

#include "platform/exception.h"

namespace cad::drawing_tables {

// 0 <= Index < entries.size().
template <typename Entries>
[[nodiscard]] bool is_index(const Entries& entries, int32_t Index) {
  return Index >= 0 && static_cast<size_t>(Index) < entries.size();
}

// platform::EArgumentOutOfRangeException unless 0 <= Index < entries.size().
template <typename Entries>
void check_index(const Entries& entries, int32_t Index) {
  if (!is_index(entries, Index)) {
    throw platform::EArgumentOutOfRangeException("Argument out of range");
  }
}

// The entry at Index; null outside the table (a lookup's -1 included).
template <typename Entries>
[[nodiscard]] auto entry_or_null(const Entries& entries, int32_t Index)
    -> decltype(entries[0].get()) {
  return is_index(entries, Index) ? entries[static_cast<size_t>(Index)].get() : nullptr;
}

// The index of the first entry Match accepts; -1 when none.
template <typename Entries, typename Match>
[[nodiscard]] int32_t first_index_of(const Entries& entries, const Match& match) {
  for (size_t i = 0; i < entries.size(); ++i) {
    if (match(*entries[i])) return static_cast<int32_t>(i);
  }
  return -1;
}

// The index of the last entry Match accepts; -1 when none.
template <typename Entries, typename Match>
[[nodiscard]] int32_t last_index_of(const Entries& entries, const Match& match) {
  for (size_t i = entries.size(); i-- > 0;) {
    if (match(*entries[i])) return static_cast<int32_t>(i);
  }
  return -1;
}

// The smallest non-negative id that IdOf gives no entry.
template <typename Entries, typename IdOf>
[[nodiscard]] int32_t smallest_free_id(const Entries& entries, const IdOf& id_of) {
  for (int32_t id = 0;; ++id) {
    if (last_index_of(entries, [&](const auto& e) { return id_of(e) == id; }) < 0) return id;
  }
}

// The same for entries that tell their id by GetID.
template <typename Entries>
[[nodiscard]] int32_t smallest_free_id(const Entries& entries) {
  return smallest_free_id(entries, [](const auto& e) { return e.GetID(); });
}

}  // namespace cad::drawing_tables
