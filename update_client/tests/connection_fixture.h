#pragma once
// A connection to a fake update service for the tests of the client's windows' rules: the
// update folder and registry of UpdateFolderTest, the mailslots and the service manager in
// temporary folders, a running fake service node that records what the client sends, and
// texts that show their ids ("#12000003").

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "update_client/ipc_message.h"
#include "update_client/ipc_node.h"
#include "update_client/safe_file_name.h"
#include "update_client/tests/test_support.h"
#include "update_client/tests/update_test_support.h"
#include "update_client/tray_rules.h"
#include "update_client/update_messages.h"
#include "update_client/update_service.h"
#include "update_client/update_service_interop.h"

namespace update_client::test_support {

inline std::string IdText(int32_t aId) {
  return "#" + std::to_string(aId);
}

class ConnectionTest : public UpdateFolderTest {
 protected:
  ConnectionTest() {
    std::ofstream(services_.path() + "/" + SafeFileName(kServiceName) + ".state") << "running";
    service_.emplace(kServiceMailslot, true);
    service_->SetDefaultRecipient(kClientMailslot);
  }

  // A connection whose notifier the factory builds (none: reports go nowhere).
  std::unique_ptr<TUpdateServiceInterop> Connect(
      const TUpdateServiceInterop::NotifierFactory& aMakeNotifier = {}) {
    auto interop = std::make_unique<TUpdateServiceInterop>(tray_, posted_.Queue(), aMakeNotifier);
    interop->SetCheckServiceIntervall(0);
    return interop;
  }

  // What the service reports, handled as a message of a batch.
  static void Receive(TUpdateServiceInterop& aInterop, int32_t aType, TBytes aData = {}) {
    TIPCMessage message;
    message.MessageType = aType;
    message.Data = std::move(aData);
    aInterop.HandleMessage(message);
  }
  static void ReceiveProgress(TUpdateServiceInterop& aInterop, const TUpdateProgress& aProgress) {
    const JsonObject json = {{"CurrentAction", static_cast<int32_t>(aProgress.CurrentAction)},
                             {"FilesDone", aProgress.FilesDone},
                             {"FilesTotal", aProgress.FilesTotal},
                             {"BytesDone", aProgress.BytesDone},
                             {"BytesTotal", aProgress.BytesTotal}};
    Receive(aInterop, messages::Reply_Progress, JsonPayload(&json));
  }
  static void ReceiveState(TUpdateServiceInterop& aInterop, const TUpdateState& aState) {
    const JsonObject json = aState.SaveToSuperObject();
    Receive(aInterop, messages::Reply_State, JsonPayload(&json));
  }

  // The message numbers the fake service got, in order, up to and including the marker that
  // the test sends last (a Query_ProgressTotal, which nothing else sends), which is left out. So
  // "nothing was sent" is a wait for the marker, not for a time.
  std::vector<int32_t> SentUpToMarker(TUpdateServiceInterop& aInterop) {
    aInterop.Query_ProgressTotal();
    std::vector<int32_t> types;
    std::vector<TIPCMessage> got;
    EXPECT_TRUE(WaitUntil([&] {
      std::vector<TIPCMessage> batch;
      service_->GetMessages(batch);
      got.insert(got.end(), batch.begin(), batch.end());
      return !got.empty() && got.back().MessageType == messages::Query_ProgressTotal;
    }));
    for (const TIPCMessage& message : got) types.push_back(message.MessageType);
    if (!types.empty()) types.pop_back();
    last_sent_ = got;
    return types;
  }
  // The payload of the last message of a type that SentUpToMarker collected.
  std::optional<TBytes> SentPayload(int32_t aType) const {
    for (auto it = last_sent_.rbegin(); it != last_sent_.rend(); ++it)
      if (it->MessageType == aType) return it->Data;
    return std::nullopt;
  }

  TempFolder sockets_;
  TempFolder services_;
  ScopedEnv mailslot_env_{"BRIMLOW_MAILSLOT_DIR", sockets_.path()};
  ScopedEnv service_env_{"BRIMLOW_SERVICE_DIR", services_.path()};
  PostedCalls posted_;
  UpdateTrayEvents tray_;
  std::optional<TUpdateIPCNode> service_;
  std::vector<TIPCMessage> last_sent_;
};

}  // namespace update_client::test_support
