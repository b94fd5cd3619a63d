// Nothing the user typed or chose is lost without the save question, offscreen, over the sample
// installation: a value still being typed into an input cell or a project-information field
// when New, Open or Close runs belongs to the project shown and makes the question due; a chosen
// product range counts for it; a failed save under the question leaves the project as it was.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <fstream>
#include <optional>
#include <string>

#include "anchormodel/datenformat.h"
#include "anchormodel/project_container.h"
#include "app/ui/session/tests/anchor_main_form_sample_fixture.h"

namespace app {
namespace {

constexpr int32_t kItemDicke = 10045;  // the member thickness

class MainSaveQuestionTest : public test_support::SampleWindowTest {
 protected:
  // A new project, the file dialogs answered by the test.
  TFormCustomerAnchorMain& StartNew() {
    TFormCustomerAnchorMain& w = OpenShown();
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    w.SetOpenDialogProc([this](const std::string&) { return open_pick_; });
    w.SetSaveDialogProc([this](const std::string&, const std::string&) { return save_pick_; });
    Control<QAction>(w, "actNewProject")->trigger();
    messages_.clear();
    return w;
  }
  bool OnStartPage() const {
    return Control<QTabWidget>(*window_, "PageControlMain")->currentWidget() ==
           Control<QWidget>(*window_, "tsIntro");
  }

  std::optional<std::string> open_pick_;
  std::optional<std::string> save_pick_;
};

// The editor left open, the action runs: Cancel keeps the typed value in the project shown, No
// lets the next project (or the start page) come without it.
TEST_F(MainSaveQuestionTest, AValueStillBeingTypedBelongsToTheProjectShownAndIsAskedFor) {
  enum class Act { New, Open, Close };
  enum class Editor { Cell, ProjectInfo };
  struct Case {
    Act act;
    Editor editor;
  };
  const Case cases[] = {{Act::New, Editor::Cell},   {Act::New, Editor::ProjectInfo},
                        {Act::Open, Editor::Cell},  {Act::Open, Editor::ProjectInfo},
                        {Act::Close, Editor::Cell}, {Act::Close, Editor::ProjectInfo}};
  open_pick_ = WriteProject("hall.prx");
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "act " << static_cast<int>(c.act) << ", editor " << static_cast<int>(c.editor));
    TFormCustomerAnchorMain& w = StartNew();
    const std::string untitled = project().GetFileName();
    const auto holds_typed = [&] {
      return c.editor == Editor::Cell
                 ? project().GetGeometrie()->GetDicke() == 333
                 : project().GetProjektParameter()->GetBauvorhabenBezeichnung() == "Hall 7";
    };
    if (c.editor == Editor::Cell) {
      ShowPage(Control<QWidget>(w, "tsTableInput"));
      ASSERT_NO_FATAL_FAILURE(StartTyping(true, kItemDicke, "333"));
    } else {
      auto* name =
          Control<QFrame>(w, "PanelProjectLeft")->findChild<QLineEdit*>("edBauvorhabenBezeichnung");
      ASSERT_NE(name, nullptr);
      QTest::mouseClick(name, Qt::LeftButton);
      QTest::keyClicks(name, "Hall 7");
    }
    ASSERT_FALSE(holds_typed());  // not confirmed yet
    const auto act = [&] {
      switch (c.act) {
        case Act::New:
          Control<QAction>(w, "actNewProject")->trigger();
          break;
        case Act::Open:
          Control<QAction>(w, "actOpenProject")->trigger();
          break;
        case Act::Close:
          Control<QAction>(w, "actCloseProject")->trigger();
          break;
      }
    };

    answers_ = {objectlist::mrCancel};
    act();
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_NE(messages_[0].find(untitled), std::string::npos) << messages_[0];
    EXPECT_TRUE(holds_typed());
    EXPECT_EQ(project().GetFileName(), untitled);
    EXPECT_FALSE(OnStartPage());

    messages_.clear();
    answers_ = {objectlist::mrNo};
    act();
    EXPECT_EQ(messages_.size(), 1u);
    EXPECT_FALSE(holds_typed());
    EXPECT_FALSE(w.Session().HasUnsavedChanges());
    EXPECT_EQ(OnStartPage(), c.act == Act::Close);
    if (c.act == Act::Open) {
      EXPECT_EQ(project().GetFileName(), *open_pick_);
    }
    window_.reset();
  }
}

TEST_F(MainSaveQuestionTest, AProductRangeChosenAloneIsAskedForOnClose) {
  TFormCustomerAnchorMain& w = StartNew();
  const int32_t current = project().GetProjektParameter()->GetCurRegion();
  QAction* same = nullptr;
  QAction* other = nullptr;
  for (QAction* range : Control<QMenu>(w, "PopupMenuRegion")->actions()) {
    (range->data().toInt() == current ? same : other) = range;
  }
  ASSERT_NE(other, nullptr);
  if (same != nullptr) {
    same->trigger();
    EXPECT_FALSE(w.Session().HasUnsavedChanges());  // nothing chosen that is not saved
  }
  other->trigger();
  EXPECT_FALSE(project().GetChanged());  // the input's checks need not run for it
  answers_ = {objectlist::mrCancel};
  Control<QAction>(w, "actCloseProject")->trigger();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_FALSE(OnStartPage());
  EXPECT_EQ(project().GetProjektParameter()->GetCurRegion(), other->data().toInt());
}

TEST_F(MainSaveQuestionTest, AFailedSaveUnderTheQuestionKeepsTheProjectsName) {
  TFormCustomerAnchorMain& w = StartNew();
  const std::string untitled = project().GetFileName();
  const QString title = w.windowTitle();
  project().GetGeometrie()->SetDicke(200);
  project().SetChanged(true);
  // A folder that cannot be made: a file of that name is in the way.
  std::ofstream(folder_.str() + "/not a folder") << "x";
  save_pick_ = folder_.str() + "/not a folder/hall.prx";
  answers_ = {objectlist::mrYes};
  Control<QAction>(w, "actCloseProject")->trigger();
  ASSERT_GE(messages_.size(), 1u);  // the question, perhaps the write error after it
  EXPECT_NE(messages_[0].find(untitled), std::string::npos) << messages_[0];
  EXPECT_FALSE(OnStartPage());
  EXPECT_EQ(project().GetFileName(), untitled);
  EXPECT_EQ(w.windowTitle(), title);
  EXPECT_TRUE(w.Session().HasUnsavedChanges());
  EXPECT_EQ(project().GetGeometrie()->GetDicke(), 200);
}

// The print options the preview's dialog stores are saved with the project.
TEST_F(MainSaveQuestionTest, PrintOptionsChangedInThePreviewAreAskedForOnClose) {
  for (const bool changed : {false, true}) {
    SCOPED_TRACE(changed);
    TFormCustomerAnchorMain& w = StartWithSample();
    ASSERT_FALSE(w.Session().HasUnsavedChanges());
    ASSERT_TRUE(Control<QAction>(w, "actPrintPreview")->isEnabled());
    ASSERT_TRUE(InPrintPreview(w, [changed](report::TFormPrintPreview& preview) {
      preview.SetOptionsDialogProc([changed](QWidget*, anchormodel::TParameters& Project) {
        anchormodel::TProjektParameter& options = *Project.GetProjektParameter();
        if (changed) options.SetStartPage(options.GetStartPage() + 1);
        return changed;  // a cancelled dialog stores nothing
      });
      preview.actShowProperties->trigger();
      preview.actClosePreview->trigger();
    }));
    EXPECT_EQ(w.Session().HasUnsavedChanges(), changed);
    window_.reset();
  }
}

}  // namespace
}  // namespace app
