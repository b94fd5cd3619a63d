#include "update_client/update_paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/known_folders.h"
#include "platform/processes.h"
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

TEST(ProgramProcessesTest, RunningProgramsByFileName) {
  const std::string self = *platform::ProcessExecutablePath(getpid());
  std::string upper_name = std::filesystem::path(self).filename().string();
  std::transform(upper_name.begin(), upper_name.end(), upper_name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });

  EXPECT_TRUE(IsProgramRunning(self));
  EXPECT_TRUE(IsProgramRunning("/elsewhere/" + upper_name));  // the folder does not count
  EXPECT_FALSE(IsProgramRunning("/elsewhere/no-such-program-7f3a"));
  EXPECT_FALSE(IsProgramRunning(""));
}

}  // namespace
}  // namespace update_client
