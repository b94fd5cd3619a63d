#pragma once
// An owning collection of contours, each a point list: the boundary loops of a hatch.

#include <cstdint>
#include <memory>
#include <vector>

#include "cad/geometry/point_list.h"

namespace cad {

class TKonturlistcollection {
 public:
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  // EArgumentOutOfRangeException for an index outside the collection.
  TPoint3DList& operator[](int32_t aIndex) const;
  void Clear() { FItems.clear(); }

  // The sum of the point counts of all contours.
  int32_t CountElements() const;
  // Appends an empty contour and returns it; the collection owns it.
  TPoint3DList& NewItem();

 private:
  std::vector<std::unique_ptr<TPoint3DList>> FItems;
};

}  // namespace cad
