#pragma once
// The short result's widget: a QTreeView over a ShortResultModel with the short result's
// settings (seven columns, no header, radio buttons for the articles, no drawn selection, tree
// lines, every group expanded). Group rows get a line along their bottom.

#include "app/trees/result_tree_nodes.h"
#include "app/ui/trees/result_tree_short_model.h"
#include "app/ui/trees/tree_view_base.h"

namespace app_ui {

class ShortResultView
    : public TreeViewBase<app::ShortResultTree, ShortResultModel, app::ResultTreeObserver> {
 public:
  static constexpr int kColumnWidths[app::kShortResultColumnCount] = {308, 60, 60, 60, 60, 218, 30};
  static constexpr int kImageColumn = 5;  // takes the spare width

  ShortResultView(app::ShortResultTree& Tree, app::TCustomerTreeHandler& Handler,
                  QWidget* Parent = nullptr);
  ~ShortResultView() override;

  ShortResultModel* shortResultModel() const { return model_; }

 private:
  void rows_replaced() override;
  void expansion_changed() override;

  // A group's title runs across the empty cells of its row (a method's name is longer than
  // the first column).
  void span_group_titles();
};

}  // namespace app_ui
