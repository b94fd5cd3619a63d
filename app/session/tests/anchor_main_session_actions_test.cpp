// The main window's project actions without the window: new, open, save and save as with the
// overwrite question, showing a project's trees, the batch calculation and the language switch,
// over the sample installation.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "anchormodel/anchor_layout.h"
#include "anchormodel/datenformat.h"
#include "anchormodel/project_container.h"
#include "anchormodel/project_views.h"
#include "app/session/anchor_main_flow.h"
#include "app/session/anchor_main_session.h"
#include "app/session/main_window_texts.h"
#include "app/session/startup_check.h"
#include "app/session/tests/anchor_main_session_fixture.h"
#include "app/session/tests/recording_view.h"
#include "objectlist/core/universal_list.h"

namespace app {
namespace {

using TOpenResult = TAnchorMainSession::TOpenResult;
using TSaveResult = TAnchorMainSession::TSaveResult;

// Reads in binary mode so that two contents can be compared byte for byte. A file that cannot be
// opened reads as an empty string, as new.prx does before its first save.
std::string ReadAll(const std::string& File) {
  std::ifstream in(File, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Creates the session in the constructor, so a test body starts with a project and loaded texts.
// The base class is constructed first, so the environment variables the session needs are already
// set by then.
class ProjectActionsTest : public test_support::AnchorMainSessionTest {
 protected:
  ProjectActionsTest() {
    MakeSession();
    // EXPECT and not ASSERT, because a fatal assertion returns from its function and GoogleTest
    // does not allow that in a constructor.
    EXPECT_TRUE(session_->Create());
  }
  // Needs a session whose Create succeeded, because the pointer is dereferenced without a check.
  anchormodel::TParameters& project() { return *session_->GetParameter(); }
  std::string path(const std::string& Name) const { return folder_.str() + "/" + Name; }
  // A save dialog that records its title and answers File (none: cancelled).
  TAnchorMainSession::TSaveDialogProc save_dialog(std::optional<std::string> File) {
    // File is captured by value, so the returned procedure can be called after save_dialog has
    // returned. The second argument has no influence on the answer.
    return [this, File](const std::string& Title, const std::string&) {
      dialog_titles_.push_back(Title);
      return File;
    };
  }
  // Titles in the order the dialogs were shown. The list grows until a test clears it, so loops
  // over several cases empty it before each save.
  std::vector<std::string> dialog_titles_;
};

// Each case prepares a named project with a negative sign, then checks whether both were replaced.
// With changed set and mrCancel queued, the callback holds the creation back: the name stays
// /projects/hall.prx and the sign stays -1. With mrNo the name becomes "unbenannt" and the sign 1.
TEST_F(ProjectActionsTest, NewAsksAboutAChangedProjectAndGivesAnUntitledOneWithDefaultSigns) {
  struct Case {
    bool changed;
    std::vector<int32_t> answers;
    bool created;
  };
  const Case cases[] = {
      {false, {}, true},
      {true, {objectlist::mrNo}, true},
      {true, {objectlist::mrCancel}, false},
  };
  for (const Case& c : cases) {
    project().SetFileName("/projects/hall.prx");
    // The opposite of the default sign 1, so a project that was only renamed and not reset would
    // be noticed.
    project().GetPosLasten()->SetNd(-1);
    project().SetChanged(c.changed);
    answers_ = c.answers;
    questions_.clear();

    EXPECT_EQ(session_->MakeNewProject([&] { return session_->AskToSaveChanges(nullptr); }),
              c.created);
    // One question for each queued answer. The unchanged project has no answers queued, so it must
    // be replaced without any question.
    EXPECT_EQ(questions_.size(), c.answers.size());
    EXPECT_EQ(project().GetFileName(), c.created ? "unbenannt" : "/projects/hall.prx");
    EXPECT_EQ(project().GetPosLasten()->GetNd(), c.created ? 1 : -1);
    if (c.created) {
      EXPECT_TRUE(session_->IsUntitled());
    }
  }
}

// The good file comes first in the table, because the last check expects its name to have survived
// the three failed attempts after it. A missing file is passed over in silence, while a file that
// exists but is no project gives one error message containing its path.
TEST_F(ProjectActionsTest, OpenTakesAnExistingFileIgnoresAMissingOneAndReportsACorruptOne) {
  const std::string good = WriteProject("hall.prx");
  const std::string corrupt = path("corrupt.prx");
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // session reads the file.
  std::ofstream(corrupt) << "not a project";
  // An object list that is no project (another list of the program, or a project damaged where
  // its damage still parses): it lacks the project's geometry.
  const std::string other_list = path("other.prx");
  {
    objectlist::TUniversalList list;
    list.NewItem(nullptr, anchormodel::kMaterialID, "Material");
    ASSERT_TRUE(list.SaveTo_File(other_list, true, "", false, 0));
  }
  struct Case {
    std::string file;
    TOpenResult result;
    size_t messages;
  };
  const Case cases[] = {
      {good, TOpenResult::Opened, 0},
      {path("missing.prx"), TOpenResult::NotOpened, 0},
      {corrupt, TOpenResult::NotOpened, 1},
      {other_list, TOpenResult::NotOpened, 1},
  };
  for (const Case& c : cases) {
    questions_.clear();
    EXPECT_EQ(session_->ReadProjectFile(c.file), c.result) << c.file;
    EXPECT_EQ(questions_.size(), c.messages) << c.file;
    if (c.messages > 0) {
      EXPECT_EQ(questions_[0].DlgType, objectlist::mtError);
      EXPECT_NE(questions_[0].Msg.find(c.file), std::string::npos) << questions_[0].Msg;
    }
  }
  // The list is cleared at the start of each round, so it now holds the message of the last case,
  // other_list. This file parses as an object list, and the text must still say that it is no
  // project.
  EXPECT_NE(questions_[0].Msg.find("keine Projektdatei"), std::string::npos) << questions_[0].Msg;
  // The project opened first is still there, with its values and its unsaved change.
  EXPECT_EQ(project().GetFileName(), good);
}

TEST_F(ProjectActionsTest, AFileThatDoesNotLoadLeavesTheProjectAsItWas) {
  const std::string good = WriteProject("hall.prx");
  ASSERT_EQ(session_->ReadProjectFile(good), TOpenResult::Opened);
  // Set after loading and never written to hall.prx, so the value exists only in the session's
  // project. Together with the changed flag it shows that a failed read did not touch that
  // project.
  project().GetGeometrie()->SetDicke(240);
  project().SetChanged(true);
  const std::string corrupt = path("corrupt.prx");
  std::ofstream(corrupt) << "not a project";
  const std::string cut = path("cut.prx");
  {
    std::ifstream in(good, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    // Keeps the first half of a valid project: of 1001 bytes, 500 remain. The beginning is
    // genuine, so the failure shows up only while reading, unlike with the plain text in
    // corrupt.prx.
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  }
  // path("") is the test folder with a slash at the end, so the third candidate is a directory and
  // not a file.
  for (const std::string& file : {corrupt, cut, path("")}) {
    questions_.clear();
    EXPECT_EQ(session_->ReadProjectFile(file), TOpenResult::NotOpened) << file;
    EXPECT_EQ(project().GetFileName(), good) << file;
    EXPECT_EQ(project().GetGeometrie()->GetDicke(), 240) << file;
    EXPECT_TRUE(session_->HasUnsavedChanges()) << file;
  }
}

// Runs plain Save and Save as through one table. The file dialog is expected for an untitled
// project or for Save as, and the overwrite question for a target that already exists. Answering
// No must leave both the file and the changed flag alone.
TEST_F(ProjectActionsTest, SaveAsksForAFileOnlyWhenNeededAndReplacesOnlyAfterYes) {
  struct Case {
    const char* name;
    bool untitled;  // a new project, else one loaded from "own.prx"
    bool save_as;
    std::optional<std::string> pick;  // the dialog's answer, relative to the folder
    bool target_exists;
    std::vector<int32_t> answers;     // to the overwrite question
    std::vector<std::string> titles;  // of the dialogs shown
    TSaveResult result;
  };
  // Two traces: "loaded, Yes" shows no dialog, asks about own.prx and replaces it. "untitled over
  // a file, No" shows "Speichern", gets other.prx, asks about it and leaves its text as it was.
  const Case cases[] = {
      {"untitled, cancelled",
       true,
       false,
       std::nullopt,
       false,
       {},
       {"Speichern"},
       TSaveResult::Cancelled},
      {"untitled, new file", true, false, "new.prx", false, {}, {"Speichern"}, TSaveResult::Saved},
      {"untitled over a file, No",
       true,
       false,
       "other.prx",
       true,
       {objectlist::mrNo},
       {"Speichern"},
       TSaveResult::NotOverwritten},
      {"loaded, Yes",
       false,
       false,
       std::nullopt,
       true,
       {objectlist::mrYes},
       {},
       TSaveResult::Saved},
      {"loaded, No",
       false,
       false,
       std::nullopt,
       true,
       {objectlist::mrNo},
       {},
       TSaveResult::NotOverwritten},
      {"save as, cancelled",
       false,
       true,
       std::nullopt,
       true,
       {},
       {"Speichern unter"},
       TSaveResult::Cancelled},
      {"save as over a file, Yes",
       false,
       true,
       "other.prx",
       true,
       {objectlist::mrYes},
       {"Speichern unter"},
       TSaveResult::Saved},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts without files from the one before, otherwise a leftover new.prx would bring
    // up the overwrite question. Removing a file that does not exist is no error.
    for (const char* name : {"own.prx", "other.prx", "new.prx"})
      std::filesystem::remove(path(name));
    const std::string own = WriteProject("own.prx");
    const std::string other = path("other.prx");
    if (c.target_exists) std::ofstream(other) << "someone else's file";
    if (c.untitled) {
      ASSERT_TRUE(session_->MakeNewProject());
    } else {
      ASSERT_EQ(session_->ReadProjectFile(own), TOpenResult::Opened);
    }
    project().GetGeometrie()->SetDicke(321);  // tells our save from the file before
    project().SetChanged(true);
    // Without a pick the target is own.prx. For a plain Save that is the loaded file; in the
    // cancelled cases it is a file on disk that must keep its bytes.
    const std::string target = c.pick ? path(*c.pick) : own;
    const std::string before = ReadAll(target);
    answers_ = c.answers;
    questions_.clear();
    dialog_titles_.clear();
    // Stays empty when the case has no pick, which the dialog procedure hands on as a cancelled
    // dialog.
    std::optional<std::string> pick;
    if (c.pick) pick = path(*c.pick);

    EXPECT_EQ(session_->WriteProjectFile(save_dialog(pick), c.save_as), c.result);
    EXPECT_EQ(dialog_titles_, c.titles);
    // Fatal, because the checks below read the first question, and a wrong count means that the
    // flow took another path.
    ASSERT_EQ(questions_.size(), c.answers.size());
    if (!questions_.empty()) {
      EXPECT_EQ(questions_[0].DlgType, objectlist::mtWarning);
      EXPECT_EQ(questions_[0].Buttons, objectlist::mbYes | objectlist::mbNo);
      EXPECT_EQ(questions_[0].Msg, "Die Datei " + target +
                                       " besteht bereits. Möchten Sie die bestehende Datei "
                                       "ersetzen?");
    }
    if (c.result == TSaveResult::Saved) {
      EXPECT_EQ(project().GetFileName(), target);
      EXPECT_FALSE(project().GetChanged());
      EXPECT_FALSE(session_->IsUntitled());
      // A second container loads the target, so the 321 must come from the file and not from the
      // session's memory.
      anchormodel::TParameters reread;
      ASSERT_TRUE(reread.LoadProject(target));
      EXPECT_EQ(reread.GetGeometrie()->GetDicke(), 321);
    } else {
      EXPECT_EQ(ReadAll(target), before);
      EXPECT_TRUE(project().GetChanged());
    }
    // Cancelled and untitled cases are left out. After a refused overwrite the front entry is
    // still own.prx, put there by opening it, and after a save it is the file just written.
    if (c.result != TSaveResult::Cancelled && !c.untitled) {
      EXPECT_EQ(project().GetLastOpenFiles().front(), project().GetFileName());
    }
  }
}

TEST_F(ProjectActionsTest, AnUntitledProjectStaysUntitledWhenTheLanguageChanges) {
  ASSERT_TRUE(session_->MakeNewProject());
  ASSERT_TRUE(session_->ChangeLanguage(4));
  // The name was made from the German text; Save must still ask where to put the project.
  EXPECT_EQ(session_->WriteProjectFile(save_dialog(std::nullopt), false), TSaveResult::Cancelled);
  // The Spanish title shows that the language really changed before the save, so the dialog did
  // not appear merely because the switch had no effect.
  EXPECT_EQ(dialog_titles_, std::vector<std::string>{"Guardar"});
  // A relative name, looked up in the working directory: a save that took the placeholder name for
  // a path would have put the file there.
  EXPECT_FALSE(std::filesystem::exists("unbenannt"));
}

// The cases build on each other. Language 5 fails and must leave 4 in force, which is the result
// of the case before, and the last case then goes back to 2.
TEST_F(ProjectActionsTest, TheLanguageSwitchTakesTheNewLibraryOrKeepsTheOldOne) {
  struct Case {
    int32_t id;
    bool switched;
    int32_t language_after;
    const char* new_project;  // text 150007 afterwards
  };
  const Case cases[] = {
      {4, true, 4, "Nuevo proyecto"},
      {5, false, 4, "Nuevo proyecto"},  // no French library: nothing changes
      {2, true, 2, "Neues Projekt"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(session_->ChangeLanguage(c.id), c.switched) << c.id;
    EXPECT_EQ(project().GetCurrentLanguage(), c.language_after) << c.id;
    EXPECT_EQ(TAnchorMainSession::Text(150007), c.new_project) << c.id;
  }
}

// A language library that is there but does not load, as a copy cut short leaves it: a switch
// to it keeps the texts in use and names the file; at the start, with no text loaded yet, the
// start fails as without any library.
using LanguageLibraryTest = test_support::AnchorMainSessionTest;
TEST_F(LanguageLibraryTest, ALibraryThatDoesNotLoadIsNamed) {
  // The test cuts library files short, so it works on a copy in its own folder and leaves the
  // sample installation whole for other tests.
  const std::string shared = folder_.str() + "/shared";
  std::filesystem::copy(BRIMLOW_SAMPLE_SHARED_DIR, shared,
                        std::filesystem::copy_options::recursive);
  // Replaces the fixture's setting of the same variable, and has to be in place before the session
  // is created.
  const platform_test::ScopedEnv own_shared("BRIMLOW_SHARED_DIR", shared);
  const std::string spanish = shared + "/dll/Brimlow.es_ES.so";
  // The file still exists at half its size, so looking for its presence alone would not reveal the
  // damage.
  std::filesystem::resize_file(spanish, std::filesystem::file_size(spanish) / 2);

  ASSERT_TRUE(MakeSession().Create());
  EXPECT_TRUE(questions_.empty());
  EXPECT_FALSE(session_->ChangeLanguage(4));
  ASSERT_EQ(questions_.size(), 1u);
  EXPECT_EQ(questions_[0].Msg, std::string(kBrokenLanguageMessage) + "\n" + spanish);
  EXPECT_EQ(questions_[0].DlgType, objectlist::mtError);
  EXPECT_EQ(session_->GetParameter()->GetCurrentLanguage(), 2);
  EXPECT_EQ(TAnchorMainSession::Text(150007), "Neues Projekt");

  // Frees the first session before the next is made. MakeSession constructs the new one before its
  // assignment releases the old one, so without this line both would exist for a moment.
  session_.reset();
  questions_.clear();
  const std::string german = shared + "/dll/Brimlow.de_DE.so";
  std::filesystem::resize_file(german, std::filesystem::file_size(german) / 2);
  EXPECT_FALSE(MakeSession().Create());
  ASSERT_EQ(questions_.size(), 1u);
  EXPECT_EQ(questions_[0].Msg, std::string(kBrokenLanguageMessage) + "\n" + german);
}

// The program speaks German unless the user, the setup or an English library says otherwise:
// without the German library it says so, naming the file, and starts no further, as with a
// German library that does not load. A language the user or the setup chose still starts.
TEST_F(LanguageLibraryTest, AMissingGermanLibraryIsNamedWhenNoOtherChoiceIsThere) {
  const std::string shared = folder_.str() + "/shared";
  std::filesystem::copy(BRIMLOW_SAMPLE_SHARED_DIR, shared,
                        std::filesystem::copy_options::recursive);
  const std::string german = shared + "/dll/Brimlow.de_DE.so";
  ASSERT_TRUE(std::filesystem::remove(german));
  const platform_test::ScopedEnv own_shared("BRIMLOW_SHARED_DIR", shared);
  struct Case {
    int32_t stored;  // 0: no settings file
    const char* registry;
    bool starts;
  };
  // The first four cases offer no language that can start, and even with 5 stored and 6 from the
  // setup the message names the German library. In the last case the setup's 4 prevails over the
  // stored 2 and the program starts in Spanish.
  const Case cases[] = {
      {0, "{}", false},
      {2, "{}", false},
      {2, R"({"Software\\Brimlow": {"SetupLanguage": 2}})", false},
      {5, R"({"Software\\Brimlow": {"SetupLanguage": 6}})", false},
      {4, "{}", true},
      {2, R"({"Software\\Brimlow": {"SetupLanguage": 4}})", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored) + " " + c.registry);
    // Settings and registry are set up afresh for each case and before Create, so that no earlier
    // choice of language carries over.
    std::filesystem::remove(SettingsFile());
    WriteRegistry(c.registry);
    if (c.stored != 0) StoreLanguage(c.stored);
    // Kept for comparison: a failed start must neither change an existing settings file nor create
    // one where none was stored.
    const std::string stored_settings =
        c.stored != 0 ? platform_test::ReadText(SettingsFile()) : "";
    questions_.clear();
    EXPECT_EQ(MakeSession().Create(), c.starts);
    if (c.starts) {
      EXPECT_TRUE(questions_.empty());
      EXPECT_EQ(session_->GetParameter()->GetCurrentLanguage(), 4);
      EXPECT_EQ(TAnchorMainSession::Text(150007), "Nuevo proyecto");
    } else {
      ASSERT_EQ(questions_.size(), 1u);
      EXPECT_EQ(questions_[0].Msg, std::string(kBrokenLanguageMessage) + "\n" + german);
      EXPECT_EQ(questions_[0].DlgType, objectlist::mtError);
      EXPECT_EQ(session_->GetParameter(), nullptr);
      // Closing is allowed although the callback answers false, because after a failed start there
      // is no project to hold the window open.
      EXPECT_TRUE(session_->MayClose([] { return false; }));
      EXPECT_EQ(std::filesystem::exists(SettingsFile()), c.stored != 0);
      if (c.stored != 0) {
        EXPECT_EQ(platform_test::ReadText(SettingsFile()), stored_settings);
      }
    }
    session_.reset();
  }
}

// Looks each action up by name after switching the language, since captions are resolved through
// the text function at the time of the call. A hint may be empty while the caption is not, as for
// actSprache_spa.
TEST_F(ProjectActionsTest, ActionTextsComeFromTheirTextIds) {
  struct Case {
    const char* action;
    int32_t language;
    const char* caption;
    const char* hint;
  };
  const Case cases[] = {
      {"actNewProject", 2, "Neues Projekt", "Neues Projekt"},
      {"actShowAboutDialog", 2, "Über...", "Über..."},
      {"actShowAboutDialog", 4, "Información...", "Información..."},
      {"actSprache_spa", 4, "Español", ""},
      {"actCalcProject", 4, "Cálculo", "Cálculo"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(session_->ChangeLanguage(c.language));
    bool found = false;
    for (const TActionTexts& texts : MainActionTexts()) {
      if (std::string(texts.Name) != c.action) continue;
      found = true;
      EXPECT_EQ(ActionCaption(texts, TAnchorMainSession::Text), c.caption);
      EXPECT_EQ(ActionHint(texts, TAnchorMainSession::Text), c.hint);
    }
    // Without this check a name absent from the table would pass unnoticed, because the loop would
    // compare nothing.
    EXPECT_TRUE(found) << c.action;
  }
  const std::pair<int32_t, int32_t> images[] = {{2, 10}, {3, 9},  {4, 11},
                                                {5, 12}, {6, 13}, {7, -1}};
  for (const auto& [language, image] : images) EXPECT_EQ(LanguageButtonImage(language), image);
}

// Only the sign of a load is recorded, not its size: N of -5000 gives -1, Vy of 2000 gives 1 and
// Nq of -3 gives -1. Ng is not set here and keeps 1.
TEST_F(ProjectActionsTest, ShowingAProjectBuildsTheTreesRecordsTheLoadSignsAndClearsChanged) {
  ASSERT_TRUE(session_->MakeNewProject());
  anchormodel::TBelastung& loads = *project().GetBelastung();
  loads.SetN(-5000);
  loads.SetVy(2000);
  loads.SetMz(-1);
  loads.SetNq(-3);
  project().SetChanged(true);

  test_support::RecordingView view;
  TAnchorMainFlow flow(*session_, view);
  flow.ShowProjectTrees();
  TMainTrees& trees = *session_->GetTrees();
  EXPECT_FALSE(trees.Duebel.Rows().empty());
  EXPECT_FALSE(trees.Geometrie.Rows().empty());
  EXPECT_FALSE(trees.Belastung.Rows().empty());
  EXPECT_NE(project().GetCurDuebel(), nullptr);
  const anchormodel::TLastenPositions& signs = *project().GetPosLasten();
  EXPECT_EQ(signs.GetNd(), -1);
  EXPECT_EQ(signs.GetVyd(), 1);
  EXPECT_EQ(signs.GetMzd(), -1);
  EXPECT_EQ(signs.GetNq(), -1);
  EXPECT_EQ(signs.GetNg(), 1);

  // A separate step after the trees are built. The project was marked as changed above, and this
  // call has to leave it unchanged, so that merely showing a project does not lead to a save
  // question.
  flow.FinishShowProject();
  EXPECT_FALSE(project().GetChanged());
}

// A profile kept while the plate is switched off keeps its name for when the plate comes back.
TEST_F(ProjectActionsTest, AProjectWithoutConnectionProfileShowsTheNoProfileName) {
  const struct {
    uint8_t type;
    bool plate;
    bool no_profile;
  } cases[] = {{0, true, true}, {1, true, false}, {0, false, true}, {2, false, false}};
  // The type alone decides, not the plate: type 0 gives "Kein Profil" with or without a plate,
  // while type 2 keeps "HEB 200" even with the plate switched off.
  for (const auto& [type, plate, no_profile] : cases) {
    ASSERT_TRUE(session_->MakeNewProject());
    project().GetGeometrie()->SetTyp(1);  // a single anchor may go without a plate
    project().GetGeometrie()->SetAnkerplatteVorhanden(plate);
    project().GetAnschlussProfil()->SetTypAnschlussprofil(type);
    project().GetAnschlussProfil()->SetTypname("HEB 200");
    project().SetChanged(true);
    test_support::RecordingView view;
    TAnchorMainFlow(*session_, view).FinishShowProject();
    EXPECT_EQ(project().GetAnschlussProfil()->GetTypname(), no_profile ? "Kein Profil" : "HEB 200");
    EXPECT_FALSE(project().GetChanged());
  }
}

// The trees are shown first, which provides a current anchor. Thickness, load and anchor positions
// are then set before the calculation runs on them.
TEST_F(ProjectActionsTest, TheBatchCalculationFillsTheOverviewAndFocusesTheCurrentAnchor) {
  ASSERT_TRUE(session_->MakeNewProject());
  test_support::RecordingView view;
  TAnchorMainFlow flow(*session_, view);
  flow.ShowProjectTrees();
  project().GetGeometrie()->SetDicke(200);
  project().GetBelastung()->SetN(10000);
  anchormodel::ErzeugeDuebelpositionen(*project().GetGeometrie(), *project().GetDuebelList());
  // Remembered before the calculation, so the last check can tell that the focused result node
  // belongs to this very object.
  const objectlist::TUniversalObject* current = project().GetCurDuebel();
  ASSERT_NE(current, nullptr);

  EXPECT_EQ(flow.StartDuebelBerechnung(), 0);
  ResultOverviewTree& overview = session_->GetTrees()->Overview;
  // ChildrenOf(nullptr) gives the top-level nodes, so the overview has content as soon as this
  // list is not empty.
  EXPECT_FALSE(overview.ChildrenOf(nullptr).empty());
  EXPECT_GT(project().GetErgebnisList()->GetCount(), 0);
  ResultOverviewNode* focused = overview.GetFocusedNode();
  ASSERT_NE(focused, nullptr);
  EXPECT_TRUE(focused->Selected);
  EXPECT_EQ(session_->GetTreeHandler()->GetResultNodeForDuebel(current), focused);
}

}  // namespace
}  // namespace app
