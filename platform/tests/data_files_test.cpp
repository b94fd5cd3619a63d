#include "platform/data_files.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/environment_switches.h"
#include "platform/known_folders.h"
#include "platform/tests/test_support.h"

namespace platform {
namespace {

using platform_test::ScopedEnv;
using platform_test::TempFolder;

TEST(DataFilesTest, PathsLieInTheDataFolderOfTheSharedFolderNamedNow) {
  TempFolder first, second;
  ScopedEnv env(std::string(SwitchName(EnvironmentSwitch::kSharedDir)), first.str());
  EXPECT_EQ(DataFolderIn(first.str()), SharedDataDir());
  for (DataFile file : kDataFiles) {
    SCOPED_TRACE(std::string(DataFileName(file)));
    const std::string in_first = SharedDataDir() + "/" + std::string(DataFileName(file));
    EXPECT_EQ(DataFilePath(file), in_first);
    EXPECT_EQ(DataFilePath(SharedDataDir(), file), in_first);
  }
  setenv(SwitchName(EnvironmentSwitch::kSharedDir).data(), second.str().c_str(), 1);
  EXPECT_EQ(DataFilePath(DataFile::kAnchors),
            DataFilePath(DataFolderIn(second.str()), DataFile::kAnchors));
}

TEST(DataFilesTest, CalculationLibrariesLieInTheLibraryFolderOfTheSharedFolderNamedNow) {
  TempFolder first, second;
  ScopedEnv env(std::string(SwitchName(EnvironmentSwitch::kSharedDir)), first.str());
  EXPECT_EQ(SharedLibraryDir(), first.str() + "/dll");
  EXPECT_EQ(LibraryPath(kAnchorForcesLibrary), first.str() + "/dll/Kalmendo.so");
  EXPECT_EQ(LibraryPath(kEuropeanMethodLibrary), first.str() + "/dll/Kalvento.so");
  EXPECT_EQ(LibraryPath(kTR029MethodLibrary), first.str() + "/dll/Kalkora.so");
  setenv(SwitchName(EnvironmentSwitch::kSharedDir).data(), second.str().c_str(), 1);
  EXPECT_EQ(LibraryPath(kTR029MethodLibrary), SharedLibraryDir() + "/Kalkora.so");
}

}  // namespace
}  // namespace platform
