#include "app/ui/trees/input_tree_view.h"

#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>
#include <map>
#include <tuple>

#include "anchormodel/ui/anchor_utils_ui.h"
#include "app/trees/customer_tree_handler.h"
#include "platform/ui/guarded_call.h"

namespace app_ui {

namespace {

using app::InputTreeNode;

constexpr int kMargin = 1;
constexpr int kTextMargin = 3;
constexpr int kButtonWidth = 20;
constexpr int kUnitColumn = 2;

// Where a row's check box, radio button or button lies in its first cell.
QRect check_rect(const QRect& Cell, app::TCheckType Type, const QStyle& Style) {
  int width = 0;
  int height = 0;
  switch (Type) {
    case app::ctNone:
      return {};
    case app::ctCheckBox:
      width = Style.pixelMetric(QStyle::PM_IndicatorWidth);
      height = Style.pixelMetric(QStyle::PM_IndicatorHeight);
      break;
    case app::ctRadioButton:
      width = Style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
      height = Style.pixelMetric(QStyle::PM_ExclusiveIndicatorHeight);
      break;
    case app::ctButton:
      width = kButtonWidth;
      height = std::max(0, Cell.height() - 4);
      break;
  }
  return {Cell.left() + kMargin + 1, Cell.top() + (Cell.height() - height) / 2, width, height};
}

// Paints every cell as the tree handler describes it: background and value box, the check
// box, radio button or button, the plausibility mark, the text, the layout pictures and the
// line under the top rows, and the focus frame. A selection is not drawn.
class InputTreeDelegate : public QStyledItemDelegate {
 public:
  InputTreeDelegate(InputTreeModel& Model, QObject* Parent)
      : QStyledItemDelegate(Parent), model_(Model) {}

  void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
             const QModelIndex& Index) const override {
    platform::ui::RunGuarded([&] {
      InputTreeNode* node = model_.nodeAt(Index);
      app::InputTree* tree = model_.tree();
      if (node == nullptr || tree == nullptr) return;
      Painter->save();
      paint_cell(*Painter, Option, Index, *tree, *node);
      Painter->restore();
    });
  }

  QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    QSize size = QStyledItemDelegate::sizeHint(Option, Index);
    if (const InputTreeNode* node = model_.nodeAt(Index)) size.setHeight(node->NodeHeight);
    return size;
  }

  bool editorEvent(QEvent* Event, QAbstractItemModel* /*Model*/, const QStyleOptionViewItem& Option,
                   const QModelIndex& Index) override {
    const QEvent::Type type = Event->type();
    if (Index.column() != 0 ||
        (type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)) {
      return false;
    }
    InputTreeNode* node = model_.nodeAt(Index);
    app::InputTree* tree = model_.tree();
    if (node == nullptr || tree == nullptr) return false;
    const QStyle& style = *Option.widget->style();
    const auto* mouse = static_cast<QMouseEvent*>(Event);
    if (!check_rect(Option.rect, node->CheckType, style).contains(mouse->position().toPoint())) {
      return false;
    }
    // A double click on the box is a second click, not an expand or collapse.
    if (mouse->button() == Qt::LeftButton)
      platform::ui::RunGuarded([&] { tree->ClickCheck(node); });
    return true;
  }

 private:
  void paint_cell(QPainter& P, const QStyleOptionViewItem& Option, const QModelIndex& Index,
                  app::InputTree& Tree, InputTreeNode& Node) const {
    app::TCustomerTreeHandler& handler = model_.handler();
    const int column = Index.column();
    const QRect cell = Option.rect;

    const app::TInputCellBackground background =
        handler.vstInputBeforeCellPaint(&Tree, &Node, column);
    P.fillRect(cell, QColor::fromRgb(background.Fill));
    if (background.ValueBox) {
      const QRect box = cell.adjusted(kMargin, kMargin, -kMargin, -kMargin);
      P.fillRect(box, QColor::fromRgb(app::kInputValueBoxFill));
      P.setPen(QColor::fromRgb(app::kInputValueBoxOutline));
      P.drawRect(box.adjusted(0, 0, -1, -1));
    }

    QRect text_rect = cell.adjusted(kTextMargin, 0, -kTextMargin, 0);
    if (column == 0) {
      const QRect box = check_rect(cell, Node.CheckType, *Option.widget->style());
      if (!box.isNull()) {
        draw_check(P, Option, box, Node);
        text_rect.setLeft(box.right() + 1 + kTextMargin);
      }
      const QIcon icon = Index.data(Qt::DecorationRole).value<QIcon>();
      if (!icon.isNull()) {
        const QSize size = Option.decorationSize;
        icon.paint(&P,
                   QRect(QPoint(text_rect.left(), cell.top() + (cell.height() - size.height()) / 2),
                         size));
        text_rect.setLeft(text_rect.left() + size.width() + kTextMargin);
      }
    }

    const app::TInputTextStyle style = handler.vstInputPaintText(&Tree, &Node, column);
    const QFont font = input_tree_font(Option.font, style);
    P.setFont(font);
    P.setPen(style.Colour ? QColor::fromRgb(*style.Colour) : Option.palette.color(QPalette::Text));
    const QString text = Index.data(Qt::DisplayRole).toString();
    const Qt::Alignment alignment =
        Qt::AlignVCenter |
        (column == InputTreeModel::kValueColumn ? Qt::AlignRight : Qt::AlignLeft);
    if (column == kUnitColumn) {
      // The unit column is narrow: a unit is cut at the cell's edge rather than shortened.
      P.setClipRect(cell);
      P.drawText(cell.adjusted(kTextMargin, 0, 0, 0), static_cast<int>(alignment), text);
      P.setClipping(false);
    } else {
      P.drawText(text_rect, static_cast<int>(alignment),
                 QFontMetrics(font).elidedText(text, Qt::ElideRight, text_rect.width()));
    }

    const app::TInputCellDecoration after = handler.vstInputAfterCellPaint(&Tree, &Node, column);
    if (after.Picture != app::TInputCellPicture::None) {
      const QImage& picture = picture_for(after);
      if (!picture.isNull()) {
        P.drawImage(QPoint(cell.right() + 1 - app::kInputPictureLeftOfRight,
                           cell.top() + app::kInputPictureBelowTop),
                    picture);
      }
    }
    if (after.BottomLine) {
      P.setPen(QColor::fromRgb(after.LineColour));
      P.drawLine(cell.left(), cell.bottom(), cell.right(), cell.bottom());
    }
    if (Option.state & QStyle::State_HasFocus) draw_focus(P, Option);
  }

  // The focused cell is framed, however the focus came there: a row with a check box, a radio
  // button or a button opens no editor that would show where the keys act.
  static void draw_focus(QPainter& P, const QStyleOptionViewItem& Option) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(Option);
    focus.rect = Option.rect.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    // Some styles frame the focus only after a key moved it.
    focus.state |= QStyle::State_KeyboardFocusChange;
    focus.backgroundColor = Option.palette.color(QPalette::Base);
    Option.widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &P, Option.widget);
  }

  static void draw_check(QPainter& P, const QStyleOptionViewItem& Option, const QRect& Box,
                         const InputTreeNode& Node) {
    const QWidget* widget = Option.widget;
    const bool checked = Node.CheckState == app::csCheckedNormal;
    if (Node.CheckType == app::ctButton) {
      QStyleOptionButton button;
      button.initFrom(widget);
      button.rect = Box;
      button.text = QStringLiteral("…");
      widget->style()->drawControl(QStyle::CE_PushButton, &button, &P, widget);
      return;
    }
    QStyleOptionButton indicator;
    indicator.initFrom(widget);
    indicator.rect = Box;
    indicator.state |= QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
    widget->style()->drawPrimitive(Node.CheckType == app::ctRadioButton
                                       ? QStyle::PE_IndicatorRadioButton
                                       : QStyle::PE_IndicatorCheckBox,
                                   &indicator, &P, widget);
  }

  // The pictures are few and do not change while the program runs: each is loaded once.
  const QImage& picture_for(const app::TInputCellDecoration& Decoration) const {
    const auto key =
        std::make_tuple(Decoration.Picture, Decoration.LayoutType, Decoration.Langlochvalue);
    auto it = pictures_.find(key);
    if (it != pictures_.end()) return it->second;
    QImage picture;
    try {
      if (Decoration.Picture == app::TInputCellPicture::Langloecher) {
        anchormodel::LoadLayoutBitmapVariant(picture, Qt::white, Decoration.LayoutType,
                                             Decoration.Langlochvalue);
      } else {
        anchormodel::LoadLayoutBitmap(picture, Qt::white, Decoration.LayoutType);
      }
      picture = picture.convertToFormat(QImage::Format_ARGB32);
    } catch (const anchormodel::EResNotFound&) {
      // A layout without a picture shows none.
      picture = QImage();
    }
    return pictures_.emplace(key, std::move(picture)).first->second;
  }

  InputTreeModel& model_;
  mutable std::map<std::tuple<app::TInputCellPicture, uint8_t, int32_t>, QImage> pictures_;
};

}  // namespace

InputTreeView::InputTreeView(app::InputTree& Tree, app::TCustomerTreeHandler& Handler,
                             QWidget* Parent)
    : TreeViewBase(Tree, Handler, Parent) {
  setItemDelegate(new InputTreeDelegate(*model_, this));
  setHeaderHidden(true);
  setRootIsDecorated(true);
  setIndentation(kIndent);
  setUniformRowHeights(false);
  select_whole_rows();
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setExpandsOnDoubleClick(false);
  setMouseTracking(true);

  QHeaderView& columns = *header();
  columns.setStretchLastSection(false);
  columns.setSectionResizeMode(0, QHeaderView::Stretch);
  columns.setSectionResizeMode(1, QHeaderView::Fixed);
  columns.setSectionResizeMode(2, QHeaderView::Fixed);
  setColumnWidth(1, kValueColumnWidth);
  setColumnWidth(2, kUnitColumnWidth);
  show_rows();
}

InputTreeView::~InputTreeView() {
  stop_following_tree();
  // The in-place editors go while the view is still whole: an open editor reports the loss of
  // its focus when it is freed with the view, and that report asks the view.
  QAbstractItemDelegate* editors = itemDelegateForColumn(InputTreeModel::kValueColumn);
  if (editors != nullptr && editors->parent() == this) delete editors;
}

void InputTreeView::drawBranches(QPainter* Painter, const QRect& Rect,
                                 const QModelIndex& Index) const {
  // The cells draw no selection, so the indent beside the selected row shows none either: the
  // row's selection fill there was a lone grey square beside the row under the cursor.
  Painter->fillRect(Rect, palette().brush(QPalette::Base));
  QTreeView::drawBranches(Painter, Rect, Index);
}

QRect InputTreeView::checkRect(const QModelIndex& Index) const {
  const InputTreeNode* node = model_->nodeAt(Index.siblingAtColumn(0));
  if (node == nullptr) return {};
  return check_rect(visualRect(Index.siblingAtColumn(0)), node->CheckType, *style());
}

void InputTreeView::currentChanged(const QModelIndex& Current, const QModelIndex& Previous) {
  QTreeView::currentChanged(Current, Previous);
  if (showing_state() || tree_ == nullptr) return;
  platform::ui::RunGuarded([&] {
    // The handler may move the focus on (away from a picture cell); the view shows where it
    // ends once the events are done.
    while_showing_state([&] {
      InputTreeNode* node = model_->nodeAt(Current);
      if (node != nullptr) {
        tree_->SetFocus(node, Current.column());
      } else {
        tree_->SetFocusedNode(nullptr);
      }
    });
  });
  show_focus();
}

void InputTreeView::mouseMoveEvent(QMouseEvent* Event) {
  QTreeView::mouseMoveEvent(Event);
  if (tree_ == nullptr) return;
  platform::ui::RunGuarded([&] {
    const QModelIndex index = indexAt(Event->position().toPoint());
    handler_.vstInputMouseMove(tree_, model_->nodeAt(index), index.column());
  });
}

void InputTreeView::keyPressEvent(QKeyEvent* Event) {
  // Space operates the focused row's check box, radio button or button from any of its cells.
  if (Event->key() == Qt::Key_Space && Event->modifiers() == Qt::NoModifier && tree_ != nullptr) {
    InputTreeNode* node = model_->nodeAt(currentIndex());
    if (node != nullptr) platform::ui::RunGuarded([&] { tree_->ClickCheck(node); });
    Event->accept();
    return;
  }
  // F2 opens the focused cell's editor again, after Escape closed it.
  if (Event->key() == Qt::Key_F2 && Event->modifiers() == Qt::NoModifier && tree_ != nullptr) {
    platform::ui::RunGuarded(
        [&] { tree_->EditNode(tree_->GetFocusedNode(), tree_->GetFocusedColumn()); });
    Event->accept();
    return;
  }
  QTreeView::keyPressEvent(Event);
}

void InputTreeView::keyboardSearch(const QString& /*Search*/) {}

void InputTreeView::mousePressEvent(QMouseEvent* Event) {
  QTreeView::mousePressEvent(Event);
  // A value cell's editor opens when the focus moves there. A click on the value cell that has
  // the focus already, its editor closed (by Escape, or while another page was shown), opens
  // it too: what the user types next would otherwise go nowhere.
  const QModelIndex index = indexAt(Event->position().toPoint());
  if (tree_ == nullptr || Event->button() != Qt::LeftButton ||
      index.column() != InputTreeModel::kValueColumn || index != currentIndex())
    return;
  platform::ui::RunGuarded([&] {
    InputTreeNode* node = model_->nodeAt(index);
    if (node != nullptr && node == tree_->GetFocusedNode() && !tree_->IsEditing())
      tree_->EditNode(node, index.column());
  });
}

void InputTreeView::mouseDoubleClickEvent(QMouseEvent* Event) {
  // A double click on a value cell opens its editor also when that cell already has the focus
  // (a click does that only by moving the focus there).
  const QModelIndex index = indexAt(Event->position().toPoint());
  InputTreeNode* node = model_->nodeAt(index);
  if (tree_ != nullptr && node != nullptr && index.column() == InputTreeModel::kValueColumn &&
      Event->button() == Qt::LeftButton) {
    platform::ui::RunGuarded([&] {
      if (tree_->GetFocusedNode() != node || tree_->GetFocusedColumn() != index.column()) {
        tree_->SetFocus(node, index.column());
      }
      if (!tree_->IsEditing()) tree_->EditNode(node, index.column());
    });
    Event->accept();
    return;
  }
  QTreeView::mouseDoubleClickEvent(Event);
}

bool InputTreeView::viewportEvent(QEvent* Event) {
  const bool kept_back = keep_back_hint_that_fits(Event, [this](const QModelIndex& Index) {
    if (!Index.isValid()) return true;
    const QString text = Index.data(Qt::DisplayRole).toString();
    return fontMetrics().horizontalAdvance(text) <= visualRect(Index).width() - 2 * kTextMargin;
  });
  return kept_back || QTreeView::viewportEvent(Event);
}

void InputTreeView::rows_replaced() {
  show_rows();
  show_focus();
}

void InputTreeView::rows_changed() {
  show_rows();
}

void InputTreeView::visibility_changed() {
  show_rows();
}

void InputTreeView::input_focus_wanted() {
  setFocus(Qt::OtherFocusReason);
}

void InputTreeView::cursor_changed() {
  show_cursor();
}

void InputTreeView::show_rows() {
  if (tree_ == nullptr) return;
  // The spans after every row's state: a span lays the rows out first when a change of state
  // asked for that, and in turns with the states each row would lay the whole tree out again.
  for (const InputTreeNode* node : tree_->Rows()) {
    const QModelIndex index = model_->indexOf(node);
    if (!index.isValid()) continue;
    setRowHidden(index.row(), index.parent(), !node->Visible);
    if (!node->Children.empty()) setExpanded(index, node->Expanded);
  }
  for (const InputTreeNode* node : tree_->Rows()) {
    const QModelIndex index = model_->indexOf(node);
    if (!index.isValid()) continue;
    // A row without value and unit lets its caption run over the whole width.
    const bool span = index.siblingAtColumn(1).data().toString().isEmpty() &&
                      index.siblingAtColumn(2).data().toString().isEmpty();
    setFirstColumnSpanned(index.row(), index.parent(), span);
  }
  // Row heights may have changed with the rows.
  scheduleDelayedItemsLayout();
}

void InputTreeView::show_focus() {
  if (tree_ == nullptr) return;
  const QModelIndex index = model_->indexOf(tree_->GetFocusedNode(), tree_->GetFocusedColumn());
  if (index == currentIndex()) return;
  show_current_row(index, NoCurrentRow::ClearSelection);
}

void InputTreeView::show_cursor() {
  if (tree_ == nullptr) return;
  viewport()->setCursor(tree_->GetCursor() == app::crHandPoint ? Qt::PointingHandCursor
                                                               : Qt::ArrowCursor);
}

}  // namespace app_ui
