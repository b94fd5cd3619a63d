#pragma once
// The installer's command line. Parameters by position, the first compared exactly:
//   -service <service name> <service executable> <new executable>   replace and start
//   -client <client executable> <new client executable> [-user]      restart the client
// Anything else does nothing.

#include <chrono>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace update_installer {

// Exit codes: the work was done (or there was none), a step failed, the parameters of a known
// action were incomplete, an exception ended the run.
enum ExitCode : int {
  kExitDone = 0,
  kExitFailed = 1,
  kExitUsage = 2,
  kExitException = 3,
};

// How the run's steps are carried out; tests replace the waits.
struct InstallerHooks {
  std::function<void(std::chrono::milliseconds)> client_sleep;  // empty: really sleep
};

// Dispatches the parameters (without the program path). Failures and usage errors are written
// to aErr.
int DispatchCommandLine(const std::vector<std::string>& aParameters, std::ostream& aErr,
                        const InstallerHooks& aHooks = {});

// Runs aBody; an exception that escapes it is written to aOut as one line,
// "<class name>: <message>", and answers kExitException.
int RunReportingExceptions(const std::function<int()>& aBody, std::ostream& aOut);

}  // namespace update_installer
