/*
 * Answers Qt's item model questions straight from the input tree and its handler, without keeping
 * a copy of the rows. Each index carries its node's pointer: nodeAt reads it back, while indexOf
 * goes the other way by searching the node's siblings. The functions for structure build on these
 * two and on children_of, and data asks the handler again on every call.
 */
#include "app/ui/trees/input_tree_model.h"

#include <QColor>
#include <QFont>
#include <QSize>
#include <algorithm>

#include "app/trees/customer_tree_handler.h"
#include "platform/font_map.h"
#include "platform/ui/guarded_call.h"

namespace app_ui {

using app::InputTreeNode;

QFont input_tree_font(const QFont& Base, const app::TInputTextStyle& Style) {
  QFont font = Base;
  // An empty font name or a size of 0 or less keeps Base's own, but bold is set either way: a bold
  // Base turns regular when Style.Bold is false.
  if (!Style.FontName.empty()) {
    font.setFamily(QString::fromStdString(platform::MapFontFamily(Style.FontName)));
  }
  if (Style.PointSize > 0) font.setPointSize(Style.PointSize);
  font.setBold(Style.Bold);
  return font;
}

InputTreeModel::InputTreeModel(app::InputTree& Tree, app::TCustomerTreeHandler& Handler,
                               QObject* Parent)
    : TreeModelBase(Tree, Handler, Parent) {}

// The order of this list is the row numbering: index picks from it by position and indexOf returns
// a position in it, so both must use it. The pointers are borrowed from the tree.
std::vector<InputTreeNode*> InputTreeModel::children_of(const InputTreeNode* Parent) const {
  if (tree() == nullptr) return {};
  if (Parent == nullptr) return tree()->TopLevelRows();
  std::vector<InputTreeNode*> rows;
  rows.reserve(Parent->Children.size());
  for (const auto& child : Parent->Children) rows.push_back(child.get());
  return rows;
}

InputTreeNode* InputTreeModel::nodeAt(const QModelIndex& Index) const {
  // The model check comes before the cast, as another model's index may hold a different kind of
  // pointer.
  if (tree() == nullptr || !Index.isValid() || Index.model() != this) return nullptr;
  return static_cast<InputTreeNode*>(Index.internalPointer());
}

QModelIndex InputTreeModel::indexOf(const InputTreeNode* Node, int Column) const {
  // Ownership is settled before Node->Parent is read.
  if (tree() == nullptr || !tree()->Owns(Node)) return {};
  const std::vector<InputTreeNode*> siblings = children_of(Node->Parent);
  const auto it = std::find(siblings.begin(), siblings.end(), Node);
  return createIndex(static_cast<int>(it - siblings.begin()), Column,
                     const_cast<InputTreeNode*>(Node));
}

QModelIndex InputTreeModel::index(int Row, int Column, const QModelIndex& Parent) const {
  // hasIndex tests against rowCount and columnCount, which keeps the unchecked subscript below in
  // range.
  if (!hasIndex(Row, Column, Parent)) return {};
  const std::vector<InputTreeNode*> rows = children_of(nodeAt(Parent));
  return createIndex(Row, Column, rows[static_cast<size_t>(Row)]);
}

QModelIndex InputTreeModel::parent(const QModelIndex& Child) const {
  const InputTreeNode* node = nodeAt(Child);
  if (node == nullptr || node->Parent == nullptr) return {};
  return indexOf(node->Parent, 0);
}

int InputTreeModel::rowCount(const QModelIndex& Parent) const {
  // Only cells of column 0 have children. The invalid root index has column -1 and so passes on to
  // the top rows.
  if (tree() == nullptr || Parent.column() > 0) return 0;
  if (!Parent.isValid()) return static_cast<int>(tree()->TopLevelRows().size());
  const InputTreeNode* node = nodeAt(Parent);
  return node != nullptr ? static_cast<int>(node->Children.size()) : 0;
}

int InputTreeModel::columnCount(const QModelIndex& /*Parent*/) const {
  return kColumnCount;
}

QVariant InputTreeModel::data(const QModelIndex& Index, int Role) const {
  QVariant answer;
  platform::ui::RunGuarded([&] {
    InputTreeNode* node = nodeAt(Index);
    // This leaves only the lambda; answer stays an invalid QVariant, which Qt reads as no data.
    if (node == nullptr) return;
    const int column = Index.column();
    switch (Role) {
      case Qt::DisplayRole:
        answer = QString::fromStdString(handler().vstInputGetText(tree(), node, column));
        break;
      case Qt::ToolTipRole:
        answer = QString::fromStdString(handler().vstInputGetHint(tree(), node, column));
        break;
      case Qt::DecorationRole: {
        const int32_t icon =
            handler().vstInputGetImageIndex(tree(), node, app::ImageKind::Normal, column);
        if (icon != app::kNoImage && has_images()) answer = image(icon);
        break;
      }
      case Qt::CheckStateRole:
        // A ctButton row reports no check state, and any state other than csCheckedNormal counts
        // as unchecked.
        if (column == 0 &&
            (node->CheckType == app::ctCheckBox || node->CheckType == app::ctRadioButton)) {
          answer = node->CheckState == app::csCheckedNormal ? Qt::Checked : Qt::Unchecked;
        }
        break;
      case Qt::FontRole: {
        answer = input_tree_font(QFont(), handler().vstInputPaintText(tree(), node, column));
        break;
      }
      case Qt::ForegroundRole: {
        const app::TInputTextStyle style = handler().vstInputPaintText(tree(), node, column);
        if (style.Colour) answer = QColor::fromRgb(*style.Colour);
        break;
      }
      case Qt::TextAlignmentRole:
        answer = QVariant::fromValue(Qt::AlignVCenter |
                                     (column == kValueColumn ? Qt::AlignRight : Qt::AlignLeft));
        break;
      case Qt::SizeHintRole:
        answer = QSize(-1, node->NodeHeight);
        break;
      default:
        break;
    }
  });
  return answer;
}

Qt::ItemFlags InputTreeModel::flags(const QModelIndex& Index) const {
  const InputTreeNode* node = nodeAt(Index);
  if (node == nullptr) return Qt::NoItemFlags;
  // Neither editable nor user-checkable: the view passes edits and check clicks to the tree
  // through EditNode and ClickCheck, not through setData.
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (node->Children.empty()) flags |= Qt::ItemNeverHasChildren;
  return flags;
}

}  // namespace app_ui
