// The program's own run, closed like a user closes it: once its main window shows, every
// window is asked to close, which runs the close request and ends the event loop. Before that,
// the shown window must have read no picture (the first one read loads every image-format
// plugin), and its tool bar's extension button must show the program style's picture; the run
// ends with 3 otherwise.

#include <link.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <cstring>

#include "app/program/fastenra_program.h"
#include "app/ui/session/main_icons.h"

namespace {

bool ImageFormatPluginLoaded() {
  const auto plugin = [](dl_phdr_info* Info, size_t, void*) {
    return Info->dlpi_name != nullptr && std::strstr(Info->dlpi_name, "/imageformats/") != nullptr
               ? 1
               : 0;
  };
  return dl_iterate_phdr(plugin, nullptr) != 0;
}

bool ShowsTheProgramsExtensionPicture(const QWidget& Window) {
  const auto* extension = Window.findChild<QToolButton*>("qt_toolbar_ext_button");
  const auto image = [](const QIcon& Icon) {
    return Icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  };
  return extension != nullptr &&
         image(extension->icon()) == image(QIcon(app::ToolbarExtensionIcon(Qt::Horizontal)));
}

void CloseOnceTheMainWindowShows() {
  auto* timer = new QTimer(QCoreApplication::instance());
  QObject::connect(timer, &QTimer::timeout, [] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (qobject_cast<QMainWindow*>(widget) != nullptr && widget->isVisible()) {
        if (ImageFormatPluginLoaded() || !ShowsTheProgramsExtensionPicture(*widget)) {
          std::fprintf(stderr, "the shown window read a picture or lacks the program's style\n");
          QCoreApplication::exit(3);
          return;
        }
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
