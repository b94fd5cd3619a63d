#pragma once
// The widget of an input tree (geometry or loads): a QTreeView over an InputTreeModel with the
// input trees' settings (no header; caption, value and unit columns; the value right-aligned;
// tree lines; full-row selection with a focused cell; no drawn selection; rows as high as the
// tree says). It shows the tree's rows, visibility, focus and pointer, paints the cells as the
// handler says, and forwards clicks on the check boxes, radio buttons and buttons, focus moves
// and mouse moves to the tree and its handler; F2 and a double click reopen a value cell's
// editor. The in-place editors themselves are not part of it.

#include "app/trees/input_tree.h"
#include "app/ui/trees/input_tree_model.h"
#include "app/ui/trees/tree_view_base.h"

namespace app_ui {

class InputTreeView : public TreeViewBase<app::InputTree, InputTreeModel, app::InputTreeObserver> {
 public:
  static constexpr int kValueColumnWidth = 99;
  static constexpr int kUnitColumnWidth = 33;
  static constexpr int kIndent = 14;

  InputTreeView(app::InputTree& Tree, app::TCustomerTreeHandler& Handler,
                QWidget* Parent = nullptr);
  ~InputTreeView() override;

  InputTreeModel* inputModel() const { return model_; }
  // Where the row's check box, radio button or button lies in the view's viewport; empty for a
  // row without one.
  QRect checkRect(const QModelIndex& Index) const;

 protected:
  void currentChanged(const QModelIndex& Current, const QModelIndex& Previous) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseDoubleClickEvent(QMouseEvent* Event) override;
  // Typing does not search: with the focused row's editor closed, a digit jumped to the next row
  // whose text starts with it, opened that row's editor and the rest of the number went there.
  void keyboardSearch(const QString& Search) override;
  bool viewportEvent(QEvent* Event) override;
  void drawBranches(QPainter* Painter, const QRect& Rect, const QModelIndex& Index) const override;

 private:
  void rows_replaced() override;
  void rows_changed() override;
  void visibility_changed() override;
  void input_focus_wanted() override;
  void cursor_changed() override;

  void show_rows();
  void show_focus() override;
  void show_cursor();
};

}  // namespace app_ui
