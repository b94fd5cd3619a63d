#pragma once
// What calc of Kalmendo.so does, callable in-process for the tests and the fuzz target: the
// anchor forces of every parameter set of one payload item, through the frame of the
// calculation libraries (calc_base/calc_frame.h). 0 on success, BRIMLOW_CALC_FAILED (and the
// caller's bytes as they were sent) when the stream is not a payload or anything fails.

#include <cstdint>

#include "platform/runtime_abi.h"

namespace anchor_forces {

int32_t calculate_anchor_forces(CalcStream* Stream) noexcept;

}  // namespace anchor_forces
