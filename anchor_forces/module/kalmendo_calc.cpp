// Kalmendo.so: the further calculation library. The calculation driver runs its calc on every
// payload item before Kalvento and Kalkora.

#include "anchor_forces/calc_entry.h"
#include "platform/runtime_abi.h"

extern "C" int32_t calc(CalcStream* stream) noexcept {
  return anchor_forces::calculate_anchor_forces(stream);
}
