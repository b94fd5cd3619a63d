#pragma once
// The depth-first walk of a list's tree that the searches and the bulk operations share.
// Internal to the object-list layer.

#include <cstdint>

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"

namespace objectlist {

// Calls Visit(list, index, object) for every object of the tree below List in search order
// (each object before its subtree) until Visit answers true; answers whether it did.
template <typename Visit>
bool walk(const TUniversalList& List, bool OnlyOneLevel, const Visit& visit) {
  for (int32_t i = 0; i < List.GetCount(); ++i) {
    TUniversalObject* item = List.Get(i);
    if (visit(List, i, item)) return true;
    if (!OnlyOneLevel && item->GetChildList() && walk(*item->GetChildList(), false, visit))
      return true;
  }
  return false;
}

// Calls Visit(object) for every object of the tree below List in search order.
template <typename Visit>
void for_each_object(const TUniversalList& List, bool OnlyOneLevel, const Visit& visit) {
  walk(List, OnlyOneLevel, [&](const TUniversalList&, int32_t, TUniversalObject* item) {
    visit(item);
    return false;
  });
}

}  // namespace objectlist
