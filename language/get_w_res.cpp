// The one export of a language library. It must not throw, allocate or keep state: it runs
// behind a C boundary in whichever program loaded the library.

#include <algorithm>
#include <cstring>

#include "language/text_table.h"
#include "platform/runtime_abi.h"

namespace language {
namespace {

const TextEntry* FindText(int32_t id) {
  const TextEntry* end = kTextTable + kTextTableSize;
  const TextEntry* it = std::lower_bound(
      kTextTable, end, id, [](const TextEntry& entry, int32_t key) { return entry.id < key; });
  return it != end && it->id == id ? it : nullptr;
}

}  // namespace
}  // namespace language

extern "C" int32_t GetWRes(int32_t id, char* buffer, int32_t size) {
  const language::TextEntry* entry = language::FindText(id);
  const int32_t length = entry != nullptr ? entry->length : 0;
  if (buffer == nullptr || size <= 0) return length;
  if (size > length) {
    if (length > 0) std::memcpy(buffer, entry->text, static_cast<size_t>(length));
    buffer[length] = '\0';
  } else {
    buffer[0] = '\0';  // too small: the caller retries with length + 1
  }
  return length;
}
