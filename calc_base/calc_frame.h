#pragma once
// The frame behind every calculation library's calc: the caller's bytes are read as an object
// list, a callback runs once per parameter set, and the whole list is written back in the
// payload's stream form (anchormodel/calc_payload_layout.h). The frame holds no state between
// calls.
//
// What it relies on in the list, on the top level only: the first anchor node, whose first
// child is the product record (Duebel); the first load-case node, if any, whose children are
// load cases and whose grandchildren are parameter sets; each parameter set's child list is the
// project copy handed to the callback. Everything else comes back unchanged.
//
// The answer is 0, or BRIMLOW_CALC_FAILED for a null stream, bytes that are not an object list,
// no product record, a parameter set without a child list, anything the callback raises, a
// failing save or a failing resize. On failure the caller's bytes are exactly as they were:
// the list is saved into a buffer of the frame's own first, and the caller's bytes are replaced
// only at the very end, by one resize and one copy. The caller's floating-point exception
// flags are as they were on every path.

#include <cstdint>

#include "platform/runtime_abi.h"

namespace objectlist {
class TUniversalList;
class TUniversalObject;
}  // namespace objectlist

namespace calc_base {

// Runs one parameter set; raising anything fails the whole call.
using ParameterSetRun = void (*)(void* Context, objectlist::TUniversalList& Parameterlist,
                                 objectlist::TUniversalObject& Duebel);

int32_t run_calc_frame(CalcStream* Stream, ParameterSetRun Run, void* Context) noexcept;

// The frame with any callable taking (TUniversalList& Parameterlist, TUniversalObject& Duebel).
template <typename Run>
int32_t run_calc_frame(CalcStream* Stream, Run& RunSet) noexcept {
  return run_calc_frame(
      Stream,
      [](void* Context, objectlist::TUniversalList& Parameterlist,
         objectlist::TUniversalObject& Duebel) {
        (*static_cast<Run*>(Context))(Parameterlist, Duebel);
      },
      &RunSet);
}

// The frame of a calculation method, given by its class reference: CalculateSet creates the
// method's object for one parameter set, runs its Berechnung once and frees it.
using CalcClassReference = void (*)(objectlist::TUniversalList* Parameterlist,
                                    objectlist::TUniversalObject* Duebel);
int32_t run_calc_frame(CalcStream* Stream, CalcClassReference CalculateSet) noexcept;

}  // namespace calc_base
