#pragma once
// The update client's one connection to the update service: it owns the client's node and its
// polling thread, turns the client's requests into messages, mirrors the service's state,
// progress and job from the service's messages, and finds out whether the service is there.
// Everything public runs on the main thread; the polling and check threads only queue work
// for it through the main-thread queue.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "update_client/check_service_thread.h"
#include "update_client/ipc_node.h"
#include "update_client/ipc_thread.h"
#include "update_client/service_state.h"
#include "update_client/update_records.h"
#include "update_client/update_service_events.h"

namespace update_client {

class TUpdateServiceInterop {
 public:
  // Builds the notifier for the new connection; it may keep the reference.
  using NotifierFactory =
      std::function<std::unique_ptr<UpdateNotifierEvents>(TUpdateServiceInterop&)>;

  // Opens the client's mailslot and starts polling it. aTray must outlive the connection.
  // Without a notifier factory (or when it gives none) reports go nowhere.
  TUpdateServiceInterop(UpdateTrayEvents& aTray, TMainThreadQueue aQueue,
                        const NotifierFactory& aMakeNotifier = {});
  // Stops both threads and waits for them; work they queued before is dropped.
  ~TUpdateServiceInterop();
  TUpdateServiceInterop(const TUpdateServiceInterop&) = delete;
  TUpdateServiceInterop& operator=(const TUpdateServiceInterop&) = delete;

  UpdateNotifierEvents& GetNotify() { return *fNotify; }
  const TUpdateState& GetState() const { return *fState; }
  const TUpdateProgress& GetProgress() const { return fProgress; }
  const TUpdateJob& GetJob() const { return fJob; }
  const TUpdateSettings& GetSettings() const { return fSettings; }
  void SetSettings(const TUpdateSettings& aValue) { fSettings = aValue; }
  // An error was reported that blocks every update until the user starts a new check.
  bool GetCriticalError() const { return fCriticalError; }
  void SetCriticalError(bool aValue) { fCriticalError = aValue; }

  // Each sends its request, then asks for the new state and progress.
  void Start_FileCheck();
  void Start_Download();
  void Start_DownloadForeground();
  // First switches the client to a temporary copy of its language library, so that the
  // install can replace the library file.
  void Start_Install();
  void Cancel_All();
  void Cancel_StopDownload();

  void Query_Status();
  void Query_ProgressDone();
  void Query_ProgressTotal();
  void Query_BytesDone();
  void Query_BytesTotal();
  void Query_State();
  void Query_Progress();
  void Query_Job();

  void Set_ProgramsParameter(const std::string& aText);
  void Set_IPAddress(const std::string& aText);
  void Set_LicencePacked(const std::string& aText);
  void Set_LicenceUnpacked(const std::string& aText);
  void Set_DownloadForeground(bool aValue);
  void Set_Settings();  // the Settings held here
  void Set_ProxySettings(const TProxySettings& aProxySettings);
  void Set_Job(const TUpdateJob& aJob);

  // The service runs and its mailslot can be opened now.
  bool IsServiceAvailable();
  // When the service is not available now, waits for it in the background (one waiting
  // thread at a time) and reports the outcome on the main thread.
  void CheckServiceAvailable();
  // Milliseconds between the background tries, 5000 after construction.
  void SetCheckServiceIntervall(uint32_t aValue) { fCheckServiceIntervall = aValue; }

  // Acts on one message from the service as the dispatcher does for each message of a batch;
  // false for a number this client does not know. Payloads are checked before use.
  bool HandleMessage(const TIPCMessage& aMessage);

 private:
  // Takes the batch that the polling thread collected and handles it in arrival order.
  void DispatchMessages();
  void StartRequest(int32_t aMessageType);
  void Send(int32_t aMessageType);
  void OnSendError(TUpdateIPCNode& aNode);
  void CheckServiceEnded();
  void ServiceBecameAvailable();
  void NoInternetConnection();
  void ErrorState();
  void ProgressChanged();

  UpdateTrayEvents& fTray;
  const TMainThreadQueue fQueue;
  // Work queued for the main thread checks this first: the connection may be gone by then.
  std::shared_ptr<char> fAlive = std::make_shared<char>();

  std::unique_ptr<TUpdateIPCNode> fIPCNode;
  std::unique_ptr<TIPCThread> fIPCThread;
  std::unique_ptr<TIPCMessageList> fIPCMessages;
  std::unique_ptr<TServiceInfo> fServiceInfo;
  std::unique_ptr<UpdateNotifierEvents> fNotify;
  bool fProxyDetected = false;  // the system proxy was tried in this run
  bool fCriticalError = false;
  std::unique_ptr<TCheckServiceThread> fCheckService;
  uint32_t fCheckServiceIntervall = 5000;
  std::unique_ptr<TUpdateState> fState;
  TUpdateProgress fProgress;
  TUpdateJob fJob;
  TUpdateSettings fSettings;
};

}  // namespace update_client
