// TUniversalList: the sorts. Child lists are sorted first (unless OnlyOneLevel), then the list.
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/numbers/gap_sort.h"
#include "objectlist/properties/short_property_compare.h"
#include "platform/text_compare.h"

namespace objectlist {

void TUniversalList::sort_this_level(const TUOCustomSortProcEx& Proc, int32_t Param) {
  gap_sort(
      GetCount(), [&](int32_t i, int32_t j) { return Proc(FItems.get(i), FItems.get(j), Param); },
      [&](int32_t i, int32_t j) {
        FItems.swap(i, j);
        FItems.get(i)->FInternListIndex = i;
        FItems.get(j)->FInternListIndex = j;
      });
}

void TUniversalList::CustomSortEx(const TUOCustomSortProcEx& UOCustomSortProcEx, bool OnlyOneLevel,
                                  int32_t Param) {
  if (!UOCustomSortProcEx) return;
  if (!OnlyOneLevel)
    for (int32_t i = 0; i < GetCount(); ++i)
      if (TUniversalList* children = FItems.get(i)->GetChildList())
        children->CustomSortEx(UOCustomSortProcEx, false, Param);
  sort_this_level(UOCustomSortProcEx, Param);
}

void TUniversalList::CustomSort(TUOCustomSortProc UOCustomSortProc, bool OnlyOneLevel,
                                int32_t Param) {
  if (UOCustomSortProc) CustomSortEx(UOCustomSortProc, OnlyOneLevel, Param);
}

void TUniversalList::AlphaSort(bool A_to_Z, bool OnlyOneLevel) {
  CustomSortEx(
      [A_to_Z](TUniversalObject* Item1, TUniversalObject* Item2, int32_t) {
        const bool after = platform::AnsiCompareStr(Item1->GetName(), Item2->GetName()) > 0;
        return A_to_Z ? after : !after;
      },
      OnlyOneLevel, 0);
}

void TUniversalList::SortOrderSort(bool OnlyOneLevel, bool SortAscending) {
  CustomSortEx(
      [SortAscending](TUniversalObject* Item1, TUniversalObject* Item2, int32_t) {
        const bool after = Item1->GetSortOrder() > Item2->GetSortOrder();
        return SortAscending ? after : !after;
      },
      OnlyOneLevel, 0);
}

void TUniversalList::RefSort(bool OnlyOneLevel) {
  CustomSortEx(
      [](TUniversalObject* Item1, TUniversalObject* Item2, int32_t) {
        return CompareShortPropertyLists(Item1->GetRefs(), Item2->GetRefs(), nullptr, 0) == 1;
      },
      OnlyOneLevel, 0);
}

}  // namespace objectlist
