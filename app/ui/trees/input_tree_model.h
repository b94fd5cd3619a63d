#pragma once
// An input tree (geometry or loads) as a Qt item model: the rows in their hierarchy, hidden
// ones included (the view hides them), three columns: caption, value, unit. Texts, hints,
// images and the text style come from the tree handler; the model follows the tree through
// its observer calls.

#include <QFont>
#include <vector>

#include "app/trees/input_tree.h"
#include "app/trees/input_tree_paint.h"
#include "app/ui/trees/tree_model_base.h"

namespace app_ui {

// Base with the handler's text style applied.
QFont input_tree_font(const QFont& Base, const app::TInputTextStyle& Style);

class InputTreeModel
    : public TreeModelBase<app::InputTree, app::InputTreeNode, app::InputTreeObserver> {
 public:
  static constexpr int kColumnCount = 3;
  static constexpr int kValueColumn = 1;

  InputTreeModel(app::InputTree& Tree, app::TCustomerTreeHandler& Handler,
                 QObject* Parent = nullptr);

  app::InputTreeNode* nodeAt(const QModelIndex& Index) const;
  QModelIndex indexOf(const app::InputTreeNode* Node, int Column = 0) const override;

  QModelIndex index(int Row, int Column, const QModelIndex& Parent = {}) const override;
  QModelIndex parent(const QModelIndex& Child) const override;
  int rowCount(const QModelIndex& Parent = {}) const override;
  int columnCount(const QModelIndex& Parent = {}) const override;
  QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& Index) const override;

 private:
  void visibility_changed() override { all_rows_changed({}); }

  // The rows under the parent (nullptr: the top rows).
  std::vector<app::InputTreeNode*> children_of(const app::InputTreeNode* Parent) const;
};

}  // namespace app_ui
