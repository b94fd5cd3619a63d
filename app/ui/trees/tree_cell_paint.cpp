/*
 * Draws a cell's grid lines and model background straight onto the painter, while the two
 * functions that take a style option only change what the style draws later and so must run before
 * the option is handed to it.
 */
#include "app/ui/trees/tree_cell_paint.h"

namespace app_ui {

namespace {
const QColor kGridColour(0xD8, 0xD8, 0xD8);
}  // namespace

void draw_cell_grid(QPainter& Painter, const QRect& Cell) {
  // The caller goes on with the same painter, so the grid pen must not outlive this call.
  Painter.save();
  Painter.setPen(kGridColour);
  Painter.drawLine(Cell.bottomLeft(), Cell.bottomRight());
  Painter.drawLine(Cell.topRight(), Cell.bottomRight());
  Painter.restore();
}

QVariant fill_cell_background(QPainter& Painter, const QRect& Cell, const QModelIndex& Index) {
  const QVariant background = Index.data(Qt::BackgroundRole);
  if (background.isValid()) Painter.fillRect(Cell, background.value<QColor>());
  return background;
}

void drop_style_background(QStyleOptionViewItem& Option) {
  Option.backgroundBrush = Qt::NoBrush;
}

void set_cell_text_colour(QStyleOptionViewItem& Option, const QColor& Colour) {
  Option.palette.setColor(QPalette::Text, Colour);
  Option.palette.setColor(QPalette::HighlightedText, Colour);
}

}  // namespace app_ui
