/*
 * Checks the region operations in three ways: against hand-computed areas, against a boolean grid
 * that replays the same random steps cell by cell, and against a second region fed bare rectangles
 * instead of one-rectangle regions. Areas are compared as whole cells, while the rectangle lists
 * are checked for count, overlap and order. The random tests use fixed seeds, and their messages
 * name the round that failed.
 */
#include "calc_base/rect_region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace calc_base {
namespace {

// Area in grid cells (the tests use small coordinates, so units * 1e6 are whole cells).
long long cells(const RectRegion& r) {
  // One cell is 1e-6 units, which a double cannot hold exactly, so the product is rounded instead
  // of truncated; 175 cells come back from 0.000175.
  return std::llround(r.area_units() * 1e6);
}

RectRegion rect(int l, int t, int r, int b) {
  return RectRegion::Rect(l, t, r, b);
}

// Areas are worked by hand: the overlap union is 100 + 100 - 25 = 175, the ring 100 - 36 = 64, and
// the strip cut out of the 30 x 10 bar leaves 300 - 100 = 200. max_rects is only an upper bound,
// since the same area can be split in several ways.
TEST(RectRegion, CombineTable) {
  enum Op { Unite, Intersect, Subtract };
  struct Case {
    const char* what;
    RectRegion a, b;
    Op op;
    long long area;
    size_t max_rects;
  } cases[] = {
      {"overlap union", rect(0, 10, 10, 0), rect(5, 15, 15, 5), Unite, 175, 3},
      {"overlap intersection", rect(0, 10, 10, 0), rect(5, 15, 15, 5), Intersect, 25, 1},
      {"containment union", rect(0, 10, 10, 0), rect(2, 8, 8, 2), Unite, 100, 1},
      {"containment difference splits a ring", rect(0, 10, 10, 0), rect(2, 8, 8, 2), Subtract, 64,
       4},
      {"touching edges do not intersect", rect(0, 10, 10, 0), rect(10, 10, 20, 0), Intersect, 0, 0},
      {"touching edges unite", rect(0, 10, 10, 0), rect(10, 10, 20, 0), Unite, 200, 2},
      {"empty operand union", rect(0, 10, 10, 0), RectRegion(), Unite, 100, 1},
      {"empty operand intersection", rect(0, 10, 10, 0), RectRegion(), Intersect, 0, 0},
      {"difference splits in two", rect(0, 10, 30, 0), rect(10, 20, 20, -5), Subtract, 200, 2},
      {"zero-width rectangle is empty", rect(0, 10, 10, 0), rect(5, 20, 5, -20), Subtract, 100, 1},
      {"corners in any order", rect(10, 0, 0, 10), rect(0, 0, 0, 0), Unite, 100, 1},
  };
  for (auto& c : cases) {
    // Works on a copy because the operations change the region in place.
    RectRegion r = c.a;
    switch (c.op) {
      case Unite:
        r.unite(c.b);
        break;
      case Intersect:
        r.intersect(c.b);
        break;
      case Subtract:
        r.subtract(c.b);
        break;
    }
    EXPECT_EQ(cells(r), c.area) << c.what;
    EXPECT_LE(r.rectangles().size(), c.max_rects) << c.what;
  }
}

TEST(RectRegion, AreaUnitsAreHundredSquareMillimetres) {
  // A 300 mm square on the 1/100 mm grid is 900 units of 100 mm².
  EXPECT_DOUBLE_EQ(rect(-15000, 15000, 15000, -15000).area_units(), 900.0);
}

TEST(RectRegion, MatchesBruteForceCellCount) {
  std::mt19937 rng(12345);
  std::uniform_int_distribution<int> coord(0, 24);
  std::uniform_int_distribution<int> op(0, 2);
  for (int round = 0; round < 200; ++round) {
    bool grid[24][24] = {};
    RectRegion region;
    for (int step = 0; step < 6; ++step) {
      int l = coord(rng), r = coord(rng), b = coord(rng), t = coord(rng);
      // Built before the corners are sorted below, so the region has to put them in order itself
      // while the grid gets sorted ones.
      const RectRegion piece = RectRegion::Rect(l, t, r, b);
      if (l > r) std::swap(l, r);
      if (b > t) std::swap(b, t);
      // The first step is always a union, because intersecting or subtracting from an empty region
      // would leave it empty.
      const int kind = step == 0 ? 0 : op(rng);
      for (int x = 0; x < 24; ++x)
        for (int y = 0; y < 24; ++y) {
          // Cells are half-open: l = 3 and r = 5 cover columns 3 and 4, and l == r covers none.
          // That is why coordinates reach 24 while the grid indices stop at 23.
          const bool in = x >= l && x < r && y >= b && y < t;
          if (kind == 0) grid[x][y] = grid[x][y] || in;
          if (kind == 1) grid[x][y] = grid[x][y] && in;
          if (kind == 2) grid[x][y] = grid[x][y] && !in;
        }
      if (kind == 0) region.unite(piece);
      if (kind == 1) region.intersect(piece);
      if (kind == 2) region.subtract(piece);
    }
    long long expected = 0;
    for (auto& col : grid)
      for (bool c : col) expected += c;
    ASSERT_EQ(cells(region), expected) << "round " << round;
    // Disjointness: the rectangles' areas add up to the covered cells only if none overlap.
    long long sum = 0;
    for (const auto& g : region.rectangles()) sum += g.width() * g.height();
    ASSERT_EQ(sum, expected);
  }
}

bool same_rectangles(const RectRegion& A, const RectRegion& B) {
  const auto& a = A.rectangles();
  const auto& b = B.rectangles();
  // The size check must come first, since this form of std::equal takes no end for the second
  // range and would read past a shorter list.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](const GridRect& x, const GridRect& y) {
           return x.left == y.left && x.bottom == y.bottom && x.right == y.right && x.top == y.top;
         });
}

// An operation with one rectangle leaves the very rectangles, in the same order, that it leaves
// with the region of that rectangle: the areas sum them in that order, to the last digit.
TEST(RectRegion, OneRectangleActsAsItsRegion) {
  std::mt19937 rng(2026);
  std::uniform_int_distribution<int> coord(-30, 30);
  std::uniform_int_distribution<int> op(0, 2);
  for (int round = 0; round < 300; ++round) {
    RectRegion by_region, by_rectangle;
    for (int step = 0; step < 8; ++step) {
      const int l = coord(rng), t = coord(rng), r = coord(rng), b = coord(rng);
      const RectRegion region = RectRegion::Rect(l, t, r, b);
      const GridRect rectangle = GridRect::FromCorners(l, t, r, b);
      // Two unions first, so that later intersections and subtractions usually meet a region of
      // several rectangles, where the order can differ.
      const int kind = step < 2 ? 0 : op(rng);
      if (kind == 0) by_region.unite(region), by_rectangle.unite(rectangle);
      if (kind == 1) by_region.intersect(region), by_rectangle.intersect(rectangle);
      if (kind == 2) by_region.subtract(region), by_rectangle.subtract(rectangle);
      // Compared after every step, not just at the end, because a difference in order could vanish
      // again when a later step empties the region.
      ASSERT_TRUE(same_rectangles(by_region, by_rectangle))
          << "round " << round << " step " << step;
    }
  }
}

}  // namespace
}  // namespace calc_base
