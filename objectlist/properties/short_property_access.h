#pragma once
// The accessors by property id are members of TUniversalObject (universal_object.h). This adds
// the value-returning form that callers outside the object-list layer read single-precision
// settings with, kept apart by name because value and id are both numbers: a swapped call of
// the member forms would still compile.

#include <cstdint>

#include "objectlist/core/universal_object.h"

namespace objectlist {

// The single-precision value with that id; 0 when absent or of another kind.
float short_single_value(const TUniversalObject& Object, int32_t PropID);

}  // namespace objectlist
