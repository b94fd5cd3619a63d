// Kalvento.so: the European method behind the one export calc. Everything else in the library,
// the object-list layer and its error switches included, is its own and stays hidden.

#include "calc_base/calc_frame.h"
#include "calc_euro/cc_europa_neu.h"
#include "platform/runtime_abi.h"

extern "C" int32_t calc(CalcStream* stream) noexcept {
  return calc_base::run_calc_frame(stream,
                                   &calc_base::CalculateParameterSet<calc_euro::TCCEuropa_Neu>);
}
