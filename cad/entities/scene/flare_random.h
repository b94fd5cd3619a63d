#pragma once
// The process-wide random generator that lens flares draw their rays and discs with: a linear
// congruential generator (state x 134775813 + 1, modulo 2^32) whose state a caller may read
// and set, so that one seed always yields the same numbers. Main thread only.

#include <cstdint>

namespace cad {

[[nodiscard]] uint32_t GetRandSeed();
void SetRandSeed(uint32_t Seed);
// Steps the state, then answers it as a fraction in [0, 1).
[[nodiscard]] double Random();

}  // namespace cad
