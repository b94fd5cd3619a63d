#pragma once
// The machine settings that the setup program and the update service keep, read only. They
// lie in one JSON file (BRIMLOW_REGISTRY_FILE, else /etc/brimlow/registry.json) holding an
// object per key, each with named string or number values:
//   { "Software\\Brimlow": { "InstallDir": "/opt/brimlow/bin/", "SetupLanguage": 1031 } }
// Key and value names compare ignoring ASCII case, and a key's trailing backslashes do not
// count, as in the registry these settings come from. A missing file, key or value, a value of
// another type and a corrupt file all read as absent; a corrupt file is also reported once
// through the message hook.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::string RegistryFile();

std::optional<std::string> ReadRegistryString(std::string_view key, std::string_view name);

// A whole number in the range of int32_t.
std::optional<int32_t> ReadRegistryInteger(std::string_view key, std::string_view name);

// Any number; date-times are stored as days since 1899-12-30.
std::optional<double> ReadRegistryDouble(std::string_view key, std::string_view name);

}  // namespace platform
