// Speed of calc of Kalkora.so by anchor count (calc_base/bench/calc_bench_support.h): the
// whole call, the frame's stream load and save inside it, and the checks alone.

#include "calc_base/bench/calc_bench_support.h"
#include "calc_tr029/tr029.h"
#include "platform/bench/bench_goals.h"

namespace {

using namespace calc_base::bench;

// A TR 029 product record.
constexpr int32_t kProduct = 1015;

void BM_Calc(benchmark::State& state) {
  static const CalcFunction calc = bind_calc(KALKORA_LIBRARY);
  run_calc(state, calc, kProduct);
}
BENCHMARK(BM_Calc)->Apply(anchor_counts);

void BM_Frame(benchmark::State& state) {
  run_frame(state, kProduct);
}
BENCHMARK(BM_Frame)->Apply(anchor_counts);

void BM_Checks(benchmark::State& state) {
  run_checks<calc_tr029::TTR029>(state, kProduct);
}
BENCHMARK(BM_Checks)->Apply(anchor_counts);

}  // namespace

BRIMLOW_BENCH_MAIN(bench_goals::Goal{"calc of Kalkora.so, 16 anchors / 1 anchor, design values",
                                     "BM_Calc/anchors:16/design:1", "BM_Calc/anchors:1/design:1",
                                     true, 3.0})
