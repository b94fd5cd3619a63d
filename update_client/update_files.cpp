/*
 * Reads the update service's JSON files into the client's records. The three record loaders build
 * a path under the update folder, let LoadJsonFile check the size, decode the text to UTF-8 and
 * parse it, and hand the result, or null, to the record's own FromJson function. A failed read
 * ends as an empty optional, so these loaders have no error to return.
 */
#include "update_client/update_files.h"

#include <filesystem>
#include <system_error>

#include "platform/encoding.h"
#include "platform/exception.h"
#include "platform/file_util.h"
#include "update_client/update_paths.h"
#include "update_client/update_registry.h"
#include "update_client/update_service.h"

namespace update_client {

namespace {

bool StartsWith(const std::vector<uint8_t>& Bytes, std::initializer_list<uint8_t> Mark) {
  return Bytes.size() >= Mark.size() && std::equal(Mark.begin(), Mark.end(), Bytes.begin());
}

// The file's text as UTF-8, by its byte-order mark.
std::string DecodeText(const std::vector<uint8_t>& Bytes) {
  if (StartsWith(Bytes, {0xEF, 0xBB, 0xBF})) return std::string(Bytes.begin() + 3, Bytes.end());
  if (StartsWith(Bytes, {0xFF, 0xFE}))
    return platform::Utf16LEToUtf8(Bytes.data() + 2, Bytes.size() - 2);
  if (StartsWith(Bytes, {0xFE, 0xFF})) {
    std::vector<uint8_t> swapped(Bytes.begin() + 2, Bytes.end());
    // Each pair turns from big to little endian: the bytes 00 41 become 41 00, the letter "A". An
    // odd last byte stays as it is.
    for (size_t k = 0; k + 1 < swapped.size(); k += 2) std::swap(swapped[k], swapped[k + 1]);
    return platform::Utf16LEToUtf8(swapped);
  }
  return platform::Win1252ToUtf8(
      std::string_view(reinterpret_cast<const char*>(Bytes.data()), Bytes.size()));
}

std::optional<JsonObject> LoadUpdateFile(const char* Name) {
  return LoadJsonFile(UpdatePaths().CommonAppDataUpdateDir + Name);
}

// The pointer looks into Json itself and holds only while that optional lives. In the loaders
// below it is a temporary, which lasts until the FromJson call has returned.
const JsonObject* OrNull(const std::optional<JsonObject>& Json) {
  return Json ? &*Json : nullptr;
}

}  // namespace

std::optional<JsonObject> LoadJsonFile(const std::string& FileName) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(FileName, error)) return std::nullopt;
  const uintmax_t size = std::filesystem::file_size(FileName, error);
  // A file of exactly 1048576 bytes still passes.
  if (error || size > kMaxJsonFileSize) return std::nullopt;
  std::vector<uint8_t> bytes;
  try {
    bytes = platform::ReadWholeFile(FileName);
  } catch (const platform::Exception&) {
    return std::nullopt;
  }
  // The file may have grown since its size was asked.
  if (bytes.size() > kMaxJsonFileSize) return std::nullopt;
  // With exceptions off, text that does not parse, an empty file included, comes back as a
  // discarded value.
  JsonObject json = JsonObject::parse(DecodeText(bytes), nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return std::nullopt;
  return json;
}

void LoadSettings(bool ReadAutoStart, TUpdateSettings& Settings) {
  SettingsFromJson(OrNull(LoadUpdateFile(kSettingsFileName)), Settings);
  if (ReadAutoStart) ReadClientAutoStart(Settings);
}

void LoadProxySettings(TProxySettings& ProxySettings) {
  ProxySettingsFromJson(OrNull(LoadUpdateFile(kProxySettingsFileName)), ProxySettings);
}

void LoadUpdateJob(TUpdateJob& Job) {
  JobFromJson(OrNull(LoadUpdateFile(kUpdateJobFileName)), Job);
}

}  // namespace update_client
