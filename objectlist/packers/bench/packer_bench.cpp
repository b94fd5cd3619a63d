// Pack and unpack speed and ratio of both coders beside zlib at levels 1 and 9, over one
// mixed corpus of 8 MB: object-list-like records, text and random bytes.

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <stdexcept>
#include <vector>

#include "objectlist/packers/packed_stream.h"
#include "objectlist/packers/tests/packer_test_data.h"
#include "platform/bench/bench_goals.h"
#include "platform/stream.h"

namespace {

using objectlist::TCompressMode;
using objectlist::testing::Bytes;

const Bytes& Corpus() {
  static const Bytes corpus = [] {
    Bytes out = objectlist::testing::RecordBytes(5 << 20, 1);
    const Bytes text = objectlist::testing::TextBytes(2 << 20, 2);
    const Bytes random = objectlist::testing::RandomBytes(1 << 20, 3);
    out.insert(out.end(), text.begin(), text.end());
    out.insert(out.end(), random.begin(), random.end());
    return out;
  }();
  return corpus;
}

Bytes ZlibPack(const Bytes& input, int level) {
  uLongf size = compressBound(input.size());
  Bytes out(size);
  if (compress2(out.data(), &size, input.data(), input.size(), level) != Z_OK) {
    throw std::runtime_error("compress2 failed");
  }
  out.resize(size);
  return out;
}

Bytes ZlibUnpack(const Bytes& packed, size_t original) {
  Bytes out(original);
  uLongf size = original;
  if (uncompress(out.data(), &size, packed.data(), packed.size()) != Z_OK) {
    throw std::runtime_error("uncompress failed");
  }
  return out;
}

void Report(benchmark::State& state, size_t packed) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Corpus().size()));
  state.counters["ratio"] = static_cast<double>(packed) / static_cast<double>(Corpus().size());
}

void BM_Pack(benchmark::State& state, TCompressMode mode) {
  size_t packed = 0;
  for (auto _ : state) {
    const Bytes out = objectlist::testing::Pack(Corpus(), mode);
    packed = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  Report(state, packed);
}

void BM_Unpack(benchmark::State& state, TCompressMode mode) {
  const Bytes packed = objectlist::testing::Pack(Corpus(), mode);
  for (auto _ : state) {
    const Bytes out = objectlist::testing::Unpack(packed);
    benchmark::DoNotOptimize(out.data());
  }
  Report(state, packed.size());
}

void BM_ZlibPack(benchmark::State& state, int level) {
  size_t packed = 0;
  for (auto _ : state) {
    const Bytes out = ZlibPack(Corpus(), level);
    packed = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  Report(state, packed);
}

void BM_ZlibUnpack(benchmark::State& state, int level) {
  const Bytes packed = ZlibPack(Corpus(), level);
  for (auto _ : state) {
    const Bytes out = ZlibUnpack(packed, Corpus().size());
    benchmark::DoNotOptimize(out.data());
  }
  Report(state, packed.size());
}

BENCHMARK_CAPTURE(BM_Pack, lzrw1kh, TCompressMode::Fast)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Unpack, lzrw1kh, TCompressMode::Fast)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pack, lzh, TCompressMode::Good)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Unpack, lzh, TCompressMode::Good)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZlibPack, level1, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZlibUnpack, level1, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZlibPack, level9, 9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZlibUnpack, level9, 9)->Unit(benchmark::kMillisecond);

}  // namespace

BRIMLOW_BENCH_MAIN(
    bench::Goal{"fast packer (LZRW1/KH) pack speed / zlib level 1", "BM_ZlibPack/level1",
                "BM_Pack/lzrw1kh", false, 2.0},
    bench::Goal{"fast packer unpack speed / zlib inflate", "BM_ZlibUnpack/level1",
                "BM_Unpack/lzrw1kh", false, 1.5},
    bench::Goal{"LZH unpack speed / zlib inflate", "BM_ZlibUnpack/level9", "BM_Unpack/lzh", false,
                0.5})
