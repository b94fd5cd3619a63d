#pragma once
// The European tests name the shared payload builders and the calc oracle as their own
// testing helpers, beside the European ones (tension_record, kalvento_calc).

#include "calc_base/tests/calc_fuzz_support.h"
#include "calc_base/tests/payload_builder.h"

namespace calc_euro::test_support {

using namespace calc_base::test_support;

}  // namespace calc_euro::test_support
