// Kalkora.so as the calculation driver meets it: loaded with dlopen, calc bound by name, a
// payload handed over in the caller's buffer; and the corrupt corpus of its calc replayed
// in process through the fuzz target's oracle.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "anchormodel/calc_payload_layout.h"
#include "calc_base/calc_frame.h"
#include "calc_base/tests/calc_fuzz_support.h"
#include "calc_base/tests/calc_stream_buffer.h"
#include "calc_base/tests/payload_builder.h"
#include "calc_tr029/tests/tr029_tension_fixture.h"
#include "calc_tr029/tr029.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/tests/unilist_test_support.h"
#include "platform/runtime_abi.h"

namespace calc_tr029 {
namespace {

using calc_base::test_support::CalcStreamBuffer;
using calc_base::test_support::Payload;
using calc_base::test_support::payload_bytes;
using calc_base::test_support::ProductRecord;
using calc_base::test_support::SeedPayload;

constexpr calc_base::CalcClassReference kTR029 = &calc_base::CalculateParameterSet<TTR029>;

// Bound once and never closed: whether dlclose unloads a library is not ours to rely on.
CalcFunction kalkora_calc() {
  static CalcFunction bound = [] {
    void* library = dlopen(KALKORA_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    return library ? reinterpret_cast<CalcFunction>(dlsym(library, BRIMLOW_CALC_SYMBOL)) : nullptr;
  }();
  return bound;
}

// The seeds as TR 029 payloads: the same parameter sets with a TR 029 product record.
std::vector<SeedPayload> tr029_seeds() {
  const ProductRecord record = calc_base::test_support::seed_product(1015);
  std::vector<SeedPayload> seeds;
  for (uint8_t typ : {1, 2, 6}) {
    Payload payload(record.get());
    calc_base::test_support::fill_seed_set(payload.add_parameter_set(), typ, 0);
    seeds.push_back({"layout " + std::to_string(typ), payload_bytes(payload)});
  }
  return seeds;
}

class KalkoraLibrary : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(calc_, nullptr) << dlerror(); }
  CalcFunction calc_ = kalkora_calc();
};

TEST_F(KalkoraLibrary, AnswersAsTheInProcessRun) {
  objectlist::test_support::MessageLog log;
  for (const SeedPayload& seed : tr029_seeds()) {
    CalcStreamBuffer loaded(seed.bytes);
    CalcStreamBuffer in_process(seed.bytes);
    ASSERT_EQ(calc_(loaded.stream()), 0) << seed.name;
    ASSERT_EQ(calc_base::run_calc_frame(in_process.stream(), kTR029), 0) << seed.name;
    EXPECT_EQ(loaded.bytes(), in_process.bytes()) << seed.name;
    EXPECT_NE(loaded.bytes(), seed.bytes) << seed.name;
  }
  EXPECT_EQ(log.size(), 0u);
}

TEST_F(KalkoraLibrary, FailuresLeaveTheCallersBytesAsSent) {
  EXPECT_EQ(calc_(nullptr), BRIMLOW_CALC_FAILED);
  const std::vector<uint8_t> good = tr029_seeds().front().bytes;

  objectlist::TUniversalList without_anchor;
  without_anchor.NewItem(nullptr, anchormodel::kLoadCaseNodeTypID, "Lastfaelle");
  platform::TMemoryStream without_anchor_stream;
  anchormodel::save_calc_payload(without_anchor, without_anchor_stream);
  objectlist::TUniversalList empty_anchor;
  empty_anchor.NewItem(nullptr, anchormodel::kAnchorNodeTypID, "Duebelobject");
  platform::TMemoryStream empty_anchor_stream;
  anchormodel::save_calc_payload(empty_anchor, empty_anchor_stream);
  std::vector<uint8_t> wrong_version = good;
  for (size_t i = 0; i < 8 && i < wrong_version.size(); ++i) wrong_version[i] ^= 0x5A;
  std::vector<uint8_t> noise(400);
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>(i * 37 + 11);

  const struct {
    const char* name;
    std::vector<uint8_t> sent;
    bool refuse_resize;
  } kCases[] = {
      {"resize refused", good, true},
      {"cut payload", {good.begin(), good.begin() + good.size() / 3}, false},
      {"no bytes", {}, false},
      {"random bytes", noise, false},
      {"header changed", wrong_version, false},
      {"no anchor object", without_anchor_stream.Bytes(), false},
      {"anchor object without record", empty_anchor_stream.Bytes(), false},
  };
  for (const auto& c : kCases) {
    CalcStreamBuffer buffer(c.sent);
    if (c.refuse_resize) buffer.fail_resize();
    EXPECT_EQ(calc_(buffer.stream()), BRIMLOW_CALC_FAILED) << c.name;
    EXPECT_EQ(buffer.bytes(), c.sent) << c.name;
  }
}

TEST_F(KalkoraLibrary, SplittingFormulasGivingZeroFailTheCall) {
  // One anchor 100 from the left edge pulled with 10000 N in a member 150 thick; splitting is
  // never skipped: with c_cr,sp 150 or 1000, 100 is not above 1.2 c_cr,sp; with h_min 200, 150
  // is not above 400. A zero h_min divides the thickness factor by zero; a zero c_cr,sp gives
  // s_cr,sp 0 and the reference area 0. The sound record shows the rest of the payload
  // calculates.
  const struct {
    const char* name;
    const char* Ccrsp;  // 195 and 196
    const char* Hmin;   // 197
    int32_t answer;
  } kCases[] = {
      {"sound", "1.5*HEF", "2*HEF", 0},
      {"h_min 0", "1000", "0", BRIMLOW_CALC_FAILED},
      {"c_cr,sp 0", "0", "2*HEF", BRIMLOW_CALC_FAILED},
  };
  for (const auto& c : kCases) {
    ProductRecord record(1015, 1, "Verbundanker TR");
    test_support::fill_tension_record(record);
    record.set_text(195, c.Ccrsp).set_text(196, c.Ccrsp).set_text(197, c.Hmin);
    Payload payload(record.get());
    calc_base::test_support::ParameterSet& set = payload.add_parameter_set();
    test_support::fill_tension_set(set, false);
    set.geometry().SetDicke(150);
    set.set_edge(calc_base::test_support::kEdgeLeft, 100);
    set.add_anchor(0, 0);
    set.set_loads(0, 0, {10000, 0, 1, 0, 0, 0});
    const std::vector<uint8_t> sent = payload_bytes(payload);
    CalcStreamBuffer buffer(sent);
    EXPECT_EQ(calc_(buffer.stream()), c.answer) << c.name;
    if (c.answer != 0) {
      EXPECT_EQ(buffer.bytes(), sent) << c.name;
    }
  }
}

TEST(KalkoraCorruptCorpus, EveryAnswerIsSound) {
  objectlist::test_support::MessageLog
      log;  // load errors shown before the first calculation object
  for (const SeedPayload& seed : tr029_seeds()) {
    const std::vector<std::vector<uint8_t>> corpus =
        calc_base::test_support::corrupt_corpus(seed.bytes);
    for (size_t i = 0; i < corpus.size(); ++i) {
      const std::string why = calc_base::test_support::unsound_calc_answer(corpus[i], kTR029);
      EXPECT_TRUE(why.empty()) << seed.name << ", case " << i << ": " << why;
    }
  }
}

}  // namespace
}  // namespace calc_tr029
