#include "app/ui/trees/duebel_tree_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "app/trees/customer_tree_handler.h"
#include "app/ui/trees/tree_cell_paint.h"
#include "platform/ui/guarded_call.h"

namespace app_ui {

namespace {

using app::DuebelTreeNode;

constexpr int kIconColumn = 4;

// Grid lines, no focus rectangle, and the text colour the handler asks for.
class DuebelTreeDelegate : public QStyledItemDelegate {
 public:
  DuebelTreeDelegate(DuebelTreeModel& Model, QObject* Parent)
      : QStyledItemDelegate(Parent), model_(Model) {}

  void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
             const QModelIndex& Index) const override {
    platform::ui::RunGuarded([&] {
      QStyledItemDelegate::paint(Painter, Option, Index);
      draw_cell_grid(*Painter, Option.rect);
    });
  }

 protected:
  void initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const override {
    QStyledItemDelegate::initStyleOption(Option, Index);
    Option->state &= ~QStyle::State_HasFocus;
    const bool selected = Option->state & QStyle::State_Selected;
    const auto colour =
        model_.handler().vstDuebelPaintText(model_.tree(), model_.nodeAt(Index), selected);
    if (colour) set_cell_text_colour(*Option, QColor::fromRgb(*colour));
  }

 private:
  DuebelTreeModel& model_;
};

}  // namespace

DuebelTreeView::DuebelTreeView(app::DuebelTree& Tree, app::TCustomerTreeHandler& Handler,
                               QWidget* Parent)
    : TreeViewBase(Tree, Handler, Parent) {
  setItemDelegate(new DuebelTreeDelegate(*model_, this));
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  select_whole_rows();
  setAllColumnsShowFocus(true);
  setMouseTracking(true);
  setSortingEnabled(false);  // the handler sorts

  QHeaderView& columns = *header();
  columns.setFixedHeight(kHeaderHeight);
  follow_header_clicks(&app::TCustomerTreeHandler::vstDuebelHeaderClick);
  set_column_widths(kColumnWidths);
  // The approval icon goes in front; the material column, then last, takes the spare width.
  columns.moveSection(columns.visualIndex(kIconColumn), 0);
  columns.setStretchLastSection(true);
  show_sort_indicator();
  show_visibility();
}

DuebelTreeView::~DuebelTreeView() = default;

void DuebelTreeView::currentChanged(const QModelIndex& Current, const QModelIndex& Previous) {
  QTreeView::currentChanged(Current, Previous);
  report_current_row(Current, &app::TCustomerTreeHandler::vstDuebelFocusChanged);
}

void DuebelTreeView::mouseMoveEvent(QMouseEvent* Event) {
  QTreeView::mouseMoveEvent(Event);
  if (tree_ == nullptr) return;
  platform::ui::RunGuarded([&] {
    handler_.vstDuebelMouseMove(tree_, model_->nodeAt(indexAt(Event->position().toPoint())));
  });
}

void DuebelTreeView::mousePressEvent(QMouseEvent* Event) {
  QTreeView::mousePressEvent(Event);
  if (tree_ == nullptr || Event->button() != Qt::LeftButton) return;
  const QModelIndex current = currentIndex();
  const QModelIndex clicked = indexAt(Event->position().toPoint());
  if (!current.isValid() || clicked.siblingAtColumn(0) != current.siblingAtColumn(0)) return;
  // The handler leaves an anchor that is current already alone.
  platform::ui::RunGuarded(
      [&] { handler_.vstDuebelFocusChanged(tree_, model_->nodeAt(current), current.column()); });
}

void DuebelTreeView::keyPressEvent(QKeyEvent* Event) {
  // Space ticks the focused row whichever of its cells has the focus.
  const QModelIndex current = currentIndex();
  if (Event->key() == Qt::Key_Space && Event->modifiers() == Qt::NoModifier && current.isValid()) {
    const QModelIndex box = current.siblingAtColumn(0);
    const bool checked = box.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
    model_->setData(box, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    Event->accept();
    return;
  }
  QTreeView::keyPressEvent(Event);
}

bool DuebelTreeView::viewportEvent(QEvent* Event) {
  const bool kept_back = keep_back_hint_that_fits(
      Event, [this](const QModelIndex& Index) { return fits_its_cell(Index); });
  return kept_back || QTreeView::viewportEvent(Event);
}

bool DuebelTreeView::fits_its_cell(const QModelIndex& Index) const {
  if (!Index.isValid()) return true;
  const QString text = Index.data(Qt::DisplayRole).toString();
  // The cell's margins and a tick box or icon take some of its width.
  const int room = visualRect(Index).width() -
                   2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin) -
                   (Index.column() == 0 ? 2 * iconSize().width() : 0);
  return fontMetrics().horizontalAdvance(text) <= room;
}

void DuebelTreeView::rows_replaced() {
  show_visibility();
  show_focus();
  show_sort_indicator();
}

void DuebelTreeView::order_changed() {
  show_sort_indicator();
}

void DuebelTreeView::visibility_changed() {
  show_visibility();
}

void DuebelTreeView::scrollTo(const QModelIndex& Index, ScrollHint Hint) {
  // Rows only: Qt would scroll the cell's column into view as well, and the current anchor's
  // row is scrolled to when the tree is shown, before it has its width. A cell wider than no
  // width at all then scrolls the approval icons in front out of sight.
  const int left = horizontalScrollBar()->value();
  QTreeView::scrollTo(Index, Hint);
  horizontalScrollBar()->setValue(left);
}

void DuebelTreeView::scroll_into_view(const DuebelTreeNode* Node) {
  const QModelIndex index = model_->indexOf(Node);
  if (index.isValid()) scrollTo(index, QAbstractItemView::EnsureVisible);
}

void DuebelTreeView::show_visibility() {
  if (tree_ == nullptr) return;
  const auto& rows = tree_->Rows();
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    setRowHidden(row, QModelIndex(), !tree_->IsVisible(rows[row]));
  }
}

void DuebelTreeView::show_focus() {
  if (showing_state() || tree_ == nullptr) return;
  // The column the user clicked stays the focused one (the column "optimal column width" fits),
  // also when the view takes the focus back from the tree's popup.
  const int column = currentIndex().isValid() ? currentIndex().column() : 0;
  // Without a focused row no row stays highlighted as if it were current.
  show_current_row(model_->indexOf(tree_->GetFocusedNode(), column), NoCurrentRow::ClearSelection);
}

}  // namespace app_ui
