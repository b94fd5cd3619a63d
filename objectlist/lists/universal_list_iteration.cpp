// TUniversalList: iteration over a snapshot of the tree, and the enumeration of a tree.
#include <unordered_set>

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_list_walk.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"

namespace objectlist {

namespace {

// FSearchNextKind: the passes of an iteration.
constexpr int32_t kSinglePass = 0;
constexpr int32_t kDeletedLastFirstPass = 1;   // passes over objects marked deleted
constexpr int32_t kDeletedLastSecondPass = 2;  // answers only objects marked deleted

}  // namespace

// Takes a flat snapshot of object pointers in tree order. Objects added later are not visited, and
// those in the snapshot must stay alive until the iteration ends. The cursor lives in the list
// itself, so a second start on the same list discards the first.
void TUniversalList::InitializeSearchNext(TSearchTyp SearchTyp, TOrderKind SearchOrderKind_) {
  FGet_UniListSearchTyp = SearchTyp;
  FGet_UniListSearchArray.clear();
  for_each_object(*this, false,
                  [&](TUniversalObject* item) { FGet_UniListSearchArray.push_back(item); });
  // The cursor stands before the first entry, as GetNextObject advances before it reads.
  FGet_UniListLastIndex = -1;
  FSearchNextKind = SearchOrderKind_ == orDeletedLast ? kDeletedLastFirstPass : kSinglePass;
}

// Moves the cursor to the next entry that fits the pass and the search type. With orDeletedLast
// and the objects A, B (deleted) and C, the calls answer A, C, B and then null.
TUniversalObject* TUniversalList::GetNextObject() {
  const auto count = static_cast<int32_t>(FGet_UniListSearchArray.size());
  for (;;) {
    while (FGet_UniListLastIndex + 1 < count) {
      TUniversalObject* item =
          FGet_UniListSearchArray[static_cast<size_t>(++FGet_UniListLastIndex)];
      // Status and changes are read at the time of the call, not when the snapshot was taken, so
      // edits made during the iteration affect what is still to come.
      const bool deleted = item->GetStatus_Deleted();
      if (FSearchNextKind == kDeletedLastFirstPass && deleted) continue;
      if (FSearchNextKind == kDeletedLastSecondPass && !deleted) continue;
      if (FGet_UniListSearchTyp == stAll ||
          item->HasObjectChanges(FGet_UniListSearchTyp, false, false))
        return item;
    }
    // Only the first of the two passes is followed by another; a single pass or the second one
    // ends here.
    if (FSearchNextKind != kDeletedLastFirstPass) break;
    FSearchNextKind = kDeletedLastSecondPass;
    FGet_UniListLastIndex = -1;
  }
  // The snapshot is released at the end, so further calls keep answering null until
  // InitializeSearchNext runs again.
  DeInitializeSearchNext();
  return nullptr;
}

void TUniversalList::SkipChildObjects() {
  const auto count = static_cast<int32_t>(FGet_UniListSearchArray.size());
  // There is no current object before the first GetNextObject or after the end, and then the call
  // does nothing.
  if (FGet_UniListLastIndex < 0 || FGet_UniListLastIndex >= count) return;
  // Descendants follow their ancestor in the snapshot; they are known by their parent id alone.
  std::unordered_set<int32_t> skipped_ids{
      FGet_UniListSearchArray[static_cast<size_t>(FGet_UniListLastIndex)]->GetID()};
  int32_t last = FGet_UniListLastIndex;
  while (last + 1 < count) {
    TUniversalObject* next = FGet_UniListSearchArray[static_cast<size_t>(last + 1)];
    // The run ends at the first entry whose parent was not skipped. With 5 current, followed by 6
    // (parent 5), 7 (parent 6) and 8 (parent 1), the cursor stops on 7 and the next call looks at
    // 8.
    if (!skipped_ids.contains(next->GetParentID())) break;
    skipped_ids.insert(next->GetID());
    ++last;
  }
  // Also when the descendants reach the end of the snapshot: they are passed over all the same.
  FGet_UniListLastIndex = last;
}

void TUniversalList::DeInitializeSearchNext() {
  FGet_UniListSearchArray.clear();
  // clear alone keeps the capacity, so the vector is also asked to give its memory back.
  FGet_UniListSearchArray.shrink_to_fit();
  FGet_UniListLastIndex = -1;
  FSearchNextKind = kSinglePass;
}

void TUniversalList::EnumItems(const TUniEnumProc& UniEnumProc, bool WithChilds, bool WithProps,
                               std::string* UniTxt) {
  if (!UniEnumProc) return;
  UniEnumProc(udd_UniList_Start, this, FParentObject, nullptr, nullptr, nullptr, UniTxt);
  for (int32_t i = 0; i < GetCount(); ++i) {
    TUniversalObject* item = FItems.get(i);
    TUniversalList* list = item->GetParentList();
    UniEnumProc(udd_UniObject_Start, list, item, nullptr, nullptr, nullptr, UniTxt);
    // References are reported whatever WithProps says; that flag governs just the full and short
    // properties.
    if (TPropertyList_Short* refs = item->GetRefs()) {
      UniEnumProc(udd_RefList_Start, list, item, nullptr, refs, nullptr, UniTxt);
      refs->EnumItems(UniEnumProc, UniTxt);
      UniEnumProc(udd_RefList_End, list, item, nullptr, refs, nullptr, UniTxt);
    }
    if (WithProps) {
      if (item->GetProps()) item->GetProps()->EnumItems(UniEnumProc, UniTxt);
      if (item->GetShortProps()) item->GetShortProps()->EnumItems(UniEnumProc, UniTxt);
    }
    // Children are reported between the start and end events of their object, so a receiver can
    // rebuild the nesting from the order of the calls.
    if (WithChilds && item->GetChildList())
      item->GetChildList()->EnumItems(UniEnumProc, true, WithProps, UniTxt);
    UniEnumProc(udd_UniObject_End, list, item, nullptr, nullptr, nullptr, UniTxt);
  }
  UniEnumProc(udd_UniList_End, this, FParentObject, nullptr, nullptr, nullptr, UniTxt);
}

}  // namespace objectlist
