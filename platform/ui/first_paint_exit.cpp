#include "platform/ui/first_paint_exit.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/environment_switches.h"

namespace platform::ui {
namespace {

using platform::EnvironmentSwitch;
using platform::SwitchSet;

bool IsWindowPaint(QObject* Watched, QEvent* Event) {
  return Event->type() == QEvent::Paint && Watched->isWidgetType() &&
         static_cast<QWidget*>(Watched)->isWindow();
}

// Watches every paint of the application; the first one of a top-level widget schedules the
// exit behind the rest of its paint round (its children paint in the same round).
class FirstPaintWatcher : public QObject {
 public:
  explicit FirstPaintWatcher(std::function<void()> Exit) : exit_(std::move(Exit)) {}

  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (!scheduled_ && IsWindowPaint(Watched, Event)) {
      scheduled_ = true;
      QTimer::singleShot(0, this, [this] { exit_(); });
    }
    return false;
  }

 private:
  std::function<void()> exit_;
  bool scheduled_ = false;
};

// After the first paint, probes the event loop with events of its own: a probe that finds the
// program ready and no other event delivered since the previous probe ends the program. Its
// probes and timers go to the watcher itself, so they never count as the program's events;
// while the program is not ready, it looks again every millisecond instead of spinning.
class ReadyWatcher : public QObject {
 public:
  ReadyWatcher(std::function<bool()> Ready, std::function<void()> Exit)
      : ready_(std::move(Ready)), exit_(std::move(Exit)) {}

  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Watched == this) return false;
    ++delivered_;
    if (!painted_ && IsWindowPaint(Watched, Event)) {
      painted_ = true;
      since_paint_.start();
      post_probe();
    }
    return false;
  }

 protected:
  bool event(QEvent* Event) override {
    if (Event->type() != kProbe) return QObject::event(Event);
    probe();
    return true;
  }
  void timerEvent(QTimerEvent* Event) override {
    killTimer(Event->timerId());
    probe();
  }

 private:
  static constexpr QEvent::Type kProbe = static_cast<QEvent::Type>(QEvent::User + 517);
  static constexpr qint64 kGiveUpMs = 20000;

  void post_probe() { QCoreApplication::postEvent(this, new QEvent(kProbe), Qt::LowEventPriority); }

  void probe() {
    const bool quiet = delivered_ == 0;
    delivered_ = 0;
    if (since_paint_.elapsed() > kGiveUpMs) {
      std::fputs("the program did not get ready\n", stderr);
      std::fflush(nullptr);
      _exit(3);
    }
    if (ready_ && !ready_()) {
      startTimer(1);
      return;
    }
    if (quiet) {
      exit_();
      return;
    }
    post_probe();
  }

  std::function<bool()> ready_;
  std::function<void()> exit_;
  bool painted_ = false;
  long delivered_ = 0;
  QElapsedTimer since_paint_;
};

void ExitNow() {
  std::fflush(nullptr);
  _exit(0);
}

bool Asked(EnvironmentSwitch Switch) {
  return SwitchSet(Switch) && QCoreApplication::instance() != nullptr;
}

}  // namespace

bool ExitAfterFirstPaintWhenAsked(std::function<void()> Exit) {
  if (!Asked(EnvironmentSwitch::kExitAfterFirstPaint)) return false;
  QCoreApplication* application = QCoreApplication::instance();
  auto* watcher = new FirstPaintWatcher(Exit ? std::move(Exit) : ExitNow);
  watcher->setParent(application);
  application->installEventFilter(watcher);
  return true;
}

bool ExitWhenReadyWhenAsked(std::function<bool()> Ready, std::function<void()> Exit) {
  if (!Asked(EnvironmentSwitch::kExitWhenReady)) return false;
  QCoreApplication* application = QCoreApplication::instance();
  auto* watcher = new ReadyWatcher(std::move(Ready), Exit ? std::move(Exit) : ExitNow);
  watcher->setParent(application);
  application->installEventFilter(watcher);
  return true;
}

}  // namespace platform::ui
