#pragma once
// The little of a service manager that the update programs use: whether a service exists, its
// current state, and (for the update installer) installing, starting, stopping and deleting it.
// Two backends answer: with BRIMLOW_SERVICE_DIR set, the folder of state files of
// service_files_backend.h (tests, machines without systemd); without it, systemd through the
// systemctl program on PATH (service_systemd_backend.h).

#include <cstdint>
#include <string>
#include <string_view>

namespace update_client {

// The service status record; CurrentState holds the state codes 1 (stopped) .. 7 (paused).
struct TServiceStatus {
  uint32_t CurrentState = 0;
  uint32_t CheckPoint = 0;  // grows while a pending start or stop makes progress
  uint32_t WaitHint = 0;    // milliseconds until the next check is worth making
};

inline constexpr uint32_t kServiceStopped = 1;
inline constexpr uint32_t kServiceRunning = 4;

// The step of a query that failed, named as error lines name the system functions.
enum class ServiceCall {
  kOpenManager,
  kOpenService,
  kQueryStatus,
  kCreateService,
  kStartService,
  kControlService,
  kDeleteService,
};
const char* ServiceCallName(ServiceCall call);

struct ServiceQueryResult {
  bool ok = false;
  ServiceCall failed_call = ServiceCall::kOpenManager;  // when not ok
  int error = 0;                                        // errno of the failed step
};

// Whether a service may bear this name. The name becomes a unit's name and a value of its unit
// file, where systemd reads control characters as line ends, a backslash or a quote as escapes,
// "%" as a specifier and strips blanks at either end; "/" would make two names one unit. So a
// name is printable ASCII without any of \ " ' % / and without a blank at either end, and short
// enough that its unit's name stays within systemd's 255 characters.
bool IsPlainServiceName(std::string_view aServiceName);

// Opens the manager and the service; with aStatus also reads the service's status into it.
ServiceQueryResult QueryService(const std::string& aServiceName, TServiceStatus* aStatus);

// Installs a service that starts automatically with the system and runs aExePath as it stands;
// an existing service of that name is refused (EEXIST).
ServiceQueryResult InstallService(const std::string& aServiceName, const std::string& aExePath);

// Starts a stopped service; one that is not stopped is refused (EBUSY), and so is one whose
// executable is not a program file.
ServiceQueryResult StartService(const std::string& aServiceName);

// Sends the stop control. A running or paused service accepts it; a stopped one refuses it
// (ESRCH), and so does one that is starting or stopping (EBUSY).
ServiceQueryResult StopService(const std::string& aServiceName);

// Removes the service from the manager, whatever its state.
ServiceQueryResult DeleteService(const std::string& aServiceName);

}  // namespace update_client
