#pragma once
// The short result as a Qt item model: groups with their rows. Texts, images, fonts, colours
// and the article radio buttons come from the tree handler; ticking an article goes to the
// handler as the tree's check event.

#include "app/trees/result_tree_nodes.h"
#include "app/ui/trees/result_tree_model.h"

namespace app_ui {

class ShortResultModel : public ResultTreeModel<app::ShortResultTree> {
 public:
  ShortResultModel(app::ShortResultTree& Tree, app::TCustomerTreeHandler& Handler,
                   QObject* Parent = nullptr);

  // Whether the row shows a radio button (in column 0).
  bool isRadioButton(const QModelIndex& Index) const;

  QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
  // A radio button can only be ticked: the tick moves from its sibling.
  bool setData(const QModelIndex& Index, const QVariant& Value, int Role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& Index) const override;
};

}  // namespace app_ui
