#include "platform/ui/first_paint_threads.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

namespace platform::ui {
namespace {

class PaintThreadsHold : public QObject {
 public:
  explicit PaintThreadsHold(int Limit) : limit_(Limit) {}

  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (!released_ && Event->type() == QEvent::Paint && Watched->isWidgetType() &&
        static_cast<QWidget*>(Watched)->isWindow()) {
      released_ = true;
      // Behind the rest of the paint round: the window's children paint in the same round.
      QTimer::singleShot(0, this, [this] {
        QThreadPool::globalInstance()->setMaxThreadCount(limit_);
        deleteLater();
      });
    }
    return false;
  }

 private:
  int limit_;
  bool released_ = false;
};

}  // namespace

void HoldPaintThreadsUntilFirstPaint() {
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr) return;
  QThreadPool& pool = *QThreadPool::globalInstance();
  auto* hold = new PaintThreadsHold(pool.maxThreadCount());
  hold->setParent(application);
  application->installEventFilter(hold);
  pool.setMaxThreadCount(1);
}

}  // namespace platform::ui
