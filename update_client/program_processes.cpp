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
  return CountRunningProcesses(ExePath) > 0;
}

int32_t CountRunningProcesses(const std::string& ExePath) {
  const std::string name = FileName(GetLongPath(ExePath));
  int32_t count = 0;
  for (const platform::RunningProgram& program : platform::ListRunningPrograms()) {
    // A process may have ended since the list was taken: every match is asked again.
    if (platform::AnsiSameText(FileName(program.path), name) &&
        platform::ProcessExecutablePath(program.pid).has_value())
      ++count;
  }
  return count;
}

}  // namespace update_client
