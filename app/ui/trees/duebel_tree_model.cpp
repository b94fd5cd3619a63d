/*
 * Answers the calls of Qt's item views from the anchor tree and its handler. A view asks for the
 * row and column counts, gets its indexes from index, and passes them to data, flags and setData,
 * which turn them back into tree rows through nodeAt. Of the contents only captions and hints are
 * kept here. With a null tree the model is empty: rowCount gives 0, and nodeAt and indexOf find
 * nothing.
 */
#include "app/ui/trees/duebel_tree_model.h"

#include "app/trees/customer_tree_handler.h"
#include "platform/ui/guarded_call.h"

namespace app_ui {

using app::DuebelTreeNode;

DuebelTreeModel::DuebelTreeModel(app::DuebelTree& Tree, app::TCustomerTreeHandler& Handler,
                                 QObject* Parent)
    : TreeModelBase(Tree, Handler, Parent) {}

void DuebelTreeModel::setColumnCaptions(const QStringList& Captions) {
  captions_ = Captions;
  emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
}

void DuebelTreeModel::setColumnHints(const QStringList& Hints) {
  hints_ = Hints;
  emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
}

// Goes by the row number and looks it up in the tree anew, so an index kept from before the tree
// shrank gives null: with 3 rows, rows 0 to 2 are found and row 3 is not.
DuebelTreeNode* DuebelTreeModel::nodeAt(const QModelIndex& Index) const {
  if (tree() == nullptr || !Index.isValid() || Index.model() != this) return nullptr;
  const int row = Index.row();
  if (row < 0 || row >= tree()->GetTotalCount()) return nullptr;
  return tree()->Rows()[row];
}

QModelIndex DuebelTreeModel::indexOf(const DuebelTreeNode* Node, int Column) const {
  if (tree() == nullptr) return {};
  const int row = tree()->DisplayIndexOf(Node);
  return row < 0 ? QModelIndex() : index(row, Column);
}

QModelIndex DuebelTreeModel::index(int Row, int Column, const QModelIndex& Parent) const {
  // hasIndex checks against rowCount and columnCount, so a null tree, which has 0 rows, or a valid
  // parent does not get as far as Rows().
  if (!hasIndex(Row, Column, Parent)) return {};
  // The row itself travels with the index, so that a sort can move persistent indexes along.
  return createIndex(Row, Column, tree()->Rows()[Row]);
}

QModelIndex DuebelTreeModel::parent(const QModelIndex& /*Child*/) const {
  return {};
}

int DuebelTreeModel::rowCount(const QModelIndex& Parent) const {
  if (Parent.isValid() || tree() == nullptr) return 0;
  return tree()->GetTotalCount();
}

int DuebelTreeModel::columnCount(const QModelIndex& Parent) const {
  return Parent.isValid() ? 0 : kColumnCount;
}

QVariant DuebelTreeModel::data(const QModelIndex& Index, int Role) const {
  // Stays invalid, which Qt takes as no data, for a missing node or a role without a case.
  QVariant answer;
  platform::ui::RunGuarded([&] {
    DuebelTreeNode* node = nodeAt(Index);
    if (node == nullptr) return;
    const int column = Index.column();
    switch (Role) {
      case Qt::DisplayRole:
        answer = QString::fromStdString(handler().vstDuebelGetText(tree(), node, column));
        break;
      case Qt::ToolTipRole:
        answer = QString::fromStdString(handler().vstDuebelGetHint(tree(), node, column));
        break;
      case Qt::DecorationRole: {
        const app::ImageKind kind =
            node->Selected ? app::ImageKind::Selected : app::ImageKind::Normal;
        const int32_t icon = handler().vstDuebelGetImageIndex(tree(), node, kind, column);
        if (icon != app::kNoImage && has_images()) answer = image(icon);
        break;
      }
      case Qt::CheckStateRole:
        // The other columns give no check state, so a view draws a box in column 0 only.
        if (column == 0) {
          answer =
              tree()->GetCheckState(node) == app::csCheckedNormal ? Qt::Checked : Qt::Unchecked;
        }
        break;
      default:
        break;
    }
  });
  return answer;
}

bool DuebelTreeModel::setData(const QModelIndex& Index, const QVariant& Value, int Role) {
  if (Role != Qt::CheckStateRole || Index.column() != 0) return false;
  DuebelTreeNode* node = nodeAt(Index);
  if (node == nullptr) return false;
  return platform::ui::RunGuarded([&] {
    const bool checked = Value.value<Qt::CheckState>() == Qt::Checked;
    // The new state is set first, so that the handler finds it in the tree when it is told of the
    // tick.
    tree()->SetCheckState(node, checked ? app::csCheckedNormal : app::csUncheckedNormal);
    handler().vstDuebelChecked(tree(), node);
  });
}

Qt::ItemFlags DuebelTreeModel::flags(const QModelIndex& Index) const {
  if (nodeAt(Index) == nullptr) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
  if (Index.column() == 0) flags |= Qt::ItemIsUserCheckable;
  return flags;
}

QVariant DuebelTreeModel::headerData(int Section, Qt::Orientation Orientation, int Role) const {
  // Section 4, the last, has no title. An empty hint falls through to the test for the display
  // role, which gives nothing for a tool tip.
  if (Orientation != Qt::Horizontal || Section < 0 || Section >= kColumnCount - 1) return {};
  if (Role == Qt::ToolTipRole && Section < hints_.size() && !hints_[Section].isEmpty()) {
    return hints_[Section];
  }
  if (Role != Qt::DisplayRole || Section >= captions_.size()) return {};
  return captions_[Section];
}

}  // namespace app_ui
