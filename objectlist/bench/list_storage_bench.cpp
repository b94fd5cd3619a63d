// Saving and loading a large list (objectlist/bench/project_like_list.h), phase by phase, beside
// parsing the same content as JSON with nlohmann-json and a plain copy of the stored bytes.
//   save: records into memory, packing, the whole SaveTo_File
//   load: reading the file, unpacking, records from memory, the whole LoadFrom_File (the
//         headline: it frees the previous content too), and records from memory by list size

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "objectlist/bench/project_like_list.h"
#include "objectlist/core/unilist_errors.h"
#include "objectlist/format/stream_wrapping.h"
#include "platform/bench/bench_goals.h"
#include "platform/file_util.h"
#include "platform/stream.h"

namespace {

using namespace objectlist;
using platform::TMemoryStream;
using Bytes = std::vector<uint8_t>;

struct Corpus {
  TUniversalList list;
  Bytes plain;   // header and records, version 17
  Bytes packed;  // as stored in a file
  std::string json;
  std::string file;

  Corpus() {
    UniList_ShowLoadSaveErrors = false;
    UniList_ShowValueMessages = false;
    nlohmann::json content;
    bench::FillProjectLikeList(list, &content);
    json = content.dump();
    TMemoryStream stream;
    list.SaveTo_ExternMemoryStream(stream, false, "", 17);
    plain = stream.Bytes();
    list.SaveTo_ExternMemoryStream(stream, true, "", 17);
    packed = stream.Bytes();
    file = (std::filesystem::temp_directory_path() /
            ("list_storage_bench_" + std::to_string(::getpid()) + ".db"))
               .string();
    platform::SaveFileAtomically(file, packed);
  }
  ~Corpus() { std::filesystem::remove(file); }
};

Corpus& TheCorpus() {
  static Corpus corpus;
  return corpus;
}

void Bytes_(benchmark::State& state, size_t bytes) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_Save_Records(benchmark::State& state) {
  Corpus& c = TheCorpus();
  TMemoryStream stream;
  for (auto _ : state) c.list.SaveTo_ExternMemoryStream(stream, false, "", 17);
  Bytes_(state, c.plain.size());
  state.counters["stream_bytes"] = static_cast<double>(c.plain.size());
}

void BM_Save_Pack(benchmark::State& state) {
  Corpus& c = TheCorpus();
  for (auto _ : state) {
    state.PauseTiming();
    TMemoryStream stream(c.plain);
    state.ResumeTiming();
    PackAndEncipherStream(stream, true, "");
  }
  Bytes_(state, c.plain.size());
  state.counters["packed_bytes"] = static_cast<double>(c.packed.size());
}

void BM_Save_WholeFile(benchmark::State& state) {
  Corpus& c = TheCorpus();
  const std::string file = c.file + ".save";
  for (auto _ : state) c.list.SaveTo_File(file, true, "", false, 17);
  Bytes_(state, c.plain.size());
  std::filesystem::remove(file);
}

void BM_Load_ReadFile(benchmark::State& state) {
  Corpus& c = TheCorpus();
  for (auto _ : state) benchmark::DoNotOptimize(platform::ReadWholeFile(c.file));
  Bytes_(state, c.packed.size());
}

void BM_Load_Unpack(benchmark::State& state) {
  Corpus& c = TheCorpus();
  for (auto _ : state) {
    state.PauseTiming();
    TMemoryStream stream(c.packed);
    state.ResumeTiming();
    DecipherAndUnpackStream(stream, "");
  }
  Bytes_(state, c.plain.size());
}

void BM_Load_Records(benchmark::State& state) {
  Corpus& c = TheCorpus();
  TUniversalList list;
  for (auto _ : state) {
    state.PauseTiming();
    TMemoryStream stream(c.plain);
    list.Clear();
    state.ResumeTiming();
    list.LoadFrom_ExternMemoryStream(stream, "", true);
  }
  Bytes_(state, c.plain.size());
}

// How the load grows with the list: records from memory into a list that holds the previous
// load, freeing included.
void BM_Load_BySize(benchmark::State& state) {
  const Bytes plain = bench::ProjectLikeStream(static_cast<int32_t>(state.range(0)));
  TUniversalList list;
  for (auto _ : state) {
    state.PauseTiming();
    TMemoryStream stream(plain);
    state.ResumeTiming();
    list.LoadFrom_ExternMemoryStream(stream, "", true);
  }
  Bytes_(state, plain.size());
}

void BM_Load_WholeFile(benchmark::State& state) {
  Corpus& c = TheCorpus();
  TUniversalList list;
  for (auto _ : state) list.LoadFrom_File(c.file, "", false);
  Bytes_(state, c.plain.size());
}

void BM_Compare_JsonParse(benchmark::State& state) {
  Corpus& c = TheCorpus();
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(c.json));
  Bytes_(state, c.json.size());
  state.counters["json_bytes"] = static_cast<double>(c.json.size());
}

void BM_Compare_ByteCopy(benchmark::State& state) {
  Corpus& c = TheCorpus();
  for (auto _ : state) {
    Bytes copy(c.plain);
    benchmark::DoNotOptimize(copy.data());
  }
  Bytes_(state, c.plain.size());
}

}  // namespace

BENCHMARK(BM_Save_Records)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save_Pack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save_WholeFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_ReadFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_Unpack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_Records)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_WholeFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_BySize)
    ->ArgName("objects")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Compare_JsonParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Compare_ByteCopy)->Unit(benchmark::kMillisecond);

BRIMLOW_BENCH_MAIN(bench_goals::Goal{
    "load speed of a 100 000-object list (file to list, the previous "
    "content freed) / nlohmann-json parse of the same content",
    "BM_Compare_JsonParse", "BM_Load_WholeFile", false, 5.0})
