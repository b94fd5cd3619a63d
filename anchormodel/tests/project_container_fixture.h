#pragma once
// Shared by the project container's tests: a temporary home for the settings (XDG_CONFIG_HOME)
// and the registry, recorders for the layer's messages and the message dialog, the German
// language library on request, and everything global put back afterwards.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "objectlist/tests/unilist_test_support.h"
#include "platform/date_time.h"
#include "platform/format_settings.h"
#include "platform/tests/test_support.h"
#include "program_base/language_manager.h"
#include "program_base/message_dialog.h"

namespace anchormodel::test_support {

class ContainerTest : public ::testing::Test {
 protected:
  ContainerTest()
      : config_("XDG_CONFIG_HOME", folder_.str() + "/config"),
        registry_("BRIMLOW_REGISTRY_FILE", folder_.str() + "/registry.json"),
        format_(platform::ProcessFormatSettings()) {
    dialogs_.clear();
    program_base::SetMessageDlgProc([](const program_base::TMsgDlgRequest& request) {
      dialogs_.push_back(request.Msg);
      return int32_t{objectlist::mrOk};
    });
    platform::SetClock([] { return 45123.5; });
  }
  ~ContainerTest() override {
    program_base::FreeLanguageManager();
    program_base::MsgDlgCaptions = {};
    program_base::MsgDlgButtonCaptions = {};
    program_base::SetMessageDlgProc(nullptr);
    platform::SetClock(nullptr);
    platform::ProcessFormatSettings() = format_;
  }

  // The German library of the build as the program's language library.
  void LoadGermanTexts() {
    program_base::CreateLanguageManager(program_base::lng_deu,
                                        {folder_.str(), GERMAN_LANGUAGE_DIR, folder_.str()});
  }
  void SetSetupLanguage(int32_t Language) {
    std::ofstream(folder_.str() + "/registry.json")
        << R"({"Software\\Brimlow": {"SetupLanguage": )" << Language << "}}";
  }
  // A path in the temporary folder; with Content, a file written there.
  std::string Path(const std::string& Name) const { return folder_.str() + "/" + Name; }
  std::string WriteFile(const std::string& Name, const std::string& Content) const {
    std::ofstream(Path(Name), std::ios::binary) << Content;
    return Path(Name);
  }
  std::string DefaultSettingsFile() const {
    return folder_.str() + "/config/Brimlow/Calvetta/Anchor.conf";
  }

  // What the layer showed, and what went to the message dialog.
  objectlist::test_support::MessageLog layer_messages_;
  static inline std::vector<std::string> dialogs_;

 private:
  platform_test::TempFolder folder_;
  platform_test::ScopedEnv config_;
  platform_test::ScopedEnv registry_;
  platform::TFormatSettings format_;
};

}  // namespace anchormodel::test_support
