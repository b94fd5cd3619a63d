// Speed by the size of the maker's database: the sample database replicated to 18, 1 000 and
// 5 000 anchors (tools/product_db_gen), each in a shared folder of its own. Timed: the database
// load, the pre-selection's load step (database, global anchor list, filter, profiles), its rules
// over every anchor on the sample project, and the batch calculation over every anchor (the
// payloads, the pre-selection and both driver passes through the real libraries). Beside them
// one calc of Kalvento.so on a 4-anchor payload, the yardstick of the batch.

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "anchormodel/pre_selection.h"
#include "anchormodel/product_database.h"
#include "anchormodel/project_container.h"
#include "app/calc/calc_payload.h"
#include "app/calc/duebel_applicability.h"
#include "calc_base/bench/calc_bench_support.h"
#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "platform/bench/bench_goals.h"
#include "platform/tests/test_support.h"
#include "tools/product_db_gen/product_database_replica.h"

namespace {

namespace fs = std::filesystem;
using objectlist::TUniversalList;

// The shared folder with Anchors anchors, made on first use and kept to the end of the run,
// when it goes with the others; it becomes the program's shared folder.
void UseDatabaseOf(int32_t Anchors) {
  static const platform_test::TempFolder root;
  static std::map<int32_t, fs::path> made;
  auto found = made.find(Anchors);
  if (found == made.end()) {
    const fs::path shared = root.path() / std::to_string(Anchors);
    product_db_gen::MakeReplicatedSharedFolder(BRIMLOW_SAMPLE_SHARED_DIR, shared, Anchors);
    found = made.emplace(Anchors, shared).first;
  }
  setenv("BRIMLOW_SHARED_DIR", found->second.c_str(), 1);
  // As in the program: a file error ends the operation instead of showing a message.
  objectlist::UniList_ShowLoadSaveErrors = false;
  objectlist::UniList_ShowIndexErrors = false;
}

// The pre-selection over the database of Anchors anchors, every anchor ticked, and the sample
// project; made once per size.
struct Session {
  std::unique_ptr<anchormodel::TExNav> PreSelection;
  std::unique_ptr<anchormodel::TParameters> Project;
};

Session& SessionOf(int32_t Anchors) {
  static std::map<int32_t, Session> sessions;
  UseDatabaseOf(Anchors);
  Session& session = sessions[Anchors];
  if (!session.PreSelection) {
    session.PreSelection = std::make_unique<anchormodel::TExNav>();
    session.Project = std::make_unique<anchormodel::TParameters>();
    session.Project->LoadProject(BRIMLOW_SAMPLE_PROJECT);
    TUniversalList& anchors = *session.PreSelection->GetGlobalDuebelList();
    for (int32_t i = 0; i < anchors.GetCount(); ++i)
      anchors.Get(i)->SetShortPropValue_Boolean(true, app::kPropCalculate);
  }
  return session;
}

int32_t AnchorsOf(const benchmark::State& State) {
  return static_cast<int32_t>(State.range(0));
}

// Runs before each repetition is timed. The first load of a size touches its memory for the
// first time, at a page-fault cost that a virtual machine can make dominate the load; 5 000
// anchors fill the least time with one iteration and would pay it whole, where 1 000 spread it
// over a dozen: the growth goals would measure the iteration counts, not the growth.
constexpr double kWarmUpSeconds = 0.5;

void BM_DatabaseLoad(benchmark::State& state) {
  UseDatabaseOf(AnchorsOf(state));
  for (auto _ : state) {
    anchormodel::TDatenbank database;
    database.Initialize();
    benchmark::DoNotOptimize(database.GetDuebelList()->GetCount());
  }
}
BENCHMARK(BM_DatabaseLoad)
    ->ArgName("anchors")
    ->Arg(18)
    ->Arg(1000)
    ->Arg(5000)
    ->MinWarmUpTime(kWarmUpSeconds);

void BM_PreSelectionLoad(benchmark::State& state) {
  UseDatabaseOf(AnchorsOf(state));
  for (auto _ : state) {
    anchormodel::TExNav pre_selection;
    if (pre_selection.GetGlobalDuebelList()->GetCount() != AnchorsOf(state)) {
      state.SkipWithError("the global list does not hold every anchor");
      return;
    }
  }
}
BENCHMARK(BM_PreSelectionLoad)
    ->ArgName("anchors")
    ->Arg(18)
    ->Arg(1000)
    ->Arg(5000)
    ->MinWarmUpTime(kWarmUpSeconds);

void BM_PreSelectionRules(benchmark::State& state) {
  Session& session = SessionOf(AnchorsOf(state));
  TUniversalList& anchors = *session.PreSelection->GetGlobalDuebelList();
  TUniversalList errors;
  for (auto _ : state) {
    int32_t passed = 0;
    for (int32_t i = 0; i < anchors.GetCount(); ++i) {
      errors.Clear();
      passed += app::passes_pre_selection(*session.Project, *session.PreSelection, *anchors.Get(i),
                                          errors);
    }
    benchmark::DoNotOptimize(passed);
  }
}
BENCHMARK(BM_PreSelectionRules)->ArgName("anchors")->Arg(18)->Arg(1000)->Arg(5000);

void BM_Calculate(benchmark::State& state) {
  Session& session = SessionOf(AnchorsOf(state));
  for (auto _ : state) {
    if (app::run_batch_calculation(*session.Project, *session.PreSelection) != 0) {
      state.SkipWithError("the batch calculation failed");
      return;
    }
  }
  state.counters["anchors/s"] = benchmark::Counter(static_cast<double>(AnchorsOf(state)),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Calculate)
    ->ArgName("anchors")
    ->Arg(18)
    ->Arg(1000)
    ->Arg(5000)
    ->MinWarmUpTime(kWarmUpSeconds)
    ->Unit(benchmark::kMillisecond);

// Kalvento's calc on the 4-anchor grid with design values, a round of kCallsPerRound calls per
// iteration, as calc_bench times it.
void BM_Calc(benchmark::State& state) {
  static const calc_base::bench::CalcFunction calc = calc_base::bench::bind_calc(KALVENTO_LIBRARY);
  calc_base::bench::run_calc(state, calc, 1002);
}
BENCHMARK(BM_Calc)->ArgNames({"anchors", "design"})->Args({4, 1});

using bench_goals::Goal;
constexpr double kCallsPerRound = calc_base::bench::kCallsPerRound;

}  // namespace

BRIMLOW_BENCH_MAIN(
    Goal{"database load, 5 000 anchors / 1 000", "BM_DatabaseLoad/anchors:5000",
         "BM_DatabaseLoad/anchors:1000", true, 5.5},
    Goal{"pre-selection load step, 5 000 anchors / 1 000", "BM_PreSelectionLoad/anchors:5000",
         "BM_PreSelectionLoad/anchors:1000", true, 5.5},
    Goal{"pre-selection rules, 5 000 anchors / 1 000", "BM_PreSelectionRules/anchors:5000",
         "BM_PreSelectionRules/anchors:1000", true, 5.5},
    Goal{"Calculate, 5 000 anchors / 1 000", "BM_Calculate/anchors:5000",
         "BM_Calculate/anchors:1000", true, 5.5},
    Goal{"Calculate over 1 000 anchors / 1 000 calls of calc, 4 anchors, design values",
         "BM_Calculate/anchors:1000", "BM_Calc/anchors:4/design:1", true, 10.0,
         1000.0 / kCallsPerRound})
