// The machine settings file: any bytes as the registry file. Every read answers a value or
// absent; nothing may escape, and a value read twice reads the same.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/fuzz/scratch_file.h"
#include "platform/message_hook.h"
#include "platform/registry.h"

namespace {

void silent(const std::string&) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string file = platform::fuzz::ScratchPath("registry-fuzz").string();
  platform::SetMessageHook(&silent);
  ::setenv("BRIMLOW_REGISTRY_FILE", file.c_str(), 1);
  if (!platform::fuzz::WriteScratchFile(file, data, size)) return 0;
  // Every read loads the file anew, so each name the program reads is read under both keys, and
  // no further ones: they would only repeat the same comparisons at the cost of more loads.
  for (const char* key : {"Software\\Brimlow", "Software\\Brimlow\\Update"}) {
    for (const char* name : {"InstallDir", "SetupLanguage", "LastCheck"}) {
      const auto text = platform::ReadRegistryString(key, name);
      if (text != platform::ReadRegistryString(key, name)) std::abort();
      platform::ReadRegistryInteger(key, name);
      platform::ReadRegistryDouble(key, name);
    }
  }
  return 0;
}
