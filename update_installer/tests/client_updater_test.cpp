/*
 * Runs TClientUpdater on shell scripts in a temporary folder, with its sleep replaced by a
 * callback so that its waits take no time. The callback can also play the service: it moves the
 * new script into place, or never does, until the updater gives up. A started script leaves a
 * record in the file "started", from which the tests read which script ran and with which
 * arguments.
 */
#include "update_installer/client_updater.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "update_installer/tests/installer_test_support.h"

namespace update_installer {
namespace {

using test_support::Exists;
using test_support::ReadText;
using test_support::TempFolder;
using test_support::WaitUntil;
using test_support::WriteScript;

class ClientUpdaterTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return folder_.path() + "/" + name; }
  // A client that writes its version and its arguments to the file "started".
  void WriteClient(const std::string& name, const std::string& version) {
    // The record is written under another name and then renamed, so a test that sees "started"
    // reads a whole line. "$#" counts the arguments: none gives "0:", where an empty one would
    // give "1:".
    WriteScript(Path(name), "echo \"" + version + " $#:$*\" > '" + Path("started.part") +
                                "' && mv '" + Path("started.part") + "' '" + Path("started") + "'");
  }
  std::string WaitForStart() {
    EXPECT_TRUE(WaitUntil([&] { return Exists(Path("started")); }));
    return ReadText(Path("started"));
  }
  TempFolder folder_;
};

TEST(ClientUpdaterFieldsTest, EmptyAfterConstruction) {
  TClientUpdater updater;
  EXPECT_EQ(updater.GetClientPath(), "");
  EXPECT_EQ(updater.GetClientPathTemp(), "");
  EXPECT_EQ(updater.GetStartedByUserParam(), "");
}

// The service moves the new client into place while the installer waits.
TEST_F(ClientUpdaterTest, RestartsTheNewClientOnceTheTemporaryFileIsGone) {
  // An empty parameter must add no argument at all, hence "0:".
  const struct {
    const char* parameter;
    const char* arguments;
  } cases[] = {{"-user", "1:-user"}, {"", "0:"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parameter);
    WriteClient("client", "old");
    WriteClient("client.new", "new");
    TClientUpdater updater;
    updater.SetClientPath(Path("client"));
    updater.SetClientPathTemp(Path("client.new"));
    updater.SetStartedByUserParam(c.parameter);
    int waits = 0;
    updater.SetSleeper([&](std::chrono::milliseconds interval) {
      EXPECT_EQ(interval, std::chrono::milliseconds(1000));
      EXPECT_FALSE(Exists(Path("started")));  // not started while the old client stands
      // The rename removes the temporary file and puts the new script in place in one step, so the
      // updater's next look ends the wait after 3 sleeps.
      if (++waits == 3) std::rename(Path("client.new").c_str(), Path("client").c_str());
    });
    ASSERT_TRUE(updater.Update());
    EXPECT_EQ(waits, 3);
    EXPECT_EQ(WaitForStart(), "new " + std::string(c.arguments) + "\n");
    // A record left from this pass would trip the check in the next pass's sleeper and be taken
    // for its start.
    std::remove(Path("started").c_str());
  }
}

TEST_F(ClientUpdaterTest, MissingTemporaryFileStartsAtOnce) {
  WriteClient("client", "current");
  TClientUpdater updater;
  updater.SetClientPath(Path("client"));
  updater.SetClientPathTemp(Path("absent"));
  updater.SetSleeper([](std::chrono::milliseconds) { FAIL() << "no wait expected"; });
  ASSERT_TRUE(updater.Update());
  EXPECT_EQ(WaitForStart(), "current 0:\n");
}

// A service that never takes the new file away: the user gets the client back as it stands.
TEST_F(ClientUpdaterTest, GivesUpWaitingAfterTheLongestWaitAndStartsTheClientAsItStands) {
  WriteClient("client", "old");
  WriteClient("client.new", "new");
  TClientUpdater updater;
  updater.SetClientPath(Path("client"));
  updater.SetClientPathTemp(Path("client.new"));
  std::chrono::milliseconds slept{0};
  // The sleeps are only added up, so the sum must meet the limit exactly; one interval more or
  // less fails.
  updater.SetSleeper([&](std::chrono::milliseconds interval) { slept += interval; });
  ASSERT_TRUE(updater.Update());
  EXPECT_TRUE(updater.GetGaveUpWaiting());
  EXPECT_EQ(slept, TClientUpdater::kLongestWait);
  EXPECT_EQ(WaitForStart(), "old 0:\n");
  EXPECT_TRUE(Exists(Path("client.new")));  // not the installer's to remove
}

TEST_F(ClientUpdaterTest, MissingClientIsNotStarted) {
  TClientUpdater updater;
  updater.SetClientPath(Path("absent"));
  updater.SetClientPathTemp(Path("absent.new"));
  EXPECT_FALSE(updater.Update());
}

}  // namespace
}  // namespace update_installer
