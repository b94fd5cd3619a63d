// The save dialog the user sees, Qt's own file dialog, opened by the toolbar's save buttons: a
// name typed without the suffix is saved as a project file, and a file of that name already
// there is replaced only after the window's overwrite question.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "anchormodel/datenformat.h"
#include "anchormodel/project_container.h"
#include "app/ui/session/tests/anchor_main_form_fixture.h"

namespace app {
namespace {

class MainSaveDialogTest : public test_support::AnchorMainFormTest {
 protected:
  // The platform may offer a file dialog of its own, which no test can drive.
  MainSaveDialogTest() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true); }
  ~MainSaveDialogTest() override {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, native_dialogs_were_off_);
  }

  // A new project with a member thickness of its own.
  TFormCustomerAnchorMain& StartNew() {
    TFormCustomerAnchorMain& w = OpenShown();
    Control<QAction>(w, "actNewProject")->trigger();
    w.Parameter()->GetGeometrie()->SetDicke(333);
    messages_.clear();
    return w;
  }
  // Clicks the toolbar button of the save action named Action and, in the file dialog it opens,
  // goes to the test's folder, types Name and confirms it with Return. Answers the dialog's
  // title; empty when none showed.
  std::string SaveThroughTheDialog(const char* Action, const std::string& Name) {
    std::string title;
    QWidget* button = Control<QToolBar>(*window_, "ToolBarMain")
                          ->widgetForAction(Control<QAction>(*window_, Action));
    EXPECT_NE(button, nullptr);
    const bool shown = test_support::WithModalDialog<QFileDialog>(
        [&] { QTest::mouseClick(button, Qt::LeftButton); },
        [&](QFileDialog& dialog) {
          title = dialog.windowTitle().toStdString();
          auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
          if (name != nullptr) {
            dialog.setDirectory(QString::fromStdString(folder_.str()));
            name->selectAll();
            QTest::keyClicks(name, QString::fromStdString(Name));
            QTest::keyClick(name, Qt::Key_Return);
          }
          if (dialog.isVisible()) {
            ADD_FAILURE() << "the dialog took no name";
            dialog.reject();
          }
        });
    EXPECT_TRUE(shown);
    return title;
  }
  std::string Path(const std::string& Name) const { return folder_.str() + "/" + Name; }
  static std::string Content(const std::string& File) {
    std::ifstream in(File, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  bool native_dialogs_were_off_ = QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs);
};

TEST_F(MainSaveDialogTest, ANameTypedWithoutTheSuffixIsSavedAsAProjectFile) {
  TFormCustomerAnchorMain& w = StartNew();
  // A project never saved: the save button asks for the name.
  EXPECT_EQ(SaveThroughTheDialog("actSaveProject", "Halle 7"), "Speichern");
  EXPECT_TRUE(messages_.empty());  // a new file: no overwrite question
  EXPECT_FALSE(std::filesystem::exists(Path("Halle 7")));
  anchormodel::TParameters saved;
  ASSERT_TRUE(saved.LoadProject(Path("Halle 7.prx")));
  EXPECT_EQ(saved.GetGeometrie()->GetDicke(), 333);
  EXPECT_EQ(w.windowTitle(), "Halle 7.prx - Brimlow Seltra 1.2");
  EXPECT_EQ(w.Parameter()->GetFileName(), Path("Halle 7.prx"));
}

// The name typed without its suffix names a file that is there: the question names it, and
// only Yes replaces it.
TEST_F(MainSaveDialogTest, AnExistingFileIsReplacedOnlyAfterTheOverwriteQuestion) {
  struct Case {
    int32_t answer;
    bool replaced;
  };
  const Case cases[] = {{objectlist::mrNo, false}, {objectlist::mrYes, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    const std::string there = WriteProject("hall.prx");
    const std::string before = Content(there);
    StartNew();
    answers_ = {c.answer};
    EXPECT_EQ(SaveThroughTheDialog("actSaveProjectAs", "hall"), "Speichern unter");
    EXPECT_EQ(messages_, std::vector<std::string>{"Die Datei " + there +
                                                  " besteht bereits. Möchten Sie die "
                                                  "bestehende Datei ersetzen?"});
    EXPECT_EQ(Content(there) != before, c.replaced);
    anchormodel::TParameters saved;
    ASSERT_TRUE(saved.LoadProject(there));
    EXPECT_EQ(saved.GetGeometrie()->GetDicke() == 333, c.replaced);
    window_.reset();
  }
}

}  // namespace
}  // namespace app
