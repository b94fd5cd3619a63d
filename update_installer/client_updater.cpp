#include "update_installer/client_updater.h"

#include <thread>
#include <vector>

#include "platform/file_util.h"
#include "platform/processes.h"

namespace update_installer {

namespace {

constexpr std::chrono::milliseconds kPollInterval{1000};

}  // namespace

bool TClientUpdater::Update() {
  while (platform::FileExists(fClientPathTemp)) {
    if (fSleep)
      fSleep(kPollInterval);
    else
      std::this_thread::sleep_for(kPollInterval);
  }
  std::vector<std::string> arguments;
  if (!fStartedByUserParam.empty()) arguments.push_back(fStartedByUserParam);
  // Detached: the client outlives the installer, which ends right after.
  return platform::StartDetachedProgram(fClientPath, arguments);
}

}  // namespace update_installer
