#include "platform/registry.h"

#include <cstdlib>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/environment_switches.h"
#include "platform/exception.h"
#include "platform/file_util.h"
#include "platform/message_hook.h"

namespace platform {

namespace {

using nlohmann::json;

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::string_view WithoutTrailingBackslashes(std::string_view key) {
  while (!key.empty() && key.back() == '\\') key.remove_suffix(1);
  return key;
}

// Reports a corrupt file once per path, however often it is read.
void ReportCorruptFile(const std::string& path, const std::string& reason) {
  static std::mutex mutex;
  static std::set<std::string> reported;
  {
    std::lock_guard lock(mutex);
    if (!reported.insert(path).second) return;
  }
  ReportMessage("The registry file " + path + " is corrupt and is ignored: " + reason);
}

std::optional<json> LoadRegistry() {
  std::string path = RegistryFile();
  if (!FileExists(path)) return std::nullopt;
  std::vector<uint8_t> bytes;
  try {
    bytes = ReadWholeFile(path);
  } catch (const Exception&) {
    return std::nullopt;
  }
  json document = json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded()) {
    ReportCorruptFile(path, "not valid JSON");
    return std::nullopt;
  }
  if (!document.is_object()) {
    ReportCorruptFile(path, "not a JSON object");
    return std::nullopt;
  }
  return document;
}

// The stored value; nullopt when the key or the value is absent.
std::optional<json> FindValue(std::string_view key, std::string_view name) {
  std::optional<json> registry = LoadRegistry();
  if (!registry) return std::nullopt;
  key = WithoutTrailingBackslashes(key);
  for (const auto& [stored_key, values] : registry->items()) {
    if (!SameNameIgnoringCase(WithoutTrailingBackslashes(stored_key), key)) continue;
    if (!values.is_object()) continue;
    for (const auto& [stored_name, value] : values.items()) {
      if (SameNameIgnoringCase(stored_name, name)) return value;
    }
  }
  return std::nullopt;
}

}  // namespace

std::string RegistryFile() {
  std::string path = SwitchValue(EnvironmentSwitch::kRegistryFile);
  return !path.empty() ? path : "/etc/brimlow/registry.json";
}

std::optional<std::string> ReadRegistryString(std::string_view key, std::string_view name) {
  std::optional<json> value = FindValue(key, name);
  if (!value || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

std::optional<int32_t> ReadRegistryInteger(std::string_view key, std::string_view name) {
  std::optional<json> value = FindValue(key, name);
  if (!value) return std::nullopt;
  if (value->is_number_unsigned()) {
    uint64_t number = value->get<uint64_t>();
    if (number > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
    return static_cast<int32_t>(number);
  }
  if (value->is_number_integer()) {
    int64_t number = value->get<int64_t>();
    if (number < std::numeric_limits<int32_t>::min() ||
        number > std::numeric_limits<int32_t>::max()) {
      return std::nullopt;
    }
    return static_cast<int32_t>(number);
  }
  return std::nullopt;
}

std::optional<double> ReadRegistryDouble(std::string_view key, std::string_view name) {
  std::optional<json> value = FindValue(key, name);
  if (!value || !value->is_number()) return std::nullopt;
  return value->get<double>();
}

}  // namespace platform
