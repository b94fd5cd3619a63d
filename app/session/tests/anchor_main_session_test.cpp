// The main window's objects without the window: their order of creation and destruction, the
// language choice, the close request with its save question and the opening of a project,
// over the sample installation with a settings folder of each test's own.

#include "app/session/anchor_main_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "anchormodel/project_container.h"
#include "app/session/startup_check.h"
#include "app/session/tests/anchor_main_session_fixture.h"
#include "app/trees/customer_tree_handler.h"
#include "objectlist/core/unilist_errors.h"
#include "platform/tests/test_support.h"
#include "platform/version.h"
#include "program_base/language_manager.h"
#include "program_base/message_dialog.h"

namespace app {
namespace {

using TOpenResult = TAnchorMainSession::TOpenResult;
using test_support::AnchorMainSessionTest;
using test_support::LiveObjects;

TEST_F(AnchorMainSessionTest, CreatesInOrderAndFreesInTheReverseOrderTheLanguagesLast) {
  TAnchorMainSession& session = MakeSession();
  ASSERT_TRUE(session.Create());
  EXPECT_TRUE(questions_.empty());
  // The drawing is made when first asked for, once, with everything else already there.
  EXPECT_FALSE(session.HasGrafikanzeige());
  EXPECT_TRUE(drawing_log_.at_creation.empty());
  DrawingPanel* drawing = session.GetGrafikanzeige();
  ASSERT_NE(drawing, nullptr);
  EXPECT_EQ(session.GetGrafikanzeige(), drawing);
  EXPECT_EQ(drawing_log_.at_creation,
            (std::vector<std::string>{"languages", "container", "preselection", "treehandler",
                                      "plausibility", "editchecks"}));
  EXPECT_EQ(LiveObjects(session),
            (std::vector<std::string>{"languages", "container", "preselection", "treehandler",
                                      "plausibility", "editchecks"}));
  EXPECT_FALSE(objectlist::UniList_ShowLoadSaveErrors);
  EXPECT_FALSE(objectlist::UniList_ShowIndexErrors);

  session.Destroy();
  EXPECT_EQ(drawing_log_.at_destruction,
            (std::vector<std::string>{"languages", "container", "preselection", "treehandler"}));
  EXPECT_TRUE(LiveObjects(session).empty());
  EXPECT_EQ(session.GetGrafikanzeige(), nullptr);  // not made again once freed
  session.Destroy();                               // a second time changes nothing
}

TEST_F(AnchorMainSessionTest, AFailedCheckLeavesOnlyTheLanguagesAndClosesWithoutSettings) {
  const platform_test::ScopedEnv empty_shared("BRIMLOW_SHARED_DIR", folder_.str() + "/nothing");
  TAnchorMainSession& session = MakeSession();
  EXPECT_FALSE(session.Create());
  ASSERT_EQ(questions_.size(), 1u);
  EXPECT_EQ(questions_[0].Msg, kNoLanguageMessage);
  EXPECT_EQ(LiveObjects(session), std::vector<std::string>{"languages"});
  EXPECT_EQ(session.GetGrafikanzeige(), nullptr);
  EXPECT_TRUE(drawing_log_.at_creation.empty());

  EXPECT_TRUE(session.MayClose([] { return false; }));
  EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
  EXPECT_EQ(session.Caption(), "Brimlow Seltra 1.2");
}

// The caption's version and the file version the about box shows are one version.
TEST(ProductTitle, CarriesTheProgramsFileVersion) {
  const std::string title = kProductTitle;
  const std::string version = title.substr(title.rfind(' ') + 1);
  EXPECT_EQ(std::string(platform::kVersionText).rfind(version + ".", 0), 0u)
      << title << " against " << platform::kVersionText;
}

TEST_F(AnchorMainSessionTest, TheStoredLanguageThenTheSetupLanguageThenTheFirstAvailable) {
  // The sample installation has the German (2) and the Spanish (4) library only.
  struct Case {
    int32_t stored;
    const char* registry;
    int32_t chosen;
  };
  const Case cases[] = {
      {4, R"({"Software\\Brimlow": {"SetupLanguage": 2}})", 4},
      {5, R"({"Software\\Brimlow": {"SetupLanguage": 4}})", 4},
      {5, R"({"Software\\Brimlow": {"SetupLanguage": 2}})", 2},
      // No English library: without a setup language the first available one.
      {5, "{}", 2},
      {0, R"({"Software\\Brimlow": {"SetupLanguage": 6}})", 2},
  };
  for (const Case& c : cases) {
    WriteRegistry(c.registry);
    StoreLanguage(c.stored);
    TAnchorMainSession& session = MakeSession();
    ASSERT_TRUE(session.Create());
    EXPECT_EQ(session.GetParameter()->GetCurrentLanguage(), c.chosen) << c.stored << c.registry;
    session_.reset();
  }
}

TEST_F(AnchorMainSessionTest, CloseRequestAsksForAChangedProjectAndAlwaysWritesTheSettings) {
  struct Case {
    bool changed;
    int32_t answer;                         // to the save question
    std::optional<std::string> saved_name;  // the save dialog's answer
    bool closes;
    bool questions;
  };
  const Case cases[] = {
      {false, objectlist::mrYes, std::nullopt, true, false},
      {true, objectlist::mrNo, std::nullopt, true, true},
      {true, objectlist::mrCancel, std::nullopt, false, true},
      {true, objectlist::mrYes, "saved.prx", true, true},
      // Cancel in the save dialog keeps the window open.
      {true, objectlist::mrYes, std::nullopt, false, true},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(SettingsFile());
    TAnchorMainSession& session = MakeSession();
    ASSERT_TRUE(session.Create());
    session.GetParameter()->SetFileName("/projects/hall.prx");
    session.GetParameter()->SetChanged(c.changed);
    answers_ = {c.answer};
    questions_.clear();
    std::optional<std::string> save_as;
    if (c.saved_name) save_as = folder_.str() + "/" + *c.saved_name;
    std::string dialog_title;
    const auto save_dialog = [&](const std::string& Title, const std::string&) {
      dialog_title = Title;
      return save_as;
    };

    EXPECT_EQ(session.MayClose([&] { return session.AskToSaveChanges(save_dialog); }), c.closes)
        << c.answer;
    EXPECT_TRUE(std::filesystem::exists(SettingsFile())) << c.answer;
    ASSERT_EQ(questions_.size(), c.questions ? 1u : 0u);
    if (c.questions) {
      EXPECT_EQ(questions_[0].DlgType, objectlist::mtConfirmation);
      EXPECT_EQ(questions_[0].Buttons, objectlist::mbYes | objectlist::mbNo | objectlist::mbCancel);
      EXPECT_EQ(questions_[0].Msg,
                "Sollen Ihre Änderungen in - /projects/hall.prx - gespeichert werden?");
    }
    if (save_as) {
      EXPECT_EQ(dialog_title, "Speichern");
      EXPECT_TRUE(std::filesystem::exists(*save_as));
      EXPECT_EQ(session.GetParameter()->GetFileName(), *save_as);
      EXPECT_FALSE(session.GetParameter()->GetChanged());
    }
    session_.reset();
  }
}

// The system ends the program: nobody can answer, so a changed project is neither asked about
// nor saved, and the settings are written all the same.
TEST_F(AnchorMainSessionTest, AnUnaskedCloseWritesTheSettingsAndLeavesTheProject) {
  const std::string project = folder_.str() + "/hall.prx";
  for (const bool changed : {false, true}) {
    std::filesystem::remove(SettingsFile());
    TAnchorMainSession& session = MakeSession();
    ASSERT_TRUE(session.Create());
    session.GetParameter()->SetFileName(project);
    session.GetParameter()->SetChanged(changed);
    questions_.clear();
    session.CloseUnasked();
    EXPECT_TRUE(questions_.empty()) << changed;
    EXPECT_TRUE(std::filesystem::exists(SettingsFile())) << changed;
    EXPECT_FALSE(std::filesystem::exists(project)) << changed;
    session_.reset();
  }
}

// Settings that cannot be written (where the settings folder should be, a file stands) are
// reported once, shown or raised by the object list, and the close goes on.
TEST_F(AnchorMainSessionTest, UnwritableSettingsAreReportedOnceAndDoNotKeepTheWindowOpen) {
  std::filesystem::create_directories(folder_.str() + "/config");
  std::ofstream(folder_.str() + "/config/Brimlow") << "in the way";
  const bool saved_switch = objectlist::UniList_ShowLoadSaveErrors;
  objectlist::UniList_MessageProc = program_base::MyMessageDlg;
  for (const bool shown_by_the_list : {true, false}) {
    TAnchorMainSession& session = MakeSession();
    ASSERT_TRUE(session.Create());
    objectlist::UniList_ShowLoadSaveErrors = shown_by_the_list;
    questions_.clear();
    EXPECT_TRUE(session.MayClose([] { return true; })) << shown_by_the_list;
    ASSERT_EQ(questions_.size(), 1u) << shown_by_the_list;
    EXPECT_EQ(questions_[0].DlgType, objectlist::mtError);
    EXPECT_NE(questions_[0].Msg.find(SettingsFile()), std::string::npos) << questions_[0].Msg;
    session_.reset();
  }
  objectlist::UniList_MessageProc = nullptr;
  objectlist::UniList_ShowLoadSaveErrors = saved_switch;
}

TEST_F(AnchorMainSessionTest, OpensAnExistingProjectAndTakesItsRegionAndLastFile) {
  const std::string file = WriteProject("bridge.prx");
  TAnchorMainSession& session = MakeSession();
  ASSERT_TRUE(session.Create());

  EXPECT_EQ(session.ReadProjectFile(folder_.str() + "/missing.prx"), TOpenResult::NotOpened);
  EXPECT_EQ(session.ReadProjectFile(file), TOpenResult::Opened);
  EXPECT_EQ(session.GetParameter()->GetFileName(), file);
  ASSERT_FALSE(session.GetParameter()->GetLastOpenFiles().empty());
  EXPECT_EQ(session.GetParameter()->GetLastOpenFiles().front(), file);
  EXPECT_EQ(session.Caption(), "bridge.prx - Brimlow Seltra 1.2");
}

TEST_F(AnchorMainSessionTest, OpeningOverAChangedProjectAsksFirstAndCancelKeepsIt) {
  const std::string file = WriteProject("bridge.prx");
  TAnchorMainSession& session = MakeSession();
  ASSERT_TRUE(session.Create());
  session.GetParameter()->SetChanged(true);
  const std::string before = session.GetParameter()->GetFileName();

  answers_ = {objectlist::mrCancel};
  const auto ask = [&] { return session.AskToSaveChanges(nullptr); };
  EXPECT_EQ(session.ReadProjectFile(file, ask), TOpenResult::NotOpened);
  EXPECT_EQ(session.GetParameter()->GetFileName(), before);

  answers_ = {objectlist::mrNo};
  EXPECT_EQ(session.ReadProjectFile(file, ask), TOpenResult::Opened);
  EXPECT_EQ(questions_.size(), 2u);
}

}  // namespace
}  // namespace app
