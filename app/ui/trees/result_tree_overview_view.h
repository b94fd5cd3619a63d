#pragma once
// The result overview's widget: a QTreeView over a ResultOverviewModel with the overview's
// settings (eight columns, sort glyphs, movable and resizable sections, rows 20 pixels high,
// grid lines, full-row selection, tree lines). It shows the tree's sort, focus and expansion
// state and forwards header clicks, focus changes, mouse presses and expansion to the tree
// handler.

#include <vector>

#include "app/trees/result_tree_nodes.h"
#include "app/ui/trees/result_tree_overview_model.h"
#include "app/ui/trees/tree_view_base.h"

namespace app_ui {

class ResultOverviewView
    : public TreeViewBase<app::ResultOverviewTree, ResultOverviewModel, app::ResultTreeObserver> {
 public:
  static constexpr int kColumnWidths[app::kOverviewColumnCount] = {130, 65,  65,  65,
                                                                   120, 120, 237, 80};
  static constexpr int kVerdictColumn = 6;  // takes the spare width
  static constexpr int kRowHeight = 20;

  ResultOverviewView(app::ResultOverviewTree& Tree, app::TCustomerTreeHandler& Handler,
                     QWidget* Parent = nullptr);
  ~ResultOverviewView() override;

  ResultOverviewModel* overviewModel() const { return model_; }
  // Titles of the columns; no column gets narrower than its title.
  void setColumnCaptions(const QStringList& Captions);
  int minimumColumnWidth(int Column) const;

 protected:
  void currentChanged(const QModelIndex& Current, const QModelIndex& Previous) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseDoubleClickEvent(QMouseEvent* Event) override;

 private:
  void rows_replaced() override;
  void order_changed() override;
  void expansion_changed() override;

  void show_focus() override;
  void section_resized(int Column, int NewSize);
  void mouse_down(QMouseEvent* Event, bool DoubleClick);

  std::vector<int> minimum_widths_;
};

}  // namespace app_ui
