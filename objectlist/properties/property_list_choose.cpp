// The property lists' operations on choice properties: searches by choice object and the
// renumbering of choice objects and of chosen row ids.
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/pr_choose.h"
#include "objectlist/properties/pr_table.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/property_list_walks.h"

namespace objectlist {

namespace {

// Ties a value without definition to the definitions of its object's type; false when that
// cannot be done.
bool link_with_type(TPropertyObject_Short& Value, TUniversalList* TypList) {
  // The way to the definitions leads through the value's parent object: its type id finds the type
  // in TypList, and the type's properties go to ReferenzUpdate of the object's short list. That
  // call works on the whole list, not just on Value. True means only that it ran, so the caller
  // must still look at the value's source property afterwards.
  TUniversalObject* object = Value.GetParentObject();
  if (!TypList || !object || !object->GetShortProps()) return false;
  TUniversalObject* type = TypList->SearchObjectByTypID(object->GetTypID(), false);
  if (!type) return false;
  object->GetShortProps()->ReferenzUpdate(type->GetProps());
  return true;
}

}  // namespace

TPropertyObject* TPropertyList::SearchPropertyByChooseID(int32_t ChooseID_) const {
  const int32_t index = FItems.find([ChooseID_](const TPropertyObject& p) {
    // The pointer form of the cast gives nullptr for other kinds, so they fail the test below
    // instead of throwing.
    const auto* choice = dynamic_cast<const TPr_Choose*>(&p);
    return choice && choice->GetChooseObjectID() == ChooseID_;
  });
  return index < 0 ? nullptr : FItems.get(index);
}

TPropertyObject* TPropertyList::SearchPropertyTableByChooseID(int32_t ChooseID_,
                                                              TPropertyObject*& ColProp) const {
  TPropertyObject* table = nullptr;
  // Cleared first, so that a search without a hit leaves no earlier pointer with the caller.
  ColProp = nullptr;
  for (int32_t i = 0; i < GetCount(); ++i) {
    TPropertyObject* property = FItems.get(i);
    if (property->GetPropertyKind() != pkTable || !property->HeaderRow()) continue;
    // The loop goes on after a hit, and a later table overwrites table and ColProp together, so
    // the two belong to each other. With matching tables at 2 and 5, the answer is the one at 5
    // with its first matching column.
    if (TPropertyObject* column = property->HeaderRow()->SearchPropertyByChooseID(ChooseID_)) {
      table = property;
      ColProp = column;
    }
  }
  return table;
}

bool TPropertyList::FindAndReplace_ChooseID(int32_t OldChooseObjectID_, int32_t NewChooseObjectID_,
                                            bool SetStatus_Changed) {
  return visit_definitions<TPr_Choose>(*this, [&](TPr_Choose& choice) {
    if (choice.GetChooseObjectID() != OldChooseObjectID_) return false;
    return replace_keeping_mark(choice, SetStatus_Changed, [&] {
      choice.SetChooseObjectID(NewChooseObjectID_);
      return true;
    });
  });
}

bool TPropertyList::FindAndReplace_ChooseRowIDValues(int32_t ChooseID_, int32_t /*TableID_*/,
                                                     int32_t OldRowID_, int32_t NewRowID_,
                                                     bool SetStatus_Changed,
                                                     bool EditOnlyNotServerSavedProps) {
  return visit_definitions<TPr_Choose>(*this, [&](TPr_Choose& choice) {
    if (choice.GetChooseObjectID() != ChooseID_) return false;
    if (EditOnlyNotServerSavedProps && choice.GetID() > 0) return false;
    return replace_keeping_mark(choice, SetStatus_Changed, [&] {
      // The answer of SearchAndReplace is passed on, since a choice of the right choice object
      // need not hold OldRowID_ among its defaults.
      return choice.GetDefaultValueIDList()->SearchAndReplace(OldRowID_, NewRowID_);
    });
  });
}

bool TPropertyList_Short::FindAndReplace_ChooseRowIDValues(int32_t ChooseID_, int32_t TableID_,
                                                           int32_t OldRowID_, int32_t NewRowID_,
                                                           bool SetStatus_Changed,
                                                           TUniversalList* TypList,
                                                           bool EditOnlyNotServerSavedProps) {
  // A short value holds the chosen row ids, but its choice object is known only from its
  // definition. Each choice value therefore needs its source property before it can be matched.
  bool replaced = false;
  for (int32_t i = 0; i < GetCount(); ++i) {
    TPropertyObject_Short* value = FItems.get(i);
    if (auto* table = dynamic_cast<TPr_Table_Short*>(value)) {
      // A table passes the request on with the same arguments, TypList included, so values in its
      // rows can be linked as well.
      replaced |= table->FindAndReplace_ChooseRowIDValues(ChooseID_, TableID_, OldRowID_, NewRowID_,
                                                          SetStatus_Changed, TypList,
                                                          EditOnlyNotServerSavedProps);
      continue;
    }
    auto* choice = dynamic_cast<TPr_Choose_Short*>(value);
    if (!choice) continue;
    if (!choice->GetSourceProperty()) {
      // A failed linking, by answer or by exception, leaves out this value only; replacements
      // already made still count.
      try {
        if (!link_with_type(*choice, TypList)) continue;
      } catch (const std::exception&) {
        continue;
      }
      // Linking may have deleted values of this list (on the user's answer): go on from the
      // value's place now, or with the value that took its place.
      const int32_t now = IndexOfProperty(choice);
      if (now < 0) {
        // When just this value was deleted from place 4, i becomes 3 and the loop's increment
        // returns to 4, where its successor now stands. The pointer choice must not be used any
        // more.
        --i;
        continue;
      }
      // If two values in front of it were deleted, a value from place 6 now stands at 4, and the
      // loop goes on with 5 without skipping one.
      i = now;
    }
    // The source property may still be missing after linking, or be of another class; the cast
    // gives nullptr in both cases.
    const auto* definition = dynamic_cast<const TPr_Choose*>(choice->GetSourceProperty());
    if (!definition || definition->GetChooseObjectID() != ChooseID_) continue;
    // The id tested is that of the value itself, not that of its definition.
    if (EditOnlyNotServerSavedProps && choice->GetID() > 0) continue;
    replaced |= replace_keeping_mark(*choice, SetStatus_Changed, [&] {
      return choice->GetValueIDList()->SearchAndReplace(OldRowID_, NewRowID_);
    });
  }
  return replaced;
}

}  // namespace objectlist
