#include "platform/file_replace.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "platform/exception.h"
#include "platform/file_util.h"
#include "platform/tests/test_support.h"

namespace platform {
namespace {

using platform_test::Exists;
using platform_test::FileSizeLimit;
using platform_test::ModeOf;
using platform_test::ReadText;
using platform_test::TempFolder;
using platform_test::WriteText;

class ReplaceFileTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return folder_.str() + "/" + name; }
  // Nothing but the named files is left in the folder: no temporary copy stays behind.
  void ExpectOnlyFiles(std::initializer_list<std::string> names) const {
    size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
      ++count;
      EXPECT_NE(std::find(names.begin(), names.end(), entry.path().filename().string()),
                names.end())
          << entry.path();
    }
    EXPECT_EQ(count, names.size());
  }
  TempFolder folder_;
};

TEST_F(ReplaceFileTest, NewContentWithTheOldPermissions) {
  WriteText(Path("new"), "new program");
  ::chmod(Path("new").c_str(), 0600);
  WriteText(Path("program"), "old program, longer than the new one");
  ::chmod(Path("program").c_str(), 0751);
  ASSERT_EQ(ReplaceFileByCopy(Path("new"), Path("program")), 0);
  EXPECT_EQ(ReadText(Path("program")), "new program");
  EXPECT_EQ(ModeOf(Path("program")), 0751u);
  EXPECT_EQ(ReadText(Path("new")), "new program");
  ExpectOnlyFiles({"new", "program"});
}

TEST_F(ReplaceFileTest, MissingTargetTakesTheSourcePermissions) {
  WriteText(Path("new"), "new program");
  ::chmod(Path("new").c_str(), 0755);
  ASSERT_EQ(ReplaceFileByCopy(Path("new"), Path("program")), 0);
  EXPECT_EQ(ReadText(Path("program")), "new program");
  EXPECT_EQ(ModeOf(Path("program")), 0755u);
}

TEST_F(ReplaceFileTest, FailuresLeaveTheTargetWhole) {
  WriteText(Path("program"), "old program");
  std::filesystem::create_directory(Path("folder"));
  WriteText(Path("folder/program"), "old program");
  WriteText(Path("new"), "new program");
  const struct {
    const char* source;
    const char* target;
    int error;
  } cases[] = {
      {"missing", "program", ENOENT},
      {"folder", "program", EISDIR},  // the source is a folder
      {"new", "folder", EISDIR},      // the target is a folder
      {"new", "absent/program", ENOENT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source + std::string(" -> ") + c.target);
    EXPECT_EQ(ReplaceFileByCopy(Path(c.source), Path(c.target)), c.error);
    EXPECT_EQ(ReadText(Path("program")), "old program");
    EXPECT_TRUE(std::filesystem::is_directory(Path("folder")));
  }
  EXPECT_EQ(ReadText(Path("folder/program")), "old program");
  ExpectOnlyFiles({"program", "folder", "new"});
}

TEST_F(ReplaceFileTest, HalfWrittenCopyNeverReplacesTheTarget) {
  WriteText(Path("program"), "old program");
  WriteText(Path("new"), std::string(200000, 'x'));
  int error = 0;
  {
    FileSizeLimit limit(100000);
    error = ReplaceFileByCopy(Path("new"), Path("program"));
  }
  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(ReadText(Path("program")), "old program");
  ExpectOnlyFiles({"program", "new"});
  EXPECT_TRUE(Exists(Path("new")));
}

TEST_F(ReplaceFileTest, SavedFileKeepsThePermissionsOfTheFileItReplaces) {
  WriteText(Path("data"), "old data, longer than the new");
  ::chmod(Path("data").c_str(), 0640);
  SaveFileAtomically(Path("data"), std::string("new data"));
  EXPECT_EQ(ReadText(Path("data")), "new data");
  EXPECT_EQ(ModeOf(Path("data")), 0640u);
  ExpectOnlyFiles({"data"});
}

TEST_F(ReplaceFileTest, FailedSaveLeavesTheTargetWholeAndNamesIt) {
  WriteText(Path("data"), "old data");
  {
    FileSizeLimit limit(100000);
    try {
      SaveFileAtomically(Path("data"), std::string(200000, 'x'));
      ADD_FAILURE() << "nothing raised";
    } catch (const EFCreateError& e) {
      EXPECT_NE(e.Message().find(Path("data")), std::string::npos) << e.Message();
    }
  }
  EXPECT_EQ(ReadText(Path("data")), "old data");
  ExpectOnlyFiles({"data"});
}

}  // namespace
}  // namespace platform
