#include "platform/known_folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/tests/test_support.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using platform_test::ScopedEnv;
using platform_test::TempFolder;

std::string TestProgramFolder() {
  return fs::canonical("/proc/self/exe").parent_path().string();
}

// Every root folder answers its environment override at once, and its default without it.
TEST(SpecialFoldersTest, RootsFollowOverridesAndDefaults) {
  TempFolder shared, user, common, home;
  ScopedEnv home_env("HOME", home.str());
  struct Case {
    FolderRoot root;
    const char* variable;
    std::string override_value;
    std::string default_value;
  } cases[] = {
      {FolderRoot::kShared, "BRIMLOW_SHARED_DIR", shared.str(),
       (fs::path(TestProgramFolder()).parent_path() / "share" / "Brimlow Shared").string()},
      {FolderRoot::kUserAppData, "XDG_CONFIG_HOME", user.str(), home.str() + "/.config"},
      {FolderRoot::kCommonAppData, "BRIMLOW_COMMON_DATA_DIR", common.str(), "/var/lib"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variable);
    {
      ScopedEnv env(c.variable, c.override_value);
      EXPECT_EQ(RootFolder(c.root), c.override_value);
    }
    {
      ScopedEnv env(c.variable, "");
      EXPECT_EQ(RootFolder(c.root), c.default_value) << "empty counts as unset";
    }
    ScopedEnv env(c.variable, std::nullopt);
    EXPECT_EQ(RootFolder(c.root), c.default_value);
  }
}

TEST(SpecialFoldersTest, RelativeConfigHomeIsIgnored) {
  TempFolder home;
  ScopedEnv home_env("HOME", home.str());
  ScopedEnv env("XDG_CONFIG_HOME", "relative/config");
  EXPECT_EQ(RootFolder(FolderRoot::kUserAppData), home.str() + "/.config");
}

TEST(SpecialFoldersTest, NamedFoldersLieBelowTheirRoots) {
  TempFolder shared, user, common;
  ScopedEnv shared_env("BRIMLOW_SHARED_DIR", shared.str());
  ScopedEnv user_env("XDG_CONFIG_HOME", user.str());
  ScopedEnv common_env("BRIMLOW_COMMON_DATA_DIR", common.str());
  struct Case {
    std::string (*folder)();
    std::string expected;
  } cases[] = {
      {SharedDataDir, shared.str() + "/data"},
      {SharedLibraryDir, shared.str() + "/dll"},
      {ProductImagesDir, shared.str() + "/products/images"},
      {ProductDocumentsDir, shared.str() + "/products/pdf"},
      {UserSettingsDir, user.str() + "/Brimlow/Calvetta"},
      {UpdateConfigDir, common.str() + "/Brimlow Shared/Update"},
      {ProgramDir, TestProgramFolder()},
      {InstallDir, TestProgramFolder()},
  };
  for (const Case& c : cases) EXPECT_EQ(c.folder(), c.expected);
  EXPECT_TRUE(fs::is_directory(user.path() / "Brimlow" / "Calvetta"))
      << "the settings folder is written, so it is created on first use";
  EXPECT_FALSE(fs::exists(shared.path() / "data")) << "read-only folders are not created";
}

TEST(SpecialFoldersTest, PathUnderKeepsEveryPartBelowTheRoot) {
  TempFolder shared;
  ScopedEnv env("BRIMLOW_SHARED_DIR", shared.str() + "/");
  const std::string root = shared.str();
  EXPECT_EQ(PathUnder(FolderRoot::kShared, {}), root);
  EXPECT_EQ(PathUnder(FolderRoot::kShared, {"data", "Produkte.db"}), root + "/data/Produkte.db");
  EXPECT_EQ(PathUnder(FolderRoot::kShared, {"products/images/", "a.png"}),
            root + "/products/images/a.png");
  EXPECT_EQ(PathUnder(FolderRoot::kShared, {"/etc", "passwd"}), root + "/etc/passwd");
  EXPECT_EQ(PathUnder(FolderRoot::kShared, {"dll", ""}), root + "/dll");
}

TEST(SpecialFoldersTest, WritableFolderIsCreatedOrNamedInTheError) {
  TempFolder common;
  ScopedEnv env("BRIMLOW_COMMON_DATA_DIR", common.str());
  std::string folder = WritableFolder(FolderRoot::kCommonAppData, {"Brimlow Shared", "Logs"});
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(WritableFolder(FolderRoot::kCommonAppData, {"Brimlow Shared", "Logs"}), folder);

  // A file in the way fails even for root, which CI runs as.
  std::ofstream(common.path() / "blocker") << "x";
  try {
    WritableFolder(FolderRoot::kCommonAppData, {"blocker", "inner"});
    FAIL() << "no exception";
  } catch (const EFolderError& e) {
    EXPECT_NE(e.Message().find(common.str() + "/blocker/inner"), std::string::npos) << e.what();
    EXPECT_STREQ(e.ClassName(), "EFolderError");
  }
}

}  // namespace
}  // namespace platform
