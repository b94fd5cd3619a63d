/*
 * Shows the overview tree in a QTreeView and keeps the two in step both ways. Changes of the tree
 * arrive through the observer overrides, which redraw expansion, focus and sort glyph; the user's
 * focus moves, mouse presses and header clicks go out to the handler. Qt does not sort the rows
 * itself, it shows the order the handler has made. Column widths are held at or above a minimum
 * measured from the titles.
 */
#include "app/ui/trees/result_tree_overview_view.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "app/trees/customer_tree_handler.h"
#include "app/ui/trees/tree_cell_paint.h"
#include "platform/ui/guarded_call.h"

namespace app_ui {

namespace {

using app::ResultOverviewNode;

// The cell's background first, grid lines, rows 20 pixels high and the text colour the handler
// asks for, white on a selected row.
class ResultOverviewDelegate : public QStyledItemDelegate {
 public:
  ResultOverviewDelegate(ResultOverviewModel& Model, QObject* Parent)
      : QStyledItemDelegate(Parent), model_(Model) {}

  // The order matters: the background goes under the text, and the grid comes last so that neither
  // covers it. The standard painting calls initStyleOption below, which drops the style's own
  // background so that it does not paint over the one filled here.
  void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
             const QModelIndex& Index) const override {
    platform::ui::RunGuarded([&] {
      fill_cell_background(*Painter, Option.rect, Index);
      QStyledItemDelegate::paint(Painter, Option, Index);
      draw_cell_grid(*Painter, Option.rect);
    });
  }
  QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    QSize size = QStyledItemDelegate::sizeHint(Option, Index);
    size.setHeight(ResultOverviewView::kRowHeight);
    return size;
  }

 protected:
  // Runs for painting and for the size hint alike. The text colour is set after the base class has
  // filled the option, as the base would overwrite it with the model's colour for an unselected
  // row.
  void initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const override {
    QStyledItemDelegate::initStyleOption(Option, Index);
    drop_style_background(*Option);
    const bool selected = Option->state & QStyle::State_Selected;
    set_cell_text_colour(*Option, QColor::fromRgb(model_.handler().vstResultOverviewPaintText(
                                      model_.tree(), model_.nodeAt(Index), selected)));
  }

 private:
  ResultOverviewModel& model_;
};

}  // namespace

// The minimum widths start at 0, so until setColumnCaptions is called no resize is pushed back.
ResultOverviewView::ResultOverviewView(app::ResultOverviewTree& Tree,
                                       app::TCustomerTreeHandler& Handler, QWidget* Parent)
    : TreeViewBase(Tree, Handler, Parent), minimum_widths_(app::kOverviewColumnCount, 0) {
  setItemDelegate(new ResultOverviewDelegate(*model_, this));
  setRootIsDecorated(true);
  setUniformRowHeights(true);
  select_whole_rows();
  setAllColumnsShowFocus(true);
  setSortingEnabled(false);        // the handler sorts
  setExpandsOnDoubleClick(false);  // a double click opens the row's result

  QHeaderView& columns = *header();
  follow_header_clicks(&app::TCustomerTreeHandler::vstResultOverviewHeaderClick);
  columns.setSectionsMovable(true);
  columns.setHighlightSections(true);
  columns.setStretchLastSection(false);
  set_column_widths(kColumnWidths);
  // A stretched section takes the width the others leave and cannot be dragged by the user, unlike
  // the remaining columns.
  columns.setSectionResizeMode(kVerdictColumn, QHeaderView::Stretch);
  connect(&columns, &QHeaderView::sectionResized, this,
          [this](int Column, int, int NewSize) { section_resized(Column, NewSize); });
  follow_expansion();
  show_sort_indicator();
}

ResultOverviewView::~ResultOverviewView() = default;

void ResultOverviewView::setColumnCaptions(const QStringList& Captions) {
  model_->setColumnCaptions(Captions);
  const QFontMetrics metrics(header()->font());
  const int margins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header());
  for (int column = 0; column < app::kOverviewColumnCount; ++column) {
    const QString caption = column < Captions.size() ? Captions[column] : QString();
    // A title 50 pixels wide with a header margin of 4 gives 50 + 10 + 8 = 68, so a column that
    // starts at 65 is widened to 68. The minimum is stored before the width is compared, since
    // section_resized reads it as well.
    minimum_widths_[static_cast<size_t>(column)] =
        metrics.horizontalAdvance(caption) + 10 + margins;
    if (columnWidth(column) < minimumColumnWidth(column)) {
      setColumnWidth(column, minimumColumnWidth(column));
    }
  }
}

int ResultOverviewView::minimumColumnWidth(int Column) const {
  if (Column < 0 || Column >= app::kOverviewColumnCount) return 0;
  return minimum_widths_[static_cast<size_t>(Column)];
}

// Resizing from here raises sectionResized again, but the second call finds the width equal to the
// minimum and stops. With a minimum of 68, a drag to 40 leads to a resize to 68, and 68 < 68 ends
// it.
void ResultOverviewView::section_resized(int Column, int NewSize) {
  if (NewSize < minimumColumnWidth(Column))
    header()->resizeSection(Column, minimumColumnWidth(Column));
}

void ResultOverviewView::currentChanged(const QModelIndex& Current, const QModelIndex& Previous) {
  QTreeView::currentChanged(Current, Previous);
  report_current_row(Current, &app::TCustomerTreeHandler::vstResultOverviewFocusChanged);
}

void ResultOverviewView::mousePressEvent(QMouseEvent* Event) {
  QTreeView::mousePressEvent(Event);
  mouse_down(Event, false);
}

void ResultOverviewView::mouseDoubleClickEvent(QMouseEvent* Event) {
  QTreeView::mouseDoubleClickEvent(Event);
  mouse_down(Event, true);
}

// Called after Qt has handled the press, so focus and selection have already moved when the
// handler hears of it. Buttons other than left, right and middle are dropped, and so is a press
// below the last row, where indexAt gives an invalid index and nodeAt null.
void ResultOverviewView::mouse_down(QMouseEvent* Event, bool DoubleClick) {
  if (tree_ == nullptr) return;
  app::TMouseButton button = app::TMouseButton::mbLeft;
  switch (Event->button()) {
    case Qt::LeftButton:
      break;
    case Qt::RightButton:
      button = app::TMouseButton::mbRight;
      break;
    case Qt::MiddleButton:
      button = app::TMouseButton::mbMiddle;
      break;
    default:
      return;
  }
  platform::ui::RunGuarded([&] {
    ResultOverviewNode* node = model_->nodeAt(indexAt(Event->position().toPoint()));
    if (node != nullptr) handler_.vstResultOverviewMouseDown(tree_, button, DoubleClick, node);
  });
}

void ResultOverviewView::rows_replaced() {
  show_expansion();
  show_focus();
  show_sort_indicator();
}

void ResultOverviewView::order_changed() {
  show_sort_indicator();
}

void ResultOverviewView::expansion_changed() {
  show_expansion();
}

void ResultOverviewView::show_focus() {
  if (showing_state() || tree_ == nullptr) return;
  const QModelIndex index = model_->indexOf(tree_->GetFocusedNode(), 0);
  show_current_row(index, NoCurrentRow::KeepSelection);
  // scrollTo opens collapsed parents of the row on its way, so it too runs marked as the view
  // showing state.
  if (index.isValid()) while_showing_state([&] { scrollTo(index); });
}

}  // namespace app_ui
