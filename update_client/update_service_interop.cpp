/*
 * Requests leave as numbered messages through one node, and none returns an answer: replies arrive
 * later through the polling thread and the main-thread queue. Starting or cancelling work also
 * asks for state and progress, so the mirrored values follow. Availability is settled at once or
 * by a waiting thread, and both ways end in ServiceBecameAvailable when the service is there.
 * Queued callbacks hold a weak reference to fAlive, which the destructor drops before anything
 * else, so work still queued by then does nothing.
 */
#include "update_client/update_service_interop.h"

#include "program_base/language_manager.h"
#include "update_client/update_files.h"
#include "update_client/update_messages.h"
#include "update_client/update_service.h"

namespace update_client {

namespace {
constexpr uint32_t kPollIntervall = 1000;
}

TUpdateServiceInterop::TUpdateServiceInterop(UpdateTrayEvents& aTray, TMainThreadQueue aQueue,
                                             const NotifierFactory& aMakeNotifier)
    : fTray(aTray), fQueue(std::move(aQueue)) {
  fIPCNode = std::make_unique<TUpdateIPCNode>(kClientMailslot, false);
  fIPCNode->SetDefaultRecipient(kServiceMailslot);
  // With raising off, a failed send reaches OnSendError instead of throwing out of the request
  // that caused it.
  fIPCNode->SetRaiseExceptionsOnSend(false);
  fIPCNode->SetRaiseExceptionsOnReceive(false);
  fIPCNode->SetOnSendError([this](TUpdateIPCNode& aNode) { OnSendError(aNode); });

  fIPCMessages = std::make_unique<TIPCMessageList>();
  fIPCThread = std::make_unique<TIPCThread>(*fIPCNode, *fIPCMessages, fQueue);
  fIPCThread->SetSleepIntervall(kPollIntervall);
  fIPCThread->SetOnMessages([this, alive = std::weak_ptr<char>(fAlive)] {
    if (!alive.expired()) DispatchMessages();
  });
  fIPCThread->Start();

  fServiceInfo = std::make_unique<TServiceInfo>(kServiceName);
  // The polling thread already runs, but its handler needs the main thread, so it cannot find
  // fNotify empty. The factory is called before fState exists and must not use GetState yet.
  if (aMakeNotifier) fNotify = aMakeNotifier(*this);
  if (!fNotify) fNotify = std::make_unique<UpdateNotifierEvents>();
  fState = std::make_unique<TUpdateState>();
  LoadSettings(true, fSettings);
}

TUpdateServiceInterop::~TUpdateServiceInterop() {
  fAlive.reset();
  if (fCheckService) {
    // Cleared before Terminate, so that ending the check is not reported as its outcome.
    fCheckService->SetOnTerminate(nullptr);
    fCheckService->Terminate();
    fCheckService.reset();
  }
  // The thread works on the node and the list. fIPCMessages is declared after fIPCThread and would
  // be destroyed first, so the thread has to end here rather than with the members.
  fIPCThread->SetOnMessages(nullptr);
  fIPCThread->Terminate();
  fIPCThread.reset();
}

// --- Requests ---

void TUpdateServiceInterop::Send(int32_t aMessageType) {
  fIPCNode->Send(aMessageType);
}

void TUpdateServiceInterop::StartRequest(int32_t aMessageType) {
  Send(aMessageType);
  Query_State();
  Query_Progress();
}

void TUpdateServiceInterop::Start_FileCheck() {
  StartRequest(messages::Start_FileCheck);
}
void TUpdateServiceInterop::Start_Download() {
  StartRequest(messages::Start_Download);
}
void TUpdateServiceInterop::Start_DownloadForeground() {
  StartRequest(messages::Start_DownloadForeground);
}
void TUpdateServiceInterop::Start_Install() {
  // The copy comes before the request, since the service may begin to install as soon as the
  // message arrives. Without a language manager there is nothing to copy.
  if (program_base::TGetResources* resources = program_base::LanguageManager())
    resources->MakeCopy();
  StartRequest(messages::Start_Install);
}
void TUpdateServiceInterop::Cancel_All() {
  StartRequest(messages::Cancel_All);
}
void TUpdateServiceInterop::Cancel_StopDownload() {
  StartRequest(messages::Cancel_StopDownload);
}

void TUpdateServiceInterop::Query_Status() {
  Send(messages::Query_Status);
}
void TUpdateServiceInterop::Query_ProgressDone() {
  Send(messages::Query_ProgressDone);
}
void TUpdateServiceInterop::Query_ProgressTotal() {
  Send(messages::Query_ProgressTotal);
}
void TUpdateServiceInterop::Query_BytesDone() {
  Send(messages::Query_BytesDone);
}
void TUpdateServiceInterop::Query_BytesTotal() {
  Send(messages::Query_BytesTotal);
}
void TUpdateServiceInterop::Query_State() {
  Send(messages::Query_State);
}
void TUpdateServiceInterop::Query_Progress() {
  Send(messages::Query_Progress);
}
void TUpdateServiceInterop::Query_Job() {
  Send(messages::Query_Job);
}

void TUpdateServiceInterop::Set_ProgramsParameter(const std::string& aText) {
  fIPCNode->Send(messages::Set_ProgramsParameter, aText);
}
void TUpdateServiceInterop::Set_IPAddress(const std::string& aText) {
  fIPCNode->Send(messages::Set_IPAddress, aText);
}
void TUpdateServiceInterop::Set_LicencePacked(const std::string& aText) {
  fIPCNode->Send(messages::Set_LicencePacked, aText);
}
void TUpdateServiceInterop::Set_LicenceUnpacked(const std::string& aText) {
  fIPCNode->Send(messages::Set_LicenceUnpacked, aText);
}
void TUpdateServiceInterop::Set_DownloadForeground(bool aValue) {
  fIPCNode->Send(messages::Set_DownloadForeground, aValue);
}
// SetSettings changes only the local copy; the service learns of it when this is called.
void TUpdateServiceInterop::Set_Settings() {
  const JsonObject json = SettingsToJson(fSettings);
  fIPCNode->Send(messages::Set_Settings, &json);
}
void TUpdateServiceInterop::Set_ProxySettings(const TProxySettings& aProxySettings) {
  const JsonObject json = ProxySettingsToJson(aProxySettings);
  fIPCNode->Send(messages::Set_ProxySettings, &json);
}
void TUpdateServiceInterop::Set_Job(const TUpdateJob& aJob) {
  const JsonObject json = JobToJson(aJob);
  fIPCNode->Send(messages::Set_Job, &json);
}

// A failed send is not final: the recipient is probed again, and sending stays on when it is
// found. Otherwise sending is switched off and the notifier is told.
void TUpdateServiceInterop::OnSendError(TUpdateIPCNode& aNode) {
  aNode.SetSendMessages(TUpdateIPCNode::CheckForServer(aNode.GetDefaultRecipient()));
  if (!aNode.GetSendMessages()) fNotify->Error_ServiceUnavailable();
}

// --- Availability ---

bool TUpdateServiceInterop::IsServiceAvailable() {
  // A running service may not have opened its mailslot yet, so both must hold.
  return fServiceInfo->IsRunning() && TUpdateIPCNode::CheckForServer(kServiceMailslot);
}

void TUpdateServiceInterop::CheckServiceAvailable() {
  if (IsServiceAvailable()) {
    ServiceBecameAvailable();
    return;
  }
  if (fCheckService) return;
  fCheckService = std::make_unique<TCheckServiceThread>(fQueue);
  fCheckService->SetSleepIntervall(fCheckServiceIntervall);
  fCheckService->SetOnTerminate(
      [this, alive = std::weak_ptr<char>(fAlive), thread = fCheckService.get()] {
        // A thread dropped with the connection never reports.
        if (!alive.expired() && fCheckService.get() == thread) CheckServiceEnded();
      });
  fCheckService->Start();
}

void TUpdateServiceInterop::CheckServiceEnded() {
  const bool available = fCheckService->GetServiceAvailable();
  // Forgotten first, so that a report may start the next check.
  fCheckService.reset();
  if (available) {
    ServiceBecameAvailable();
    return;
  }
  fProgress.CurrentAction = usErrorTransient;
  fNotify->Error_ServiceUnavailable();
  fNotify->ProgressChanged(fProgress);
}

void TUpdateServiceInterop::ServiceBecameAvailable() {
  // Takes back only the mark that a failed check leaves in CheckServiceEnded; any other action
  // stands until the service's replies.
  if (fProgress.CurrentAction == usErrorTransient) fProgress.CurrentAction = usIdle;
  Query_State();
  Query_Progress();
  Query_Job();
  fNotify->ServiceAvailable();
}

}  // namespace update_client
