// The service manager's readers on any bytes. An even first byte: the rest, up to the first
// zero byte, is the state file of the service "svc" in a service folder of this process's own
// and what follows its configuration file; the client's view (TServiceInfo) and a start and a
// stop run over them. An odd first byte: the rest is what "systemctl show" printed. Every state
// read is one of the manager's; nothing may escape or crash.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/environment_switches.h"
#include "update_client/service_manager.h"
#include "update_client/service_state.h"
#include "update_client/service_systemd_backend.h"

namespace {

// Every input writes the two files and a start and a stop replace the state file, each write
// synced to disk: on a disk that costs milliseconds per input, so the folder lies in memory
// (/dev/shm) where the system has it, and in the temporary folder otherwise.
std::filesystem::path FolderParent() {
  std::error_code error;
  if (std::filesystem::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0)
    return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

const std::string& ServiceFolder() {
  static const std::string folder = [] {
    const std::filesystem::path path =
        FolderParent() / ("brimlow-service-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    setenv(platform::SwitchName(platform::EnvironmentSwitch::kServiceDir).data(), path.c_str(), 1);
    // Gone with the process: the folder is only this run's, and in memory it holds memory.
    std::atexit([] {
      std::error_code error;
      const std::string dir = platform::SwitchValue(platform::EnvironmentSwitch::kServiceDir);
      if (!dir.empty()) std::filesystem::remove_all(dir, error);
    });
    return path.string();
  }();
  return folder;
}

void WriteFile(const std::string& path, std::string_view bytes) {
  if (FILE* out = std::fopen(path.c_str(), "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace update_client;
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  if ((data[0] & 1) != 0) {
    bool installed = false;
    TServiceStatus status;
    if (systemd_backend::ReadShowOutput(rest, installed, status) && installed &&
        (status.CurrentState < kServiceStopped || status.CurrentState > kServiceRunning))
      std::abort();
    return 0;
  }
  const size_t split = std::min(rest.find('\0'), rest.size());
  WriteFile(ServiceFolder() + "/svc.state", rest.substr(0, split));
  WriteFile(ServiceFolder() + "/svc.service", rest.substr(std::min(split + 1, rest.size())));
  TServiceInfo info("svc");
  if (info.GetState() > ssPaused) std::abort();
  info.IsRunning();
  StartService("svc");
  StopService("svc");
  TServiceStatus status;
  if (QueryService("svc", &status).ok &&
      (status.CurrentState < kServiceStopped || status.CurrentState > 7))
    std::abort();
  return 0;
}
