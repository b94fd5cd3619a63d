#include "app/ui/trees/result_tree_overview_view.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "app/trees/customer_tree_handler.h"
#include "platform/ui/guarded_call.h"

namespace app_ui {

namespace {

using app::ResultOverviewNode;

const QColor kGridColour(0xD8, 0xD8, 0xD8);

// The cell's background first, grid lines, rows 20 pixels high and the text colour the handler
// asks for, white on a selected row.
class ResultOverviewDelegate : public QStyledItemDelegate {
 public:
  ResultOverviewDelegate(ResultOverviewModel& Model, QObject* Parent)
      : QStyledItemDelegate(Parent), model_(Model) {}

  void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
             const QModelIndex& Index) const override {
    platform::ui::RunGuarded([&] {
      const QVariant background = Index.data(Qt::BackgroundRole);
      if (background.isValid()) Painter->fillRect(Option.rect, background.value<QColor>());
      QStyledItemDelegate::paint(Painter, Option, Index);
      Painter->save();
      Painter->setPen(kGridColour);
      Painter->drawLine(Option.rect.bottomLeft(), Option.rect.bottomRight());
      Painter->drawLine(Option.rect.topRight(), Option.rect.bottomRight());
      Painter->restore();
    });
  }
  QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    QSize size = QStyledItemDelegate::sizeHint(Option, Index);
    size.setHeight(ResultOverviewView::kRowHeight);
    return size;
  }

 protected:
  void initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const override {
    QStyledItemDelegate::initStyleOption(Option, Index);
    Option->backgroundBrush = Qt::NoBrush;  // filled before the style draws
    const bool selected = Option->state & QStyle::State_Selected;
    const QColor text = QColor::fromRgb(
        model_.handler().vstResultOverviewPaintText(model_.tree(), model_.nodeAt(Index), selected));
    Option->palette.setColor(QPalette::Text, text);
    Option->palette.setColor(QPalette::HighlightedText, text);
  }

 private:
  ResultOverviewModel& model_;
};

}  // namespace

ResultOverviewView::ResultOverviewView(app::ResultOverviewTree& Tree,
                                       app::TCustomerTreeHandler& Handler, QWidget* Parent)
    : QTreeView(Parent),
      tree_(&Tree),
      handler_(Handler),
      model_(new ResultOverviewModel(Tree, Handler, this)),
      minimum_widths_(app::kOverviewColumnCount, 0) {
  // After the model, so that the model has taken a change before the view shows it.
  tree_->AddObserver(this);
  setModel(model_);
  setItemDelegate(new ResultOverviewDelegate(*model_, this));
  setRootIsDecorated(true);
  setUniformRowHeights(true);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setAllColumnsShowFocus(true);
  setSortingEnabled(false);        // the handler sorts
  setExpandsOnDoubleClick(false);  // a double click opens the row's result

  QHeaderView& columns = *header();
  columns.setSectionsClickable(true);
  columns.setSectionsMovable(true);
  columns.setHighlightSections(true);
  columns.setSortIndicatorShown(true);
  columns.setStretchLastSection(false);
  columns.setSectionResizeMode(QHeaderView::Interactive);
  for (int column = 0; column < app::kOverviewColumnCount; ++column) {
    setColumnWidth(column, kColumnWidths[column]);
  }
  columns.setSectionResizeMode(kVerdictColumn, QHeaderView::Stretch);
  connect(&columns, &QHeaderView::sectionClicked, this,
          [this](int Column) { header_clicked(Column); });
  connect(&columns, &QHeaderView::sectionResized, this,
          [this](int Column, int, int NewSize) { section_resized(Column, NewSize); });
  connect(this, &QTreeView::expanded, this,
          [this](const QModelIndex& Index) { expansion_by_user(Index, true); });
  connect(this, &QTreeView::collapsed, this,
          [this](const QModelIndex& Index) { expansion_by_user(Index, false); });
  show_sort_indicator();
}

ResultOverviewView::~ResultOverviewView() {
  if (tree_ != nullptr) tree_->RemoveObserver(this);
}

void ResultOverviewView::setColumnCaptions(const QStringList& Captions) {
  model_->setColumnCaptions(Captions);
  const QFontMetrics metrics(header()->font());
  const int margins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header());
  for (int column = 0; column < app::kOverviewColumnCount; ++column) {
    const QString caption = column < Captions.size() ? Captions[column] : QString();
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

void ResultOverviewView::section_resized(int Column, int NewSize) {
  if (NewSize < minimumColumnWidth(Column))
    header()->resizeSection(Column, minimumColumnWidth(Column));
}

void ResultOverviewView::currentChanged(const QModelIndex& Current, const QModelIndex& Previous) {
  QTreeView::currentChanged(Current, Previous);
  if (showing_state_ || tree_ == nullptr) return;
  platform::ui::RunGuarded([&] {
    ResultOverviewNode* node = model_->nodeAt(Current);
    showing_state_ = true;
    tree_->SetFocusedNode(node);
    if (node != nullptr) tree_->SetSelected(node, true);
    showing_state_ = false;
    handler_.vstResultOverviewFocusChanged(tree_, node, Current.column());
  });
  showing_state_ = false;
}

void ResultOverviewView::mousePressEvent(QMouseEvent* Event) {
  QTreeView::mousePressEvent(Event);
  mouse_down(Event, false);
}

void ResultOverviewView::mouseDoubleClickEvent(QMouseEvent* Event) {
  QTreeView::mouseDoubleClickEvent(Event);
  mouse_down(Event, true);
}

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

void ResultOverviewView::focusInEvent(QFocusEvent* Event) {
  // Qt makes the first row current when a view without one takes the keyboard focus; here that
  // would replace the project without the user choosing a row.
  showing_state_ = true;
  QTreeView::focusInEvent(Event);
  showing_state_ = false;
  show_focus();
}

void ResultOverviewView::header_clicked(int Column) {
  if (tree_ == nullptr) return;
  platform::ui::RunGuarded([&] { handler_.vstResultOverviewHeaderClick(tree_, Column); });
  show_sort_indicator();
}

void ResultOverviewView::expansion_by_user(const QModelIndex& Index, bool Expanded) {
  if (showing_state_ || tree_ == nullptr) return;
  showing_state_ = true;
  platform::ui::RunGuarded([&] { tree_->SetExpanded(model_->nodeAt(Index), Expanded); });
  showing_state_ = false;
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

void ResultOverviewView::focus_changed() {
  show_focus();
}

void ResultOverviewView::tree_destroyed() {
  tree_ = nullptr;
}

void ResultOverviewView::show_focus() {
  if (showing_state_ || tree_ == nullptr) return;
  const QModelIndex index = model_->indexOf(tree_->GetFocusedNode(), 0);
  showing_state_ = true;
  if (index.isValid()) {
    selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
  } else {
    selectionModel()->clearCurrentIndex();
  }
  showing_state_ = false;
}

void ResultOverviewView::show_expansion() {
  if (showing_state_ || tree_ == nullptr) return;
  showing_state_ = true;
  for (const ResultOverviewNode* node : tree_->AllRows()) {
    if (!node->Children.empty()) setExpanded(model_->indexOf(node), node->Expanded);
  }
  showing_state_ = false;
}

void ResultOverviewView::show_sort_indicator() {
  if (tree_ == nullptr) return;
  header()->setSortIndicator(tree_->GetSortColumn(), tree_->GetSortDirection() == app::sdAscending
                                                         ? Qt::AscendingOrder
                                                         : Qt::DescendingOrder);
}

}  // namespace app_ui
