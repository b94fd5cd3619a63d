// calc of the TR 029 method over payloads: the calculation seeds changed byte by byte or cut, or
// raw bytes. The answer is 0 with bytes that load as an object list, or the failure value with
// the caller's bytes untouched.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc_euro/tests/calc_fuzz_support.h"
#include "calc_tr029/tr029.h"
#include "objectlist/unilist_errors.h"

namespace {

int32_t quiet(const std::string&, objectlist::TMsgDlgType, objectlist::TMsgDlgButtons, int32_t) {
  return objectlist::mrOk;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<calc_euro::testing::SeedPayload> seeds =
      calc_euro::testing::calc_seed_payloads();
  objectlist::UniList_MessageProc = &quiet;
  const std::vector<uint8_t> sent = calc_euro::testing::payload_of_input(seeds, data, size);
  const std::string why = calc_euro::testing::unsound_calc_answer(
      sent, &calc_euro::CalculateParameterSet<calc_tr029::TTR029>);
  if (!why.empty()) std::abort();
  return 0;
}
