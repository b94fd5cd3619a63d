#pragma once
// A colour as the drawing stores it: 0x00BBGGRR, red in the low byte; a set top byte marks a
// system colour.

#include <cstdint>

namespace cad {

using TColor = uint32_t;

}  // namespace cad
