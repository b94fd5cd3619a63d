#pragma once
// The client window's state and rules, free of widgets: the overview (last check, last
// install, automatic updates), which of the six pages shows, each page's texts, progress bar
// and buttons, and the two timers. Everything it shows comes from the connection's mirror of
// the service and from the registry; the window only shows the view and forwards its events.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/date_time.h"
#include "platform/format_settings.h"
#include "update_client/tray_rules.h"
#include "update_client/update_records.h"

namespace update_client {

class TUpdateServiceInterop;

enum TClientPage : uint8_t { tsStart, tsFileCheck, tsDownload, tsInstall, tsError, tsSuccess };

// The three search buttons and the three cancel buttons.
enum TClientButton : uint8_t {
  btnStart_Check,
  btnError_Check,
  btnSuccess_Check,
  btnFileCheck_Cancel,
  btnDownload_Cancel,
  btnInstall_Cancel,
};
inline constexpr int kClientButtonCount = 6;

struct TProgressBarView {
  bool Marquee = true;
  int32_t Maximum = 0;
  int32_t Position = 0;
  friend bool operator==(const TProgressBarView&, const TProgressBarView&) = default;
};

// One work page (file check, download, install): its info text, bar and progress text.
struct TWorkPageView {
  std::string Info;
  TProgressBarView Bar;
  std::string Progress;
};

struct TUpdateClientView {
  TClientPage Page = tsStart;

  std::string LastUpdateCheck;
  std::string LastUpdateInstalled;
  std::string AutoUpdateStatus;
  bool AutoUpdateStatusVisible = true;
  bool AutoUpdateEnabledImageVisible = false;
  bool AutoUpdateDisabledImageVisible = false;

  std::string StartCaption;
  std::string StartInfo;
  std::string StartDoItCaption;
  bool StartDoItVisible = false;
  bool StartDoItEnabled = true;

  TWorkPageView FileCheck;
  TWorkPageView Download;
  TWorkPageView Install;
  std::string ErrorText;

  std::array<bool, kClientButtonCount> ButtonEnabled = {true, true, true, true, true, true};

  bool ProgressTimer = false;  // asks for progress and state while work runs
  bool StatusTimer = false;    // looks for the service while the window is visible
};

// "Today at 14:05" and the like: today and yesterday by name, an older or later day by its
// short date followed by the whole days between it and today in parentheses.
std::string RelativeDateText(platform::TDateTime aValue, platform::TDateTime aNow,
                             const platform::TFormatSettings& aFormat, const TTextLookup& aText);

// The work pages' texts and bars for a progress; the answer says whether the progress timer
// runs (a known count is counted on by asking again).
bool FileCheckProgressView(const TUpdateProgress& aProgress,
                           const platform::TFormatSettings& aFormat, const TTextLookup& aText,
                           TWorkPageView& aPage);
bool DownloadProgressView(const TUpdateProgress& aProgress,
                          const platform::TFormatSettings& aFormat, const TTextLookup& aText,
                          TWorkPageView& aPage);
bool InstallProgressView(const TUpdateProgress& aProgress, const platform::TFormatSettings& aFormat,
                         const TTextLookup& aText, TWorkPageView& aPage);

class TUpdateClientModel {
 public:
  // aClosePrograms: asks the user to close the running programs; true when the install may
  // begin. aInterop must outlive the model.
  TUpdateClientModel(TUpdateServiceInterop& aInterop, std::function<bool()> aClosePrograms,
                     TTextLookup aText, platform::TFormatSettings aFormat);

  const TUpdateClientView& View() const { return fView; }

  // The window's events.
  void FormCreate();
  void FormShow();
  void FormHide();
  void CheckForUpdatesClick(TClientButton aButton);
  void StartDoItClick();
  void CancelClick(TClientButton aButton);
  void QueryProgressTimer();
  void QueryStatusTimer();

  // What the tray and the notifier ask of the window.
  void UpdateStatus();
  void RecoverFromTransientError();
  void SetErrorText(const std::string& aText);
  void ShowSuccessPage();

 private:
  void ShowPage(TClientPage aPage);
  void ResetProgress();
  void UpdateStartPage();
  void UpdateOverview();
  std::string DateText(platform::TDateTime aValue) const;

  TUpdateServiceInterop& fInterop;
  std::function<bool()> fClosePrograms;
  TTextLookup fText;
  platform::TFormatSettings fFormat;
  TUpdateClientView fView;
};

}  // namespace update_client
