/*
 * Polls until the temporary client file is gone or time runs out, and starts the client either
 * way.
 */
#include "update_installer/client_updater.h"

#include <thread>
#include <vector>

#include "platform/file_util.h"
#include "platform/processes.h"

namespace update_installer {

bool TClientUpdater::Update() {
  fGaveUpWaiting = false;
  std::chrono::milliseconds waited{0};
  while (platform::FileExists(fClientPathTemp)) {
    // With steps of 1000 ms the limit of 600000 ms allows 600 sleeps, with one last look after
    // them.
    if (waited >= kLongestWait) {
      fGaveUpWaiting = true;
      break;
    }
    waited += kPollInterval;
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
