// Any bytes as an update file on disk, read as the client reads it: the byte-order mark picks
// UTF-8, UTF-16 LE or BE, text without one is Windows-1252. A file either yields no JSON or a
// JSON value whose texts are whole UTF-8 (it prints without an exception) and which the record
// readers take; no exception may escape.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/fuzz/scratch_file.h"
#include "update_client/update_files.h"
#include "update_client/update_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace update_client;
  static const std::string file = platform::fuzz::ScratchPath("update-files-fuzz").string();
  if (!platform::fuzz::WriteScratchFile(file, data, size)) return 0;

  const std::optional<JsonObject> json = LoadJsonFile(file);
  if (!json) return 0;
  json->dump();  // throws on a text that is not whole UTF-8
  TUpdateSettings settings;
  SettingsFromJson(&*json, settings);
  TProxySettings proxy;
  ProxySettingsFromJson(&*json, proxy);
  TUpdateJob job;
  JobFromJson(&*json, job);
  return 0;
}
