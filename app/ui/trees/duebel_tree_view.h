#pragma once
// The anchor tree's widget: a QTreeView over a DuebelTreeModel with the anchor tree's settings
// (icon column first, sort glyphs, tick boxes, full-row selection, grid lines, no focus
// rectangle). It shows the tree's visibility, focus and sort state and forwards header clicks,
// focus changes, clicks, mouse moves and the space key to the tree handler.

#include "app/trees/duebel_tree.h"
#include "app/ui/trees/duebel_tree_model.h"
#include "app/ui/trees/tree_view_base.h"

namespace app_ui {

class DuebelTreeView
    : public TreeViewBase<app::DuebelTree, DuebelTreeModel, app::DuebelTreeObserver> {
 public:
  // Column widths by column index.
  static constexpr int kColumnWidths[DuebelTreeModel::kColumnCount] = {100, 45, 40, 89, 25};
  static constexpr int kHeaderHeight = 22;

  DuebelTreeView(app::DuebelTree& Tree, app::TCustomerTreeHandler& Handler,
                 QWidget* Parent = nullptr);
  ~DuebelTreeView() override;

  DuebelTreeModel* duebelModel() const { return model_; }
  // Brings Index's row into view and leaves the columns where they are.
  void scrollTo(const QModelIndex& Index, ScrollHint Hint = EnsureVisible) override;

 protected:
  void currentChanged(const QModelIndex& Current, const QModelIndex& Previous) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  // A click on the focused row makes its anchor current when it is not: a filter or an untick
  // that dropped the current anchor leaves the focus where it was.
  void mousePressEvent(QMouseEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  bool viewportEvent(QEvent* Event) override;

 private:
  void rows_replaced() override;
  void order_changed() override;
  void visibility_changed() override;
  void scroll_into_view(const app::DuebelTreeNode* Node) override;

  void show_visibility();
  void show_focus() override;
  bool fits_its_cell(const QModelIndex& Index) const;
};

}  // namespace app_ui
