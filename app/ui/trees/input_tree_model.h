#pragma once
// An input tree (geometry or loads) as a Qt item model: the rows in their hierarchy, hidden
// ones included (the view hides them), three columns: caption, value, unit. Texts, hints,
// images and the text style come from the tree handler; the model follows the tree through
// its observer calls.

#include <QAbstractItemModel>
#include <QFont>
#include <QIcon>
#include <cstdint>
#include <functional>

#include "app/trees/input_tree.h"
#include "app/trees/input_tree_paint.h"

namespace app {
class TCustomerTreeHandler;
}

namespace app_ui {

// Base with the handler's text style applied.
QFont input_tree_font(const QFont& Base, const app::TInputTextStyle& Style);

class InputTreeModel : public QAbstractItemModel, private app::InputTreeObserver {
 public:
  static constexpr int kColumnCount = 3;
  static constexpr int kValueColumn = 1;
  // The main window's icon list: the icon at an index.
  using ImageList = std::function<QIcon(int32_t Index)>;

  InputTreeModel(app::InputTree& Tree, app::TCustomerTreeHandler& Handler,
                 QObject* Parent = nullptr);
  ~InputTreeModel() override;

  void setImageList(ImageList Images) { images_ = std::move(Images); }

  // nullptr once the tree is gone.
  app::InputTree* tree() const { return tree_; }
  app::TCustomerTreeHandler& handler() const { return handler_; }
  app::InputTreeNode* nodeAt(const QModelIndex& Index) const;
  QModelIndex indexOf(const app::InputTreeNode* Node, int Column = 0) const;

  QModelIndex index(int Row, int Column, const QModelIndex& Parent = {}) const override;
  QModelIndex parent(const QModelIndex& Child) const override;
  int rowCount(const QModelIndex& Parent = {}) const override;
  int columnCount(const QModelIndex& Parent = {}) const override;
  QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& Index) const override;

 private:
  void rows_about_to_be_replaced() override;
  void rows_replaced() override;
  void rows_changed() override;
  void visibility_changed() override;
  void tree_destroyed() override;

  // The rows under the parent (nullptr: the top rows).
  std::vector<app::InputTreeNode*> children_of(const app::InputTreeNode* Parent) const;
  void all_data_changed(const QModelIndex& Parent);

  app::InputTree* tree_;
  app::TCustomerTreeHandler& handler_;
  ImageList images_;
};

}  // namespace app_ui
