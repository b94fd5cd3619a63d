/*
 * Drives TUpdateClientModel with service reports, button clicks and timer ticks, then checks the
 * view it exposes. The fixture connects an interop object and builds the model on it; Report feeds
 * in a state and a progress and lets the model refresh, after which the tests read pages, texts,
 * bars and timers from View(). What the model asks of the service is compared as an ordered list
 * of message ids. The clock is set to kNow because recent work and relative dates are judged
 * against the current time.
 */
#include "update_client/update_client_model.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "language/text_ids.h"
#include "platform/date_time.h"
#include "update_client/tests/connection_fixture.h"

namespace update_client {
namespace {

namespace m = messages;
using platform::EncodeDateTime;

// The templates of the texts that take values; every other text shows its id.
std::string Text(int32_t id) {
  // The placeholders fix the number, type and order of the values: "%d von %d Dateien überprüft"
  // takes the count and then the total, so 3 and 10 give "3 von 10 Dateien überprüft".
  static const std::map<int32_t, std::string> templates = {
      {text_id::kUpdateDayAtTime, "%s um %s Uhr"},
      {text_id::kUpdateDaysAgo, "vor %d Tagen"},
      {text_id::kUpdateFilesChecked, "%d von %d Dateien überprüft"},
      {text_id::kUpdateFilesDownloaded, "%d von %d Dateien heruntergeladen"},
      {text_id::kUpdateFilesCopied, "%d von %d Dateien kopiert"},
  };
  // An id without a template comes back in the form "#12000003", so expectations can name the id
  // instead of a wording.
  const auto it = templates.find(id);
  return it != templates.end() ? it->second : test_support::IdText(id);
}

const platform::TDateTime kNow = EncodeDateTime(2024, 5, 10, 15, 0, 0, 0);

// A step of the service's work that ended an hour ago (recent) or three days ago (stale).
TUpdateState StateWith(bool can_download, bool can_install, bool checked_recently,
                       bool installed_recently) {
  // The state is filled through its JSON loader, so these member names have to match the ones
  // LoadFromSuperObject reads.
  JsonObject json = {{"fCanDownload", can_download}, {"fCanInstall", can_install}};
  const auto item = [](bool recent) {
    // A TDateTime counts days, so 1.0 / 24 is one hour. With kNow at 15:00 on 10 May, recent work
    // ends at 14:00 that day and stale work at 15:00 on 7 May; the start lies 0.01 day, about 14
    // minutes, before the end.
    const double end = recent ? kNow - 1.0 / 24 : kNow - 3;
    return JsonObject{{"StartTime", end - 0.01}, {"EndTime", end}, {"Error", false}};
  };
  json["fFileCheck"] = item(checked_recently);
  json["fInstall"] = item(installed_recently);
  TUpdateState state;
  state.LoadFromSuperObject(&json);
  return state;
}

// Gives each test a connected interop object and a created model. Tests that need a different
// answer about closing programs change close_programs_, and a test may replace model_ as long as
// it calls FormCreate on the new one.
class UpdateClientModelTest : public test_support::ConnectionTest {
 protected:
  UpdateClientModelTest() {
    interop_ = Connect();
    // The callback captures this and reads close_programs_ when it is called, so a test can still
    // change the answer after the model has been built.
    model_ = std::make_unique<TUpdateClientModel>(
        *interop_, [this] { return close_programs_; }, Text, platform::TFormatSettings::German());
    model_->FormCreate();
  }

  // The service reports its state and progress; the tray then refreshes the window.
  void Report(const TUpdateState& state, const TUpdateProgress& progress) {
    // Both messages arrive before the refresh, so the model picks its page from a state and a
    // progress that belong together.
    ReceiveState(*interop_, state);
    ReceiveProgress(*interop_, progress);
    model_->UpdateStatus();
  }
  const TUpdateClientView& View() const { return model_->View(); }

  // Members are destroyed in reverse order: the model goes before the connection it was given, and
  // the clock stays set until both are gone.
  test_support::ScopedClock clock_{kNow};
  std::unique_ptr<TUpdateServiceInterop> interop_;
  std::unique_ptr<TUpdateClientModel> model_;
  bool close_programs_ = true;
};

TEST_F(UpdateClientModelTest, StartsOnTheStartPageWithEveryWorkPageReset) {
  EXPECT_EQ(View().Page, tsStart);
  EXPECT_EQ(View().StartCaption, "#12000003");
  EXPECT_EQ(View().StartInfo, "#12000009");
  EXPECT_FALSE(View().StartDoItVisible);
  EXPECT_EQ(View().ErrorText, "#12000023");
  // The three work pages share one view type, and their reset look is the same: a marquee bar,
  // which shows activity without a position, and no texts.
  for (const TWorkPageView* page : {&View().FileCheck, &View().Download, &View().Install}) {
    EXPECT_TRUE(page->Bar.Marquee);
    EXPECT_EQ(page->Info, "");
    EXPECT_EQ(page->Progress, "");
  }
  EXPECT_FALSE(View().ProgressTimer);
  EXPECT_FALSE(View().StatusTimer);
}

// Each row reports one state and progress to a fresh model and compares the resulting page. An
// idle progress leaves the choice to the state, as in the first rows; a working or failed one
// decides the page by itself.
TEST_F(UpdateClientModelTest, ShowsThePageOfEachServiceStateAndProgress) {
  const TUpdateState none = StateWith(false, false, false, false);
  // Sizes are reported in bytes, but the bar counts kilobytes: 3 * MB / 2 of 5 * MB gives a bar of
  // 1536 out of 5120 and the text "1,50 / 5,00 MB". A total of 900 KB stays in kilobytes, where
  // 300.5 KB is shown, and drawn, as 301.
  constexpr int64_t MB = 1024 * 1024;
  const struct {
    const char* name;
    TUpdateState state;
    // After the status come files done, files in total, bytes done and bytes in total. A total of
    // 0 means it is not known yet.
    TUpdateProgress progress;
    TClientPage page;
    // In these rows the progress timer runs where a work page has a known total that the count
    // does not equal: 3 of 10 and even 9 of 7 turn it on, 4 of 4 and 0 of 0 leave it off.
    bool timer;
    std::string info;  // start page: caption | info | button; work pages: info
    std::string progress_text;
    // {false, 10, 3} is a bar with a total of 10 filled to 3. A download without sizes falls back
    // to files, so 2 of 5 gives {false, 5, 2}, and a count of 9 out of 7 is capped at 7 in the bar
    // while the text keeps the 9.
    TProgressBarView bar;  // the work page's bar
  } cases[] = {
      {"idle, nothing pending", none, {}, tsStart, false, "#12000003|#12000009|", "", {}},
      {"idle, a download is ready",
       StateWith(true, false, false, false),
       {},
       tsStart,
       false,
       "#12000008|#12000042|#12000041",
       "",
       {}},
      {"idle, an install is ready",
       StateWith(false, true, false, false),
       {},
       tsStart,
       false,
       "#12000008|#12000047|#12000046",
       "",
       {}},
      {"idle after a recent check",
       StateWith(false, false, true, false),
       {},
       tsStart,
       false,
       "#12000010|#12000011|",
       "",
       {}},
      {"idle after a recent install",
       StateWith(false, false, false, true),
       {},
       tsSuccess,
       false,
       "",
       "",
       {}},
      {"checking, count unknown",
       none,
       {usFileChecking, 0, 0, 0, 0},
       tsFileCheck,
       false,
       "#12000038",
       "",
       {}},
      {"checking files",
       none,
       {usFileChecking, 3, 10, 0, 0},
       tsFileCheck,
       true,
       "#12000039",
       "3 von 10 Dateien überprüft",
       {false, 10, 3}},
      {"downloading megabytes",
       none,
       {usDownloading, 1, 4, 3 * MB / 2, 5 * MB},
       tsDownload,
       true,
       "",
       "1 von 4 Dateien heruntergeladen (1,50 / 5,00 MB)",
       {false, 5120, 1536}},
      {"downloading kilobytes",
       none,
       {usDownloading, 0, 2, 300 * 1024 + 512, 900 * 1024},
       tsDownload,
       true,
       "",
       "0 von 2 Dateien heruntergeladen (301 / 900 KB)",
       {false, 900, 301}},
      {"downloading, nothing known",
       none,
       {usDownloading, 0, 0, 0, 0},
       tsDownload,
       false,
       "",
       "",
       {}},
      {"downloading files without sizes",
       none,
       {usDownloading, 2, 5, 0, 0},
       tsDownload,
       true,
       "",
       "2 von 5 Dateien heruntergeladen",
       {false, 5, 2}},
      {"installing, registration",
       none,
       {usInstalling, 4, 4, 0, 0},
       tsInstall,
       false,
       "#12000053",
       "",
       {}},
      {"installing files",
       none,
       {usInstalling, 2, 7, 0, 0},
       tsInstall,
       true,
       "#12000052",
       "2 von 7 Dateien kopiert",
       {false, 7, 2}},
      {"a count past its total keeps the bar full",
       none,
       {usInstalling, 9, 7, 0, 0},
       tsInstall,
       true,
       "#12000052",
       "9 von 7 Dateien kopiert",
       {false, 7, 7}},
      {"error", none, {usError, 0, 0, 0, 0}, tsError, false, "", "", {}},
      {"transient error", none, {usErrorTransient, 0, 0, 0, 0}, tsError, false, "", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The error and success pages hold until something releases them, so the page of one row would
    // carry over into the next. The new model is built before the old one is destroyed, so both
    // briefly exist on the same connection.
    model_ = std::make_unique<TUpdateClientModel>(
        *interop_, [] { return true; }, Text, platform::TFormatSettings::German());
    model_->FormCreate();
    Report(c.state, c.progress);
    EXPECT_EQ(View().Page, c.page);
    EXPECT_EQ(View().ProgressTimer, c.timer);
    // The start, success and error pages have no work page view. Start has its own branch below;
    // for success and error only the page and the timer are compared.
    const TWorkPageView* work = c.page == tsFileCheck  ? &View().FileCheck
                                : c.page == tsDownload ? &View().Download
                                : c.page == tsInstall  ? &View().Install
                                                       : nullptr;
    if (c.page == tsStart) {
      // A hidden button adds an empty string, so rows without a button expect a trailing bar, as
      // in "#12000010|#12000011|".
      EXPECT_EQ(View().StartCaption + "|" + View().StartInfo + "|" +
                    (View().StartDoItVisible ? View().StartDoItCaption : ""),
                c.info);
      // Only a visible button has to be enabled; the enabled flag of a hidden one is left open.
      EXPECT_EQ(View().StartDoItEnabled || !View().StartDoItVisible, true);
    } else if (work != nullptr) {
      EXPECT_EQ(work->Info, c.info);
      EXPECT_EQ(work->Progress, c.progress_text);
      EXPECT_EQ(work->Bar, c.bar);
    }
  }
}

TEST_F(UpdateClientModelTest, ErrorAndSuccessPagesStayUntilTheUserSearchesAgain) {
  Report(StateWith(false, false, false, false), {usError, 0, 0, 0, 0});
  ASSERT_EQ(View().Page, tsError);
  // A text of the test's own shows whether the following report rewrites the error page; it must
  // survive until a new search puts back "#12000023".
  model_->SetErrorText("details");
  // A running download would normally switch to the download page, so staying here proves that the
  // error page holds.
  Report(StateWith(false, false, false, false), {usDownloading, 1, 2, 0, 0});
  EXPECT_EQ(View().Page, tsError);
  EXPECT_EQ(View().ErrorText, "details");

  // Set by hand so that the click has a blocking error to clear.
  interop_->SetCriticalError(true);
  model_->CheckForUpdatesClick(btnError_Check);
  EXPECT_EQ(View().Page, tsFileCheck);
  EXPECT_FALSE(View().ButtonEnabled[btnError_Check]);
  EXPECT_EQ(View().ErrorText, "#12000023");
  EXPECT_FALSE(interop_->GetCriticalError());
  // The request, then the running service is asked for its state, progress and job.
  EXPECT_EQ(SentUpToMarker(*interop_),
            (std::vector<int32_t>{m::Start_FileCheck, m::Query_State, m::Query_Progress,
                                  m::Query_State, m::Query_Progress, m::Query_Job}));

  // The new search fails again: the error page must offer its search button again.
  Report(StateWith(false, false, false, false), {usError, 0, 0, 0, 0});
  EXPECT_EQ(View().Page, tsError);
  EXPECT_TRUE(View().ButtonEnabled[btnError_Check]);

  // The second way off the error page, without a click: once recovered, the next idle report leads
  // back to the start page.
  model_->RecoverFromTransientError();
  Report(StateWith(false, false, false, false), {});
  EXPECT_EQ(View().Page, tsStart);

  model_->ShowSuccessPage();
  // The state offers a download, which would otherwise show on the start page; the success page
  // must hold against it.
  Report(StateWith(true, false, false, false), {});
  EXPECT_EQ(View().Page, tsSuccess);
  model_->CheckForUpdatesClick(btnSuccess_Check);
  EXPECT_EQ(View().Page, tsFileCheck);
}

TEST_F(UpdateClientModelTest, ClickedButtonsStayDisabledUntilTheServiceIsIdleAgain) {
  Report(StateWith(false, false, false, false), {usDownloading, 1, 2, 0, 0});
  model_->CancelClick(btnDownload_Cancel);
  EXPECT_FALSE(View().ButtonEnabled[btnDownload_Cancel]);
  // The same report again, as the service may still be working while the cancel request is on its
  // way. A refresh must not bring the button back before the idle report below.
  Report(StateWith(false, false, false, false), {usDownloading, 1, 2, 0, 0});
  EXPECT_FALSE(View().ButtonEnabled[btnDownload_Cancel]);
  Report(StateWith(false, false, false, false), {});
  EXPECT_TRUE(View().ButtonEnabled[btnDownload_Cancel]);
  // Cancel_All comes first, so the report before the click made the model send nothing.
  EXPECT_EQ(SentUpToMarker(*interop_),
            (std::vector<int32_t>{m::Cancel_All, m::Query_State, m::Query_Progress, m::Query_State,
                                  m::Query_Progress, m::Query_Job}));
}

TEST_F(UpdateClientModelTest, TheUpdateButtonDownloadsOrInstallsWhenTheProgramsAreClosed) {
  const struct {
    const char* name;
    TUpdateState state;
    // What the model's callback answers. With false an install is not requested and the start page
    // stays.
    bool programs_closed;
    TClientPage page;
    std::vector<int32_t> sent;  // before the availability check's queries
  } cases[] = {
      {"download",
       StateWith(true, false, false, false),
       true,
       tsDownload,
       {m::Start_DownloadForeground, m::Query_State, m::Query_Progress}},
      {"install",
       StateWith(false, true, false, false),
       true,
       tsInstall,
       {m::Start_Install, m::Query_State, m::Query_Progress}},
      {"install refused", StateWith(false, true, false, false), false, tsStart, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    close_programs_ = c.programs_closed;
    Report(c.state, {});
    model_->StartDoItClick();
    // The button is disabled by the click even when the install is refused; the next idle report
    // enables it again.
    EXPECT_FALSE(View().StartDoItEnabled);
    EXPECT_EQ(View().Page, c.page);
    std::vector<int32_t> sent = c.sent;
    // These three queries follow in the refused row too, so there the list consists of them alone,
    // with no start request.
    sent.insert(sent.end(), {m::Query_State, m::Query_Progress, m::Query_Job});
    EXPECT_EQ(SentUpToMarker(*interop_), sent);
    Report(c.state, {});  // idle again: the start page and its button come back
    EXPECT_EQ(View().Page, tsStart);
    EXPECT_TRUE(View().StartDoItEnabled);
  }
}

TEST_F(UpdateClientModelTest, ShowingAndHidingDriveTheTimersAndTheForegroundDownload) {
  model_->FormShow();
  EXPECT_TRUE(View().StatusTimer);
  model_->QueryProgressTimer();
  model_->QueryStatusTimer();
  model_->FormHide();
  EXPECT_FALSE(View().StatusTimer);
  EXPECT_FALSE(View().ProgressTimer);
  // The list begins and ends with Set_DownloadForeground, sent once for showing and once for
  // hiding; the queries of the two timer calls lie between.
  EXPECT_EQ(SentUpToMarker(*interop_),
            (std::vector<int32_t>{m::Set_DownloadForeground, m::Query_Progress, m::Query_State,
                                  m::Query_State, m::Query_Progress, m::Query_Job,
                                  m::Set_DownloadForeground}));
  // Showing and hiding use the same message id, so only the payload tells that hiding ended the
  // foreground download. The assertion guards the dereference that follows.
  ASSERT_TRUE(SentPayload(m::Set_DownloadForeground));
  EXPECT_EQ(*SentPayload(m::Set_DownloadForeground), BoolPayload(false));
}

TEST_F(UpdateClientModelTest, AStoredDateOutsideTheCalendarShowsAsNoDate) {
  // Both values are valid JSON numbers and fit a double, but no calendar date matches them. They
  // must give the text of a missing date, "#12000015", instead of failing in the conversion.
  WriteRegistry(R"({"Software\\Brimlow":{"LastUpdateCheck":1e300,"LastUpdateInstalled":-1e18}})");
  model_->FormShow();
  EXPECT_EQ(View().LastUpdateCheck, "#12000015");
  EXPECT_EQ(View().LastUpdateInstalled, "#12000015");
}

TEST_F(UpdateClientModelTest, TheOverviewTellsTheLastCheckAndInstallAndTheAutomaticUpdates) {
  // std::to_string keeps six decimals, which is within 0.05 seconds for a day count. Here 14:30 is
  // 0.6041666... of a day and rounds up to 0.604167, so the time still reads 14:30.
  // LastUpdateInstalled is left out on purpose to show the text for no date.
  WriteRegistry(R"({"Software\\Brimlow":{"LastUpdateCheck":)" +
                std::to_string(EncodeDateTime(2024, 5, 7, 14, 30, 0, 0)) + "}}");
  interop_->SetSettings(TUpdateSettings{});  // checks, downloads and asks by themselves
  model_->FormShow();
  EXPECT_EQ(View().LastUpdateCheck, "07.05.2024 um 14:30 Uhr (vor 3 Tagen)");
  EXPECT_EQ(View().LastUpdateInstalled, "#12000015");
  EXPECT_EQ(View().AutoUpdateStatus, "#12000020");
  EXPECT_TRUE(View().AutoUpdateStatusVisible);
  EXPECT_TRUE(View().AutoUpdateEnabledImageVisible);
  EXPECT_FALSE(View().AutoUpdateDisabledImageVisible);

  TUpdateSettings manual;
  manual.AllowDownload = adOnRequest;
  interop_->SetSettings(manual);
  // The tick of the status timer is what brings the changed settings into the view.
  model_->QueryStatusTimer();
  EXPECT_EQ(View().AutoUpdateStatus, "#12000021");
  EXPECT_FALSE(View().AutoUpdateEnabledImageVisible);
  EXPECT_TRUE(View().AutoUpdateDisabledImageVisible);

  // In the error state the line on automatic updates disappears together with both images, so
  // neither "enabled" nor "disabled" is claimed.
  ReceiveProgress(*interop_, {usError, 0, 0, 0, 0});
  model_->QueryStatusTimer();
  EXPECT_FALSE(View().AutoUpdateStatusVisible);
  EXPECT_FALSE(View().AutoUpdateEnabledImageVisible);
  EXPECT_FALSE(View().AutoUpdateDisabledImageVisible);
}

// Days are counted by calendar date, not in spans of 24 hours: midnight on 9 May is 39 hours
// before kNow and still yesterday, and 23:59 on 10 May is today although it lies ahead of kNow.
// From 10 May 2023 the count is 366 because 29 February 2024 falls in between.
TEST(RelativeDateText, NamesTodayAndYesterdayAndCountsOtherDays) {
  const struct {
    platform::TDateTime value;
    std::string expected;
  } cases[] = {
      {EncodeDateTime(2024, 5, 10, 9, 5, 0, 0), "#12000016 um 09:05 Uhr"},
      {EncodeDateTime(2024, 5, 10, 23, 59, 0, 0), "#12000016 um 23:59 Uhr"},
      {EncodeDateTime(2024, 5, 9, 0, 0, 0, 0), "#12000017 um 00:00 Uhr"},
      {EncodeDateTime(2024, 5, 7, 14, 30, 0, 0), "07.05.2024 um 14:30 Uhr (vor 3 Tagen)"},
      {EncodeDateTime(2023, 5, 10, 8, 0, 0, 0), "10.05.2023 um 08:00 Uhr (vor 366 Tagen)"},
      {EncodeDateTime(2024, 5, 12, 10, 0, 0, 0), "12.05.2024 um 10:00 Uhr (vor 2 Tagen)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RelativeDateText(c.value, kNow, platform::TFormatSettings::German(), Text),
              c.expected);
}

}  // namespace
}  // namespace update_client
