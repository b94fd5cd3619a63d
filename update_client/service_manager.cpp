/*
 * Passes each service call on to one of two backends, chosen anew on every call by the service
 * folder switch, with arguments and results unchanged. It also holds the texts for failed calls
 * and the rule for service names, which measures a name by the unit name that the systemd backend
 * would make of it.
 */
#include "update_client/service_manager.h"

#include <cstdlib>
#include <optional>

#include "platform/environment_switches.h"
#include "update_client/service_files_backend.h"
#include "update_client/service_systemd_backend.h"

namespace update_client {

namespace {

// The folder of the file backend, when it is chosen.
std::optional<std::string> ServiceFolder() {
  // An empty value counts as not set, so the file backend is not called with an empty folder.
  std::string dir = platform::SwitchValue(platform::EnvironmentSwitch::kServiceDir);
  if (dir.empty()) return std::nullopt;
  return dir;
}

}  // namespace

const char* ServiceCallName(ServiceCall call) {
  switch (call) {
    case ServiceCall::kOpenManager:
      return "OpenSCManager";
    case ServiceCall::kOpenService:
      return "OpenService";
    case ServiceCall::kQueryStatus:
      return "QueryServiceStatus";
    case ServiceCall::kCreateService:
      return "CreateService";
    case ServiceCall::kStartService:
      return "StartService";
    case ServiceCall::kControlService:
      return "ControlService";
    case ServiceCall::kDeleteService:
      return "DeleteService";
  }
  // Reached only by a value that is none of the enumerators, such as one made by a cast.
  return "";
}

bool IsPlainServiceName(std::string_view aServiceName) {
  constexpr size_t kLongestUnitName = 255;
  if (aServiceName.empty() || aServiceName.front() == ' ' || aServiceName.back() == ' ')
    return false;
  for (const char c : aServiceName) {
    // A byte from 0x80 up fails either way: as a negative number where char is signed, by the
    // upper bound where it is not.
    const bool printable = c >= 0x20 && c < 0x7F;
    if (!printable || std::string_view("\\\"'%/").find(c) != std::string_view::npos) return false;
  }
  // The length counts after escaping, where a blank takes four characters: "My App" becomes
  // "My\x20App.service", 17 characters instead of 6.
  return systemd_backend::UnitName(aServiceName).size() <= kLongestUnitName;
}

ServiceQueryResult QueryService(const std::string& aServiceName, TServiceStatus* aStatus) {
  if (const auto dir = ServiceFolder()) return files_backend::Query(*dir, aServiceName, aStatus);
  return systemd_backend::Query(aServiceName, aStatus);
}

ServiceQueryResult InstallService(const std::string& aServiceName, const std::string& aExePath) {
  if (const auto dir = ServiceFolder()) return files_backend::Install(*dir, aServiceName, aExePath);
  return systemd_backend::Install(aServiceName, aExePath);
}

ServiceQueryResult StartService(const std::string& aServiceName) {
  if (const auto dir = ServiceFolder()) return files_backend::Start(*dir, aServiceName);
  return systemd_backend::Start(aServiceName);
}

ServiceQueryResult StopService(const std::string& aServiceName) {
  if (const auto dir = ServiceFolder()) return files_backend::Stop(*dir, aServiceName);
  return systemd_backend::Stop(aServiceName);
}

ServiceQueryResult DeleteService(const std::string& aServiceName) {
  if (const auto dir = ServiceFolder()) return files_backend::Delete(*dir, aServiceName);
  return systemd_backend::Delete(aServiceName);
}

}  // namespace update_client
