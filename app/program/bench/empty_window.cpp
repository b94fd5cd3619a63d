// The start-up benchmark's yardstick: an empty Qt main window of the program's size, ending
// after its first paint, or when ready, like the program under the same switches.

#include <QApplication>
#include <QMainWindow>

#include "platform/ui/first_paint_exit.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  platform::ui::ExitAfterFirstPaintWhenAsked();
  platform::ui::ExitWhenReadyWhenAsked();
  QMainWindow window;
  window.resize(1024, 791);
  window.show();
  return QApplication::exec();
}
