/*
 * Computes union, intersection and difference of grid regions by splitting rectangles instead of
 * merging them. Union and difference both rest on cut, which breaks a rectangle into the pieces
 * outside another; intersection keeps pairwise overlaps. Results are built in the working lists
 * and swapped in, so those lists hold leftovers between calls and are cleared or assigned before
 * use. Empty rectangles are filtered out before they reach cut.
 */
#include "calc_base/rect_region.h"

#include <algorithm>
#include <cmath>

namespace calc_base {
namespace {

// Strict comparisons: rectangles that only share an edge, such as x ranges 0 to 5 and 5 to 10, do
// not overlap.
bool overlaps(const GridRect& a, const GridRect& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

GridRect overlap_of(const GridRect& a, const GridRect& b) {
  return {std::max(a.left, b.left), std::max(a.bottom, b.bottom), std::min(a.right, b.right),
          std::min(a.top, b.top)};
}

}  // namespace

GridRect GridRect::FromCorners(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return {std::min(left, right), std::min(top, bottom), std::max(left, right),
          std::max(top, bottom)};
}

RectRegion RectRegion::Rect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  RectRegion r;
  const GridRect g = GridRect::FromCorners(left, top, right, bottom);
  if (!g.empty()) r.rects_.push_back(g);
  return r;
}

void RectRegion::cut(const GridRect& a, const GridRect& b, std::vector<GridRect>& out) {
  if (!overlaps(a, b)) {
    out.push_back(a);
    return;
  }
  // Bands below and above b span a's full width; left and right pieces fill the middle band.
  const int32_t mid_bottom = std::max(a.bottom, b.bottom);
  const int32_t mid_top = std::min(a.top, b.top);
  // For a = 0..10 by 0..10 and b = 4..6 by 4..6 the pieces measure 10x4, 10x4, 4x2 and 4x2: 96
  // cells, the 100 of a less the 4 of b.
  if (a.bottom < b.bottom) out.push_back({a.left, a.bottom, a.right, b.bottom});
  if (b.top < a.top) out.push_back({a.left, b.top, a.right, a.top});
  if (a.left < b.left) out.push_back({a.left, mid_bottom, b.left, mid_top});
  if (b.right < a.right) out.push_back({b.right, mid_bottom, a.right, mid_top});
}

void RectRegion::unite_one(const GridRect& add) {
  // Keep only the parts of the new rectangle not yet covered, so the list stays disjoint.
  pieces_.assign(1, add);
  for (const GridRect& have : rects_) {
    // Every piece lies inside add: one that misses add misses them all and cuts nothing.
    if (!overlaps(add, have)) continue;
    next_.clear();
    for (const GridRect& p : pieces_) cut(p, have, next_);
    pieces_.swap(next_);
    if (pieces_.empty()) break;
  }
  // Appended only after the loop, since growing rects_ would invalidate its iteration.
  rects_.insert(rects_.end(), pieces_.begin(), pieces_.end());
}

void RectRegion::subtract_one(const GridRect& b) {
  next_.clear();
  for (const GridRect& a : rects_) cut(a, b, next_);
  rects_.swap(next_);
}

void RectRegion::unite(const RectRegion& other) {
  for (const GridRect& add : other.rects_) unite_one(add);
}

void RectRegion::unite(const GridRect& other) {
  if (!other.empty()) unite_one(other);
}

void RectRegion::intersect(const RectRegion& other) {
  next_.clear();
  // Both lists are disjoint, so the pairwise overlaps are too and need no uniting.
  for (const GridRect& a : rects_)
    for (const GridRect& b : other.rects_)
      if (overlaps(a, b)) next_.push_back(overlap_of(a, b));
  rects_.swap(next_);
}

void RectRegion::intersect(const GridRect& other) {
  // Must come first: a zero-width rectangle strictly inside another passes overlaps and would
  // leave empty rectangles in the list.
  if (other.empty()) {
    rects_.clear();
    return;
  }
  // Each rectangle keeps at most its overlap, in its place.
  size_t kept = 0;
  for (const GridRect& a : rects_)
    if (overlaps(a, other)) rects_[kept++] = overlap_of(a, other);
  rects_.resize(kept);
}

void RectRegion::subtract(const RectRegion& other) {
  for (const GridRect& b : other.rects_) subtract_one(b);
}

void RectRegion::subtract(const GridRect& other) {
  if (!other.empty()) subtract_one(other);
}

double RectRegion::area_units() const {
  double sum = 0;
  // Disjointness lets the areas simply add up; 1000 by 1000 grid steps (10 mm by 10 mm) give 1.
  for (const GridRect& r : rects_)
    sum += static_cast<double>(std::llabs(r.width())) * 1e-6 *
           static_cast<double>(std::llabs(r.height()));
  return sum;
}

}  // namespace calc_base
