#pragma once
// Cell painting the tree views' delegates share.

#include <QColor>
#include <QModelIndex>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QVariant>

namespace app_ui {

// The lines along a cell's bottom and right edges, in the lists that draw a grid.
void draw_cell_grid(QPainter& Painter, const QRect& Cell);
// Fills the cell with the background the model gives it, before the style draws the cell (the
// style then draws none: see drop_style_background). Answers that background, invalid for none.
QVariant fill_cell_background(QPainter& Painter, const QRect& Cell, const QModelIndex& Index);
void drop_style_background(QStyleOptionViewItem& Option);
// The cell's text in Colour, on a selected row too.
void set_cell_text_colour(QStyleOptionViewItem& Option, const QColor& Colour);

}  // namespace app_ui
