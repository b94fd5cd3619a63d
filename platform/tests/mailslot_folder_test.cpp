#include "platform/mailslot_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/tests/test_support.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using platform_test::ModeOf;
using platform_test::ScopedEnv;
using platform_test::TempFolder;
using platform_test::WriteText;

constexpr uid_t kOtherUser = 12345;

class MailslotFolderTest : public ::testing::Test {
 protected:
  MailslotFolderTest() {
    fs::create_directory(runtime_);
    fs::create_directory(home_);
  }
  MailslotFolderPlaces Places() const { return {"", runtime_, home_, ::geteuid()}; }

  TempFolder root_;
  const std::string runtime_ = root_.str() + "/run";
  const std::string home_ = root_.str() + "/home";
  const std::string candidate_ = runtime_ + "/brimlow";
  const std::string own_ = home_ + "/.cache/brimlow/mailslots";
};

TEST_F(MailslotFolderTest, OnlyAPrivateFolderOfTheUsersOwnIsTaken) {
  const struct {
    const char* what;
    std::function<void(const std::string& folder, const std::string& parent)> make;
    bool taken;  // else the folder in the home
  } cases[] = {
      {"missing", [](auto&, auto&) {}, true},
      {"own", [](auto& folder, auto&) { fs::create_directory(folder); }, true},
      {"own, others may read", [](auto& folder, auto&) { ::mkdir(folder.c_str(), 0755); }, true},
      {"another user's",
       [](auto& folder, auto&) {
         ::mkdir(folder.c_str(), 0700);
         ASSERT_EQ(::chown(folder.c_str(), kOtherUser, kOtherUser), 0);
       },
       false},
      {"world-writable",
       [](auto& folder, auto&) {
         fs::create_directory(folder);
         ::chmod(folder.c_str(), 0777);
       },
       false},
      {"group-writable",
       [](auto& folder, auto&) {
         fs::create_directory(folder);
         ::chmod(folder.c_str(), 0770);
       },
       false},
      {"a file", [](auto& folder, auto&) { WriteText(folder, "x"); }, false},
      {"a link to an own folder",
       [](auto& folder, auto& parent) {
         ::mkdir((parent + "/elsewhere").c_str(), 0700);
         fs::create_directory_symlink(parent + "/elsewhere", folder);
       },
       false},
      {"in a folder everyone may change",
       [](auto& folder, auto& parent) {
         ::chmod(parent.c_str(), 0777);
         ::mkdir(folder.c_str(), 0700);
       },
       false},
      {"in a folder everyone may add to, but each only his own",
       [](auto& folder, auto& parent) {
         ::chmod(parent.c_str(), 01777);
         ::mkdir(folder.c_str(), 0700);
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder root;
    const std::string runtime = root.str() + "/run", home = root.str() + "/home";
    const std::string candidate = runtime + "/brimlow";
    fs::create_directory(runtime);
    fs::create_directory(home);
    c.make(candidate, runtime);
    const std::string chosen = ChooseMailslotFolder({"", runtime, home, ::geteuid()});
    EXPECT_EQ(chosen, c.taken ? candidate : home + "/.cache/brimlow/mailslots");
    EXPECT_EQ(PrivateFolderFault(chosen, ::geteuid()), "");
    if (!c.taken) {
      EXPECT_EQ(ModeOf(chosen), 0700u);
    }
    EXPECT_EQ(ChooseMailslotFolder({"", runtime, home, ::geteuid()}), chosen);  // the same again
  }
}

TEST_F(MailslotFolderTest, TheOverrideComesFirstAndIsJudgedTheSame) {
  const std::string override_folder = root_.str() + "/slots/inner";
  EXPECT_EQ(ChooseMailslotFolder({override_folder, runtime_, home_, ::geteuid()}), override_folder);
  EXPECT_EQ(ModeOf(override_folder), 0700u);
  ::chmod(override_folder.c_str(), 0777);
  EXPECT_EQ(ChooseMailslotFolder({override_folder, runtime_, home_, ::geteuid()}), own_);
}

TEST_F(MailslotFolderTest, NeitherFolderPrivateIsAnError) {
  ::mkdir(candidate_.c_str(), 0777);
  ::chmod(candidate_.c_str(), 0777);
  WriteText(home_ + "/.cache", "a file where the folder belongs");
  try {
    ChooseMailslotFolder(Places());
    FAIL() << "no error";
  } catch (const EFolderError& e) {
    EXPECT_NE(e.Message().find(candidate_ + " may be written by other users"), std::string::npos)
        << e.Message();
    EXPECT_NE(e.Message().find(own_), std::string::npos) << e.Message();
  }
}

TEST_F(MailslotFolderTest, TheProcessChoosesFromItsEnvironment) {
  ScopedEnv no_override("BRIMLOW_MAILSLOT_DIR", std::nullopt);
  ScopedEnv runtime("XDG_RUNTIME_DIR", runtime_);
  ScopedEnv home("HOME", home_);
  EXPECT_EQ(MailslotFolder(), candidate_);
  ::chmod(candidate_.c_str(), 0777);
  EXPECT_EQ(MailslotFolder(), own_);
}

}  // namespace
}  // namespace platform
