/*
 * Checks what TUpdateNotifier shows and asks for when the service reports an event.
 * RecordingWindows takes the place of the tray and the client window and logs the calls it gets,
 * while Run turns event names into calls on the notifier. Comparing the whole log covers the order
 * of the calls and also the events that must stay quiet. The outcome depends on the settings file,
 * on what was reported before and on the critical error flag held by the interop object.
 */
#include "update_client/update_notifier.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "update_client/tests/connection_fixture.h"

namespace update_client {
namespace {

using test_support::IdText;
using Log = std::vector<std::string>;

// Without a default label, compilers can warn when a new enumerator is not handled. nkPlain leaves
// the switch and shares the final return, which also covers values outside the enumeration.
std::string KindName(TNotifyKind aKind) {
  switch (aKind) {
    case nkInformation:
      return "info";
    case nkWarning:
      return "warning";
    case nkError:
      return "error";
    case nkPlain:
      break;
  }
  return "plain";
}

// The tray and the client window as the notifier sees them: everything shown is logged.
class RecordingWindows : public TUpdateNotifierWindows {
 public:
  // Keeps references to the fixture's members, so a test can change the icon or the answer later,
  // and the log remains after this object is gone.
  RecordingWindows(Log& log, bool& icon_visible, bool& install_answer)
      : log_(log), icon_visible_(icon_visible), install_answer_(install_answer) {}
  bool IsTrayIconVisible() override { return icon_visible_; }
  void BalloonHint(const std::string& aHeading, const std::string& aText,
                   TNotifyKind aKind) override {
    log_.push_back("balloon " + KindName(aKind) + " " + aHeading + ": " + aText);
  }
  void MessageBox(const std::string& aTitle, const std::string& aText, TNotifyKind aKind) override {
    log_.push_back("message " + KindName(aKind) + " " + aTitle + ": " + aText);
  }
  void SetOptionsEnabled(bool aEnabled) override {
    log_.push_back(aEnabled ? "options on" : "options off");
  }
  // Kept in error_text instead of the log, so the expected logs stay free of the error page's
  // text; a separate test compares it.
  void SetErrorText(const std::string& aText) override { error_text = aText; }
  void ShowSuccessPage() override { log_.push_back("success page"); }
  void RecoverFromTransientError() override { log_.push_back("recover"); }
  bool Install_Confirmation() override {
    log_.push_back("install question");
    return install_answer_;
  }
  void UpdateStatus() override { log_.push_back("status"); }

  std::string error_text;

 private:
  Log& log_;
  bool& icon_visible_;
  bool& install_answer_;
};

// Holds the log and the answers outside the windows object, and observes the notifier and its
// windows through plain pointers that own nothing. ConnectNotifier has to run before Run.
class UpdateNotifierTest : public test_support::ConnectionTest {
 protected:
  // A connection whose notifier reports into the log.
  void ConnectNotifier() {
    interop_ = Connect([this](TUpdateServiceInterop& interop) {
      auto windows = std::make_unique<RecordingWindows>(log_, icon_visible_, install_answer_);
      // The pointer is taken before the move below, which leaves the local unique_ptr empty. Like
      // notifier_, it must not be used once interop_ has been reset, until ConnectNotifier sets it
      // again.
      windows_ = windows.get();
      auto notifier = std::make_unique<TUpdateNotifier>(interop, std::move(windows), IdText);
      notifier_ = notifier.get();
      return notifier;
    });
  }

  // Runs the named events in order; "new check" is the user's new search, which lifts a
  // blocking error.
  void Run(const std::vector<std::string>& events) {
    using Event = std::function<void(TUpdateNotifier&)>;
    // Most names call the notifier; "new check" instead clears the flag on the interop object,
    // where the notifier looks for a blocking error.
    const std::map<std::string, Event> by_name = {
        {"download error", [](auto& n) { n.Error_Download(); }},
        {"file check error", [](auto& n) { n.Error_FileCheck(); }},
        {"install error", [](auto& n) { n.Error_Install(); }},
        {"no internet", [](auto& n) { n.Error_NoInternetConnection(); }},
        {"proxy auth", [](auto& n) { n.Error_ProxyAuthRequired(); }},
        {"BITS missing", [](auto& n) { n.Error_BITSUnavailabe(); }},
        {"BITS version", [](auto& n) { n.Error_BITSVersion(); }},
        {"service unavailable", [](auto& n) { n.Error_ServiceUnavailable(); }},
        {"service available", [](auto& n) { n.ServiceAvailable(); }},
        {"busy", [](auto& n) { n.Error_Busy(); }},
        {"downloadable", [](auto& n) { n.UpdateDownloadable(); }},
        {"installable", [](auto& n) { n.UpdateInstallable(); }},
        {"installed", [](auto& n) { n.Complete_Install(); }},
        {"file check done", [](auto& n) { n.Complete_FileCheck(); }},
        {"download done", [](auto& n) { n.Complete_Download(); }},
        {"nothing to download", [](auto& n) { n.NoUpdateDownloadable(); }},
        {"licence", [](auto& n) { n.LicenceChanged(); }},
        {"state", [](auto& n) { n.StateChanged(TUpdateState{}); }},
        {"progress", [](auto& n) { n.ProgressChanged(TUpdateProgress{}); }},
        {"new check", [this](auto&) { interop_->SetCriticalError(false); }},
    };
    for (const std::string& event : events) {
      // A fatal assertion leaves only this function: a misspelt name marks the test as failed and
      // skips the remaining events, but the calling test goes on.
      ASSERT_TRUE(by_name.contains(event)) << event;
      by_name.at(event)(*notifier_);
    }
  }

  // Declared before interop_ and therefore destroyed after it, so the references held by the
  // windows object stay valid for its whole life.
  Log log_;
  bool icon_visible_ = true;
  bool install_answer_ = false;
  std::unique_ptr<TUpdateServiceInterop> interop_;
  TUpdateNotifier* notifier_ = nullptr;
  RecordingWindows* windows_ = nullptr;
};

// Complete log lines in the format of BalloonHint: the kind, the heading, a colon and the text.
// The text itself may join two ids with a space.
const std::string kErrorBalloon = "balloon error #12000003: #12000035 #12000036";
const std::string kDownloadBalloon = "balloon info #12000034: #12000042 #12000036";
const std::string kInstallBalloon = "balloon info #12000034: #12000047 #12000036";
const std::string kSuccessBalloon = "balloon info #12000054: #12000055";

// An error is shown once and then held back until a reported piece of information arms it again.
// The table also covers how settings, a hidden icon and the transient state change that.
TEST_F(UpdateNotifierTest, ReportsEachErrorOnceUntilSomethingElseWasReported) {
  const struct {
    const char* name;
    // Members left out of the file load as zero values. The reporting of a downloadable update
    // hangs on AllowDownload: with 0 it is shown, with 2 the service fetches it without a message.
    std::string settings;  // Settings.json
    bool icon_visible;
    // In the row with "proxy auth" the error is shown and sets the blocking flag. "downloadable"
    // is still reported but arms nothing, so the download error stays quiet. After "new check"
    // clears the flag, the next "downloadable" arms the notifier and the last error is shown: four
    // balloons in all.
    std::vector<std::string> events;
    // Repeated calls are not treated alike: a second "service unavailable" switches the options
    // off again without a balloon, and a second "service available" switches them on again without
    // another "recover".
    Log expected;
  } cases[] = {
      {"a second error in a row stays quiet",
       R"({"AllowDownload":0})",
       true,
       {"download error", "download error", "downloadable", "download error"},
       {kErrorBalloon, kDownloadBalloon, kErrorBalloon}},
      {"a blocking error stays armed through information until a new check",
       R"({"AllowDownload":0})",
       true,
       {"proxy auth", "downloadable", "download error", "new check", "downloadable",
        "download error"},
       {kErrorBalloon, kDownloadBalloon, kDownloadBalloon, kErrorBalloon}},
      {"every blocking error keeps the next one quiet",
       R"({"AllowDownload":0})",
       true,
       {"BITS missing", "downloadable", "BITS version", "downloadable", "no internet"},
       {kErrorBalloon, kDownloadBalloon, kDownloadBalloon}},
      {"a download the service starts itself is not reported and re-arms nothing",
       R"({"AllowDownload":2})",
       true,
       {"file check error", "downloadable", "install error"},
       {kErrorBalloon}},
      {"the unavailable service disables the options and comes back once",
       R"({})",
       true,
       {"service unavailable", "service unavailable", "service available", "service available"},
       {kErrorBalloon, "options off", "options off", "options on", "recover", "options on"}},
      {"busy forgets that the error was transient",
       R"({})",
       true,
       {"service unavailable", "busy", "service available"},
       {kErrorBalloon, "options off", "options on"}},
      {"another error forgets it too",
       R"({})",
       true,
       {"service unavailable", "download error", "service available"},
       {kErrorBalloon, "options off", "options on"}},
      {"an installable update is reported, or asked about when available",
       R"({"AskInstall":[1]})",
       true,
       {"installable"},
       {kInstallBalloon}},
      {"with the question when available the dialog comes instead",
       R"({"AskInstall":[3]})",
       true,
       {"installable"},
       {"install question"}},
      {"a finished install reports and turns to the success page",
       R"({})",
       true,
       {"download error", "installed", "download error"},
       {kErrorBalloon, kSuccessBalloon, "success page", kErrorBalloon}},
      {"a hidden icon shows no balloon, but the error is counted as shown",
       R"({"AllowDownload":0})",
       false,
       {"download error", "downloadable", "download error"},
       {}},
      {"state and progress refresh the tray; the rest does nothing",
       R"({})",
       true,
       {"state", "progress", "file check done", "download done", "nothing to download", "licence"},
       {"status", "status"}},
      {"message boxes instead of balloons, also with a hidden icon",
       R"({"NotificationStyle":1,"AllowDownload":0})",
       false,
       {"download error", "downloadable"},
       {"message error #12000003 - #12000003: #12000035 #12000036",
        "message info #12000003 - #12000034: #12000042 #12000036"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Written before connecting, because the notifier takes its notification style from the file
    // when it is created.
    WriteUpdateFile(kSettingsFileName, c.settings);
    log_.clear();
    icon_visible_ = c.icon_visible;
    ConnectNotifier();
    Run(c.events);
    EXPECT_EQ(log_, c.expected);
    // Drops the notifier along with the connection, so what it remembers about shown errors does
    // not reach the next row.
    interop_.reset();
  }
}

TEST_F(UpdateNotifierTest, TheErrorPageNamesTheErrorAndWhetherItBlocksUpdates) {
  // The page text is put together from ids: only a blocking error adds "#12000024" to the first
  // line, and the id of the error itself ends the text. For "proxy auth" this gives "#12000023
  // #12000024", an empty line, "#12000025" and "#12000030".
  const std::string blocking = "#12000023 #12000024\n\n#12000025\n";
  const std::string passing = "#12000023\n\n#12000025\n";
  const struct {
    const char* event;
    std::string text;
    bool critical;
  } cases[] = {
      {"service unavailable", passing + "#12000026", false},
      {"BITS missing", blocking + "#12000027", true},
      {"BITS version", blocking + "#12000028", true},
      {"no internet", passing + "#12000029", false},
      {"proxy auth", blocking + "#12000030", true},
      {"file check error", passing + "#12000031", false},
      {"download error", passing + "#12000032", false},
      {"install error", passing + "#12000033", false},
  };
  // One notifier serves all rows, so after the first row the errors follow each other directly.
  // Their balloons would be held back, but the error text must still change each time.
  ConnectNotifier();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    // A blocking row leaves the flag set, so without this the "no internet" row after "BITS
    // version" would still read as critical.
    interop_->SetCriticalError(false);
    Run({c.event});
    EXPECT_EQ(windows_->error_text, c.text);
    EXPECT_EQ(interop_->GetCriticalError(), c.critical);
    // Only the unavailable service counts as transient. As it comes first, the later rows also
    // show that another error takes the mark away.
    EXPECT_EQ(notifier_->GetTransientError(), std::string(c.event) == "service unavailable");
  }
}

TEST_F(UpdateNotifierTest, TakesTheNotificationStyleFromTheFileAndAsksForTheStateOfAnUpdate) {
  WriteUpdateFile(kSettingsFileName, R"({"NotificationStyle":1})");
  ConnectNotifier();
  EXPECT_EQ(notifier_->GetNotificationStyle(), nsMessageBox);
  // The setter overrides the style from the file for the running notifier.
  notifier_->SetNotificationStyle(nsBalloonHint);
  EXPECT_EQ(notifier_->GetNotificationStyle(), nsBalloonHint);

  Run({"downloadable", "installable", "download error"});
  // Three events but two queries: the downloadable and the installable update each ask for the
  // state, the error does not.
  EXPECT_EQ(SentUpToMarker(*interop_),
            (std::vector<int32_t>{messages::Query_State, messages::Query_State}));
}

}  // namespace
}  // namespace update_client
