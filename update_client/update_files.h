#pragma once
// The update service's configuration files in UpdatePaths().CommonAppDataUpdateDir. The client
// only reads them; changes go to the service as messages and the service writes the files.
// A file that is missing, unreadable, not JSON or not a JSON object yields its record's defaults.

#include <optional>
#include <string>

#include "update_client/update_records.h"

namespace update_client {

// The JSON text of a file: none when the file is missing, cannot be read, is larger than
// kMaxJsonFileSize or does not parse. A byte-order mark (UTF-8, UTF-16 LE or BE) is honoured;
// text without one is read in the Windows-1252 code page.
inline constexpr size_t kMaxJsonFileSize = 1 << 20;
std::optional<JsonObject> LoadJsonFile(const std::string& FileName);

// "Settings.json"; with ReadAutoStart, ClientAutoStart then comes from the autostart value in
// the registry instead of the file.
void LoadSettings(bool ReadAutoStart, TUpdateSettings& Settings);
void LoadProxySettings(TProxySettings& ProxySettings);  // "ProxySettings.json"
void LoadUpdateJob(TUpdateJob& Job);                    // "UpdateJob.json"

}  // namespace update_client
