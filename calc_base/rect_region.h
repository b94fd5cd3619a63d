#pragma once
// Regions of disjoint axis-parallel rectangles on the integer 1/100 mm grid: the projected
// concrete areas are unions of squares around the anchors, cut by the member and (for
// pry-out) by each other. Integer rectangles give exact results; no polygon clipper needed.
// Worked by hand: docs/checks.md §8 item 10 (the 1/100 mm grid).

#include <cstdint>
#include <vector>

namespace calc_base {

struct GridRect {
  int32_t left = 0, bottom = 0, right = 0, top = 0;  // left < right, bottom < top unless empty
  // From any two opposite corners.
  static GridRect FromCorners(int32_t left, int32_t top, int32_t right, int32_t bottom);
  int64_t width() const { return int64_t{right} - left; }
  int64_t height() const { return int64_t{top} - bottom; }
  // Without width or height: no cell of the grid.
  bool empty() const { return width() <= 0 || height() <= 0; }
};

class RectRegion {
 public:
  RectRegion() = default;
  // One rectangle from any two opposite corners; a rectangle without width or height is empty.
  static RectRegion Rect(int32_t left, int32_t top, int32_t right, int32_t bottom);

  void unite(const RectRegion& other);
  void intersect(const RectRegion& other);
  void subtract(const RectRegion& other);
  // The same with a region of one rectangle (none when it is empty), without making one.
  void unite(const GridRect& other);
  void intersect(const GridRect& other);
  void subtract(const GridRect& other);

  bool empty() const { return rects_.empty(); }
  const std::vector<GridRect>& rectangles() const { return rects_; }
  // Sum of |w| * 1e-6 * |h| over the rectangles: the area in 100 mm² units.
  double area_units() const;

 private:
  // Pieces of a that lie outside b (at most four), appended to out.
  static void cut(const GridRect& a, const GridRect& b, std::vector<GridRect>& out);
  void unite_one(const GridRect& add);
  void subtract_one(const GridRect& b);

  std::vector<GridRect> rects_;  // pairwise disjoint
  // Working lists of the operations, kept with their room from one operation to the next: a
  // region built from many rectangles would otherwise allocate them for every rectangle.
  std::vector<GridRect> pieces_, next_;
};

}  // namespace calc_base
