// The installation check over temporary shared folders: the first missing piece decides the
// one message shown.

#include "app/session/startup_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/data_files.h"
#include "platform/tests/test_support.h"
#include "program_base/language_manager.h"
#include "program_base/message_dialog.h"

namespace app {
namespace {

class StartupCheckTest : public ::testing::Test {
 protected:
  StartupCheckTest() {
    std::filesystem::create_directories(platform::DataFolderIn(Shared()));
    std::filesystem::create_directories(Shared() + "/dll");
    messages_.clear();
    program_base::SetMessageDlgProc([](const program_base::TMsgDlgRequest& Request) {
      messages_.push_back(Request);
      return int32_t{objectlist::mrOk};
    });
  }
  ~StartupCheckTest() override { program_base::SetMessageDlgProc(nullptr); }

  std::string Shared() const { return folder_.str() + "/shared"; }
  // Only whether a file is there counts.
  void Put(const std::string& RelativePath) { std::ofstream(Shared() + "/" + RelativePath); }
  program_base::TGetResources Languages() const {
    return program_base::TGetResources(
        program_base::lng_eng, {folder_.str() + "/program", Shared() + "/dll", folder_.str()});
  }

  static inline std::vector<program_base::TMsgDlgRequest> messages_;
  platform_test::TempFolder folder_;
  platform_test::ScopedEnv shared_{"BRIMLOW_SHARED_DIR", Shared()};
};

// The message names the file looked for, as the message of a damaged file does; a language
// may lie in more than one place, and its message names none.
TEST_F(StartupCheckTest, TheFirstMissingPieceGivesTheOnlyMessageNamingItsFile) {
  struct Case {
    std::vector<std::string> files;
    TInstallationFault fault;
    std::string missing;  // relative to the shared folder
  };
  const std::string language = "dll/Brimlow.es_ES.so";
  const auto in_data = [](platform::DataFile File) {
    return std::string(platform::kDataFolderName) + "/" + std::string(platform::DataFileName(File));
  };
  const std::string anchors = in_data(platform::DataFile::kAnchors);
  const std::string profiles = in_data(platform::DataFile::kSteelProfiles);
  const Case cases[] = {
      // Without a language nothing else is looked at.
      {{anchors, profiles, "dll/Kalmendo.so", "dll/Kalvento.so"},
       TInstallationFault::NoLanguage,
       ""},
      {{language, "dll/Kalmendo.so", "dll/Kalvento.so"}, TInstallationFault::NoDatabase, anchors},
      {{language, anchors, "dll/Kalmendo.so", "dll/Kalvento.so"},
       TInstallationFault::NoDatabase,
       profiles},
      {{language, profiles, "dll/Kalmendo.so", "dll/Kalvento.so"},
       TInstallationFault::NoDatabase,
       anchors},
      {{language, anchors, profiles, "dll/Kalvento.so"},
       TInstallationFault::NoCalculationModule,
       "dll/Kalmendo.so"},
      {{language, anchors, profiles, "dll/Kalmendo.so"},
       TInstallationFault::NoCalculationModule,
       "dll/Kalvento.so"},
      // The TR 029 library is not needed to start.
      {{language, anchors, profiles, "dll/Kalmendo.so", "dll/Kalvento.so"},
       TInstallationFault::None,
       ""},
  };
  for (const Case& c : cases) {
    const std::string missing = c.missing.empty() ? "" : Shared() + "/" + c.missing;
    SCOPED_TRACE(InstallationFaultMessage(c.fault) + (" " + missing));
    std::filesystem::remove_all(Shared());
    std::filesystem::create_directories(platform::DataFolderIn(Shared()));
    std::filesystem::create_directories(Shared() + "/dll");
    for (const std::string& file : c.files) Put(file);
    messages_.clear();
    const program_base::TGetResources languages = Languages();

    EXPECT_EQ(FindInstallationFault(languages), (TInstallationFinding{c.fault, missing}));
    EXPECT_EQ(CheckInstallation(languages), c.fault == TInstallationFault::None);
    if (c.fault == TInstallationFault::None) {
      EXPECT_TRUE(messages_.empty());
      continue;
    }
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].Msg, missing.empty()
                                    ? std::string(InstallationFaultMessage(c.fault))
                                    : InstallationFaultMessage(c.fault) + ("\n" + missing));
    EXPECT_EQ(messages_[0].DlgType, objectlist::mtError);
    EXPECT_EQ(messages_[0].Buttons, objectlist::mbOK);
  }
}

TEST(StartupCheckMessagesTest, AreTheFixedEnglishTexts) {
  EXPECT_STREQ(InstallationFaultMessage(TInstallationFault::NoLanguage),
               "Could not find any language. Please perform an update or a new installation.");
  EXPECT_STREQ(InstallationFaultMessage(TInstallationFault::NoDatabase),
               "Could not find database. Please perform an update or a new installation.");
  EXPECT_STREQ(
      InstallationFaultMessage(TInstallationFault::NoCalculationModule),
      "Could not find calculation module. Please perform an update or a new installation.");
  EXPECT_STREQ(InstallationFaultMessage(TInstallationFault::None), "");
}

}  // namespace
}  // namespace app
