#include "update_installer/service_admin.h"

#include "platform/file_replace.h"
#include "platform/file_util.h"

namespace update_installer {

using update_client::seFileNotFound;
using update_client::seInvalidName;
using update_client::seNotInstalled;
using update_client::ServiceCall;
using update_client::ServiceQueryResult;
using update_client::TServiceStatus;

TServiceAdmin::TServiceAdmin(const std::string& aServiceName, const std::string& aExePath)
    : TServiceInfo(aServiceName), fExePath(aExePath) {
  if (!platform::FileExists(fExePath)) fErrors.Include(seFileNotFound);
}

void TServiceAdmin::RecordFailure(const char* aMethodName, const ServiceQueryResult& aResult,
                                  const char* aOperationCall) {
  const bool opening = aResult.failed_call == ServiceCall::kOpenManager ||
                       aResult.failed_call == ServiceCall::kOpenService;
  HandleError(aResult.error, aMethodName,
              opening ? update_client::ServiceCallName(aResult.failed_call) : aOperationCall, "");
}

bool TServiceAdmin::WaitFor(uint32_t aTargetState, const char* aMethodName,
                            const char* aOperationCall) {
  TServiceStatus status;
  const ServiceQueryResult first = update_client::QueryService(fName, &status);
  if (!first.ok) {
    RecordFailure(aMethodName, first, aOperationCall);
    return false;
  }
  const StatusQuery query = [&](TServiceStatus& next) {
    const ServiceQueryResult result = update_client::QueryService(fName, &next);
    if (!result.ok) RecordFailure(aMethodName, result, aOperationCall);
    return result.ok;
  };
  WaitForServiceState(status, aTargetState, query, fSleep);
  return status.CurrentState == aTargetState;
}

bool TServiceAdmin::Install() {
  if (fErrors.HoldsOtherThan(seNotInstalled)) return false;
  const ServiceQueryResult result = update_client::InstallService(fName, fExePath);
  if (!result.ok) {
    RecordFailure("Install", result, "CreateService");
    return false;
  }
  fErrors.Exclude(seNotInstalled);
  return true;
}

bool TServiceAdmin::Start() {
  if (fErrors.HoldsOtherThan(seFileNotFound)) return false;
  const ServiceQueryResult result = update_client::StartService(fName);
  if (!result.ok) {
    RecordFailure("Start", result, "ServiceStatus");
    return false;
  }
  return WaitFor(update_client::kServiceRunning, "Start", "ServiceStatus");
}

bool TServiceAdmin::Stop() {
  if (fErrors.HoldsOtherThan(seFileNotFound)) return false;
  const ServiceQueryResult result = update_client::StopService(fName);
  if (!result.ok) {
    RecordFailure("Stop", result, "ControlService");
    return false;
  }
  return WaitFor(update_client::kServiceStopped, "Stop", "ControlService");
}

bool TServiceAdmin::Uninstall() {
  if (fErrors.HoldsOtherThan(seFileNotFound)) return false;
  TServiceStatus status;
  ServiceQueryResult result = update_client::QueryService(fName, &status);
  if (!result.ok) {
    RecordFailure("Uninstall", result, "QueryServiceStatus");
    return false;
  }
  if (status.CurrentState == update_client::kServiceRunning) {
    result = update_client::StopService(fName);
    if (!result.ok) {
      RecordFailure("Uninstall", result, "ControlService");
      return false;
    }
    if (!WaitFor(update_client::kServiceStopped, "Uninstall", "ControlService")) return false;
  }
  result = update_client::DeleteService(fName);
  if (!result.ok) {
    RecordFailure("Uninstall", result, "DeleteService");
    return false;
  }
  fErrors.Include(seNotInstalled);
  return true;
}

bool TServiceAdmin::ReplaceExe(const std::string& aCopyFromLocation) {
  if (fErrors.Contains(seInvalidName)) return false;
  // Not installed only counts when the manager said so: one that could not be asked may be
  // running the service from this very file. The check's failure stays the recorded error.
  if (!IsManagerReachable()) return false;
  // A service that is anything but stopped may still run the executable: it must stop first,
  // and when it cannot, its executable is left alone.
  bool stopped_here = false;
  if (!fErrors.Contains(seNotInstalled)) {
    TServiceStatus status;
    if (!GetStatus(status)) return false;
    if (status.CurrentState != update_client::kServiceStopped) {
      if (!Stop()) return false;
      stopped_here = true;
    }
  }
  if (const int error = platform::ReplaceFileByCopy(aCopyFromLocation, fExePath); error != 0) {
    // A failed copy leaves the old executable whole, so a service stopped for it runs again
    // on that one rather than staying down until the next system start. The copy's failure
    // stays the error to report.
    if (stopped_here) Start();
    HandleError(error, "ReplaceExe", "CopyFile", "");
    return false;
  }
  // The executable exists now, whether or not it did when this object was made.
  fErrors.Exclude(seFileNotFound);
  return true;
}

}  // namespace update_installer
