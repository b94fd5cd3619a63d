#include "platform/float_faults.h"

#include <cfenv>

#include "platform/exception.h"

namespace platform {

namespace {

constexpr int kFaults = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

}  // namespace

void clear_float_faults() {
  std::feclearexcept(kFaults);
}

void raise_float_faults() {
  const int raised = std::fetestexcept(kFaults);
  if (raised == 0) return;
  clear_float_faults();
  if (raised & FE_DIVBYZERO) throw EZeroDivide("Floating point division by zero");
  if (raised & FE_INVALID) throw EInvalidOp("Invalid floating point operation");
  throw EOverflow("Floating point overflow");
}

}  // namespace platform
