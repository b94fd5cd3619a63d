// The anchor list's material filters for high-corrosion-resistant and reinforcing-bar anchors,
// and the list's "optimal column width", the user's way: a click on the filter button, the
// item of the list's popup.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "anchormodel/project_parameter_view.h"
#include "app/ui/session/tests/anchor_main_form_sample_fixture.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "platform/data_files.h"
#include "platform/tests/test_support.h"

namespace app {
namespace {

// The product properties of a galvanised 5.8 and of a reinforcing-bar anchor.
constexpr int32_t kPropGalvanised58 = 10;
constexpr int32_t kPropRebar = 194;

class MainAnchorListTest : public test_support::SampleWindowTest {
 protected:
  // The sample installation offers no reinforcing-bar anchor: a copy of it in the test's folder
  // has one of its galvanised anchors made one.
  void UseInstallationWithARebarAnchor() {
    const std::filesystem::path shared = folder_.path() / "shared";
    std::filesystem::copy(BRIMLOW_SAMPLE_SHARED_DIR, shared,
                          std::filesystem::copy_options::recursive);
    const std::string file = platform::DataFilePath(platform::DataFolderIn(shared.string()),
                                                    platform::DataFile::kAnchors);
    objectlist::TUniversalList anchors;
    int32_t version = 0;
    ASSERT_TRUE(anchors.LoadFrom_FileEx(file, "", version, false));
    objectlist::TUniversalObject* anchor = nullptr;
    for (int32_t i = 0; i < anchors.GetCount() && anchor == nullptr; ++i) {
      if (anchors.Get(i)->GetName() == "SAMPLE-EU M14 5.8") anchor = anchors.Get(i);
    }
    ASSERT_NE(anchor, nullptr);
    anchor->SetShortPropValue_Boolean(false, kPropGalvanised58);
    anchor->SetShortPropValue_Boolean(true, kPropRebar);
    ASSERT_TRUE(anchors.SaveTo_File(file, true, "", false, version));
    own_shared_.emplace("BRIMLOW_SHARED_DIR", shared.string());
  }
  // The shown rows of the anchor tree: name and material.
  std::vector<std::string> ShownRows() {
    std::vector<std::string> rows;
    DuebelTree& tree = window_->Session().GetTrees()->Duebel;
    for (DuebelTreeNode* node : tree.Rows()) {
      if (tree.IsVisible(node)) rows.push_back(node->Data.Name + " | " + node->Data.MaterialText);
    }
    return rows;
  }
  static std::vector<std::string> Without(std::vector<std::string> Rows,
                                          const std::string& Material) {
    std::erase_if(Rows, [&](const std::string& row) {
      return row.find(" | " + Material) != std::string::npos;
    });
    return Rows;
  }

  std::optional<platform_test::ScopedEnv> own_shared_;
};

TEST_F(MainAnchorListTest, TheHcAndBStButtonsHideTheAnchorsOfTheirMaterialOnly) {
  ASSERT_NO_FATAL_FAILURE(UseInstallationWithARebarAnchor());
  struct Case {
    const char* button;
    const char* action;
    bool (anchormodel::TProjektParameter::*stored)() const;
    const char* material;  // the start of the material column's text
  };
  const Case cases[] = {
      {"btnFilterMaterialHCR", "actShowHCDuebel", &anchormodel::TProjektParameter::GetShowDuebelHCR,
       "HC-"},
      {"btnFilterMaterialBSt", "actShowBStDuebel",
       &anchormodel::TProjektParameter::GetShowDuebelBSt, "BSt 500"},
  };
  TFormCustomerAnchorMain& w = StartWithSample();
  const anchormodel::TProjektParameter& options = *project().GetProjektParameter();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    const std::vector<std::string> all = ShownRows();
    const std::vector<std::string> others = Without(all, c.material);
    ASSERT_LT(others.size(), all.size());  // anchors of the material are shown
    ASSERT_TRUE((options.*c.stored)());
    ASSERT_TRUE(Control<QAction>(w, c.action)->isChecked());

    QTest::mouseClick(Control<QToolButton>(w, c.button), Qt::LeftButton);
    EXPECT_FALSE((options.*c.stored)());
    EXPECT_FALSE(Control<QAction>(w, c.action)->isChecked());
    EXPECT_EQ(ShownRows(), others);

    QTest::mouseClick(Control<QToolButton>(w, c.button), Qt::LeftButton);
    EXPECT_TRUE((options.*c.stored)());
    EXPECT_EQ(ShownRows(), all);
  }
}

// A column the user dragged narrow and then clicked a cell of: the popup's item widens that
// column to its widest cell and leaves the others.
TEST_F(MainAnchorListTest, OptimalColumnWidthFitsTheClickedColumnToItsWidestCell) {
  constexpr int kSecondNameColumn = 1;
  TFormCustomerAnchorMain& w = StartWithSample();
  app_ui::DuebelTreeView& view = *Control<app_ui::DuebelTreeView>(w, "vstDuebel");
  QHeaderView& header = *view.header();
  const int narrow = header.minimumSectionSize();
  header.resizeSection(kSecondNameColumn, narrow);
  const int name_width = header.sectionSize(0);
  const QModelIndex cell = view.duebelModel()->indexOf(Anchor(true), kSecondNameColumn);
  view.scrollTo(cell);
  const QPoint at = view.visualRect(cell).center();
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
  ASSERT_EQ(view.currentIndex(), cell);

  QContextMenuEvent right_click(QContextMenuEvent::Mouse, at, view.viewport()->mapToGlobal(at));
  QApplication::sendEvent(view.viewport(), &right_click);
  QMenu& popup = *Control<QMenu>(w, "PopupDuebelTree");
  ASSERT_TRUE(popup.isVisible());
  QAction* optimal = Control<QAction>(w, "actOptimizeColumnWidth");
  ASSERT_TRUE(popup.actions().contains(optimal));
  QTest::mouseClick(&popup, Qt::LeftButton, {}, popup.actionGeometry(optimal).center());

  EXPECT_FALSE(popup.isVisible());
  const int fitted = header.sectionSize(kSecondNameColumn);
  EXPECT_GT(fitted, narrow);
  EXPECT_EQ(header.sectionSize(0), name_width);
  // Fitted already: fitting the column to its cells once more leaves it as it is.
  view.resizeColumnToContents(kSecondNameColumn);
  EXPECT_EQ(header.sectionSize(kSecondNameColumn), fitted);
}

}  // namespace
}  // namespace app
