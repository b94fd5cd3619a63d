// Any text as one of the update files or a service reply: no exception may escape and every
// record read is whole (its ordinals inside their enumerations).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "update_client/update_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace update_client;
  const JsonObject json = JsonObject::parse(data, data + size, nullptr, false);
  if (json.is_discarded()) return 0;

  TUpdateSettings settings;
  SettingsFromJson(&json, settings);
  if (settings.AllowCheckForUpdates > acAutoOnSystemStart ||
      settings.IntervalCheckForUpdates > icAlways || settings.AllowDownload > adAutoAlways ||
      settings.AskInstall.Bits() > 0x0F || settings.NotificationStyle > nsMessageBox ||
      settings.TrayVisible > tvNever) {
    std::abort();
  }
  TProxySettings proxy;
  ProxySettingsFromJson(&json, proxy);
  TUpdateJob job;
  JobFromJson(&json, job);
  TUpdateProgress progress;
  ProgressFromJson(&json, progress);
  if (progress.CurrentAction < usIdle || progress.CurrentAction > usErrorTransient) std::abort();
  TUpdateState state;
  state.LoadFromSuperObject(&json);
  return 0;
}
