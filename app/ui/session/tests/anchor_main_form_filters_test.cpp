// The anchor filters, the selection actions and the anchor tree's popup the user's way on the
// sample project: what each stores in the project, which anchors stay shown, and when the
// current anchor is refreshed.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "anchormodel/anchor_utils.h"
#include "anchormodel/datenformat_container.h"
#include "anchormodel/pre_selection.h"
#include "anchormodel/product_record.h"
#include "anchormodel/ui/data_module.h"
#include "app/input_rows/input_rows.h"
#include "app/ui/dialogs/nenndurchmesser_form.h"
#include "app/ui/session/tests/anchor_main_form_sample_fixture.h"
#include "app/ui/trees/result_tree_short_view.h"
#include "platform/known_folders.h"

namespace app {
namespace {

// An icon theme of our own with the generic picture icon, as a desktop's theme gives the
// pictures their shell icon; the theme before is back when it goes.
class PictureIconTheme {
 public:
  // The old search paths and theme name are read in the initialiser list, before the body changes
  // the process-wide icon settings, so the destructor has the true former values to put back.
  explicit PictureIconTheme(const std::filesystem::path& Folder)
      : search_paths_(QIcon::themeSearchPaths()), name_(QIcon::themeName()) {
    // The directory carries the same name that setThemeName() gets below, because Qt finds a theme
    // by its directory under a search path and reads the index.theme inside it.
    const std::filesystem::path theme = Folder / "picture-icons";
    std::filesystem::create_directories(theme / "16x16" / "mimetypes");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Qt is told to look for the theme.
    std::ofstream(theme / "index.theme")
        << "[Icon Theme]\nName=picture-icons\nDirectories=16x16/mimetypes\n\n"
           "[16x16/mimetypes]\nSize=16\nType=Fixed\n";
    // The picture has the 16 pixels that index.theme declares as a fixed size, so a request for
    // pixmap(16, 16) gets it unscaled.
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::darkGreen);
    icon.save(
        QString::fromStdString((theme / "16x16" / "mimetypes" / "image-x-generic.png").string()));
    // The list replaces the former search paths instead of extending them, so until the destructor
    // runs a theme icon is looked for below Folder and not in the desktop's own themes.
    QIcon::setThemeSearchPaths({QString::fromStdString(Folder.string())});
    QIcon::setThemeName("picture-icons");
  }
  ~PictureIconTheme() {
    QIcon::setThemeSearchPaths(search_paths_);
    QIcon::setThemeName(name_);
  }
  // A copy would put the old theme back when it is destroyed, while the original still counts on
  // its own theme being set.
  PictureIconTheme(const PictureIconTheme&) = delete;
  PictureIconTheme& operator=(const PictureIconTheme&) = delete;

 private:
  QStringList search_paths_;
  QString name_;
};

class MainFiltersTest : public test_support::SampleWindowTest {
 protected:
  // The callback is set after the sample window is up, so changes of the current anchor during the
  // start are not counted. Start() does not reset the counter. Tests that need an exact count set
  // it to 0 just before the step they measure, since clicking an anchor may count as well.
  TFormCustomerAnchorMain& Start() {
    TFormCustomerAnchorMain& w = StartWithSample();
    w.SetOnDuebelChanged([this](TFormCustomerAnchorMain*) { ++duebel_changes_; });
    return w;
  }
  // The names of the shown anchors that contain Part; all shown ones for "".
  std::vector<std::string> Shown(const std::string& Part = "") {
    std::vector<std::string> names;
    // The rows are read from the session's tree and not from the view, so window_ must exist: call
    // this after Start(). Rows that a filter hides stay in Rows() and are told apart by
    // IsVisible() only.
    DuebelTree& rows = window_->Session().GetTrees()->Duebel;
    for (DuebelTreeNode* node : rows.Rows()) {
      if (rows.IsVisible(node) && FullName(*node).find(Part) != std::string::npos)
        names.push_back(FullName(*node));
    }
    return names;
  }
  // The blank between the two parts is there even if Name2 is empty. A search for " M12 "
  // therefore also finds a name that ends in M12, and the blanks on both sides keep it from
  // matching a longer number such as M120.
  static std::string FullName(const DuebelTreeNode& Node) {
    return Node.Data.Name + " " + Node.Data.Name2;
  }
  // The first shown applicable European anchor whose name has (or lacks) Part.
  DuebelTreeNode* Applicable(const std::string& Part, bool Has = true) {
    DuebelTree& rows = window_->Session().GetTrees()->Duebel;
    for (DuebelTreeNode* node : rows.Rows()) {
      const bool has = FullName(*node).find(Part) != std::string::npos;
      // Comparing has with Has serves both directions: Applicable("A4") wants the part in the
      // name, Applicable("A4", false) wants it missing. The type check leaves out the user's own
      // anchors, which have a different type id.
      if (has == Has && node->Data.IsOk && rows.IsVisible(node) &&
          node->Data.Duebel->GetTypID() == anchormodel::kTypIdDuebel) {
        return node;
      }
    }
    // Null is a normal answer, for instance when a filter has hidden the matching rows, so the
    // result needs checking before its Data is used.
    return nullptr;
  }
  // The popup as a right click on the anchor tree opens it; closed again.
  void OpenPopup() {
    QWidget& viewport = *Control<app_ui::DuebelTreeView>(*window_, "vstDuebel")->viewport();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            viewport.mapToGlobal(QPoint(5, 5)));
    // sendEvent() delivers at once, so the popup is filled and open when it returns. This works
    // only as long as the popup is opened without a loop of its own: a blocking menu would not
    // come back here to be checked and closed.
    QApplication::sendEvent(&viewport, &event);
    // A failed ASSERT leaves only this helper. The calling test goes on with its next line.
    ASSERT_TRUE(Control<QMenu>(*window_, "PopupDuebelTree")->isVisible());
    Control<QMenu>(*window_, "PopupDuebelTree")->close();
  }
  // The project is asked anew at each call, so the answer also fits after a test has made a new
  // project or opened one. A reference kept across such a step would not have that guarantee.
  const anchormodel::TProjektParameter& options() { return *project().GetProjektParameter(); }
  // A click on the tick box of a row of the geometry tree.
  void ClickGeometryCheck(int32_t RowId) {
    InputTreeNode* row = window_->Session().GetTreeHandler()->GetNodeByKategorie(
        &window_->Session().GetTrees()->Geometrie, RowId);
    ASSERT_NE(row, nullptr);
    app_ui::InputTreeView& view = *Control<app_ui::InputTreeView>(*window_, "vstInputGeometrie");
    const QModelIndex index = view.inputModel()->indexOf(row, 0);
    // The click goes to a position in the viewport, so the row has to be scrolled into view before
    // its tick box rectangle is taken.
    view.scrollTo(index);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.checkRect(index).center());
  }
  // The tooltip the anchor tree's header shows over Column.
  QString HeaderHint(int Column) {
    QHeaderView& header = *Control<app_ui::DuebelTreeView>(*window_, "vstDuebel")->header();
    // The viewport position takes the header's scrolling into account. Half the section's width
    // puts the pointer in the middle of the column, away from the edges where a neighbour begins.
    const QPoint at(header.sectionViewportPosition(Column) + header.sectionSize(Column) / 2,
                    header.height() / 2);
    QHelpEvent event(QEvent::ToolTip, at, header.viewport()->mapToGlobal(at));
    QApplication::sendEvent(header.viewport(), &event);
    // QToolTip is shared by the whole application, so this reports the tip that is showing now. An
    // empty string means that none is.
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  }
  // Runs Act on the diameter pop-up the next modal loop shows; Act closes it.
  static void WhenDiameterPopUpShown(std::function<void(TNenndurchmesserForm&)> Act) {
    // Call this before the click that opens the pop-up: that click does not return while the modal
    // loop runs, and the zero timer fires inside the loop. For the same reason Act may hold
    // references to the caller's locals, which stay alive until the click returns, and an Act that
    // left the pop-up open would hang the test.
    QTimer::singleShot(0, [Act = std::move(Act)] {
      // The cast gives null both when no modal window is up and when it is some other dialog, so
      // either case is reported as a failure instead of running Act on the wrong form.
      auto* form = dynamic_cast<TNenndurchmesserForm*>(QApplication::activeModalWidget());
      if (form == nullptr) {
        ADD_FAILURE() << "no diameter pop-up";
        return;
      }
      Act(*form);
    });
  }

  // Counts the calls of the callback that Start() registers. It keeps counting until a test sets
  // it back.
  int duebel_changes_ = 0;
  // The range picked by the product range entry of the roads table. Its set step writes it and its
  // holds step compares with it later, so it has to outlive both lambdas. It stays -1 if the menu
  // offers no other range.
  int32_t other_region_ = -1;
};

TEST_F(MainFiltersTest, AMaterialFilterHidesItsAnchorsAndRefreshesOnlyAHiddenCurrentAnchor) {
  TFormCustomerAnchorMain& w = Start();
  ASSERT_FALSE(Shown("A4").empty());
  ASSERT_TRUE(Control<QAction>(w, "actShowEdelstahlDuebel")->isChecked());
  ASSERT_NE(Applicable("A4", false), nullptr);
  // The current anchor is one without A4 in its name, so hiding the A4 anchors leaves it on show
  // and the count has to stay 0.
  ClickAnchor(Applicable("A4", false));
  duebel_changes_ = 0;
  QTest::mouseClick(Control<QToolButton>(w, "btnFilterMaterialA4"), Qt::LeftButton);
  EXPECT_FALSE(options().GetShowDuebelA4());
  EXPECT_FALSE(Control<QAction>(w, "actShowEdelstahlDuebel")->isChecked());
  EXPECT_TRUE(Shown("A4").empty());
  EXPECT_EQ(duebel_changes_, 0);

  // This second click shows the A4 anchors again, so that one of them can be made current. The
  // third click then hides the current anchor itself, which has to give exactly one refresh and
  // leave no anchor current.
  QTest::mouseClick(Control<QToolButton>(w, "btnFilterMaterialA4"), Qt::LeftButton);
  EXPECT_FALSE(Shown("A4").empty());
  ASSERT_NE(Applicable("A4"), nullptr);
  ClickAnchor(Applicable("A4"));
  duebel_changes_ = 0;
  QTest::mouseClick(Control<QToolButton>(w, "btnFilterMaterialA4"), Qt::LeftButton);
  EXPECT_EQ(duebel_changes_, 1);
  EXPECT_EQ(project().GetCurDuebel(), nullptr);
  EXPECT_EQ(ShownVerdictIcon(w), anchormodel::dsNone);
}

TEST_F(MainFiltersTest, TheApprovalBoxStoresTheSettingOnceAndRefreshesTheCurrentAnchor) {
  TFormCustomerAnchorMain& w = Start();
  ASSERT_FALSE(options().GetHideDuebelOhneETA());
  // The trailing blank belongs to the pattern: it matches the blank FullName() puts between the
  // two name parts, so exactly one row is found.
  const std::string unapproved = "SAMPLE-EU M14 ";
  ASSERT_EQ(Shown(unapproved).size(), 1u);
  duebel_changes_ = 0;
  QTest::mouseClick(Control<QCheckBox>(w, "chkFilterETA"), Qt::LeftButton);
  EXPECT_TRUE(options().GetHideDuebelOhneETA());
  EXPECT_TRUE(Control<QCheckBox>(w, "chkFilterETA")->isChecked());
  EXPECT_TRUE(Control<QAction>(w, "actShowOnlyCertifiedAnchors")->isChecked());
  // The box and the action show the same setting, and both follow a single click. A count of 2
  // would mean that updating one of them had set off the filter again.
  EXPECT_EQ(duebel_changes_, 1);
  for (DuebelTreeNode* node : w.Session().GetTrees()->Duebel.Rows()) {
    if (w.Session().GetTrees()->Duebel.IsVisible(node)) {
      EXPECT_TRUE(node->Data.HasApproval) << node->Data.Name;
    }
  }
  EXPECT_TRUE(Shown(unapproved).empty());
  QTest::mouseClick(Control<QCheckBox>(w, "chkFilterETA"), Qt::LeftButton);
  EXPECT_FALSE(options().GetHideDuebelOhneETA());
  EXPECT_FALSE(Control<QCheckBox>(w, "chkFilterETA")->isChecked());
  EXPECT_FALSE(Control<QAction>(w, "actShowOnlyCertifiedAnchors")->isChecked());
  EXPECT_EQ(Shown(unapproved).size(), 1u);

  // The anchor without approval as the current one: the filter takes it away, and the status
  // bar with it.
  DuebelTreeNode* node = nullptr;
  // The search goes over the shown and hidden rows by name alone. Applicable() would pass over
  // this anchor if its IsOk were not set.
  for (DuebelTreeNode* row : w.Session().GetTrees()->Duebel.Rows()) {
    if (FullName(*row).find(unapproved) != std::string::npos) node = row;
  }
  ASSERT_NE(node, nullptr);
  ClickAnchor(node);
  ASSERT_EQ(project().GetCurDuebel(), node->Data.Duebel);
  // Checked first so that the dsNone at the end proves the icon was cleared and had not simply
  // been empty before.
  ASSERT_NE(ShownVerdictIcon(w), anchormodel::dsNone);
  QTest::mouseClick(Control<QCheckBox>(w, "chkFilterETA"), Qt::LeftButton);
  EXPECT_EQ(project().GetCurDuebel(), nullptr);
  EXPECT_EQ(ShownVerdictIcon(w), anchormodel::dsNone);
}

TEST_F(MainFiltersTest, CrackedConcreteInTheGeometryTreeHidesTheAnchorsForUncrackedConcreteOnly) {
  TFormCustomerAnchorMain& w = Start();
  ASSERT_FALSE(project().GetMaterial()->GetGerissen());
  const std::string uncracked_only = "SAMPLE-EU M10 8.8";
  ASSERT_EQ(Shown(uncracked_only).size(), 1u);
  // The number before the filter is kept so that the test can demand exactly one row less: with 20
  // anchors shown, 19 have to remain. A filter that hid too many would pass the name check but
  // fail this one.
  const size_t shown = Shown().size();
  ClickGeometryCheck(input_row::Gerissen);
  EXPECT_TRUE(project().GetMaterial()->GetGerissen());
  EXPECT_TRUE(Shown(uncracked_only).empty());
  EXPECT_EQ(Shown().size(), shown - 1) << "the others are for cracked concrete too";
  for (DuebelTreeNode* node : w.Session().GetTrees()->Duebel.Rows()) {
    if (w.Session().GetTrees()->Duebel.IsVisible(node)) {
      EXPECT_TRUE(anchormodel::IsDuebelFuerGerissenenBeton(node->Data.Duebel)) << node->Data.Name;
    }
  }
  // Uncracked concrete has a row of its own in the geometry tree. The way back is to tick that
  // row, not to untick the one for cracked concrete.
  ClickGeometryCheck(input_row::Ungerissen);
  EXPECT_FALSE(project().GetMaterial()->GetGerissen());
  EXPECT_EQ(Shown(uncracked_only).size(), 1u);
}

TEST_F(MainFiltersTest, DiamondDrillingHidesTheHammerDrilledAnchors) {
  TFormCustomerAnchorMain& w = Start();
  ASSERT_EQ(Control<QComboBox>(w, "cmbFilterBohrart")->currentIndex(), 0);
  ASSERT_FALSE(Shown().empty());
  // The key goes to the combo box while its list is closed, where Key_Down moves the selection by
  // one, here from index 0 to 1. That takes the path of a user's choice, which setCurrentIndex()
  // would not.
  Control<QComboBox>(w, "cmbFilterBohrart")->setFocus();
  QTest::keyClick(Control<QComboBox>(w, "cmbFilterBohrart"), Qt::Key_Down);
  // The number the setting stores is also what GetDuebelBohrart() returns for an anchor, so the
  // loop below can compare the shown rows with the same 192.
  EXPECT_EQ(options().GetFuerBohrart(), 192);
  for (DuebelTreeNode* node : w.Session().GetTrees()->Duebel.Rows()) {
    if (w.Session().GetTrees()->Duebel.IsVisible(node)) {
      EXPECT_EQ(anchormodel::GetDuebelBohrart(node->Data.Duebel), 192) << node->Data.Name;
    }
  }
  EXPECT_EQ(Control<QComboBox>(w, "cmbFilterBohrart")->currentIndex(), 1);
}

// Every filter and the product range after a Calculate: the overview, whose rows hold the
// settings they were calculated with, goes, and the setting stays as set when another anchor
// becomes current (focusing its overview row put the old settings back over the project), and
// through the next Calculate. The project saves the settings, so each counts for the save
// question.
TEST_F(MainFiltersTest, AFilterChangedAfterCalculateStaysAsSetAndCountsForTheSaveQuestion) {
  // One way to change a saved setting: set does it through the controls, holds reads it back from
  // the project. The steps that check it are the same for each entry.
  struct Road {
    const char* what;
    std::function<void(TFormCustomerAnchorMain&)> set;
    std::function<bool(TFormCustomerAnchorMain&)> holds;
  };
  // The table is built before there is a window. The lambdas therefore get the window as a
  // parameter and call options() or project() only when they run, so they see the project of the
  // current round.
  const Road roads[] = {
      {"galvanised anchors hidden",
       [](TFormCustomerAnchorMain& w) {
         QTest::mouseClick(Control<QToolButton>(w, "btnFilterMaterialVerzinkt"), Qt::LeftButton);
       },
       [this](TFormCustomerAnchorMain&) { return !options().GetShowDuebelVerzinkt(); }},
      {"approved anchors only",
       [](TFormCustomerAnchorMain& w) {
         QTest::mouseClick(Control<QCheckBox>(w, "chkFilterETA"), Qt::LeftButton);
       },
       [this](TFormCustomerAnchorMain&) { return options().GetHideDuebelOhneETA(); }},
      {"diamond drilling",
       [](TFormCustomerAnchorMain& w) {
         Control<QComboBox>(w, "cmbFilterBohrart")->setFocus();
         QTest::keyClick(Control<QComboBox>(w, "cmbFilterBohrart"), Qt::Key_Down);
       },
       [this](TFormCustomerAnchorMain&) { return options().GetFuerBohrart() == 192; }},
      {"no 12 mm anchors",
       [](TFormCustomerAnchorMain& w) {
         // The handler for the pop-up is queued first, because the click on the filter button
         // below returns only after the pop-up has been closed with OK.
         WhenDiameterPopUpShown([](TNenndurchmesserForm& form) {
           form.chblstDurchmesser->findItems("12 mm", Qt::MatchExactly)
               .front()
               ->setCheckState(Qt::Unchecked);
           QTest::mouseClick(form.btnOK, Qt::LeftButton);
         });
         QTest::mouseClick(Control<QToolButton>(w, "btnFilterDurchmesser"), Qt::LeftButton);
       },
       [this](TFormCustomerAnchorMain&) { return !project().IsDurchmesserEnabled(12); }},
      {"another product range",
       [this](TFormCustomerAnchorMain& w) {
         for (QAction* range : Control<QMenu>(w, "PopupMenuRegion")->actions()) {
           // The first range that differs from the current one will do. The lambda returns right
           // after the trigger, since the current range has changed by then and going on would
           // pick again.
           if (range->data().toInt() != options().GetCurRegion()) {
             other_region_ = range->data().toInt();
             range->trigger();
             return;
           }
         }
       },
       [this](TFormCustomerAnchorMain&) { return options().GetCurRegion() == other_region_; }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.what);
    TFormCustomerAnchorMain& w = Start();
    Control<QAction>(w, "actCalcProject")->trigger();
    ASSERT_TRUE(TabShown(Control<QWidget>(w, "tsResultOverview")));
    // A calculation alone leaves nothing to save, so the unsaved change found after road.set() can
    // only come from the setting.
    ASSERT_FALSE(w.Session().HasUnsavedChanges());

    road.set(w);
    ASSERT_TRUE(road.holds(w));
    EXPECT_FALSE(TabShown(Control<QWidget>(w, "tsResultOverview")));
    EXPECT_TRUE(w.Session().HasUnsavedChanges());
    // Some filters can leave no anchor for Anchor(true), so Anchor(false) is the second choice.
    // What matters here is that another anchor becomes current, not which one.
    DuebelTreeNode* other = Anchor(true) != nullptr ? Anchor(true) : Anchor(false);
    ASSERT_NE(other, nullptr);
    ClickAnchor(other);
    ASSERT_EQ(project().GetCurDuebel(), other->Data.Duebel);
    // Making another anchor current must not bring back the settings of the last calculation. The
    // same check follows after the second Calculate and after one more change of anchor.
    EXPECT_TRUE(road.holds(w));
    Control<QAction>(w, "actCalcProject")->trigger();
    EXPECT_TRUE(road.holds(w));
    // After the second Calculate there is no second choice: if Anchor(true) finds nothing, the
    // click is left out and the setting is still checked.
    if (DuebelTreeNode* next = Anchor(true)) ClickAnchor(next);
    EXPECT_TRUE(road.holds(w));
    // The window goes before the next round, so each setting starts from a fresh sample project
    // with nothing unsaved. The reference w is dead from here on.
    window_.reset();
  }
}

TEST_F(MainFiltersTest, ASettingChosenAgainIsNoChange) {
  TFormCustomerAnchorMain& w = Start();
  // The first entry is selected at the start, so Key_Up has nowhere to go.
  Control<QComboBox>(w, "cmbFilterBohrart")->setFocus();
  QTest::keyClick(Control<QComboBox>(w, "cmbFilterBohrart"),
                  Qt::Key_Up);  // stays on hammer drilling
  EXPECT_FALSE(w.Session().HasUnsavedChanges());
  // The pop-up is confirmed without touching its list. OK then hands back the set it was opened
  // with, which must not count as a change.
  WhenDiameterPopUpShown(
      [](TNenndurchmesserForm& form) { QTest::mouseClick(form.btnOK, Qt::LeftButton); });
  QTest::mouseClick(Control<QToolButton>(w, "btnFilterDurchmesser"), Qt::LeftButton);
  EXPECT_FALSE(w.Session().HasUnsavedChanges());
}

TEST_F(MainFiltersTest, SelectNoneKeepsHiddenAnchorsTickedAndSelectAllTicksEveryShownOne) {
  TFormCustomerAnchorMain& w = Start();
  QTest::mouseClick(Control<QToolButton>(w, "btnFilterMaterialA4"), Qt::LeftButton);
  // Reset after the filter click, so that the counts below belong to the two selection actions: 1
  // after the first, 2 after the second.
  duebel_changes_ = 0;
  Control<QAction>(w, "actSelectNone")->trigger();
  EXPECT_EQ(duebel_changes_, 1);
  for (DuebelTreeNode* node : w.Session().GetTrees()->Duebel.Rows()) {
    const bool shown = w.Session().GetTrees()->Duebel.IsVisible(node);
    // The ticks must be the exact opposite of what is shown: a shown anchor has lost its tick, a
    // hidden A4 anchor has kept the one it had.
    EXPECT_EQ(node->Data.Duebel->GetStatus_X(), !shown) << node->Data.Name;
  }
  EXPECT_EQ(ShownVerdictIcon(w), anchormodel::dsNone);
  Control<QAction>(w, "actSelectAll")->trigger();
  EXPECT_EQ(duebel_changes_, 2);
  // Both shown and hidden rows are checked. The shown ones have just been ticked, and the hidden
  // ones never lost their ticks.
  for (DuebelTreeNode* node : w.Session().GetTrees()->Duebel.Rows()) {
    EXPECT_TRUE(node->Data.Duebel->GetStatus_X()) << node->Data.Name;
  }
}

// Ticking all or none is a change of the ticks, as one tick by hand is: the results of the ticks
// before go (the overview went on showing the old set beside the new ticks), and an unticked
// current anchor stops being current. Ticking what is ticked already changes nothing.
TEST_F(MainFiltersTest, SelectAllOrNoneDropsTheResultsOfTheTicksBefore) {
  TFormCustomerAnchorMain& w = Start();
  Control<QAction>(w, "actCalcProject")->trigger();
  ASSERT_TRUE(TabShown(Control<QWidget>(w, "tsResultOverview")));
  // There has to be a current anchor here, or its being null after Select None would prove
  // nothing.
  ASSERT_NE(w.Parameter()->GetCurDuebel(), nullptr);
  Control<QAction>(w, "actSelectAll")->trigger();  // every shown anchor is ticked already
  EXPECT_TRUE(TabShown(Control<QWidget>(w, "tsResultOverview")));
  Control<QAction>(w, "actSelectNone")->trigger();
  EXPECT_FALSE(TabShown(Control<QWidget>(w, "tsResultOverview")));
  EXPECT_EQ(w.Parameter()->GetCurDuebel(), nullptr);
  EXPECT_TRUE(w.Session().HasUnsavedChanges());

  DuebelTreeNode* first = w.Session().GetTrees()->Duebel.Rows().front();
  // One anchor is ticked in two steps: first the state in the tree, then the call to the handler
  // that reports it. The state has to be in place before the handler is told.
  w.Session().GetTrees()->Duebel.SetCheckState(first, csCheckedNormal);
  w.Session().GetTreeHandler()->vstDuebelChecked(&w.Session().GetTrees()->Duebel, first);
  // This time only one anchor is ticked when the results are made. Select All then really adds
  // ticks, unlike the first time above, and so the overview has to go.
  Control<QAction>(w, "actCalcProject")->trigger();
  ASSERT_TRUE(TabShown(Control<QWidget>(w, "tsResultOverview")));
  Control<QAction>(w, "actSelectAll")->trigger();
  EXPECT_FALSE(TabShown(Control<QWidget>(w, "tsResultOverview")));
}

TEST_F(MainFiltersTest, ThePopupListsTheCurrentAnchorsDocumentsAndPictures) {
  // Made before the window, so that the icons looked up while the popup is filled come from this
  // theme. It lasts until the end of the test.
  const PictureIconTheme theme(folder_.path());
  TFormCustomerAnchorMain& w = Start();
  DuebelTreeNode* zinc = Applicable("A4", false);
  ASSERT_NE(zinc, nullptr);
  ClickAnchor(zinc);
  // Each opening makes the popup's items and pictures anew: nothing piles up in the window.
  OpenPopup();
  // The number is taken after the first opening, which has already made one set of items. Four
  // more openings must leave it the same; a popup that kept its old items would grow with each.
  const qsizetype items = w.findChildren<QAction*>().size();
  // The icon is kept as an image, because images compare by their pixels. An icon made anew for
  // each opening is thus still equal to this one.
  const QImage picture =
      Control<QMenu>(w, "miDuebelBilder")->actions().value(0)->icon().pixmap(16, 16).toImage();
  for (int i = 0; i < 4; ++i) OpenPopup();
  EXPECT_EQ(w.findChildren<QAction*>().size(), items);
  EXPECT_EQ(
      Control<QMenu>(w, "miDuebelBilder")->actions().value(0)->icon().pixmap(16, 16).toImage(),
      picture);

  ASSERT_TRUE(Control<QMenu>(w, "miDuebelDokumente")->isEnabled());
  const QList<QAction*> documents = Control<QMenu>(w, "miDuebelDokumente")->actions();
  ASSERT_EQ(documents.size(), 1);
  EXPECT_EQ(documents[0]->text(), "SAMPLE-EU_datasheet.pdf");
  // Triggering the item hands the file to be opened to the fixture, which records it in opened_,
  // so the test can compare the path.
  documents[0]->trigger();
  ASSERT_EQ(opened_.size(), 1u);
  // canonical() resolves links and dots and throws if the file does not exist, so the recorded
  // path has to be the fully resolved one of a file that is there.
  EXPECT_EQ(opened_[0],
            std::filesystem::canonical(platform::ProductDocumentsDir() + "/SAMPLE-EU_datasheet.pdf")
                .string());

  ASSERT_TRUE(Control<QMenu>(w, "miDuebelBilder")->isEnabled());
  const QList<QAction*> pictures = Control<QMenu>(w, "miDuebelBilder")->actions();
  ASSERT_EQ(pictures.size(), 1);
  // rfind() with start position 0 can match only at the beginning, so the result is 0 for a name
  // with this prefix and npos for any other.
  EXPECT_EQ(pictures[0]->toolTip().toStdString().rfind("article_rod_", 0), 0u);
  EXPECT_FALSE(pictures[0]->icon().isNull());
  pictures[0]->trigger();
  ASSERT_EQ(opened_.size(), 2u);
  // The item's tooltip is the bare file name, so only the last part of the opened path is compared
  // with it.
  EXPECT_EQ(std::filesystem::path(opened_[1]).filename().string(),
            pictures[0]->toolTip().toStdString());

  // The user's own anchor has neither documents nor articles.
  anchormodel::TExNav& anchors = *w.Session().GetExNav();
  objectlist::TUniversalObject* own = nullptr;
  for (int32_t i = 0; i < anchors.GetGlobalDuebelList()->GetCount(); ++i) {
    objectlist::TUniversalObject* d = anchors.GetGlobalDuebelList()->Get(i);
    if (d->GetTypID() == anchormodel::kTypIdCustomDuebel) own = d;
  }
  ASSERT_NE(own, nullptr);
  // The anchor is made current in the project directly, without a click in the tree. The popup has
  // to look at the project's current anchor when it opens, or it would still list the documents of
  // the one clicked before.
  project().SetCurDuebel(own);
  OpenPopup();
  EXPECT_FALSE(Control<QMenu>(w, "miDuebelDokumente")->isEnabled());
  EXPECT_FALSE(Control<QMenu>(w, "miDuebelBilder")->isEnabled());
}

TEST_F(MainFiltersTest, TheDiameterPopUpSitsOnTheFilterPanelAndNarrowsTheAnchors) {
  TFormCustomerAnchorMain& w = Start();
  ASSERT_FALSE(Shown(" M12 ").empty());
  const auto when_shown = WhenDiameterPopUpShown;
  // The panel as it was when the pop-up was placed: the window may lay itself out anew after.
  const int placed_width = Control<QFrame>(w, "pnlDuebelFilter")->width();
  // The lambda captures locals by reference. That holds because it runs inside the click on the
  // filter button further down, which does not return before the pop-up is closed.
  when_shown([&](TNenndurchmesserForm& form) {
    const QRect panel(Control<QFrame>(w, "pnlDuebelFilter")->mapToGlobal(QPoint(0, 0)),
                      Control<QFrame>(w, "pnlDuebelFilter")->size());
    // QRect::bottom() is the last row inside the rectangle, one less than top plus height. A
    // pop-up at 100 with a height of 50 has its bottom at 149, and 149 + 1 = 150 is where the
    // panel has to begin.
    EXPECT_EQ(form.frameGeometry().bottom() + 1, panel.top());
    EXPECT_EQ(form.frameGeometry().left(), panel.left());
    EXPECT_EQ(form.frameGeometry().width(), placed_width);
    const QList<QListWidgetItem*> twelve =
        form.chblstDurchmesser->findItems("12 mm", Qt::MatchExactly);
    ASSERT_EQ(twelve.size(), 1);
    twelve.front()->setCheckState(Qt::Unchecked);
    QTest::mouseClick(form.btnOK, Qt::LeftButton);
  });
  QTest::mouseClick(Control<QToolButton>(w, "btnFilterDurchmesser"), Qt::LeftButton);
  EXPECT_FALSE(project().IsDurchmesserEnabled(12));
  EXPECT_TRUE(Shown(" M12 ").empty());
  EXPECT_EQ(Control<QAction>(w, "actShowDiameter")->text().toStdString(),
            project().GetSelectedDurchmesserText());

  when_shown([](TNenndurchmesserForm& form) {
    // Ticking the box for all diameters undoes the gap left by the first pop-up.
    form.chbAlle->click();
    QTest::mouseClick(form.btnOK, Qt::LeftButton);
  });
  QTest::mouseClick(Control<QToolButton>(w, "btnFilterDurchmesser"), Qt::LeftButton);
  // Entry 0 in the set means that the diameters are not restricted. It is there again after the
  // choice of all, and the caption then shows a fixed text instead of a list.
  EXPECT_TRUE(project().IsDurchmesserEnabled(0));
  EXPECT_FALSE(Shown(" M12 ").empty());
  EXPECT_EQ(Control<QAction>(w, "actShowDiameter")->text().toStdString(),
            test_support::Text(20018));
}

TEST_F(MainFiltersTest, AnEntryThatIsNoNumberIsReportedAndTheCaptionAndTreeStillFollowTheSet) {
  TFormCustomerAnchorMain& w = Start();
  ASSERT_FALSE(Shown(" M12 ").empty());
  // The set changed behind the filter's back: only the refresh after the pop-up shows it.
  ASSERT_TRUE(project().IsDurchmesserEnabled(0));
  // Entry 0 goes and 10 comes in, so from here on only the 10 mm anchors are allowed. The tree and
  // the caption still show the old state, and the M12 and M10 checks below can succeed only after
  // a refresh.
  project().DeleteDurchmesser(0);
  project().AddDurchmesser(10);
  // A QPointer becomes null by itself when its object is destroyed, so it can tell after the click
  // whether the pop-up still exists, where a plain pointer could not.
  QPointer<TNenndurchmesserForm> pop_up;
  WhenDiameterPopUpShown([&](TNenndurchmesserForm& form) {
    pop_up = &form;
    // The message is expected to quote 'acht' and not the whole entry: the unit is cut off before
    // the rest is read as a number.
    form.chblstDurchmesser->item(0)->setText("acht mm");
    QTest::mouseClick(form.btnOK, Qt::LeftButton);
  });
  QTest::mouseClick(Control<QToolButton>(w, "btnFilterDurchmesser"), Qt::LeftButton);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find("'acht'"), std::string::npos) << messages_[0];
  EXPECT_TRUE(pop_up.isNull()) << "the pop-up is freed";
  EXPECT_TRUE(Shown(" M12 ").empty());
  EXPECT_FALSE(Shown(" M10 ").empty());
  EXPECT_EQ(Control<QAction>(w, "actShowDiameter")->text().toStdString(),
            project().GetSelectedDurchmesserText());
  EXPECT_NE(Control<QAction>(w, "actShowDiameter")->text().toStdString(),
            test_support::Text(20018));
}

TEST_F(MainFiltersTest, TheDiameterColumnsTitleHasItsHint) {
  Start();
  // The column without a hint comes first, which also shows that no tooltip is left over before
  // the diameter column is tried.
  EXPECT_TRUE(HeaderHint(0).isEmpty());
  EXPECT_EQ(HeaderHint(2).toStdString(), test_support::Text(50051));
}

TEST_F(MainFiltersTest, InSpanishTheFiltersAndMenusAreSpanishAndTheDrillMethodStays) {
  TFormCustomerAnchorMain& w = Start();
  Control<QComboBox>(w, "cmbFilterBohrart")->setFocus();
  // The second drill method is chosen before the language changes. With the first one still
  // selected, a list that fell back to its first entry would go unnoticed.
  QTest::keyClick(Control<QComboBox>(w, "cmbFilterBohrart"), Qt::Key_Down);
  ASSERT_EQ(options().GetFuerBohrart(), 192);
  const QString german_hint = Control<QAction>(w, "actShowVerzinkteDuebel")->toolTip();
  Control<QAction>(w, "actSprache_spa")->trigger();
  ASSERT_EQ(project().GetCurrentLanguage(), 4);
  const auto text = [](int32_t Id) { return QString::fromStdString(test_support::Text(Id)); };
  // Comparing with the text from before the change makes sure that the hint really changed, and
  // does not merely equal a text that is the same in both languages.
  EXPECT_NE(Control<QAction>(w, "actShowVerzinkteDuebel")->toolTip(), german_hint);
  EXPECT_EQ(Control<QAction>(w, "actShowVerzinkteDuebel")->toolTip(), text(90011));
  EXPECT_EQ(Control<QAction>(w, "actShowEdelstahlDuebel")->text(), text(20001));
  EXPECT_EQ(Control<QAction>(w, "actSelectAll")->text(), text(20019));
  EXPECT_EQ(Control<QLabel>(w, "imgFilterETA")->toolTip(), text(90059));
  EXPECT_EQ(Control<QMenu>(w, "miDuebelDokumente")->title(), text(50024));
  EXPECT_EQ(Control<QMenu>(w, "miDuebelBilder")->title(), text(20035));
  EXPECT_EQ(Control<QLabel>(w, "lblRegion")->text(), text(170028));
  EXPECT_EQ(Control<QLabel>(w, "lblPDF")->text(), text(270008));
  // Still two entries after the change: the texts are replaced and not added to the old ones, and
  // the selection stays on index 1.
  ASSERT_EQ(Control<QComboBox>(w, "cmbFilterBohrart")->count(), 2);
  EXPECT_EQ(Control<QComboBox>(w, "cmbFilterBohrart")->itemText(0), text(90061));
  EXPECT_EQ(Control<QComboBox>(w, "cmbFilterBohrart")->itemText(1), text(50064));
  EXPECT_EQ(Control<QComboBox>(w, "cmbFilterBohrart")->currentIndex(), 1);
  EXPECT_EQ(Control<QAction>(w, "actShowBStDuebel")->text(), "BSt");
  EXPECT_EQ(HeaderHint(2), text(50051));
}

TEST_F(MainFiltersTest, AChosenProductRangeIsStoredAndSavedWithTheProject) {
  TFormCustomerAnchorMain& w = Start();
  const QList<QAction*> ranges = Control<QMenu>(w, "PopupMenuRegion")->actions();
  ASSERT_GE(ranges.size(), 2);
  QAction* other = nullptr;
  for (QAction* range : ranges) {
    EXPECT_FALSE(range->icon().isNull()) << range->text().toStdString();
    const int32_t tag = range->data().toInt();
    // The default range is left out too. A new project must start with a range other than the
    // chosen one, or the test could not tell whether opening the file brought it back. There is no
    // break, so the last fitting range is taken.
    if (tag != options().GetCurRegion() && tag != anchormodel::GetDefaultRegion()) other = range;
  }
  ASSERT_NE(other, nullptr);
  const int32_t region = other->data().toInt();
  const auto picture = [](const QIcon& Icon) { return Icon.pixmap(16, 16).toImage(); };
  // The short result of a calculated anchor is on show while the range changes.
  ClickAnchor(Applicable("A4", false));
  ShowPage(Control<QWidget>(w, "tsShortResult"));
  QAbstractItemModel& short_result =
      *Control<app_ui::ShortResultView>(w, "vstShortResult")->model();
  ASSERT_GT(short_result.rowCount(), 0);
  // The spy watches the model that is on show before the change, so the count proves that this
  // same model was rebuilt. The row check after it makes sure it was not just emptied.
  QSignalSpy rebuilt(&short_result, &QAbstractItemModel::modelReset);
  other->trigger();
  EXPECT_GE(rebuilt.count(), 1);
  EXPECT_GT(short_result.rowCount(), 0);
  EXPECT_EQ(picture(Control<QToolButton>(w, "ToolButtonRegion")->icon()), picture(other->icon()));
  // The range can be read from the project and from its parameters, and both have to agree, here
  // and again after the file is opened.
  EXPECT_EQ(project().GetCurrentRegion(), region);
  EXPECT_EQ(options().GetCurRegion(), region);

  const std::string file = folder_.str() + "/region.prx";
  // The function takes the place of the save dialog and answers with a fixed path, so no dialog
  // waits for input.
  w.SetSaveDialogProc([file](const std::string&, const std::string&) { return file; });
  Control<QAction>(w, "actSaveProjectAs")->trigger();
  // A new project comes between saving and opening, so the range found afterwards must have been
  // read from the file and not just have stayed in the window.
  Control<QAction>(w, "actNewProject")->trigger();
  EXPECT_NE(options().GetCurRegion(), region);
  w.SetOpenDialogProc([file](const std::string&) { return file; });
  Control<QAction>(w, "actOpenProject")->trigger();
  EXPECT_EQ(options().GetCurRegion(), region);
  EXPECT_EQ(project().GetCurrentRegion(), region);
  EXPECT_EQ(picture(Control<QToolButton>(w, "ToolButtonRegion")->icon()), picture(other->icon()));
}

// The start page decodes no range picture; the first project shown brings them all: every
// item of the menu with its range's picture, and the button with the project's range, for a
// project from the command line at once.
TEST_F(MainFiltersTest, TheRangePicturesComeWithTheFirstProjectShown) {
  // This test builds its windows itself and not through Start(), because it needs the state before
  // any project is shown.
  const auto image = [](const QIcon& Icon) { return Icon.pixmap(16, 16).toImage(); };
  const std::string file = folder_.str() + "/region.prx";
  int32_t region = 0;
  {
    // The data module is declared before the window, so it is destroyed after the window that
    // points to it.
    anchormodel::TDataModule1 ranges;
    TFormCustomerAnchorMain w(&ranges, {});
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Checked while only the start page is up. The menu already has its items and their ranges at
    // this point, just no icons.
    EXPECT_FALSE(ranges.ImageListPaletteMade());
    const QList<QAction*> items = Control<QMenu>(w, "PopupMenuRegion")->actions();
    ASSERT_GE(items.size(), 2);
    for (QAction* item : items) EXPECT_TRUE(item->icon().isNull()) << item->text().toStdString();

    Control<QAction>(w, "actNewProject")->trigger();
    ASSERT_TRUE(ranges.ImageListPaletteMade());
    const anchormodel::ImageList& pictures = *ranges.GetImageListPalette();
    ASSERT_EQ(pictures.size(), items.size());
    // Two pictures that differ are needed first; if they were all alike, the comparison in the
    // loop would also pass with the pictures in the wrong order.
    EXPECT_NE(image(QIcon(pictures[0])), image(QIcon(pictures[1])));
    for (qsizetype i = 0; i < items.size(); ++i) {
      EXPECT_EQ(image(items[i]->icon()), image(QIcon(pictures[i]))) << i;
    }
    // The second range is chosen and saved, so that the file holds a known range for the second
    // window to open.
    items[1]->trigger();
    region = items[1]->data().toInt();
    w.SetSaveDialogProc([file](const std::string&, const std::string&) { return file; });
    Control<QAction>(w, "actSaveProjectAs")->trigger();
  }

  // A second data module starts without pictures, so those found below were made for the project
  // given on the command line, not left over from the first window.
  anchormodel::TDataModule1 ranges;
  TFormCustomerAnchorMain w(&ranges, {QString::fromStdString(file)});
  ASSERT_EQ(w.Parameter()->GetProjektParameter()->GetCurRegion(), region);
  ASSERT_TRUE(ranges.ImageListPaletteMade());
  // The range's number is not its position. The list translates it to the index of the picture,
  // and a negative result would mean that the range is not in the list.
  const int32_t index = ranges.GetProduktpalettenlist()->GetImageIndexByRegion(region);
  ASSERT_GE(index, 0);
  EXPECT_EQ(image(Control<QToolButton>(w, "ToolButtonRegion")->icon()),
            image(QIcon(ranges.GetImageListPalette()->at(index))));
  // The menu items are in the order of the pictures, as the loop above has shown, so the same
  // index finds the item. The button and the item must show the same picture.
  EXPECT_EQ(image(Control<QMenu>(w, "PopupMenuRegion")->actions().at(index)->icon()),
            image(Control<QToolButton>(w, "ToolButtonRegion")->icon()));
}

}  // namespace
}  // namespace app
