// The file opener opens a file only inside the folder it is given, whatever the record's name
// says about other folders.

#include "app/session/file_opener.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/tests/test_support.h"

namespace app {
namespace {

class FileOpenerTest : public ::testing::Test {
 protected:
  // The body runs after root_ is set up, so the temporary folder is already there. One file lies
  // in the folder, one above it and one in a subfolder.
  FileOpenerTest() {
    std::filesystem::create_directories(folder() + "/sub");
    for (const char* name : {"/pdf/a.pdf", "/secret.pdf", "/pdf/sub/b.pdf"}) {
      std::filesystem::create_directories(std::filesystem::path(root_.str() + name).parent_path());
      std::ofstream(root_.str() + name) << "x";
    }
    // The link's name lies inside the folder but its target lies outside, so a check of the name
    // alone would let it through.
    std::filesystem::create_symlink(root_.str() + "/secret.pdf", folder() + "/link.pdf");
  }
  std::string folder() const { return root_.str() + "/pdf"; }

  platform_test::TempFolder root_;
  std::vector<std::string> opened_;
  TFileOpener opener_{[this](const std::string& Path) { opened_.push_back(Path); }};
};

TEST_F(FileOpenerTest, OpensOnlyExistingFilesOfTheFolderByTheNamesFileNamePart) {
  struct Case {
    const char* name;
    bool opens;
  };
  // What counts is the part after the last slash or backslash: "../pdf/a.pdf" becomes a.pdf and is
  // found, while "sub/b.pdf" becomes b.pdf, which is not directly in the folder.
  const Case cases[] = {
      {"a.pdf", true},
      {"../pdf/a.pdf", true},
      {"/elsewhere/a.pdf", true},
      {"..\\a.pdf", true},
      {"../secret.pdf", false},
      {"sub/b.pdf", false},
      {"missing.pdf", false},
      {"", false},
      {"..", false},
      {"sub", false},
      {"link.pdf", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    opened_.clear();
    EXPECT_EQ(opener_.OpenIn(folder(), c.name), c.opens);
    if (c.opens) {
      // The path handed on is the resolved one, so the expected path is resolved too.
      EXPECT_EQ(opened_,
                std::vector<std::string>{std::filesystem::canonical(folder() + "/a.pdf").string()});
    } else {
      EXPECT_TRUE(opened_.empty());
    }
  }
}

TEST_F(FileOpenerTest, WithoutAnOpenCallNothingOpens) {
  // a.pdf exists here, so the refusal comes from the missing call alone.
  EXPECT_FALSE(TFileOpener().OpenIn(folder(), "a.pdf"));
  EXPECT_FALSE(opener_.OpenIn(root_.str() + "/no-folder", "a.pdf"));
}

}  // namespace
}  // namespace app
