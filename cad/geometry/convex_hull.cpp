#include "cad/geometry/convex_hull.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "cad/geometry/tolerance.h"

namespace cad {
namespace {

// Three-way comparison by the same-value rule with the default tolerance.
int compare_value(double a, double b) {
  if (same_value(a, b)) return 0;
  return a < b ? -1 : 1;
}

int compare_points(const TPoint2D& a, const TPoint2D& b) {
  const int by_x = compare_value(a.x, b.x);
  return by_x != 0 ? by_x : compare_value(a.y, b.y);
}

bool is_left_turn(const TPoint2D& o, const TPoint2D& a, const TPoint2D& b) {
  const double cross = (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  return compare_value(cross, 0.0) > 0;
}

// The tolerant comparison is not a strict weak order (equality is not transitive), which the
// standard sorts require; a plain merge sort only needs the comparison to answer.
void merge_sort(std::vector<TPoint2D>& points) {
  std::vector<TPoint2D> buffer(points.size());
  for (size_t width = 1; width < points.size(); width *= 2) {
    for (size_t left = 0; left < points.size(); left += 2 * width) {
      const size_t middle = std::min(left + width, points.size());
      const size_t right = std::min(left + 2 * width, points.size());
      size_t i = left, j = middle, k = left;
      while (i < middle && j < right) {
        buffer[k++] = compare_points(points[j], points[i]) < 0 ? points[j++] : points[i++];
      }
      while (i < middle) buffer[k++] = points[i++];
      while (j < right) buffer[k++] = points[j++];
    }
    points.swap(buffer);
  }
}

// Monotone chain over the points in the given order.
std::vector<TPoint2D> half_hull(const std::vector<TPoint2D>& points, bool descending) {
  std::vector<TPoint2D> chain;
  for (size_t n = 0; n < points.size(); ++n) {
    const TPoint2D& p = points[descending ? points.size() - 1 - n : n];
    while (chain.size() >= 2 && !is_left_turn(chain[chain.size() - 2], chain.back(), p)) {
      chain.pop_back();
    }
    chain.push_back(p);
  }
  return chain;
}

}  // namespace

void ConvexHull2D(const TPointList2D& aPoints, TPointList2D& aResult) {
  std::vector<TPoint2D> unique;
  for (const TPoint2D& p : aPoints) {
    bool duplicate = false;
    for (const TPoint2D& q : unique) {
      if (compare_points(p, q) == 0) {
        duplicate = true;
        break;
      }
    }
    if (!duplicate) unique.push_back(p);
  }
  if (unique.size() <= 1) {
    aResult = std::move(unique);
    return;
  }
  merge_sort(unique);
  const std::vector<TPoint2D> lower = half_hull(unique, false);
  const std::vector<TPoint2D> upper = half_hull(unique, true);
  TPointList2D hull(lower.begin(), lower.end() - 1);
  hull.insert(hull.end(), upper.begin(), upper.end() - 1);
  aResult = std::move(hull);
}

}  // namespace cad
