/*
 * Reads the update client's machine values from the registry and builds the program paths and the
 * autostart command line on the install folder, which is asked for anew on each call.
 */
#include "update_client/update_registry.h"

#include "platform/registry.h"
#include "program_base/installation.h"

namespace update_client {

namespace {

constexpr const char* kBrimlowKey = "Software\\Brimlow\\";
constexpr const char* kRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const char* kAutoStartValue = "Brimlow Update";

platform::TDateTime ReadDateTime(const char* Name) {
  return platform::ReadRegistryDouble(kBrimlowKey, Name).value_or(0);
}

}  // namespace

std::string GetInstallDir() {
  std::string dir;
  program_base::GetInstallDir(dir);
  return dir;
}

std::string GetClientExePath() {
  return GetInstallDir() + "Updora";
}

std::string GetInstallerExePath() {
  return GetInstallDir() + "Relvane";
}

std::string GetAutoStartCommandLine() {
  // The quotes keep a path with spaces together as one argument.
  return "\"" + GetClientExePath() + "\" -autostart";
}

void ReadClientAutoStart(TUpdateSettings& Settings) {
  const std::optional<std::string> command = platform::ReadRegistryString(kRunKey, kAutoStartValue);
  // The whole command line is compared, so an entry that points to another folder or lacks the
  // switch reads as false.
  Settings.ClientAutoStart = command.has_value() && *command == GetAutoStartCommandLine();
}

platform::TDateTime GetLastUpdateCheck() {
  return ReadDateTime("LastUpdateCheck");
}

platform::TDateTime GetLastUpdateInstalled() {
  return ReadDateTime("LastUpdateInstalled");
}

}  // namespace update_client
