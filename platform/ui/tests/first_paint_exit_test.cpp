// The start-up benchmark's switches: with its variable set, the program's exit runs once its
// first window has been painted, or once it is ready, and never without it.

#include "platform/ui/first_paint_exit.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "platform/environment_switches.h"

namespace platform::ui {
namespace {

const char* const kExitAfterFirstPaintVariable =
    SwitchName(EnvironmentSwitch::kExitAfterFirstPaint).data();
const char* const kExitWhenReadyVariable = SwitchName(EnvironmentSwitch::kExitWhenReady).data();

class PaintRecordingWidget : public QWidget {
 public:
  bool painted = false;

 protected:
  void paintEvent(QPaintEvent*) override { painted = true; }
};

struct Outcome {
  bool asked = false;
  bool exited = false;
  bool painted_before_exit = false;
};

// Shows a window under the variable's Value (nullptr: unset) and runs the event loop until
// the exit runs or a generous stop ends it.
Outcome ShowWindowWith(const char* Value) {
  if (Value != nullptr) {
    setenv(kExitAfterFirstPaintVariable, Value, 1);
  } else {
    unsetenv(kExitAfterFirstPaintVariable);
  }
  static int argc = 1;
  static char name[] = "first_paint_exit_test";
  static char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  Outcome outcome;
  PaintRecordingWidget window;
  outcome.asked = ExitAfterFirstPaintWhenAsked([&] {
    outcome.exited = true;
    outcome.painted_before_exit = window.painted;
    QCoreApplication::quit();
  });
  window.resize(200, 100);
  window.show();
  QTimer::singleShot(outcome.asked ? 30000 : 500, &application, &QCoreApplication::quit);
  QApplication::exec();
  unsetenv(kExitAfterFirstPaintVariable);
  return outcome;
}

TEST(FirstPaintExitTest, ExitsRightAfterTheFirstPaintOnlyWhenAsked) {
  struct Case {
    const char* value;
    bool asked;
  };
  for (const Case& c : {Case{"1", true}, Case{"", false}, Case{nullptr, false}}) {
    const Outcome outcome = ShowWindowWith(c.value);
    const char* shown = c.value != nullptr ? c.value : "(unset)";
    EXPECT_EQ(outcome.asked, c.asked) << shown;
    EXPECT_EQ(outcome.exited, c.asked) << shown;
    EXPECT_EQ(outcome.painted_before_exit, c.asked) << shown;
  }
}

// The start's work as a program leaves it behind its first paint: a timer makes the drawing,
// which posts work of its own. The exit waits for both.
TEST(FirstPaintExitTest, ExitsWhenReadyOnlyAfterTheStartsWorkAndWhatItPosted) {
  for (const bool asked : {true, false}) {
    SCOPED_TRACE(asked);
    if (asked) {
      setenv(kExitWhenReadyVariable, "1", 1);
    } else {
      unsetenv(kExitWhenReadyVariable);
    }
    static int argc = 1;
    static char name[] = "first_paint_exit_test";
    static char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    PaintRecordingWidget window;
    bool drawing_made = false;
    bool posted_work_done = false;
    bool exited = false;
    bool everything_done_at_exit = false;
    EXPECT_EQ(ExitWhenReadyWhenAsked([&] { return drawing_made; },
                                     [&] {
                                       exited = true;
                                       everything_done_at_exit =
                                           window.painted && drawing_made && posted_work_done;
                                       QCoreApplication::quit();
                                     }),
              asked);
    window.resize(200, 100);
    window.show();
    QTimer::singleShot(50, &window, [&] {
      drawing_made = true;
      QTimer::singleShot(0, &window, [&] { posted_work_done = true; });
    });
    QTimer::singleShot(asked ? 30000 : 500, &application, &QCoreApplication::quit);
    QApplication::exec();
    unsetenv(kExitWhenReadyVariable);
    EXPECT_EQ(exited, asked);
    EXPECT_EQ(everything_done_at_exit, asked);
  }
}

}  // namespace
}  // namespace platform::ui
