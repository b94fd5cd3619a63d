// The drawing on a real X server (Xvfb with Mesa's GLX, the viewer drawing off screen), driven
// as the window's tests drive it: a load typed into the input tree beside the drawing until
// the viewer has painted the new drawing, and the first show of the graphic page on the
// sample project until the viewer's first paint. The time compared is the wall-clock time, what
// the user waits for; beside it stand the CPU time of the whole process (the software
// rasteriser's threads with the main thread), which swings less with the machine's load, and
// that of the main thread alone.
// The X display comes from BRIMLOW_BENCH_DISPLAY (scripts/bench.sh starts an Xvfb for it),
// else from DISPLAY.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "app/ui/session/tests/anchor_main_form_sample_fixture.h"
#include "cad/ui/cad_view_widget.h"
#include "platform/bench/bench_goals.h"
#include "platform/environment_switches.h"

namespace {

constexpr int32_t kLoadN = 10034;  // the tension load's row in the loads tree

// The window's test fixture, its helpers open to the benchmarks.
class SampleWindow : public app::test_support::SampleWindowTest {
 public:
  void TestBody() override {}
  using SampleWindowTest::ShowPage;
  using SampleWindowTest::StartWithSample;
  using SampleWindowTest::TypeLoad;
};

// Counts the paints of the drawing's OpenGL viewer.
class ViewerPaints : public QObject {
 public:
  ViewerPaints() { qApp->installEventFilter(this); }
  ~ViewerPaints() override { qApp->removeEventFilter(this); }
  ViewerPaints(const ViewerPaints&) = delete;
  ViewerPaints& operator=(const ViewerPaints&) = delete;
  // Runs the events until the viewer painted once more than Before; false after 10 s.
  bool WaitFor(int Before) const {
    QElapsedTimer since;
    since.start();
    while (Count <= Before) {
      if (since.elapsed() > 10000) return false;
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
  }
  int Count = 0;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    // The filter sees the paint before the viewer; the events run on to its end.
    if (Event->type() == QEvent::Paint && dynamic_cast<cad::ui::CadGLViewer*>(Watched) != nullptr)
      ++Count;
    return false;
  }
};

// The X display for the window, or an error text.
std::string UseXDisplay() {
  std::string display = platform::SwitchValue(platform::EnvironmentSwitch::kBenchDisplay);
  if (display.empty()) display = platform::EnvironmentValue("DISPLAY");
  if (display.empty()) return "no X display: run it through scripts/bench.sh, or set DISPLAY";
  setenv("DISPLAY", display.c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  return {};
}

// The CPU time of all threads of the process, of the main thread alone and the wall time, in
// seconds.
struct Clocks {
  double Cpu = 0;
  double MainThread = 0;
  double Wall = 0;
  static double Read(clockid_t Clock) {
    timespec t{};
    clock_gettime(Clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  }
  static Clocks Now() {
    return {Read(CLOCK_PROCESS_CPUTIME_ID), Read(CLOCK_THREAD_CPUTIME_ID), Read(CLOCK_MONOTONIC)};
  }
};

// Adds the wall time since Start as the iteration's time, the CPU times to their counters.
void Record(benchmark::State& state, const Clocks& Start) {
  const Clocks end = Clocks::Now();
  state.SetIterationTime(end.Wall - Start.Wall);
  state.counters["cpu_ms"] += (end.Cpu - Start.Cpu) * 1e3;
  state.counters["main_thread_ms"] += (end.MainThread - Start.MainThread) * 1e3;
}

void AverageCounters(benchmark::State& state) {
  for (const char* name : {"cpu_ms", "main_thread_ms"}) {
    state.counters[name] =
        benchmark::Counter(state.counters[name], benchmark::Counter::kAvgIterations);
  }
}

void BM_ValueChangeAndRepaint(benchmark::State& state) {
  if (const std::string error = UseXDisplay(); !error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  SampleWindow fixture;
  app::TFormCustomerAnchorMain& window = fixture.StartWithSample();
  ViewerPaints paints;
  fixture.ShowPage(Control<QWidget>(window, "tsGraphicInput"));
  if (!paints.WaitFor(0)) {
    state.SkipWithError("the graphic page shows no OpenGL viewer");
    return;
  }
  // The keyboard goes to the window only while it is active.
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) {
    state.SkipWithError("the window does not become active");
    return;
  }
  // Two loads in turn, so that every round is a change.
  const char* loads[] = {"12", "13"};
  int round = 0;
  for (auto _ : state) {
    const int before = paints.Count;
    const Clocks start = Clocks::Now();
    fixture.TypeLoad(kLoadN, loads[round++ % 2]);
    if (!paints.WaitFor(before)) {
      state.SkipWithError("the change drew no new frame");
      break;
    }
    Record(state, start);
  }
  AverageCounters(state);
}
BENCHMARK(BM_ValueChangeAndRepaint)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

void BM_FirstShowOfTheGraphicPage(benchmark::State& state) {
  if (const std::string error = UseXDisplay(); !error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    // A window of its own each round: only its first show counts.
    auto fixture = std::make_unique<SampleWindow>();
    app::TFormCustomerAnchorMain& window = fixture->StartWithSample();
    QApplication::processEvents();
    ViewerPaints paints;
    const Clocks start = Clocks::Now();
    fixture->ShowPage(Control<QWidget>(window, "tsGraphicInput"));
    if (!paints.WaitFor(0)) {
      state.SkipWithError("the graphic page shows no OpenGL viewer");
      break;
    }
    Record(state, start);
  }
  AverageCounters(state);
}
BENCHMARK(BM_FirstShowOfTheGraphicPage)
    ->UseManualTime()
    ->Iterations(4)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BRIMLOW_BENCH_MAIN(
    bench_goals::Goal{"a load typed in plus the drawing's repaint on an X server, wall / 10 ms",
                      "BM_ValueChangeAndRepaint", "", true, 1.0, 0.010},
    bench_goals::Goal{"first show of the graphic page on an X server, wall / 200 ms",
                      "BM_FirstShowOfTheGraphicPage", "", true, 1.0, 0.200})
