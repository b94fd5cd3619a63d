/*
 * Checks which language is read from a settings file, and what the user gets to see when the file
 * is missing, incomplete or corrupt. The tests write real files through the object list into a
 * temporary folder, then compare the answer of ReadSettingsLanguage with the stored language or
 * with the setup language 4 from the registry file. Two recorders, one for the object-list layer
 * and one for the message dialog, show where a message came out.
 */
#include "program_base/settings_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/tests/unilist_test_support.h"
#include "platform/tests/test_support.h"
#include "program_base/message_dialog.h"

namespace program_base {
namespace {

using objectlist::TUniversalList;
using objectlist::TUniversalObject;

// A temporary home for the settings (XDG_CONFIG_HOME) and the registry with setup language 4,
// and a recorder for the message dialog.
class SettingsFileTest : public ::testing::Test {
 protected:
  SettingsFileTest() {
    std::ofstream(folder_.str() + "/registry.json")
        << R"({"Software\\Brimlow": {"SetupLanguage": 4}})";
    // The recorder is static and outlives a test, so entries of an earlier test have to go first.
    dialogs_.clear();
    SetMessageDlgProc([](const TMsgDlgRequest& request) {
      dialogs_.push_back(request.Msg);
      return int32_t{objectlist::mrOk};
    });
  }
  ~SettingsFileTest() override { SetMessageDlgProc(nullptr); }

  std::string Path(const std::string& Name) const { return folder_.str() + "/" + Name; }
  std::string Save(TUniversalList& List, const std::string& Name) const {
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value.
    EXPECT_TRUE(List.SaveTo_File(Path(Name), true, "", false, 0));
    return Path(Name);
  }

  objectlist::test_support::MessageLog layer_messages_;
  static inline std::vector<std::string> dialogs_;

 private:
  // Must stay declared before the two environment settings: members are initialised in this order,
  // and both build their paths from this folder.
  platform_test::TempFolder folder_;
  platform_test::ScopedEnv config_{"XDG_CONFIG_HOME", folder_.str() + "/config"};
  platform_test::ScopedEnv registry_{"BRIMLOW_REGISTRY_FILE", folder_.str() + "/registry.json"};
};

TEST_F(SettingsFileTest, TheDefaultFileLiesInTheUsersConfigFolder) {
  EXPECT_EQ(SettingsFilePath(""), Path("config/Brimlow/Calvetta/Anchor.conf"));
  EXPECT_EQ(SettingsFilePath("/tmp/other.conf"), "/tmp/other.conf");
}

TEST_F(SettingsFileTest, TheLanguageOfSettingsFilesOfEveryShape) {
  // The language is the number in property 2 of the settings object. Here 6 lies there and 5 in
  // property 3, so the answer 6 shows that the right property is read. The list with only property
  // 3 falls back to 4, and so does the one whose property 2 belongs to a different object. The
  // text "3" gives 0, neither its digit nor the fallback.
  TUniversalList chosen;
  TUniversalObject* s1 = chosen.NewItem(1, 0, 0, "Programmeinstellungen");
  s1->SetShortPropValue_LongInt(6, 2);
  s1->SetShortPropValue_LongInt(5, 3);

  TUniversalList zero;  // language 0 means the setup language
  zero.NewItem(1, 0, 0, "Programmeinstellungen")->SetShortPropValue_LongInt(0, 2);

  TUniversalList without_language;
  without_language.NewItem(1, 0, 0, "Programmeinstellungen")->SetShortPropValue_LongInt(5, 3);

  TUniversalList as_text;  // a value of another kind is not replaced
  as_text.NewItem(1, 0, 0, "Programmeinstellungen")->SetShortPropValue_Text("3", 2);

  TUniversalList without_settings;
  without_settings.NewItem(2, 0, 0, "Sonstiges")->SetShortPropValue_LongInt(3, 2);

  const struct {
    const char* what;
    std::string file;
    int32_t language;
  } cases[] = {
      {"missing", Path("fehlt.conf"), 4},
      {"chosen", Save(chosen, "a.conf"), 6},
      {"zero", Save(zero, "b.conf"), 4},
      {"without language", Save(without_language, "c.conf"), 4},
      {"as text", Save(as_text, "d.conf"), 0},
      {"no settings object", Save(without_settings, "e.conf"), 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ReadSettingsLanguage(c.file), c.language);
  }
  EXPECT_EQ(ReadSettingsLanguage(""), 4) << "no settings file in the config folder";
  // A missing file or a missing language is an ordinary case and must not produce a message.
  EXPECT_EQ(layer_messages_.size(), 0u);
  EXPECT_EQ(dialogs_.size(), 0u);
}

TEST_F(SettingsFileTest, ACorruptSettingsFileGivesTheSetupLanguageAndOneMessage) {
  const std::string corrupt = Path("Anchor.conf");
  std::ofstream(corrupt, std::ios::binary) << "Dies ist keine Einstellungsdatei.";
  for (bool raise : {false, true}) {
    SCOPED_TRACE(raise ? "raised by the layer" : "shown by the layer");
    objectlist::UniList_ShowLoadSaveErrors = !raise;
    // Both recorders keep growing over the two passes, so each pass is judged by the difference.
    // When the layer shows the error the counts rise by 1 and 0, when it raises the error by 0 and
    // 1.
    const size_t layer_before = layer_messages_.size();
    const size_t dialogs_before = dialogs_.size();
    EXPECT_EQ(ReadSettingsLanguage(corrupt), 4);
    // Shown once: by the layer itself, or through the message dialog for the raised error.
    EXPECT_EQ(layer_messages_.size() - layer_before + dialogs_.size() - dialogs_before, 1u);
    EXPECT_EQ(dialogs_.size() - dialogs_before, raise ? 1u : 0u);
    if (raise) {
      EXPECT_NE(dialogs_.back().find("Anchor.conf"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace program_base
