#pragma once
// The anchor tree as a Qt item model: one flat row per row of the tree, all rows in display
// order, hidden ones included (the view hides them). Texts, images, tick boxes and hints come
// from the tree handler; a tick goes to the handler as the tree's check event. The model
// follows the tree through its observer calls.

#include <QStringList>

#include "app/trees/duebel_tree.h"
#include "app/ui/trees/tree_model_base.h"

namespace app_ui {

class DuebelTreeModel
    : public TreeModelBase<app::DuebelTree, app::DuebelTreeNode, app::DuebelTreeObserver> {
 public:
  static constexpr int kColumnCount = 5;

  DuebelTreeModel(app::DuebelTree& Tree, app::TCustomerTreeHandler& Handler,
                  QObject* Parent = nullptr);
  // Titles of the columns 0 to 3, from the main window's translation; column 4 has none.
  void setColumnCaptions(const QStringList& Captions);
  // Hints of the column titles by column; an empty one shows none.
  void setColumnHints(const QStringList& Hints);

  app::DuebelTreeNode* nodeAt(const QModelIndex& Index) const;
  QModelIndex indexOf(const app::DuebelTreeNode* Node, int Column = 0) const override;

  QModelIndex index(int Row, int Column, const QModelIndex& Parent = {}) const override;
  QModelIndex parent(const QModelIndex& Child) const override;
  int rowCount(const QModelIndex& Parent = {}) const override;
  int columnCount(const QModelIndex& Parent = {}) const override;
  QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& Index, const QVariant& Value, int Role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& Index) const override;
  QVariant headerData(int Section, Qt::Orientation Orientation,
                      int Role = Qt::DisplayRole) const override;

 private:
  void order_about_to_change() override { begin_order_change(); }
  void order_changed() override { end_order_change(); }

  QStringList captions_;
  QStringList hints_;
};

}  // namespace app_ui
