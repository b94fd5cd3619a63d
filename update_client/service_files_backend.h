#pragma once
// The service manager's backend for tests and machines without systemd: a folder of state
// files. The folder holds one file per installed service, named by
// SafeFileName(service name) + ".state", whose one word is its state ("stopped",
// "start-pending", "stop-pending", "running", "continue-pending", "pause-pending", "paused"),
// and beside it the service's configuration, SafeFileName(service name) + ".service", with the
// lines "executable=<path>" and "start=auto". This backend has no process to wait for: a start or
// stop it accepts is reported done at once.

#include <string>

#include "update_client/service_manager.h"

namespace update_client::files_backend {

// The calls of service_manager.h, on the services of the folder dir.
ServiceQueryResult Query(const std::string& dir, const std::string& aServiceName,
                         TServiceStatus* aStatus);
ServiceQueryResult Install(const std::string& dir, const std::string& aServiceName,
                           const std::string& aExePath);
ServiceQueryResult Start(const std::string& dir, const std::string& aServiceName);
ServiceQueryResult Stop(const std::string& dir, const std::string& aServiceName);
ServiceQueryResult Delete(const std::string& dir, const std::string& aServiceName);

}  // namespace update_client::files_backend
