// What the client does with each message from the update service.
#include <optional>
#include <vector>

#include "program_base/language_manager.h"
#include "update_client/update_messages.h"
#include "update_client/update_service_interop.h"

namespace update_client {

namespace {

// The status byte, when the payload holds one that names a status. Anyone on the machine can
// write to the client's mailslot, so a value outside the enumeration must never be stored.
std::optional<TUpdateStatus> StatusFromPayload(const TBytes& aData) {
  // The empty test must come first, as it guards aData[0]. The highest status is 5, so a byte of 5
  // is taken and 6 gives no status.
  if (aData.empty() || aData[0] > usErrorTransient) return std::nullopt;
  return static_cast<TUpdateStatus>(aData[0]);
}

// A reply that is no JSON reads as no object: the record keeps its defaults.
const JsonObject* OrNone(const std::optional<JsonObject>& aJson) {
  // The pointer leads into the optional, so it may be used within the calling expression but not
  // stored.
  return aJson ? &*aJson : nullptr;
}

}  // namespace

void TUpdateServiceInterop::DispatchMessages() {
  std::vector<TIPCMessage> batch;
  {
    // The lock covers just the swap, so handlers run without holding the queue. Messages that
    // arrive meanwhile wait for the next call.
    std::lock_guard lock(fIPCMessages->Monitor);
    batch.swap(fIPCMessages->Items);
  }
  bool handled = false;
  // HandleMessage must stand left of the ||; the other way round, the first handled message would
  // keep the rest of the batch from being handled.
  for (const TIPCMessage& message : batch) handled = HandleMessage(message) || handled;
  if (handled) fTray.UpdateStatus();
}

bool TUpdateServiceInterop::HandleMessage(const TIPCMessage& aMessage) {
  namespace m = messages;
  const TBytes& data = aMessage.Data;
  switch (aMessage.MessageType) {
    case m::Complete_FileCheck:
      fNotify->Complete_FileCheck();
      break;
    case m::Complete_Download:
      fNotify->Complete_Download();
      break;
    case m::Complete_Install:
      fNotify->Complete_Install();
      // The temporary language library was in use so that the service could replace the installed
      // one; after the install it is no longer needed.
      if (program_base::TGetResources* resources = program_base::LanguageManager())
        resources->DeleteCopy();
      break;
    case m::UpdateDownloadable:
      fNotify->UpdateDownloadable();
      break;
    case m::NoUpdateDownloadable:
      fNotify->NoUpdateDownloadable();
      break;
    case m::UpdateInstallable:
      fNotify->UpdateInstallable();
      break;
    case m::Status_CurrentAction: {
      const std::optional<TUpdateStatus> status = StatusFromPayload(data);
      // A refused status leaves fProgress as it was and does not count as handled, so by itself it
      // causes no UpdateStatus.
      if (!status) return false;
      fProgress.CurrentAction = *status;
      ProgressChanged();
      break;
    }
    case m::Status_FilesDone:
      fProgress.FilesDone = PayloadToInt32(data);
      ProgressChanged();
      break;
    case m::Status_FilesTotal:
      fProgress.FilesTotal = PayloadToInt32(data);
      ProgressChanged();
      break;
    case m::Status_BytesDone:
      fProgress.BytesDone = PayloadToInt32(data);
      ProgressChanged();
      break;
    case m::Status_BytesTotal:
      fProgress.BytesTotal = PayloadToInt32(data);
      ProgressChanged();
      break;
    case m::LicenceChanged:
      fNotify->LicenceChanged();
      break;
    case m::ClientNeedsUpdate:
      fTray.Install_ClientNeedsUpdate(PayloadToText(data));
      break;
    case m::Error_Busy:
      fNotify->Error_Busy();
      break;
    case m::Error_FileCheck:
      fNotify->Error_FileCheck();
      ErrorState();
      break;
    case m::Error_Download:
      fNotify->Error_Download();
      ErrorState();
      break;
    case m::Error_Install:
      fNotify->Error_Install();
      ErrorState();
      break;
    case m::Error_NoInternetConnection:
      NoInternetConnection();
      break;
    case m::Error_BITSUnavailabe:
      fNotify->Error_BITSUnavailabe();
      ErrorState();
      break;
    case m::Error_BITSVersion:
      fNotify->Error_BITSVersion();
      ErrorState();
      break;
    case m::Error_ProxyAuthRequired:
      fNotify->Error_ProxyAuthRequired();
      ErrorState();
      break;
    case m::Reply_State:
      fState->LoadFromSuperObject(OrNone(PayloadToJson(data)));
      fNotify->StateChanged(*fState);
      break;
    case m::Reply_Progress: {
      // Replaces all the progress values at once. An unreadable reply gives usIdle and zeros,
      // which the next test turns into usError while fCriticalError is set.
      ProgressFromJson(OrNone(PayloadToJson(data)), fProgress);
      // A blocking error stays visible although the service itself is idle again.
      if (fCriticalError && fProgress.CurrentAction == usIdle) fProgress.CurrentAction = usError;
      ProgressChanged();
      break;
    }
    case m::Reply_Job:
      // No notifier call here; the tray still gets UpdateStatus after the batch because the
      // message counts as handled.
      JobFromJson(OrNone(PayloadToJson(data)), fJob);
      break;
    default:
      return false;
  }
  return true;
}

void TUpdateServiceInterop::ProgressChanged() {
  fNotify->ProgressChanged(fProgress);
}

void TUpdateServiceInterop::ErrorState() {
  // Changes the action alone, so the file and byte counts stay at their last values.
  fProgress.CurrentAction = usError;
  ProgressChanged();
}

void TUpdateServiceInterop::NoInternetConnection() {
  fNotify->Error_NoInternetConnection();
  ErrorState();
  if (fProxyDetected) return;
  // Set before the attempt, so detection is not repeated while the flag stands. Otherwise a new
  // check that fails the same way would come back here and start yet another one.
  fProxyDetected = true;
  if (fTray.TryProxyDetect()) Start_FileCheck();
}

}  // namespace update_client
