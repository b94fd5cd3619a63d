/*
 * Draws the short result as a tree without header or selection, with group titles running over
 * their empty cells. The delegate paints in layers: background, standard cell, radio button over
 * the tick box, then the line the handler asks for. The view reacts to replaced rows by working
 * out the title spans anew and showing the tree's expansion again.
 */
#include "app/ui/trees/result_tree_short_view.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include "app/trees/customer_tree_handler.h"
#include "app/ui/trees/tree_cell_paint.h"
#include "platform/ui/guarded_call.h"

namespace app_ui {

namespace {

using app::ShortResultNode;

// The cell's background first, a radio button in place of the tick box, and the line the
// handler asks for along the bottom of the cell.
class ShortResultDelegate : public QStyledItemDelegate {
 public:
  ShortResultDelegate(ShortResultModel& Model, QObject* Parent)
      : QStyledItemDelegate(Parent), model_(Model) {}

  // The standard painting draws a square tick box for a row with a check state, and the radio
  // button then goes over it. The line follows last, so the radio button's fill cannot cover it.
  // QRect::bottom() is the last pixel row inside the cell: for a top of 40 and a height of 20 it
  // is 59.
  void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
             const QModelIndex& Index) const override {
    platform::ui::RunGuarded([&] {
      const QVariant background = fill_cell_background(*Painter, Option.rect, Index);
      QStyledItemDelegate::paint(Painter, Option, Index);
      if (model_.isRadioButton(Index)) paint_radio_button(Painter, Option, Index, background);
      const ShortResultNode* node = model_.nodeAt(Index);
      const auto line =
          model_.handler().vstShortResultAfterCellPaint(model_.tree(), node, Index.column());
      if (line) {
        Painter->save();
        Painter->setPen(QColor::fromRgb(*line));
        const int y = Option.rect.bottom();
        Painter->drawLine(Option.rect.left(), y, Option.rect.right(), y);
        Painter->restore();
      }
    });
  }

 protected:
  void initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const override {
    QStyledItemDelegate::initStyleOption(Option, Index);
    drop_style_background(*Option);
    // Cleared after the base class has filled the option, so neither a selection nor a focus frame
    // gets drawn.
    Option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
  }

 private:
  // The option handed to paint lacks the cell's check state and features, so a copy is filled
  // through initStyleOption first; the style needs them to place the indicator. Filling the box
  // with the cell's background wipes out the square already drawn there. Without a widget there is
  // no style to ask, and the tick box stays as it is.
  void paint_radio_button(QPainter* Painter, const QStyleOptionViewItem& Option,
                          const QModelIndex& Index, const QVariant& Background) const {
    QStyleOptionViewItem item = Option;
    initStyleOption(&item, Index);
    const QWidget* widget = Option.widget;
    QStyle* style = widget != nullptr ? widget->style() : nullptr;
    if (style == nullptr) return;
    const QRect box = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &item, widget);
    if (Background.isValid()) Painter->fillRect(box, Background.value<QColor>());
    QStyleOptionButton radio;
    radio.rect = box;
    radio.palette = item.palette;
    radio.state = QStyle::State_Enabled |
                  (item.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
    style->drawPrimitive(QStyle::PE_IndicatorRadioButton, &radio, Painter, widget);
  }

  ShortResultModel& model_;
};

}  // namespace

ShortResultView::ShortResultView(app::ShortResultTree& Tree, app::TCustomerTreeHandler& Handler,
                                 QWidget* Parent)
    : TreeViewBase(Tree, Handler, Parent) {
  setItemDelegate(new ShortResultDelegate(*model_, this));
  setHeaderHidden(true);
  setRootIsDecorated(true);
  setSelectionMode(QAbstractItemView::NoSelection);
  setSortingEnabled(false);
  QHeaderView& columns = *header();
  columns.setStretchLastSection(false);
  set_column_widths(kColumnWidths);
  // The image column takes up the width the other six leave.
  columns.setSectionResizeMode(kImageColumn, QHeaderView::Stretch);
  span_group_titles();
  follow_expansion();
  show_expansion();
}

ShortResultView::~ShortResultView() = default;

void ShortResultView::rows_replaced() {
  span_group_titles();
  show_expansion();
}

// Looks at the top-level rows and stops at the first filled cell after column 0. Cells of "", " "
// and "" count as empty and the title spans them; a "0.8" in column 2 keeps the columns apart. The
// flag is written for both outcomes, so a row number that was spanned before the rows were
// replaced loses its span if its new row has values.
void ShortResultView::span_group_titles() {
  for (int row = 0; row < model_->rowCount(); ++row) {
    bool others_empty = true;
    for (int column = 1; column < model_->columnCount() && others_empty; ++column) {
      others_empty = model_->index(row, column).data().toString().trimmed().isEmpty();
    }
    setFirstColumnSpanned(row, QModelIndex(), others_empty);
  }
}

void ShortResultView::expansion_changed() {
  show_expansion();
}

}  // namespace app_ui
