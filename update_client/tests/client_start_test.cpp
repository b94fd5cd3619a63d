#include "update_client/client_start.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <vector>

#include "platform/tests/test_support.h"
#include "program_base/message_dialog.h"
#include "update_client/tests/test_support.h"

namespace update_client {
namespace {

using test_support::ScopedEnv;
using test_support::TempFolder;

class ClientStartTest : public ::testing::Test {
 protected:
  ClientStartTest() {
    messages_.clear();
    program_base::SetMessageDlgProc([](const program_base::TMsgDlgRequest& Request) {
      messages_.push_back(Request);
      return int32_t{objectlist::mrOk};
    });
  }
  ~ClientStartTest() override { program_base::SetMessageDlgProc(nullptr); }

  static inline std::vector<program_base::TMsgDlgRequest> messages_;
  TempFolder sockets_;
  ScopedEnv mailslot_env_{"BRIMLOW_MAILSLOT_DIR", sockets_.path()};
};

TEST_F(ClientStartTest, TheFirstClientRunsAndALaterOneHandsOverWithoutAWord) {
  int prepared = 0;
  const auto prepare = [&] { ++prepared; };
  TSingleInstance first;
  EXPECT_EQ(StartClientInstance(first, "Updora -autostart", prepare), TClientStart::kFirst);
  TSingleInstance second;
  EXPECT_EQ(StartClientInstance(second, "Updora -user", prepare), TClientStart::kHandedOver);
  EXPECT_EQ(prepared, 0);
  EXPECT_TRUE(messages_.empty());
}

// Started by the main program, the client has no terminal: why it cannot run is shown in a
// window, naming both folders it tried.
TEST_F(ClientStartTest, WithoutAPrivateSocketFolderTheRefusalIsShownNamingBothFolders) {
  const std::string open_folder = sockets_.path() + "/open";
  ASSERT_EQ(::mkdir(open_folder.c_str(), 0700), 0);
  ASSERT_EQ(::chmod(open_folder.c_str(), 0777), 0);  // others may write: no private folder
  ScopedEnv open_env{"BRIMLOW_MAILSLOT_DIR", open_folder};
  const std::string home = sockets_.path() + "/home-is-a-file";
  platform_test::WriteText(home, "");
  ScopedEnv home_env{"HOME", home};

  int prepared = 0;
  TSingleInstance instance;
  EXPECT_EQ(StartClientInstance(instance, "Updora -started /opt/brimlow/Fastenra",
                                [&] {
                                  EXPECT_TRUE(messages_.empty());  // set up before the message
                                  ++prepared;
                                }),
            TClientStart::kRefused);
  EXPECT_EQ(prepared, 1);
  EXPECT_EQ(instance.GetHandle(), -1);
  ASSERT_EQ(messages_.size(), 1u);
  const std::string& shown = messages_[0].Msg;
  EXPECT_EQ(shown.rfind(std::string(kClientCannotStartMessage) + "\n", 0), 0u) << shown;
  EXPECT_NE(shown.find(open_folder + " may be written by other users"), std::string::npos) << shown;
  EXPECT_NE(shown.find(home + "/.cache/brimlow/mailslots cannot be created"), std::string::npos)
      << shown;
  EXPECT_EQ(messages_[0].DlgType, objectlist::mtError);
  EXPECT_EQ(messages_[0].Buttons, objectlist::mbOK);
}

}  // namespace
}  // namespace update_client
