// The project keys pressed in a working window: the window shown and active, a project of the
// test's own open, the keyboard focus where the user's work left it (an input tree, the anchor
// tree, a project-information field), the keys going to that widget.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "anchormodel/datenformat.h"
#include "anchormodel/project_container.h"
#include "app/ui/session/tests/anchor_main_form_sample_fixture.h"

namespace app {
namespace {

constexpr int32_t kThicknessRow = 10045;  // the geometry tree's member thickness

class MainShortcutsTest : public test_support::SampleWindowTest {
 protected:
  // The sample project copied to the test's folder and opened from there, the table input's
  // page shown, the file dialogs answered by the test.
  TFormCustomerAnchorMain& StartWorking() {
    std::filesystem::copy_file(BRIMLOW_SAMPLE_PROJECT, own_);
    TFormCustomerAnchorMain& w = OpenShown({QString::fromStdString(own_)});
    Activate();
    w.SetSaveDialogProc([this](const std::string& Title, const std::string&) {
      dialogs_.push_back(Title);
      return save_pick_;
    });
    ShowPage(Control<QWidget>(w, "tsTableInput"));
    messages_.clear();
    return w;
  }
  // Keys pressed where the keyboard focus is, which must lie in the window.
  void Press(QKeyCombination Keys) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    ASSERT_EQ(focus->window(), window_.get()) << focus->objectName().toStdString();
    QTest::keyClick(focus, Keys.key(), Keys.keyboardModifiers());
  }
  // The member thickness typed into the geometry tree and confirmed: the project is changed
  // and the focus stays in the tree.
  void TypeThickness(const char* Value) {
    ASSERT_NO_FATAL_FAILURE(StartTyping(true, kThicknessRow, Value));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(window_->Session().HasUnsavedChanges());
  }
  bool OnStartPage() const {
    return Control<QTabWidget>(*window_, "PageControlMain")->currentWidget() ==
           Control<QWidget>(*window_, "tsIntro");
  }
  static double ThicknessIn(const std::string& File) {
    anchormodel::TParameters project;
    EXPECT_TRUE(project.LoadProject(File)) << File;
    return project.GetGeometrie()->GetDicke();
  }

  std::string own_ = folder_.str() + "/hall.prx";
  std::vector<std::string> dialogs_;
  std::optional<std::string> save_pick_;
};

TEST_F(MainShortcutsTest, CtrlSSavesTheProjectUnderItsNameAfterTheOverwriteQuestion) {
  StartWorking();
  ASSERT_NE(ThicknessIn(own_), 333);
  ASSERT_NO_FATAL_FAILURE(TypeThickness("333"));
  answers_ = {objectlist::mrYes};
  Press(Qt::CTRL | Qt::Key_S);
  EXPECT_TRUE(dialogs_.empty());
  EXPECT_EQ(messages_, std::vector<std::string>{"Die Datei " + own_ +
                                                " besteht bereits. Möchten Sie die bestehende "
                                                "Datei ersetzen?"});
  EXPECT_EQ(ThicknessIn(own_), 333);
  EXPECT_FALSE(window_->Session().HasUnsavedChanges());
}

TEST_F(MainShortcutsTest, CtrlShiftSSavesTheProjectUnderTheNameTheDialogGives) {
  TFormCustomerAnchorMain& w = StartWorking();
  ClickAnchor(Anchor(true));
  ASSERT_EQ(QApplication::focusWidget(), Control<QWidget>(w, "vstDuebel"));
  save_pick_ = folder_.str() + "/copy.prx";
  Press(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
  EXPECT_EQ(dialogs_, std::vector<std::string>{"Speichern unter"});
  EXPECT_TRUE(messages_.empty());  // a new file: no overwrite question
  EXPECT_TRUE(std::filesystem::exists(*save_pick_));
  EXPECT_EQ(w.windowTitle(), "copy.prx - Brimlow Seltra 1.2");
  EXPECT_EQ(ShownFileName(w), *save_pick_);
}

// The focus in a project-information field with a name still being typed: the close asks
// about it, and No closes the project.
TEST_F(MainShortcutsTest, CtrlWClosesTheProjectAfterTheSaveQuestion) {
  TFormCustomerAnchorMain& w = StartWorking();
  ShowPage(Control<QWidget>(w, "tsProjectInfo"));
  auto* name =
      Control<QFrame>(w, "PanelProjectLeft")->findChild<QLineEdit*>("edBauvorhabenBezeichnung");
  ASSERT_NE(name, nullptr);
  QTest::mouseClick(name, Qt::LeftButton);
  QTest::keyClicks(name, "Hall 7");
  ASSERT_EQ(QApplication::focusWidget(), name);
  answers_ = {objectlist::mrNo};
  Press(Qt::CTRL | Qt::Key_W);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find(own_), std::string::npos) << messages_[0];
  EXPECT_TRUE(OnStartPage());
  EXPECT_EQ(w.windowTitle(), "Brimlow Seltra 1.2");
}

// Ctrl+Q is the close request: Cancel at the save question keeps the window, No closes it.
TEST_F(MainShortcutsTest, CtrlQClosesTheWindowUnlessTheSaveQuestionIsCancelled) {
  TFormCustomerAnchorMain& w = StartWorking();
  ASSERT_NO_FATAL_FAILURE(TypeThickness("333"));
  // A click on the loads tree's first row moves the focus there.
  auto& loads = *Control<app_ui::InputTreeView>(w, "vstInputBelastung");
  QTest::mouseClick(loads.viewport(), Qt::LeftButton, {},
                    loads.visualRect(loads.model()->index(0, 0)).center());
  ASSERT_EQ(QApplication::focusWidget(), &loads);
  answers_ = {objectlist::mrCancel};
  Press(Qt::CTRL | Qt::Key_Q);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(project().GetGeometrie()->GetDicke(), 333);

  messages_.clear();
  answers_ = {objectlist::mrNo};
  Press(Qt::CTRL | Qt::Key_Q);
  EXPECT_EQ(messages_.size(), 1u);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(ThicknessIn(own_), ThicknessIn(BRIMLOW_SAMPLE_PROJECT));  // not saved
}

}  // namespace
}  // namespace app
