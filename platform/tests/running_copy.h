#pragma once
// A process of a test's own that runs from a file the test names: a copy of sleep, started from
// that file and ended with the helper.

#include <signal.h>

#include <filesystem>
#include <string>

#include "platform/processes.h"

namespace platform_test {

class RunningCopy {
 public:
  // Copies sleep to Path (its folders made as needed) and starts it from there.
  explicit RunningCopy(const std::filesystem::path& Path) : path_(Path.string()) {
    std::filesystem::create_directories(Path.parent_path());
    std::filesystem::copy_file(std::filesystem::canonical("/bin/sleep"), Path);
    started_ = platform::StartProgram(path_, {"600"});
  }
  ~RunningCopy() {
    if (!started_.Started()) return;
    ::kill(started_.pid, SIGKILL);
    platform::WaitForProgram(started_.pid);
  }
  RunningCopy(const RunningCopy&) = delete;
  RunningCopy& operator=(const RunningCopy&) = delete;

  const std::string& path() const { return path_; }
  // Empty when it runs; why not, when not.
  const std::string& error() const { return started_.error; }

 private:
  std::string path_;
  platform::StartResult started_;
};

}  // namespace platform_test
