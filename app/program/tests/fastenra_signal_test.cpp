// Runs the built program: SIGTERM and SIGHUP end it as a close nobody can refuse. Its settings
// file is written and the update client hears of the end; the client here is a socket of the
// test's own in a temporary mailslot folder, which the program's client start hands its
// command line to.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/data_files.h"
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
  // With a file, the program's standard error goes there.
  void StartFastenra(const std::string& ErrorFile = "") {
    ASSERT_TRUE(client_.Start("Updora -autostart", false));
    const platform::StartResult started =
        ErrorFile.empty() ? platform::StartProgram(FASTENRA_PROGRAM)
                          : platform::StartProgram("/bin/sh", {"-c", "exec \"$0\" 2>\"$1\"",
                                                               FASTENRA_PROGRAM, ErrorFile});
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

// A message of the start waits for an answer nobody may give: the signal ends the program then
// too. The program tells the client of its end; a failed start writes no settings.
TEST_P(FastenraSignalTest, EndsTheProgramWhileAMessageOfTheStartIsOpen) {
  const std::string shared = root_.str() + "/shared";
  std::filesystem::copy(BRIMLOW_SAMPLE_SHARED_DIR, shared,
                        std::filesystem::copy_options::recursive);
  const std::filesystem::path database = std::filesystem::path(shared) / platform::kDataFolderName /
                                         platform::DataFileName(platform::DataFile::kAnchors);
  ASSERT_TRUE(std::filesystem::remove(database));
  const platform_test::ScopedEnv without_database("BRIMLOW_SHARED_DIR", shared);
  const std::string errors = root_.str() + "/stderr";
  StartFastenra(errors);
  // An error message goes to the standard error as the dialog opens.
  ASSERT_TRUE(WaitFor([&] {
    std::ifstream file(errors);
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    return text.find("Could not find database.") != std::string::npos;
  }));
  ASSERT_EQ(kill(pid_, GetParam()), 0);
  EXPECT_EQ(Ended(), 0);
  EXPECT_FALSE(std::filesystem::exists(root_.str() + "/config/Brimlow/Calvetta/Anchor.conf"));
  ASSERT_TRUE(Told(2));
  EXPECT_EQ(told_, (std::vector<std::string>{"-started", "-closed"}));
}

INSTANTIATE_TEST_SUITE_P(Signals, FastenraSignalTest, ::testing::Values(SIGTERM, SIGHUP),
                         [](const auto& info) {
                           return info.param == SIGTERM ? "SIGTERM" : "SIGHUP";
                         });

}  // namespace
