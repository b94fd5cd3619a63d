/*
 * Maps a snapshot of progress, state and settings to a single decision, and builds the texts and
 * parameters that go with it. The functions keep no state, so the same facts give the same answer
 * as long as the callbacks do. An action other than usIdle rules out new steps at a program's
 * start, the install offer at its end and the call for user interaction. CloseProgramsMessage
 * builds on GetProgramDisplayName and Trimmed.
 */
#include "update_client/tray_rules.h"

#include <algorithm>
#include <filesystem>

#include "language/text_ids.h"
#include "platform/text_compare.h"
#include "update_client/update_rules.h"

namespace update_client {

namespace {

// Without the characters 0 to 32 at either end.
std::string Trimmed(const std::string& text) {
  // The cast matters where char is signed: the UTF-8 byte 0xC3 would be -61 there and count as
  // blank.
  const auto is_blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  const auto first = std::find_if_not(text.begin(), text.end(), is_blank);
  const auto last = std::find_if_not(text.rbegin(), text.rend(), is_blank).base();
  // For a text of blanks only, first is the end and last the beginning, so the range would run
  // backwards; the test turns that into an empty string.
  return first < last ? std::string(first, last) : std::string();
}

}  // namespace

// The order is the priority: install before download before check, and at most one step per
// program start.
TProgramStartStep DecideProgramStart(const TTrayFacts& aFacts,
                                     const std::function<bool()>& aIsCheckDue) {
  if (aFacts.Progress.CurrentAction != usIdle) return TProgramStartStep::None;
  if (aFacts.State.GetCanInstall() && aFacts.Settings.AskInstall.Contains(aiOnProgramStart)) {
    // With the client window open the answer is None, not the next rule: a waiting install also
    // holds back download and check.
    return aFacts.ClientVisible ? TProgramStartStep::None : TProgramStartStep::ConfirmInstall;
  }
  if (aFacts.State.GetCanDownload() && aFacts.Settings.AllowDownload == adAutoWhileProgramRunning) {
    return aFacts.StartedByUser ? TProgramStartStep::DownloadForeground
                                : TProgramStartStep::Download;
  }
  if (aFacts.Settings.AllowCheckForUpdates == acAutoOnProgramStart && aIsCheckDue()) {
    return TProgramStartStep::FileCheck;
  }
  return TProgramStartStep::None;
}

bool OffersInstallOnProgramEnd(const TTrayFacts& aFacts) {
  return aFacts.Progress.CurrentAction == usIdle && aFacts.State.GetCanInstall() &&
         aFacts.Settings.AskInstall.Contains(aiOnProgramEnd) && !aFacts.ClientVisible;
}

// Goes by the download's own started and finished marks, not by the current action. Under any
// other AllowDownload value the download goes on without a program.
bool StopsDownloadOnLastProgramEnd(const TTrayFacts& aFacts) {
  const TUpdateStateItem& download = aFacts.State.GetDownload();
  return aFacts.Settings.AllowDownload == adAutoWhileProgramRunning && download.IsStarted() &&
         !download.IsFinished();
}

bool EndsAfterLastProgramEnd(bool aEndAfterwards, const TUpdateSettings& aSettings) {
  return aEndAfterwards && !aSettings.ClientAutoStart && !RequiresAutoStart(aSettings);
}

bool NeedsUserInteraction(const TUpdateProgress& aProgress, const TUpdateState& aState) {
  if (aProgress.CurrentAction != usIdle) return false;
  // A step counts only until it has been started, so a download already begun no longer calls for
  // the user.
  return (aState.GetCanDownload() && !aState.GetDownload().IsStarted()) ||
         (aState.GetCanInstall() && !aState.GetInstall().IsStarted());
}

bool IsTrayIconVisible(TSettings_TrayVisible aTrayVisible, const TUpdateProgress& aProgress,
                       const TUpdateState& aState) {
  switch (aTrayVisible) {
    case tvAlways:
      return true;
    case tvOnActivity:
      // Errors count as activity too, since only usIdle is ruled out.
      return aProgress.CurrentAction != usIdle;
    case tvOnUserInteractionRequired:
      return NeedsUserInteraction(aProgress, aState);
    case tvOnError:
      return aProgress.CurrentAction == usError || aProgress.CurrentAction == usErrorTransient;
    case tvNever:
      return false;
  }
  // Reached only by a value outside the cases above; it shows no icon.
  return false;
}

std::string GetProgramDisplayName(const std::string& aPath, const TTextLookup& aText) {
  // Only the last path component is compared, and it must match whole: "/opt/a/fastenra" gives the
  // main program's text, "/opt/a/fastenra2" comes back as the full path.
  const std::string name = std::filesystem::path(aPath).filename().string();
  if (platform::AnsiCompareText(name, "Fastenra") == 0) return aText(text_id::kMainProgramName);
  if (platform::AnsiCompareText(name, "Tessivo") == 0) return aText(text_id::kDatabaseEditorName);
  return aPath;
}

std::string CloseProgramsMessage(const std::vector<std::string>& aRunningPaths,
                                 const TTextLookup& aText) {
  std::vector<std::string> names;
  for (const std::string& path : aRunningPaths)
    names.push_back(Trimmed(GetProgramDisplayName(path, aText)));
  const auto less = [](const std::string& a, const std::string& b) {
    return platform::AnsiCompareText(a, b) < 0;
  };
  const auto same = [](const std::string& a, const std::string& b) {
    return platform::AnsiCompareText(a, b) == 0;
  };
  // std::unique drops only neighbours, so the sort must use the same comparison as the test for
  // equality. Two copies of the main program in different folders share a display name and end up
  // as one line.
  std::sort(names.begin(), names.end(), less);
  names.erase(std::unique(names.begin(), names.end(), same), names.end());

  std::string message = aText(text_id::kUpdateCloseProgramsFirst) + "\n";
  for (const std::string& name : names) message += " - " + name + "\n";
  return message + "\n" + aText(text_id::kUpdateCloseProgramsLast);
}

std::vector<std::string> ClientUpdateParameters(const std::string& aClientExePath,
                                                const std::string& aClientTempPath,
                                                bool aStartedByUser) {
  // The order is fixed: the switch, the client's path, the new file's path. A user start adds a
  // fourth element, so that this fact is passed along.
  std::vector<std::string> parameters = {"-client", aClientExePath, aClientTempPath};
  if (aStartedByUser) parameters.push_back("-user");
  return parameters;
}

}  // namespace update_client
