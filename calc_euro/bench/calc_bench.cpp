// Speed of calc of Kalvento.so by anchor count (calc_base/bench/calc_bench_support.h): the
// whole call, the frame's stream load and save inside it, and the checks alone.

#include "calc_base/bench/calc_bench_support.h"
#include "calc_euro/cc_europa_neu.h"
#include "platform/bench/bench_goals.h"

namespace {

using namespace calc_base::bench;

constexpr int32_t kProduct = 1002;

void BM_Calc(benchmark::State& state) {
  static const CalcFunction calc = bind_calc(KALVENTO_LIBRARY);
  run_calc(state, calc, kProduct);
}
BENCHMARK(BM_Calc)->Apply(anchor_counts);

void BM_Frame(benchmark::State& state) {
  run_frame(state, kProduct);
}
BENCHMARK(BM_Frame)->Apply(anchor_counts);

void BM_Checks(benchmark::State& state) {
  run_checks<calc_euro::TCCEuropa_Neu>(state, kProduct);
}
BENCHMARK(BM_Checks)->Apply(anchor_counts);

}  // namespace

BRIMLOW_BENCH_MAIN(bench_goals::Goal{
    "stream load and save inside calc of Kalvento.so, 4 anchors, "
    "design values, / the whole call",
    "BM_Frame/anchors:4/design:1", "BM_Calc/anchors:4/design:1", true, 0.35})
