// TUniversalSaveList: taking out of a save list what refers to ids that exist only locally.
// Such entries cannot be stored yet; they go with a later save.
#include <unordered_set>
#include <vector>

#include "objectlist/core/universal_list_walk.h"
#include "objectlist/numbers/number_lists.h"
#include "objectlist/properties/pr_choose.h"
#include "objectlist/properties/pr_graphic_link.h"
#include "objectlist/properties/pr_table.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/property_object.h"
#include "objectlist/properties/row_property_list.h"
#include "objectlist/server/server_save.h"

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

// Walks List from the last entry to the first and deletes every entry for which Remove holds;
// in an entry that stays, Inner takes out what the entry holds (table columns or rows) and
// answers how many. Answers the number of everything deleted.
template <typename List, typename Remove, typename Inner>
int32_t remove_entries(List* list, const Remove& remove, const Inner& inner) {
  if (!list) return 0;
  int32_t removed = 0;
  for (int32_t i = list->GetCount() - 1; i >= 0; --i) {
    auto& entry = *list->Get(i);
    if (remove(entry))
      removed += list->Delete(i, true) ? 1 : 0;
    else
      removed += inner(entry);
  }
  return removed;
}

template <typename List, typename Remove>
int32_t remove_entries(List* list, const Remove& remove) {
  return remove_entries(list, remove, [](auto&) { return 0; });
}

// Deletes, from the last to the first, the columns of a table definition for which Remove
// holds, each with its width and sort index.
template <typename Remove>
int32_t remove_columns(TPropertyObject& Definition, const Remove& remove) {
  auto* table = dynamic_cast<TPr_Table*>(&Definition);
  if (!table) return remove_entries(Definition.HeaderRow(), remove);
  int32_t removed = 0;
  for (int32_t c = table->GetColCount() - 1; c >= 0; --c)
    if (remove(*table->GetCol(c)) && table->DeleteCol(c)) ++removed;
  return removed;
}

// Deletes, from the last to the first, the rows of a table value for which Remove holds.
template <typename Remove>
int32_t remove_rows(TPropertyObject_Short& Value, const Remove& remove) {
  auto* table = dynamic_cast<TPr_Table_Short*>(&Value);
  if (!table) return 0;
  int32_t removed = 0;
  for (int32_t r = table->GetRowCount() - 1; r >= 0; --r)
    if (remove(*table->GetRow(r)) && table->DeleteRow(r, true)) ++removed;
  return removed;
}

// True when some cell of Row passes Test.
template <typename Test>
bool any_cell(const TRowPropertyList_Short& Row, const Test& test) {
  for (int32_t c = 0; c < Row.GetCount(); ++c)
    if (test(*Row.Get(c))) return true;
  return false;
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

bool local_choice_object(const TPropertyObject& Property) {
  const auto* choice = dynamic_cast<const TPr_Choose*>(&Property);
  return choice && choice->GetChooseObjectID() < 0;
}

bool local_default_rows(const TPropertyObject& Property) {
  const auto* choice = dynamic_cast<const TPr_Choose*>(&Property);
  return choice && holds_negative(*choice->GetDefaultValueIDList());
}

bool local_chosen_rows(const TPropertyObject_Short& Value) {
  const auto* choice = dynamic_cast<const TPr_Choose_Short*>(&Value);
  return choice && holds_negative(*choice->GetValueIDList());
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

int32_t TUniversalSaveList::RemoveShortProperties_WithNegativeID() {
  auto local_id = [](const TPropertyObject_Short& value) { return value.GetID() < 0; };
  int32_t removed = 0;
  for_each_object(*this, false, [&](TUniversalObject* o) {
    removed += remove_entries(o->GetShortProps(), local_id, [&](TPropertyObject_Short& value) {
      return remove_rows(
          value, [&](const TRowPropertyList_Short& row) { return any_cell(row, local_id); });
    });
  });
  return removed;
}

bool TUniversalSaveList::RemoveProperties_WithNegativeChooseObjectID() {
  int32_t removed = 0;
  for_each_object(*this, false, [&](TUniversalObject* o) {
    removed += remove_entries(o->GetProps(), local_choice_object, [](TPropertyObject& property) {
      return remove_columns(property, local_choice_object);
    });
  });
  return removed > 0;
}

int32_t TUniversalSaveList::RemoveProperties_WithNegativeChooseRows() {
  int32_t removed = 0;
  for_each_object(*this, false, [&](TUniversalObject* o) {
    removed += remove_entries(o->GetProps(), local_default_rows, [](TPropertyObject& property) {
      return remove_columns(property, local_default_rows);
    });
    removed +=
        remove_entries(o->GetShortProps(), local_chosen_rows, [](TPropertyObject_Short& value) {
          return remove_rows(value, [](const TRowPropertyList_Short& row) {
            return any_cell(row, local_chosen_rows);
          });
        });
  });
  return removed;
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
