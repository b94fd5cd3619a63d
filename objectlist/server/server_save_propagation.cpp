// TUniversalSaveList: rewriting the ids a save changed wherever other lists refer to them.
// Nothing rewritten here is marked changed: the references now name what the server stored.
#include "objectlist/core/universal_list_walk.h"
#include "objectlist/numbers/number_lists.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/property_list_walks.h"
#include "objectlist/properties/property_object.h"
#include "objectlist/server/server_save.h"

namespace objectlist {

namespace {

// Carries the id changes of a finished save into lists that still hold the old ids. Each Update_
// method takes the old and new ids from the records this save list keeps of saved objects,
// properties or table rows, and applies them one record after another to the list the caller
// passes in. The records are only read, so one save can be carried into several lists in turn. A
// null or empty target ends a method at once, and the methods that return bool then answer false.
// TableReferenzUpdate_AfterTypSave works differently: it starts from the saved items themselves
// and hands their property definitions to objects of the same type.
bool is_empty(const TUniversalList* List) {
  return !List || List->GetCount() == 0;
}

// Repeats Replace() while it finds something to replace. A record whose old and new values
// are equal would find the same entry for ever, so it is passed over.
template <typename Replace>
void replace_all(bool Unchanged, const Replace& replace) {
  if (Unchanged) return;
  // Ends only when replace() answers false, so each true must leave fewer matches behind. With -5
  // becoming 120, the calls go on until no -5 is found.
  while (replace()) {
  }
}

// Runs Write on Object and puts its changed mark back as it was.
template <typename Write>
void keeping_object_mark(TUniversalObject& Object, const Write& write) {
  // Read before write() runs, because the setters called there may touch the mark. An object that
  // already had unsaved changes keeps its mark, and an unmarked one stays unmarked.
  const bool was_changed = Object.GetStatus_Changed();
  write();
  Object.SetStatus_Changed(was_changed);
}

}  // namespace

void TUniversalSaveList::Update_SavedTypIDDefinition(TUniversalList* ObjectList_To_Update) {
  if (is_empty(ObjectList_To_Update)) return;
  for_each_record(FSavedNewObjects, [&](const RcSavedNewObjectMemory& r) {
    replace_all(r.OldTypID == r.NewTypID, [&] {
      return ObjectList_To_Update->FindAndReplace_TypID(r.OldTypID, r.NewTypID, false);
    });
  });
}

void TUniversalSaveList::Update_SavedTypIDDefinitionForLastPropertyPages(
    TIntegerList2D* LastSelectedPages) {
  if (!LastSelectedPages || LastSelectedPages->GetRowCount() == 0) return;
  for_each_record(FSavedNewObjects, [&](const RcSavedNewObjectMemory& r) {
    // One call per record instead of replace_all, so a record with equal ids needs no guard here.
    LastSelectedPages->SearchAndReplace(r.OldTypID, r.NewTypID, 0);
  });
}

void TUniversalSaveList::Update_SavedIDDefinitionForPartedPropertyPages(
    TIntegerDoubleList* PartedPropertyPages) {
  if (!PartedPropertyPages || PartedPropertyPages->GetCount() == 0) return;
  for_each_record(FSavedNewObjects, [&](const RcSavedNewObjectMemory& r) {
    // Matches the object id of the record, not its type id as the method above does.
    PartedPropertyPages->SearchAndReplaceIntValue(r.OldID, r.NewID);
  });
}

void TUniversalSaveList::Update_SavedPropertyPageIDDefinitionForGraphicLinks(
    TUniversalList* UniList) {
  if (is_empty(UniList)) return;
  for_each_record(FSavedNewObjects, [&](const RcSavedNewObjectMemory& r) {
    for_each_object(*UniList, false, [&](TUniversalObject* o) {
      // Objects without short properties have no link to rewrite and are passed over.
      if (o->GetShortProps())
        o->GetShortProps()->FindAndReplace_GraphicLinkPropertyPageID(r.OldID, r.NewID, false);
    });
  });
}

void TUniversalSaveList::Update_SavedPropIDDefinition(TUniversalList* ObjectList_To_Update) {
  if (is_empty(ObjectList_To_Update)) return;
  for_each_record(FSavedNewProps, [&](const RcSavedNewPropMemory& r) {
    replace_all(r.OldPropID == r.NewPropID, [&] {
      // The type id goes along with the property id, so the replacement is tied to the type the
      // property was saved for.
      return ObjectList_To_Update->FindAndReplace_ShortPropID(r.TypID, r.OldPropID, r.NewPropID,
                                                              false, true);
    });
  });
}

bool TUniversalSaveList::Update_SavedPropSourceIDDefinition(TUniversalList* ObjectList_To_Update,
                                                            int32_t DataDef) {
  if (is_empty(ObjectList_To_Update)) return false;
  bool replaced = false;
  for_each_record(FSavedNewObjects, [&](const RcSavedNewObjectMemory& r) {
    for_each_object(*ObjectList_To_Update, true, [&](TUniversalObject* o) {
      // The |= still makes the call once replaced is true, so later objects are rewritten too.
      // NewID2 is cut to one byte on the way.
      if (o->GetProps())
        replaced |= o->GetProps()->FindAndReplace_PropSourceID(
            r.OldID, r.OldID2, r.NewID, static_cast<uint8_t>(r.NewID2), false, DataDef);
    });
  });
  return replaced;
}

void TUniversalSaveList::Update_SavedConditionPropIDDefinition(TUniversalList* TypList_To_Update) {
  if (is_empty(TypList_To_Update)) return;
  for_each_record(FSavedNewProps, [&](const RcSavedNewPropMemory& r) {
    for_each_object(*TypList_To_Update, true, [&](TUniversalObject* o) {
      // Only definitions of the record's own type are touched. An object with another type id
      // keeps its condition ids, even where one equals OldPropID.
      if (o->GetTypID() == r.TypID && o->GetProps())
        o->GetProps()->FindAndReplace_SourceConditionID(r.OldPropID, r.NewPropID, false);
    });
  });
}

void TUniversalSaveList::Update_SavedUnitIDDefinition(
    TUniversalList* ObjectList_WithPropsWithUnits_To_Update) {
  if (is_empty(ObjectList_WithPropsWithUnits_To_Update)) return;
  for_each_record(FSavedNewObjects, [&](const RcSavedNewObjectMemory& r) {
    ObjectList_WithPropsWithUnits_To_Update->FindAndReplace_UnitDefID(r.OldID, r.NewID, false,
                                                                      false);
  });
}

void TUniversalSaveList::Update_SavedGraphicIDDefinition(
    TUniversalList* ObjectList_WithGraphicLinks_To_Update) {
  if (is_empty(ObjectList_WithGraphicLinks_To_Update)) return;
  for_each_record(FSavedNewObjects, [&](const RcSavedNewObjectMemory& r) {
    // Only the low byte of the old type id is passed: 259 goes in as 3, and -1 as 255.
    ObjectList_WithGraphicLinks_To_Update->FindAndReplace_GraphicLink_ID(
        static_cast<uint8_t>(r.OldTypID & 0xFF), r.OldID, r.NewID, false, false);
  });
}

void TUniversalSaveList::Update_SavedChooseIDDefinition(TUniversalList* ObjectList_To_Update) {
  if (is_empty(ObjectList_To_Update)) return;
  for_each_record(FSavedNewObjects, [&](const RcSavedNewObjectMemory& r) {
    ObjectList_To_Update->FindAndReplace_ChooseID(r.OldID, r.NewID, false);
  });
}

void TUniversalSaveList::Update_SavedRowIDDefinition_ForChooseProps(
    TUniversalList* ObjectList_To_Update, TUniversalList* TypList) {
  if (is_empty(ObjectList_To_Update)) return;
  for_each_record(FSavedNewTableRows, [&](const RcSavedNewTableRowMemory& r) {
    // The row id travels with the object id and table property id from the record, which say whose
    // row it is.
    ObjectList_To_Update->FindAndReplace_ChooseRowIDValues(r.ID, r.TablePropID, r.OldRowID,
                                                           r.NewRowID, false, TypList, false);
  });
}

bool TUniversalSaveList::Update_SavedZuordnungID_Definition(TUniversalList* ListToUpdate) {
  if (is_empty(ListToUpdate)) return false;
  bool replaced = false;
  for_each_record(FSavedNewObjects, [&](const RcSavedNewObjectMemory& r) {
    for_each_object(*ListToUpdate, true, [&](TUniversalObject* o) {
      // Both parts of the parent id must match. For a record (-4, 1) to (310, 1), an object with
      // parent (-4, 1) moves to (310, 1), while one with (-4, 2) stays.
      if (o->GetParentID() != r.OldID || o->GetParentID2() != r.OldID2) return;
      keeping_object_mark(*o, [&] {
        o->SetParentID(r.NewID);
        o->SetParentID2(static_cast<uint8_t>(r.NewID2));
      });
      // Reports that a matching parent was found, even if the record's new ids equal the old ones.
      replaced = true;
    });
  });
  return replaced;
}

void TUniversalSaveList::Update_SavedTypImageIDDefinition(TUniversalList* TypListToUpdate) {
  if (is_empty(TypListToUpdate)) return;
  for_each_record(FSavedNewObjects, [&](const RcSavedNewObjectMemory& r) {
    replace_all(r.OldID == r.NewID, [&] {
      // The saved object's id is looked up as the ZuordnungNr of the types, so this must run on
      // the save list of the objects those numbers refer to.
      return TypListToUpdate->FindAndReplace_ZuordnungNr(r.OldID, r.NewID, false);
    });
  });
}

void TUniversalSaveList::Update_SavedLinkDocumentIDDefinition(TUniversalList* ObjectList_To_Update,
                                                              uint8_t LinkTyp) {
  if (is_empty(ObjectList_To_Update)) return;
  for_each_record(FSavedNewObjects, [&](const RcSavedNewObjectMemory& r) {
    ObjectList_To_Update->FindAndReplace_DocumentID(LinkTyp, r.OldID, r.NewID, r.OldID2, r.NewID2,
                                                    false, false);
  });
}

bool TUniversalSaveList::Update_SavedLinkZuordnungDefinition(
    TUniversalList* ZuordnungList_To_Update, bool IsTypList) {
  if (is_empty(ZuordnungList_To_Update)) return false;
  bool replaced = false;
  for_each_record(FSavedNewObjects, [&](const RcSavedNewObjectMemory& r) {
    // The flag chooses which pair of ids the properties are matched by. With OldTypID -2 and
    // NewTypID 45, a type list turns property id -2 into 45; otherwise OldID and NewID are used.
    const int32_t old_id = IsTypList ? r.OldTypID : r.OldID;
    const int32_t new_id = IsTypList ? r.NewTypID : r.NewID;
    for_each_object(*ZuordnungList_To_Update, false, [&](TUniversalObject* o) {
      TPropertyList* props = o->GetProps();
      if (!props) return;
      for (int32_t i = 0; i < props->GetCount(); ++i) {
        TPropertyObject* property = props->Get(i);
        // The loop goes on after a match, so several properties of one object with the same old id
        // are all rewritten.
        if (property->GetID() != old_id) continue;
        replaced |= replace_keeping_mark(*property, false, [&] {
          property->SetID(new_id);
          return true;
        });
      }
    });
  });
  return replaced;
}

void TUniversalSaveList::Update_SavedObjectIDDefinition(TUniversalList* UniList_To_Update) {
  if (is_empty(UniList_To_Update)) return;
  // A record whose id stayed does not end the walk: the records behind it still apply.
  for_each_record(FSavedNewObjects, [&](const RcSavedNewObjectMemory& r) {
    // Narrowed before the comparison so that the guard and the replacement see the same value.
    // With OldID2 2 and NewID2 258, the unnarrowed values would differ, yet 2 would be written
    // over 2 and the same entry could be found again without end.
    const auto new_id2 = static_cast<uint8_t>(r.NewID2);
    // A record is skipped only if both parts stayed: (-4, 1) to (-4, 2) is still applied.
    replace_all(r.OldID == r.NewID && r.OldID2 == new_id2, [&] {
      return UniList_To_Update->FindAndReplace_ObjectID(r.OldID, r.NewID, r.OldID2, new_id2, false);
    });
  });
}

void TUniversalSaveList::TableReferenzUpdate_AfterTypSave(TUniversalList* ObjectList) {
  if (is_empty(ObjectList)) return;
  for_each_object(*this, false, [&](TUniversalObject* item) {
    auto* save_object = dynamic_cast<TUniversalSaveObject*>(item);
    TUniversalObject* source = save_object ? save_object->GetSourceObject() : nullptr;
    TPropertyList* definitions = source ? source->GetProps() : nullptr;
    // Passes over items that are not save objects, and those without a source object or property
    // definitions.
    if (!definitions) return;
    bool has_table = false;
    for (int32_t i = 0; i < definitions->GetCount(); ++i)
      has_table |= definitions->Get(i)->GetPropertyKind() == pkTable;
    // Only a type with at least one table property needs the walk through ObjectList.
    if (!has_table) return;
    for_each_object(*ObjectList, false, [&](TUniversalObject* o) {
      // Compared with the type id the source holds now, so objects still carrying a different one
      // are passed over. Replace type ids in ObjectList before calling this. HasObjectShortProps()
      // is asked first because the list is dereferenced right after.
      if (o->GetTypID() == source->GetTypID() && o->HasObjectShortProps())
        o->GetShortProps()->ReferenzUpdate(definitions);
    });
  });
}

}  // namespace objectlist
