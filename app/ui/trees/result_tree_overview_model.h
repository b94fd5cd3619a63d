#pragma once
// The result overview as a Qt item model: the rows of the overview tree with their error child
// rows. Texts, images and the cell background come from the tree handler; the column titles
// from the main window's translation.

#include <QStringList>

#include "app/trees/result_tree_nodes.h"
#include "app/ui/trees/result_tree_model.h"

namespace app_ui {

class ResultOverviewModel : public ResultTreeModel<app::ResultOverviewTree> {
 public:
  ResultOverviewModel(app::ResultOverviewTree& Tree, app::TCustomerTreeHandler& Handler,
                      QObject* Parent = nullptr);

  void setColumnCaptions(const QStringList& Captions);
  const QStringList& columnCaptions() const { return captions_; }

  QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& Index) const override;
  QVariant headerData(int Section, Qt::Orientation Orientation,
                      int Role = Qt::DisplayRole) const override;

 private:
  QStringList captions_;
};

}  // namespace app_ui
