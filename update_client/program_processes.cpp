#include "update_client/program_processes.h"

#include <filesystem>
#include <system_error>

#include "platform/processes.h"
#include "platform/text_compare.h"

namespace update_client {

namespace {

std::string FileName(const std::string& Path) {
  return std::filesystem::path(Path).filename().string();
}

}  // namespace

std::string GetLongPath(const std::string& Path) {
  std::error_code error;
  std::filesystem::path long_path = std::filesystem::canonical(Path, error);
  return error ? Path : long_path.string();
}

bool IsProgramRunning(const std::string& ExePath) {
  const std::string name = FileName(GetLongPath(ExePath));
  for (const platform::RunningProgram& program : platform::ListRunningPrograms()) {
    // A process may have ended since the list was taken; another one of the same name may
    // still run, so every match is asked before the answer is no.
    if (platform::AnsiSameText(FileName(program.path), name) &&
        platform::ProcessExecutablePath(program.pid).has_value())
      return true;
  }
  return false;
}

}  // namespace update_client
