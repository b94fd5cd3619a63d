/*
 * Tests ReplaceFileByCopy on small files in a temporary folder. The function returns 0 on success
 * and an errno value on failure, and it copies, so the source stays in place. The tests compare
 * the target's content and permissions afterwards, and a listing of the folder shows whether a
 * stray copy was left.
 */
#include "update_installer/file_replace.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "update_installer/tests/installer_test_support.h"

namespace update_installer {
namespace {

using testing::Exists;
using testing::FileSizeLimit;
using testing::ModeOf;
using testing::ReadText;
using testing::TempFolder;
using testing::WriteText;

class ReplaceFileTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return folder_.path() + "/" + name; }
  // Nothing but the named files is left in the folder: no temporary copy stays behind.
  void ExpectOnlyFiles(std::initializer_list<std::string> names) const {
    // Names in a folder are unique, so when each entry is expected and the count matches, the two
    // sets are equal. A missing file shows up only in the count.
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
  // The longer old content matters: overwriting it in place without cutting the file would leave
  // its tail behind.
  WriteText(Path("program"), "old program, longer than the new one");
  ::chmod(Path("program").c_str(), 0751);
  ASSERT_EQ(ReplaceFileByCopy(Path("new"), Path("program")), 0);
  EXPECT_EQ(ReadText(Path("program")), "new program");
  // 0751 is the mode of the replaced file, not the source's 0600.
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
  // The listing does not go into subfolders, so "folder/program" is checked on its own above.
  ExpectOnlyFiles({"program", "folder", "new"});
}

TEST_F(ReplaceFileTest, HalfWrittenCopyNeverReplacesTheTarget) {
  WriteText(Path("program"), "old program");
  WriteText(Path("new"), std::string(200000, 'x'));
  int error = 0;
  {
    // The source has 200000 bytes and the limit is 100000, so the copy breaks off partway with
    // EFBIG. The inner block ends the limit's lifetime before the checks.
    FileSizeLimit limit(100000);
    error = ReplaceFileByCopy(Path("new"), Path("program"));
  }
  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(ReadText(Path("program")), "old program");
  ExpectOnlyFiles({"program", "new"});
  EXPECT_TRUE(Exists(Path("new")));
}

}  // namespace
}  // namespace update_installer
