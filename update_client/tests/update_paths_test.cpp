#include "update_client/update_paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/known_folders.h"
#include "platform/tests/running_copy.h"
#include "update_client/program_processes.h"
#include "update_client/tests/update_test_support.h"

namespace update_client {
namespace {

using PathsTest = test_support::UpdateFolderTest;

TEST_F(PathsTest, FoldersFollowThePlatformRoots) {
  const platform_test::ScopedEnv shared("BRIMLOW_SHARED_DIR", "/srv/share/Brimlow Shared");
  const platform_test::ScopedEnv common("BRIMLOW_COMMON_DATA_DIR", "/srv/common");
  const std::string program = platform::ProgramDir() + "/";

  TUpdatePaths paths = ReadUpdatePaths();
  EXPECT_EQ(paths.CommonFilesDir, "/srv/share/");
  EXPECT_EQ(paths.CommonFilesCustomerDir, "/srv/share/Brimlow Shared/");
  EXPECT_EQ(paths.ProgramFilesDir, program);
  EXPECT_EQ(paths.ProgramFilesCustomerDir, program);  // no install folder registered
  EXPECT_EQ(paths.TempDownloadDir, "/srv/share/Brimlow Shared/DownloadTemp/");
  EXPECT_EQ(paths.LogDir, "/srv/share/Brimlow Shared/Logs/");
  EXPECT_EQ(paths.CommonAppDataDir, "/srv/common/");
  EXPECT_EQ(paths.CommonAppDataCustomerDir, "/srv/common/Brimlow Shared/");
  EXPECT_EQ(paths.CommonAppDataUpdateDir, "/srv/common/Brimlow Shared/Update/");
  EXPECT_EQ(paths.WindowsDir, "");
  EXPECT_EQ(paths.SystemDir, "");
  EXPECT_EQ(paths.fIPAddress, "");

  WriteRegistry(R"({"Software\\Brimlow":{"InstallDir":"/opt/brimlow"}})");
  EXPECT_EQ(ReadUpdatePaths().ProgramFilesCustomerDir, "/opt/brimlow/");
}

TEST(ProgramProcessesTest, LongPath) {
  const platform_test::TempFolder folder;
  std::filesystem::create_directory(folder.path() / "a");
  EXPECT_EQ(GetLongPath(folder.str() + "/a/../a"), folder.str() + "/a");
  EXPECT_EQ(GetLongPath(folder.str() + "/missing/../x"), folder.str() + "/missing/../x");
  EXPECT_EQ(GetLongPath(""), "");
}

// Programs of the same name run from two other folders; the one announced from a third does not
// run, whatever its name: only the whole path counts.
TEST(ProgramProcessesTest, AProgramRunsOnlyFromThePathItWasAnnouncedWith) {
  const platform_test::TempFolder folder;
  const platform_test::RunningCopy first(folder.path() / "first" / "Fastenra");
  const platform_test::RunningCopy second(folder.path() / "second" / "Fastenra");
  ASSERT_EQ(first.error(), "");
  ASSERT_EQ(second.error(), "");
  std::filesystem::create_directory(folder.path() / "announced");
  std::filesystem::create_directory_symlink(folder.path() / "first", folder.path() / "link");

  const TRunningExecutables running;
  const struct {
    std::string path;
    int32_t count;
  } cases[] = {
      {first.path(), 1},
      {second.path(), 1},
      {folder.str() + "/link/Fastenra", 1},            // the file the link leads to
      {folder.str() + "/first/../first/Fastenra", 1},  // the long form of the path
      {folder.str() + "/announced/Fastenra", 0},
      {"/opt/brimlow/Fastenra", 0},
      {folder.str() + "/first/FASTENRA", 0},  // another file
      {"Fastenra", 0},
      {"", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(running.Count(c.path), c.count) << c.path;
    EXPECT_EQ(IsProgramRunning(c.path), c.count > 0) << c.path;
  }
}

// An update replaces the files of running programs: a program still runs from its path after
// its file was replaced, and after it was deleted.
TEST(ProgramProcessesTest, AProgramWhoseFileWasReplacedOrDeletedStillRuns) {
  const platform_test::TempFolder folder;
  const platform_test::RunningCopy replaced(folder.path() / "replaced" / "Fastenra");
  const platform_test::RunningCopy deleted(folder.path() / "deleted" / "Fastenra");
  ASSERT_EQ(replaced.error(), "");
  ASSERT_EQ(deleted.error(), "");
  platform_test::WriteText(folder.str() + "/new", "the new program");
  std::filesystem::rename(folder.path() / "new", replaced.path());
  std::filesystem::remove(deleted.path());

  EXPECT_TRUE(IsProgramRunning(replaced.path()));
  EXPECT_TRUE(IsProgramRunning(deleted.path()));
  EXPECT_FALSE(IsProgramRunning(folder.str() + "/replaced/Fastenra (deleted)"));
}

}  // namespace
}  // namespace update_client
