/*
 * Answers questions about one named service, with a set of errors deciding whether the service
 * manager is asked at all. The constructor looks the service up once, and IsInstalled asks again
 * and adds or removes seNotInstalled. The state methods go through GetStatus, which asks only
 * while the set holds nothing but seFileNotFound. So when a missing service has been installed
 * since, IsInstalled must run again before the state methods can see it.
 */
#include "update_client/service_state.h"

namespace update_client {

namespace {

constexpr uint32_t kStateRunning = 4;

bool IsBlankOnly(const std::string& text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) > ' ') return false;
  return true;
}

}  // namespace

TServiceInfo::TServiceInfo(const std::string& aServiceName) : fName(aServiceName) {
  SetRaiseExceptions(false);
  // An empty name counts as blank too. Such a name is not looked up here, so fManagerReachable
  // keeps its initial true.
  if (IsBlankOnly(fName)) fErrors.Include(seInvalidName);
  if (fErrors.Empty()) IsInstalled();
}

bool TServiceInfo::IsInstalled() {
  bool installed = false;
  // seNotInstalled does not block the query, so a service that was missing earlier can still be
  // found; seInvalidName does.
  if (!fErrors.HoldsOtherThan(seNotInstalled, seFileNotFound)) {
    const ServiceQueryResult result = QueryService(fName, nullptr);
    installed = result.ok;
    // A missing service is still an answer from the manager; only a failure to open the manager
    // counts as unreachable.
    fManagerReachable = result.ok || result.failed_call != ServiceCall::kOpenManager;
    if (!result.ok)
      HandleError(result.error, "IsInstalled", ServiceCallName(result.failed_call), "");
  }
  if (installed)
    fErrors.Exclude(seNotInstalled);
  else
    fErrors.Include(seNotInstalled);
  return installed;
}

bool TServiceInfo::GetStatus(TServiceStatus& aStatus) {
  if (fErrors.HoldsOtherThan(seFileNotFound)) return false;
  const ServiceQueryResult result = QueryService(fName, &aStatus);
  if (!result.ok) HandleError(result.error, "GetStatus", ServiceCallName(result.failed_call), "");
  return result.ok;
}

int32_t TServiceInfo::GetStateCode() {
  TServiceStatus status;
  if (!GetStatus(status)) return -1;
  return static_cast<int32_t>(status.CurrentState);
}

TServiceState TServiceInfo::GetState() {
  if (fErrors.HoldsOtherThan(seFileNotFound))
    return fErrors.Contains(seNotInstalled) ? ssNotInstalled : ssUnknown;
  switch (GetStateCode()) {
    // -1 means that GetStatus failed, and 0 is a status without a state code.
    case -1:
    case 0:
      return ssError;
    case 1:
      return ssStopped;
    case 2:
      return ssStartPending;
    case 3:
      return ssStopPending;
    case 4:
      return ssRunning;
    case 5:
      return ssContinuePending;
    case 6:
      return ssPausePending;
    case 7:
      return ssPaused;
    default:
      return ssUnknown;
  }
}

// A status that cannot be read gives -1, so the answer is then false as well.
bool TServiceInfo::IsRunning() {
  return GetStateCode() == static_cast<int32_t>(kStateRunning);
}

std::string TServiceInfo::GetStateString() {
  return ServiceStateToString(GetState());
}

std::string TServiceInfo::ServiceStateToString(TServiceState aState) {
  switch (aState) {
    case ssUnknown:
      return "UNKNOWN";
    case ssError:
      return "ERROR";
    case ssNotInstalled:
      return "NOT INSTALLED";
    case ssStopped:
      return "SERVICE_STOPPED";
    // The one state without a text of its own gets the name of its state code.
    case ssStartPending:
      return "SERVICE_START_PENDING";
    case ssStopPending:
      return "SERVICE_STOP_PENDING";
    case ssRunning:
      return "SERVICE_RUNNING";
    case ssContinuePending:
      return "SERVICE_CONTINUE_PENDING";
    case ssPausePending:
      return "SERVICE_PAUSE_PENDING";
    case ssPaused:
      return "SERVICE_PAUSED";
  }
  return "N/A";
}

}  // namespace update_client
