#pragma once
// What the item models of both result trees share: the rows of a ResultTree as a Qt item
// model, each index carrying its row, with the tree's levels as parents and children. The model
// follows the tree through its observer calls; what a cell shows comes from the subclass.

#include <QAbstractItemModel>
#include <QIcon>
#include <cstdint>
#include <functional>

#include "app/trees/result_tree.h"

namespace app {
class TCustomerTreeHandler;
}

namespace app_ui {

template <typename TreeT>
class ResultTreeModel : public QAbstractItemModel, private app::ResultTreeObserver {
 public:
  using Node = typename TreeT::Node;
  // The main window's icon list: the icon at an index.
  using ImageList = std::function<QIcon(int32_t Index)>;

  ResultTreeModel(TreeT& Tree, app::TCustomerTreeHandler& Handler, int ColumnCount, QObject* Parent)
      : QAbstractItemModel(Parent), tree_(&Tree), handler_(Handler), columns_(ColumnCount) {
    tree_->AddObserver(this);
  }
  ~ResultTreeModel() override {
    if (tree_ != nullptr) tree_->RemoveObserver(this);
  }

  void setImageList(ImageList Images) { images_ = std::move(Images); }

  // nullptr once the tree is gone.
  TreeT* tree() const { return tree_; }
  app::TCustomerTreeHandler& handler() const { return handler_; }

  Node* nodeAt(const QModelIndex& Index) const {
    if (tree_ == nullptr || !Index.isValid() || Index.model() != this) return nullptr;
    return static_cast<Node*>(Index.internalPointer());
  }
  QModelIndex indexOf(const Node* Row, int Column = 0) const {
    if (tree_ == nullptr) return {};
    const int row = tree_->IndexOf(Row);
    return row < 0 ? QModelIndex() : createIndex(row, Column, const_cast<Node*>(Row));
  }

  QModelIndex index(int Row, int Column, const QModelIndex& Parent = {}) const override {
    if (!hasIndex(Row, Column, Parent)) return {};
    // The row itself travels with the index, so that a sort can move persistent indexes along.
    return createIndex(Row, Column, tree_->ChildrenOf(nodeAt(Parent))[Row].get());
  }
  QModelIndex parent(const QModelIndex& Child) const override {
    const Node* row = nodeAt(Child);
    return row != nullptr && row->Parent != nullptr ? indexOf(row->Parent) : QModelIndex();
  }
  int rowCount(const QModelIndex& Parent = {}) const override {
    if (tree_ == nullptr || (Parent.isValid() && Parent.column() != 0)) return 0;
    if (Parent.isValid() && nodeAt(Parent) == nullptr) return 0;
    return static_cast<int>(tree_->ChildrenOf(nodeAt(Parent)).size());
  }
  int columnCount(const QModelIndex& /*Parent*/ = {}) const override { return columns_; }

 protected:
  QIcon image(int32_t Index) const { return images_ ? images_(Index) : QIcon(); }

 private:
  void rows_about_to_be_replaced() override { beginResetModel(); }
  void rows_replaced() override { endResetModel(); }
  void order_about_to_change() override {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    persistent_before_order_ = persistentIndexList();
  }
  void order_changed() override {
    // Selection and current index follow their rows to the new positions.
    QModelIndexList after;
    after.reserve(persistent_before_order_.size());
    for (const QModelIndex& before : persistent_before_order_) {
      after.push_back(indexOf(static_cast<const Node*>(before.internalPointer()), before.column()));
    }
    changePersistentIndexList(persistent_before_order_, after);
    persistent_before_order_.clear();
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
  }
  void rows_changed() override { level_changed({}); }
  void tree_destroyed() override {
    beginResetModel();
    tree_ = nullptr;
    endResetModel();
  }

  void level_changed(const QModelIndex& Parent) {
    const int rows = rowCount(Parent);
    if (rows == 0) return;
    emit dataChanged(index(0, 0, Parent), index(rows - 1, columns_ - 1, Parent));
    for (int row = 0; row < rows; ++row) level_changed(index(row, 0, Parent));
  }

  TreeT* tree_;
  app::TCustomerTreeHandler& handler_;
  const int columns_;
  ImageList images_;
  QModelIndexList persistent_before_order_;
};

}  // namespace app_ui
