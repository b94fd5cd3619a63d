// Pack and unpack speed and ratio of both coders beside zlib at levels 1 and 9, over three
// corpora: a synthetic mix of 8 MB (object-list-like records, text and random bytes), the
// stream of a 100 000-object list shaped like a project (objectlist/bench/project_like_list.h)
// and the sample database files, unpacked. The goals are taken on the list's stream.

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "objectlist/bench/project_like_list.h"
#include "objectlist/format/stream_wrapping.h"
#include "objectlist/packers/packed_stream.h"
#include "objectlist/packers/tests/packer_test_data.h"
#include "platform/bench/bench_goals.h"
#include "platform/stream.h"

namespace {

using objectlist::TCompressMode;
using objectlist::test_support::Bytes;

enum CorpusKind { kMixed, kList, kSample };

Bytes MixedCorpus() {
  Bytes out = objectlist::test_support::RecordBytes(5 << 20, 1);
  const Bytes text = objectlist::test_support::TextBytes(2 << 20, 2);
  const Bytes random = objectlist::test_support::RandomBytes(1 << 20, 3);
  out.insert(out.end(), text.begin(), text.end());
  out.insert(out.end(), random.begin(), random.end());
  return out;
}

// The stored streams of the sample database files the build wrote, unpacked, one after another.
Bytes SampleCorpus() {
  Bytes out;
  for (const auto& entry : std::filesystem::directory_iterator(BRIMLOW_SAMPLE_DB_DIR)) {
    if (entry.path().extension() != ".db") continue;
    platform::TMemoryStream stream;
    stream.LoadFromFile(entry.path().string());
    objectlist::DecipherAndUnpackStream(stream, "");
    out.insert(out.end(), stream.Bytes().begin(), stream.Bytes().end());
  }
  return out;
}

const Bytes& Corpus(int64_t Kind) {
  static const Bytes corpora[] = {MixedCorpus(), objectlist::bench::ProjectLikeStream(),
                                  SampleCorpus()};
  return corpora[Kind];
}

// Every codec writes into an output allocated and written once before its timed loop, the
// same for zlib and for ours: the ratios compare the codecs, not the page faults of memory
// fresh from the system. A codec's first, untimed run also checks its result.

// One packer over memory streams set up once: each run rewinds both and packs or unpacks.
struct StreamRun {
  platform::TMemoryStream in;
  platform::TMemoryStream out;
  objectlist::Tlzrw1 packer;

  StreamRun(const Bytes& input, TCompressMode mode) : in(input) {
    packer.SetInputStream(&in);
    packer.SetOutputStream(&out);
    packer.SetCompressMode(mode);
  }
  void Pack() {
    Rewind();
    packer.Compress();
  }
  void Unpack() {
    Rewind();
    packer.Decompress();
  }

 private:
  void Rewind() {
    in.SetPosition(0);
    out.SetPosition(0);
  }
};

Bytes ZlibPack(const Bytes& input, int level) {
  uLongf size = compressBound(input.size());
  Bytes out(size);
  if (compress2(out.data(), &size, input.data(), input.size(), level) != Z_OK) {
    throw std::runtime_error("compress2 failed");
  }
  out.resize(size);
  return out;
}

void Report(benchmark::State& state, size_t packed) {
  const size_t size = Corpus(state.range(0)).size();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
  state.counters["ratio"] = static_cast<double>(packed) / static_cast<double>(size);
}

void BM_Pack(benchmark::State& state, TCompressMode mode) {
  const Bytes& corpus = Corpus(state.range(0));
  StreamRun run(corpus, mode);
  run.Pack();
  if (objectlist::test_support::Unpack(run.out.Bytes()) != corpus) {
    state.SkipWithError("the packed stream does not unpack to the corpus");
  }
  for (auto _ : state) {
    run.Pack();
    benchmark::DoNotOptimize(run.out.Memory());
  }
  Report(state, run.out.Bytes().size());
}

void BM_Unpack(benchmark::State& state, TCompressMode mode) {
  const Bytes& corpus = Corpus(state.range(0));
  StreamRun run(objectlist::test_support::Pack(corpus, mode), mode);
  run.Unpack();
  if (run.out.Bytes() != corpus) state.SkipWithError("unpacking does not give the corpus");
  for (auto _ : state) {
    run.Unpack();
    benchmark::DoNotOptimize(run.out.Memory());
  }
  Report(state, run.in.Bytes().size());
}

void BM_ZlibPack(benchmark::State& state, int level) {
  const Bytes& corpus = Corpus(state.range(0));
  Bytes out(compressBound(corpus.size()), 0);
  uLongf size = 0;
  auto pack = [&] {
    size = out.size();
    if (compress2(out.data(), &size, corpus.data(), corpus.size(), level) != Z_OK) {
      throw std::runtime_error("compress2 failed");
    }
  };
  pack();
  for (auto _ : state) {
    pack();
    benchmark::DoNotOptimize(out.data());
  }
  Report(state, size);
}

void BM_ZlibUnpack(benchmark::State& state, int level) {
  const Bytes& corpus = Corpus(state.range(0));
  const Bytes packed = ZlibPack(corpus, level);
  Bytes out(corpus.size(), 0);
  auto unpack = [&] {
    uLongf size = out.size();
    if (uncompress(out.data(), &size, packed.data(), packed.size()) != Z_OK || size != out.size()) {
      throw std::runtime_error("uncompress failed");
    }
  };
  unpack();
  if (out != corpus) state.SkipWithError("inflate does not give the corpus");
  for (auto _ : state) {
    unpack();
    benchmark::DoNotOptimize(out.data());
  }
  Report(state, packed.size());
}

// corpus 0: synthetic mix, 1: the project-like list's stream, 2: the sample database files.
void Corpora(benchmark::internal::Benchmark* B) {
  B->ArgName("corpus")->Arg(kMixed)->Arg(kList)->Arg(kSample)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(BM_Pack, lzrw1kh, TCompressMode::Fast)->Apply(Corpora);
BENCHMARK_CAPTURE(BM_Unpack, lzrw1kh, TCompressMode::Fast)->Apply(Corpora);
BENCHMARK_CAPTURE(BM_Pack, lzh, TCompressMode::Good)->Apply(Corpora);
BENCHMARK_CAPTURE(BM_Unpack, lzh, TCompressMode::Good)->Apply(Corpora);
BENCHMARK_CAPTURE(BM_ZlibPack, level1, 1)->Apply(Corpora);
BENCHMARK_CAPTURE(BM_ZlibUnpack, level1, 1)->Apply(Corpora);
BENCHMARK_CAPTURE(BM_ZlibPack, level9, 9)->Apply(Corpora);
BENCHMARK_CAPTURE(BM_ZlibUnpack, level9, 9)->Apply(Corpora);

}  // namespace

BRIMLOW_BENCH_MAIN(
    bench_goals::Goal{"list stream: fast packer (LZRW1/KH) pack speed / zlib level 1",
                      "BM_ZlibPack/level1/corpus:1", "BM_Pack/lzrw1kh/corpus:1", false, 2.0},
    bench_goals::Goal{"list stream: fast packer unpack speed / zlib inflate",
                      "BM_ZlibUnpack/level1/corpus:1", "BM_Unpack/lzrw1kh/corpus:1", false, 1.5},
    bench_goals::Goal{"list stream: LZH unpack speed / zlib inflate",
                      "BM_ZlibUnpack/level9/corpus:1", "BM_Unpack/lzh/corpus:1", false, 0.5})
