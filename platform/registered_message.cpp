#include "platform/registered_message.h"

#include <map>
#include <mutex>

namespace platform {
namespace {

constexpr uint32_t kFirstRegisteredMessage = 0xC000;

struct MessageRegistry {
  std::mutex lock;
  std::map<std::string, uint32_t> ids;
};

// Function-local so that units registering their messages during static initialisation
// find the registry ready, whatever order the linker put them in.
MessageRegistry& registry() {
  static MessageRegistry instance;
  return instance;
}

}  // namespace

uint32_t RegisterWindowMessage(const std::string& Name) {
  MessageRegistry& r = registry();
  std::lock_guard<std::mutex> guard(r.lock);
  const auto [it, inserted] =
      r.ids.try_emplace(Name, kFirstRegisteredMessage + static_cast<uint32_t>(r.ids.size()));
  return it->second;
}

}  // namespace platform
