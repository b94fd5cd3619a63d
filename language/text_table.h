#pragma once
// The text table of one language library. Its definition is generated at build time from the
// language data file, one per language; the lookup code is the same for every language.

#include <cstddef>
#include <cstdint>

namespace language {

struct TextEntry {
  int32_t id;
  int32_t length;    // bytes of the text without the terminating NUL
  const char* text;  // UTF-8, NUL-terminated
};

// Sorted by id, each id once, every text non-empty.
extern const TextEntry kTextTable[];
extern const std::size_t kTextTableSize;

}  // namespace language
