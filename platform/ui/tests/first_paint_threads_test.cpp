// The global thread pool is held to one thread until the first window has painted, and has
// its former limit again right after.

#include "platform/ui/first_paint_threads.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

namespace platform::ui {
namespace {

class PaintLimitingWidget : public QWidget {
 public:
  int limit_while_painting = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (limit_while_painting == 0) {
      limit_while_painting = QThreadPool::globalInstance()->maxThreadCount();
    }
  }
};

TEST(FirstPaintThreadsTest, OneThreadUntilTheFirstPaintThenTheFormerLimit) {
  static int argc = 1;
  static char name[] = "first_paint_threads_test";
  static char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  QThreadPool& pool = *QThreadPool::globalInstance();
  pool.setMaxThreadCount(6);
  HoldPaintThreadsUntilFirstPaint();
  EXPECT_EQ(pool.maxThreadCount(), 1);

  PaintLimitingWidget window;
  window.resize(200, 100);
  window.show();
  // Ends once the limit is back, or after a generous stop.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (pool.maxThreadCount() != 1) QCoreApplication::quit();
  });
  poll.start(1);
  QTimer::singleShot(30000, &application, &QCoreApplication::quit);
  QApplication::exec();
  EXPECT_EQ(window.limit_while_painting, 1);
  EXPECT_EQ(pool.maxThreadCount(), 6);
}

}  // namespace
}  // namespace platform::ui
