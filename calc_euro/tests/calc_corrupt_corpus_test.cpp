// The corrupt corpus of calc: cuts and byte changes of every seed payload, replayed through the
// fuzz target's oracle. Each answer is 0 with bytes that load as an object list, or the failure
// value with the caller's bytes untouched.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "calc_euro/cc_europa_neu.h"
#include "calc_euro/tests/shared_builders.h"
#include "objectlist/tests/unilist_test_support.h"

namespace calc_euro {
namespace {

using calc_base::CalculateParameterSet;
using calc_base::run_calc_frame;
using objectlist::test_support::MessageLog;
using test_support::calc_seed_payloads;
using test_support::CalcStreamBuffer;
using test_support::SeedPayload;
using test_support::unsound_calc_answer;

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
    const std::vector<std::vector<uint8_t>> corpus = test_support::corrupt_corpus(seed.bytes);
    for (size_t i = 0; i < corpus.size(); ++i) {
      const std::string why = unsound_calc_answer(corpus[i], &CalculateParameterSet<TCCEuropa_Neu>);
      EXPECT_TRUE(why.empty()) << seed.name << ", case " << i << ": " << why;
    }
  }
}

}  // namespace
}  // namespace calc_euro
