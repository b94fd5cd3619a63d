#include "platform/user.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace platform {

namespace {

// Calls take(entry) with the effective user's entry; answers empty when there is none.
template <typename Take>
std::string FromUserEntry(Take take) {
  long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<size_t>(suggested) : 1024);
  // Entries from a directory service can exceed the suggested size; grow within reason.
  while (buffer.size() <= (1u << 20)) {
    passwd entry{};
    passwd* found = nullptr;
    int rc = getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found);
    if (rc == ERANGE) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    if (rc != 0 || found == nullptr) return {};
    const char* text = take(*found);
    return text != nullptr ? text : "";
  }
  return {};
}

}  // namespace

std::string CurrentUserName() {
  return FromUserEntry([](const passwd& entry) { return entry.pw_name; });
}

std::string CurrentUserHomeDir() {
  return FromUserEntry([](const passwd& entry) { return entry.pw_dir; });
}

}  // namespace platform
