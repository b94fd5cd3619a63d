// The main window's actions triggered like a user does, offscreen: new, open, save, save as
// and close with their questions answered through the message-dialog hook and the file
// dialogs replaced, the calculate action, the language switch with its retranslation, the
// about box, the website and the new-project keys.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "anchormodel/datenformat.h"
#include "anchormodel/project_container.h"
#include "app/dialogs/information_texts.h"
#include "app/trees/customer_tree_handler.h"
#include "app/ui/dialogs/information_form.h"
#include "app/ui/edit_checks/number_edit_widget.h"
#include "app/ui/session/anchor_main_form.h"
#include "app/ui/session/main_icons.h"
#include "app/ui/session/tests/anchor_main_form_fixture.h"
#include "app/ui/trees/duebel_tree_model.h"
#include "app/ui/trees/duebel_tree_view.h"
#include "app/ui/trees/input_tree_model.h"
#include "app/ui/trees/input_tree_view.h"
#include "app/ui/trees/result_tree_overview_model.h"
#include "app/ui/trees/result_tree_overview_view.h"

namespace app {
namespace {

class MainActionsTest : public test_support::AnchorMainFormTest {
 protected:
  TFormCustomerAnchorMain& Start(const QStringList& Arguments = {}) {
    TFormCustomerAnchorMain& window = OpenShown(Arguments);
    // The lambda reads open_pick_ when the window asks for a file, not when it is installed, so a
    // test may set or change the pick after Start.
    window.SetOpenDialogProc([this](const std::string& Title) {
      dialogs_.push_back(Title);
      return open_pick_;
    });
    window.SetSaveDialogProc([this](const std::string& Title, const std::string&) {
      dialogs_.push_back(Title);
      return save_pick_;
    });
    // Whatever was recorded while the window opened is dropped, so a test counts only the messages
    // its own actions cause.
    messages_.clear();
    return window;
  }
  // Only joins the names and creates nothing: a test can name a file that must not exist yet.
  std::string Path(const std::string& Name) const { return folder_.str() + "/" + Name; }
  bool OnStartPage() const {
    return Control<QTabWidget>(*window_, "PageControlMain")->currentWidget() ==
           Control<QWidget>(*window_, "tsIntro");
  }
  // A new project with a loaded plate, ready to calculate.
  void NewLoadedProject() {
    // Needs a window from Start. Triggering the action, rather than filling a project directly,
    // also takes the window to its project pages.
    Control<QAction>(*window_, "actNewProject")->trigger();
    anchormodel::TParameters& project = *window_->Parameter();
    // The thickness is what a new project lacks; without it the calculate action stays disabled
    // and triggering it would do nothing.
    project.GetGeometrie()->SetDicke(200);
    project.GetBelastung()->SetN(10000);
    // As an edit does: the window checks the input again and allows the calculation.
    project.SetChanged(true);
  }
  // Page has to be one of the tab widget's pages: for another widget indexOf gives -1, and tabText
  // then returns an empty string.
  std::string TabText(QWidget* Page) const {
    return Control<QTabWidget>(*window_, "PageControlMain")
        ->tabText(Control<QTabWidget>(*window_, "PageControlMain")->indexOf(Page))
        .toStdString();
  }
  // Whether the language button shows picture Index of the toolbar's list.
  bool ShowsFlag(int Index) const {
    // QIcon and QPixmap have no comparison by content, so both pictures are rendered at 16 by 16
    // and compared as images.
    return Control<QToolButton>(*window_, "tbSprachauswahl")->icon().pixmap(16, 16).toImage() ==
           QIcon(ToolbarIcons().value(Index)).pixmap(16, 16).toImage();
  }
  // Asks about the tab, not the page: a page behind another tab is itself not visible although its
  // tab can be clicked.
  bool TabShown(QWidget* Page) const {
    return Control<QTabWidget>(*window_, "PageControlMain")
        ->isTabVisible(Control<QTabWidget>(*window_, "PageControlMain")->indexOf(Page));
  }

  // In the order the dialogs were asked for, open and save together.
  std::vector<std::string> dialogs_;
  // Without a value the dialog counts as cancelled; the same holds for save_pick_.
  std::optional<std::string> open_pick_;
  std::optional<std::string> save_pick_;
};

TEST_F(MainActionsTest, TheStartPageOffersNewOpenAndExitOnly) {
  TFormCustomerAnchorMain& w = Start();
  // The object name is streamed into each check, since a failure inside the loop would not
  // otherwise tell which action caused it.
  for (QAction* action :
       {Control<QAction>(w, "actNewProject"), Control<QAction>(w, "actOpenProject"),
        Control<QAction>(w, "actExitProgram")}) {
    EXPECT_TRUE(action->isVisible() && action->isEnabled()) << action->objectName().toStdString();
  }
  // The check below negates an "or", so each of these must be both hidden and disabled; one of the
  // two is not enough.
  for (QAction* action :
       {Control<QAction>(w, "actSaveProject"), Control<QAction>(w, "actSaveProjectAs"),
        Control<QAction>(w, "actCloseProject"), Control<QAction>(w, "actCalcProject"),
        Control<QAction>(w, "actPrintPreview"), Control<QAction>(w, "tbTrenner2")}) {
    EXPECT_FALSE(action->isVisible() || action->isEnabled()) << action->objectName().toStdString();
  }
  // A tool button with a default action takes its text, icon and state from it and triggers it
  // when clicked, so the tests of the actions cover these buttons too.
  EXPECT_EQ(Control<QToolButton>(w, "btnNewProject")->defaultAction(),
            Control<QAction>(w, "actNewProject"));
  EXPECT_EQ(Control<QToolButton>(w, "btnOpenProject")->defaultAction(),
            Control<QAction>(w, "actOpenProject"));
  EXPECT_EQ(Control<QToolButton>(w, "tbSprachauswahl")->menu(),
            Control<QMenu>(w, "PopupMenuSprache"));
  EXPECT_TRUE(Control<QMenu>(w, "PopupMenuSprache")
                  ->actions()
                  .contains(Control<QAction>(w, "actSprache_spa")));
  // Picture 10 belongs to the German start and 11 to Spanish, as the language test shows. Checking
  // both also proves that the two pictures differ, without which ShowsFlag would tell nothing.
  EXPECT_TRUE(ShowsFlag(10));
  EXPECT_FALSE(ShowsFlag(11));
  EXPECT_EQ(Control<QAction>(w, "actNewProject")->text(), "Neues Projekt");
  EXPECT_EQ(Control<QAction>(w, "actShowAboutDialog")->text(), "Über...");
  EXPECT_EQ(Control<QToolButton>(w, "tbSprachauswahl")->toolTip(), "Programmsprache ändern");
}

TEST_F(MainActionsTest, NewShowsAnUntitledProjectWithItsTreesAndItsActions) {
  TFormCustomerAnchorMain& w = Start();
  Control<QAction>(w, "actNewProject")->trigger();
  // The start page holds no changed project, so there is nothing to ask about.
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(Control<QTabWidget>(w, "PageControlMain")->currentWidget(),
            Control<QWidget>(w, "tsProjectInfo"));
  EXPECT_EQ(w.windowTitle(), "unbenannt - Brimlow Seltra 1.2");
  // Being new and never saved is not a change: closing at once would lose no input.
  EXPECT_FALSE(w.Parameter()->GetChanged());
  // The same actions the start page hides, now offered because a project is open.
  for (QAction* action :
       {Control<QAction>(w, "actSaveProject"), Control<QAction>(w, "actSaveProjectAs"),
        Control<QAction>(w, "actCloseProject"), Control<QAction>(w, "tbTrenner2")}) {
    EXPECT_TRUE(action->isVisible() && action->isEnabled()) << action->objectName().toStdString();
  }
  // A new project has no member thickness yet: there is nothing to calculate, nor to report.
  for (QAction* action :
       {Control<QAction>(w, "actCalcProject"), Control<QAction>(w, "actPrintPreview")}) {
    EXPECT_TRUE(action->isVisible()) << action->objectName().toStdString();
    EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
  }
  EXPECT_FALSE(Control<QAction>(w, "actShowCustomDuebel")->isVisible() ||
               Control<QAction>(w, "actShowCustomDuebel")->isChecked());
  // The trees are filled by opening the project; the test does nothing else to load them.
  EXPECT_GT(Control<app_ui::DuebelTreeView>(w, "vstDuebel")->duebelModel()->rowCount(), 0);
  EXPECT_GT(Control<app_ui::InputTreeView>(w, "vstInputGeometrie")->inputModel()->rowCount(), 0);
  EXPECT_GT(Control<app_ui::InputTreeView>(w, "vstInputBelastung")->inputModel()->rowCount(), 0);
  EXPECT_EQ(Control<app_ui::InputTreeView>(w, "vstInputGeometrie")->parentWidget(),
            Control<QFrame>(w, "PanelTreeParent"));
  EXPECT_EQ(Control<app_ui::NumberEditWidget>(w, "FValEdit")->size(), QSize(41, 21));
}

TEST_F(MainActionsTest, CtrlNAndCtrlInsertStartANewProject) {
  const QKeyCombination keys[] = {Qt::CTRL | Qt::Key_N, Qt::CTRL | Qt::Key_Insert};
  for (const QKeyCombination key : keys) {
    TFormCustomerAnchorMain& w = Start();
    w.activateWindow();
    // Qt delivers shortcuts only in the active window. Activation is asynchronous, so the key must
    // wait for it, and without it the test stops here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, key.key(), key.keyboardModifiers());
    EXPECT_EQ(Control<QTabWidget>(w, "PageControlMain")->currentWidget(),
              Control<QWidget>(w, "tsProjectInfo"))
        << key.toCombined();
    // The next key needs a window on its start page. In this one the project page is already in
    // front, and the check would pass even if the key did nothing.
    window_.reset();
  }
}

TEST_F(MainActionsTest, OpenAsksBeforeTheDialogAndOpensThePickedFile) {
  const std::string file = WriteProject("hall.prx");
  // One round: whether the project has unsaved changes, the answers given to the questions, the
  // file picked, and then the expected number of file dialogs and whether the file ends up open.
  struct Case {
    bool changed;
    std::vector<int32_t> answers;
    std::optional<std::string> pick;
    size_t dialogs;
    bool opened;
  };
  // An unchanged project goes straight to the dialog. With changes the question comes first:
  // Cancel ends it there with 0 dialogs, although a file stands ready to be picked, while No goes
  // on to 1 dialog and opens the file.
  const Case cases[] = {
      {false, {}, file, 1, true},
      {false, {}, std::nullopt, 1, false},
      {true, {objectlist::mrCancel}, file, 0, false},
      {true, {objectlist::mrNo}, file, 1, true},
  };
  for (const Case& c : cases) {
    TFormCustomerAnchorMain& w = Start();
    Control<QAction>(w, "actNewProject")->trigger();
    // Set after the new project is made, which starts out unchanged.
    w.Parameter()->SetChanged(c.changed);
    answers_ = c.answers;
    open_pick_ = c.pick;
    dialogs_.clear();

    Control<QAction>(w, "actOpenProject")->trigger();
    // One message per prepared answer: the unchanged rows expect 0, the changed ones 1.
    EXPECT_EQ(messages_.size(), c.answers.size());
    // Stops the test on a mismatch, because the title below is read from the first entry, which an
    // empty list does not have.
    ASSERT_EQ(dialogs_.size(), c.dialogs);
    if (c.dialogs > 0) {
      EXPECT_EQ(dialogs_[0], "Öffnen");
    }
    // Comparing the two truth values covers both outcomes: where opened is false, the file name
    // must differ from the picked one.
    EXPECT_EQ(w.Parameter()->GetFileName() == file, c.opened);
    EXPECT_EQ(Control<QTabWidget>(w, "PageControlMain")->currentWidget(),
              Control<QWidget>(w, "tsProjectInfo"));
    window_.reset();
  }
}

TEST_F(MainActionsTest, AFileThatDoesNotLoadIsReportedAndLeavesTheProjectShownAsItWas) {
  const std::string own = WriteProject("hall.prx");
  // Read as raw bytes, so that the comparison at the end notices even a rewrite with the same
  // content in another form.
  const std::string before = [&] {
    std::ifstream in(own, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  const std::string corrupt = Path("corrupt.prx");
  std::ofstream(corrupt) << "not a project";
  TFormCustomerAnchorMain& w = Start({QString::fromStdString(own)});
  // The 240 exists only in memory. Finding it again after the failed load proves that the project
  // was kept and not read anew from its file.
  w.Parameter()->GetGeometrie()->SetDicke(240);
  w.Parameter()->SetChanged(true);
  // The change dropped at the save question only to open the other file.
  answers_ = {objectlist::mrNo};
  open_pick_ = corrupt;

  Control<QAction>(w, "actOpenProject")->trigger();
  // The save question, then the load error naming the file.
  ASSERT_EQ(messages_.size(), 2u);
  // The order matters: the question names the project about to be dropped, the error the file that
  // failed.
  EXPECT_NE(messages_[0].find("hall.prx"), std::string::npos);
  EXPECT_NE(messages_[1].find("corrupt.prx"), std::string::npos);
  EXPECT_FALSE(OnStartPage());
  EXPECT_EQ(w.windowTitle(), "hall.prx - Brimlow Seltra 1.2");
  EXPECT_EQ(w.Parameter()->GetGeometrie()->GetDicke(), 240);
  std::ifstream in(own, std::ios::binary);
  // Answering No must not have written the 240 to disk either.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);

  // Still unsaved: Close asks again.
  messages_.clear();
  // Cancel leaves the project open, so the single message is the save question and nothing follows
  // it.
  answers_ = {objectlist::mrCancel};
  Control<QAction>(w, "actCloseProject")->trigger();
  EXPECT_EQ(messages_.size(), 1u);
  EXPECT_FALSE(OnStartPage());
}

TEST_F(MainActionsTest, SaveWritesTheProjectsFileAfterTheOverwriteQuestionAndSaveAsAsksForAName) {
  const std::string own = WriteProject("hall.prx");
  const std::string other = Path("other.prx");
  TFormCustomerAnchorMain& w = Start({QString::fromStdString(own)});

  w.Parameter()->GetGeometrie()->SetDicke(250);
  w.Parameter()->SetChanged(true);
  // The project already has a file, so the one question is about overwriting it; Yes lets the save
  // go ahead.
  answers_ = {objectlist::mrYes};
  Control<QAction>(w, "actSaveProject")->trigger();
  EXPECT_TRUE(dialogs_.empty());
  EXPECT_EQ(messages_.size(), 1u);
  EXPECT_FALSE(w.Parameter()->GetChanged());

  // A path at which nothing exists yet.
  save_pick_ = other;
  messages_.clear();
  Control<QAction>(w, "actSaveProjectAs")->trigger();
  // The list was not cleared after the first save, so this also shows that the test opened no
  // other file dialog.
  EXPECT_EQ(dialogs_, std::vector<std::string>{"Speichern unter"});
  EXPECT_TRUE(messages_.empty());  // a new file: no overwrite question
  EXPECT_EQ(w.windowTitle(), "other.prx - Brimlow Seltra 1.2");
  EXPECT_EQ(ShownFileName(w), other);
  EXPECT_EQ(w.Parameter()->GetLastOpenFiles().front(), other);
  // A second, independent object reads the file, so the 250 can only come from what was written.
  anchormodel::TParameters reread;
  ASSERT_TRUE(reread.LoadProject(other));
  EXPECT_EQ(reread.GetGeometrie()->GetDicke(), 250);
}

TEST_F(MainActionsTest, CloseAsksAboutAChangedProjectAndCancelKeepsIt) {
  struct Case {
    int32_t answer;
    std::optional<std::string> pick;  // the save dialog's answer after Yes
    bool closed;
  };
  // Yes closes only if the save really happens: with "saved.prx" the project is written and
  // closed, without a name it stays open. No closes without saving, Cancel keeps everything.
  const Case cases[] = {{objectlist::mrYes, "saved.prx", true},
                        {objectlist::mrYes, std::nullopt, false},
                        {objectlist::mrNo, std::nullopt, true},
                        {objectlist::mrCancel, std::nullopt, false}};
  for (const Case& c : cases) {
    TFormCustomerAnchorMain& w = Start();
    Control<QAction>(w, "actNewProject")->trigger();
    w.Parameter()->SetChanged(true);
    answers_ = {c.answer};
    // The table holds a bare file name; the full path depends on the test's folder and is built
    // here.
    save_pick_ = c.pick ? std::optional<std::string>(Path(*c.pick)) : std::nullopt;

    Control<QAction>(w, "actCloseProject")->trigger();
    // Just the save question, also in the row that writes: its file is new, so no overwrite
    // question follows.
    EXPECT_EQ(messages_.size(), 1u);
    EXPECT_EQ(OnStartPage(), c.closed) << c.answer;
    EXPECT_EQ(w.windowTitle() == "Brimlow Seltra 1.2", c.closed) << c.answer;
    if (c.pick) {
      EXPECT_TRUE(std::filesystem::exists(Path(*c.pick)));
    }
    window_.reset();
  }
}

TEST_F(MainActionsTest, CalculateShowsTheResultOverviewWithARowPerTickedAnchor) {
  TFormCustomerAnchorMain& w = Start();
  NewLoadedProject();
  // Checked before the calculation, so that the visible tab afterwards is known to be its effect.
  EXPECT_FALSE(TabShown(Control<QWidget>(w, "tsResultOverview")));
  Control<QAction>(w, "actCalcProject")->trigger();
  EXPECT_TRUE(messages_.empty());
  EXPECT_TRUE(TabShown(Control<QWidget>(w, "tsResultOverview")));
  EXPECT_EQ(Control<QTabWidget>(w, "PageControlMain")->currentWidget(),
            Control<QWidget>(w, "tsResultOverview"));
  EXPECT_GT(
      Control<app_ui::ResultOverviewView>(w, "vstResultOverview")->overviewModel()->rowCount(), 0);
  // The overview comes up with a row in focus, not merely with rows.
  EXPECT_NE(w.Session().GetTrees()->Overview.GetFocusedNode(), nullptr);
  EXPECT_EQ(Control<app_ui::ResultOverviewView>(w, "vstResultOverview")->parentWidget(),
            Control<QFrame>(w, "PanelResultOverview"));
}

TEST_F(MainActionsTest, TheLanguageSwitchRetranslatesTheWindowByTextId) {
  TFormCustomerAnchorMain& w = Start();
  Control<QAction>(w, "actSprache_spa")->trigger();
  // 4 is the number the project parameters hold for Spanish.
  EXPECT_EQ(w.Parameter()->GetCurrentLanguage(), 4);
  EXPECT_TRUE(ShowsFlag(11));
  EXPECT_FALSE(ShowsFlag(10));
  EXPECT_FALSE(w.Parameter()->GetChanged());  // on the start page only the texts change
  struct Case {
    QAction* action;
    const char* caption;
    const char* hint;
  };
  // The pointers are looked up after the switch, and the texts are read from them in the loop.
  // Captions and tooltips are checked apart, since an action can have a hint that differs from its
  // caption.
  const Case cases[] = {
      {Control<QAction>(w, "actNewProject"), "Nuevo proyecto", "Nuevo proyecto"},
      {Control<QAction>(w, "actOpenProject"), "Abrir", "Abrir"},
      {Control<QAction>(w, "actSaveProjectAs"), "Salvar como", "Salvar como"},
      {Control<QAction>(w, "actCloseProject"), "Cerrar", "Cerrar"},
      {Control<QAction>(w, "actCalcProject"), "Cálculo", "Cálculo"},
      {Control<QAction>(w, "actExitProgram"), "Terminar programa", "Terminar programa"},
      {Control<QAction>(w, "actShowAboutDialog"), "Información...", "Información..."},
      // Without a hint of its own an action's tooltip is its caption.
      {Control<QAction>(w, "actSprache_deu"), "Alemán", "Alemán"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.action->text().toStdString(), c.caption);
    EXPECT_EQ(c.action->toolTip().toStdString(), c.hint);
  }
  // Tab captions belong to the tab widget and not to an action, so they need a check of their own.
  EXPECT_EQ(TabText(Control<QWidget>(w, "tsTableInput")), "Entrada numérica");
  EXPECT_EQ(TabText(Control<QWidget>(w, "tsResultOverview")), "Resultados");
  EXPECT_EQ(w.windowTitle(), "Brimlow Seltra 1.2");

  // A language without a library changes nothing.
  Control<QAction>(w, "actSprache_fra")->trigger();
  EXPECT_EQ(w.Parameter()->GetCurrentLanguage(), 4);
  EXPECT_EQ(Control<QAction>(w, "actNewProject")->text(), "Nuevo proyecto");

  // The trees come with their pages, in the language in use.
  NewLoadedProject();
  EXPECT_EQ(Control<app_ui::DuebelTreeView>(w, "vstDuebel")
                ->duebelModel()
                ->headerData(0, Qt::Horizontal)
                .toString(),
            "Denominación");
  Control<QAction>(w, "actCalcProject")->trigger();
  EXPECT_EQ(Control<app_ui::ResultOverviewView>(w, "vstResultOverview")
                ->overviewModel()
                ->headerData(6, Qt::Horizontal)
                .toString(),
            "Anclaje permitido?");
}

TEST_F(MainActionsTest, SwitchingOnTheOverviewRecalculatesItAndAClosingAfterwardsAsks) {
  TFormCustomerAnchorMain& w = Start();
  NewLoadedProject();
  // An anchor the user left out stays out: its tick survives the switch's rebuild.
  app::DuebelTree& anchors = w.Session().GetTrees()->Duebel;
  // The loop has no break, so this ends as the last visible row; it stays null if no row is
  // visible, which the assertion catches.
  app::DuebelTreeNode* left_out = nullptr;
  for (app::DuebelTreeNode* row : anchors.Rows())
    if (anchors.IsVisible(row)) left_out = row;
  ASSERT_NE(left_out, nullptr);
  // The anchor is remembered instead of its row, because the switch rebuilds the rows and the old
  // pointer could not be used afterwards.
  objectlist::TUniversalObject* left_out_anchor = left_out->Data.Duebel;
  // Setting the state and then calling the handler together stand in for a click on the row's box.
  anchors.SetCheckState(left_out, app::csUncheckedNormal);
  w.Session().GetTreeHandler()->vstDuebelChecked(&anchors, left_out);
  Control<QAction>(w, "actCalcProject")->trigger();
  ASSERT_EQ(Control<QTabWidget>(w, "PageControlMain")->currentWidget(),
            Control<QWidget>(w, "tsResultOverview"));
  // Counted before the overview is emptied, to compare with the count after the switch.
  const int rows =
      Control<app_ui::ResultOverviewView>(w, "vstResultOverview")->overviewModel()->rowCount();
  // With the overview emptied by hand, the rows found after the switch can only come from a new
  // calculation.
  w.Session().GetTrees()->Overview.Clear();

  Control<QAction>(w, "actSprache_spa")->trigger();
  EXPECT_EQ(Control<QTabWidget>(w, "PageControlMain")->currentWidget(),
            Control<QWidget>(w, "tsResultOverview"));
  EXPECT_TRUE(TabShown(Control<QWidget>(w, "tsResultOverview")));
  EXPECT_GT(
      Control<app_ui::ResultOverviewView>(w, "vstResultOverview")->overviewModel()->rowCount(), 0);
  EXPECT_EQ(
      Control<app_ui::ResultOverviewView>(w, "vstResultOverview")->overviewModel()->rowCount(),
      rows);
  // The tick is checked in both places: here on the anchor itself, below on the rebuilt rows,
  // where every other anchor must be ticked.
  EXPECT_FALSE(left_out_anchor->GetStatus_X());
  for (const app::DuebelTreeNode* row : anchors.Rows())
    EXPECT_EQ(row->CheckState == app::csCheckedNormal, row->Data.Duebel != left_out_anchor);
  EXPECT_TRUE(w.Parameter()->GetChanged());
  EXPECT_EQ(Control<app_ui::InputTreeView>(w, "vstInputGeometrie")->inputModel()->rowCount() > 0,
            true);

  answers_ = {objectlist::mrCancel};
  Control<QAction>(w, "actCloseProject")->trigger();
  ASSERT_EQ(messages_.size(), 1u);
  // The question comes in Spanish, so the switch reaches the message texts as well as the window.
  EXPECT_NE(messages_[0].find("¿Guardar los cambios"), std::string::npos);
  EXPECT_FALSE(OnStartPage());
}

TEST_F(MainActionsTest, SwitchingOnAnotherPageHidesTheOverviewAndMarksTheProjectChanged) {
  TFormCustomerAnchorMain& w = Start();
  NewLoadedProject();
  Control<QAction>(w, "actCalcProject")->trigger();
  // Leaving the overview is what sets this test apart: the switch then hides the results instead
  // of calculating them again.
  Control<QTabWidget>(w, "PageControlMain")->setCurrentWidget(Control<QWidget>(w, "tsTableInput"));
  // An anchor other than the first is current: the rebuilt anchor tree still shows its row.
  app::DuebelTree& anchors = w.Session().GetTrees()->Duebel;
  app::DuebelTreeNode* last = nullptr;
  for (app::DuebelTreeNode* row : anchors.Rows())
    if (anchors.IsVisible(row)) last = row;
  ASSERT_NE(last, nullptr);
  w.Session().GetTreeHandler()->SelectDuebel(&anchors, last->Data.Duebel);
  // Kept as a pointer to compare after the switch: the same anchor object must still be current,
  // not just one of the same name.
  const objectlist::TUniversalObject* chosen = w.Parameter()->GetCurDuebel();
  ASSERT_EQ(chosen, last->Data.Duebel);
  Control<QAction>(w, "actSprache_spa")->trigger();
  EXPECT_FALSE(TabShown(Control<QWidget>(w, "tsResultOverview")));
  EXPECT_EQ(Control<QTabWidget>(w, "PageControlMain")->currentWidget(),
            Control<QWidget>(w, "tsTableInput"));
  EXPECT_TRUE(w.Parameter()->GetChanged());
  EXPECT_EQ(w.Parameter()->GetCurDuebel(), chosen);
  ASSERT_NE(anchors.GetFocusedNode(), nullptr);
  EXPECT_EQ(anchors.GetFocusedNode()->Data.Duebel, chosen);
  // The anchor tree and the Qt view each keep a current row of their own; mapping the view's index
  // back to its node shows that they agree.
  const QModelIndex current = Control<app_ui::DuebelTreeView>(w, "vstDuebel")->currentIndex();
  EXPECT_EQ(Control<app_ui::DuebelTreeView>(w, "vstDuebel")->duebelModel()->nodeAt(current),
            anchors.GetFocusedNode());
  // In Qt the current index and the selection are separate, so a row can be current without being
  // highlighted; both are needed for the user to see it.
  EXPECT_TRUE(Control<app_ui::DuebelTreeView>(w, "vstDuebel")
                  ->selectionModel()
                  ->isRowSelected(current.row(), {}));
}

TEST_F(MainActionsTest, AboutShowsTheInformationFormAndWebsiteOpensTheMakersAddress) {
  TFormCustomerAnchorMain& w = Start();
  bool shown = false;
  // The about box is modal, so the trigger below does not return until it closes. The timer is
  // queued beforehand and fires inside the dialog's own event loop.
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    shown = dynamic_cast<TInformationForm*>(dialog) != nullptr;
    // Closes whatever dialog is active, even one of the wrong type: otherwise the trigger would
    // never return and the test would hang instead of failing.
    if (dialog != nullptr) dialog->close();
  });
  Control<QAction>(w, "actShowAboutDialog")->trigger();
  EXPECT_TRUE(shown);
  EXPECT_EQ(w.findChild<TInformationForm*>(), nullptr);  // freed after it closed

  // Static, so that the lambda below can reach it without capturing anything. It therefore
  // outlives the test and is cleared before use.
  static std::vector<std::string> opened;
  opened.clear();
  // The former procedure is put back right after the trigger, so the recording one does not stay
  // in place for later tests.
  const TOpenUrlProc previous =
      SetOpenUrlProc([](const std::string& Address) { opened.push_back(Address); });
  Control<QAction>(w, "actGoToWebsite")->trigger();
  SetOpenUrlProc(previous);
  // Comparing the whole list also shows that the address was opened exactly once.
  EXPECT_EQ(opened, std::vector<std::string>{kCustomerWebsite});
}

}  // namespace
}  // namespace app
