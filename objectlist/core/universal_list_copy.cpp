// TUniversalList: copying lists and the paths of ancestors.
#include <algorithm>
#include <vector>

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"

namespace objectlist {

namespace {

// The ancestors of Object, nearest first.
std::vector<TUniversalObject*> ancestors_of(const TUniversalObject& Object) {
  std::vector<TUniversalObject*> result;
  const TUniversalList* list = Object.GetParentList();
  for (TUniversalObject* owner = list ? list->GetParentObject() : nullptr; owner;) {
    result.push_back(owner);
    list = owner->GetParentList();
    owner = list ? list->GetParentObject() : nullptr;
  }
  return result;
}

// True when Inner is Outer or a child list somewhere below it.
bool is_within(const TUniversalList* Inner, const TUniversalList* Outer) {
  for (const TUniversalList* list = Inner; list;) {
    if (list == Outer) return true;
    const TUniversalObject* owner = list->GetParentObject();
    list = owner ? owner->GetParentList() : nullptr;
  }
  return false;
}

}  // namespace

void TUniversalList::Assign(TUniversalList* Source, bool OnlyOneLevel, bool CopyProperties,
                            int32_t MaxChildLevel, bool OnlyAppendNewItems) {
  if (Source == this) return;
  // Clearing this list would free a source that lies below it: copy through a snapshot.
  if (Source && is_within(Source, this)) {
    TUniversalList snapshot;
    snapshot.Assign(Source, OnlyOneLevel, CopyProperties, MaxChildLevel, false);
    Assign(&snapshot, OnlyOneLevel, CopyProperties, MaxChildLevel, OnlyAppendNewItems);
    return;
  }
  if (!OnlyAppendNewItems) Clear();
  if (!Source || Source->GetCount() == 0) return;
  ReserveCapacity(Source->GetCount());
  const bool with_children = !OnlyOneLevel && MaxChildLevel != 1;
  const int32_t levels_below = MaxChildLevel <= 1 ? 0 : MaxChildLevel - 1;
  for (int32_t i = 0; i < Source->GetCount(); ++i)
    CopyItem(Source->FItems.get(i), CopyProperties, with_children, levels_below);
}

bool TUniversalList::GetParentOfParent_ObjectList(TUniversalObject* StartObject_,
                                                  TUniversalList* ParentOfParentList_,
                                                  bool StartAtTopList) {
  if (!StartObject_ || !ParentOfParentList_) return false;
  // Emptying the list must free neither StartObject_ nor one of its ancestors.
  if (is_within(StartObject_->GetParentList(), ParentOfParentList_)) return false;
  std::vector<TUniversalObject*> path = ancestors_of(*StartObject_);
  // Entries borrowed by an earlier call still belong to their own lists: forget, never free.
  for (int32_t i = ParentOfParentList_->GetCount() - 1; i >= 0; --i) {
    const TUniversalObject* item = ParentOfParentList_->Get(i);
    ParentOfParentList_->Delete(i, item->GetParentList() == ParentOfParentList_);
  }
  ParentOfParentList_->ClearListOnly();
  if (StartAtTopList) std::reverse(path.begin(), path.end());
  for (TUniversalObject* ancestor : path) ParentOfParentList_->Add(ancestor, false);
  return true;
}

bool TUniversalList::CopyRetureItems(TUniversalObject* Item, bool CopyProperties,
                                     TUniversalList* DestinationList) {
  if (!Item || !DestinationList) return false;
  DestinationList->Clear();
  std::vector<TUniversalObject*> path = ancestors_of(*Item);
  TUniversalList* target = DestinationList;
  for (auto it = path.rbegin(); it != path.rend(); ++it) {
    TUniversalObject* copy = target->CopyItem(*it, CopyProperties, false, 0);
    if (!copy) return false;
    target = copy->PrepareChildList();
  }
  return target->CopyItem(Item, CopyProperties, true, 0) != nullptr;
}

}  // namespace objectlist
