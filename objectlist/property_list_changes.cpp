// TPropertyList: renumbering of references, change state, change lists and enumeration.
#include "objectlist/pr_number.h"
#include "objectlist/property_list.h"
#include "objectlist/property_object.h"
#include "objectlist/universal_object.h"

namespace objectlist {

bool TPropertyList::FindAndReplace_UnitDefID(int32_t OldUnitDefID_, int32_t NewUnitDefID_,
                                             bool SetStatus_Changed,
                                             bool EditOnlyNotServerSavedProps) {
  bool replaced = false;
  for (int32_t i = 0; i < GetCount(); ++i) {
    TPropertyObject* property = FItems.get(i);
    if (TPropertyList* columns = property->HeaderRow())
      replaced |= columns->FindAndReplace_UnitDefID(OldUnitDefID_, NewUnitDefID_, SetStatus_Changed,
                                                    EditOnlyNotServerSavedProps);
    auto* number = dynamic_cast<TPr_CustomNum*>(property);
    if (!number || number->GetPropertyKind() == pkDateTime) continue;
    if (EditOnlyNotServerSavedProps && number->GetID() > 0) continue;
    if (number->GetUnitDefID() != OldUnitDefID_) continue;
    // Stored without the setter's mark; the caller decides about the changed mark.
    const bool was_changed = number->GetStatus_Changed();
    number->SetUnitDefID(NewUnitDefID_);
    number->SetStatus_Changed(was_changed || SetStatus_Changed);
    replaced = true;
  }
  return replaced;
}

bool TPropertyList::FindAndReplace_PropSourceID(int32_t OldID, uint8_t OldID2, int32_t NewID,
                                                uint8_t NewID2, bool SetStatus_Changed,
                                                int32_t DataDef) {
  bool replaced = false;
  for (int32_t i = 0; i < GetCount(); ++i) {
    TPropertyObject* property = FItems.get(i);
    if (property->GetPropSourceIDex(DataDef) != OldID ||
        property->GetPropSourceID2ex(DataDef) != OldID2)
      continue;
    const bool was_changed = property->GetStatus_Changed();
    property->SetPropSourceIDex(DataDef, NewID);
    property->SetPropSourceID2ex(DataDef, NewID2);
    property->SetStatus_Changed(SetStatus_Changed || was_changed);
    replaced = true;
  }
  return replaced;
}

bool TPropertyList::FindAndReplace_SourceConditionID(int32_t OldValue, int32_t NewValue,
                                                     bool DoSetStatus_Changed) {
  bool replaced = false;
  for (int32_t i = 0; i < GetCount(); ++i) {
    TPropertyObject* property = FItems.get(i);
    if (property->GetSourceConditionPropID() != OldValue) continue;
    const bool was_changed = property->GetStatus_Changed();
    property->SetSourceConditionPropID(NewValue);
    property->SetStatus_Changed(DoSetStatus_Changed || was_changed);
    replaced = true;
  }
  return replaced;
}

void TPropertyList::SetAllProps_Status_Changed() {
  for (int32_t i = 0; i < GetCount(); ++i) FItems.get(i)->SetStatus_Changed(true);
}

bool TPropertyList::HasListChanges(TSearchTyp SearchTyp) const {
  for (int32_t i = 0; i < GetCount(); ++i)
    if (FItems.get(i)->HasPropertyChanges(SearchTyp)) return true;
  return false;
}

bool TPropertyList::HasListServerInfo(TServerInfos ServerInfos_) const {
  for (int32_t i = 0; i < GetCount(); ++i)
    if (FItems.get(i)->HasPropertyServerInfo(ServerInfos_)) return true;
  return false;
}

void TPropertyList::GetListWithChanges(TPropertyList& Destination, TSearchTyp SearchTyp) const {
  for (int32_t i = 0; i < GetCount(); ++i) {
    TPropertyObject* property = FItems.get(i);
    if (!property->HasPropertyChanges(SearchTyp)) continue;
    TPropertyObject* copy = Destination.CopyItem(property);
    if (!copy) continue;
    copy->SetSourceProperty(property);
    if (copy->GetPropServerInfo() != siOverWriteNewerVersion) copy->SetPropServerInfo(siNone);
  }
}

void TPropertyList::EnumItems(const TUniEnumProc& UniEnumProc, std::string* UniTxt) {
  auto list_of = [](TUniversalObject* Object) {
    return Object ? Object->GetParentList() : nullptr;
  };
  UniEnumProc(udd_PropertyList_Start, list_of(FParentObject), FParentObject, this, nullptr, nullptr,
              UniTxt);
  for (int32_t i = 0; i < GetCount(); ++i) {
    TPropertyObject* property = FItems.get(i);
    TUniversalObject* owner = property->GetParentObject();
    UniEnumProc(udd_PropertyObject_Start, list_of(owner), owner, this, nullptr, property, UniTxt);
    UniEnumProc(udd_PropertyObject_End, list_of(owner), owner, this, nullptr, property, UniTxt);
  }
  UniEnumProc(udd_PropertyList_End, list_of(FParentObject), FParentObject, this, nullptr, nullptr,
              UniTxt);
}

}  // namespace objectlist
