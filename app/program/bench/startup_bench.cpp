// Speed of the program's start: Fastenra run to its first painted window beside an empty Qt
// window on the same platform, each a whole process started from here (loading, static set-up,
// the window and its first paint; both end at once after it). A run counts the CPU time of the
// process, all its threads, user and system; the wall time and the first touches of memory
// pages (minor faults) are shown beside it.

#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/bench/bench_goals.h"
#include "platform/processes.h"
#include "platform/ui/first_paint_exit.h"

namespace {

// The same surroundings for both programs: the switch, a settings folder of our own, and the
// platform of the session, offscreen when there is no display.
void PrepareEnvironment() {
  static const bool prepared = [] {
    char folder[] = "/tmp/startup_bench.XXXXXX";
    const std::string home = mkdtemp(folder) != nullptr ? folder : "/tmp";
    setenv(platform::ui::kExitAfterFirstPaintVariable, "1", 1);
    setenv("BRIMLOW_SHARED_DIR", BRIMLOW_SAMPLE_SHARED_DIR, 1);
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    setenv("BRIMLOW_COMMON_DATA_DIR", home.c_str(), 1);
    setenv("BRIMLOW_REGISTRY_FILE", (home + "/registry.json").c_str(), 1);
    if (getenv("XDG_RUNTIME_DIR") == nullptr) setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
    if (getenv("QT_QPA_PLATFORM") == nullptr && getenv("DISPLAY") == nullptr &&
        getenv("WAYLAND_DISPLAY") == nullptr) {
      setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    return true;
  }();
  (void)prepared;
}

double Seconds(const timeval& Time) {
  return static_cast<double>(Time.tv_sec) + static_cast<double>(Time.tv_usec) * 1e-6;
}

void RunToFirstPaint(benchmark::State& State, const char* Program) {
  PrepareEnvironment();
  double wall = 0;
  double faults = 0;
  for (auto _ : State) {
    const auto start = std::chrono::steady_clock::now();
    const platform::StartResult started = platform::StartProgram(Program);
    if (!started.Started()) {
      State.SkipWithError(started.error.c_str());
      return;
    }
    int status = 0;
    rusage usage{};
    if (wait4(started.pid, &status, 0, &usage) != started.pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
      State.SkipWithError("the program did not end well after its first paint");
      return;
    }
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    faults += static_cast<double>(usage.ru_minflt);
    State.SetIterationTime(Seconds(usage.ru_utime) + Seconds(usage.ru_stime));
  }
  const auto runs = static_cast<double>(State.iterations());
  State.counters["wall_ms"] = benchmark::Counter(wall * 1e3 / runs);
  State.counters["faults"] = benchmark::Counter(faults / runs);
  State.SetLabel(getenv("QT_QPA_PLATFORM") != nullptr ? getenv("QT_QPA_PLATFORM") : "default");
}

void BM_FastenraFirstPaint(benchmark::State& state) {
  RunToFirstPaint(state, FASTENRA_PROGRAM);
}
BENCHMARK(BM_FastenraFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_EmptyWindowFirstPaint(benchmark::State& state) {
  RunToFirstPaint(state, EMPTY_WINDOW_PROGRAM);
}
BENCHMARK(BM_EmptyWindowFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);

// With BRIMLOW_STARTUP_BASELINE naming another build of the program (one from before a
// change, say), it runs interleaved with the two above, for a before/after pair in one run.
[[maybe_unused]] const bool kBaselineRegistered = [] {
  const char* baseline = getenv("BRIMLOW_STARTUP_BASELINE");
  if (baseline == nullptr || *baseline == '\0') return false;
  static const std::string program = baseline;
  benchmark::RegisterBenchmark(
      "BM_BaselineFirstPaint",
      [](benchmark::State& state) { RunToFirstPaint(state, program.c_str()); })
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace

BRIMLOW_BENCH_MAIN(bench_goals::Goal{"Fastenra first paint / an empty Qt window, same platform, "
                                     "whole processes",
                                     "BM_FastenraFirstPaint", "BM_EmptyWindowFirstPaint", true,
                                     1.5},
                   bench_goals::Goal{"this build's first paint / the baseline build's",
                                     "BM_FastenraFirstPaint", "BM_BaselineFirstPaint", true, 1.0})
