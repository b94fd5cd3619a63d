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

#include "update_client/service_manager.h"
#include "update_client/service_state.h"
#include "update_client/service_systemd_backend.h"

namespace {

const std::string& ServiceFolder() {
  static const std::string folder = [] {
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("brimlow-service-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    setenv("BRIMLOW_SERVICE_DIR", path.c_str(), 1);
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
