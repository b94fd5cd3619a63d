#pragma once
// A calculation step must end with the platform's exception where the original platform raised
// on a floating-point fault: the step runs between the sticky-flag checks, and a Double or
// Single left infinite or NaN in the object it writes counts as an invalid operation too.

#include "platform/float_faults.h"

namespace objectlist {
class TUniversalObject;
}

namespace calc_base {

// Raises EInvalidOp when a Double or Single short property of Object is infinite or NaN.
void refuse_non_finite_values(const objectlist::TUniversalObject& Object);

// Runs Step; raises EZeroDivide, EInvalidOp or EOverflow when it hit that fault, and EInvalidOp
// when it left a non-finite value in Results.
template <typename Step>
void run_finite_step(const objectlist::TUniversalObject& Results, Step&& StepToRun) {
  platform::run_guarding_float_faults(StepToRun);
  refuse_non_finite_values(Results);
}

}  // namespace calc_base
