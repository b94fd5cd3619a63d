#include "anchor_forces/anchor_section.h"

#include <cmath>
#include <numbers>

namespace anchor_forces {
namespace {

struct Thread {
  double d;
  double pitch;
};

constexpr Thread kCoarseThreads[] = {{6, 1},  {8, 1.25}, {10, 1.5}, {12, 1.75}, {14, 2},
                                     {16, 2}, {18, 2.5}, {20, 2.5}, {22, 2.5},  {24, 3},
                                     {27, 3}, {30, 3.5}, {33, 3.5}, {36, 4},    {39, 4}};

double circle_area(double d) {
  return std::numbers::pi / 4 * d * d;
}

}  // namespace

double stressed_cross_section(double d, bool reinforcing_bar) {
  if (!(d > 0)) return 0;
  if (!reinforcing_bar) {
    for (const Thread& t : kCoarseThreads) {
      if (std::abs(d - t.d) < 1e-9) return circle_area(d - 0.9382 * t.pitch);
    }
  }
  return circle_area(d);
}

}  // namespace anchor_forces
