// Saving and loading a large list (100 000 objects with mixed short properties, every tenth
// with two children), phase by phase, beside parsing the same content as JSON with
// nlohmann-json and a plain copy of the stored bytes.
//   save: records into memory, packing, the whole SaveTo_File
//   load: reading the file, unpacking, records from memory, the whole LoadFrom_File

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/format/stream_wrapping.h"
#include "objectlist/properties/pr_boolean.h"
#include "objectlist/properties/pr_date_time.h"
#include "objectlist/properties/pr_number.h"
#include "objectlist/properties/pr_text.h"
#include "objectlist/properties/property_list_short.h"
#include "platform/bench/bench_goals.h"
#include "platform/file_util.h"
#include "platform/stream.h"

namespace {

using namespace objectlist;
using platform::TMemoryStream;
using Bytes = std::vector<uint8_t>;

constexpr int32_t kObjects = 100000;

template <typename T>
T* Value(TPropertyList_Short& list, TPropertyKind kind, int32_t id) {
  auto* value = static_cast<T*>(list.NewItem(nullptr, kind));
  value->SetID(id);
  return value;
}

// One object's values, shared by the list and its JSON twin.
struct Values {
  std::string name, text;
  int32_t count;
  double depth, date;
  bool flag;
  int64_t price;  // times 10000
};

Values ValuesOf(int32_t i) {
  return {"Anker M" + std::to_string(8 + i % 23),
          "Verbundanker Größe " + std::to_string(i % 97),
          i * 7 - 50000,
          60.0 + (i % 400) * 0.5,
          45000.0 + i / 24.0,
          i % 3 == 0,
          int64_t{i % 5000} * 125};
}

void AddObject(TUniversalList& list, int32_t id, const Values& v) {
  TUniversalObject* object = list.NewItem(id, 0, 1002, v.name);
  TPropertyList_Short& values = *object->PreparePropertyListShort();
  Value<TPr_Text_Short>(values, pkText, 1)->SetValue_Text(v.text);
  Value<TPr_LongInt_Short>(values, pkLongInt, 2)->SetValue_LongInt(v.count);
  Value<TPr_Double_Short>(values, pkDouble, 3)->SetValue_Double(v.depth);
  Value<TPr_Boolean_Short>(values, pkBoolean, 4)->SetValue_Boolean(v.flag);
  Value<TPr_DateTime_Short>(values, pkDateTime, 5)->SetValue_DateTime(v.date);
  Value<TPr_Money_Short>(values, pkMoney, 6)->SetValue_Money(v.price);
}

nlohmann::json JsonObject(int32_t id, const Values& v) {
  return {{"id", id},
          {"typid", 1002},
          {"name", v.name},
          {"short",
           {{{"id", 1}, {"kind", "pkText"}, {"value", v.text}},
            {{"id", 2}, {"kind", "pkLongInt"}, {"value", v.count}},
            {{"id", 3}, {"kind", "pkDouble"}, {"value", v.depth}},
            {{"id", 4}, {"kind", "pkBoolean"}, {"value", v.flag}},
            {{"id", 5}, {"kind", "pkDateTime"}, {"value", v.date}},
            {{"id", 6}, {"kind", "pkMoney"}, {"value", static_cast<double>(v.price) / 1e4}}}}};
}

struct Corpus {
  TUniversalList list;
  Bytes plain;   // header and records, version 17
  Bytes packed;  // as stored in a file
  std::string json;
  std::string file;

  Corpus() {
    UniList_ShowLoadSaveErrors = false;
    UniList_ShowValueMessages = false;
    nlohmann::json objects = nlohmann::json::array();
    for (int32_t i = 1; i <= kObjects; ++i) {
      const Values v = ValuesOf(i);
      AddObject(list, i, v);
      nlohmann::json object = JsonObject(i, v);
      if (i % 10 == 0) {
        TUniversalList& children = *list.LastItem()->PrepareChildList();
        object["children"] = nlohmann::json::array();
        for (int32_t c = 1; c <= 2; ++c) {
          AddObject(children, -c, ValuesOf(i + c));
          object["children"].push_back(JsonObject(-c, ValuesOf(i + c)));
        }
      }
      objects.push_back(std::move(object));
    }
    json = nlohmann::json{{"version", 17}, {"packed", true}, {"objects", objects}}.dump();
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
BENCHMARK(BM_Compare_JsonParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Compare_ByteCopy)->Unit(benchmark::kMillisecond);

BRIMLOW_BENCH_MAIN(bench::Goal{"load speed of a 100 000-object list (file to list, the previous "
                               "content freed) / nlohmann-json parse of the same content",
                               "BM_Compare_JsonParse", "BM_Load_WholeFile", false, 5.0})
