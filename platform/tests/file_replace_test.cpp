#include "platform/file_replace.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>

#include "platform/exception.h"
#include "platform/file_util.h"
#include "platform/tests/folder_faults.h"
#include "platform/tests/test_support.h"

namespace platform {
namespace {

using platform_test::Exists;
using platform_test::FileSizeLimit;
using platform_test::ModeOf;
using platform_test::ReadOnlyFolder;
using platform_test::ReadText;
using platform_test::SmallFileSystem;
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

// A file counts as write-protected when nobody may write it, and also when the one asking may
// not: another user's file in a folder everyone may write would otherwise be renamed over.
TEST_F(ReplaceFileTest, AFileTheUserMayNotWriteIsReadOnly) {
  WriteText(Path("open.pdf"), "x");
  WriteText(Path("locked.pdf"), "x");
  std::filesystem::permissions(Path("locked.pdf"), std::filesystem::perms::owner_read);
  EXPECT_FALSE(IsReadOnlyFile(Path("open.pdf")));
  EXPECT_TRUE(IsReadOnlyFile(Path("locked.pdf")));
  EXPECT_FALSE(IsReadOnlyFile(Path("missing.pdf")));
}

TEST_F(ReplaceFileTest, AFileWritableOnlyByItsOwnerIsReadOnlyForAnotherUser) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can ask as another user";
  WriteText(Path("open.pdf"), "x");
  // Root's file, 644, in a folder anyone may enter, asked by user nobody.
  std::filesystem::permissions(folder_.path(), std::filesystem::perms::all);
  std::filesystem::permissions(Path("open.pdf"), std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::owner_write |
                                                     std::filesystem::perms::group_read |
                                                     std::filesystem::perms::others_read);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const bool dropped = setgid(65534) == 0 && setuid(65534) == 0;
    _exit(!dropped ? 2 : IsReadOnlyFile(Path("open.pdf")) ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: writable for nobody, 2: could not become nobody";
}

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

TEST_F(ReplaceFileTest, PrivateFileStaysPrivate) {
  WriteText(Path("data"), "old data");
  ::chmod(Path("data").c_str(), 0600);
  SaveFileAtomically(Path("data"), std::string("new data"));
  EXPECT_EQ(ModeOf(Path("data")), 0600u);
}

TEST_F(ReplaceFileTest, SavingThroughALinkReplacesTheFileItLeadsTo) {
  std::filesystem::create_directory(Path("real"));
  WriteText(Path("real/data"), "old data");
  ::chmod(Path("real/data").c_str(), 0640);
  std::filesystem::create_symlink("real/data", Path("relative"));
  std::filesystem::create_symlink(Path("relative"), Path("chain"));
  std::filesystem::create_symlink("real/absent", Path("dangling"));
  const struct {
    const char* link;
    const char* file;
  } cases[] = {{"relative", "real/data"}, {"chain", "real/data"}, {"dangling", "real/absent"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    SaveFileAtomically(Path(c.link), std::string("saved through ") + c.link);
    EXPECT_TRUE(std::filesystem::is_symlink(Path(c.link)));
    EXPECT_EQ(ReadText(Path(c.file)), std::string("saved through ") + c.link);
  }
  EXPECT_EQ(ModeOf(Path("real/data")), 0640u);
  ExpectOnlyFiles({"real", "relative", "chain", "dangling"});
}

TEST_F(ReplaceFileTest, LinkLoopIsRefused) {
  std::filesystem::create_symlink(Path("b"), Path("a"));
  std::filesystem::create_symlink(Path("a"), Path("b"));
  EXPECT_THROW(SaveFileAtomically(Path("a"), std::string("data")), EFCreateError);
  ExpectOnlyFiles({"a", "b"});
}

// Whatever lies beside the target under a name a temporary file might take (here every name
// the old scheme used), the save never writes through it.
// While the new content is written, the folder shows nothing new: a save killed then leaves no
// temporary file beside the project.
TEST_F(ReplaceFileTest, NothingNewShowsInTheFolderWhileTheContentIsWritten) {
  WriteText(Path("data"), "old data");
  for (const char* target : {"data", "new"}) {
    SCOPED_TRACE(target);
    const FileReplaceResult result = ReplaceFileAtomically(Path(target), [&](int fd) {
      ExpectOnlyFiles({"data"});
      return ::write(fd, "new data", 8) == 8 ? 0 : EIO;
    });
    EXPECT_EQ(result.error, 0);
    EXPECT_EQ(ReadText(Path(target)), "new data");
  }
  ExpectOnlyFiles({"data", "new"});
}

TEST_F(ReplaceFileTest, TemporaryFileIsCreatedExclusively) {
  WriteText(Path("victim"), "not to be touched");
  WriteText(Path("data"), "old data");
  const std::string planted = Path("data.tmp-" + std::to_string(::getpid()));
  std::filesystem::create_symlink(Path("victim"), planted);
  SaveFileAtomically(Path("data"), std::string("new data"));
  EXPECT_EQ(ReadText(Path("data")), "new data");
  EXPECT_EQ(ReadText(Path("victim")), "not to be touched");
  EXPECT_TRUE(std::filesystem::is_symlink(planted));
}

// A name as long as a folder entry may be is saved like any other, new and over an old file: the
// temporary file beside it takes a shortened name.
TEST_F(ReplaceFileTest, TheLongestNameAFolderAllowsIsSaved) {
  for (const size_t length : {size_t{238}, size_t{239}, size_t{NAME_MAX}}) {
    SCOPED_TRACE(length);
    const std::string name(length, 'n');
    SaveFileAtomically(Path(name), std::string("first"));
    SaveFileAtomically(Path(name), std::string("second"));
    EXPECT_EQ(ReadText(Path(name)), "second");
    ExpectOnlyFiles({name});
    std::filesystem::remove(Path(name));
  }
}

TEST_F(ReplaceFileTest, WritableFileInAReadOnlyFolderIsRewrittenInPlace) {
  WriteText(Path("data"), "old data, longer than the new");
  ::chmod(Path("data").c_str(), 0640);
  ReadOnlyFolder read_only(folder_.str());
  if (!read_only.Active()) GTEST_SKIP() << read_only.Why();
  SaveFileAtomically(Path("data"), std::string("new data"));
  EXPECT_EQ(ReadText(Path("data")), "new data");
  EXPECT_EQ(ModeOf(Path("data")), 0640u);
  // A new file still cannot be made there.
  EXPECT_THROW(SaveFileAtomically(Path("other"), std::string("data")), EFCreateError);
  ExpectOnlyFiles({"data"});
}

TEST_F(ReplaceFileTest, FailedRewriteInPlacePutsTheOldContentBack) {
  WriteText(Path("data"), "old data");
  ReadOnlyFolder read_only(folder_.str());
  if (!read_only.Active()) GTEST_SKIP() << read_only.Why();
  {
    FileSizeLimit limit(100000);
    EXPECT_THROW(SaveFileAtomically(Path("data"), std::string(200000, 'x')), EFCreateError);
  }
  EXPECT_EQ(ReadText(Path("data")), "old data");
  ExpectOnlyFiles({"data"});
}

TEST_F(ReplaceFileTest, FullFileSystemLeavesTheTargetWhole) {
  std::filesystem::create_directory(Path("small"));
  SmallFileSystem small(Path("small"), 256 * 1024);
  if (!small.Active()) GTEST_SKIP() << "mounting a small file system needs root";
  const std::string old_content(150 * 1024, 'o');
  WriteText(Path("small/data"), old_content);
  EXPECT_THROW(SaveFileAtomically(Path("small/data"), std::string(150 * 1024, 'n')), EFCreateError);
  EXPECT_EQ(ReadText(Path("small/data")), old_content);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Path("small")),
                          std::filesystem::directory_iterator()),
            1);
}

}  // namespace
}  // namespace platform
