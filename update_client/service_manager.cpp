#include "update_client/service_manager.h"

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string_view>

#include "update_client/safe_file_name.h"

namespace update_client {

namespace {

constexpr std::array<std::string_view, 7> kStateWords = {
    "stopped",          "start-pending", "stop-pending", "running",
    "continue-pending", "pause-pending", "paused"};

ServiceQueryResult Failed(ServiceCall call, int error) {
  return {false, call, error};
}

// The state word of a state file, at most a short line; empty when unreadable.
bool ReadStateWord(const std::string& path, std::string& word, int& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = errno != 0 ? errno : EIO;
    return false;
  }
  char buffer[64];
  in.read(buffer, sizeof buffer);
  std::string_view text(buffer, static_cast<size_t>(in.gcount()));
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  word = std::string(text);
  return true;
}

}  // namespace

const char* ServiceCallName(ServiceCall call) {
  switch (call) {
    case ServiceCall::kOpenManager:
      return "OpenSCManager";
    case ServiceCall::kOpenService:
      return "OpenService";
    case ServiceCall::kQueryStatus:
      return "QueryServiceStatus";
  }
  return "";
}

ServiceQueryResult QueryService(const std::string& aServiceName, TServiceStatus* aStatus) {
  const char* dir = std::getenv("BRIMLOW_SERVICE_DIR");
  if (dir == nullptr || *dir == '\0') return Failed(ServiceCall::kOpenManager, ENOTSUP);
  struct stat info {};
  if (stat(dir, &info) != 0) return Failed(ServiceCall::kOpenManager, errno);
  if (!S_ISDIR(info.st_mode)) return Failed(ServiceCall::kOpenManager, ENOTDIR);

  const std::string file_name = SafeFileName(aServiceName);
  if (file_name.empty()) return Failed(ServiceCall::kOpenService, EINVAL);
  const std::string path = std::string(dir) + "/" + file_name + ".state";
  if (stat(path.c_str(), &info) != 0) return Failed(ServiceCall::kOpenService, errno);
  if (!S_ISREG(info.st_mode)) return Failed(ServiceCall::kOpenService, ENOENT);
  if (aStatus == nullptr) return {true};

  std::string word;
  int error = 0;
  if (!ReadStateWord(path, word, error)) return Failed(ServiceCall::kQueryStatus, error);
  for (size_t i = 0; i < kStateWords.size(); ++i) {
    if (word == kStateWords[i]) {
      aStatus->CurrentState = static_cast<uint32_t>(i + 1);
      return {true};
    }
  }
  return Failed(ServiceCall::kQueryStatus, EBADMSG);
}

}  // namespace update_client
