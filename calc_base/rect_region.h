#pragma once
// Regions of disjoint axis-parallel rectangles on the integer 1/100 mm grid: the projected
// concrete areas are unions of squares around the anchors, cut by the member and (for
// pry-out) by each other. Integer rectangles give exact results; no polygon clipper needed.

#include <cstdint>
#include <vector>

namespace calc_base {

struct GridRect {
  int32_t left = 0, bottom = 0, right = 0, top = 0;  // left < right, bottom < top
  int64_t width() const { return int64_t{right} - left; }
  int64_t height() const { return int64_t{top} - bottom; }
};

class RectRegion {
 public:
  RectRegion() = default;
  // One rectangle from any two opposite corners; a rectangle without width or height is empty.
  static RectRegion Rect(int32_t left, int32_t top, int32_t right, int32_t bottom);

  void unite(const RectRegion& other);
  void intersect(const RectRegion& other);
  void subtract(const RectRegion& other);

  bool empty() const { return rects_.empty(); }
  const std::vector<GridRect>& rectangles() const { return rects_; }
  // Sum of |w| * 1e-6 * |h| over the rectangles: the area in 100 mm² units.
  double area_units() const;

 private:
  // Pieces of a that lie outside b (at most four), appended to out.
  static void cut(const GridRect& a, const GridRect& b, std::vector<GridRect>& out);
  std::vector<GridRect> rects_;  // pairwise disjoint
};

}  // namespace calc_base
