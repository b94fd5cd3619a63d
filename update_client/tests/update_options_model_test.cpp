/*
 * Drives the model behind the update options controls with stored files, registry text and a
 * connected interop, and checks what is shown and what is sent. A test writes its files first,
 * because LoadControls is the step that reads them. The Select and Set calls then change the view
 * without sending anything, and ApplyControls turns the view into messages. Results are read from
 * View(), from the interop and from taken_, which collects the records handed to the callback.
 */
#include "update_client/update_options_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "update_client/tests/connection_fixture.h"
#include "update_client/update_files.h"

namespace update_client {
namespace {

namespace m = messages;

class UpdateOptionsModelTest : public test_support::ConnectionTest {
 protected:
  UpdateOptionsModelTest() {
    interop_ = Connect();
    model_ = std::make_unique<TUpdateOptionsModel>(
        *interop_, [this](const TUpdateSettings& s) { taken_.push_back(s); }, test_support::IdText);
  }

  // Goes through ProxySettingsToJson, so address, user name and password reach the file encoded,
  // while the view is expected to show them as plain text.
  static void WriteProxy(const TProxySettings& proxy) {
    WriteUpdateFile(kProxySettingsFileName, ProxySettingsToJson(proxy).dump());
  }
  const TUpdateOptionsView& View() const { return model_->View(); }

  // Declared before model_, so it is destroyed after the model that was built on it.
  std::unique_ptr<TUpdateServiceInterop> interop_;
  std::unique_ptr<TUpdateOptionsModel> model_;
  std::vector<TUpdateSettings> taken_;
};

// The text ids do not rise with the position: the second check entry is 12000070 and the third
// 12000069. Sorting such a list by id would make an entry select the wrong ordinal.
TEST_F(UpdateOptionsModelTest, TheListsHoldTheirEntriesInOrder) {
  const auto ids = [](const auto& entries) {
    std::vector<int32_t> result;
    for (const auto& entry : entries) result.push_back(entry.TextId);
    return result;
  };
  EXPECT_EQ(ids(AllowCheckForUpdatesEntries()),
            (std::vector<int32_t>{12000068, 12000070, 12000069}));
  EXPECT_EQ(ids(IntervalCheckForUpdatesEntries()),
            (std::vector<int32_t>{12000071, 12000072, 12000073, 12000074}));
  EXPECT_EQ(ids(AllowDownloadEntries()), (std::vector<int32_t>{12000075, 12000077, 12000076}));
  EXPECT_EQ(ids(NotificationStyleEntries()), (std::vector<int32_t>{12000082, 12000083}));
  EXPECT_EQ(ids(TrayVisibleEntries()),
            (std::vector<int32_t>{12000084, 12000085, 12000086, 12000087, 12000088}));
  // Entry index = ordinal, except for the interval, whose entries carry their value.
  for (size_t i = 0; i < AllowCheckForUpdatesEntries().size(); ++i)
    EXPECT_EQ(AllowCheckForUpdatesEntries()[i].Value, i);
  for (size_t i = 0; i < AllowDownloadEntries().size(); ++i)
    EXPECT_EQ(AllowDownloadEntries()[i].Value, i);
  for (size_t i = 0; i < TrayVisibleEntries().size(); ++i)
    EXPECT_EQ(TrayVisibleEntries()[i].Value, i);
  // Stored value 3 (icAlways) sits at index 0 and stored value 0 (icWeekly) at index 2, so a
  // selected index must be translated through Value.
  EXPECT_EQ(IntervalCheckForUpdatesEntries()[0].Value, icAlways);
  EXPECT_EQ(IntervalCheckForUpdatesEntries()[2].Value, icWeekly);
}

TEST_F(UpdateOptionsModelTest, ControlsShowTheStoredSettingsAndGiveThemBack) {
  // The json holds stored ordinals, the integers are list positions. They differ for the interval,
  // where stored 3, 2, 0 and 1 show as 0, 1, 2 and 3. AskInstall ordinals become ticked positions:
  // [1,2] gives {false, true, true, false}. In the last row the absent members show as zero, not
  // as their defaults.
  const struct {
    const char* json;
    bool autostart_registered;
    int32_t check, interval, download, style, tray;
    std::vector<bool> ask;
  } cases[] = {
      {R"({"AllowCheckForUpdates":0,"IntervalCheckForUpdates":3,"AllowDownload":0,"AskInstall":[],)"
       R"("NotificationStyle":0,"TrayVisible":0})",
       false,
       0,
       0,
       0,
       0,
       0,
       {false, false, false, false}},
      {R"({"AllowCheckForUpdates":1,"IntervalCheckForUpdates":2,"AllowDownload":1,"AskInstall":[1,2],)"
       R"("NotificationStyle":1,"TrayVisible":2})",
       true,
       1,
       1,
       1,
       1,
       2,
       {false, true, true, false}},
      {R"({"AllowCheckForUpdates":2,"IntervalCheckForUpdates":0,"AllowDownload":2,"AskInstall":[0,3],)"
       R"("NotificationStyle":0,"TrayVisible":4})",
       false,
       2,
       2,
       2,
       0,
       4,
       {true, false, false, true}},
      {R"({"IntervalCheckForUpdates":1})", true, 0, 3, 0, 0, 0, {false, false, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    WriteUpdateFile(kSettingsFileName, c.json);
    // The json rows have no ClientAutoStart, so the expected tick comes from the Run value. The
    // empty registry removes the registration a previous row left behind.
    WriteRegistry(c.autostart_registered ? R"({"Software\\Brimlow":{"InstallDir":"/opt/b"},)"
                                           R"("Software\\Microsoft\\Windows\\CurrentVersion\\Run":)"
                                           R"({"Brimlow Update":"\"/opt/b/Updora\" -autostart"}})"
                                         : "{}");
    // The rows share one model, so older records must go before the check that one load calls the
    // callback exactly once.
    taken_.clear();
    model_->LoadControls();
    EXPECT_EQ(View().AllowCheckForUpdates, c.check);
    EXPECT_EQ(View().IntervalCheckForUpdates, c.interval);
    EXPECT_EQ(View().AllowDownload, c.download);
    EXPECT_EQ(View().NotificationStyle, c.style);
    EXPECT_EQ(View().TrayVisible, c.tray);
    EXPECT_EQ(std::vector<bool>(std::begin(View().AskInstall), std::end(View().AskInstall)), c.ask);
    EXPECT_EQ(View().ClientAutoStart, c.autostart_registered);

    // A separate read of the same files is the reference. Controls nobody touched must convert
    // back to it, for example interval index 0 to stored value 3.
    TUpdateSettings stored;
    LoadSettings(true, stored);
    EXPECT_EQ(model_->SettingsFromControls(), stored);
    EXPECT_EQ(interop_->GetSettings(), stored);
    EXPECT_EQ(taken_, std::vector<TUpdateSettings>{stored});
  }
}

// The hint needs autostart to be off and one reason for it: checks or downloads at choice 2, or an
// install question at system start or when available. The interval is disabled at check choice 0,
// the notification style at tray choice 4.
TEST_F(UpdateOptionsModelTest, EnablesTheDependentControlsAndHintsAtAutostart) {
  WriteUpdateFile(kSettingsFileName,
                  R"({"AllowCheckForUpdates":0,"AllowDownload":0,"TrayVisible":0})");
  model_->LoadControls();
  ASSERT_FALSE(View().ClientAutoStart);
  EXPECT_FALSE(View().IntervalEnabled);
  EXPECT_TRUE(View().NotificationStyleEnabled);
  EXPECT_EQ(View().AutoStartHint, "");

  using Step = std::function<void(TUpdateOptionsModel&)>;
  const struct {
    const char* name;
    Step step;
    bool interval, style;
    std::string hint;
  } steps[] = {
      {"check at program start", [](auto& o) { o.SelectAllowCheckForUpdates(1); }, true, true, ""},
      {"check at system start", [](auto& o) { o.SelectAllowCheckForUpdates(2); }, true, true,
       "#12000067"},
      {"autostart on", [](auto& o) { o.SetClientAutoStart(true); }, true, true, ""},
      {"autostart off", [](auto& o) { o.SetClientAutoStart(false); }, true, true, "#12000067"},
      {"manual checks", [](auto& o) { o.SelectAllowCheckForUpdates(0); }, false, true, ""},
      {"downloads always", [](auto& o) { o.SelectAllowDownload(2); }, false, true, "#12000067"},
      {"downloads while running", [](auto& o) { o.SelectAllowDownload(1); }, false, true, ""},
      {"asked when available", [](auto& o) { o.SetAskInstall(aiWhenAvailable, true); }, false, true,
       "#12000067"},
      {"not asked when available", [](auto& o) { o.SetAskInstall(aiWhenAvailable, false); }, false,
       true, ""},
      {"asked at system start", [](auto& o) { o.SetAskInstall(aiOnSystemStart, true); }, false,
       true, "#12000067"},
      {"icon never", [](auto& o) { o.SelectTrayVisible(4); }, false, false, "#12000067"},
      {"a selection outside the list changes nothing", [](auto& o) { o.SelectTrayVisible(7); },
       false, false, "#12000067"},
      {"icon on errors", [](auto& o) { o.SelectTrayVisible(3); }, false, true, "#12000067"},
  };
  // The steps build on one another. The system start question stays ticked once set, which is why
  // the hint remains through the tray rows, and the interval stays disabled after the step back to
  // manual checks. Tray choice 7 leaves choice 4 in force.
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    s.step(*model_);
    EXPECT_EQ(View().IntervalEnabled, s.interval);
    EXPECT_EQ(View().NotificationStyleEnabled, s.style);
    EXPECT_EQ(View().AutoStartHint, s.hint);
  }
}

TEST_F(UpdateOptionsModelTest, TheProxyFieldsFollowTheirBoxes) {
  WriteProxy({false, "proxy.example", 3128, true, "anna", "geheim"});
  model_->LoadControls();
  EXPECT_EQ(View().ProxyAddress, "proxy.example");
  EXPECT_EQ(View().ProxyPort, "3128");
  EXPECT_EQ(View().ProxyUsername, "anna");
  EXPECT_EQ(View().ProxyPassword, "geheim");
  EXPECT_TRUE(View().UseProxyAuth);
  // Without the proxy the credentials stay disabled although authentication is ticked.
  EXPECT_FALSE(View().ProxyServerEnabled);
  EXPECT_FALSE(View().ProxyCredentialsEnabled);

  const struct {
    bool use_proxy, use_auth, server, credentials;
  } cases[] = {
      {true, true, true, true},
      {true, false, true, false},
      {false, false, false, false},
      {false, true, false, false},
  };
  for (const auto& c : cases) {
    model_->SetUseProxy(c.use_proxy);
    model_->SetUseProxyAuth(c.use_auth);
    EXPECT_EQ(View().ProxyServerEnabled, c.server);
    EXPECT_EQ(View().ProxyCredentialsEnabled, c.credentials);
  }
}

TEST_F(UpdateOptionsModelTest, ThePortTakesWholeNumbersUpTo65535) {
  // An empty optional marks a refused text, as distinct from port 0, which the empty text gives.
  // Length counts besides the value: 00080 has five characters and gives 80, while 000080 has six
  // and is refused.
  const struct {
    const char* text;
    std::optional<int32_t> port;
  } cases[] = {
      {"", 0},    {"0", 0},    {"8080", 8080}, {"65535", 65535}, {"65536", {}},  {"99999", {}},
      {"-1", {}}, {"80a", {}}, {" 80", {}},    {"1e3", {}},      {"000080", {}}, {"00080", 80},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseProxyPort(c.text), c.port) << c.text;

  EXPECT_TRUE(model_->SetProxyPort("8080"));
  EXPECT_FALSE(model_->SetProxyPort("70000"));
  EXPECT_EQ(View().ProxyPort, "8080");
  EXPECT_EQ(model_->ProxySettingsFromControls().Port, 8080);
  EXPECT_TRUE(model_->SetProxyPort(""));
  EXPECT_EQ(model_->ProxySettingsFromControls().Port, 0);

  WriteProxy({true, "p", 70000, false, "", ""});  // the edit shows the nearest port
  // The record itself can hold 70000. Loading the controls clamps it to 65535, whereas
  // SetProxyPort refuses such a text and keeps the previous one.
  model_->LoadControls();
  EXPECT_EQ(View().ProxyPort, "65535");
}

TEST_F(UpdateOptionsModelTest, OkSendsTheSettingsAndTheDefaultJobAndTheProxyOnlyWhenChanged) {
  WriteUpdateFile(kSettingsFileName, R"({"AllowCheckForUpdates":1,"TrayVisible":2})");
  WriteProxy({true, "proxy.example", 3128, false, "", ""});
  model_->LoadControls();
  model_->SelectTrayVisible(4);
  model_->SelectNotificationStyle(1);
  // LoadControls has already called the callback once; the check below must count the call from
  // ApplyControls alone.
  taken_.clear();
  model_->ApplyControls();
  EXPECT_EQ(SentUpToMarker(*interop_), (std::vector<int32_t>{m::Set_Settings, m::Set_Job}));

  // The reference is the stored record with the two selections applied, so members the test did
  // not touch must pass through the controls unchanged.
  TUpdateSettings expected;
  LoadSettings(true, expected);
  expected.TrayVisible = tvNever;
  expected.NotificationStyle = nsMessageBox;
  const JsonObject settings_json = SettingsToJson(expected);
  const JsonObject job_json = JobToJson(TUpdateJob{});
  EXPECT_EQ(SentPayload(m::Set_Settings), JsonPayload(&settings_json));
  EXPECT_EQ(SentPayload(m::Set_Job), JsonPayload(&job_json));
  EXPECT_EQ(interop_->GetSettings(), expected);
  EXPECT_EQ(taken_, std::vector<TUpdateSettings>{expected});

  model_->SetProxyPort("8080");
  model_->SetUseProxyAuth(true);
  model_->SetProxyUsername("anna");
  model_->SetProxyPassword("geheim");
  model_->ApplyControls();
  // This list covers the second apply alone, since the earlier call took the first one's commands.
  // Settings and job go out again although just the proxy was edited, and the proxy message comes
  // first.
  EXPECT_EQ(SentUpToMarker(*interop_),
            (std::vector<int32_t>{m::Set_ProxySettings, m::Set_Settings, m::Set_Job}));
  // The address was not edited after loading but is still expected, because the message carries
  // the whole record and not the changed fields.
  const JsonObject proxy_json =
      ProxySettingsToJson({true, "proxy.example", 8080, true, "anna", "geheim"});
  EXPECT_EQ(SentPayload(m::Set_ProxySettings), JsonPayload(&proxy_json));
}

// Cancelling amounts to not calling ApplyControls; the next LoadControls on the same model then
// has to overwrite the abandoned edits.
TEST_F(UpdateOptionsModelTest, CancelSendsNothingAndTheNextOpeningReadsTheFilesAgain) {
  WriteUpdateFile(kSettingsFileName, R"({"AllowCheckForUpdates":1,"TrayVisible":2})");
  WriteProxy({true, "proxy.example", 3128, false, "", ""});
  model_->LoadControls();
  model_->SelectAllowCheckForUpdates(0);
  model_->SetUseProxy(false);
  model_->SetProxyAddress("other");
  EXPECT_EQ(SentUpToMarker(*interop_), std::vector<int32_t>{});

  model_->LoadControls();
  EXPECT_EQ(View().AllowCheckForUpdates, 1);
  EXPECT_TRUE(View().UseProxy);
  EXPECT_EQ(View().ProxyAddress, "proxy.example");
}

}  // namespace
}  // namespace update_client
