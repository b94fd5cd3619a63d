// The machine settings file: any bytes as the registry file. Every read answers a value or
// absent; nothing may escape, and a value read twice reads the same.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/message_hook.h"
#include "platform/registry.h"

namespace {

void silent(const std::string&) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string file = "/tmp/brimlow-registry-fuzz-" + std::to_string(::getpid());
  platform::SetMessageHook(&silent);
  ::setenv("BRIMLOW_REGISTRY_FILE", file.c_str(), 1);
  FILE* out = std::fopen(file.c_str(), "wb");
  if (out == nullptr) return 0;
  std::fwrite(data, 1, size, out);
  std::fclose(out);
  for (const char* key : {"Software\\Brimlow", "Software\\Brimlow\\Update", "x"}) {
    for (const char* name : {"InstallDir", "SetupLanguage", "LastCheck", ""}) {
      const auto text = platform::ReadRegistryString(key, name);
      if (text != platform::ReadRegistryString(key, name)) std::abort();
      platform::ReadRegistryInteger(key, name);
      platform::ReadRegistryDouble(key, name);
    }
  }
  return 0;
}
