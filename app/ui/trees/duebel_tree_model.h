#pragma once
// The anchor tree as a Qt item model: one flat row per row of the tree, all rows in display
// order, hidden ones included (the view hides them). Texts, images, tick boxes and hints come
// from the tree handler; a tick goes to the handler as the tree's check event. The model
// follows the tree through its observer calls.

#include <QAbstractItemModel>
#include <QIcon>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "app/trees/duebel_tree.h"

namespace app {
class TCustomerTreeHandler;
}

namespace app_ui {

class DuebelTreeModel : public QAbstractItemModel, private app::DuebelTreeObserver {
 public:
  static constexpr int kColumnCount = 5;
  // The main window's icon list: the icon at an index.
  using ImageList = std::function<QIcon(int32_t Index)>;

  DuebelTreeModel(app::DuebelTree& Tree, app::TCustomerTreeHandler& Handler,
                  QObject* Parent = nullptr);
  ~DuebelTreeModel() override;

  void setImageList(ImageList Images) { images_ = std::move(Images); }
  // Titles of the columns 0 to 3, from the main window's translation; column 4 has none.
  void setColumnCaptions(const QStringList& Captions);
  // Hints of the column titles by column; an empty one shows none.
  void setColumnHints(const QStringList& Hints);

  // nullptr once the tree is gone.
  app::DuebelTree* tree() const { return tree_; }
  app::TCustomerTreeHandler& handler() const { return handler_; }
  app::DuebelTreeNode* nodeAt(const QModelIndex& Index) const;
  QModelIndex indexOf(const app::DuebelTreeNode* Node, int Column = 0) const;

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
  void rows_about_to_be_replaced() override;
  void rows_replaced() override;
  void order_about_to_change() override;
  void order_changed() override;
  void rows_changed() override;
  void tree_destroyed() override;

  app::DuebelTree* tree_;
  app::TCustomerTreeHandler& handler_;
  ImageList images_;
  QStringList captions_;
  QStringList hints_;
  QModelIndexList persistent_before_order_;
};

}  // namespace app_ui
