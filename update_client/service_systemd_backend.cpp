/*
 * Answers the service calls by running systemctl and reading its exit code and output, and
 * installs a service by writing a unit file for it. Each operation starts with Query, which turns
 * the unit's load state and active state into a result; requests that change something then go
 * through RunSystemctl. Install and Delete also change the unit file itself, so they need a
 * daemon-reload afterwards for systemd to read its unit files again.
 */
#include "update_client/service_systemd_backend.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/environment_switches.h"
#include "platform/exception.h"
#include "platform/file_util.h"
#include "platform/processes.h"

namespace update_client::systemd_backend {

namespace {

constexpr char kSystemctl[] = "systemctl";
constexpr char kDefaultUnitDir[] = "/etc/systemd/system";

ServiceQueryResult Failed(ServiceCall call, int error) {
  return {false, call, error};
}

// Where installed units are written.
std::string UnitDir() {
  std::string dir = platform::SwitchValue(platform::EnvironmentSwitch::kSystemdUnitDir);
  return !dir.empty() ? dir : kDefaultUnitDir;
}

std::string UnitFile(const std::string& aServiceName) {
  return UnitDir() + "/" + UnitName(aServiceName);
}

// A request that changes something: it may never wait for a password nobody types.
platform::ProgramOutput RunSystemctl(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "--no-ask-password");
  return platform::RunProgramForOutput(kSystemctl, arguments);
}

// The failure of a request systemctl ran for: the error of its start, or EIO for a refusal.
ServiceQueryResult Refused(ServiceCall call, const platform::ProgramOutput& ran) {
  return Failed(call, ran.Ran() ? EIO : ran.start_error);
}

bool Succeeded(const platform::ProgramOutput& ran) {
  return ran.Ran() && ran.exit_code == 0;
}

// The state code of an active state; 0 for one without.
uint32_t StateCode(std::string_view active_state) {
  struct Entry {
    std::string_view word;
    uint32_t code;
  };
  static constexpr Entry kEntries[] = {
      {"inactive", kServiceStopped}, {"failed", kServiceStopped}, {"activating", 2},
      {"deactivating", 3},           {"active", kServiceRunning}, {"reloading", kServiceRunning},
  };
  for (const Entry& entry : kEntries)
    if (entry.word == active_state) return entry.code;
  return 0;
}

bool IsControlCharacter(char c) {
  return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

}  // namespace

// Escapes as systemd does for unit names: "/" becomes "-", so a "-" in the name must itself be
// escaped, and "a-b" gives "a\x2db.service". A dot is escaped only as the first character.
std::string UnitName(std::string_view aServiceName) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string unit;
  for (size_t i = 0; i < aServiceName.size(); ++i) {
    const auto c = static_cast<unsigned char>(aServiceName[i]);
    const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == ':' || c == '_' || (c == '.' && i > 0);
    if (kept) {
      unit += static_cast<char>(c);
    } else if (c == '/') {
      unit += '-';
    } else {
      unit += "\\x";
      unit += kHex[c >> 4];
      unit += kHex[c & 0x0F];
    }
  }
  return unit + ".service";
}

// The quotes keep a path with blanks in one piece, and the characters that systemd would interpret
// inside them are escaped or doubled: /opt/a b%c becomes "/opt/a b%%c".
std::string ExecStartValue(std::string_view aExePath) {
  std::string value = "\"";
  for (const char c : aExePath) {
    if (c == '\\' || c == '"') value += '\\';
    if (c == '%' || c == '$') value += c;  // "%%" and "$$" stand for themselves
    value += c;
  }
  return value + "\"";
}

// Takes the two properties in whichever order they come and skips other lines. Returns false when
// the load state is missing or empty, or when the active state of an installed unit has no code;
// in that second case installed is already true, which Query makes use of. For a unit that is not
// found it returns true and leaves aStatus alone.
bool ReadShowOutput(std::string_view aText, bool& installed, TServiceStatus& aStatus) {
  std::string_view load_state, active_state;
  bool has_load_state = false;
  while (!aText.empty()) {
    const size_t end = aText.find('\n');
    std::string_view line = aText.substr(0, end);
    // A last line without a newline is still handled, and the emptied text then ends the loop.
    aText = end == std::string_view::npos ? std::string_view() : aText.substr(end + 1);
    if (line.starts_with("LoadState=")) {
      // 10 is the length of "LoadState=", as 12 below is that of "ActiveState=".
      load_state = line.substr(10);
      has_load_state = true;
    } else if (line.starts_with("ActiveState=")) {
      active_state = line.substr(12);
    }
  }
  if (!has_load_state || load_state.empty()) return false;
  installed = load_state != "not-found";
  if (!installed) return true;
  aStatus = TServiceStatus{};
  aStatus.CurrentState = StateCode(active_state);
  return aStatus.CurrentState != 0;
}

ServiceQueryResult Query(const std::string& aServiceName, TServiceStatus* aStatus) {
  if (aServiceName.empty()) return Failed(ServiceCall::kOpenService, EINVAL);
  const platform::ProgramOutput ran = platform::RunProgramForOutput(
      kSystemctl,
      {"show", "--property=LoadState", "--property=ActiveState", UnitName(aServiceName)});
  if (!ran.Ran()) return Failed(ServiceCall::kOpenManager, ran.start_error);
  // show also succeeds for an unknown unit and reports it as "not-found", so any other exit code
  // is taken to mean that the manager did not answer.
  if (ran.exit_code != 0) return Failed(ServiceCall::kOpenManager, ECONNREFUSED);
  bool installed = false;
  TServiceStatus status;
  const bool read = ReadShowOutput(ran.output, installed, status);
  if (read && !installed) return Failed(ServiceCall::kOpenService, ENOENT);
  // For a mere existence check an active state without a code does no harm: the unit is there.
  if (aStatus == nullptr && installed) return {true};
  // A null aStatus does not get past this line: an installed unit returned just above, and one
  // that is not installed either returned ENOENT or was not read.
  if (!read) return Failed(ServiceCall::kQueryStatus, EBADMSG);
  *aStatus = status;
  return {true};
}

ServiceQueryResult Install(const std::string& aServiceName, const std::string& aExePath) {
  ServiceQueryResult result = Query(aServiceName, nullptr);
  if (result.ok) return Failed(ServiceCall::kCreateService, EEXIST);
  // Only a definite ENOENT lets the installation go on; when the manager could not be asked, its
  // error is returned.
  if (result.failed_call != ServiceCall::kOpenService || result.error != ENOENT) return result;
  // The name is written into the unit file: one that would read as more than itself is refused.
  if (!IsPlainServiceName(aServiceName)) return Failed(ServiceCall::kCreateService, EINVAL);
  // A line break in the path would end the ExecStart line and add lines of its own to the unit
  // file.
  for (const char c : aExePath)
    if (IsControlCharacter(c)) return Failed(ServiceCall::kCreateService, EINVAL);
  if (aExePath.empty()) return Failed(ServiceCall::kCreateService, EINVAL);
  // A file left there by hand is not overwritten, even while systemd does not know it yet.
  const std::string unit_file = UnitFile(aServiceName);
  if (::access(unit_file.c_str(), F_OK) == 0) return Failed(ServiceCall::kCreateService, EEXIST);

  // Type=exec: the start fails when the executable cannot be run, as a service start should.
  const std::string executable = std::filesystem::absolute(aExePath).lexically_normal().string();
  // The path was made absolute because systemd does not run the unit in the caller's working
  // folder: "bin/../app" given in /opt is written as /opt/app. The WantedBy line is what enable
  // acts on, linking the unit to a target reached at system start.
  const std::string unit = "[Unit]\nDescription=" + aServiceName +
                           "\n\n[Service]\nType=exec\nExecStart=" + ExecStartValue(executable) +
                           "\n\n[Install]\nWantedBy=multi-user.target\n";
  try {
    platform::SaveFileAtomically(unit_file, unit);
  } catch (const platform::Exception&) {
    return Failed(ServiceCall::kCreateService, errno != 0 ? errno : EIO);
  }
  // The reload comes first so that systemd knows the new unit file before enable. If it fails,
  // enable is skipped and ran keeps the failed reload.
  platform::ProgramOutput ran = RunSystemctl({"daemon-reload"});
  if (Succeeded(ran)) ran = RunSystemctl({"--quiet", "enable", UnitName(aServiceName)});
  if (!Succeeded(ran)) {
    // Nothing half installed stays behind.
    ::unlink(unit_file.c_str());
    // The output of this reload is dropped, so ran still describes the request that failed.
    RunSystemctl({"daemon-reload"});
    return Refused(ServiceCall::kCreateService, ran);
  }
  return {true};
}

ServiceQueryResult Start(const std::string& aServiceName) {
  TServiceStatus status;
  const ServiceQueryResult result = Query(aServiceName, &status);
  if (!result.ok) return result;
  if (status.CurrentState != kServiceStopped) return Failed(ServiceCall::kStartService, EBUSY);
  // Without --no-block systemctl waits for the start job to finish, so a failed start shows in its
  // exit code.
  const platform::ProgramOutput ran = RunSystemctl({"start", UnitName(aServiceName)});
  if (!Succeeded(ran)) return Refused(ServiceCall::kStartService, ran);
  return {true};
}

ServiceQueryResult Stop(const std::string& aServiceName) {
  TServiceStatus status;
  const ServiceQueryResult result = Query(aServiceName, &status);
  if (!result.ok) return result;
  if (status.CurrentState == kServiceStopped) return Failed(ServiceCall::kControlService, ESRCH);
  // StateCode does not produce the paused code, so only a running unit gets past here; codes 2 and
  // 3, starting and stopping, are refused.
  if (status.CurrentState != kServiceRunning) return Failed(ServiceCall::kControlService, EBUSY);
  const platform::ProgramOutput ran = RunSystemctl({"stop", UnitName(aServiceName)});
  if (!Succeeded(ran)) return Refused(ServiceCall::kControlService, ran);
  return {true};
}

// Does not stop a running service: disable without --now only removes the links that start it with
// the system.
ServiceQueryResult Delete(const std::string& aServiceName) {
  const ServiceQueryResult result = Query(aServiceName, nullptr);
  if (!result.ok) return result;
  const std::string unit_file = UnitFile(aServiceName);
  // Only a unit whose file lies in UnitDir can be deleted; one that systemd loaded from another
  // folder is refused.
  if (::access(unit_file.c_str(), F_OK) != 0) return Failed(ServiceCall::kDeleteService, EPERM);
  // disable needs the unit file in place, so it runs before the unlink, and a failure here leaves
  // the file untouched. The reload comes last, so that systemd notices the file is gone.
  platform::ProgramOutput ran = RunSystemctl({"--quiet", "disable", UnitName(aServiceName)});
  if (!Succeeded(ran)) return Refused(ServiceCall::kDeleteService, ran);
  if (::unlink(unit_file.c_str()) != 0) return Failed(ServiceCall::kDeleteService, errno);
  ran = RunSystemctl({"daemon-reload"});
  if (!Succeeded(ran)) return Refused(ServiceCall::kDeleteService, ran);
  return {true};
}

}  // namespace update_client::systemd_backend
