// A language library for the language manager's tests. It knows the message dialog's ids,
// the key-name ids and 20001; each answers "<TEST_LANGUAGE_NAME>:<id>". Id 20002 answers a
// text of 300 bytes, longer than the caller's first buffer.

#include <cstdio>
#include <cstring>

#include "platform/runtime_abi.h"

#ifndef TEST_LANGUAGE_NAME
#error "TEST_LANGUAGE_NAME names the library's texts"
#endif

namespace {

constexpr int32_t kLongTextId = 20002;
constexpr int32_t kLongTextLength = 300;

bool Knows(int32_t id) {
  return id == 20001 || (id >= 120005 && id <= 120022) || (id >= 140015 && id <= 140029);
}

}  // namespace

extern "C" int32_t GetWRes(int32_t id, char* buffer, int32_t size) {
  char text[kLongTextLength + 1] = "";
  if (id == kLongTextId) {
    std::memset(text, '#', kLongTextLength);
    std::memcpy(text, TEST_LANGUAGE_NAME, std::strlen(TEST_LANGUAGE_NAME));
    text[kLongTextLength] = '\0';
  } else if (Knows(id)) {
    std::snprintf(text, sizeof text, "%s:%d", TEST_LANGUAGE_NAME, static_cast<int>(id));
  }
  const auto length = static_cast<int32_t>(std::strlen(text));
  if (buffer == nullptr || size <= 0) return length;
  if (size > length) {
    std::memcpy(buffer, text, static_cast<size_t>(length) + 1);
  } else {
    buffer[0] = '\0';
  }
  return length;
}
