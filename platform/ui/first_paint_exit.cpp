#include "platform/ui/first_paint_exit.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace platform::ui {
namespace {

// Watches every paint of the application; the first one of a top-level widget schedules the
// exit behind the rest of its paint round (its children paint in the same round).
class FirstPaintWatcher : public QObject {
 public:
  explicit FirstPaintWatcher(std::function<void()> Exit) : exit_(std::move(Exit)) {}

  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (!scheduled_ && Event->type() == QEvent::Paint && Watched->isWidgetType() &&
        static_cast<QWidget*>(Watched)->isWindow()) {
      scheduled_ = true;
      QTimer::singleShot(0, this, [this] { exit_(); });
    }
    return false;
  }

 private:
  std::function<void()> exit_;
  bool scheduled_ = false;
};

void ExitNow() {
  std::fflush(nullptr);
  _exit(0);
}

}  // namespace

bool ExitAfterFirstPaintWhenAsked(std::function<void()> Exit) {
  const char* value = std::getenv(kExitAfterFirstPaintVariable);
  if (value == nullptr || *value == '\0') return false;
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr) return false;
  auto* watcher = new FirstPaintWatcher(Exit ? std::move(Exit) : ExitNow);
  watcher->setParent(application);
  application->installEventFilter(watcher);
  return true;
}

}  // namespace platform::ui
