#include "calc_base/rect_region.h"

#include <algorithm>
#include <cmath>

namespace calc_base {
namespace {

bool overlaps(const GridRect& a, const GridRect& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

}  // namespace

RectRegion RectRegion::Rect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  RectRegion r;
  GridRect g{std::min(left, right), std::min(top, bottom), std::max(left, right),
             std::max(top, bottom)};
  if (g.width() > 0 && g.height() > 0) r.rects_.push_back(g);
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
  if (a.bottom < b.bottom) out.push_back({a.left, a.bottom, a.right, b.bottom});
  if (b.top < a.top) out.push_back({a.left, b.top, a.right, a.top});
  if (a.left < b.left) out.push_back({a.left, mid_bottom, b.left, mid_top});
  if (b.right < a.right) out.push_back({b.right, mid_bottom, a.right, mid_top});
}

void RectRegion::unite(const RectRegion& other) {
  for (const GridRect& add : other.rects_) {
    // Keep only the parts of the new rectangle not yet covered, so the list stays disjoint.
    std::vector<GridRect> pieces{add};
    for (const GridRect& have : rects_) {
      std::vector<GridRect> next;
      for (const GridRect& p : pieces) cut(p, have, next);
      pieces.swap(next);
      if (pieces.empty()) break;
    }
    rects_.insert(rects_.end(), pieces.begin(), pieces.end());
  }
}

void RectRegion::intersect(const RectRegion& other) {
  std::vector<GridRect> result;
  for (const GridRect& a : rects_)
    for (const GridRect& b : other.rects_)
      if (overlaps(a, b))
        result.push_back({std::max(a.left, b.left), std::max(a.bottom, b.bottom),
                          std::min(a.right, b.right), std::min(a.top, b.top)});
  rects_.swap(result);
}

void RectRegion::subtract(const RectRegion& other) {
  for (const GridRect& b : other.rects_) {
    std::vector<GridRect> next;
    for (const GridRect& a : rects_) cut(a, b, next);
    rects_.swap(next);
  }
}

double RectRegion::area_units() const {
  double sum = 0;
  for (const GridRect& r : rects_)
    sum += static_cast<double>(std::llabs(r.width())) * 1e-6 *
           static_cast<double>(std::llabs(r.height()));
  return sum;
}

}  // namespace calc_base
