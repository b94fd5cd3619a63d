#include "app/ui/trees/duebel_tree_view.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>

#include "app/trees/customer_tree_handler.h"
#include "platform/ui/guarded_call.h"

namespace app_ui {

namespace {

using app::DuebelTreeNode;

constexpr int kIconColumn = 4;
const QColor kGridColour(0xD8, 0xD8, 0xD8);

// Grid lines, no focus rectangle, and the text colour the handler asks for.
class DuebelTreeDelegate : public QStyledItemDelegate {
 public:
  DuebelTreeDelegate(DuebelTreeModel& Model, QObject* Parent)
      : QStyledItemDelegate(Parent), model_(Model) {}

  void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
             const QModelIndex& Index) const override {
    platform::ui::RunGuarded([&] {
      QStyledItemDelegate::paint(Painter, Option, Index);
      Painter->save();
      Painter->setPen(kGridColour);
      Painter->drawLine(Option.rect.bottomLeft(), Option.rect.bottomRight());
      Painter->drawLine(Option.rect.topRight(), Option.rect.bottomRight());
      Painter->restore();
    });
  }

 protected:
  void initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const override {
    QStyledItemDelegate::initStyleOption(Option, Index);
    Option->state &= ~QStyle::State_HasFocus;
    const bool selected = Option->state & QStyle::State_Selected;
    const auto colour =
        model_.handler().vstDuebelPaintText(model_.tree(), model_.nodeAt(Index), selected);
    if (colour) {
      const QColor text = QColor::fromRgb(*colour);
      Option->palette.setColor(QPalette::Text, text);
      Option->palette.setColor(QPalette::HighlightedText, text);
    }
  }

 private:
  DuebelTreeModel& model_;
};

}  // namespace

DuebelTreeView::DuebelTreeView(app::DuebelTree& Tree, app::TCustomerTreeHandler& Handler,
                               QWidget* Parent)
    : QTreeView(Parent),
      tree_(&Tree),
      handler_(Handler),
      model_(new DuebelTreeModel(Tree, Handler, this)) {
  // After the model, so that the model has taken a change before the view shows it.
  tree_->AddObserver(this);
  setModel(model_);
  setItemDelegate(new DuebelTreeDelegate(*model_, this));
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setAllColumnsShowFocus(true);
  setMouseTracking(true);
  setSortingEnabled(false);  // the handler sorts

  QHeaderView& columns = *header();
  columns.setFixedHeight(kHeaderHeight);
  columns.setSectionsClickable(true);
  columns.setSortIndicatorShown(true);
  columns.setSectionResizeMode(QHeaderView::Interactive);
  for (int column = 0; column < DuebelTreeModel::kColumnCount; ++column) {
    setColumnWidth(column, kColumnWidths[column]);
  }
  // The approval icon goes in front; the material column, then last, takes the spare width.
  columns.moveSection(columns.visualIndex(kIconColumn), 0);
  columns.setStretchLastSection(true);
  connect(&columns, &QHeaderView::sectionClicked, this,
          [this](int Column) { header_clicked(Column); });
  show_sort_indicator();
  show_visibility();
}

DuebelTreeView::~DuebelTreeView() {
  if (tree_ != nullptr) tree_->RemoveObserver(this);
}

void DuebelTreeView::currentChanged(const QModelIndex& Current, const QModelIndex& Previous) {
  QTreeView::currentChanged(Current, Previous);
  if (showing_focus_ || tree_ == nullptr) return;
  platform::ui::RunGuarded([&] {
    DuebelTreeNode* node = model_->nodeAt(Current);
    showing_focus_ = true;
    tree_->SetFocusedNode(node);
    if (node != nullptr) tree_->SetSelected(node, true);
    showing_focus_ = false;
    handler_.vstDuebelFocusChanged(tree_, node, Current.column());
  });
  showing_focus_ = false;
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

void DuebelTreeView::focusInEvent(QFocusEvent* Event) {
  // Qt makes the first row current when a view without one takes the keyboard focus; here that
  // would change the project's current anchor without the user choosing one.
  showing_focus_ = true;
  QTreeView::focusInEvent(Event);
  showing_focus_ = false;
  show_focus();
}

bool DuebelTreeView::viewportEvent(QEvent* Event) {
  if (Event->type() == QEvent::ToolTip && tree_ != nullptr &&
      tree_->GetHintMode() == app::hmTooltip) {
    bool fits = false;
    platform::ui::RunGuarded(
        [&] { fits = fits_its_cell(indexAt(static_cast<QHelpEvent*>(Event)->pos())); });
    if (fits) {
      QToolTip::hideText();
      Event->ignore();
      return true;
    }
  }
  return QTreeView::viewportEvent(Event);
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

void DuebelTreeView::header_clicked(int Column) {
  if (tree_ == nullptr) return;
  platform::ui::RunGuarded([&] { handler_.vstDuebelHeaderClick(tree_, Column); });
  show_sort_indicator();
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

void DuebelTreeView::focus_changed() {
  show_focus();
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

void DuebelTreeView::tree_destroyed() {
  tree_ = nullptr;
}

void DuebelTreeView::show_visibility() {
  if (tree_ == nullptr) return;
  const auto& rows = tree_->Rows();
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    setRowHidden(row, QModelIndex(), !tree_->IsVisible(rows[row]));
  }
}

void DuebelTreeView::show_focus() {
  if (showing_focus_ || tree_ == nullptr) return;
  // The column the user clicked stays the focused one (the column "optimal column width" fits),
  // also when the view takes the focus back from the tree's popup.
  const int column = currentIndex().isValid() ? currentIndex().column() : 0;
  const QModelIndex index = model_->indexOf(tree_->GetFocusedNode(), column);
  showing_focus_ = true;
  if (index.isValid()) {
    selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  } else {
    selectionModel()->clear();  // no row highlighted as if it were current
  }
  showing_focus_ = false;
}

void DuebelTreeView::show_sort_indicator() {
  if (tree_ == nullptr) return;
  header()->setSortIndicator(tree_->GetSortColumn(), tree_->GetSortDirection() == app::sdAscending
                                                         ? Qt::AscendingOrder
                                                         : Qt::DescendingOrder);
}

}  // namespace app_ui
