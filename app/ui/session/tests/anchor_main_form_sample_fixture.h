#pragma once
// The main window on the sample project, opened through the open action, with the anchor
// tree's page shown and documents opened by a recorder; helpers that click as a user does.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QTabBar>
#include <QTest>
#include <string>
#include <vector>

#include "anchormodel/project_container.h"
#include "app/trees/customer_tree_handler.h"
#include "app/ui/session/tests/anchor_main_form_fixture.h"
#include "app/ui/trees/duebel_tree_model.h"
#include "app/ui/trees/duebel_tree_view.h"
#include "app/ui/trees/input_cell_editing_delegate.h"
#include "app/ui/trees/input_tree_model.h"
#include "app/ui/trees/input_tree_view.h"
#include "app/ui/trees/result_tree_overview_model.h"
#include "app/ui/trees/result_tree_overview_view.h"

namespace app::test_support {

inline std::string Text(int32_t Id) {
  return TAnchorMainSession::Text(Id);
}

class SampleWindowTest : public AnchorMainFormTest {
 protected:
  // The sample project opened through the open action, documents opened by the recorder.
  TFormCustomerAnchorMain& StartWithSample() {
    TFormCustomerAnchorMain& w = OpenShown();
    Activate();
    w.SetFileOpenProc([this](const std::string& Path) { opened_.push_back(Path); });
    w.SetOpenDialogProc([](const std::string&) { return std::string(BRIMLOW_SAMPLE_PROJECT); });
    Control<QAction>(w, "actOpenProject")->trigger();
    ShowPage(Control<QWidget>(w, "tsTableInput"));  // the anchor tree's page
    messages_.clear();
    return w;
  }
  anchormodel::TParameters& project() { return *window_->Parameter(); }
  bool TabShown(QWidget* Page) const {
    return Control<QTabWidget>(*window_, "PageControlMain")
        ->isTabVisible(Control<QTabWidget>(*window_, "PageControlMain")->indexOf(Page));
  }
  void ShowPage(QWidget* Page) {
    QTabBar& tabs = *Control<QTabWidget>(*window_, "PageControlMain")->tabBar();
    const int index = Control<QTabWidget>(*window_, "PageControlMain")->indexOf(Page);
    ASSERT_TRUE(TabShown(Page));
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(index).center());
    ASSERT_EQ(Control<QTabWidget>(*window_, "PageControlMain")->currentWidget(), Page);
  }
  // The first shown anchor row that is (not) applicable and not the current anchor.
  DuebelTreeNode* Anchor(bool Applicable) {
    DuebelTree& rows = window_->Session().GetTrees()->Duebel;
    for (DuebelTreeNode* node : rows.Rows()) {
      if (node->Data.IsOk == Applicable && rows.IsVisible(node) &&
          node->Data.Duebel != project().GetCurDuebel()) {
        return node;
      }
    }
    return nullptr;
  }
  void ClickAnchor(const DuebelTreeNode* Node) {
    app_ui::DuebelTreeView& view = *Control<app_ui::DuebelTreeView>(*window_, "vstDuebel");
    const QModelIndex index = view.duebelModel()->indexOf(Node, 2);
    view.scrollTo(index);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(index).center());
  }
  // Types Text into the value cell of the loads row and confirms it.
  void TypeLoad(int32_t RowId, const char* Text) {
    StartTyping(false, RowId, Text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  // Opens the editor of the value cell of the geometry or loads row (on the numerical page)
  // and types Text into it, unconfirmed.
  void StartTyping(bool Geometry, int32_t RowId, const char* Text) {
    TCustomerTreeHandler& handler = *window_->Session().GetTreeHandler();
    InputTreeNode* row =
        handler.GetNodeByKategorie(Geometry ? &window_->Session().GetTrees()->Geometrie
                                            : &window_->Session().GetTrees()->Belastung,
                                   RowId);
    ASSERT_NE(row, nullptr);
    app_ui::InputTreeView& view =
        Geometry ? *Control<app_ui::InputTreeView>(*window_, "vstInputGeometrie")
                 : *Control<app_ui::InputTreeView>(*window_, "vstInputBelastung");
    const QModelIndex index = view.inputModel()->indexOf(row, 1);
    view.scrollTo(index);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(index).center());
    const auto& editors =
        Geometry ? Control<app_ui::InputCellEditingDelegate>(*window_, "GeometrieEditors")
                 : Control<app_ui::InputCellEditingDelegate>(*window_, "BelastungEditors");
    ASSERT_NE(editors->editorWidget(), nullptr);
    QTest::keyClicks(QApplication::focusWidget(), Text);
  }
  void DoubleClickOverviewRow(int Row) {
    app_ui::ResultOverviewView& view =
        *Control<app_ui::ResultOverviewView>(*window_, "vstResultOverview");
    const QRect rect = view.visualRect(view.overviewModel()->index(Row, 2));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, rect.center());
  }
  std::string Verdict() const {
    return Control<QLabel>(*window_, "lblShortResultDuebelEignung")->text().toStdString();
  }
  uint32_t VerdictColour() const {
    return Control<QLabel>(*window_, "lblShortResultDuebelEignung")
               ->palette()
               .color(QPalette::WindowText)
               .rgb() &
           0xFFFFFF;
  }

  std::vector<std::string> opened_;
};

}  // namespace app::test_support
