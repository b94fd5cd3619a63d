#include "update_client/single_instance.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>

#include "platform/known_folders.h"
#include "platform/tests/test_support.h"
#include "update_client/tests/test_support.h"

namespace update_client {
namespace {

using test_support::ScopedEnv;
using test_support::TempFolder;
using test_support::WaitUntil;

// Two client instances in one test process, over a temporary socket folder.
class SingleInstanceTest : public ::testing::Test {
 protected:
  // Collects what the first instance received.
  void Receive(TSingleInstance& instance) {
    instance.Receive([&](const std::string& line) { received_.push_back("line " + line); },
                     [&] { received_.push_back("user"); });
  }
  bool ReceivedCount(TSingleInstance& instance, size_t count) {
    return WaitUntil([&] {
      Receive(instance);
      return received_.size() >= count;
    });
  }

  TempFolder sockets_;
  ScopedEnv mailslot_env_{"BRIMLOW_MAILSLOT_DIR", sockets_.path()};
  std::vector<std::string> received_;
};

TEST_F(SingleInstanceTest, ALaterInstanceHandsOverItsCommandLineAndEnds) {
  TSingleInstance first;
  ASSERT_TRUE(first.Start("Updora -started /opt/Fastenra", false));
  EXPECT_GE(first.GetHandle(), 0);
  Receive(first);
  EXPECT_TRUE(received_.empty());  // the first start reached nobody

  TSingleInstance second;
  EXPECT_FALSE(second.Start("Updora -closed \"/opt/my programs/Fastenra\"", false));
  EXPECT_EQ(second.GetHandle(), -1);
  TSingleInstance third;
  EXPECT_FALSE(third.Start("Updora -user", true));

  ASSERT_TRUE(ReceivedCount(first, 3));
  EXPECT_EQ(received_,
            (std::vector<std::string>{"line Updora -closed \"/opt/my programs/Fastenra\"",
                                      "line Updora -user", "user"}));
}

TEST_F(SingleInstanceTest, TheNextStartIsFirstAgainAfterTheFirstEnded) {
  std::optional<TSingleInstance> first;
  first.emplace();
  ASSERT_TRUE(first->Start("Updora", true));
  first.reset();
  TSingleInstance next;
  EXPECT_TRUE(next.Start("Updora -started /opt/Fastenra", false));
  TSingleInstance later;
  EXPECT_FALSE(later.Start("Updora", true));
}

TEST_F(SingleInstanceTest, ForeignAndShortDatagramsAreDropped) {
  TSingleInstance first;
  ASSERT_TRUE(first.Start("Updora", true));
  std::string path;
  int error = 0;
  ASSERT_TRUE(MailslotSocketPath(kSingleInstanceName, path, error));
  const int fd = ConnectDatagramSocket(path, error);
  ASSERT_GE(fd, 0);
  size_t written = 0;
  for (const TBytes& data : std::vector<TBytes>{
           {0x40}, {0x41, 0x7C, 0, 0, 'x'}, {}, {100, 0, 0, 0}, {0x40, 0x7C, 0, 0}}) {
    ASSERT_TRUE(SendDatagram(fd, data, written, error));
  }
  close(fd);
  ASSERT_TRUE(ReceivedCount(first, 2));
  Receive(first);
  EXPECT_EQ(received_, (std::vector<std::string>{"user", "line "}));
}

// A client that went on without its socket would be joined by a new resident client at every
// later start: it takes a private folder of its own home instead, or does not start at all.
TEST_F(SingleInstanceTest, AFolderThatCannotHoldTheSocketIsReplacedOrRefusesTheStart) {
  ScopedEnv unusable{"BRIMLOW_MAILSLOT_DIR", "/proc/no-such-folder"};
  TempFolder home;
  {
    platform_test::ScopedEnv home_env{"HOME", home.path()};
    TSingleInstance first;
    ASSERT_TRUE(first.Start("Updora", true));
    EXPECT_GE(first.GetHandle(), 0);
    TSingleInstance second;
    EXPECT_FALSE(second.Start("Updora -started /opt/Fastenra", false));
    ASSERT_TRUE(ReceivedCount(first, 1));
    EXPECT_EQ(received_, (std::vector<std::string>{"line Updora -started /opt/Fastenra"}));
  }
  platform_test::ScopedEnv no_home{"HOME", "/proc/no-such-home"};
  TSingleInstance instance;
  EXPECT_THROW(instance.Start("Updora", true), platform::EFolderError);
  EXPECT_EQ(instance.GetHandle(), -1);
}

}  // namespace
}  // namespace update_client
