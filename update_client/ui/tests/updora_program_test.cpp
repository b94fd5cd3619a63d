// Runs the built program: a client that a main program started ends by itself once the last
// main program has ended, and a later start hands over and ends at once.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/processes.h"
#include "platform/tests/running_copy.h"
#include "platform/tests/test_support.h"
#include "update_client/single_instance.h"

namespace update_client {
namespace {

// The exit code of a started program; -1 when it has not ended within a minute (it is
// killed then, so that a broken program fails the test instead of hanging it).
int ExitCodeOf(pid_t pid) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The cases announce /opt/brimlow/Fastenra, which never runs; programs of that name run from two
// other folders meanwhile, and the client must not take them for it.
class UpdoraProgramTest : public ::testing::Test {
 protected:
  UpdoraProgramTest() {
    EXPECT_EQ(same_name_elsewhere_[0].error(), "");
    EXPECT_EQ(same_name_elsewhere_[1].error(), "");
    // Settings under which nothing keeps the client running without a main program.
    const std::string update_dir = root_.str() + "/common/Brimlow Shared/Update";
    std::filesystem::create_directories(update_dir);
    std::filesystem::create_directories(root_.str() + "/services");
    std::filesystem::create_directories(root_.str() + "/sockets");
    std::ofstream(update_dir + "/Settings.json")
        << R"({"AllowCheckForUpdates":1,"AllowDownload":0,"AskInstall":[1],"TrayVisible":4})";
  }

  pid_t Start(const std::vector<std::string>& arguments) {
    const platform::StartResult started = platform::StartProgram(UPDORA_PROGRAM, arguments);
    EXPECT_TRUE(started.Started()) << started.error;
    return started.pid;
  }
  bool FirstInstanceListens() const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::string path;
    int error = 0;
    MailslotSocketPath(kSingleInstanceName, path, error);
    while (!std::filesystem::exists(path)) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  platform_test::TempFolder root_;
  const platform_test::RunningCopy same_name_elsewhere_[2] = {
      platform_test::RunningCopy(root_.path() / "first" / "Fastenra"),
      platform_test::RunningCopy(root_.path() / "second" / "Fastenra")};
  platform_test::ScopedEnv platform_{"QT_QPA_PLATFORM", "offscreen"};
  platform_test::ScopedEnv common_{"BRIMLOW_COMMON_DATA_DIR", root_.str() + "/common"};
  platform_test::ScopedEnv config_{"XDG_CONFIG_HOME", root_.str() + "/config"};
  platform_test::ScopedEnv registry_{"BRIMLOW_REGISTRY_FILE", root_.str() + "/registry.json"};
  platform_test::ScopedEnv services_{"BRIMLOW_SERVICE_DIR", root_.str() + "/services"};
  platform_test::ScopedEnv sockets_{"BRIMLOW_MAILSLOT_DIR", root_.str() + "/sockets"};
};

TEST_F(UpdoraProgramTest, TheLastProgramEndEndsAClientTheUserDidNotStart) {
  const pid_t first = Start({"-started", "/opt/brimlow/Fastenra"});
  ASSERT_TRUE(FirstInstanceListens());
  const pid_t second = Start({"-closed", "/opt/brimlow/Fastenra"});
  EXPECT_EQ(ExitCodeOf(second), 0);  // handed over
  EXPECT_EQ(ExitCodeOf(first), 0);   // and the first one ended on it
}

TEST_F(UpdoraProgramTest, AnEndWithoutAnyStartEndsTheClientAtOnce) {
  EXPECT_EQ(ExitCodeOf(Start({"-closed", "/opt/brimlow/Fastenra"})), 0);
}

// Without a private runtime folder the sockets go into the user's home: a later start still
// finds the first client, and exactly one stays resident.
class UpdoraRuntimeFolderTest : public UpdoraProgramTest,
                                public ::testing::WithParamInterface<const char*> {
 protected:
  UpdoraRuntimeFolderTest() {
    std::filesystem::create_directories(runtime_);
    std::filesystem::create_directories(home_);
    const std::string folder = runtime_ + "/brimlow";
    const std::string kind = GetParam();
    if (kind == "foreign") {
      ::mkdir(folder.c_str(), 0700);
      EXPECT_EQ(::chown(folder.c_str(), 12345, 12345), 0);
    } else if (kind == "world-writable") {
      ::mkdir(folder.c_str(), 0700);
      ::chmod(folder.c_str(), 0777);
    } else {
      std::ofstream(folder) << "a file in the folder's place";
    }
  }
  bool Runs(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == 0; }

  const std::string runtime_ = root_.str() + "/run";
  const std::string home_ = root_.str() + "/home";
  platform_test::ScopedEnv no_sockets_{"BRIMLOW_MAILSLOT_DIR", std::nullopt};
  platform_test::ScopedEnv runtime_env_{"XDG_RUNTIME_DIR", runtime_};
  platform_test::ScopedEnv home_env_{"HOME", home_};
};

TEST_P(UpdoraRuntimeFolderTest, LeavesExactlyOneClient) {
  const pid_t first = Start({"-started", "/opt/brimlow/Fastenra"});
  ASSERT_TRUE(FirstInstanceListens());
  std::string path;
  int error = 0;
  ASSERT_TRUE(MailslotSocketPath(kSingleInstanceName, path, error));
  EXPECT_EQ(std::filesystem::path(path).parent_path(), home_ + "/.cache/brimlow/mailslots");
  for (int start = 0; start < 3; ++start)
    EXPECT_EQ(ExitCodeOf(Start({"-started", "/opt/brimlow/Fastenra"})), 0);  // handed over
  EXPECT_TRUE(Runs(first));
  EXPECT_EQ(ExitCodeOf(Start({"-closed", "/opt/brimlow/Fastenra"})), 0);
  EXPECT_EQ(ExitCodeOf(first), 0);  // the program's end ended the one client
}

INSTANTIATE_TEST_SUITE_P(BadRuntimeFolders, UpdoraRuntimeFolderTest,
                         ::testing::Values("foreign", "world-writable", "file"),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace update_client
