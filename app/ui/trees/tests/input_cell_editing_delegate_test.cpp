// The in-place editors typed into like a user does, offscreen, over the real input tree views
// side by side in one window: the editor a click opens, the keystrokes it takes, Return,
// Escape, Tab and clicks elsewhere, the move into the other tree and the list of choices.

#include "app/ui/trees/input_cell_editing_delegate.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "anchormodel/ui/tests/application_fixture.h"
#include "app/trees/tests/input_tree_fixture.h"
#include "app/ui/edit_checks/number_edit_widget.h"
#include "app/ui/trees/input_tree_model.h"
#include "app/ui/trees/input_tree_view.h"

namespace app_ui {
namespace {

// Puts both input tree views, each with its own editing delegate, into one active window so that
// keystrokes travel through Qt's focus widget. The tests name a row by its id; tree_of decides
// which view and delegate it belongs to, click_cell opens the editor, and type and key feed
// whatever widget holds the focus at that moment. Results are then read from the model objects,
// the project and the trees' edit state. The application has to exist before the window and has to
// outlive it, which fixes the order in the constructor and the destructor.
class InputCellEditorTest : public app::test_support::InputTreeFixture {
 protected:
  InputCellEditorTest() {
    // QApplication keeps references to argc and argv for its whole life, so they are static and
    // not locals of the constructor.
    static int argc = 1;
    static char name[] = "app_ui_tests";
    static char* argv[] = {name, nullptr};
    application_ = std::make_unique<QApplication>(argc, argv);
    window_ = std::make_unique<QWidget>();
    auto* layout = new QHBoxLayout(window_.get());
    // The window is the parent and owner of the view; the raw pointers kept in the fixture own
    // nothing.
    geometrie_view_ = new InputTreeView(geometrie_, *handler_, window_.get());
    belastung_view_ = new InputTreeView(belastung_, *handler_, window_.get());
    layout->addWidget(geometrie_view_);
    layout->addWidget(belastung_view_);
    geometrie_editors_ = new InputCellEditingDelegate(*geometrie_view_);
    belastung_editors_ = new InputCellEditingDelegate(*belastung_view_);
    build();
    // Clears the flag after the set-up, so a later GetChanged() of true can come from the edit
    // under test.
    project_->SetChanged(false);
    window_->resize(760, 900);
    window_->show();
    window_->activateWindow();
    // Without an active window QApplication::focusWidget() is null, and type and key would have no
    // widget to send to.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }
  ~InputCellEditorTest() override {
    // Widgets must be gone before the application ends; this also frees both views while the trees
    // and the handler of the base class still exist.
    window_.reset();
    anchormodel_test::EndApplication(application_);
  }

  InputTreeView& view_of(int32_t RowId) {
    return &tree_of(RowId) == &geometrie_ ? *geometrie_view_ : *belastung_view_;
  }
  InputCellEditingDelegate& editors_of(int32_t RowId) {
    return &tree_of(RowId) == &geometrie_ ? *geometrie_editors_ : *belastung_editors_;
  }
  QRect cell(int32_t RowId, int Column = 1) {
    InputTreeView& view = view_of(RowId);
    // The rectangle is in viewport coordinates, which is why the clicks go to the viewport and not
    // to the view.
    return view.visualRect(view.inputModel()->indexOf(row(RowId), Column));
  }
  void click_cell(int32_t RowId, int Column = 1) {
    QTest::mouseClick(view_of(RowId).viewport(), Qt::LeftButton, {}, cell(RowId, Column).center());
  }
  // The open number edit of the tree that holds the row.
  QLineEdit* number_edit(int32_t RowId) {
    // Null both when no editor is open and when the open one is a combo box, so tests check it
    // before use.
    return qobject_cast<QLineEdit*>(editors_of(RowId).editorWidget());
  }
  // Types into the widget with the keyboard focus.
  void type(const char* Text) { QTest::keyClicks(QApplication::focusWidget(), Text); }
  void key(Qt::Key Key) { QTest::keyClick(QApplication::focusWidget(), Key); }

  std::unique_ptr<QApplication> application_;
  std::unique_ptr<QWidget> window_;
  InputTreeView* geometrie_view_ = nullptr;
  InputTreeView* belastung_view_ = nullptr;
  InputCellEditingDelegate* geometrie_editors_ = nullptr;
  InputCellEditingDelegate* belastung_editors_ = nullptr;
};

TEST_F(InputCellEditorTest, AClickOpensANumberEditThatTakesOnlyWhatFits) {
  click_cell(10030);  // ey, from -5000 to 5000
  QLineEdit* edit = number_edit(10030);
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(edit->isVisible());
  EXPECT_TRUE(edit->hasFocus());
  EXPECT_EQ(edit->text(), "0");
  EXPECT_EQ(edit->geometry(), cell(10030));
  EXPECT_NE(dynamic_cast<NumberEditWidget*>(edit), nullptr);

  // Typed key by key over the opening 0: -6, then x is refused, then -60 and -600; one more zero
  // would give -6000, below the lower limit of -5000.
  type("-6x000");  // the x and the last zero do not fit
  EXPECT_EQ(edit->text(), "-600");
  key(Qt::Key_Return);
  EXPECT_EQ(geometrie().Getey(), -600);
  EXPECT_EQ(project_->GetLastChangedItem(), 10030);
  EXPECT_TRUE(project_->GetChanged());
  // The edit went on to ez.
  QLineEdit* next = number_edit(10031);
  ASSERT_NE(next, nullptr);
  // Compares addresses only; the old edit is not read again once Return has closed it.
  EXPECT_NE(next, edit);
  EXPECT_TRUE(next->hasFocus());
  EXPECT_EQ(belastung_.GetEditNode(), row(10031));
  EXPECT_EQ(shown(10030), true);
  EXPECT_EQ(belastung_view_->inputModel()->indexOf(row(10030), 1).data().toString(), "-600");
}

TEST_F(InputCellEditorTest, ADecimalLoadIsStoredInNewtonWithItsSign) {
  click_cell(10034);
  type("-2,5");
  EXPECT_EQ(number_edit(10034)->text(), "-2,5");
  key(Qt::Key_Enter);
  // The cell takes kN with a decimal comma and the model holds N: -2,5 becomes -2.5 * 1000 =
  // -2500.
  EXPECT_DOUBLE_EQ(belastung().GetN(), -2500);
  EXPECT_EQ(project_->GetPosLasten()->GetNd(), -1);
  EXPECT_EQ(belastung_.GetEditNode(), row(10035));
}

TEST_F(InputCellEditorTest, EscapeWritesNothingAndGivesTheFocusBackToTheTree) {
  geometrie().SetDicke(250);
  reinit();
  click_cell(10045);
  // A QPointer turns null when its widget is destroyed, so the deletion can be observed without
  // touching freed memory.
  QPointer<QWidget> edit = geometrie_editors_->editorWidget();
  type("999");
  key(Qt::Key_Escape);
  EXPECT_EQ(geometrie().GetDicke(), 250);
  EXPECT_FALSE(project_->GetChanged());
  EXPECT_FALSE(geometrie_.IsEditing());
  // The delegate lets go of the editor at once, although the widget itself lives until its
  // deferred deletion is delivered.
  EXPECT_EQ(geometrie_editors_->editorWidget(), nullptr);
  EXPECT_TRUE(geometrie_view_->hasFocus());
  // The editor goes once the event it handled is done.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(edit.isNull());
}

TEST_F(InputCellEditorTest, AViewFreedWithAnEditorOpenTakesItsEditorsAlong) {
  click_cell(10045);
  QPointer<QWidget> edit = geometrie_editors_->editorWidget();
  ASSERT_FALSE(edit.isNull());
  type("321");
  // Deleting a child widget also takes it out of its parent, so the window does not delete the
  // view a second time.
  delete geometrie_view_;
  geometrie_view_ = nullptr;
  EXPECT_TRUE(edit.isNull());
}

TEST_F(InputCellEditorTest, LeavingTheCellWritesTheValue) {
  // By a click on another row.
  click_cell(10045);
  type("321");
  // The caption cell of a group row opens no editor, so the old one must close without a new one
  // taking its place.
  click_cell(10001, 0);
  EXPECT_EQ(geometrie().GetDicke(), 321);
  EXPECT_FALSE(geometrie_.IsEditing());
  EXPECT_EQ(geometrie_editors_->editorWidget(), nullptr);

  // By Tab.
  click_cell(10045);
  type("55");
  key(Qt::Key_Tab);
  EXPECT_EQ(geometrie().GetDicke(), 55);
  EXPECT_FALSE(geometrie_.IsEditing());

  // By a click into the other tree.
  click_cell(10113);
  type("120");
  // The two trees have separate delegates: the click has to end the edit in one and begin an edit
  // in the other.
  click_cell(10024);
  EXPECT_EQ(geometrie().GetCustomHef(), 120);
  EXPECT_FALSE(geometrie_.IsEditing());
  EXPECT_EQ(belastung_.GetEditNode(), row(10024));
}

TEST_F(InputCellEditorTest, ReturnInTheLastLoadRowGoesOnToTheConcreteClass) {
  click_cell(10116);
  type("60");
  key(Qt::Key_Return);
  EXPECT_EQ(belastung().GetTemperaturLong(), 60);
  EXPECT_FALSE(belastung_.IsEditing());
  EXPECT_EQ(belastung_editors_->editorWidget(), nullptr);
  // The next input after the last load row lies in the other tree and is a choice, so the cast is
  // to a combo box.
  auto* choice = qobject_cast<QComboBox*>(geometrie_editors_->editorWidget());
  ASSERT_NE(choice, nullptr);
  EXPECT_TRUE(choice->hasFocus());
  EXPECT_EQ(choice->currentText(), "C20/25");
  EXPECT_EQ(choice->count(), 7);

  // Up goes back to the last row of the loads tree.
  key(Qt::Key_Up);
  // With the list closed, Up moves between rows and leaves the choice alone.
  EXPECT_EQ(belastung_.GetEditNode(), row(10116));
  ASSERT_NE(number_edit(10116), nullptr);
  EXPECT_EQ(number_edit(10116)->text(), "60");
}

TEST_F(InputCellEditorTest, TheOpenListTakesTheArrowsAndAChoiceIsWrittenAtOnce) {
  click_cell(10002);
  auto* choice = qobject_cast<QComboBox*>(geometrie_editors_->editorWidget());
  ASSERT_NE(choice, nullptr);
  choice->showPopup();
  ASSERT_TRUE(choice->view()->isVisible());
  // The keys go straight to the list, because the open popup and not the combo box handles them.
  // Down, Down, Up is one step down in all: from C20/25 to C25/30.
  QTest::keyClick(choice->view(), Qt::Key_Down);
  QTest::keyClick(choice->view(), Qt::Key_Down);
  QTest::keyClick(choice->view(), Qt::Key_Up);
  EXPECT_EQ(geometrie_.GetEditNode(), row(10002));  // still the same row
  QTest::keyClick(choice->view(), Qt::Key_Return);
  EXPECT_EQ(material().GetBaustoffguete(), "C25/30");
  EXPECT_EQ(project_->GetLastChangedItem(), 10002);
  EXPECT_TRUE(project_->GetChanged());
  EXPECT_FALSE(geometrie_.IsEditing());
  EXPECT_EQ(geometrie_editors_->editorWidget(), nullptr);
}

TEST_F(InputCellEditorTest, AClickOnTheConcreteClassOpensItsList) {
  // A simulated click carries its own position, so the real pointer is placed on the cell as well,
  // for code that asks QCursor.
  QCursor::setPos(geometrie_view_->viewport()->mapToGlobal(cell(10002).center()));
  click_cell(10002);
  auto* choice = qobject_cast<QComboBox*>(geometrie_editors_->editorWidget());
  ASSERT_NE(choice, nullptr);
  EXPECT_TRUE(choice->view()->isVisible());
  choice->hidePopup();
}

}  // namespace
}  // namespace app_ui
