// TPropertyList: renumbering of references, change state, change lists and enumeration.
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/pr_number.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_walks.h"
#include "objectlist/properties/property_object.h"

namespace objectlist {

// Renumbers the unit, source and condition references that properties hold, and marks, detects,
// collects and enumerates changes. The three replacements share one pattern: skip what does not
// hold the old value, then write the new one in a callback given to replace_keeping_mark with the
// caller's status flag. Their answers are joined with |=, which does not stop at a hit, so later
// matches are replaced too. Of the three, only the unit replacement goes down into the columns of
// tables.
bool TPropertyList::FindAndReplace_UnitDefID(int32_t OldUnitDefID_, int32_t NewUnitDefID_,
                                             bool SetStatus_Changed,
                                             bool EditOnlyNotServerSavedProps) {
  bool replaced = false;
  for (int32_t i = 0; i < GetCount(); ++i) {
    TPropertyObject* property = FItems.get(i);
    // The columns are a property list of their own, so the method calls itself on them. This
    // happens before the id test below, so a table with a positive id still has its columns
    // examined, each by its own id.
    if (TPropertyList* columns = property->HeaderRow())
      replaced |= columns->FindAndReplace_UnitDefID(OldUnitDefID_, NewUnitDefID_, SetStatus_Changed,
                                                    EditOnlyNotServerSavedProps);
    auto* number = dynamic_cast<TPr_CustomNum*>(property);
    // A date property can pass the cast as well, so its kind is checked and its unit id stays
    // untouched even when it equals the old one.
    if (!number || number->GetPropertyKind() == pkDateTime) continue;
    // With the flag set, an id above 0 counts as saved on the server: id 12 is skipped, while 0
    // and -3 go on.
    if (EditOnlyNotServerSavedProps && number->GetID() > 0) continue;
    if (number->GetUnitDefID() != OldUnitDefID_) continue;
    replaced |= replace_keeping_mark(*number, SetStatus_Changed, [&] {
      number->SetUnitDefID(NewUnitDefID_);
      // The old id was already matched above, so the callback has nothing left to test and reports
      // a replacement even when both ids are equal.
      return true;
    });
  }
  return replaced;
}

bool TPropertyList::FindAndReplace_PropSourceID(int32_t OldID, uint8_t OldID2, int32_t NewID,
                                                uint8_t NewID2, bool SetStatus_Changed,
                                                int32_t DataDef) {
  bool replaced = false;
  for (int32_t i = 0; i < GetCount(); ++i) {
    TPropertyObject* property = FItems.get(i);
    // Both parts must match: a source 7/1 is left alone when 7/2 is replaced. DataDef goes to the
    // getters and setters alike, so the pair tested is the pair written.
    if (property->GetPropSourceIDex(DataDef) != OldID ||
        property->GetPropSourceID2ex(DataDef) != OldID2)
      continue;
    replaced |= replace_keeping_mark(*property, SetStatus_Changed, [&] {
      property->SetPropSourceIDex(DataDef, NewID);
      property->SetPropSourceID2ex(DataDef, NewID2);
      return true;
    });
  }
  return replaced;
}

bool TPropertyList::FindAndReplace_SourceConditionID(int32_t OldValue, int32_t NewValue,
                                                     bool DoSetStatus_Changed) {
  bool replaced = false;
  for (int32_t i = 0; i < GetCount(); ++i) {
    TPropertyObject* property = FItems.get(i);
    // There is no special case for 0: an OldValue of 0 matches every property whose condition id
    // is 0.
    if (property->GetSourceConditionPropID() != OldValue) continue;
    replaced |= replace_keeping_mark(*property, DoSetStatus_Changed, [&] {
      property->SetSourceConditionPropID(NewValue);
      return true;
    });
  }
  return replaced;
}

void TPropertyList::SetAllProps_Status_Changed() {
  for (int32_t i = 0; i < GetCount(); ++i) FItems.get(i)->SetStatus_Changed(true);
}

bool TPropertyList::HasListChanges(TSearchTyp SearchTyp) const {
  // A negative index means no hit, so an empty list has no changes.
  return FItems.find([&](const TPropertyObject& p) { return p.HasPropertyChanges(SearchTyp); }) >=
         0;
}

bool TPropertyList::HasListServerInfo(TServerInfos ServerInfos_) const {
  return FItems.find(
             [&](const TPropertyObject& p) { return p.HasPropertyServerInfo(ServerInfos_); }) >= 0;
}

void TPropertyList::GetListWithChanges(TPropertyList& Destination, TSearchTyp SearchTyp) const {
  copy_changes(*this, Destination, SearchTyp);
}

void TPropertyList::EnumItems(const TUniEnumProc& UniEnumProc, std::string* UniTxt) {
  enumerate_property_list(*this, udd_PropertyList_Start, udd_PropertyObject_Start, this, nullptr,
                          UniEnumProc, UniTxt);
}

}  // namespace objectlist
