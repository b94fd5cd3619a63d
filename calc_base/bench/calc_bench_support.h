#pragma once
// What the benchmarks of both calculation libraries share: a payload of one parameter set with
// 1 to 16 anchors in a grid, the library's calc bound by dlopen, and the three timings:
//   BM_Calc   the whole call of calc, as the calculation driver makes it
//   BM_Frame  the same call with an empty check: only the frame's stream load and save
//   BM_Checks the checks alone, on a parameter set already in memory
// Each runs for anchors 1, 4, 8, 16 with design values, and for 4 anchors with characteristic
// values (three load cases). One iteration is a round of kCallsPerRound calls; "groups/s"
// counts parameter sets (calls) per second.

#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "calc_base/calc_frame.h"
#include "calc_base/custom_calc.h"
#include "calc_base/tests/calc_fuzz_support.h"
#include "calc_base/tests/calc_stream_buffer.h"
#include "platform/runtime_abi.h"

namespace calc_base::bench {

using CalcFunction = int32_t (*)(CalcStream*);

// The grid's layout type: the single anchor, the 2 x 2 square, the 3 x 3 ring and, for 16, the
// ring's type with a 4 x 4 grid placed by hand.
inline uint8_t layout_of(int32_t Anchors) {
  return Anchors == 1 ? 1 : Anchors == 4 ? 6 : 9;
}

// Layout Typ's set with Anchors anchors on a 100 mm grid, numbered row by row from the top
// left (the order the edge distances rely on), loaded as the seed sets are.
inline void fill_grid_set(test_support::ParameterSet& Set, int32_t Anchors, bool Design) {
  test_support::fill_seed_set(Set, layout_of(Anchors), 0);
  if (Set.anchors().GetCount() != Anchors) {
    Set.anchors().NewChildList();
    const int32_t side = static_cast<int32_t>(std::lround(std::sqrt(Anchors)));
    for (int32_t i = 0; i < Anchors; ++i)
      Set.add_anchor(-150 + 100 * (i % side), 150 - 100 * (i / side));
    for (int32_t i = 0; i < Anchors; ++i) {
      for (uint8_t LF = 0; LF < 3; ++LF) {
        const double k = (i + 1) * (3 - LF);
        Set.set_loads(i, LF, {1500 * k, 800 * k, -600 * k, 500 * k, 40 * k, -30 * k});
      }
    }
  }
  if (Design) {
    Set.loads().SetBemessungswerte(true);
    Set.loads().SetN(6000);
    Set.loads().SetVy(-4800);
    Set.loads().SetMx(400);
  }
}

inline std::vector<uint8_t> grid_payload(int32_t ProductTyp, int32_t Anchors, bool Design) {
  const test_support::ProductRecord product = test_support::seed_product(ProductTyp);
  test_support::Payload payload(product.get());
  fill_grid_set(payload.add_parameter_set(), Anchors, Design);
  return test_support::payload_bytes(payload);
}

inline CalcFunction bind_calc(const char* Library) {
  void* library = dlopen(Library, RTLD_NOW | RTLD_LOCAL);
  return library ? reinterpret_cast<CalcFunction>(dlsym(library, BRIMLOW_CALC_SYMBOL)) : nullptr;
}

// Calls per iteration. Each call needs a fresh copy of the payload, made with the timer paused;
// pausing and resuming read the CPU-time clocks through system calls, about 2 µs that would
// count as the call's own time if the timer paused for every call. A few calls per pause spread
// that, while the copies are still in the cache when their calls run, as the bytes a caller has
// just written are (with 16 the later calls find theirs evicted and slow down by a tenth).
constexpr int kCallsPerRound = 4;

inline void count_groups(benchmark::State& State) {
  State.counters["groups/s"] =
      benchmark::Counter(kCallsPerRound, benchmark::Counter::kIsIterationInvariantRate);
}

// Runs Call on a fresh copy of the payload kCallsPerRound times per iteration; the copies are
// made and freed untimed.
template <typename Call>
void run_rounds(benchmark::State& State, const std::vector<uint8_t>& Bytes, Call&& Calc,
                const char* Failure) {
  std::vector<std::unique_ptr<test_support::CalcStreamBuffer>> round;
  for (auto _ : State) {
    State.PauseTiming();
    round.clear();
    for (int i = 0; i < kCallsPerRound; ++i)
      round.push_back(std::make_unique<test_support::CalcStreamBuffer>(Bytes));
    State.ResumeTiming();
    for (const auto& buffer : round) {
      if (Calc(buffer->stream()) != 0) {
        State.SkipWithError(Failure);
        return;
      }
    }
  }
  count_groups(State);
}

// The whole call of Calc over the payload; the caller's read-back of the answer is not timed.
inline void run_calc(benchmark::State& State, CalcFunction Calc, int32_t ProductTyp) {
  if (!Calc) {
    State.SkipWithError(dlerror());
    return;
  }
  const std::vector<uint8_t> bytes =
      grid_payload(ProductTyp, static_cast<int32_t>(State.range(0)), State.range(1) != 0);
  run_rounds(State, bytes, Calc, "calc failed");
}

// The frame alone: the stream read into a list and written back, around an empty check.
inline void run_frame(benchmark::State& State, int32_t ProductTyp) {
  const std::vector<uint8_t> bytes =
      grid_payload(ProductTyp, static_cast<int32_t>(State.range(0)), State.range(1) != 0);
  auto nothing = [](objectlist::TUniversalList&, objectlist::TUniversalObject&) {};
  run_rounds(
      State, bytes, [&](CalcStream* Stream) { return run_calc_frame(Stream, nothing); },
      "frame failed");
}

// The checks of Calculation alone, on a set in memory.
template <typename Calculation>
void run_checks(benchmark::State& State, int32_t ProductTyp) {
  const test_support::ProductRecord product = test_support::seed_product(ProductTyp);
  test_support::ParameterSet set;
  fill_grid_set(set, static_cast<int32_t>(State.range(0)), State.range(1) != 0);
  for (auto _ : State) {
    for (int i = 0; i < kCallsPerRound; ++i) {
      CreateCalc<Calculation>(set.list(), product.get())->Berechnung();
      benchmark::DoNotOptimize(set.result().GetMaxAuslastung());
    }
  }
  count_groups(State);
}

// Anchors 1, 4, 8, 16 with design values; 4 with characteristic values.
inline void anchor_counts(benchmark::internal::Benchmark* B) {
  B->ArgNames({"anchors", "design"});
  for (int64_t anchors : {1, 4, 8, 16}) B->Args({anchors, 1});
  B->Args({4, 0});
}

}  // namespace calc_base::bench
