#include "update_installer/command_line.h"

#include <ostream>

#include "platform/exception.h"
#include "update_client/service_manager.h"
#include "update_installer/client_updater.h"
#include "update_installer/service_updater.h"

namespace update_installer {

namespace {

// A parameter as a usage message may show it: printable ASCII as it is, a backslash doubled,
// every other byte as "\xNN", so that the message stays one line and shows what was given.
std::string Shown(const std::string& parameter) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string shown;
  for (const char c : parameter) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\') {
      shown += "\\\\";
    } else if (byte >= 0x20 && byte < 0x7F) {
      shown += c;
    } else {
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 0x0F];
    }
  }
  return shown;
}

// The parameter at a position, empty when it was not given.
std::string Parameter(const std::vector<std::string>& parameters, size_t position) {
  return position < parameters.size() ? parameters[position] : std::string();
}

int UpdateService(const std::vector<std::string>& parameters, std::ostream& err) {
  TServiceUpdater updater;
  updater.SetServiceName(Parameter(parameters, 1));
  updater.SetServiceExePath(Parameter(parameters, 2));
  updater.SetServiceExePathTemp(Parameter(parameters, 3));
  if (updater.GetServiceName().empty() || updater.GetServiceExePath().empty() ||
      updater.GetServiceExePathTemp().empty()) {
    err << "-service needs the service name, the path of its executable and the path of the "
           "new executable.\n";
    return kExitUsage;
  }
  // Refused before anything is stopped or written: the name goes into the service's unit file.
  if (!update_client::IsPlainServiceName(updater.GetServiceName())) {
    err << "-service refuses the service name \"" << Shown(updater.GetServiceName())
        << "\": a service name is printable ASCII without \\ \" ' % or /, without a blank at "
           "either end, and at most as long as a unit's name may be.\n";
    return kExitUsage;
  }
  if (updater.Update()) return kExitDone;
  err << updater.GetFailure() << "\n";
  return kExitFailed;
}

int UpdateClient(const std::vector<std::string>& parameters, std::ostream& err,
                 const InstallerHooks& hooks) {
  TClientUpdater updater;
  updater.SetClientPath(Parameter(parameters, 1));
  updater.SetClientPathTemp(Parameter(parameters, 2));
  updater.SetStartedByUserParam(Parameter(parameters, 3));
  if (hooks.client_sleep) updater.SetSleeper(hooks.client_sleep);
  if (updater.GetClientPath().empty() || updater.GetClientPathTemp().empty()) {
    err << "-client needs the path of the client executable and the path of the new client "
           "executable.\n";
    return kExitUsage;
  }
  const bool started = updater.Update();
  if (updater.GetGaveUpWaiting()) {
    err << "The new client \"" << updater.GetClientPathTemp() << "\" was still there after "
        << TClientUpdater::kLongestWait.count() / 60000
        << " minutes; the client is started as it stands.\n";
  }
  if (started) return updater.GetGaveUpWaiting() ? kExitFailed : kExitDone;
  err << "The client \"" << updater.GetClientPath() << "\" could not be started.\n";
  return kExitFailed;
}

}  // namespace

int DispatchCommandLine(const std::vector<std::string>& aParameters, std::ostream& aErr,
                        const InstallerHooks& aHooks) {
  const std::string action = Parameter(aParameters, 0);
  if (action == "-service") return UpdateService(aParameters, aErr);
  if (action == "-client") return UpdateClient(aParameters, aErr, aHooks);
  return kExitDone;
}

int RunReportingExceptions(const std::function<int()>& aBody, std::ostream& aOut) {
  try {
    return aBody();
  } catch (const platform::Exception& e) {
    aOut << e.ClassName() << ": " << e.Message() << std::endl;
  } catch (const std::exception& e) {
    // Not one of ours, but still a reason to end with a message rather than a crash.
    aOut << "Exception: " << e.what() << std::endl;
  }
  return kExitException;
}

}  // namespace update_installer
