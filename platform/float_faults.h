#pragma once
// The original platform raised on a floating-point division by zero, an invalid operation and
// an overflow, and calculations relied on it to end. Here the hardware answers inf or NaN
// silently instead, and traps stay off; the sticky <cfenv> flags are tested around a step and
// turned into the exception the platform would have raised.

namespace platform {

// Clears the division-by-zero, invalid-operation and overflow flags.
void clear_float_faults();
// Raises EZeroDivide, EInvalidOp or EOverflow (in that order of precedence) when the matching
// flag is set, and clears the three flags first, so the next step starts clean.
void raise_float_faults();

// Runs Step between the two: a fault anywhere in Step ends it with the platform's exception.
template <typename Step>
void run_guarding_float_faults(Step&& StepToRun) {
  clear_float_faults();
  StepToRun();
  raise_float_faults();
}

}  // namespace platform
