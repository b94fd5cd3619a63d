#include "cad/geometry/konturlist.h"

#include "platform/exception.h"

namespace cad {

TPoint3DList& TKonturlistcollection::operator[](int32_t aIndex) const {
  if (aIndex < 0 || aIndex >= Count()) {
    throw platform::EArgumentOutOfRangeException("Argument out of range");
  }
  return *FItems[aIndex];
}

int32_t TKonturlistcollection::CountElements() const {
  int32_t total = 0;
  for (const auto& contour : FItems) total += contour->Count();
  return total;
}

TPoint3DList& TKonturlistcollection::NewItem() {
  FItems.push_back(std::make_unique<TPoint3DList>());
  return *FItems.back();
}

}  // namespace cad
