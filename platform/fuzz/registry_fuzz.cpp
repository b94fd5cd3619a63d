// The machine settings file: the first byte picks one read the program makes (the key, the
// name and whether a text, an integer or a number is read), the rest is the registry file. The
// read answers a value or absent; nothing may escape, and a text read twice reads the same.
#include <stdlib.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/fuzz/scratch_file.h"
#include "platform/message_hook.h"
#include "platform/registry.h"

namespace {

void silent(const std::string&) {}

// The keys and names the program reads. Every read loads the whole file anew, so one read per
// input covers as much as all of them would, at a fraction of the cost.
constexpr std::array<const char*, 2> kKeys = {"Software\\Brimlow", "Software\\Brimlow\\Update"};
constexpr std::array<const char*, 3> kNames = {"InstallDir", "SetupLanguage", "LastCheck"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string file = [] {
    platform::SetMessageHook(&silent);
    std::string path = platform::fuzz::ScratchPath("registry-fuzz").string();
    ::setenv("BRIMLOW_REGISTRY_FILE", path.c_str(), 1);
    return path;
  }();
  if (size == 0) return 0;
  if (!platform::fuzz::WriteScratchFile(file, data + 1, size - 1)) return 0;
  const char* key = kKeys[data[0] % kKeys.size()];
  const char* name = kNames[data[0] / kKeys.size() % kNames.size()];
  switch (data[0] / (kKeys.size() * kNames.size()) % 3) {
    case 0:
      if (platform::ReadRegistryString(key, name) != platform::ReadRegistryString(key, name))
        std::abort();
      break;
    case 1:
      platform::ReadRegistryInteger(key, name);
      break;
    default:
      platform::ReadRegistryDouble(key, name);
      break;
  }
  return 0;
}
