// The main window over the sample installation, offscreen: its start, a failed start, a project
// named on the command line, and the close request with the save question answered through the
// message-dialog hook; the project-information fields built when the project page first shows.
// Each test has its own settings folder.

#include "app/ui/session/anchor_main_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "anchormodel/project_container.h"
#include "app/session/anchor_main_session.h"
#include "app/session/customer_style.h"
#include "app/session/project_information.h"
#include "app/session/startup_check.h"
#include "app/ui/edit_checks/number_edit_widget.h"
#include "app/ui/session/tests/anchor_main_form_fixture.h"
#include "app/ui/trees/duebel_tree_view.h"
#include "objectlist/core/unilist_errors.h"
#include "platform/font_map.h"
#include "platform/tests/test_support.h"
#include "program_base/language_manager.h"
#include "program_base/message_dialog.h"

namespace app {
namespace {

using test_support::AnchorMainFormTest;
using test_support::HostFormIn;

// One window goes through its whole life here: start, new project, project closed again, window
// closed. The order matters, because the anchor tree is looked up after actNewProject has run and
// the settings file after the close.
TEST_F(AnchorMainFormTest, StartsOnTheStartPageWithEveryObjectAndClosesWritingTheSettings) {
  TFormCustomerAnchorMain& window = OpenShown();
  EXPECT_TRUE(messages_.empty());
  EXPECT_TRUE(Control<QAction>(window, "actNewProject")->isEnabled());
  // Fatal on purpose: the lines below dereference Parameter(), which is null after a failed start.
  ASSERT_NE(window.Parameter(), nullptr);
  EXPECT_NE(window.Session().GetExitProcs(), nullptr);
  EXPECT_NE(window.Session().GetExNav(), nullptr);
  EXPECT_NE(window.Session().GetTreeHandler(), nullptr);
  EXPECT_FALSE(window.Parameter()->GetChanged());
  // German: the first library of the sample installation.
  EXPECT_EQ(window.Parameter()->GetCurrentLanguage(), 2);

  EXPECT_EQ(Control<QTabWidget>(window, "PageControlMain")->currentWidget(),
            Control<QWidget>(window, "tsIntro"));
  EXPECT_TRUE(VisibleTabs().empty());
  // The toolbar panel has two heights in these tests: 42 on the start page and 152 once a project
  // is open.
  EXPECT_EQ(Control<QFrame>(window, "PanelToolbarMain")->height(), 42);
  EXPECT_EQ(window.windowTitle(), "Brimlow Seltra 1.2");
  ASSERT_NE(Control<app_ui::NumberEditWidget>(window, "FValEdit"), nullptr);
  EXPECT_FALSE(Control<app_ui::NumberEditWidget>(window, "FValEdit")->isVisible());
  EXPECT_EQ(Control<app_ui::NumberEditWidget>(window, "FValEdit")->parentWidget(), &window);
  // The graphics host need not be there yet when OpenShown returns, so qWaitFor keeps the event
  // loop running until HostFormIn finds it, and gives up after its default timeout of five
  // seconds.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return HostFormIn(*Control<QFrame>(window, "PanelGrafikMain")) != nullptr; }));
  EXPECT_TRUE(Control<QAction>(window, "actInternetUpdate")->isVisible());

  // The ids do not follow the order of the rows: Spanish is 4, French 5 and Russian 6. The id is
  // read from the action's data.
  const std::pair<QAction*, int> languages[] = {{Control<QAction>(window, "actSprache_deu"), 2},
                                                {Control<QAction>(window, "actSprache_eng"), 3},
                                                {Control<QAction>(window, "actSprache_fra"), 5},
                                                {Control<QAction>(window, "actSprache_rus"), 6},
                                                {Control<QAction>(window, "actSprache_spa"), 4}};
  for (const auto& [action, id] : languages) {
    EXPECT_EQ(action->data().toInt(), id);
    // The five actions exist with their ids whether or not they can be chosen; visibility alone
    // tells them apart. Ids 2 and 4 show, while 3, 5 and 6 stay hidden.
    EXPECT_EQ(action->isVisible(), id == 2 || id == 4) << id;
  }

  // The anchor tree comes with the project pages.
  Control<QAction>(window, "actNewProject")->trigger();
  EXPECT_EQ(Control<app_ui::DuebelTreeView>(window, "vstDuebel")->parentWidget(),
            Control<QFrame>(window, "PanelDataLeft"));
  EXPECT_EQ(Control<app_ui::DuebelTreeView>(window, "vstDuebel")
                ->duebelModel()
                ->headerData(0, Qt::Horizontal)
                .toString(),
            "Bezeichnung");
  Control<QAction>(window, "actCloseProject")->trigger();
  // The new project was not edited, so closing it has to pass without a save question; a message
  // here would mean that creating it had already marked it as changed.
  EXPECT_TRUE(messages_.empty());

  EXPECT_TRUE(window.close());
  EXPECT_TRUE(std::filesystem::exists(SettingsFile()));
  // Destroying the window is what takes the global language manager down, so the check for null
  // has to follow the reset. The window reference dangles from here on.
  window_.reset();
  EXPECT_EQ(program_base::LanguageManager(), nullptr);
}

// The cases build on one another: each has one file more than the one before, which pins the order
// of the checks. With the language library alone, Duebel.db, Profiles.db and both modules are
// missing, yet the one message expected names Duebel.db, so the check stops at its first failure.
TEST_F(AnchorMainFormTest, AFailedCheckShowsOneMessageAndLeavesAnEmptyWindow) {
  const std::string shared = folder_.str() + "/shared";
  struct Case {
    // Paths relative to the shared folder, copied from the sample installation; what is not listed
    // is missing in that case.
    std::vector<std::string> files;
    std::string message;
  };
  // A missing file is named, as a damaged one is.
  const Case cases[] = {
      {{}, kNoLanguageMessage},
      {{"dll/Brimlow.de_DE.so"},
       std::string(kNoDatabaseMessage) + "\n" + shared + "/data/Duebel.db"},
      {{"dll/Brimlow.de_DE.so", "data/Duebel.db"},
       std::string(kNoDatabaseMessage) + "\n" + shared + "/data/Profiles.db"},
      {{"dll/Brimlow.de_DE.so", "data/Duebel.db", "data/Profiles.db"},
       std::string(kNoCalculationModuleMessage) + "\n" + shared + "/dll/Kalmendo.so"},
      {{"dll/Brimlow.de_DE.so", "data/Duebel.db", "data/Profiles.db", "dll/Kalmendo.so"},
       std::string(kNoCalculationModuleMessage) + "\n" + shared + "/dll/Kalvento.so"},
  };
  // Set before a window is opened, so that the start looks into the test's own folder; the guard
  // lives until the test ends and so covers all the cases.
  const platform_test::ScopedEnv own_shared("BRIMLOW_SHARED_DIR", shared);
  for (const Case& c : cases) {
    // Emptied first so that no file of the previous case remains. On the first pass the folder
    // does not exist yet, which remove_all accepts.
    std::filesystem::remove_all(shared);
    // copy_file does not create missing folders, so both subfolders must exist before the copies.
    std::filesystem::create_directories(shared + "/dll");
    std::filesystem::create_directories(shared + "/data");
    for (const std::string& file : c.files) {
      std::filesystem::copy_file(std::string(BRIMLOW_SAMPLE_SHARED_DIR) + "/" + file,
                                 shared + "/" + file);
    }
    messages_.clear();
    TFormCustomerAnchorMain& window = OpenShown();
    // Comparing the whole list checks the text and the count at once: a second message would fail
    // it too.
    EXPECT_EQ(messages_, std::vector<std::string>{c.message});
    EXPECT_FALSE(Control<QAction>(window, "actNewProject")->isEnabled());
    EXPECT_EQ(window.Parameter(), nullptr);
    EXPECT_EQ(FindControl<app_ui::DuebelTreeView>(window, "vstDuebel"), nullptr);
    EXPECT_EQ(HostFormIn(*Control<QFrame>(window, "PanelGrafikMain")), nullptr);
    EXPECT_TRUE(window.close());
    // A window that failed to start closes without writing settings, unlike one that started. The
    // check holds for later cases because no earlier one leaves a settings file behind.
    EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
    window_.reset();
  }
}

TEST_F(AnchorMainFormTest, AProjectOnTheCommandLineOpensOnTheProjectInformationPage) {
  const std::string file = WriteProject("hall.prx");
  TFormCustomerAnchorMain& window = OpenShown({QString::fromStdString(file)});
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(window.Parameter()->GetFileName(), file);
  EXPECT_FALSE(window.Parameter()->GetChanged());
  EXPECT_EQ(Control<QTabWidget>(window, "PageControlMain")->currentWidget(),
            Control<QWidget>(window, "tsProjectInfo"));
  // The parentheses are needed: the preprocessor would otherwise split the braced list at its
  // commas into extra macro arguments.
  EXPECT_EQ(VisibleTabs(),
            (std::vector<std::string>{"tsProjectInfo", "tsTableInput", "tsGraphicInput"}));
  EXPECT_EQ(Control<QFrame>(window, "PanelToolbarMain")->height(), 152);
  EXPECT_EQ(window.windowTitle(), "hall.prx - Brimlow Seltra 1.2");
  EXPECT_FALSE(window.Session().GetTrees()->Duebel.Rows().empty());
  EXPECT_EQ(window.Parameter()->GetLastOpenFiles().front(), file);
}

TEST_F(AnchorMainFormTest, ACommandLineNamingNoProjectLeavesTheStartPage) {
  const std::string corrupt = folder_.str() + "/corrupt.prx";
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // window tries to read it.
  std::ofstream(corrupt) << "not a project";
  const std::string cases[] = {folder_.str() + "/missing.prx", corrupt};
  for (const std::string& argument : cases) {
    TFormCustomerAnchorMain& window = OpenShown({QString::fromStdString(argument)});
    // An enabled New action tells a bad argument from a failed start, after which the action is
    // off.
    EXPECT_TRUE(Control<QAction>(window, "actNewProject")->isEnabled()) << argument;
    EXPECT_EQ(Control<QTabWidget>(window, "PageControlMain")->currentWidget(),
              Control<QWidget>(window, "tsIntro"))
        << argument;
    EXPECT_TRUE(window.close());
    window_.reset();
  }
}

TEST_F(AnchorMainFormTest, CloseOfAChangedProjectAsksAndWritesTheSettingsWhateverTheAnswer) {
  struct Case {
    int32_t answer;
    // Whether the save dialog returns a path or is cancelled; it matters when the answer is Yes.
    bool save_dialog_picks_file;
    bool closes;
  };
  // Yes with a path saves and closes. Yes with the dialog cancelled counts as a refusal: nothing
  // is saved and the window stays. No closes without saving, and Cancel keeps the window.
  const Case cases[] = {{objectlist::mrYes, true, true},
                        {objectlist::mrYes, false, false},
                        {objectlist::mrNo, false, true},
                        {objectlist::mrCancel, false, false}};
  const std::string project = WriteProject("hall.prx");
  const std::string saved = folder_.str() + "/saved.prx";
  for (const Case& c : cases) {
    // Both files are removed before each pass, since one left by an earlier case would satisfy the
    // existence checks below. With saved.prx gone, saving also raises no overwrite question, which
    // would be a second message with no answer queued.
    std::filesystem::remove(SettingsFile());
    std::filesystem::remove(saved);
    TFormCustomerAnchorMain& window = OpenShown({QString::fromStdString(project)});
    // The lambda holds the loop's case by reference, which is sound because the window is
    // destroyed before the pass ends.
    window.SetSaveDialogProc([&](const std::string&, const std::string&) {
      return c.save_dialog_picks_file ? std::optional<std::string>(saved) : std::nullopt;
    });
    // The flag is set directly, without an edit; it is what makes the close ask.
    window.Parameter()->SetChanged(true);
    answers_ = {c.answer};
    messages_.clear();

    EXPECT_EQ(window.close(), c.closes) << c.answer;
    EXPECT_EQ(messages_.size(), 1u);
    EXPECT_EQ(window.isVisible(), !c.closes);
    // Expected for a refused close too: the settings are written even when the window stays open.
    EXPECT_TRUE(std::filesystem::exists(SettingsFile())) << c.answer;
    EXPECT_EQ(std::filesystem::exists(saved), c.save_dialog_picks_file);
    window_.reset();
  }
}

// The start page leaves the project-information fields unbuilt; the project page shows them
// built once, with the project's texts, in the language in use and the customer's style.
TEST_F(AnchorMainFormTest, TheProjectFieldsAreBuiltOnceWhenTheProjectPageFirstShows) {
  anchormodel::TParameters parameters;
  parameters.GetProjektParameter()->SetBauvorhabenBezeichnung("Hall 7");
  const std::string file = folder_.str() + "/hall.prx";
  ASSERT_TRUE(parameters.SaveProject(file));
  TFormCustomerAnchorMain& window = OpenShown();
  EXPECT_EQ(FindControl<QFrame>(window, "PanelProjectLeft"), nullptr);
  EXPECT_EQ(FindControl<QDateEdit>(window, "dtpAufstellerDatum"), nullptr);
  // Spanish, before the fields exist.
  Control<QAction>(window, "actSprache_spa")->trigger();
  ASSERT_EQ(window.Parameter()->GetCurrentLanguage(), 4);

  window.SetOpenDialogProc([&file](const std::string&) { return file; });
  Control<QAction>(window, "actOpenProject")->trigger();
  ASSERT_EQ(Control<QTabWidget>(window, "PageControlMain")->currentWidget(),
            Control<QWidget>(window, "tsProjectInfo"));
  QFrame* panel = Control<QFrame>(window, "PanelProjectLeft");
  ASSERT_NE(panel, nullptr);
  // Looking a control up by name would not reveal a second panel of the same name, so they are
  // counted.
  EXPECT_EQ(ControlCount(window, "PanelProjectLeft"), 1);
  EXPECT_EQ(Control<QScrollArea>(window, "ScrollBoxProjekt")->widget(), panel);
  ASSERT_NE(Control<QDateEdit>(window, "dtpAufstellerDatum"), nullptr);
  auto* name = panel->findChild<QLineEdit*>("edBauvorhabenBezeichnung");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text(), "Hall 7");
  EXPECT_TRUE(name->isVisible());
  // Integer division: a scroll box 801 wide gives a panel of 400.
  EXPECT_EQ(panel->width(), Control<QScrollArea>(window, "ScrollBoxProjekt")->width() / 2);
  const TProjectInfoField& first = ProjectInfoFields().front();
  auto* caption = panel->findChild<QLabel*>(first.Label);
  ASSERT_NE(caption, nullptr);
  // The expected text is looked up now, with language 4 in use, so a caption built in German would
  // not match where the two texts differ.
  EXPECT_EQ(caption->text().toStdString(), TAnchorMainSession::Text(first.Caption));
  auto* date_icon = panel->findChild<QLabel*>("imgAufstellerDatum");
  ASSERT_NE(date_icon, nullptr);
  EXPECT_FALSE(date_icon->pixmap().isNull());
  const TStyleColor editable = EditColorsFor(false).color;
  EXPECT_EQ(name->palette().color(QPalette::Base), QColor(editable.r, editable.g, editable.b));
  // The style's font name goes through the platform's font mapping, so the family expected is the
  // mapped one, not the style's own name.
  EXPECT_EQ(name->font().family().toStdString(), platform::MapFontFamily(kStyleFontName));

  Control<QAction>(window, "actCloseProject")->trigger();
  Control<QAction>(window, "actNewProject")->trigger();
  // The same pointer after closing and starting a project shows that the panel was kept, not
  // rebuilt. That also keeps the earlier name pointer usable for the next check, where the new
  // project has replaced "Hall 7" with an empty text.
  EXPECT_EQ(Control<QFrame>(window, "PanelProjectLeft"), panel);
  EXPECT_EQ(name->text(), "");
}

}  // namespace
}  // namespace app
