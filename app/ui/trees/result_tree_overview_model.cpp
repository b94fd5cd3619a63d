/*
 * Answers what Qt asks about a cell of the result overview by passing row and column on to the
 * tree handler, so texts, images and colours are fetched afresh per request and not stored. The
 * base class maps between indexes and rows; nodeAt gives null for an index that has no row here.
 * The column titles are the state kept in this class, and headerData has nothing to show until
 * setColumnCaptions has filled them.
 */
#include "app/ui/trees/result_tree_overview_model.h"

#include <QColor>

#include "app/trees/customer_tree_handler.h"
#include "platform/ui/guarded_call.h"

namespace app_ui {

ResultOverviewModel::ResultOverviewModel(app::ResultOverviewTree& Tree,
                                         app::TCustomerTreeHandler& Handler, QObject* Parent)
    : ResultTreeModel(Tree, Handler, app::kOverviewColumnCount, Parent) {}

void ResultOverviewModel::setColumnCaptions(const QStringList& Captions) {
  captions_ = Captions;
  emit headerDataChanged(Qt::Horizontal, 0, app::kOverviewColumnCount - 1);
}

QVariant ResultOverviewModel::data(const QModelIndex& Index, int Role) const {
  QVariant answer;
  platform::ui::RunGuarded([&] {
    app::ResultOverviewNode* node = nodeAt(Index);
    if (node == nullptr) return;
    const int column = Index.column();
    switch (Role) {
      case Qt::DisplayRole:
        answer = QString::fromStdString(handler().vstResultOverviewGetText(tree(), node, column));
        break;
      case Qt::DecorationRole: {
        const app::ImageKind kind =
            node->Selected ? app::ImageKind::Selected : app::ImageKind::Normal;
        const int32_t index = handler().vstResultOverviewGetImageIndex(tree(), node, kind, column);
        if (index != app::kNoImage) answer = image(index);
        break;
      }
      case Qt::ForegroundRole:
        // A model does not know what a view has selected, so the handler is asked for the
        // unselected colour here. The delegate asks again with the real selection state when it
        // paints.
        answer = QColor::fromRgb(handler().vstResultOverviewPaintText(tree(), node, false));
        break;
      case Qt::BackgroundRole:
        answer = QColor::fromRgb(handler().vstResultOverviewBeforeCellPaint(tree(), node, column));
        break;
      default:
        break;
    }
  });
  return answer;
}

Qt::ItemFlags ResultOverviewModel::flags(const QModelIndex& Index) const {
  if (nodeAt(Index) == nullptr) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QVariant ResultOverviewModel::headerData(int Section, Qt::Orientation Orientation, int Role) const {
  if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole) return {};
  // With fewer titles than columns, say 6 for 8, sections 6 and 7 answer with an invalid QVariant.
  if (Section < 0 || Section >= captions_.size()) return {};
  return captions_[Section];
}

}  // namespace app_ui
