#include "calc_base/half_plane_clip.h"

#include <gtest/gtest.h>

#include <vector>

namespace calc_base {
namespace {

// The rectangle 0..100 x 0..100 grid units: 10000 cells, 0.01 in 100 mm² units.
constexpr GridRect kSquare{0, 0, 100, 100};

TEST(HalfPlaneClip, Table) {
  const struct {
    const char* name;
    GridRect rect;
    std::vector<HalfPlane> keep;
    double cells;
  } kCases[] = {
      {"no line", kSquare, {}, 10000},
      {"a line beside the rectangle cuts nothing", kSquare, {{200, 0, 1, 0}}, 10000},
      {"a line through two corners keeps the half", kSquare, {{50, 50, 1, 1}}, 5000},
      {"the kept side is away from the normal", kSquare, {{50, 50, -1, -1}}, 5000},
      {"a corner cut off", kSquare, {{100, 50, 1, 1}}, 10000 - 50 * 50 / 2},
      {"a line along a side cuts nothing", kSquare, {{100, 0, 1, 0}}, 10000},
      {"everything given away", kSquare, {{0, 0, 1, 1}, {100, 100, -1, -1}}, 0},
      // Kept: y >= (125 - x) / 2 and y >= (x + 25) / 2 over -100..200 x -50..250: the square
      // less the part below the V through (-100, 112.5), (50, 37.5), (200, 112.5).
      {"a V of two askew lines",
       {-100, -50, 200, 250},
       {{25, 50, -50, -100}, {75, 50, 50, -100}},
       90000 - (2 * 150 * (112.5 + 37.5) / 2 + 300 * 50)},
      {"an empty rectangle", {0, 0, 0, 100}, {{50, 50, 1, 1}}, 0},
      // Far from the origin the area is taken from the polygon's own first corner.
      {"far from the origin",
       {2000000000, 2000000000, 2000000100, 2000000100},
       {{2000000050, 2000000050, 1, 1}},
       5000},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(clipped_area_units(c.rect, c.keep), c.cells * 1e-6, 1e-12);
  }
}

// A rectangle no line cuts answers exactly what the region of that rectangle answers.
TEST(HalfPlaneClip, UncutRectangleAreaIsTheRegionsToTheBit) {
  const GridRect rect{-15037, -2999, 14963, 27001};
  RectRegion region;
  region.unite(rect);
  EXPECT_EQ(clipped_area_units(rect, {{100000, 0, 1, 1}}), region.area_units());
}

}  // namespace
}  // namespace calc_base
