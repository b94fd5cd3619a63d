// A library that loads but exports no calc.

#include "platform/runtime_abi.h"

extern "C" BRIMLOW_RUNTIME_EXPORT int32_t not_calc(CalcStream* stream) {
  return stream != nullptr ? 0 : 1;
}
