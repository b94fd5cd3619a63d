// calc of the TR 029 method over payloads: the calculation seeds changed byte by byte or cut, or
// raw bytes. The answer is 0 with bytes that load as an object list, or the failure value with
// the caller's bytes untouched.
#include <cstddef>
#include <cstdint>

#include "calc_base/tests/calc_fuzz_support.h"
#include "calc_tr029/tr029.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  calc_base::test_support::fuzz_calc_input(data, size,
                                           &calc_base::CalculateParameterSet<calc_tr029::TTR029>);
  return 0;
}
