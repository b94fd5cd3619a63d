// The main window's close when its settings file cannot be written: the error shows once and
// the window closes all the same, the user's way (the window's own close request).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/ui/session/anchor_main_form.h"
#include "app/ui/session/tests/anchor_main_form_fixture.h"
#include "objectlist/core/unilist_errors.h"
#include "platform/tests/folder_faults.h"
#include "platform/tests/test_support.h"
#include "program_base/message_dialog.h"

namespace app {
namespace {

// The object list's messages reach the window's message dialog, as in the program.
class SettingsCloseTest : public test_support::AnchorMainFormTest {
 protected:
  SettingsCloseTest() { objectlist::UniList_MessageProc = program_base::MyMessageDlg; }
  ~SettingsCloseTest() override { objectlist::UniList_MessageProc = nullptr; }
};

void ExpectOneErrorNaming(const std::vector<std::string>& messages, const std::string& file) {
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(file), std::string::npos) << messages[0];
}

// Where the settings folder should be, a file stands: nobody, not even root, can write there.
TEST_F(SettingsCloseTest, ClosesAfterOneMessageWhenTheSettingsFolderCannotBeMade) {
  std::filesystem::create_directories(folder_.str() + "/config");
  platform_test::WriteText(folder_.str() + "/config/Brimlow", "in the way");
  // Shown by the object list, or raised by it and shown by the window.
  for (const bool shown_by_the_list : {true, false}) {
    SCOPED_TRACE(shown_by_the_list);
    TFormCustomerAnchorMain& window = OpenShown();
    objectlist::UniList_ShowLoadSaveErrors = shown_by_the_list;
    messages_.clear();
    EXPECT_TRUE(window.close());
    ExpectOneErrorNaming(messages_, SettingsFile());
    EXPECT_FALSE(window.isVisible());
    window_.reset();
  }
}

TEST_F(SettingsCloseTest, ClosesAfterOneMessageWhenTheSettingsFolderIsReadOnly) {
  const std::string settings_folder = folder_.str() + "/config/Brimlow/Calvetta";
  std::filesystem::create_directories(settings_folder);
  TFormCustomerAnchorMain& window = OpenShown();
  messages_.clear();
  std::filesystem::remove(SettingsFile());  // else it would be rewritten in place
  platform_test::ReadOnlyFolder read_only(settings_folder);
  if (!read_only.Active()) GTEST_SKIP() << read_only.Why();
  EXPECT_TRUE(window.close());
  ExpectOneErrorNaming(messages_, SettingsFile());
  EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
}

}  // namespace
}  // namespace app
