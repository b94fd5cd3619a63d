#include "update_client/program_processes.h"

#include <filesystem>
#include <system_error>

#include "platform/processes.h"

namespace update_client {

std::string GetLongPath(const std::string& Path) {
  std::error_code error;
  std::filesystem::path long_path = std::filesystem::canonical(Path, error);
  return error ? Path : long_path.string();
}

TRunningExecutables::TRunningExecutables() {
  // The paths come as the system resolved them when the programs started: absolute, links
  // resolved, and without the mark of a file replaced or deleted since.
  for (const platform::RunningProgram& program : platform::ListRunningPrograms())
    ++fCounts[program.path];
}

int32_t TRunningExecutables::Count(const std::string& ExePath) const {
  if (ExePath.empty()) return 0;
  const auto found = fCounts.find(GetLongPath(ExePath));
  return found == fCounts.end() ? 0 : found->second;
}

bool IsProgramRunning(const std::string& ExePath) {
  return TRunningExecutables().Count(ExePath) > 0;
}

}  // namespace update_client
