#include "update_client/tray_controller.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <optional>

#include "platform/processes.h"
#include "platform/tests/test_support.h"
#include "program_base/message_dialog.h"
#include "update_client/ipc_message.h"
#include "update_client/program_processes.h"
#include "update_client/safe_file_name.h"
#include "update_client/tests/test_support.h"
#include "update_client/tests/update_test_support.h"
#include "update_client/update_files.h"
#include "update_client/update_messages.h"
#include "update_client/update_service.h"

namespace update_client {
namespace {

namespace m = messages;
using test_support::PostedCalls;
using test_support::TempFolder;
using test_support::WaitUntil;

// Records what the controller asks of the windows; the install dialog answers from a queue.
class RecordingWindows : public TTrayWindows {
 public:
  bool IsClientVisible() override { return client_visible; }
  void Show() override { log.push_back("Show"); }
  void UpdateClientStatus() override { log.push_back("UpdateClientStatus"); }
  int32_t ShowInstallDialog() override {
    log.push_back("InstallDialog");
    if (during_dialog) during_dialog();
    return install_answer;
  }
  void SetTrayIconVisible(bool aVisible) override { icon_visible = aVisible; }
  void CloseMainForm() override { log.push_back("Close"); }

  bool client_visible = false;
  bool icon_visible = false;
  int32_t install_answer = objectlist::mrNo;
  std::function<void()> during_dialog;
  std::vector<std::string> log;
};

// The message dialog's answers and what it was asked, for the close-programs request.
struct DialogRecorder {
  static inline std::vector<int32_t> answers;
  static inline std::vector<std::string> messages;
  static int32_t Answer(const program_base::TMsgDlgRequest& request) {
    messages.push_back(request.Msg);
    const int32_t answer = answers.empty() ? objectlist::mrCancel : answers.front();
    if (!answers.empty()) answers.erase(answers.begin());
    return answer;
  }
};

// The controller over a fake service in temporary folders, as the connection's tests set it up.
class TrayControllerTest : public test_support::UpdateFolderTest {
 protected:
  TrayControllerTest() {
    std::ofstream(services_.path() + "/" + SafeFileName(kServiceName) + ".state") << "running";
    service_.emplace(kServiceMailslot, true);
    service_->SetDefaultRecipient(kClientMailslot);
    controller_.SetInstallOfferDelay(0);
    controller_.SetProgramStarter(
        [this](const std::string& path, const std::vector<std::string>& args) {
          started_.push_back(path);
          started_.insert(started_.end(), args.begin(), args.end());
          return true;
        });
    previous_dialog_ = program_base::SetMessageDlgProc(&DialogRecorder::Answer);
    DialogRecorder::answers.clear();
    DialogRecorder::messages.clear();
  }
  ~TrayControllerTest() override { program_base::SetMessageDlgProc(previous_dialog_); }

  static void WriteSettings(const std::string& json) { WriteUpdateFile(kSettingsFileName, json); }

  // The service tells the client its state.
  void ServiceState(const JsonObject& state) {
    TIPCMessage message;
    message.MessageType = m::Reply_State;
    message.Data = JsonPayload(&state);
    controller_.GetInterop().HandleMessage(message);
  }

  // The types of the messages the fake service got, after those of the connection's start.
  std::vector<int32_t> Requests(size_t count) {
    std::vector<TIPCMessage> messages;
    EXPECT_TRUE(WaitUntil([&] {
      service_->GetMessages(messages);
      return messages.size() >= count;
    }));
    std::vector<int32_t> types;
    for (const TIPCMessage& message : messages) types.push_back(message.MessageType);
    return types;
  }

  // What the connection asks when it finds the service.
  const std::vector<int32_t> connected_ = {m::Query_State, m::Query_Progress, m::Query_Job};
  // What follows every start request.
  std::vector<int32_t> Request(int32_t type) { return {type, m::Query_State, m::Query_Progress}; }
  static std::vector<int32_t> Join(std::vector<int32_t> a, const std::vector<int32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }

  TempFolder sockets_;
  TempFolder services_;
  test_support::ScopedEnv mailslot_env_{"BRIMLOW_MAILSLOT_DIR", sockets_.path()};
  test_support::ScopedEnv service_env_{"BRIMLOW_SERVICE_DIR", services_.path()};
  platform_test::ScopedEnv http_proxy_{"http_proxy", std::nullopt};
  platform_test::ScopedEnv http_proxy_upper_{"HTTP_PROXY", std::nullopt};
  platform_test::ScopedEnv https_proxy_{"https_proxy", std::nullopt};
  platform_test::ScopedEnv https_proxy_upper_{"HTTPS_PROXY", std::nullopt};
  std::optional<TUpdateIPCNode> service_;
  PostedCalls posted_;
  RecordingWindows windows_;
  TUpdateTrayController controller_{windows_, posted_.Queue()};
  std::vector<std::string> started_;
  program_base::TMessageDlgProc previous_dialog_ = nullptr;
};

constexpr char kEndsWithLastProgram[] =
    R"({"AllowCheckForUpdates":1,"AllowDownload":0,"AskInstall":[1],"ClientAutoStart":false})";

TEST_F(TrayControllerTest, AProgramStartChecksAndItsEndsCloseAClientNotStartedByTheUser) {
  WriteSettings(kEndsWithLastProgram);
  // Two copies of the program run.
  controller_.SetRunningProcessSurvey(
      [] { return [](const std::string& path) { return path == "/opt/b/Fastenra" ? 2 : 0; }; });
  controller_.Start("Updora -started /opt/b/Fastenra", 0);
  EXPECT_FALSE(controller_.GetStartedByUser());
  EXPECT_EQ(Requests(6), Join(connected_, Request(m::Start_FileCheck)));

  controller_.HandleCommandLine("Updora -started /opt/b/Fastenra");
  controller_.HandleCommandLine("Updora -closed /opt/b/Fastenra");
  EXPECT_EQ(controller_.GetProgramTracker().GetCountAll(), 1);
  EXPECT_TRUE(windows_.log.empty());  // one copy still runs: no window, no end

  controller_.HandleCommandLine("Updora -closed /opt/b/Fastenra");
  EXPECT_EQ(windows_.log, (std::vector<std::string>{"Close"}));
}

TEST_F(TrayControllerTest, AUserStartShowsTheWindowAndKeepsTheClientRunning) {
  WriteSettings(kEndsWithLastProgram);
  const struct {
    std::string own;
    bool notified_later;
    std::vector<std::string> log;
  } cases[] = {
      {"Updora", false, {"Show"}},
      {"Updora -started /opt/b/Fastenra -user", false, {"Show"}},
      // An autostart is no user start, but a later user start takes the client over.
      {"Updora -autostart", true, {"Show"}},
      {"Updora -autostart", false, {"Close"}},
  };
  for (const auto& c : cases) {
    RecordingWindows windows;
    TUpdateTrayController controller(windows, posted_.Queue());
    controller.Start(c.own, 0);
    if (c.notified_later) controller.UserStartNotified();
    controller.HandleCommandLine("Updora -closed /opt/b/Fastenra");
    EXPECT_EQ(windows.log, c.log) << c.own;
  }
}

TEST_F(TrayControllerTest, TheInstallOfferedAtProgramEndStartsTheInstallOnce) {
  WriteSettings(R"({"AllowCheckForUpdates":0,"AllowDownload":0,"AskInstall":[2]})");
  controller_.Start("Updora -started /opt/b/Fastenra", 0);
  ServiceState({{"fCanInstall", true}});
  windows_.install_answer = objectlist::mrYes;
  // A second offer while the dialog is open opens no second dialog.
  bool nested = true;
  windows_.during_dialog = [&] { nested = controller_.Install_Confirmation(); };
  controller_.HandleCommandLine("Updora -closed /opt/b/Fastenra");
  EXPECT_FALSE(nested);
  // The tracked program no longer runs: no request to close it, the install starts, and the
  // client stays to show it.
  EXPECT_TRUE(DialogRecorder::messages.empty());
  EXPECT_EQ(windows_.log, (std::vector<std::string>{"InstallDialog", "Show"}));
  EXPECT_EQ(Requests(6), Join(connected_, Request(m::Start_Install)));

  windows_.log.clear();
  windows_.install_answer = objectlist::mrNo;
  windows_.during_dialog = nullptr;
  EXPECT_FALSE(controller_.Install_Confirmation());  // the pending mark was cleared
  EXPECT_EQ(windows_.log, (std::vector<std::string>{"InstallDialog"}));
}

TEST_F(TrayControllerTest, RunningProgramsMustBeClosedBeforeTheInstall) {
  controller_.Start("Updora -autostart", 0);
  EXPECT_TRUE(controller_.Install_ClosePrograms());  // nothing tracked
  const std::string own = *platform::ProcessExecutablePath(getpid());
  controller_.HandleCommandLine("Updora -started \"" + own + "\"");
  controller_.HandleCommandLine("Updora -started \"" + own + "\"");
  controller_.HandleCommandLine("Updora -started /opt/not-running/Fastenra");
  const struct {
    std::vector<int32_t> answers;
    size_t asked;
  } cases[] = {
      {{objectlist::mrCancel}, 1},
      {{objectlist::mrOk, objectlist::mrOk, objectlist::mrCancel}, 3},  // OK looks again
      {{objectlist::mrNone}, 1},  // a dialog closed without an answer does not install
  };
  for (const auto& c : cases) {
    DialogRecorder::answers = c.answers;
    DialogRecorder::messages.clear();
    EXPECT_FALSE(controller_.Install_ClosePrograms());
    ASSERT_EQ(DialogRecorder::messages.size(), c.asked);
    // The running program is listed once; the one not running is not listed.
    const std::string& message = DialogRecorder::messages[0];
    EXPECT_NE(message.find("\n - " + own + "\n"), std::string::npos) << message;
    EXPECT_EQ(message.find(" - " + own + "\n - " + own), std::string::npos) << message;
    EXPECT_EQ(message.find("not-running"), std::string::npos) << message;
  }
}

TEST_F(TrayControllerTest, NoInternetTakesTheSystemProxyOnceAndChecksAgain) {
  platform_test::ScopedEnv proxy{"http_proxy", "http://proxy.example:3128/"};
  controller_.Start("Updora -autostart", 0);
  Requests(3);
  TIPCMessage no_internet;
  no_internet.MessageType = m::Error_NoInternetConnection;
  controller_.GetInterop().HandleMessage(no_internet);
  controller_.GetInterop().HandleMessage(no_internet);
  controller_.GetInterop().Query_Job();  // marks the end of what the reports sent

  std::vector<TIPCMessage> messages;
  ASSERT_TRUE(WaitUntil([&] {
    service_->GetMessages(messages);
    return !messages.empty() && messages.back().MessageType == m::Query_Job;
  }));
  std::vector<int32_t> types;
  for (const TIPCMessage& message : messages) types.push_back(message.MessageType);
  // The second report tries nothing.
  EXPECT_EQ(types, Join(Join({m::Set_ProxySettings}, Request(m::Start_FileCheck)), {m::Query_Job}));
  const JsonObject sent = ProxySettingsToJson({true, "proxy.example", 3128, false, "", ""});
  EXPECT_EQ(messages[0].Data, JsonPayload(&sent));
}

TEST_F(TrayControllerTest, ANewClientExecutableRestartsTheClientThroughTheInstaller) {
  controller_.Start("Updora -user", 0);
  windows_.log.clear();
  controller_.Install_ClientNeedsUpdate(Root() + "/missing");
  EXPECT_TRUE(started_.empty());
  EXPECT_TRUE(windows_.log.empty());

  const std::string temp = WriteUpdateFile("new client", "x");
  controller_.Install_ClientNeedsUpdate(temp);
  ASSERT_EQ(started_.size(), 5u);
  EXPECT_EQ(started_[0].substr(started_[0].rfind('/') + 1), "Relvane");
  EXPECT_EQ(started_[1], "-client");
  EXPECT_EQ(started_[2], GetLongPath(*platform::ProcessExecutablePath(getpid())));
  EXPECT_EQ(started_[3], temp);
  EXPECT_EQ(started_[4], "-user");
  EXPECT_EQ(windows_.log, (std::vector<std::string>{"Close"}));
}

TEST_F(TrayControllerTest, TheTrayIconFollowsItsSettingAndTheService) {
  WriteSettings(R"({"TrayVisible":2})");
  controller_.Start("Updora -autostart", 0);
  EXPECT_EQ(controller_.GetTrayVisible(), tvOnUserInteractionRequired);
  EXPECT_FALSE(windows_.icon_visible);
  ServiceState({{"fCanDownload", true}});
  controller_.UpdateStatus();
  EXPECT_TRUE(windows_.icon_visible);
  EXPECT_TRUE(controller_.NeedsUserInteraction());
  controller_.SetTrayVisible(tvNever);
  EXPECT_FALSE(windows_.icon_visible);
  windows_.client_visible = true;
  controller_.UpdateStatus();
  EXPECT_EQ(windows_.log, (std::vector<std::string>{"UpdateClientStatus"}));
}

}  // namespace
}  // namespace update_client
