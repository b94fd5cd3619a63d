// TPropertyList: the gap sorts and the ordering of condition properties.
#include <set>

#include "objectlist/numbers/gap_sort.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_object.h"
#include "platform/text_compare.h"

namespace objectlist {

void TPropertyList::CustomSort(const TPropCustomSortProc& PropCustomSortProc) {
  gap_sort(
      GetCount(),
      [&](int32_t i, int32_t j) { return PropCustomSortProc(FItems.get(i), FItems.get(j)); },
      [&](int32_t i, int32_t j) { FItems.swap(i, j); });
}

void TPropertyList::SortOrderSort() {
  CustomSort([](TPropertyObject* Item1, TPropertyObject* Item2) {
    return Item2->GetPropSortOrder() < Item1->GetPropSortOrder();
  });
}

void TPropertyList::AlphaSort_ByPropertyNames(bool A_to_Z) {
  CustomSort([A_to_Z](TPropertyObject* Item1, TPropertyObject* Item2) {
    const bool after = platform::AnsiCompareStr(Item1->GetName(), Item2->GetName()) > 0;
    return A_to_Z ? after : !after;
  });
}

void TPropertyList::ConditionSort() {
  if (GetCount() < 2) return;
  // True when Property is a condition, directly or further up the chain, of Condition: moving
  // Condition in front of it would undo an earlier move for ever, so such cycles keep their order.
  auto controls = [this](const TPropertyObject* Property, const TPropertyObject* Condition) {
    std::set<const TPropertyObject*> seen;
    for (const TPropertyObject* p = Condition; p && seen.insert(p).second;) {
      if (p->GetSourceConditionPropID() >= 0) return false;
      p = SearchProperty(p->GetSourceConditionPropID());
      if (p == Property) return true;
    }
    return false;
  };
  bool moved = true;
  while (moved) {
    moved = false;
    for (int32_t i = 0; i < GetCount() && !moved; ++i) {
      const TPropertyObject* property = FItems.get(i);
      if (property->GetSourceConditionPropID() >= 0) continue;
      const int32_t k = IndexOfID(property->GetSourceConditionPropID());
      if (k <= i || controls(property, FItems.get(k))) continue;
      Move(k, i);
      moved = i < GetCount() - 1;
    }
  }
}

}  // namespace objectlist
