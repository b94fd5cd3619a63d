// TUniversalSaveList: taking out of a save list what refers to ids that exist only locally.
// Such entries cannot be stored yet; they go with a later save.
#include <unordered_set>
#include <vector>

#include "objectlist/number_lists.h"
#include "objectlist/pr_graphic_link.h"
#include "objectlist/property_list.h"
#include "objectlist/property_list_short.h"
#include "objectlist/property_object.h"
#include "objectlist/server_save.h"
#include "objectlist/universal_list_walk.h"

namespace objectlist {

namespace {

// True when Object lies in List's tree.
bool lies_in(const TUniversalObject* Object, const TUniversalList& List) {
  for (const TUniversalList* list = Object ? Object->GetParentList() : nullptr; list;) {
    if (list == &List) return true;
    const TUniversalObject* owner = list->GetParentObject();
    list = owner ? owner->GetParentList() : nullptr;
  }
  return false;
}

// Walks List's tree depth first and deletes every object for which Remove holds. The next
// object is taken before the current one goes; a deleted object takes its child list with it,
// so the walk goes on behind its subtree. Answers how many objects were deleted.
template <typename Remove>
int32_t remove_objects(TUniversalList& List, const Remove& remove) {
  int32_t removed = 0;
  TUniversalObject* object = List.GetCount() > 0 ? List.Get(0) : nullptr;
  while (object) {
    const bool goes = remove(*object);
    TUniversalObject* next = goes ? object->GetNextSiblingEx() : object->GetNext();
    if (!lies_in(next, List)) next = nullptr;
    if (goes) {
      object->Delete();
      ++removed;
    }
    object = next;
  }
  return removed;
}

// Deletes, from the last entry to the first, every entry of List for which Remove holds.
template <typename List, typename Remove>
int32_t remove_entries(List* list, const Remove& remove) {
  if (!list) return 0;
  int32_t removed = 0;
  for (int32_t i = list->GetCount() - 1; i >= 0; --i)
    if (remove(*list->Get(i)) && list->Delete(i, true)) ++removed;
  return removed;
}

// Deletes matching full properties of every object of the tree.
template <typename Remove>
int32_t remove_properties(TUniversalList& List, const Remove& remove) {
  int32_t removed = 0;
  for_each_object(List, false,
                  [&](TUniversalObject* o) { removed += remove_entries(o->GetProps(), remove); });
  return removed;
}

// Deletes matching entries of the full and the short property lists of every object.
template <typename Remove>
int32_t remove_both_kinds(TUniversalList& List, const Remove& remove) {
  int32_t removed = 0;
  for_each_object(List, false, [&](TUniversalObject* o) {
    removed += remove_entries(o->GetProps(), remove);
    removed += remove_entries(o->GetShortProps(), remove);
  });
  return removed;
}

bool holds_negative(const TIntegerList& List) {
  for (int32_t i = 0; i < List.GetCount(); ++i)
    if (List.Get(i) < 0) return true;
  return false;
}

bool has_ancestor_in(const TUniversalObject& Object,
                     const std::unordered_set<const TUniversalObject*>& Set) {
  const TUniversalList* list = Object.GetParentList();
  for (const TUniversalObject* owner = list ? list->GetParentObject() : nullptr; owner;) {
    if (Set.contains(owner)) return true;
    list = owner->GetParentList();
    owner = list ? list->GetParentObject() : nullptr;
  }
  return false;
}

// The first object of the tree, in search order, whose type id is negative.
TUniversalObject* first_with_negative_typ_id(const TUniversalList& List) {
  TUniversalObject* found = nullptr;
  walk(List, false, [&](const TUniversalList&, int32_t, TUniversalObject* o) {
    if (o->GetTypID() >= 0) return false;
    found = o;
    return true;
  });
  return found;
}

}  // namespace

int32_t TUniversalSaveList::RemoveObjects_WithNegativeTypID(int32_t& DeletedChildCount) {
  DeletedChildCount = 0;
  int32_t removed = 0;
  for (;;) {
    TUniversalObject* first = first_with_negative_typ_id(*this);
    if (!first) break;
    // Everything that hangs on it by parent ids, however deep. Each object joins once, so
    // ids that point at each other in a circle cannot keep the search going.
    std::vector<TUniversalObject*> doomed{first};
    std::unordered_set<const TUniversalObject*> known{first};
    for (size_t k = 0; k < doomed.size(); ++k) {
      const int32_t id = doomed[k]->GetID();
      const uint8_t id2 = doomed[k]->GetID2();
      for_each_object(*this, false, [&](TUniversalObject* o) {
        if (o->GetParentID() != id || o->GetParentID2() != id2 || known.contains(o)) return;
        known.insert(o);
        doomed.push_back(o);
      });
    }
    ++removed;
    DeletedChildCount += static_cast<int32_t>(doomed.size()) - 1;
    // An object below another doomed one goes with that one's child list.
    std::vector<TUniversalObject*> outermost;
    for (TUniversalObject* o : doomed)
      if (!has_ancestor_in(*o, known)) outermost.push_back(o);
    for (TUniversalObject* o : outermost) o->Delete();
  }
  return removed;
}

bool TUniversalSaveList::RemoveObjects_WithNegativeParentIDOrZuordnungID() {
  return remove_objects(*this, [](const TUniversalObject& o) {
           return o.GetParentID() < 0 || o.GetZuordnungNr() < 0;
         }) > 0;
}

bool TUniversalSaveList::RemoveObjects_WithNegativeParentID() {
  return remove_objects(*this, [](const TUniversalObject& o) { return o.GetParentID() < 0; }) > 0;
}

bool TUniversalSaveList::RemoveOneLevelObjects_WithNegativeParentID() {
  bool removed = false;
  for (int32_t i = GetCount() - 1; i >= 0; --i)
    if (Get(i)->GetParentID() < 0) removed |= Delete(i, true);
  return removed;
}

bool TUniversalSaveList::RemoveTypes_WithNegativeTypImageLink() {
  return remove_objects(*this, [](const TUniversalObject& o) { return o.GetZuordnungNr() < 0; }) >
         0;
}

bool TUniversalSaveList::RemoveProperties_WithNegativeUnitID() {
  return remove_properties(
             *this, [](const TPropertyObject& p) { return p.HasProperty_NegativeUnitID(); }) > 0;
}

int32_t TUniversalSaveList::RemoveGraphicLinks_WithNegativeLinkID() {
  return remove_both_kinds(*this, [](TCustomPropertyObject& p) {
    const GraphicLinkValue* link = graphic_link_of(&p);
    return link && link->GetZeichnungsID() < 0;
  });
}

int32_t TUniversalSaveList::RemoveGraphicLinks_WithNegativeConstructionID() {
  return remove_both_kinds(*this, [](TCustomPropertyObject& p) {
    const GraphicLinkValue* link = graphic_link_of(&p);
    return link && holds_negative(*link->GetConstructionIDList());
  });
}

bool TUniversalSaveList::RemoveServerSavedPropsWithNegativeCourceConditionID() {
  return remove_properties(*this, [](const TPropertyObject& p) {
           return p.GetID() > 0 && !p.GetStatus_Deleted() && p.GetSourceConditionPropID() < 0;
         }) > 0;
}

int32_t TUniversalSaveList::UpdateObjectsToSaveAfterPropRemove() {
  int32_t removed = 0;
  for (int32_t i = GetCount() - 1; i >= 0; --i) {
    TUniversalObject* item = Get(i);
    if (dynamic_cast<TUniversalSaveObject*>(item) &&
        !item->HasObjectChanges(stAllChanging, false, false) && Delete(i, true))
      ++removed;
  }
  return removed;
}

void TUniversalSaveList::PreparePropSourceIDs() {
  auto prepare = [](TPropertyObject& p) {
    for (int32_t data_def : {1, 2})
      if (p.GetPropSourceIDex(data_def) < 0) p.DeletePropSourceValues(data_def);
  };
  for (int32_t i = 0; i < GetCount(); ++i) {
    TPropertyList* props = Get(i)->GetProps();
    if (!props) continue;
    for (int32_t k = 0; k < props->GetCount(); ++k) {
      TPropertyObject* property = props->Get(k);
      prepare(*property);
      if (TPropertyList* columns = property->HeaderRow())
        for (int32_t c = 0; c < columns->GetCount(); ++c) prepare(*columns->Get(c));
    }
  }
}

}  // namespace objectlist
