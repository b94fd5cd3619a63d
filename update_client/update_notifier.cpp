/*
 * Turns service events into reports to the user and into changes of the client's windows. Errors
 * go through ReportError, which replaces the error page's text each time but lets only the first
 * of a run of errors reach Notify. Other reports go to Notify directly and end such a run, unless
 * the connection holds a critical error. Two flags carry state between events: fErrorShown
 * silences repeated errors, and fTransientError tells ServiceAvailable whether there is something
 * to recover from.
 */
#include "update_client/update_notifier.h"

#include <utility>

#include "language/text_ids.h"
#include "platform/format.h"
#include "update_client/update_files.h"
#include "update_client/update_service_interop.h"

namespace update_client {

TUpdateNotifier::TUpdateNotifier(TUpdateServiceInterop& aInterop,
                                 std::unique_ptr<TUpdateNotifierWindows> aWindows,
                                 TTextLookup aText)
    : fInterop(aInterop), fWindows(std::move(aWindows)), fText(std::move(aText)) {
  TUpdateSettings settings;
  // Only the notification style is used here, so the autostart value in the registry is not asked
  // for.
  LoadSettings(false, settings);
  fNotificationStyle = settings.NotificationStyle;
}

// --- Reports ---

void TUpdateNotifier::Notify(const std::string& aHeading, const std::string& aText,
                             TNotifyKind aKind) {
  // The style decides only how a report is shown. A balloon is dropped while the tray icon is
  // hidden, yet the step after the switch still runs.
  switch (fNotificationStyle) {
    case nsBalloonHint:
      if (fWindows->IsTrayIconVisible()) fWindows->BalloonHint(aHeading, aText, aKind);
      break;
    case nsMessageBox:
      fWindows->MessageBox(platform::Format("%s - %s", {fText(text_id::kUpdateTitle), aHeading}),
                           aText, aKind);
      break;
  }
  // A blocking error keeps further errors quiet until the user starts a new check.
  if (aKind != nkError && !fInterop.GetCriticalError()) fErrorShown = false;
}

void TUpdateNotifier::NotifyErrorOnce() {
  if (fErrorShown) return;
  // Set before Notify, so an error that arrives while a modal message box is open already counts
  // as a repeat.
  fErrorShown = true;
  Notify(fText(text_id::kUpdateTitle),
         fText(text_id::kUpdateErrorReport) + " " + fText(text_id::kUpdateClickForMore), nkError);
}

void TUpdateNotifier::SetErrorDetails(const std::string& aText, bool aBlocking) {
  std::string text = fText(text_id::kUpdateErrorOccurred);
  if (aBlocking) text += " " + fText(text_id::kUpdateErrorBlocksUpdates);
  text += "\n\n" + fText(text_id::kUpdateErrorDetails) + "\n" + aText;
  fWindows->SetErrorText(text);
  if (aBlocking) fInterop.SetCriticalError(true);
}

// When a failed download follows a lost connection, the page changes to the download text but no
// second report appears. The critical flag is set before the report goes out.
void TUpdateNotifier::ReportError(int32_t aDetailText, bool aBlocking, bool aTransient) {
  fTransientError = aTransient;
  SetErrorDetails(fText(aDetailText), aBlocking);
  NotifyErrorOnce();
}

// --- Errors ---

void TUpdateNotifier::Error_Busy() {
  // A busy service shows nothing; it only proves that the last error is no longer the unavailable
  // service.
  fTransientError = false;
}

void TUpdateNotifier::Error_ServiceUnavailable() {
  ReportError(text_id::kUpdateServiceUnavailable, false, true);
  fWindows->SetOptionsEnabled(false);
}

void TUpdateNotifier::Error_BITSUnavailabe() {
  ReportError(text_id::kUpdateBitsUnavailable, true, false);
}
void TUpdateNotifier::Error_BITSVersion() {
  ReportError(text_id::kUpdateBitsVersion, true, false);
}
void TUpdateNotifier::Error_NoInternetConnection() {
  ReportError(text_id::kUpdateNoInternetConnection, false, false);
}
void TUpdateNotifier::Error_ProxyAuthRequired() {
  ReportError(text_id::kUpdateProxyAuthRequired, true, false);
}
void TUpdateNotifier::Error_FileCheck() {
  ReportError(text_id::kUpdateFileCheckFailed, false, false);
}
void TUpdateNotifier::Error_Download() {
  ReportError(text_id::kUpdateDownloadFailed, false, false);
}
void TUpdateNotifier::Error_Install() {
  ReportError(text_id::kUpdateInstallFailed, false, false);
}

void TUpdateNotifier::ServiceAvailable() {
  fWindows->SetOptionsEnabled(true);
  // If another error came after the unavailable service, fTransientError is already false and that
  // error's page stays.
  if (!fTransientError) return;
  fTransientError = false;
  fWindows->RecoverFromTransientError();
}

// --- Updates ---

void TUpdateNotifier::UpdateDownloadable() {
  fInterop.Query_State();
  // Without the user the download starts by itself: nothing to tell.
  if (fInterop.GetSettings().AllowDownload != adOnRequest) return;
  Notify(fText(text_id::kUpdateUpdatesAvailable),
         fText(text_id::kUpdateDownloadReady) + " " + fText(text_id::kUpdateClickForMore),
         nkInformation);
}

void TUpdateNotifier::UpdateInstallable() {
  fInterop.Query_State();
  if (fInterop.GetSettings().AskInstall.Contains(aiWhenAvailable)) {
    // The question replaces the report, so fErrorShown keeps its value on this path.
    fWindows->Install_Confirmation();
    return;
  }
  Notify(fText(text_id::kUpdateUpdatesAvailable),
         fText(text_id::kUpdateInstallReady) + " " + fText(text_id::kUpdateClickForMore),
         nkInformation);
}

void TUpdateNotifier::Complete_Install() {
  Notify(fText(text_id::kUpdateInstallSucceeded), fText(text_id::kUpdateAllUpdatesInstalled),
         nkInformation);
  fWindows->ShowSuccessPage();
}

void TUpdateNotifier::StateChanged(const TUpdateState& /*aState*/) {
  fWindows->UpdateStatus();
}

void TUpdateNotifier::ProgressChanged(const TUpdateProgress& /*aProgress*/) {
  fWindows->UpdateStatus();
}

}  // namespace update_client
