// The corrupt corpus of calc: cuts and byte changes of every seed payload, replayed through the
// fuzz target's oracle. Each answer is 0 with bytes that load as an object list, or the failure
// value with the caller's bytes untouched.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "calc_euro/tests/calc_fuzz_support.h"
#include "objectlist/tests/unilist_test_support.h"

namespace calc_euro {
namespace {

using objectlist::testing::MessageLog;
using testing::calc_seed_payloads;
using testing::CalcStreamBuffer;
using testing::SeedPayload;
using testing::unsound_calc_answer;

TEST(CalcCorruptCorpus, SeedsAreCalculated) {
  MessageLog log;
  for (const SeedPayload& seed : calc_seed_payloads()) {
    CalcStreamBuffer buffer(seed.bytes);
    EXPECT_EQ(run_calc_frame(buffer.stream(), &CalculateParameterSet<TCCEuropa_Neu>), 0)
        << seed.name;
  }
  EXPECT_EQ(log.size(), 0u);
}

TEST(CalcCorruptCorpus, EveryAnswerIsSound) {
  MessageLog log;  // load errors shown before the first calculation object
  for (const SeedPayload& seed : calc_seed_payloads()) {
    const std::vector<uint8_t>& good = seed.bytes;
    std::vector<std::vector<uint8_t>> corpus;
    const size_t step = good.size() / 97 + 1;
    for (size_t length = 0; length < good.size(); length += step) {
      corpus.emplace_back(good.begin(), good.begin() + length);
    }
    for (size_t cut = 1; cut <= 16; ++cut) corpus.emplace_back(good.begin(), good.end() - cut);
    for (size_t offset = 0; offset < good.size(); offset += good.size() / 61 + 1) {
      for (uint8_t value : {0x00, 0x7F, 0x80, 0xFF}) {
        std::vector<uint8_t> bytes = good;
        bytes[offset] ^= value;
        corpus.push_back(bytes);
      }
    }
    for (size_t i = 0; i < corpus.size(); ++i) {
      const std::string why = unsound_calc_answer(corpus[i]);
      EXPECT_TRUE(why.empty()) << seed.name << ", case " << i << ": " << why;
    }
  }
}

}  // namespace
}  // namespace calc_euro
