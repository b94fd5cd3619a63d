#pragma once
// The mouse moved onto a point of a widget, the widget having had the move when the call
// returns. QTest moves the mouse without a button by warping the system's pointer, and on an X
// server the move comes back later as an event of its own, to whichever window lies on top
// there. Here the pointer is warped for what reads its position (the value editor opens where
// it is), and the move is handed to the widget as the window system hands it.

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPoint>
#include <QWidget>

namespace app_ui::test_support {

inline void MoveMouse(QWidget& Widget, QPoint P) {
  const QPoint global = Widget.mapToGlobal(P);
  QCursor::setPos(global);
  QMouseEvent move(QEvent::MouseMove, P, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&Widget, &move);
}

}  // namespace app_ui::test_support
