#pragma once
// Administration of one service: install, start, stop, uninstall, and replacing its executable.
// Failing calls never raise; they are recorded in the system-error properties and the
// operation answers false.

#include <string>

#include "update_client/service_state.h"
#include "update_installer/service_wait.h"

namespace update_installer {

class TServiceAdmin : public update_client::TServiceInfo {
 public:
  // Looks the service up like TServiceInfo; a missing file at aExePath adds seFileNotFound.
  TServiceAdmin(const std::string& aServiceName, const std::string& aExePath);
  const char* ClassName() const override { return "TServiceAdmin"; }

  const std::string& GetExePath() const { return fExePath; }

  // Installs the service (automatic start, ExePath as it stands); only when it is not
  // installed and nothing else is wrong.
  bool Install();
  // Start and Stop wait until the service is running or stopped and answer whether it is.
  bool Start();
  bool Stop();
  // Stops the service when it runs, then removes it.
  bool Uninstall();
  // Copies aCopyFromLocation over ExePath, after stopping the service when it is not stopped.
  // The old executable stays whole when the stop or the copy fails, and when the service
  // manager could not be reached to tell whether the service is installed; a service stopped
  // here is started again when the copy fails.
  bool ReplaceExe(const std::string& aCopyFromLocation);

  // How the waits sleep; tests pass one that returns at once.
  void SetSleeper(Sleeper aSleep) { fSleep = std::move(aSleep); }

 private:
  // Records a failed manager call: opening the manager or the service under their own names,
  // any later step under aOperationCall.
  void RecordFailure(const char* aMethodName, const update_client::ServiceQueryResult& aResult,
                     const char* aOperationCall);
  // Reads the status after a start or stop request and waits for aTargetState.
  bool WaitFor(uint32_t aTargetState, const char* aMethodName, const char* aOperationCall);

  std::string fExePath;
  Sleeper fSleep = SleepMilliseconds;
};

}  // namespace update_installer
