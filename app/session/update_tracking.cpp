#include "app/session/update_tracking.h"

#include <unistd.h>

#include <optional>

#include "platform/file_util.h"
#include "platform/processes.h"
#include "update_client/update_files.h"
#include "update_client/update_paths.h"

namespace app {
namespace {

constexpr char kClientFileName[] = "Updora";

// Set at most once, at start, and read once, at the end.
bool started = false;

bool IsSystemStartUpdate(const update_client::TUpdateSettings& Settings) {
  return Settings.AllowCheckForUpdates == update_client::acAutoOnSystemStart ||
         Settings.AllowDownload == update_client::adAutoAlways ||
         Settings.AskInstall.Contains(update_client::aiOnSystemStart) ||
         Settings.AskInstall.Contains(update_client::aiWhenAvailable);
}

bool IsProgramStartUpdate(const update_client::TUpdateSettings& Settings) {
  return Settings.AllowCheckForUpdates == update_client::acAutoOnProgramStart ||
         Settings.AllowDownload == update_client::adAutoWhileProgramRunning ||
         Settings.AskInstall.Contains(update_client::aiOnProgramStart) ||
         Settings.AskInstall.Contains(update_client::aiOnProgramEnd);
}

}  // namespace

bool IsUpdateTrackingWanted(const update_client::TUpdateSettings& Settings) {
  return IsSystemStartUpdate(Settings) || IsProgramStartUpdate(Settings) ||
         Settings.ClientAutoStart;
}

std::vector<std::string> UpdateClientArguments(const std::string& Switch,
                                               const std::string& ExePath) {
  // The program is started directly, not through a shell: the path needs no quotes to stay
  // one argument.
  return {Switch, ExePath};
}

std::string UpdateClientFile() {
  const std::string& folder = update_client::UpdatePaths().ProgramFilesCustomerDir;
  return folder.empty() ? std::string() : folder + kClientFileName;
}

void NotifyUpdateClient(const std::string& Switch, const std::string& ExePath) {
  const std::string client = UpdateClientFile();
  if (client.empty() || !platform::FileExists(client)) return;
  // Whether it started is not looked at: the client reports its own troubles.
  platform::StartDetachedProgram(client, UpdateClientArguments(Switch, ExePath));
}

void NotifyUpdateClient(const std::string& Switch) {
  const std::optional<std::string> own = platform::ProcessExecutablePath(getpid());
  NotifyUpdateClient(Switch, own.value_or(std::string()));
}

void StartUpdateTracking() {
  started = false;
  update_client::TUpdateSettings settings;
  update_client::LoadSettings(true, settings);
  if (!IsUpdateTrackingWanted(settings)) return;
  NotifyUpdateClient(kSwitchStarted);
  started = true;
}

void StopUpdateTracking() {
  if (started) NotifyUpdateClient(kSwitchClosed);
}

bool IsUpdateTrackingStarted() {
  return started;
}

}  // namespace app
