#pragma once
// What the item models of both result trees share: the rows of a ResultTree as a Qt item
// model, each index carrying its row, with the tree's levels as parents and children. What a
// cell shows comes from the subclass.

#include "app/trees/result_tree.h"
#include "app/ui/trees/tree_model_base.h"

namespace app_ui {

template <typename TreeT>
class ResultTreeModel : public TreeModelBase<TreeT, typename TreeT::Node, app::ResultTreeObserver> {
 public:
  using Node = typename TreeT::Node;
  using Base = TreeModelBase<TreeT, Node, app::ResultTreeObserver>;
  using Base::tree;

  ResultTreeModel(TreeT& Tree, app::TCustomerTreeHandler& Handler, int ColumnCount, QObject* Parent)
      : Base(Tree, Handler, Parent), columns_(ColumnCount) {}

  Node* nodeAt(const QModelIndex& Index) const {
    if (tree() == nullptr || !Index.isValid() || Index.model() != this) return nullptr;
    return static_cast<Node*>(Index.internalPointer());
  }
  QModelIndex indexOf(const Node* Row, int Column = 0) const override {
    if (tree() == nullptr) return {};
    const int row = tree()->IndexOf(Row);
    return row < 0 ? QModelIndex() : this->createIndex(row, Column, const_cast<Node*>(Row));
  }

  QModelIndex index(int Row, int Column, const QModelIndex& Parent = {}) const override {
    if (!this->hasIndex(Row, Column, Parent)) return {};
    // The row itself travels with the index, so that a sort can move persistent indexes along.
    return this->createIndex(Row, Column, tree()->ChildrenOf(nodeAt(Parent))[Row].get());
  }
  QModelIndex parent(const QModelIndex& Child) const override {
    const Node* row = nodeAt(Child);
    return row != nullptr && row->Parent != nullptr ? indexOf(row->Parent) : QModelIndex();
  }
  int rowCount(const QModelIndex& Parent = {}) const override {
    if (tree() == nullptr || (Parent.isValid() && Parent.column() != 0)) return 0;
    if (Parent.isValid() && nodeAt(Parent) == nullptr) return 0;
    return static_cast<int>(tree()->ChildrenOf(nodeAt(Parent)).size());
  }
  int columnCount(const QModelIndex& /*Parent*/ = {}) const override { return columns_; }

 private:
  void order_about_to_change() override { this->begin_order_change(); }
  void order_changed() override { this->end_order_change(); }

  const int columns_;
};

}  // namespace app_ui
