// The main window made usable the user's way, offscreen, over the sample installation: typing
// values into the input trees, the keys that walk them, the dialogs their rows open, the
// project-information page, the graphic page's switches, Save as, the sample project, and a
// start over a broken installation. Messages are recorded through the message-dialog hook.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "anchormodel/datenformat.h"
#include "anchormodel/product_database.h"
#include "anchormodel/project_container.h"
#include "app/dialogs/langloch_picker.h"
#include "app/session/startup_check.h"
#include "app/trees/customer_tree_handler.h"
#include "app/ui/dialogs/langloch_form.h"
#include "app/ui/session/main_icons.h"
#include "app/ui/session/tests/anchor_main_form_fixture.h"
#include "app/ui/trees/duebel_tree_model.h"
#include "app/ui/trees/duebel_tree_view.h"
#include "app/ui/trees/input_cell_editing_delegate.h"
#include "app/ui/trees/input_tree_model.h"
#include "app/ui/trees/input_tree_view.h"
#include "app/ui/trees/result_tree_overview_model.h"
#include "app/ui/trees/result_tree_overview_view.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/property_object.h"
#include "platform/data_files.h"
#include "platform/date_time.h"

namespace app {
namespace {

// Drives the main window with simulated mouse and keyboard input and checks the project, the trees
// and the saved files that result. A test opens the window through Start or StartNew, brings up a
// page with ShowPage, then reaches rows by their numeric id: tree_of finds the tree holding the
// id, and view_of, row and index_of lead from there to the spot that is clicked. Typed keys go to
// whichever widget has the focus, so a click has to come first. Reactions to modal dialogs are
// queued with WhenModal before the input that opens them. Message texts and queued answers live in
// the fixture's static vectors, which Start partly resets.
class MainInputTest : public test_support::AnchorMainFormTest {
 protected:
  // Opens and shows the window, then waits until it is active, because the key helpers send to the
  // focused widget and a window that is not active would leave them without the right target.
  TFormCustomerAnchorMain& Start(const QStringList& Arguments = {}) {
    TFormCustomerAnchorMain& window = OpenShown(Arguments);
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    // The lambda reads save_pick_ when the dialog is asked for, not now, so a test may set the
    // path after Start has returned.
    window.SetSaveDialogProc([this](const std::string&, const std::string&) { return save_pick_; });
    // Drops the messages raised while opening, so the later counts and emptiness checks cover only
    // what the test itself causes. A test about start-up messages must call OpenShown instead. The
    // queue of answers is left as it is.
    messages_.clear();
    return window;
  }
  TFormCustomerAnchorMain& StartNew() {
    TFormCustomerAnchorMain& window = Start();
    Control<QAction>(window, "actNewProject")->trigger();
    return window;
  }
  // Asks the window for its project at each call, so it needs an open window. A reference kept by
  // a test belongs to the project that was current when it was taken.
  anchormodel::TParameters& project() { return *window_->Parameter(); }
  // Goes through the tab bar as a user would: the page's index gives the tab's rectangle, and its
  // centre is clicked. The ASSERT ends only this helper; the calling test runs on after a failure.
  void ShowPage(QWidget* Page) {
    QTabBar& tabs = *Control<QTabWidget>(*window_, "PageControlMain")->tabBar();
    const int index = Control<QTabWidget>(*window_, "PageControlMain")->indexOf(Page);
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(index).center());
    ASSERT_EQ(Control<QTabWidget>(*window_, "PageControlMain")->currentWidget(), Page);
  }
  // Looks the id up in Geometrie and takes Belastung when it is not there. An id that is in
  // neither tree therefore also yields Belastung, and the failed lookup shows only in row.
  InputTree& tree_of(int32_t RowId) {
    TMainTrees& trees = *window_->Session().GetTrees();
    TCustomerTreeHandler& handler = *window_->Session().GetTreeHandler();
    return handler.GetNodeByKategorie(&trees.Geometrie, RowId) != nullptr ? trees.Geometrie
                                                                          : trees.Belastung;
  }
  InputTreeNode* row(int32_t RowId) {
    return window_->Session().GetTreeHandler()->GetNodeByKategorie(&tree_of(RowId), RowId);
  }
  // Chooses by the address of the tree that tree_of returned, so a row's view and its tree cannot
  // disagree.
  app_ui::InputTreeView& view_of(int32_t RowId) {
    return &tree_of(RowId) == &window_->Session().GetTrees()->Geometrie
               ? *Control<app_ui::InputTreeView>(*window_, "vstInputGeometrie")
               : *Control<app_ui::InputTreeView>(*window_, "vstInputBelastung");
  }
  // Looked up afresh for each use, so callers hold no index across an action that may rebuild or
  // hide rows.
  QModelIndex index_of(int32_t RowId, int Column) {
    return view_of(RowId).inputModel()->indexOf(row(RowId), Column);
  }
  // Scrolls first, since a row outside the viewport has no visible spot to click. visualRect is in
  // viewport coordinates, which is why the click goes to the viewport and not to the view. Column
  // 1, the default, holds the value.
  void click_cell(int32_t RowId, int Column = 1) {
    app_ui::InputTreeView& view = view_of(RowId);
    view.scrollTo(index_of(RowId, Column));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                      view.visualRect(index_of(RowId, Column)).center());
  }
  // Aims at the check box in column 0 rather than at the middle of the cell, using the rectangle
  // the view itself reports for it.
  void click_check(int32_t RowId) {
    app_ui::InputTreeView& view = view_of(RowId);
    view.scrollTo(index_of(RowId, 0));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                      view.checkRect(index_of(RowId, 0)).center());
  }
  // The focused widget is looked up once and receives the whole text. If the first character moved
  // the focus, the rest would still go to the old widget.
  static void type(const char* Text) { QTest::keyClicks(QApplication::focusWidget(), Text); }
  static void key(Qt::Key Key) { QTest::keyClick(QApplication::focusWidget(), Key); }
  // Runs Act on the dialog the next modal loop shows; Act must close it.
  static void WhenModal(std::function<void(QWidget*)> Act) {
    // A zero timer fires as soon as an event loop runs, which is normally the dialog's own loop
    // inside the click that opens it. So WhenModal must come before that click, with nothing in
    // between that processes events. Act often refers to locals of the test, which must still
    // exist when it runs.
    QTimer::singleShot(0, [Act = std::move(Act)] {
      // Popups are asked for first because activeModalWidget does not report them.
      QWidget* shown = QApplication::activePopupWidget();
      if (shown == nullptr) shown = QApplication::activeModalWidget();
      if (shown == nullptr) {
        ADD_FAILURE() << "no dialog is shown";
        return;
      }
      Act(shown);
    });
  }
  static void Click(QWidget* Dialog, const char* Button) {
    // Found by object name, with upper and lower case distinguished. The ASSERT leaves only Click,
    // not the lambda or test that called it.
    auto* button = Dialog->findChild<QAbstractButton*>(Button);
    ASSERT_NE(button, nullptr) << Button;
    QTest::mouseClick(button, Qt::LeftButton);
  }
  // Overview rows as "name | utilisation | verdict".
  std::vector<std::string> OverviewRows() {
    std::vector<std::string> rows;
    QAbstractItemModel& model =
        *Control<app_ui::ResultOverviewView>(*window_, "vstResultOverview")->overviewModel();
    // Counts the top-level rows only; the reasons listed beneath a rejected anchor are child rows
    // and are left out.
    for (int r = 0; r < model.rowCount(); ++r) {
      rows.push_back(model.index(r, 0).data().toString().toStdString() + " | " +
                     model.index(r, 5).data().toString().toStdString() + " | " +
                     model.index(r, 6).data().toString().toStdString());
    }
    return rows;
  }
  // Works out where the style draws the check box, by filling in a style option for the cell and
  // asking for the indicator's part of it.
  void click_anchor_tick(const DuebelTreeNode* Node) {
    app_ui::DuebelTreeView& view = *Control<app_ui::DuebelTreeView>(*window_, "vstDuebel");
    const QModelIndex index = view.duebelModel()->indexOf(Node);
    view.scrollTo(index);
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.rect = view.visualRect(index);
    // The features tell the style which parts the cell has. Without HasCheckIndicator it sets no
    // room aside for a box, and the rectangle asked for next would be empty.
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    const QRect box =
        view.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &view);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, box.center());
  }

  // The path the replaced save dialog answers with; it stays empty until a test sets it.
  std::optional<std::string> save_pick_;
};

// Follows one anchor through two calculations: unticked it must be missing from the overview,
// ticked again it must be back. The values typed first are what make anchors applicable and the
// calculation available.
TEST_F(MainInputTest, TypedValuesAreStoredAndTheTickedAnchorsOfBothMethodsAreCalculated) {
  TFormCustomerAnchorMain& w = StartNew();
  ShowPage(Control<QWidget>(w, "tsTableInput"));
  TCustomerTreeHandler& handler = *w.Session().GetTreeHandler();
  DuebelTree& anchors = w.Session().GetTrees()->Duebel;
  ASSERT_FALSE(anchors.Rows().empty());
  // Before any value is typed no anchor may count as applicable, so each row has to show the
  // not-OK picture.
  for (const DuebelTreeNode* n : anchors.Rows()) {
    EXPECT_EQ(handler.vstDuebelGetImageIndex(&anchors, n, ImageKind::Normal, 0), kImageDuebelNotOk);
  }
  EXPECT_FALSE(Control<QAction>(w, "actCalcProject")->isEnabled());

  click_cell(10045);  // member thickness
  ASSERT_NE(Control<app_ui::InputCellEditingDelegate>(w, "GeometrieEditors")->editorWidget(),
            nullptr);
  type("200");
  key(Qt::Key_Return);
  click_cell(10034);  // Nd
  type("30");
  key(Qt::Key_Return);
  EXPECT_EQ(project().GetGeometrie()->GetDicke(), 200);
  // The load is stored as a thousand times the typed figure: 30 typed gives 30000.
  EXPECT_DOUBLE_EQ(project().GetBelastung()->GetN(), 30000);
  EXPECT_EQ(project().GetPosLasten()->GetNd(), 1);
  EXPECT_TRUE(Control<QAction>(w, "actCalcProject")->isEnabled());
  EXPECT_TRUE(messages_.empty());

  // The first applicable anchor of each method stays ticked; one of them is unticked.
  const DuebelTreeNode* unticked = nullptr;
  // Takes the first row that is both applicable and visible, since the tick has to be clicked on
  // screen.
  for (const DuebelTreeNode* n : anchors.Rows()) {
    if (n->Data.IsOk && anchors.IsVisible(n)) {
      unticked = n;
      break;
    }
  }
  ASSERT_NE(unticked, nullptr);
  // The anchor's name and type, as both trees show them.
  const QModelIndex anchor_row =
      Control<app_ui::DuebelTreeView>(w, "vstDuebel")->duebelModel()->indexOf(unticked);
  // Columns 0 and 1 are joined with a space on both sides, here and in overview_name, because the
  // two trees have separate models and only their texts can be compared.
  const QString name = anchor_row.siblingAtColumn(0).data().toString() + " " +
                       anchor_row.siblingAtColumn(1).data().toString();
  const auto overview_name = [&](int r) {
    QAbstractItemModel& overview =
        *Control<app_ui::ResultOverviewView>(w, "vstResultOverview")->overviewModel();
    return overview.index(r, 0).data().toString() + " " + overview.index(r, 1).data().toString();
  };
  click_anchor_tick(unticked);
  EXPECT_EQ(unticked->CheckState, csUncheckedNormal);

  // Clicks the button the toolbar made for the action instead of triggering the action, so the
  // toolbar's wiring is covered too. The second calculation below uses trigger.
  QTest::mouseClick(
      Control<QToolBar>(w, "ToolBarMain")->widgetForAction(Control<QAction>(w, "actCalcProject")),
      Qt::LeftButton);
  ASSERT_EQ(Control<QTabWidget>(w, "PageControlMain")->currentWidget(),
            Control<QWidget>(w, "tsResultOverview"));
  // A copy of the row texts, used to make failure messages readable; the checks read the model
  // itself.
  const std::vector<std::string> rows = OverviewRows();
  int calculated = 0;
  int rejected = 0;
  std::set<int32_t> methods;
  QAbstractItemModel& model =
      *Control<app_ui::ResultOverviewView>(w, "vstResultOverview")->overviewModel();
  for (int r = 0; r < model.rowCount(); ++r) {
    const QString utilisation = model.index(r, 5).data().toString();
    EXPECT_NE(overview_name(r), name) << rows[r];
    // The ending tells the two kinds of row apart: a calculated anchor shows a percentage in
    // column 5, and whatever lacks it is counted as rejected.
    if (utilisation.endsWith(" %")) {
      ++calculated;
      EXPECT_GT(utilisation.section(' ', 0, 0).replace(',', '.').toDouble(), 0) << rows[r];
      // Takes what follows the decimal sign and counts it: "12,345" leaves "345", so exactly three
      // decimals are required with either sign.
      EXPECT_EQ(utilisation.section(' ', 0, 0).section(QRegularExpression("[.,]"), 1).size(), 3)
          << rows[r];
    } else {
      // A rejected anchor's reasons are its rows.
      ++rejected;
      // Child rows hang below column 0 of their parent, so the index of column 0 is the parent to
      // pass on; the text of a reason is in column 6.
      const QModelIndex reasons = model.index(r, 0);
      ASSERT_GT(model.rowCount(reasons), 0) << rows[r];
      EXPECT_FALSE(model.index(0, 6, reasons).data().toString().isEmpty()) << rows[r];
    }
  }
  // The methods are read from the project's results, not from the overview: the set keeps each
  // type id once and must end up holding exactly the two.
  for (int32_t i = 0; i < project().GetErgebnisList()->GetCount(); ++i) {
    methods.insert(project().GetErgebnisList()->Get(i)->GetTypID());
  }
  EXPECT_GT(calculated, 1) << ::testing::PrintToString(rows);
  EXPECT_EQ(methods,
            (std::set<int32_t>{anchormodel::kTypIdDuebel, anchormodel::kTypIdDuebelTR029}));
  EXPECT_GE(rejected, 1) << ::testing::PrintToString(rows);

  // Ticked again, it is calculated again.
  ShowPage(Control<QWidget>(w, "tsTableInput"));
  // Uses the node pointer found before the first calculation, and the loop below reads through the
  // model reference taken then. Both rely on the tree and the overview keeping those objects
  // across a calculation.
  click_anchor_tick(unticked);
  EXPECT_EQ(unticked->CheckState, csCheckedNormal);
  Control<QAction>(w, "actCalcProject")->trigger();
  bool back = false;
  for (int r = 0; r < model.rowCount(); ++r) {
    back |= overview_name(r) == name;
  }
  EXPECT_TRUE(back);
}

// Covers the walk between the two trees in both directions, then three ways into an editor: a
// single click, F2 and a double click.
TEST_F(MainInputTest, ReturnWalksOnIntoTheLoadsTreeAndF2ReopensAnEditorAfterEscape) {
  TFormCustomerAnchorMain& w = StartNew();
  ShowPage(Control<QWidget>(w, "tsTableInput"));
  InputTree& geometrie = w.Session().GetTrees()->Geometrie;
  InputTree& belastung = w.Session().GetTrees()->Belastung;
  TCustomerTreeHandler& handler = *w.Session().GetTreeHandler();
  // A null start asks for the last editable row when going backwards; the same call forwards gives
  // the first row of the loads tree further down.
  InputTreeNode* last = handler.GetPrevEditableNode(&geometrie, nullptr);
  ASSERT_NE(last, nullptr);
  // The walk must start from a row without a value editor. Otherwise the click would open one and
  // Return would first have to finish that edit.
  ASSERT_FALSE(last->Data->EditableValue);  // the flooded bore hole: a check box
  click_cell(last->Data->RowId, 0);
  EXPECT_EQ(geometrie.GetFocusedNode(), last);
  EXPECT_FALSE(geometrie.IsEditing());
  key(Qt::Key_Return);
  InputTreeNode* first = handler.GetNextEditableNode(&belastung, nullptr);
  EXPECT_EQ(belastung.GetFocusedNode(), first);
  // In the row's value editor when it has one, else in the tree.
  EXPECT_TRUE(Control<app_ui::InputTreeView>(w, "vstInputBelastung")->hasFocus() ||
              Control<app_ui::InputTreeView>(w, "vstInputBelastung")
                  ->isAncestorOf(QApplication::focusWidget()));
  // Sent to whatever took the focus, editor or tree, and must lead back across the border to the
  // row the walk came from.
  key(Qt::Key_Up);
  EXPECT_EQ(geometrie.GetFocusedNode(), last);

  click_cell(10045);
  EXPECT_TRUE(geometrie.IsEditing());
  key(Qt::Key_Escape);
  EXPECT_FALSE(geometrie.IsEditing());
  EXPECT_EQ(Control<app_ui::InputCellEditingDelegate>(w, "GeometrieEditors")->editorWidget(),
            nullptr);
  // F2 goes to the focused widget, so this also shows that Escape handed the focus back to
  // something that still reacts for the row.
  key(Qt::Key_F2);
  EXPECT_EQ(geometrie.GetEditNode(), row(10045));
  ASSERT_NE(Control<app_ui::InputCellEditingDelegate>(w, "GeometrieEditors")->editorWidget(),
            nullptr);
  EXPECT_TRUE(
      Control<app_ui::InputCellEditingDelegate>(w, "GeometrieEditors")->editorWidget()->hasFocus());
  // An edit begun and given up, so the double click that follows starts from a closed editor once
  // more.
  type("150");
  key(Qt::Key_Escape);
  QTest::mouseDClick(Control<app_ui::InputTreeView>(w, "vstInputGeometrie")->viewport(),
                     Qt::LeftButton, {},
                     Control<app_ui::InputTreeView>(w, "vstInputGeometrie")
                         ->visualRect(index_of(10045, 1))
                         .center());
  EXPECT_EQ(geometrie.GetEditNode(), row(10045));
  // The trees keep their own painters and editors after the window's style pass.
  EXPECT_EQ(Control<app_ui::InputTreeView>(w, "vstInputGeometrie")->itemDelegateForColumn(1),
            Control<app_ui::InputCellEditingDelegate>(w, "GeometrieEditors"));
  // A plain QStyledItemDelegate here would mean that the view had lost the delegate that paints
  // its rows.
  EXPECT_NE(typeid(*Control<app_ui::InputTreeView>(w, "vstInputGeometrie")->itemDelegate()),
            typeid(QStyledItemDelegate));
}

// Digits typed on a value row whose editor is closed change no row: the tree does not jump to
// the next row whose text starts with the digit and take the rest of the number there.
TEST_F(MainInputTest, DigitsTypedWithTheEditorClosedChangeNoRow) {
  // The sample's plate is 250 mm wide and 250 mm long: a 2 typed on the width found the length.
  TFormCustomerAnchorMain& w = Start({QString::fromStdString(BRIMLOW_SAMPLE_PROJECT)});
  ShowPage(Control<QWidget>(w, "tsTableInput"));
  InputTree& tree = tree_of(10024);  // the plate's width
  // Every value of the project's objects, as text.
  const auto values = [&] {
    // Builds one "id=value" text for each short property of each object in the project's list.
    // Comparing two such lists catches a change in any of these rows, not just in the one clicked.
    std::vector<std::string> texts;
    const objectlist::TUniversalList& list = *project().GetParameterList();
    for (int32_t i = 0; i < list.GetCount(); ++i) {
      const objectlist::TPropertyList_Short* props = list.Get(i)->GetShortProps();
      // The null test comes first in the condition, so an object without short properties adds
      // nothing and is never dereferenced.
      for (int32_t v = 0; props != nullptr && v < props->GetCount(); ++v) {
        texts.push_back(std::to_string(props->Get(v)->GetID()) + "=" +
                        props->Get(v)->GetValueAsString());
      }
    }
    return texts;
  };
  const std::vector<std::string> before = values();
  click_cell(10024);
  ASSERT_TRUE(tree.IsEditing());
  // Closes the editor but leaves the row focused, which is the state under test; the two ASSERTs
  // around it make sure the editor was really open and then closed.
  key(Qt::Key_Escape);
  ASSERT_FALSE(tree.IsEditing());
  type("280");
  EXPECT_EQ(tree.GetFocusedNode(), row(10024));
  EXPECT_FALSE(tree.IsEditing());
  // Moves on before comparing, so that an edit the digits might have started gets its chance to be
  // stored and be noticed.
  key(Qt::Key_Tab);
  EXPECT_EQ(values(), before);
}

// A click on the value cell that still has the focus opens its editor again, after Escape
// and after another page was shown: the number typed next goes into that row.
TEST_F(MainInputTest, AClickOnTheFocusedValueCellOpensItsEditorAgain) {
  TFormCustomerAnchorMain& w = Start({QString::fromStdString(BRIMLOW_SAMPLE_PROJECT)});
  ShowPage(Control<QWidget>(w, "tsTableInput"));
  InputTree& tree = tree_of(10024);  // the plate's width
  const auto page_away_and_back = [&] {
    ShowPage(Control<QWidget>(w, "tsProjectInfo"));
    ShowPage(Control<QWidget>(w, "tsTableInput"));
  };
  const auto escape = [&] { key(Qt::Key_Escape); };
  // Raised by 20 after each pass, giving 300 and then 320, so the second pass cannot succeed on
  // the value the first one left behind.
  int32_t width = 300;
  // Runs the same steps for both ways of closing the editor. The functions are held as
  // std::function because each lambda has a type of its own.
  for (const std::function<void()>& close_editor :
       std::vector<std::function<void()>>{escape, page_away_and_back}) {
    click_cell(10024);
    ASSERT_TRUE(tree.IsEditing());
    close_editor();
    ASSERT_FALSE(tree.IsEditing());
    // The second click lands on the cell that is already current, so no change of current cell
    // takes place that could open the editor.
    click_cell(10024);
    EXPECT_EQ(tree.GetEditNode(), row(10024));
    // Four backspaces clear the cell, one more than the three digits it holds in either pass.
    type("\b\b\b\b");
    type(std::to_string(width).c_str());
    key(Qt::Key_Return);
    EXPECT_EQ(project().GetGeometrie()->Getb(), width);
    width += 20;
  }
}

// A layout chosen in its picture dialog after a Calculate is the one kept and calculated: the
// current anchor's refresh no longer selects its overview row, whose calculated input (the old
// layout) took the place of the choice.
// An edge distance of 0 or an emptied cell takes the edge away: the row's tick goes with it at
// once, not when the page is shown again.
TEST_F(MainInputTest, AnEdgeDistanceThatRemovesTheEdgeUnticksItsRow) {
  // Each pass opens a window of its own. The new window is built before the old one is destroyed,
  // because the fixture assigns it over the previous pointer.
  for (const char* typed : {"0", ""}) {
    TFormCustomerAnchorMain& w = Start({QString::fromStdString(BRIMLOW_SAMPLE_PROJECT)});
    ShowPage(Control<QWidget>(w, "tsTableInput"));
    // Gives the plate a left edge to begin with; the two ASSERTs make sure that both the project
    // and the tick have it, so that its removal means something.
    click_check(10007);  // the left edge
    ASSERT_TRUE(project().GetGeometrie()->GetisRandLinks()) << typed;
    ASSERT_EQ(row(10007)->CheckState, csCheckedNormal) << typed;
    click_cell(10007);
    key(Qt::Key_Backspace);
    // Select all and Delete empty the cell however long its content is. The focused widget is
    // looked up again for each key.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_Delete);
    type(typed);
    key(Qt::Key_Return);
    EXPECT_FALSE(project().GetGeometrie()->GetisRandLinks()) << typed;
    EXPECT_EQ(row(10007)->CheckState, csUncheckedNormal) << typed;
    // The value cell must be blank as well, so a typed 0 may not stay on show once the edge is
    // gone.
    EXPECT_EQ(index_of(10007, 1).data().toString(), "") << typed;
  }
}

// Calculates first, so that the overview has rows, and only then picks a layout. The choice has to
// survive the refresh it sets off and mark the project as changed.
TEST_F(MainInputTest, ALayoutChosenAfterCalculateIsKept) {
  TFormCustomerAnchorMain& w = Start({QString::fromStdString(BRIMLOW_SAMPLE_PROJECT)});
  anchormodel::TGeometrie& g = *project().GetGeometrie();
  // Picks a type that differs from the current one, so a lost choice cannot go unnoticed: type 4
  // gives 2, and any other, such as 1, gives 4.
  const uint8_t chosen = g.GetTyp() == 4 ? 2 : 4;
  Control<QAction>(w, "actCalcProject")->trigger();
  ASSERT_GT(
      Control<app_ui::ResultOverviewView>(w, "vstResultOverview")->overviewModel()->rowCount(), 0);
  ShowPage(Control<QWidget>(w, "tsTableInput"));
  WhenModal([&](QWidget* d) {
    auto* form = dynamic_cast<TLanglochForm*>(d);
    ASSERT_NE(form, nullptr);
    // Clicking a picture is both the choice and the end of the dialog, so the lambda needs no OK
    // button.
    QTest::mouseClick(form->Button({chosen, 1}), Qt::LeftButton);
  });
  click_cell(10040);
  EXPECT_EQ(project().GetGeometrie()->GetTyp(), chosen);
  EXPECT_TRUE(project().GetChanged());
}

// Goes through the rows one by one. Each step queues what to do in the dialog, clicks the row, and
// checks the project and the row's tick after the dialog has closed and the click has returned.
TEST_F(MainInputTest, EachRowThatOpensADialogOpensItAndTakesItsAnswer) {
  TFormCustomerAnchorMain& w = StartNew();
  ShowPage(Control<QWidget>(w, "tsTableInput"));
  anchormodel::TGeometrie& g = *project().GetGeometrie();
  anchormodel::TMaterial& m = *project().GetMaterial();

  // Clearance holes: Yes, No, Cancel.
  const struct {
    const char* button;
    bool kept;
  } answers[] = {{"btnNo", false}, {"btnYes", true}, {"btnCancel", true}};
  // The order matters: No clears the setting, Yes sets it, and Cancel comes last so that a kept
  // true can be told from the false that No would give.
  for (const auto& answer : answers) {
    WhenModal([&](QWidget* d) { Click(d, answer.button); });
    click_check(10013);
    EXPECT_EQ(g.GetDurchgangslochOk(), answer.kept) << answer.button;
    EXPECT_EQ(row(10013)->CheckState == csCheckedNormal, answer.kept) << answer.button;
  }

  WhenModal([](QWidget* d) {
    Click(d, "cbFlaechenbewehrung");
    Click(d, "btnOk");
  });
  click_check(10021);
  EXPECT_TRUE(m.GetDicht());
  EXPECT_EQ(row(10021)->CheckState, csCheckedNormal);

  // The starting state is remembered and its opposite expected, because clicking the box flips
  // whatever a new project begins with.
  const bool crack_width = m.GetBewehrungRBO3vorh();
  WhenModal([](QWidget* d) {
    Click(d, "cbRissbreitenbegrenzung");
    Click(d, "btnOk");
  });
  click_check(10022);
  EXPECT_EQ(m.GetBewehrungRBO3vorh(), !crack_width);
  EXPECT_EQ(row(10022)->CheckState == csCheckedNormal, !crack_width);

  WhenModal([](QWidget* d) {
    Click(d, "cbGeradeRandbewehrung");
    Click(d, "cbEngmaschigeAufhaengebewehrung");
    // This dialog's button is named btnOK, while the others here have btnOk; findChild would not
    // match the other spelling.
    Click(d, "btnOK");
  });
  click_check(10043);
  // Both boxes ticked together are stored as the single number 3.
  EXPECT_EQ(m.GetRandbewehrung(), 3);
  EXPECT_EQ(row(10043)->CheckState, csCheckedNormal);

  bool bending_shown = false;
  WhenModal([&](QWidget* d) {
    // Recognises the dialog by a check box it contains and cancels it. The flag is checked
    // outside, so the test also fails if the lambda was never run.
    bending_shown = d->findChild<QCheckBox*>("cbKlemmung") != nullptr;
    Click(d, "btnCancel");
  });
  click_check(10104);
  EXPECT_TRUE(bending_shown);

  // Cleared so that the changed flag checked below can come only from choosing the profile.
  project().SetChanged(false);
  WhenModal([](QWidget* d) {
    auto* family = d->findChild<QComboBox*>("cbProfile");
    ASSERT_NE(family, nullptr);
    // The family is chosen first because it decides which profiles the list offers; the first row
    // is then clicked.
    family->setCurrentIndex(family->findText("HEA"));
    auto* profiles = d->findChild<QTreeView*>("vstProfile");
    ASSERT_NE(profiles, nullptr);
    QTest::mouseClick(profiles->viewport(), Qt::LeftButton, {},
                      profiles->visualRect(profiles->model()->index(0, 0)).center());
    Click(d, "btnOk");
  });
  click_check(10029);
  EXPECT_NE(project().TypAnschlussprofil(), 0);
  // rfind with position 0 tries only the very start, so a result of 0 means that the name begins
  // with "HEA".
  EXPECT_EQ(project().GetAnschlussProfil()->GetTypname().rfind("HEA", 0), 0u);
  // The item recorded as last changed is 10028, not the clicked row 10029; the layout row 10040
  // below likewise records 10011.
  EXPECT_EQ(project().GetLastChangedItem(), 10028);
  EXPECT_TRUE(project().GetChanged());
  EXPECT_EQ(index_of(10029, 1).data().toString().toStdString(),
            project().GetAnschlussProfil()->GetTypname());

  // The layout picture: type 2; its slotted holes go back to none.
  g.SetLanglochvalue(5);
  QString layout_title;
  WhenModal([&](QWidget* d) {
    auto* form = dynamic_cast<TLanglochForm*>(d);
    ASSERT_NE(form, nullptr);
    layout_title = form->windowTitle();
    QTest::mouseClick(form->Button({2, 1}), Qt::LeftButton);
  });
  click_cell(10040);
  EXPECT_EQ(g.GetTyp(), 2);
  EXPECT_EQ(g.GetLanglochvalue(), 0);
  EXPECT_EQ(project().GetLastChangedItem(), 10011);
  EXPECT_FALSE(
      w.Session().GetTrees()->Belastung.IsVisible(row(10119)));  // the plate switch: type 1 only

  // The slotted-hole picture opens the picker in its mode.
  QString langloch_title;
  WhenModal([&](QWidget* d) {
    auto* form = dynamic_cast<TLanglochForm*>(d);
    ASSERT_NE(form, nullptr);
    langloch_title = form->windowTitle();
    // Escape leaves without a choice, so the value must still be 0 afterwards. Comparing the two
    // titles shows that the picker opened in its other mode.
    QTest::keyClick(form, Qt::Key_Escape);
  });
  click_cell(10012);
  EXPECT_FALSE(langloch_title.isEmpty());
  EXPECT_NE(langloch_title, layout_title);
  EXPECT_EQ(g.GetLanglochvalue(), 0);
  EXPECT_TRUE(messages_.empty()) << ::testing::PrintToString(messages_);
}

// Edits on this page do not set the project's changed flag, yet closing must still ask whether to
// save. The test checks both sides of that.
TEST_F(MainInputTest, ProjectInformationIsStoredOnLeavingAndCountsForTheSaveQuestion) {
  TFormCustomerAnchorMain& w = StartNew();
  auto* name =
      Control<QFrame>(w, "PanelProjectLeft")->findChild<QLineEdit*>("edBauvorhabenBezeichnung");
  ASSERT_NE(name, nullptr);
  QTest::mouseClick(name, Qt::LeftButton);
  type("Hall 7");
  // Leaving the field is what stores the text, so the project is looked at only after Tab.
  key(Qt::Key_Tab);
  EXPECT_EQ(project().GetProjektParameter()->GetBauvorhabenBezeichnung(), "Hall 7");
  EXPECT_FALSE(project().GetChanged());  // no check of the input runs for it

  // The report's date: a picked day of its own, or today.
  QDateEdit& date = *Control<QDateEdit>(w, "dtpAufstellerDatum");
  date.setFocus();
  date.setDate(QDate(2003, 4, 5));
  // This 2003 is a kind of date, not the picked year: choosing today's date further down gives
  // 2002.
  EXPECT_EQ(project().GetProjektParameter()->GetPrintDateType(), 2003);
  int year = 0;
  int month = 0;
  int day = 0;
  platform::DecodeDate(project().GetProjektParameter()->GetAufstellerDatum(), year, month, day);
  EXPECT_EQ(QDate(year, month, day), QDate(2003, 4, 5));
  date.setDate(QDate::currentDate());
  EXPECT_EQ(project().GetProjektParameter()->GetPrintDateType(), 2002);

  // Cancel must keep the window open, so close returns false. The answer is used up by this one
  // question, and later questions get the hook's default, OK.
  answers_ = {objectlist::mrCancel};
  EXPECT_FALSE(w.close());
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find(project().GetFileName()), std::string::npos);

  // Shown again from the project.
  Control<QAction>(w, "actCloseProject")->trigger();  // answered with OK: neither Yes nor No
  messages_.clear();
  // No lets the project close without being saved, after which a new project must show the name
  // field blank again.
  answers_ = {objectlist::mrNo};
  Control<QAction>(w, "actCloseProject")->trigger();
  Control<QAction>(w, "actNewProject")->trigger();
  EXPECT_EQ(name->text(), "");
}

// Both switches are first brought to a known state, since the test does not presume how a new
// project sets them.
TEST_F(MainInputTest, TheGraphicPageSwitchesRecentreTheLayoutAndChooseTheLoadRows) {
  TFormCustomerAnchorMain& w = StartNew();
  ShowPage(Control<QWidget>(w, "tsGraphicInput"));
  EXPECT_EQ(Control<app_ui::DuebelTreeView>(w, "vstDuebel")->parentWidget(),
            Control<QFrame>(w, "PanelDataLeft"));
  // PanelDataLeft is one panel shared by two pages. Here it sits on the graphic page, and after
  // the change of page below it must have moved to the table page.
  EXPECT_EQ(Control<QFrame>(w, "PanelDataLeft")->parentWidget(),
            Control<QFrame>(w, "PanelGrafikInputLeft"));
  EXPECT_EQ(Control<QCheckBox>(w, "cbBemessungswerte")->isChecked(),
            project().GetBelastung()->GetBemessungswerte());
  EXPECT_EQ(Control<QCheckBox>(w, "cbBemessungswerte")->text(), "");
  EXPECT_FALSE(Control<QLabel>(w, "lblBemessungswerte")->text().isEmpty());
  EXPECT_FALSE(Control<QLabel>(w, "lblGraphicInputHead")->text().isEmpty());

  // Symmetric: the plate's edge distances become equal again.
  anchormodel::TGeometrie& g = *project().GetGeometrie();
  const bool symmetric = project().GetProjektParameter()->GetSymDuebelanordnung();
  // Switches symmetry off if it was on, so that the later click turns it on and has something to
  // correct.
  if (symmetric)
    QTest::mouseClick(Control<QCheckBox>(w, "cbForceSymDuebelanordnung"), Qt::LeftButton);
  // Makes the two values differ while b1, b2 and b3 still add up to b. With b at 250 and b1 at
  // 100, b2 is 10 and b3 is 140.
  g.Setb2(10);
  g.Setb3(g.Getb() - g.Getb1() - 10);
  QTest::mouseClick(Control<QCheckBox>(w, "cbForceSymDuebelanordnung"), Qt::LeftButton);
  EXPECT_TRUE(project().GetProjektParameter()->GetSymDuebelanordnung());
  EXPECT_EQ(g.Getb2(), g.Getb3());
  EXPECT_EQ(project().GetLastChangedItem(), 10102);

  // Makes sure the box is ticked, so that the next click is certain to switch it off.
  if (!Control<QCheckBox>(w, "cbBemessungswerte")->isChecked())
    QTest::mouseClick(Control<QCheckBox>(w, "cbBemessungswerte"), Qt::LeftButton);
  QTest::mouseClick(Control<QCheckBox>(w, "cbBemessungswerte"), Qt::LeftButton);
  EXPECT_FALSE(project().GetBelastung()->GetBemessungswerte());
  ShowPage(Control<QWidget>(w, "tsTableInput"));
  EXPECT_EQ(Control<QFrame>(w, "PanelDataLeft")->parentWidget(),
            Control<QFrame>(w, "PanelTableInputLeft"));
  // With the switch off, row 10079 must be shown and row 10033 hidden. isRowHidden needs the
  // parent as well, because row numbers count within their parent only.
  EXPECT_FALSE(Control<app_ui::InputTreeView>(w, "vstInputBelastung")
                   ->isRowHidden(index_of(10079, 0).row(), index_of(10079, 0).parent()));
  EXPECT_TRUE(Control<app_ui::InputTreeView>(w, "vstInputBelastung")
                  ->isRowHidden(index_of(10033, 0).row(), index_of(10033, 0).parent()));
}

// Saves while an editor is still open. The action has to take over the pending value before it
// writes, or 180 would be missing from both the project and the file.
TEST_F(MainInputTest, SaveAsWritesTheTypedValueAndCaptionsTheWindowWithTheNewName) {
  TFormCustomerAnchorMain& w = StartNew();
  ShowPage(Control<QWidget>(w, "tsTableInput"));
  click_cell(10045);
  type("180");  // still being typed when Save as runs
  save_pick_ = folder_.str() + "/a.prx";
  Control<QAction>(w, "actSaveProjectAs")->trigger();
  EXPECT_EQ(project().GetGeometrie()->GetDicke(), 180);
  EXPECT_TRUE(messages_.empty());  // a new file: no overwrite question
  EXPECT_EQ(w.windowTitle(), "a.prx - Brimlow Seltra 1.2");
  // The platform adds the display name to a title that differs from it.
  EXPECT_EQ(QApplication::applicationDisplayName(), w.windowTitle());
  // Loads the file into a separate project, so the value is proved to be on disk and not just in
  // the window's memory.
  anchormodel::TParameters saved;
  ASSERT_TRUE(saved.LoadProject(*save_pick_));
  EXPECT_EQ(saved.GetGeometrie()->GetDicke(), 180);
}

// Opens the sample through the command-line argument rather than a dialog, then expects a
// calculation without messages, with exactly one rejected anchor and results from both methods.
TEST_F(MainInputTest, TheSampleProjectOpensAndCalculatesAsPromised) {
  const std::string sample = std::string(BRIMLOW_SAMPLE_PROJECT);
  ASSERT_TRUE(std::filesystem::exists(sample));
  TFormCustomerAnchorMain& w = Start({QString::fromStdString(sample)});
  EXPECT_EQ(w.windowTitle(), "Sample.prx - Brimlow Seltra 1.2");
  EXPECT_FALSE(project().GetProjektParameter()->GetBauvorhabenBezeichnung().empty());
  EXPECT_FALSE(project().GetProjektParameter()->GetAufstellerFirma().empty());
  auto* name =
      Control<QFrame>(w, "PanelProjectLeft")->findChild<QLineEdit*>("edBauvorhabenBezeichnung");
  EXPECT_EQ(name->text().toStdString(),
            project().GetProjektParameter()->GetBauvorhabenBezeichnung());
  ASSERT_TRUE(Control<QAction>(w, "actCalcProject")->isEnabled());
  Control<QAction>(w, "actCalcProject")->trigger();
  EXPECT_TRUE(messages_.empty()) << ::testing::PrintToString(messages_);
  std::set<int32_t> methods;
  int rejected = 0;
  QAbstractItemModel& model =
      *Control<app_ui::ResultOverviewView>(w, "vstResultOverview")->overviewModel();
  for (int r = 0; r < model.rowCount(); ++r) {
    if (!model.index(r, 5).data().toString().endsWith(" %")) ++rejected;
  }
  for (int32_t i = 0; i < project().GetErgebnisList()->GetCount(); ++i) {
    methods.insert(project().GetErgebnisList()->Get(i)->GetTypID());
  }
  EXPECT_EQ(rejected, 1) << ::testing::PrintToString(OverviewRows());
  EXPECT_EQ(methods,
            (std::set<int32_t>{anchormodel::kTypIdDuebel, anchormodel::kTypIdDuebelTR029}));
}

TEST_F(MainInputTest, ThePicturesTheWindowShowsAreItsOwn) {
  TFormCustomerAnchorMain& w = StartNew();
  // The expected pictures are built here with the same helpers and compared as images with what
  // the widgets show.
  anchormodel::ImageList icons = MainIcons(TFormCustomerAnchorMain::kIconCount);
  anchormodel::RemaskImageList(&icons);
  for (int index : {10, 11, 12, 13, 14, 15, 17, 18, 19, 21, 28, 30, 39}) {
    EXPECT_FALSE(icons[index].isNull()) << index;
  }
  // The verdicts 10, 12 and 13 differ from each other.
  EXPECT_NE(icons[10].toImage(), icons[12].toImage());
  EXPECT_NE(icons[12].toImage(), icons[13].toImage());
  // The language button shows a flag of the toolbar's own list, not a verdict.
  const anchormodel::ImageList flags = ToolbarIcons();
  // Both sides are drawn through QIcon at 16 by 16, so any scaling is the same and the images can
  // be compared directly.
  EXPECT_EQ(Control<QToolButton>(w, "tbSprachauswahl")->icon().pixmap(16, 16).toImage(),
            QIcon(flags[10]).pixmap(16, 16).toImage());
  // Index 10 exists in both lists. Unless the two pictures differed, the comparison before this
  // would not show which list the button uses.
  EXPECT_NE(flags[10].toImage(), icons[10].toImage());
  auto* date_icon =
      Control<QFrame>(w, "PanelProjectLeft")->findChild<QLabel*>("imgAufstellerDatum");
  ASSERT_NE(date_icon, nullptr);
  EXPECT_EQ(date_icon->pixmap().toImage(), icons[14].toImage());
  EXPECT_FALSE(Control<QLabel>(w, "lblProjectInfoHead")->text().isEmpty());
}

// Damages a copy of the installation in a different way for each case. Each time the start must
// give exactly one message, hide the pages and leave Exit as the one usable action.
TEST_F(MainInputTest, ABrokenInstallationLeavesOnlyExit) {
  const std::string shared = folder_.str() + "/shared";
  // Points this test at a folder inside its own temporary one, so the damage is done to a copy and
  // not to the sample that other tests read.
  const platform_test::ScopedEnv own_shared("BRIMLOW_SHARED_DIR", shared);
  struct Case {
    const char* name;
    // Run on a fresh copy, just before the window is opened.
    std::function<void()> spoil;
    std::string message;
  };
  // The paths are worked out once, before the first copy exists. They hold for each case because
  // the copies all go to the same folder.
  const std::string data = platform::DataFolderIn(shared);
  const std::string profiles = platform::DataFilePath(data, platform::DataFile::kSteelProfiles);
  const std::string anchors = platform::DataFilePath(data, platform::DataFile::kAnchors);
  const std::string ranges = platform::DataFilePath(data, platform::DataFile::kProductRanges);
  // For a damaged file the expected text is a fixed message, a line break and the file's path, so
  // the right file has to be named and not just a failure reported.
  const Case cases[] = {
      {"empty", [&] { std::filesystem::remove_all(shared); }, kNoLanguageMessage},
      {"garbage profiles",
       [&] { std::ofstream(profiles, std::ios::binary | std::ios::trunc) << "garbage"; },
       std::string(kNoDatabaseMessage) + "\n" + profiles},
      {"truncated anchors", [&] { std::filesystem::resize_file(anchors, 40); },
       std::string(kNoDatabaseMessage) + "\n" + anchors},
      // The product ranges are loaded before the window, yet fail the start the same way.
      {"garbage product ranges",
       [&] { std::ofstream(ranges, std::ios::binary | std::ios::trunc) << "garbage"; },
       std::string(kNoDatabaseMessage) + "\n" + ranges},
      {"truncated product ranges", [&] { std::filesystem::resize_file(ranges, 40); },
       std::string(kNoDatabaseMessage) + "\n" + ranges},
      // The first language library cut short: before, the loader died on its missing pages.
      {"truncated Brimlow.de_DE.so",
       [&] { std::filesystem::resize_file(shared + "/dll/Brimlow.de_DE.so", 30000); },
       std::string(kBrokenLanguageMessage) + "\n" + shared + "/dll/Brimlow.de_DE.so"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears away the previous case's damage. It is also needed for the copy, which reports an
    // error on files that already exist.
    std::filesystem::remove_all(shared);
    std::filesystem::copy(BRIMLOW_SAMPLE_SHARED_DIR, shared,
                          std::filesystem::copy_options::recursive);
    c.spoil();
    // Cleared before opening, because the start-up message is what is checked. For the same reason
    // OpenShown is called here and not Start, which would clear it.
    messages_.clear();
    int opened = 0;
    TFormCustomerAnchorMain& w = OpenShown();
    // Counts the calls of the open dialog; the count must stay 0 through the shortcut and the
    // triggers below.
    w.SetOpenDialogProc([&](const std::string&) {
      ++opened;
      return std::nullopt;
    });
    EXPECT_EQ(messages_, std::vector<std::string>{c.message});
    for (int i = 0; i < Control<QTabWidget>(w, "PageControlMain")->count(); ++i) {
      EXPECT_FALSE(Control<QTabWidget>(w, "PageControlMain")->isTabVisible(i)) << i;
    }
    EXPECT_FALSE(Control<QTabWidget>(w, "PageControlMain")->tabBar()->isVisible());
    // Walks through the window's actions as they are found, so one added later is covered without
    // being listed here.
    for (QAction* action : w.findChildren<QAction*>()) {
      if (action == Control<QAction>(w, "actExitProgram")) continue;
      EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
      EXPECT_FALSE(action->isVisible()) << action->objectName().toStdString();
    }
    EXPECT_FALSE(Control<QToolButton>(w, "btnNewProject")->isVisible());
    // Tries the shortcut as well as the actions themselves, since hiding a button would not by
    // itself stop either. No dialog and no second message may result.
    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
    Control<QAction>(w, "actOpenProject")->trigger();
    Control<QAction>(w, "actNewProject")->trigger();
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(messages_.size(), 1u);

    QToolButton* exit =
        qobject_cast<QToolButton*>(Control<QToolBar>(w, "ToolBarMain")
                                       ->widgetForAction(Control<QAction>(w, "actExitProgram")));
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->text(), "Exit");
    EXPECT_TRUE(exit->isEnabled());
    QTest::mouseClick(exit, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    // Leaving after a failed start must not write a settings file.
    EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
    // Destroys the window before the next pass deletes the folder it was started from.
    window_.reset();
  }
}

}  // namespace
}  // namespace app
