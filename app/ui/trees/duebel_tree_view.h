#pragma once
// The anchor tree's widget: a QTreeView over a DuebelTreeModel with the anchor tree's settings
// (icon column first, sort glyphs, tick boxes, full-row selection, grid lines, no focus
// rectangle). It shows the tree's visibility, focus and sort state and forwards header clicks,
// focus changes, clicks, mouse moves and the space key to the tree handler.

#include <QTreeView>

#include "app/trees/duebel_tree.h"
#include "app/ui/trees/duebel_tree_model.h"

namespace app {
class TCustomerTreeHandler;
}

namespace app_ui {

class DuebelTreeView : public QTreeView, private app::DuebelTreeObserver {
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
  void focusInEvent(QFocusEvent* Event) override;
  bool viewportEvent(QEvent* Event) override;

 private:
  void rows_replaced() override;
  void order_changed() override;
  void visibility_changed() override;
  void focus_changed() override;
  void scroll_into_view(const app::DuebelTreeNode* Node) override;
  void tree_destroyed() override;

  void show_visibility();
  void show_focus();
  void show_sort_indicator();
  void header_clicked(int Column);
  // The tooltip mode shows a cell's hint only when its text does not fit.
  bool fits_its_cell(const QModelIndex& Index) const;

  app::DuebelTree* tree_;
  app::TCustomerTreeHandler& handler_;
  DuebelTreeModel* model_;  // a child of the view
  bool showing_focus_ = false;
};

}  // namespace app_ui
