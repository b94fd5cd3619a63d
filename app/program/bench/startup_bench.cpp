// Speed of the program's start: Fastenra run to its first painted window, and to ready (first
// paint, the drawing made and the event queue idle, platform/ui/first_paint_exit.h), beside an
// empty Qt window on the same platform; ready also with the sample project opened from the
// command line, and with a maker's database of 1 000 anchors (tools/product_db_gen) beside the
// same database of 18. Each run is a whole process started from here (loading, static set-up,
// the window, its first paint and what follows it; each ends at once when its switch says).
// A run counts the CPU time of the process, all its threads, user and system; the wall time,
// the first touches of memory pages (minor faults) and, where the system counts them for us,
// the user-space instructions are shown beside it.

#include <fcntl.h>
#include <linux/perf_event.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/bench/bench_goals.h"
#include "platform/environment_switches.h"
#include "platform/tests/test_support.h"
#include "tools/product_db_gen/product_database_replica.h"

namespace {

namespace fs = std::filesystem;
using platform::EnvironmentSwitch;
using platform::SwitchName;
using platform::SwitchValue;

enum class Until { kFirstPaint, kReady };

// The same surroundings for every program: a settings folder of our own, removed at the end
// of the run, and the platform of the session, offscreen when there is no display.
void PrepareEnvironment() {
  static const platform_test::TempFolder home_folder;
  static const bool prepared = [] {
    const std::string home = home_folder.str();
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    setenv("BRIMLOW_COMMON_DATA_DIR", home.c_str(), 1);
    setenv("BRIMLOW_REGISTRY_FILE", (home + "/registry.json").c_str(), 1);
    if (getenv("XDG_RUNTIME_DIR") == nullptr) setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
    // Update tracking off: a program ended by the benchmark's switch sends its update client no
    // closing notice, and the client would run on after the benchmark.
    const std::filesystem::path update = std::filesystem::path(home) / "Brimlow Shared" / "Update";
    std::filesystem::create_directories(update);
    std::ofstream(update / "Settings.json")
        << R"({"AllowCheckForUpdates":0,"AllowDownload":0,"AskInstall":[]})";
    if (getenv("QT_QPA_PLATFORM") == nullptr && getenv("DISPLAY") == nullptr &&
        getenv("WAYLAND_DISPLAY") == nullptr) {
      setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    return true;
  }();
  (void)prepared;
}

// The shared folder of a database with Anchors anchors, made on first use and removed at the
// end of the run.
std::string SharedFolderOf(int32_t Anchors) {
  static const platform_test::TempFolder root;
  static std::map<int32_t, std::string> made;
  auto found = made.find(Anchors);
  if (found == made.end()) {
    const fs::path shared = root.path() / std::to_string(Anchors);
    product_db_gen::MakeReplicatedSharedFolder(BRIMLOW_SAMPLE_SHARED_DIR, shared, Anchors);
    found = made.emplace(Anchors, shared.string()).first;
  }
  return found->second;
}

double Seconds(const timeval& Time) {
  return static_cast<double>(Time.tv_sec) + static_cast<double>(Time.tv_usec) * 1e-6;
}

// Why the system does not count user-space instructions for us; empty when it does. Plain
// characters: the note at the program's end reads it after the destructors have run.
char g_instructions_unavailable[160] = "";

// Opens a counter of the user-space instructions of the process Pid and its threads, enabled
// when it executes its program; -1 when the system has none (a virtual machine without the
// processor's counters, say), with the reason kept.
int OpenInstructionCounter(pid_t Pid) {
  perf_event_attr attr{};
  attr.size = sizeof attr;
  attr.type = PERF_TYPE_HARDWARE;
  attr.config = PERF_COUNT_HW_INSTRUCTIONS;
  attr.exclude_kernel = 1;
  attr.exclude_hv = 1;
  attr.disabled = 1;
  attr.enable_on_exec = 1;
  attr.inherit = 1;
  const long fd = syscall(SYS_perf_event_open, &attr, Pid, -1, -1, PERF_FLAG_FD_CLOEXEC);
  if (fd < 0) {
    std::snprintf(g_instructions_unavailable, sizeof g_instructions_unavailable,
                  "perf_event_open: %s", std::strerror(errno));
  }
  return static_cast<int>(fd);
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

// What a first touch of a 4 KB page costs this machine, in CPU seconds: in a virtual machine
// it can be a hundred times what it costs on ordinary hardware, and with it the share of a
// start that the system spends on page faults.
double PageFaultCost() {
  static const double cost = [] {
    constexpr size_t kBytes = size_t{32} << 20;
    void* memory =
        mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) return 0.0;
    madvise(memory, kBytes, MADV_NOHUGEPAGE);
    auto* bytes = static_cast<volatile char*>(memory);
    const double start = CpuSeconds();
    for (size_t i = 0; i < kBytes; i += 4096) bytes[i] = 1;
    const double per_page = (CpuSeconds() - start) / static_cast<double>(kBytes / 4096);
    munmap(memory, kBytes);
    return per_page;
  }();
  return cost;
}

struct Started {
  pid_t pid = -1;
  int counter = -1;
};

// Forks, attaches the counter to the child while it waits, then lets it execute Program.
Started Start(const std::string& Program, const std::vector<std::string>& Arguments) {
  int go[2];
  if (pipe2(go, O_CLOEXEC) != 0) return {};
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(Program.c_str()));
  for (const std::string& argument : Arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  Started started;
  started.pid = fork();
  if (started.pid == 0) {
    close(go[1]);
    char byte = 0;
    if (read(go[0], &byte, 1) == 1) execv(Program.c_str(), argv.data());
    _exit(127);
  }
  close(go[0]);
  if (started.pid > 0) {
    started.counter = OpenInstructionCounter(started.pid);
    if (write(go[1], "g", 1) != 1) started.counter = -1;
  }
  close(go[1]);
  return started;
}

void RunStart(benchmark::State& State, const std::string& Program, Until Stop,
              const std::string& Shared, const std::vector<std::string>& Arguments = {}) {
  PrepareEnvironment();
  const bool ready = Stop == Until::kReady;
  setenv(SwitchName(EnvironmentSwitch::kExitAfterFirstPaint).data(), ready ? "" : "1", 1);
  setenv(SwitchName(EnvironmentSwitch::kExitWhenReady).data(), ready ? "1" : "", 1);
  setenv(SwitchName(EnvironmentSwitch::kSharedDir).data(), Shared.c_str(), 1);
  double wall = 0;
  double faults = 0;
  double instructions = 0;
  double cpu = 0;
  bool counted = true;
  for (auto _ : State) {
    const auto start = std::chrono::steady_clock::now();
    const Started started = Start(Program, Arguments);
    if (started.pid <= 0) {
      State.SkipWithError("the program could not be started");
      return;
    }
    int status = 0;
    rusage usage{};
    const bool ended = wait4(started.pid, &status, 0, &usage) == started.pid;
    uint64_t count = 0;
    if (started.counter < 0 || read(started.counter, &count, sizeof count) != sizeof count) {
      counted = false;
    }
    if (started.counter >= 0) close(started.counter);
    if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      State.SkipWithError("the program did not end well at its switch");
      return;
    }
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    faults += static_cast<double>(usage.ru_minflt);
    instructions += static_cast<double>(count);
    const double seconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    cpu += seconds;
    State.SetIterationTime(seconds);
  }
  const auto runs = static_cast<double>(State.iterations());
  State.counters["wall_ms"] = benchmark::Counter(wall * 1e3 / runs);
  State.counters["faults"] = benchmark::Counter(faults / runs);
  // The CPU time with the page faults taken out at this machine's cost of one: what the start
  // costs where faults are cheap.
  State.counters["cpu_ms_less_faults"] =
      benchmark::Counter((cpu - faults * PageFaultCost()) * 1e3 / runs);
  if (counted) State.counters["user_Minstr"] = benchmark::Counter(instructions * 1e-6 / runs);
  State.SetLabel(getenv("QT_QPA_PLATFORM") != nullptr ? getenv("QT_QPA_PLATFORM") : "default");
}

int32_t AnchorsOf(const benchmark::State& State) {
  return static_cast<int32_t>(State.range(0));
}

void BM_FastenraFirstPaint(benchmark::State& state) {
  RunStart(state, FASTENRA_PROGRAM, Until::kFirstPaint, BRIMLOW_SAMPLE_SHARED_DIR);
}
BENCHMARK(BM_FastenraFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_EmptyWindowFirstPaint(benchmark::State& state) {
  RunStart(state, EMPTY_WINDOW_PROGRAM, Until::kFirstPaint, BRIMLOW_SAMPLE_SHARED_DIR);
}
BENCHMARK(BM_EmptyWindowFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_EmptyWindowReady(benchmark::State& state) {
  RunStart(state, EMPTY_WINDOW_PROGRAM, Until::kReady, BRIMLOW_SAMPLE_SHARED_DIR);
}
BENCHMARK(BM_EmptyWindowReady)->UseManualTime()->Unit(benchmark::kMillisecond);

// The empty start, on a database of that many anchors.
void BM_FastenraReady(benchmark::State& state) {
  RunStart(state, FASTENRA_PROGRAM, Until::kReady, SharedFolderOf(AnchorsOf(state)));
}
BENCHMARK(BM_FastenraReady)
    ->ArgName("anchors")
    ->Arg(18)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The sample project opened from the command line: shown, its anchors checked, the current one
// calculated.
void BM_FastenraReadySample(benchmark::State& state) {
  RunStart(state, FASTENRA_PROGRAM, Until::kReady, SharedFolderOf(AnchorsOf(state)),
           {BRIMLOW_SAMPLE_PROJECT});
}
BENCHMARK(BM_FastenraReadySample)
    ->ArgName("anchors")
    ->Arg(18)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// With BRIMLOW_STARTUP_BASELINE naming another build of the program (one from before a
// change, say), it runs interleaved with the others, for a before/after pair in one run.
[[maybe_unused]] const bool kBaselineRegistered = [] {
  static const std::string program = SwitchValue(EnvironmentSwitch::kStartupBaseline);
  if (program.empty()) return false;
  benchmark::RegisterBenchmark("BM_BaselineFirstPaint",
                               [](benchmark::State& state) {
                                 RunStart(state, program, Until::kFirstPaint,
                                          BRIMLOW_SAMPLE_SHARED_DIR);
                               })
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(
      "BM_BaselineReady",
      [](benchmark::State& state) { RunStart(state, program, Until::kReady, SharedFolderOf(18)); })
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  return true;
}();

// Says once, at the end, when the instructions could not be counted.
[[maybe_unused]] const int kInstructionsNote = std::atexit([] {
  std::printf("one page fault (a first touch of 4 KB) costs this machine %.2f us of CPU time\n",
              PageFaultCost() * 1e6);
  if (g_instructions_unavailable[0] != '\0') {
    std::printf("user-space instructions: not counted on this machine (%s)\n",
                g_instructions_unavailable);
  }
});

using bench_goals::Goal;

}  // namespace

BRIMLOW_BENCH_MAIN(
    Goal{"Fastenra first paint / an empty Qt window's, same platform, whole processes",
         "BM_FastenraFirstPaint", "BM_EmptyWindowFirstPaint", true, 1.5},
    Goal{"Fastenra ready, empty start / an empty Qt window ready", "BM_FastenraReady/anchors:18",
         "BM_EmptyWindowReady", true, 2.0},
    Goal{"Fastenra ready with the sample project / an empty Qt window ready",
         "BM_FastenraReadySample/anchors:18", "BM_EmptyWindowReady", true, 2.5},
    Goal{"Fastenra ready, empty start, 1 000 anchors / 18", "BM_FastenraReady/anchors:1000",
         "BM_FastenraReady/anchors:18", true, 1.3},
    Goal{"Fastenra ready with the sample project, 1 000 anchors / 18",
         "BM_FastenraReadySample/anchors:1000", "BM_FastenraReadySample/anchors:18", true, 1.3},
    Goal{"this build's first paint / the baseline build's", "BM_FastenraFirstPaint",
         "BM_BaselineFirstPaint", true, 1.0},
    Goal{"this build's ready / the baseline build's", "BM_FastenraReady/anchors:18",
         "BM_BaselineReady", true, 1.0})
