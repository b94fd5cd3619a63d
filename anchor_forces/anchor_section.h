#pragma once
// The axial stiffness of one anchor for the rigid-plate model: Es·As of its steel.

namespace anchor_forces {

// N/mm²: the anchor steel, and the concrete where the material holds no modulus.
inline constexpr double kSteelModulus = 210000;
inline constexpr double kDefaultConcreteModulus = 30000;

// The stressed cross-section As (mm²) of an anchor of nominal diameter d (mm): of the ISO
// metric coarse thread for the sizes M6 to M39, As = π/4·(d − 0.9382·P)² with the pitch P;
// of the full bar, π/4·d², for a reinforcing bar or any other diameter; 0 when d is not
// positive.
double stressed_cross_section(double d, bool reinforcing_bar);

}  // namespace anchor_forces
