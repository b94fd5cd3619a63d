// Any payload under any message number, handled as a message of the update service: no
// exception may escape and the mirrored progress always names a status. The first byte picks
// the number, the rest is the payload.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "update_client/update_messages.h"
#include "update_client/update_service_interop.h"

namespace {

using namespace update_client;
namespace m = update_client::messages;

constexpr int32_t kTypes[] = {
    m::Complete_FileCheck,      m::Complete_Download,
    m::Complete_Install,        m::UpdateDownloadable,
    m::NoUpdateDownloadable,    m::UpdateInstallable,
    m::Status_CurrentAction,    m::Status_FilesDone,
    m::Status_FilesTotal,       m::Status_BytesDone,
    m::Status_BytesTotal,       m::LicenceChanged,
    m::ClientNeedsUpdate,       m::Error_Busy,
    m::Error_FileCheck,         m::Error_Download,
    m::Error_Install,           m::Error_NoInternetConnection,
    m::Error_BITSUnavailabe,    m::Error_BITSVersion,
    m::Error_ProxyAuthRequired, m::Reply_State,
    m::Reply_Progress,          m::Reply_Job,
    m::Start_FileCheck,         0,
};

// One connection for the whole run, in a folder of its own (left behind for inspection), with
// every report dropped and nothing ever queued.
TUpdateServiceInterop& Interop() {
  static const std::string folder = [] {
    char pattern[] = "/tmp/bfuzzXXXXXX";
    const std::string path = mkdtemp(pattern);
    setenv("BRIMLOW_MAILSLOT_DIR", path.c_str(), 1);
    setenv("BRIMLOW_SERVICE_DIR", path.c_str(), 1);
    setenv("BRIMLOW_COMMON_DATA_DIR", path.c_str(), 1);
    setenv("BRIMLOW_REGISTRY_FILE", (path + "/registry.json").c_str(), 1);
    return path;
  }();
  static UpdateTrayEvents tray;
  static TUpdateServiceInterop interop(tray, [](std::function<void()>) {});
  return interop;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  TUpdateServiceInterop& interop = Interop();
  const int32_t type = kTypes[data[0] % std::size(kTypes)];
  interop.SetCriticalError((data[0] & 0x80) != 0);
  interop.HandleMessage({1, "", "", type, TBytes(data + 1, data + size)});
  const TUpdateStatus action = interop.GetProgress().CurrentAction;
  if (action < usIdle || action > usErrorTransient) std::abort();
  return 0;
}
