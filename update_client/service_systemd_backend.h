#pragma once
// The service manager's backend on a systemd machine: every call runs the systemctl program
// found on PATH. A service is the system unit "<escaped name>.service"; it counts as installed
// while systemd knows the unit (its load state is anything but "not-found"). Installing writes
// the unit file into BRIMLOW_SYSTEMD_UNIT_DIR (default /etc/systemd/system), reloads systemd and
// enables the unit; deleting disables it, removes that file and reloads. Units the system
// brought along elsewhere are not ours to delete.
//
// systemctl start and stop wait until systemd has done the job, so a state read afterwards is
// final: a status has no check point and no wait hint. The states map from the unit's active
// state: "active" and "reloading" are running, "inactive" and "failed" stopped, "activating" a
// pending start and "deactivating" a pending stop. Failures name the step like the system
// functions: systemctl that does not run or does not answer a query (no systemd as the init
// system) fails OpenSCManager, with the error of the start or ECONNREFUSED; an unknown unit
// fails OpenService with ENOENT; a request systemctl refuses fails its own call with EIO.

#include <string>
#include <string_view>

#include "update_client/service_manager.h"

namespace update_client::systemd_backend {

// The unit of a service: its name escaped as systemd escapes unit names (ASCII letters,
// digits, ":", "_" and a "." that is not the first character are kept, "/" becomes "-", every
// other byte "\xNN") and ".service" appended.
std::string UnitName(std::string_view aServiceName);

// The unit file's ExecStart value for an executable: the path in double quotes with "\", """,
// "%" and "$" escaped, so that systemd runs exactly that file with no arguments.
std::string ExecStartValue(std::string_view aExePath);

// What "systemctl show --property=LoadState --property=ActiveState" printed: installed is
// whether the unit is known; aStatus (when installed) gets the state code. False when the
// text lacks a load state or names an active state without a code.
bool ReadShowOutput(std::string_view aText, bool& installed, TServiceStatus& aStatus);

// The calls of service_manager.h.
ServiceQueryResult Query(const std::string& aServiceName, TServiceStatus* aStatus);
ServiceQueryResult Install(const std::string& aServiceName, const std::string& aExePath);
ServiceQueryResult Start(const std::string& aServiceName);
ServiceQueryResult Stop(const std::string& aServiceName);
ServiceQueryResult Delete(const std::string& aServiceName);

}  // namespace update_client::systemd_backend
