#include "platform/data_files.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/environment_switches.h"
#include "platform/known_folders.h"
#include "platform/tests/test_support.h"

namespace platform {
namespace {

using platform_test::ScopedEnv;
using platform_test::TempFolder;

TEST(DataFilesTest, EveryFileIsListedOnceInTheOrderOfItsKind) {
  std::set<std::string_view> names;
  for (std::size_t i = 0; i < kDataFiles.size(); ++i) {
    EXPECT_EQ(static_cast<std::size_t>(kDataFiles[i]), i);
    const std::string_view name = DataFileName(kDataFiles[i]);
    EXPECT_TRUE(name.ends_with(".db")) << name;
    EXPECT_TRUE(names.insert(name).second) << name << " named twice";
  }
}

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

}  // namespace
}  // namespace platform
