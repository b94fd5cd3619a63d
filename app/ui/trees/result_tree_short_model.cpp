/*
 * Presents the short result to Qt: cell contents come from the tree handler on each request, while
 * the tick of a radio button is read from the row's own CheckState. A click travels the other way
 * through setData, which stores the tick in the tree and then tells the handler. isRadioButton
 * decides for data, setData and flags alike which cell can be ticked, so the three agree.
 */
#include "app/ui/trees/result_tree_short_model.h"

#include <QColor>
#include <QFont>

#include "app/trees/customer_tree_handler.h"
#include "platform/ui/guarded_call.h"

namespace app_ui {

ShortResultModel::ShortResultModel(app::ShortResultTree& Tree, app::TCustomerTreeHandler& Handler,
                                   QObject* Parent)
    : ResultTreeModel(Tree, Handler, app::kShortResultColumnCount, Parent) {}

bool ShortResultModel::isRadioButton(const QModelIndex& Index) const {
  const app::ShortResultNode* node = nodeAt(Index);
  return node != nullptr && Index.column() == 0 && node->CheckType == app::ctRadioButton;
}

QVariant ShortResultModel::data(const QModelIndex& Index, int Role) const {
  QVariant answer;
  platform::ui::RunGuarded([&] {
    app::ShortResultNode* node = nodeAt(Index);
    if (node == nullptr) return;
    const int column = Index.column();
    switch (Role) {
      case Qt::DisplayRole:
        answer = QString::fromStdString(handler().vstShortResultGetText(tree(), node, column));
        break;
      case Qt::DecorationRole: {
        const int32_t index =
            handler().vstShortResultGetImageIndex(tree(), node, app::ImageKind::Normal, column);
        if (index != app::kNoImage) answer = image(index);
        break;
      }
      case Qt::CheckStateRole:
        // Cells without a radio button leave the answer invalid, which makes Qt draw no check
        // indicator and reserve no room for one.
        if (isRadioButton(Index)) {
          answer = node->CheckState == app::csCheckedNormal ? Qt::Checked : Qt::Unchecked;
        }
        break;
      case Qt::FontRole: {
        const app::TRowTextStyle style = handler().vstShortResultPaintText(tree(), node);
        // Starts from the application's default font, not the view's. A PointSize of 0 keeps the
        // default size and changes the weight alone.
        QFont font;
        font.setBold(style.Bold);
        if (style.PointSize > 0) font.setPointSize(style.PointSize);
        answer = font;
        break;
      }
      case Qt::ForegroundRole: {
        const app::TRowTextStyle style = handler().vstShortResultPaintText(tree(), node);
        if (style.Colour) answer = QColor::fromRgb(*style.Colour);
        break;
      }
      case Qt::BackgroundRole:
        answer = QColor::fromRgb(handler().vstShortResultBeforeCellPaint(tree(), node, column));
        break;
      default:
        break;
    }
  });
  return answer;
}

// Unticking is refused, and ticking a ticked button reports success without calling the handler a
// second time. The tree is changed before the handler is called, so the handler finds the new
// state. Otherwise the result is whatever RunGuarded reports for the two calls.
bool ShortResultModel::setData(const QModelIndex& Index, const QVariant& Value, int Role) {
  if (Role != Qt::CheckStateRole || !isRadioButton(Index)) return false;
  if (Value.value<Qt::CheckState>() != Qt::Checked) return false;
  app::ShortResultNode* node = nodeAt(Index);
  if (node->CheckState == app::csCheckedNormal) return true;
  return platform::ui::RunGuarded([&] {
    tree()->SetCheckState(node, app::csCheckedNormal);
    handler().vstShortResultChecked(tree(), node);
  });
}

// Rows are enabled but not selectable, in keeping with a view that shows no selection.
Qt::ItemFlags ShortResultModel::flags(const QModelIndex& Index) const {
  if (nodeAt(Index) == nullptr) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled;
  if (isRadioButton(Index)) flags |= Qt::ItemIsUserCheckable;
  return flags;
}

}  // namespace app_ui
