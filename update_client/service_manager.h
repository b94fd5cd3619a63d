#pragma once
// The little of a service manager that the update programs read: whether a service exists and
// its current state. There is no systemd here and tests run without root, so the backend is a
// folder of state files: BRIMLOW_SERVICE_DIR holds one file per installed service, named by
// SafeFileName(service name) + ".state", whose one word is its state ("stopped",
// "start-pending", "stop-pending", "running", "continue-pending", "pause-pending", "paused").
// Without BRIMLOW_SERVICE_DIR there is no service manager: opening it fails (ENOTSUP).

#include <cstdint>
#include <string>

namespace update_client {

// The service status record; CurrentState holds the state codes 1 (stopped) .. 7 (paused).
struct TServiceStatus {
  uint32_t CurrentState = 0;
};

// The step of a query that failed, named as error lines name the system functions.
enum class ServiceCall { kOpenManager, kOpenService, kQueryStatus };
const char* ServiceCallName(ServiceCall call);

struct ServiceQueryResult {
  bool ok = false;
  ServiceCall failed_call = ServiceCall::kOpenManager;  // when not ok
  int error = 0;                                        // errno of the failed step
};

// Opens the manager and the service; with aStatus also reads the service's status into it.
ServiceQueryResult QueryService(const std::string& aServiceName, TServiceStatus* aStatus);

}  // namespace update_client
