/*
 * Plays a service manager on a folder of small text files: a service is installed when its state
 * file exists, and the first line of that file is its state. Each operation goes through
 * OpenService first, which checks the folder and derives both paths, then reads what it needs and
 * changes the state by replacing the state file. Nothing is kept in memory between calls, so each
 * call sees what the files hold at that moment. A failure comes back as an errno value paired with
 * the service call it counts against.
 */
#include "update_client/service_files_backend.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string_view>

#include "platform/exception.h"
#include "platform/file_util.h"
#include "update_client/safe_file_name.h"

namespace update_client::files_backend {

namespace {

// The order matters: a word's index plus one is its state code, so "stopped" is 1, "running" at
// index 3 is 4 and "paused" is 7. ReadState and StateWord both rely on it.
constexpr std::array<std::string_view, 7> kStateWords = {
    "stopped",          "start-pending", "stop-pending", "running",
    "continue-pending", "pause-pending", "paused"};

constexpr uint32_t kServicePaused = 7;
constexpr std::string_view kExecutableKey = "executable=";

ServiceQueryResult Failed(ServiceCall call, int error) {
  return {false, call, error};
}

// A failure of a step inside an operation counts as a failure of the operation's own call.
ServiceQueryResult AsCall(ServiceQueryResult result, ServiceCall call) {
  result.failed_call = call;
  return result;
}

struct ServiceFiles {
  std::string state;
  std::string config;
};

// Opens the manager (the folder) and the service (its state file).
ServiceQueryResult OpenService(const std::string& dir, const std::string& aServiceName,
                               ServiceFiles& files) {
  struct stat info {};
  if (stat(dir.c_str(), &info) != 0) return Failed(ServiceCall::kOpenManager, errno);
  if (!S_ISDIR(info.st_mode)) return Failed(ServiceCall::kOpenManager, ENOTDIR);

  const std::string file_name = SafeFileName(aServiceName);
  // Without this check an empty name would lead to the paths dir + "/.state" and dir +
  // "/.service".
  if (file_name.empty()) return Failed(ServiceCall::kOpenService, EINVAL);
  const std::string base = dir + "/" + file_name;
  files.state = base + ".state";
  files.config = base + ".service";
  if (stat(files.state.c_str(), &info) != 0) return Failed(ServiceCall::kOpenService, errno);
  // A folder under the state file's name counts as no service, with the same ENOENT that a missing
  // file gives.
  if (!S_ISREG(info.st_mode)) return Failed(ServiceCall::kOpenService, ENOENT);
  return {true};
}

// The first short line of a small file, trimmed of blanks. Read with the plain calls into the
// stack: a file stream would allocate its own buffer twice the size of the line's for each read.
bool ReadShortLine(const std::string& path, std::string& line, int& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = errno != 0 ? errno : EIO;
    return false;
  }
  char buffer[4096];
  size_t got = 0;
  // read may return fewer bytes than asked for or be interrupted by a signal, so it is repeated
  // until the buffer is full or nothing more comes.
  while (got < sizeof buffer) {
    const ssize_t n = ::read(fd, buffer + got, sizeof buffer - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  std::string_view text(buffer, got);
  // Without a newline find returns npos, and substr then keeps the whole text.
  text = text.substr(0, text.find('\n'));
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  line = std::string(text);
  return true;
}

// The state code (1 .. 7) of a state file.
bool ReadState(const std::string& path, uint32_t& state, ServiceQueryResult& result) {
  std::string word;
  int error = 0;
  if (!ReadShortLine(path, word, error)) {
    result = Failed(ServiceCall::kQueryStatus, error);
    return false;
  }
  for (size_t i = 0; i < kStateWords.size(); ++i) {
    if (word == kStateWords[i]) {
      state = static_cast<uint32_t>(i + 1);
      return true;
    }
  }
  // A word outside the table, or an empty file, is an error of its own and is not mapped to a
  // state.
  result = Failed(ServiceCall::kQueryStatus, EBADMSG);
  return false;
}

// The state must be 1 to 7, because state - 1 indexes the table unchecked: kServiceRunning, 4,
// gives "running" and a newline.
std::string StateWord(uint32_t state) {
  return std::string(kStateWords[state - 1]) + "\n";
}

// Looks at the first line only, which is where Install puts the path: "executable=/opt/app" gives
// "/opt/app". ReadShortLine has already trimmed blanks at the end of the line, so they are not
// part of the result.
bool ReadExecutable(const std::string& config, std::string& executable,
                    ServiceQueryResult& result) {
  std::string line;
  int error = 0;
  if (!ReadShortLine(config, line, error)) {
    result = Failed(ServiceCall::kQueryStatus, error);
    return false;
  }
  if (!line.starts_with(kExecutableKey)) {
    result = Failed(ServiceCall::kQueryStatus, EBADMSG);
    return false;
  }
  executable = line.substr(kExecutableKey.size());
  return true;
}

// 0 when the path names a program file, else why not.
int ProgramFileError(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return errno;
  if (!S_ISREG(info.st_mode)) return EISDIR;
  if (access(path.c_str(), X_OK) != 0) return EACCES;
  return 0;
}

// Written beside and renamed over the old file, so a reader never sees half a state.
bool WriteSmallFile(const std::string& path, const std::string& text, ServiceQueryResult& result) {
  try {
    platform::SaveFileAtomically(path, text);
    return true;
  } catch (const platform::Exception&) {
    // EIO stands in when errno is 0, so that a failed result does not carry an error of 0.
    result = Failed(ServiceCall::kQueryStatus, errno != 0 ? errno : EIO);
    return false;
  }
}

}  // namespace

// With a null aStatus only the existence of the service is checked and the state file is not read.
// Otherwise *aStatus is written only once the state is known, so a failure leaves it as it was.
ServiceQueryResult Query(const std::string& dir, const std::string& aServiceName,
                         TServiceStatus* aStatus) {
  ServiceFiles files;
  ServiceQueryResult result = OpenService(dir, aServiceName, files);
  if (!result.ok || aStatus == nullptr) return result;
  uint32_t state = 0;
  if (!ReadState(files.state, state, result)) return result;
  *aStatus = TServiceStatus{};
  aStatus->CurrentState = state;
  return {true};
}

ServiceQueryResult Install(const std::string& dir, const std::string& aServiceName,
                           const std::string& aExePath) {
  ServiceFiles files;
  ServiceQueryResult result = OpenService(dir, aServiceName, files);
  if (result.ok) return Failed(ServiceCall::kCreateService, EEXIST);
  // Here the failure of OpenService is the wanted outcome: only a missing state file lets the
  // installation go on, while a folder that cannot be opened or an empty name is returned as it
  // is.
  if (result.failed_call != ServiceCall::kOpenService || result.error != ENOENT) return result;
  // A line break in the path would end the "executable=" line early and turn the rest into a line
  // of its own.
  if (aExePath.find('\n') != std::string::npos) return Failed(ServiceCall::kCreateService, EINVAL);
  // The configuration first: a service whose state file exists is installed.
  const std::string config = std::string(kExecutableKey) + aExePath + "\nstart=auto\n";
  // If the first write fails the second is not tried; either way the configuration is removed
  // again, so that it does not stay behind without a state file.
  if (!WriteSmallFile(files.config, config, result) ||
      !WriteSmallFile(files.state, StateWord(kServiceStopped), result)) {
    ::unlink(files.config.c_str());
    // WriteSmallFile reports kQueryStatus, so the result is renamed to the operation the caller
    // asked for.
    result.failed_call = ServiceCall::kCreateService;
    return result;
  }
  return {true};
}

// All checks come before the only write, so a refused start leaves the state file as it was.
ServiceQueryResult Start(const std::string& dir, const std::string& aServiceName) {
  ServiceFiles files;
  ServiceQueryResult result = OpenService(dir, aServiceName, files);
  if (!result.ok) return result;
  uint32_t state = 0;
  if (!ReadState(files.state, state, result)) return AsCall(result, ServiceCall::kStartService);
  if (state != kServiceStopped) return Failed(ServiceCall::kStartService, EBUSY);
  std::string executable;
  if (!ReadExecutable(files.config, executable, result))
    return AsCall(result, ServiceCall::kStartService);
  if (const int error = ProgramFileError(executable); error != 0)
    return Failed(ServiceCall::kStartService, error);
  if (!WriteSmallFile(files.state, StateWord(kServiceRunning), result))
    return AsCall(result, ServiceCall::kStartService);
  return {true};
}

ServiceQueryResult Stop(const std::string& dir, const std::string& aServiceName) {
  ServiceFiles files;
  ServiceQueryResult result = OpenService(dir, aServiceName, files);
  if (!result.ok) return result;
  uint32_t state = 0;
  if (!ReadState(files.state, state, result)) return AsCall(result, ServiceCall::kControlService);
  if (state == kServiceStopped) return Failed(ServiceCall::kControlService, ESRCH);
  // The pending states 2, 3, 5 and 6 end here.
  if (state != kServiceRunning && state != kServicePaused)
    return Failed(ServiceCall::kControlService, EBUSY);
  if (!WriteSmallFile(files.state, StateWord(kServiceStopped), result))
    return AsCall(result, ServiceCall::kControlService);
  return {true};
}

ServiceQueryResult Delete(const std::string& dir, const std::string& aServiceName) {
  ServiceFiles files;
  ServiceQueryResult result = OpenService(dir, aServiceName, files);
  if (!result.ok) return result;
  // The state file goes first because it alone makes the service installed; if it cannot be
  // removed, the configuration stays with it.
  if (::unlink(files.state.c_str()) != 0) return Failed(ServiceCall::kDeleteService, errno);
  ::unlink(files.config.c_str());  // gone with the state file: the service is no more
  return {true};
}

}  // namespace update_client::files_backend
