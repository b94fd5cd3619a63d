/*
 * Holds one 32-bit state for all callers; from state 0, Random steps it to 1 and returns 2^-32.
 */
#include "cad/entities/scene/flare_random.h"

namespace cad {

namespace {

uint32_t rand_seed = 0;

}  // namespace

uint32_t GetRandSeed() {
  return rand_seed;
}

void SetRandSeed(uint32_t Seed) {
  rand_seed = Seed;
}

double Random() {
  rand_seed = rand_seed * 134775813U + 1U;
  return static_cast<double>(rand_seed) / 4294967296.0;
}

}  // namespace cad
