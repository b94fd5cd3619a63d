#pragma once
// The three comparison rules of the geometry. Which rule an operation uses is part of its
// contract: the same-value rule is relative, the two zero rules are absolute.

namespace cad {

// Resolutions that an epsilon of 0 stands for.
inline constexpr double kDoubleResolution = 1e-12;
inline constexpr long double kExtendedResolution = 1e-16L;

// |a - b| <= e; e = 0 asks for max(min(|a|, |b|) * 1e-12, 1e-12).
bool same_value(double a, double b, double e = 0);
// |a| <= e; e = 0 asks for 1e-12.
bool is_zero(double a, double e = 0);
// |a| <= e in 80-bit precision; e = 0 asks for 1e-16.
bool is_zero_extended(long double a, long double e = 0);

}  // namespace cad
