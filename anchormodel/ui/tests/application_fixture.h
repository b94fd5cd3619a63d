#pragma once
// A test fixture that gives every test its own widget application (offscreen in the tests).

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace anchormodel_test {

// Ends a test's own widget application after the window system's events still queued. A pointer
// move that QTest or QCursor::setPos queued and no event loop took carries the application's
// pointing device; left in the queue, the next test's application takes it when it starts, after
// that device is gone.
inline void EndApplication(std::unique_ptr<QApplication>& Application) {
  if (Application == nullptr) return;
  QCoreApplication::processEvents();
  Application.reset();
}

class ApplicationTest : public testing::Test {
 protected:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "anchormodel_ui_tests";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override { EndApplication(app_); }

 private:
  std::unique_ptr<QApplication> app_;
};

}  // namespace anchormodel_test
