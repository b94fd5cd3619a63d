#pragma once
// What the tree views' item models share: the model follows its tree's change notices from
// construction until the tree or the model goes (rows replaced: a reset; rows changed: every
// cell anew; a new order: selection and current index move along with their rows), and it holds
// the handler that says what a cell shows and the main window's icon list.

#include <QAbstractItemModel>
#include <QIcon>
#include <cstdint>
#include <functional>

namespace app {
class TCustomerTreeHandler;
}

namespace app_ui {

template <typename TreeT, typename NodeT, typename ObserverT>
class TreeModelBase : public QAbstractItemModel, protected ObserverT {
 public:
  // The main window's icon list: the icon at an index.
  using ImageList = std::function<QIcon(int32_t Index)>;

  ~TreeModelBase() override {
    if (tree_ != nullptr) tree_->RemoveObserver(this);
  }
  TreeModelBase(const TreeModelBase&) = delete;
  TreeModelBase& operator=(const TreeModelBase&) = delete;

  void setImageList(ImageList Images) { images_ = std::move(Images); }

  // nullptr once the tree is gone.
  TreeT* tree() const { return tree_; }
  app::TCustomerTreeHandler& handler() const { return handler_; }
  virtual QModelIndex indexOf(const NodeT* Node, int Column = 0) const = 0;

 protected:
  TreeModelBase(TreeT& Tree, app::TCustomerTreeHandler& Handler, QObject* Parent)
      : QAbstractItemModel(Parent), tree_(&Tree), handler_(Handler) {
    tree_->AddObserver(this);
  }

  void rows_about_to_be_replaced() override { beginResetModel(); }
  void rows_replaced() override { endResetModel(); }
  // Values come from the project: any change may touch the text of any row.
  void rows_changed() override { all_rows_changed({}); }
  void tree_destroyed() override {
    beginResetModel();
    tree_ = nullptr;
    endResetModel();
  }

  // Around a new order of the rows: selection and current index follow their rows to the new
  // positions (each index carries its row).
  void begin_order_change() {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    persistent_before_order_ = persistentIndexList();
  }
  void end_order_change() {
    QModelIndexList after;
    after.reserve(persistent_before_order_.size());
    for (const QModelIndex& before : persistent_before_order_) {
      after.push_back(
          indexOf(static_cast<const NodeT*>(before.internalPointer()), before.column()));
    }
    changePersistentIndexList(persistent_before_order_, after);
    persistent_before_order_.clear();
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
  }

  void all_rows_changed(const QModelIndex& Parent) {
    const int rows = rowCount(Parent);
    if (rows == 0) return;
    emit dataChanged(index(0, 0, Parent), index(rows - 1, columnCount(Parent) - 1, Parent));
    for (int row = 0; row < rows; ++row) all_rows_changed(index(row, 0, Parent));
  }

  // The icon at Index of the main window's list; none before the list is given.
  QIcon image(int32_t Index) const { return images_ ? images_(Index) : QIcon(); }
  bool has_images() const { return static_cast<bool>(images_); }

 private:
  TreeT* tree_;
  app::TCustomerTreeHandler& handler_;
  ImageList images_;
  QModelIndexList persistent_before_order_;
};

}  // namespace app_ui
