// Runs the built program: SIGTERM and SIGHUP end it as a close nobody can refuse, and so does
// the loss of its display as far as Qt lets it. Its settings file is written and the update
// client hears of the end; the client here is a socket of the
// test's own in a temporary mailslot folder, which the program's client start hands its
// command line to.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/processes.h"
#include "platform/tests/test_support.h"
#include "update_client/client_command_line.h"
#include "update_client/single_instance.h"

namespace {

using Clock = std::chrono::steady_clock;

// Polls until the condition holds or two minutes (the program starts under the sanitizers)
// have passed; answers whether it held.
template <typename Condition>
bool WaitFor(Condition condition) {
  const auto deadline = Clock::now() + std::chrono::minutes(2);
  while (!condition()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// An X server of the test's own on a free display, ended when the test ends.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int ends[2];
    if (pipe(ends) != 0) return;
    const platform::StartResult started =
        platform::StartProgram("/usr/bin/Xvfb", {"-displayfd", std::to_string(ends[1]), "-screen",
                                                 "0", "1280x1024x24", "-nolisten", "tcp"});
    close(ends[1]);
    pid_ = started.pid;
    std::string number;
    char digit = 0;
    pollfd wanted{ends[0], POLLIN, 0};
    while (poll(&wanted, 1, 60000) == 1 && read(ends[0], &digit, 1) == 1 && digit != '\n')
      number += digit;
    close(ends[0]);
    if (!number.empty()) name_ = ":" + number;
  }
  ~VirtualDisplay() { End(); }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  const std::string& Name() const { return name_; }
  void End() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  // Whether a top-level window of the class shows on the display.
  bool HasWindowOfClass(const std::string& Class) const {
    xcb_connection_t* connection = xcb_connect(name_.c_str(), nullptr);
    bool found = false;
    if (xcb_connection_has_error(connection) == 0) {
      const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
      xcb_query_tree_reply_t* tree =
          xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
      if (tree != nullptr) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
          xcb_get_property_reply_t* property =
              xcb_get_property_reply(connection,
                                     xcb_get_property(connection, 0, children[i], XCB_ATOM_WM_CLASS,
                                                      XCB_ATOM_STRING, 0, 256),
                                     nullptr);
          if (property != nullptr) {
            const std::string value(static_cast<const char*>(xcb_get_property_value(property)),
                                    xcb_get_property_value_length(property));
            found = value.find(Class) != std::string::npos;
            free(property);
          }
        }
        free(tree);
      }
    }
    xcb_disconnect(connection);
    return found;
  }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

class FastenraEndTest : public ::testing::Test {
 protected:
  FastenraEndTest() {
    std::filesystem::create_directories(root_.str() + "/config");
    std::filesystem::create_directories(root_.str() + "/sockets");
    // The default update settings: the client is told of starts and ends.
    std::filesystem::create_directories(root_.str() + "/common");
  }
  ~FastenraEndTest() override {
    if (pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  // What the client was told: the switches of the command lines handed over, in order.
  void Receive() {
    client_.Receive(
        [&](const std::string& line) {
          std::vector<std::string> params;
          update_client::SplitParams(line, params);
          const update_client::TClientCommand command = update_client::ParseClientCommand(params);
          told_.push_back(params.empty() ? "" : params.front());
          if (command.ExePath != std::filesystem::canonical(FASTENRA_PROGRAM).string())
            told_.back() += " of another program";
        },
        [] {});
  }
  void StartFastenra() {
    ASSERT_TRUE(client_.Start("Updora -autostart", false));
    const platform::StartResult started = platform::StartProgram(FASTENRA_PROGRAM);
    ASSERT_TRUE(started.Started()) << started.error;
    pid_ = started.pid;
    // The start is told once the program catches the signals.
    ASSERT_TRUE(Told(1));
    EXPECT_EQ(told_, std::vector<std::string>{"-started"});
  }
  // How the program ended: its exit code, or 128 + the signal that ended it.
  int Ended() {
    int status = 0;
    if (!WaitFor([&] { return waitpid(pid_, &status, WNOHANG) == pid_; })) return -1;
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  void ExpectSettingsWrittenAndClientTold() {
    EXPECT_TRUE(std::filesystem::exists(root_.str() + "/config/Brimlow/Calvetta/Anchor.conf"));
    ASSERT_TRUE(Told(2));
    EXPECT_EQ(told_, (std::vector<std::string>{"-started", "-closed"}));
  }
  bool Told(size_t count) {
    return WaitFor([&] {
      Receive();
      return told_.size() >= count;
    });
  }

  platform_test::TempFolder root_;
  platform_test::ScopedEnv platform_{"QT_QPA_PLATFORM", "offscreen"};
  platform_test::ScopedEnv shared_{"BRIMLOW_SHARED_DIR", BRIMLOW_SAMPLE_SHARED_DIR};
  platform_test::ScopedEnv common_{"BRIMLOW_COMMON_DATA_DIR", root_.str() + "/common"};
  platform_test::ScopedEnv config_{"XDG_CONFIG_HOME", root_.str() + "/config"};
  platform_test::ScopedEnv registry_{"BRIMLOW_REGISTRY_FILE", root_.str() + "/registry.json"};
  platform_test::ScopedEnv services_{"BRIMLOW_SERVICE_DIR", root_.str() + "/services"};
  platform_test::ScopedEnv sockets_{"BRIMLOW_MAILSLOT_DIR", root_.str() + "/sockets"};
  update_client::TSingleInstance client_;
  std::vector<std::string> told_;
  pid_t pid_ = -1;
};

class FastenraSignalTest : public FastenraEndTest, public ::testing::WithParamInterface<int> {};

TEST_P(FastenraSignalTest, EndsTheProgramWritingItsSettingsAndTellingTheClient) {
  StartFastenra();
  ASSERT_EQ(kill(pid_, GetParam()), 0);
  EXPECT_EQ(Ended(), 0);
  ExpectSettingsWrittenAndClientTold();
}

INSTANTIATE_TEST_SUITE_P(Signals, FastenraSignalTest, ::testing::Values(SIGTERM, SIGHUP),
                         [](const auto& info) {
                           return info.param == SIGTERM ? "SIGTERM" : "SIGHUP";
                         });

// The display goes away under the running program. Qt ends the process from its event loop
// (exit code 1); the settings and the client's notice are written on the way out all the same.
TEST_F(FastenraEndTest, TheDisplaysLossWritesTheSettingsAndTellsTheClient) {
  VirtualDisplay display;
  ASSERT_FALSE(display.Name().empty()) << "no X server";
  platform_test::ScopedEnv xcb("QT_QPA_PLATFORM", "xcb");
  platform_test::ScopedEnv on_display("DISPLAY", display.Name());
  StartFastenra();
  ASSERT_TRUE(WaitFor([&] { return display.HasWindowOfClass("Fastenra"); }));
  display.End();
  EXPECT_EQ(Ended(), 1);
  ExpectSettingsWrittenAndClientTold();
}

}  // namespace
