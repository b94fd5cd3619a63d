#include "update_installer/command_line.h"

#include <ostream>

#include "platform/exception.h"
#include "update_installer/client_updater.h"
#include "update_installer/service_updater.h"

namespace update_installer {

namespace {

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
