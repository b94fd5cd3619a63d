/*
 * Turns the mirrored service state into the view of the client window. Click handlers reset the
 * work pages, choose a page and send a request to the service; UpdateStatus later reads the
 * reported progress and picks the page, its texts and the progress timer from it. The error and
 * success pages are sticky: UpdateStatus leaves them alone, so a click or
 * RecoverFromTransientError has to move away first. The overview is computed separately, on
 * creation, on showing and on each status timer tick.
 */
#include "update_client/update_client_model.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "language/text_ids.h"
#include "platform/date_text.h"
#include "platform/format.h"
#include "update_client/update_notifier.h"
#include "update_client/update_registry.h"
#include "update_client/update_rules.h"
#include "update_client/update_service_interop.h"

namespace update_client {

namespace {

constexpr double kBytesPerKilobyte = 1024.0;

// A normal bar; a position outside 0..maximum would not show at all.
TProgressBarView CountingBar(int64_t aMaximum, int64_t aPosition) {
  // The maximum is limited first because it is the upper bound for the position: 12 of 10 becomes
  // 10 of 10, and a negative maximum gives 0 of 0.
  const int32_t maximum = static_cast<int32_t>(std::clamp<int64_t>(aMaximum, 0, INT32_MAX));
  const int32_t position = static_cast<int32_t>(std::clamp<int64_t>(aPosition, 0, maximum));
  return {false, maximum, position};
}

// A default TProgressBarView has Marquee set, so this page shows activity without a count.
TWorkPageView MarqueePage(std::string aInfo) {
  return {std::move(aInfo), TProgressBarView{}, std::string()};
}

}  // namespace

// Compares calendar days, not elapsed hours: the whole part of a TDateTime is the day and the
// fraction the time. With now at 45000.25, a value of 44999.9 is only 8.4 hours old but counts as
// yesterday.
std::string RelativeDateText(platform::TDateTime aValue, platform::TDateTime aNow,
                             const platform::TFormatSettings& aFormat, const TTextLookup& aText) {
  const std::string time = platform::FormatDateTime(aFormat.ShortTimeFormat, aValue, aFormat);
  const double day = std::trunc(aValue);
  const double today = std::trunc(aNow);
  if (day == today)
    return platform::Format(aText(text_id::kUpdateDayAtTime), {aText(text_id::kUpdateToday), time});
  if (day == today - 1)
    return platform::Format(aText(text_id::kUpdateDayAtTime),
                            {aText(text_id::kUpdateYesterday), time});
  // The absolute value keeps the count positive for a later day too: days 44997 and 45003 both
  // give 3 when today is 45000.
  const int64_t days = static_cast<int64_t>(std::fabs(today - day));
  return platform::Format(aText(text_id::kUpdateDayAtTime),
                          {platform::DateToStr(aValue, aFormat), time}) +
         " (" + platform::Format(aText(text_id::kUpdateDaysAgo), {days}) + ")";
}

bool FileCheckProgressView(const TUpdateProgress& aProgress,
                           const platform::TFormatSettings& aFormat, const TTextLookup& aText,
                           TWorkPageView& aPage) {
  // No total is known yet, so the whole page is replaced, which also clears an old progress text,
  // and the timer stays off.
  if (aProgress.FilesTotal < 1) {
    aPage = MarqueePage(aText(text_id::kUpdateConnecting));
    return false;
  }
  aPage.Bar = CountingBar(aProgress.FilesTotal, aProgress.FilesDone);
  aPage.Info = aText(text_id::kUpdateCheckingFiles);
  aPage.Progress = platform::Format(aText(text_id::kUpdateFilesChecked),
                                    {aProgress.FilesDone, aProgress.FilesTotal}, aFormat);
  return true;
}

// Prefers bytes, falls back to files, and shows a marquee when neither total is known. Unlike the
// other two work pages it leaves aPage.Info as it was.
bool DownloadProgressView(const TUpdateProgress& aProgress,
                          const platform::TFormatSettings& aFormat, const TTextLookup& aText,
                          TWorkPageView& aPage) {
  const auto files = [&] {
    return platform::Format(aText(text_id::kUpdateFilesDownloaded),
                            {aProgress.FilesDone, aProgress.FilesTotal}, aFormat);
  };
  if (aProgress.BytesTotal > 0) {
    // Whole kilobytes, halves away from zero.
    const double done = std::round(static_cast<double>(aProgress.BytesDone) / kBytesPerKilobyte);
    // The unit follows the total, so both numbers share it. 1,572,864 of 5,242,880 bytes round to
    // 1536 of 5120 KB and read 1.50 / 5.00 MB. A total of exactly 1024 KB is still shown in KB.
    const double total = std::round(static_cast<double>(aProgress.BytesTotal) / kBytesPerKilobyte);
    aPage.Bar = CountingBar(static_cast<int64_t>(total), static_cast<int64_t>(done));
    aPage.Progress =
        files() +
        (total > kBytesPerKilobyte
             ? platform::Format(" (%.2f / %.2f MB)",
                                {done / kBytesPerKilobyte, total / kBytesPerKilobyte}, aFormat)
             : platform::Format(" (%.0f / %.0f KB)", {done, total}, aFormat));
    return true;
  }
  if (aProgress.FilesTotal < 1) {
    aPage.Bar = TProgressBarView{};
    aPage.Progress.clear();
    return false;
  }
  aPage.Bar = CountingBar(aProgress.FilesTotal, aProgress.FilesDone);
  aPage.Progress = files();
  return true;
}

bool InstallProgressView(const TUpdateProgress& aProgress, const platform::TFormatSettings& aFormat,
                         const TTextLookup& aText, TWorkPageView& aPage) {
  // Equal counts cover two cases: 0 of 0 before any file is counted, and all files copied, for
  // example 40 of 40. Neither has anything left to count, so the marquee shows.
  if (aProgress.FilesTotal == aProgress.FilesDone) {
    aPage = MarqueePage(aText(text_id::kUpdateRegistering));
    return false;
  }
  aPage.Bar = CountingBar(aProgress.FilesTotal, aProgress.FilesDone);
  aPage.Info = aText(text_id::kUpdateCopyingFiles);
  aPage.Progress = platform::Format(aText(text_id::kUpdateFilesCopied),
                                    {aProgress.FilesDone, aProgress.FilesTotal}, aFormat);
  return true;
}

TUpdateClientModel::TUpdateClientModel(TUpdateServiceInterop& aInterop,
                                       std::function<bool()> aClosePrograms, TTextLookup aText,
                                       platform::TFormatSettings aFormat)
    : fInterop(aInterop),
      fClosePrograms(std::move(aClosePrograms)),
      fText(std::move(aText)),
      fFormat(std::move(aFormat)) {}

// --- The window's events ---

void TUpdateClientModel::FormCreate() {
  fView.ProgressTimer = false;
  fView.StatusTimer = false;
  // Must come before UpdateStartPage: both write StartInfo, and the text chosen from the service's
  // state has to win.
  ResetProgress();
  UpdateOverview();
  UpdateStartPage();
  fView.Page = tsStart;
}

void TUpdateClientModel::FormShow() {
  fView.StatusTimer = true;
  fInterop.Set_DownloadForeground(true);
  UpdateOverview();
  // Switches the progress timer back on if counted work is already running, since FormHide turned
  // it off.
  UpdateStatus();
}

// Stops the polling and gives up the foreground download; no work is cancelled here.
void TUpdateClientModel::FormHide() {
  fView.ProgressTimer = false;
  fView.StatusTimer = false;
  fInterop.Set_DownloadForeground(false);
}

// The clicked button stays disabled until UpdateStatus sees the service idle or ShowPage enters
// its page again. Leaving the error or success page here is what lets UpdateStatus choose pages
// again.
void TUpdateClientModel::CheckForUpdatesClick(TClientButton aButton) {
  fView.ButtonEnabled[aButton] = false;
  ResetProgress();
  ShowPage(tsFileCheck);
  // A new check is the user's way out of a blocking error.
  fInterop.SetCriticalError(false);
  fInterop.Start_FileCheck();
  fInterop.CheckServiceAvailable();
}

// Reads the state again at the click, as it may have changed since the button was drawn. A
// download goes before an install, and the user is asked to close programs only when an install is
// really next. If that is refused, the page stays and nothing starts.
void TUpdateClientModel::StartDoItClick() {
  fView.StartDoItEnabled = false;
  ResetProgress();
  if (fInterop.GetState().GetCanDownload()) {
    ShowPage(tsDownload);
    fInterop.Start_DownloadForeground();
  } else if (fInterop.GetState().GetCanInstall() && fClosePrograms()) {
    ShowPage(tsInstall);
    fInterop.Start_Install();
  }
  fInterop.CheckServiceAvailable();
}

// The page does not change here; UpdateStatus moves on once the service reports another action.
void TUpdateClientModel::CancelClick(TClientButton aButton) {
  fView.ButtonEnabled[aButton] = false;
  fInterop.Cancel_All();
  fInterop.CheckServiceAvailable();
}

void TUpdateClientModel::QueryProgressTimer() {
  fInterop.Query_Progress();
  fInterop.Query_State();
}

void TUpdateClientModel::QueryStatusTimer() {
  fInterop.CheckServiceAvailable();
  UpdateOverview();
}

// --- What the tray and the notifier ask ---

void TUpdateClientModel::UpdateStatus() {
  // Off unless a work page with a known count turns it on below, so the start, error and success
  // pages do not poll for progress.
  fView.ProgressTimer = false;
  // The error and success pages stay until the user acts or the service is back.
  if (fView.Page == tsError || fView.Page == tsSuccess) return;
  const TUpdateProgress& progress = fInterop.GetProgress();
  switch (progress.CurrentAction) {
    case usFileChecking:
      ShowPage(tsFileCheck);
      fView.ProgressTimer = FileCheckProgressView(progress, fFormat, fText, fView.FileCheck);
      return;
    case usDownloading:
      ShowPage(tsDownload);
      fView.ProgressTimer = DownloadProgressView(progress, fFormat, fText, fView.Download);
      return;
    case usInstalling:
      ShowPage(tsInstall);
      fView.ProgressTimer = InstallProgressView(progress, fFormat, fText, fView.Install);
      return;
    case usError:
    case usErrorTransient:
      ShowPage(tsError);
      return;
    case usIdle:
      break;
  }
  // Idle ends whatever a click started, so all buttons disabled by clicks come back.
  fView.ButtonEnabled.fill(true);
  // Checked before the start page, so a fresh install is announced first; the page then stays
  // because of the early return above.
  if (fInterop.GetState().GetInstall().IsFinishedRecently()) {
    ShowPage(tsSuccess);
    return;
  }
  UpdateStartPage();
  ShowPage(tsStart);
}

// Sets the page without asking the service, which ends the stickiness of the error page; the next
// UpdateStatus decides again from the reported action.
void TUpdateClientModel::RecoverFromTransientError() {
  ShowPage(tsStart);
}

// Only stores the text and does not switch to the error page. ResetProgress puts the general text
// back, so a message set before a new search does not survive it.
void TUpdateClientModel::SetErrorText(const std::string& aText) {
  fView.ErrorText = aText;
}

void TUpdateClientModel::ShowSuccessPage() {
  ShowPage(tsSuccess);
}

// --- Helpers ---

void TUpdateClientModel::ShowPage(TClientPage aPage) {
  // A search clicked on the error or success page may end there again: its button must not
  // stay disabled, or the page would offer no way out.
  if (aPage != fView.Page) {
    // UpdateStatus enables the buttons only when idle and returns earlier on an error, so this
    // page has to enable its own.
    if (aPage == tsError) fView.ButtonEnabled[btnError_Check] = true;
    if (aPage == tsSuccess) fView.ButtonEnabled[btnSuccess_Check] = true;
  }
  fView.Page = aPage;
}

// Clears the counts and messages of the previous run, which would otherwise show until the first
// new progress arrives.
void TUpdateClientModel::ResetProgress() {
  fView.StartInfo = fText(text_id::kUpdateStartInfo);
  fView.FileCheck = MarqueePage("");
  fView.Download = MarqueePage("");
  fView.Install = MarqueePage("");
  fView.ErrorText = fText(text_id::kUpdateErrorOccurred);
}

void TUpdateClientModel::UpdateStartPage() {
  const TUpdateState& state = fInterop.GetState();
  if (state.GetCanDownload() || state.GetCanInstall()) {
    // Download wins when both are possible, the same order as in StartDoItClick, so the caption
    // matches what the click does.
    const bool download = state.GetCanDownload();
    fView.StartCaption = fText(text_id::kUpdateUpdatesReady);
    fView.StartInfo =
        fText(download ? text_id::kUpdateDownloadReady : text_id::kUpdateInstallReady);
    fView.StartDoItCaption =
        fText(download ? text_id::kUpdateDownloadButton : text_id::kUpdateInstallButton);
    fView.StartDoItEnabled = true;
    fView.StartDoItVisible = true;
    return;
  }
  fView.StartDoItVisible = false;
  // Claims that there are no updates only after a recent check; otherwise the neutral title and
  // invitation show.
  const bool checked_recently = state.GetFileCheck().IsFinishedRecently();
  fView.StartCaption = fText(checked_recently ? text_id::kUpdateNoUpdates : text_id::kUpdateTitle);
  fView.StartInfo = fText(checked_recently ? text_id::kUpdateUpToDate : text_id::kUpdateStartInfo);
}

// Zero stands for a missing date. The range test is written as a negated "inside" so that NaN,
// which fails every comparison, is also reported as no date.
std::string TUpdateClientModel::DateText(platform::TDateTime aValue) const {
  // The registry values come from other programs: one that is no date at all says no more than
  // a missing one.
  if (aValue == 0 || !(aValue >= platform::MinDateTime && aValue <= platform::MaxDateTime))
    return fText(text_id::kUpdateNoDate);
  return RelativeDateText(aValue, platform::Now(), fFormat, fText);
}

void TUpdateClientModel::UpdateOverview() {
  fView.LastUpdateCheck = DateText(GetLastUpdateCheck());
  fView.LastUpdateInstalled = DateText(GetLastUpdateInstalled());
  const bool enabled = IsAutoUpdateEnabled(fInterop.GetSettings());
  fView.AutoUpdateStatus =
      fText(enabled ? text_id::kUpdateAutoUpdateOn : text_id::kUpdateAutoUpdateOff);
  fView.AutoUpdateEnabledImageVisible = enabled;
  fView.AutoUpdateDisabledImageVisible = !enabled;
  // An error hides the status text and both images, overriding the values just set. They are
  // computed afresh on each call, so the right image returns once the error has passed.
  const TUpdateStatus action = fInterop.GetProgress().CurrentAction;
  if (action == usError || action == usErrorTransient) {
    fView.AutoUpdateStatusVisible = false;
    fView.AutoUpdateEnabledImageVisible = false;
    fView.AutoUpdateDisabledImageVisible = false;
  } else {
    fView.AutoUpdateStatusVisible = true;
  }
}

}  // namespace update_client
