// The program's own run, closed like a user closes it: once its main window shows, every
// window is asked to close, which runs the close request and ends the event loop.

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include "app/program/fastenra_program.h"

namespace {

void CloseOnceTheMainWindowShows() {
  auto* timer = new QTimer(QCoreApplication::instance());
  QObject::connect(timer, &QTimer::timeout, [] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (qobject_cast<QMainWindow*>(widget) != nullptr && widget->isVisible()) {
        QApplication::closeAllWindows();
        return;
      }
    }
  });
  timer->start(10);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(CloseOnceTheMainWindowShows)

int main(int argc, char** argv) {
  return app::RunFastenra(argc, argv);
}
