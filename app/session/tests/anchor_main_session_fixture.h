/*
 * Points the program at a temporary folder through environment variables, builds sessions on
 * request and answers their message boxes from a list the test fills. The variables are set while
 * the fixture's members are constructed, so they hold before a session or a settings file is made.
 * Each request is appended to questions_ and takes the front entry of answers_, which a test
 * therefore fills before the call that asks. The destructor frees the session first, while the
 * message handler and the drawing's log still exist.
 */
#pragma once
// The main window's objects without the window, over the sample installation with a settings
// folder of each test's own: a session whose drawing records what it saw, and the message
// dialog answered from a queue of answers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "anchormodel/project_container.h"
#include "app/session/anchor_main_session.h"
#include "app/trees/customer_tree_handler.h"
#include "objectlist/core/unilist_errors.h"
#include "platform/tests/test_support.h"
#include "program_base/language_manager.h"
#include "program_base/message_dialog.h"

namespace app::test_support {

// What a drawing saw of the session when it was made and when it was freed.
struct DrawingLog {
  std::vector<std::string> at_creation;
  std::vector<std::string> at_destruction;
};

// The names come in a fixed order, so two snapshots can be compared as whole lists.
inline std::vector<std::string> LiveObjects(const TAnchorMainSession& Session) {
  std::vector<std::string> live;
  if (program_base::LanguageManager() != nullptr) live.push_back("languages");
  if (Session.GetParameter() != nullptr) live.push_back("container");
  if (Session.GetExNav() != nullptr) live.push_back("preselection");
  if (Session.GetTreeHandler() != nullptr) live.push_back("treehandler");
  if (Session.GetPlausibilityList() != nullptr) live.push_back("plausibility");
  if (Session.GetExitProcs() != nullptr) live.push_back("editchecks");
  return live;
}

class RecordingDrawing : public DrawingPanel {
 public:
  RecordingDrawing(const TAnchorMainSession& Session, DrawingLog& Log)
      : session_(Session), log_(Log) {
    log_.at_creation = LiveObjects(session_);
  }
  // Reads the session while the drawing is being freed, so the session's getters must still be
  // usable at that point.
  ~RecordingDrawing() override { log_.at_destruction = LiveObjects(session_); }
  void Init() override {}
  void UpdateGrafik(int32_t) override {}

 private:
  const TAnchorMainSession& session_;
  DrawingLog& log_;
};

class AnchorMainSessionTest : public ::testing::Test {
 protected:
  AnchorMainSessionTest() {
    answers_.clear();
    questions_.clear();
    // The handler captures nothing, so the two lists it uses are static. They outlive a single
    // test, which is why the constructor empties them first.
    program_base::SetMessageDlgProc([](const program_base::TMsgDlgRequest& Request) {
      questions_.push_back(Request);
      // With no answer left the reply is mrOk, so plain messages need no entry. With only mrNo
      // queued, the first box gets mrNo and a second one mrOk.
      if (answers_.empty()) return int32_t{objectlist::mrOk};
      const int32_t answer = answers_.front();
      answers_.erase(answers_.begin());
      return answer;
    });
  }
  ~AnchorMainSessionTest() override {
    session_.reset();
    program_base::SetMessageDlgProc(nullptr);
    objectlist::UniList_ShowLoadSaveErrors = saved_load_save_;
    objectlist::UniList_ShowIndexErrors = saved_index_;
  }

  TAnchorMainSession& MakeSession() {
    session_ = std::make_unique<TAnchorMainSession>(
        nullptr,
        [this](anchormodel::TParameters&) {
          // Dereferences session_ when called, and that pointer is assigned only after the
          // session's constructor has returned. The drawing must therefore be made later than
          // that.
          return std::make_unique<RecordingDrawing>(*session_, drawing_log_);
        },
        platform::TFormatSettings::German());
    return *session_;
  }
  std::string SettingsFile() const {
    return folder_.str() + "/config/Brimlow/Calvetta/Anchor.conf";
  }
  void WriteRegistry(const std::string& Json) {
    std::ofstream(folder_.str() + "/registry.json") << Json;
  }
  // A settings file that stores the language id.
  void StoreLanguage(int32_t Language) {
    anchormodel::TParameters parameters;
    parameters.SetCurrentLanguage(Language);
    ASSERT_TRUE(parameters.SaveProgrammeinstellungen(""));
  }
  // A project file with a changed plate width.
  std::string WriteProject(const std::string& Name) {
    anchormodel::TParameters parameters;
    parameters.GetProjektParameter()->SetCurRegion(0);
    const std::string file = folder_.str() + "/" + Name;
    // Not fatal, because a fatal assertion cannot be used in a function that returns a value.
    EXPECT_TRUE(parameters.SaveProject(file));
    return file;
  }

  static inline std::vector<int32_t> answers_;
  static inline std::vector<program_base::TMsgDlgRequest> questions_;
  platform_test::TempFolder folder_;
  platform_test::ScopedEnv shared_{"BRIMLOW_SHARED_DIR", BRIMLOW_SAMPLE_SHARED_DIR};
  // Uses folder_, so it must stay declared after it; members are initialised in order of
  // declaration.
  platform_test::ScopedEnv config_{"XDG_CONFIG_HOME", folder_.str() + "/config"};
  platform_test::ScopedEnv registry_{"BRIMLOW_REGISTRY_FILE", folder_.str() + "/registry.json"};
  bool saved_load_save_ = objectlist::UniList_ShowLoadSaveErrors;
  bool saved_index_ = objectlist::UniList_ShowIndexErrors;
  DrawingLog drawing_log_;
  std::unique_ptr<TAnchorMainSession> session_;
};

}  // namespace app::test_support
