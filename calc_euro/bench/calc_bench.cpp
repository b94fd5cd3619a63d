// Speed of calc of Kalvento.so over a layout-6 group (tension, shear toward an edge, torsion
// shares), with design values (one load case) and characteristic values (three). Side by side:
// load and save of the same bytes alone, and Berechnung alone on a loaded parameter set.

#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "anchormodel/calc_payload_layout.h"
#include "calc_base/tests/calc_stream_buffer.h"
#include "calc_euro/cc_europa_neu.h"
#include "calc_euro/tests/shared_builders.h"
#include "objectlist/core/universal_list.h"
#include "platform/runtime_abi.h"
#include "platform/stream.h"

namespace calc_euro {
namespace {

using calc_base::CreateCalc;
using testing::CalcStreamBuffer;
using testing::ParameterSet;
using testing::Payload;

constexpr int32_t kLayout = 6;

CalcFunction kalvento_calc() {
  static CalcFunction bound = [] {
    void* library = dlopen(KALVENTO_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    return library ? reinterpret_cast<CalcFunction>(dlsym(library, BRIMLOW_CALC_SYMBOL)) : nullptr;
  }();
  return bound;
}

void fill(ParameterSet& Set, bool Design) {
  testing::fill_seed_set(Set, kLayout, 0);
  if (Design) {
    Set.loads().SetBemessungswerte(true);
    Set.loads().SetN(6000);
    Set.loads().SetVy(-4800);
    Set.loads().SetMx(400);
  }
}

std::vector<uint8_t> payload(bool Design, int32_t& Anchors) {
  const testing::ProductRecord product = testing::seed_product();
  Payload p(product.get());
  ParameterSet& set = p.add_parameter_set();
  fill(set, Design);
  Anchors = set.anchors().GetCount();
  return testing::payload_bytes(p);
}

void BM_Calc(benchmark::State& state) {
  const CalcFunction calc = kalvento_calc();
  if (!calc) {
    state.SkipWithError(dlerror());
    return;
  }
  int32_t anchors = 0;
  const std::vector<uint8_t> bytes = payload(state.range(0) != 0, anchors);
  for (auto _ : state) {
    CalcStreamBuffer buffer(bytes);
    if (calc(buffer.stream()) != 0) {
      state.SkipWithError("calc failed");
      return;
    }
    objectlist::TUniversalList list;
    platform::TMemoryStream stream(buffer.bytes());
    benchmark::DoNotOptimize(list.LoadFrom_ExternMemoryStream(stream, "", false));
  }
  state.counters["anchors/s"] = benchmark::Counter(static_cast<double>(anchors),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Calc)->ArgName("design")->Arg(1)->Arg(0);

void BM_LoadSave(benchmark::State& state) {
  int32_t anchors = 0;
  const std::vector<uint8_t> bytes = payload(state.range(0) != 0, anchors);
  for (auto _ : state) {
    objectlist::TUniversalList list;
    platform::TMemoryStream in(bytes);
    list.LoadFrom_ExternMemoryStream(in, "", false);
    platform::TMemoryStream out;
    benchmark::DoNotOptimize(anchormodel::save_calc_payload(list, out));
  }
}
BENCHMARK(BM_LoadSave)->ArgName("design")->Arg(1)->Arg(0);

void BM_Berechnung(benchmark::State& state) {
  const testing::ProductRecord product = testing::seed_product();
  ParameterSet set;
  fill(set, state.range(0) != 0);
  const double anchors = set.anchors().GetCount();
  for (auto _ : state) {
    CreateCalc<TCCEuropa_Neu>(set.list(), product.get())->Berechnung();
    benchmark::DoNotOptimize(set.result().GetMaxAuslastung());
  }
  state.counters["anchors/s"] =
      benchmark::Counter(anchors, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Berechnung)->ArgName("design")->Arg(1)->Arg(0);

}  // namespace
}  // namespace calc_euro
