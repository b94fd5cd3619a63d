/*
 * Tests the tray with client and options windows that only record what is asked of them. The
 * factory handed to the tray creates these windows, and they share the fixture's WindowLog, where
 * a test reads the order of calls, sees the visibility or makes creating the client fail. Menu
 * actions and icon signals are fired directly, while starts handed over by other instances arrive
 * through sockets and need ProcessUntil to run the event loop. Message dialogs are diverted into a
 * list, so a reported error can be compared instead of blocking the test.
 */
#include "update_client/ui/update_tray.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <memory>

#include "program_base/language_manager.h"
#include "program_base/message_dialog.h"
#include "update_client/safe_file_name.h"
#include "update_client/tests/test_support.h"
#include "update_client/tests/update_test_support.h"
#include "update_client/update_files.h"
#include "update_client/update_service.h"

namespace update_client {
namespace {

// Thrown by the factory on request; its text is what the failure test expects to find in the
// message dialog.
BRIMLOW_DECLARE_EXCEPTION(EWindowFailed, platform::Exception);

// Windows that record what the tray asks of them.
struct WindowLog {
  std::vector<std::string> entries;
  // The visibility is kept in the log rather than in the windows, so tests can read it although
  // the tray owns the windows.
  bool client_visible = false;
  bool options_visible = false;
  // Read whenever the client window is to be created, so a test can switch the failure on and off
  // midway.
  bool fail_client = false;
};

// IsVisible answers from the flag that Show and Hide set, so the tray's decisions see the effect
// of its own earlier calls.
class RecordingClient : public TUpdateClientWindow {
 public:
  explicit RecordingClient(WindowLog& log) : log_(log) {}
  bool IsVisible() const override { return log_.client_visible; }
  void Show() override {
    log_.entries.push_back("client shown");
    log_.client_visible = true;
  }
  void Hide() override {
    log_.entries.push_back("client hidden");
    log_.client_visible = false;
  }

 private:
  WindowLog& log_;
};

class RecordingOptions : public TUpdateOptionsWindow {
 public:
  explicit RecordingOptions(WindowLog& log) : log_(log) {}
  bool IsVisible() const override { return log_.options_visible; }
  void Show(bool aShowClientOnClose) override {
    // The wording records the argument too, which lets a test tell whether the client is meant to
    // return after the options close.
    log_.entries.push_back(aShowClientOnClose ? "options shown, client later" : "options shown");
    log_.options_visible = true;
  }
  void Hide() override {
    log_.entries.push_back("options hidden");
    log_.options_visible = false;
  }

 private:
  WindowLog& log_;
};

class RecordingFactory : public TUpdateWindowFactory {
 public:
  explicit RecordingFactory(WindowLog& log) : log_(log) {}
  std::unique_ptr<TUpdateClientWindow> CreateClientWindow(TBrimlowUpdateTray&) override {
    // Throws before a window exists, so nothing is logged and the tray is left without a client
    // window.
    if (log_.fail_client) throw EWindowFailed("no client window");
    return std::make_unique<RecordingClient>(log_);
  }
  std::unique_ptr<TUpdateOptionsWindow> CreateOptionsWindow(TBrimlowUpdateTray&) override {
    return std::make_unique<RecordingOptions>(log_);
  }

 private:
  WindowLog& log_;
};

// Global because RecordDialog is a free function that cannot reach the fixture; the fixture's
// constructor clears it, so messages do not carry over between tests.
std::vector<std::string> dialog_messages;
int32_t RecordDialog(const program_base::TMsgDlgRequest& request) {
  dialog_messages.push_back(request.Msg);
  // Answers OK immediately, so no modal dialog holds up the test.
  return objectlist::mrOk;
}

// An offscreen application, the German texts, a fake service folder and socket folder.
class UpdateTrayTest : public test_support::UpdateFolderTest {
 protected:
  UpdateTrayTest() {
    program_base::CreateLanguageManager(
        program_base::lng_deu, {GERMAN_LANGUAGE_DIR, GERMAN_LANGUAGE_DIR, sockets_.path()});
    // The temporary stream closes at the end of this statement, so the state file is complete
    // before a tray is made.
    std::ofstream(services_.path() + "/" + SafeFileName(kServiceName) + ".state") << "stopped";
    // The earlier handler is kept for the destructor to put back; otherwise RecordDialog would
    // stay installed after the test.
    previous_dialog_ = program_base::SetMessageDlgProc(&RecordDialog);
    dialog_messages.clear();
  }
  ~UpdateTrayTest() override {
    program_base::SetMessageDlgProc(previous_dialog_);
    program_base::FreeLanguageManager();
  }

  // Without an instance the tray has no source of starts from other processes. Every tray gets a
  // new factory, but the windows all write to the same log_.
  std::unique_ptr<TBrimlowUpdateTray> MakeTray(TSingleInstance* instance = nullptr) {
    return std::make_unique<TBrimlowUpdateTray>(instance, std::make_shared<RecordingFactory>(log_));
  }
  // Lets the event loop run until the condition holds.
  template <typename Condition>
  bool ProcessUntil(Condition condition) {
    // No event loop is running in the test body, so pending events are processed before each check
    // of the condition.
    return test_support::WaitUntil([&] {
      QCoreApplication::processEvents();
      return condition();
    });
  }

  static inline int argc_ = 1;
  static inline char name_[] = "update_client_ui_tests";
  static inline char* argv_[] = {name_, nullptr};
  QApplication application_{argc_, argv_};
  // The two folders stand before the environment members that use their paths, so they exist first
  // and are destroyed last.
  test_support::TempFolder sockets_;
  test_support::TempFolder services_;
  test_support::ScopedEnv mailslot_env_{"BRIMLOW_MAILSLOT_DIR", sockets_.path()};
  test_support::ScopedEnv service_env_{"BRIMLOW_SERVICE_DIR", services_.path()};
  WindowLog log_;
  program_base::TMessageDlgProc previous_dialog_ = nullptr;
};

TEST_F(UpdateTrayTest, TheTrayMenuCarriesTheLanguageTexts) {
  auto tray = MakeTray();
  const QList<QAction*> actions = tray->pmTrayMenu->actions();
  ASSERT_EQ(actions.size(), 3);
  EXPECT_EQ(actions[0], tray->actShow);
  EXPECT_EQ(actions[1], tray->actShowOptions);
  EXPECT_EQ(actions[2], tray->actExit);
  EXPECT_EQ(tray->pmTrayMenu->defaultAction(), tray->actShow);
  EXPECT_EQ(tray->actShow->text().toStdString(), "Brimlow Update öffnen");
  EXPECT_EQ(tray->actShowOptions->text().toStdString(), "Optionen");
  EXPECT_EQ(tray->actExit->text().toStdString(), "Beenden");
  EXPECT_EQ(tray->tiTrayIcon->toolTip().toStdString(), "Brimlow Update");
  EXPECT_EQ(tray->windowTitle().toStdString(), "Brimlow Update");
  EXPECT_EQ(tray->tiTrayIcon->contextMenu(), tray->pmTrayMenu);
  // The tray is itself a widget with a title, yet it must not appear as a window.
  EXPECT_FALSE(tray->isVisible());
}

// Five events leave only three entries: the context click is ignored, the plain click shows the
// client, and the options action hides it and opens the options. The show action and the message
// click then add nothing, because the options are open.
TEST_F(UpdateTrayTest, TheMenuAndTheIconForwardToTheWindows) {
  WriteUpdateFile(kSettingsFileName, R"({"TrayVisible":0})");
  auto tray = MakeTray();
  tray->Start("Updora -autostart", 0);
  EXPECT_TRUE(tray->tiTrayIcon->isVisible());
  EXPECT_TRUE(log_.entries.empty());  // no user start: no window

  emit tray->tiTrayIcon->activated(QSystemTrayIcon::Context);  // the menu, not the window
  emit tray->tiTrayIcon->activated(QSystemTrayIcon::Trigger);
  tray->actShowOptions->trigger();
  tray->actShow->trigger();  // the options window is open: the client stays hidden
  emit tray->tiTrayIcon->messageClicked();
  EXPECT_EQ(log_.entries, (std::vector<std::string>{"client shown", "client hidden",
                                                    "options shown, client later"}));

  log_.entries.clear();
  tray->actExit->trigger();
  EXPECT_FALSE(tray->tiTrayIcon->isVisible());
  // Exit hides both windows without asking whether they are visible: the client was hidden already
  // and is logged again.
  EXPECT_EQ(log_.entries, (std::vector<std::string>{"client hidden", "options hidden"}));
  EXPECT_TRUE(tray->GetCloseRequested());
  EXPECT_EQ(QApplication::exec(), 0);  // the close asked before the loop ran ends it
}

TEST_F(UpdateTrayTest, ALaterProcessHandsItsStartsToTheFirst) {
  TSingleInstance first;
  ASSERT_TRUE(first.Start("Updora -autostart", false));
  // The tray gets the first instance, since that is the one the later ones hand their starts to.
  auto tray = MakeTray(&first);
  tray->Start("Updora -autostart", 0);

  TSingleInstance later;
  // Start returns false when another instance already runs. The quotes keep the path in one piece
  // despite the space in it.
  EXPECT_FALSE(later.Start("Updora -started \"/opt/my programs/Fastenra\"", false));
  ASSERT_TRUE(
      ProcessUntil([&] { return tray->GetController().GetProgramTracker().GetCountAll() == 1; }));
  std::vector<std::string> paths;
  tray->GetController().GetProgramTracker().GetAllPaths(paths);
  EXPECT_EQ(paths, (std::vector<std::string>{"/opt/my programs/Fastenra"}));
  // A start announced by a program does not count as the user's; the second handover below, with
  // true as its flag, does and also opens the client.
  EXPECT_FALSE(tray->GetController().GetStartedByUser());

  TSingleInstance by_user;
  EXPECT_FALSE(by_user.Start("Updora", true));
  ASSERT_TRUE(ProcessUntil([&] { return log_.client_visible; }));
  EXPECT_TRUE(tray->GetController().GetStartedByUser());
}

// The menu and the icon both lead to creating the window, and each attempt has to end in one
// dialog, because Qt does not support exceptions leaving a slot.
TEST_F(UpdateTrayTest, AFailingWindowIsReportedNotThrownIntoTheEventLoop) {
  auto tray = MakeTray();
  tray->Start("Updora -autostart", 0);
  log_.fail_client = true;
  tray->actShow->trigger();
  emit tray->tiTrayIcon->activated(QSystemTrayIcon::Trigger);
  EXPECT_EQ(dialog_messages, (std::vector<std::string>{"no client window", "no client window"}));
  log_.fail_client = false;
  // A failed attempt leaves nothing behind that blocks the next: the window is created as soon as
  // the factory allows it.
  tray->actShow->trigger();
  EXPECT_TRUE(log_.client_visible);
}

}  // namespace
}  // namespace update_client
