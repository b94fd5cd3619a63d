#pragma once
// The stiffnesses the plate tests share: an M12 rod and concrete of 30000 N/mm².

#include "anchor_forces/anchor_section.h"

namespace anchor_forces {

inline constexpr double kRod = kSteelModulus * 84.2690;  // Es·As of M12
inline constexpr double kEc = 30000;

}  // namespace anchor_forces
