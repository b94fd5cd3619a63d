#pragma once
// The main of every benchmark program. Unless the command line says otherwise, each benchmark
// runs three times, the repetitions interleaved in random order, so that a load that comes and
// goes on the machine spreads over all of them. The last lines compare CPU times, the least
// and the median of the repetitions, against the program's goals, beside the core count and
// the load average the figures were taken under.
//   BRIMLOW_BENCH_MAIN(bench_goals::Goal{...}, ...)

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace bench_goals {

// Ratio = CPU time of Numerator / (CPU time of Denominator x DenominatorTimes) (names as the
// console shows them, without the repetition suffix; for a benchmark with manual time, the time
// it reports); the goal is met when the ratio is at most Target (AtMost) or at least Target.
// DenominatorTimes compares a run over many items with as many runs of one. With an empty
// Denominator the goal is a time: the ratio is the Numerator's time / DenominatorTimes seconds.
struct Goal {
  std::string What;
  std::string Numerator;
  std::string Denominator;
  bool AtMost;
  double Target;
  double DenominatorTimes = 1.0;
};

namespace detail {

// Records the CPU time of every repetition beside showing it.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  // Coloured only on a terminal.
  RecordingReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& Runs) override {
    for (const Run& run : Runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      std::string name = run.run_name.function_name;
      if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
      // A benchmark that times itself (the CPU time of the processes it starts, say) is
      // compared by the time it reports; the CPU time of its own thread says nothing then.
      const bool manual = run.run_name.time_type == "manual_time";
      times_[name].push_back((manual ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime()) /
                             benchmark::GetTimeUnitMultiplier(run.time_unit));
    }
    ConsoleReporter::ReportRuns(Runs);
  }
  // The least and the median CPU time in seconds; false when the benchmark did not run.
  bool Times(const std::string& Name, double& Least, double& Median) const {
    const auto found = times_.find(Name);
    if (found == times_.end() || found->second.empty()) return false;
    std::vector<double> t = found->second;
    std::sort(t.begin(), t.end());
    Least = t.front();
    Median = t[t.size() / 2];
    return true;
  }

 private:
  std::map<std::string, std::vector<double>> times_;
};

inline std::string Load() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

}  // namespace detail

inline int RunWithGoals(int argc, char** argv, const std::vector<Goal>& Goals) {
  bool told = false;
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]).rfind("--benchmark_repetitions", 0) == 0) told = true;
  std::string repetitions = "--benchmark_repetitions=3";
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  std::vector<char*> args;
  args.reserve(static_cast<size_t>(argc) + 3);
  args.push_back(argv[0]);
  if (!told) {
    args.push_back(repetitions.data());
    args.push_back(interleave.data());
  }
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  const std::string load_before = detail::Load();
  detail::RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::printf("cores: %ld, load average before: %s, after: %s\n", sysconf(_SC_NPROCESSORS_ONLN),
              load_before.c_str(), detail::Load().c_str());
  for (const Goal& goal : Goals) {
    double n_least = 0, n_median = 0, d_least = 1, d_median = 1;
    if (!reporter.Times(goal.Numerator, n_least, n_median) ||
        (!goal.Denominator.empty() && !reporter.Times(goal.Denominator, d_least, d_median))) {
      std::printf("goal: %s: not measured in this run\n", goal.What.c_str());
      continue;
    }
    const double least = n_least / (d_least * goal.DenominatorTimes);
    const double median = n_median / (d_median * goal.DenominatorTimes);
    const bool met = goal.AtMost ? median <= goal.Target : median >= goal.Target;
    std::printf("goal: %s: %.2f (least) %.2f (median), goal %s %.2f: %s\n", goal.What.c_str(),
                least, median, goal.AtMost ? "<=" : ">=", goal.Target, met ? "met" : "NOT met");
  }
  return 0;
}

}  // namespace bench_goals

#define BRIMLOW_BENCH_MAIN(...)                                    \
  int main(int argc, char** argv) {                                \
    return ::bench_goals::RunWithGoals(argc, argv, {__VA_ARGS__}); \
  }
