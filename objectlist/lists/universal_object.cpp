// TUniversalObject: fields, status bits, lists on demand, copying and change tests.
#include "objectlist/core/universal_object.h"

#include <atomic>

#include "objectlist/core/unilist_helpers.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/property_object.h"

namespace objectlist {

namespace {

enum StatusBit {
  kChildsExists = 0,
  kProperties_Loaded = 1,
  kChildList_Loaded = 2,
  kStatus_Changed = 3,
  kStatus_Deleted = 4,
  kStatus_Moved = 5,
  kStatus_Archiv = 6,
  kStatus_X = 7,
  kParentObjStatusDeleted = 8,
  kStatus_NameChanged = 9,
  kFirstPrivateBit = 15,
};
constexpr int32_t kPrivateBitCount = 16;

void reset_entries(TPropertyList_Short* List) {
  if (List) List->ResetStatus();
}

}  // namespace

uint64_t TUniversalObject::next_serial() {
  // Calculation libraries may build their lists on other threads.
  static std::atomic<uint64_t> last{0};
  return ++last;
}

TUniversalObject::TUniversalObject(int32_t ID_, uint8_t ID2_, int32_t TypID_, int32_t ParentID_,
                                   uint8_t ParentID2_, const std::string& Name_,
                                   TUniversalList* ParentList_)
    : FName(Name_),
      FID(ID_),
      FID2(ID2_),
      FParentID(ParentID_),
      FParentID2(ParentID2_),
      FTypID(TypID_),
      FParentList(ParentList_) {
  set_status_bit(kStatus_Changed, true);
}

TUniversalObject::~TUniversalObject() {
  FProps.reset();
  FRefs.reset();
  FChildList.reset();
  FShortProps.reset();
}

void TUniversalObject::Delete() {
  if (FParentList && FParentList->IndexOfObject(this) >= 0) {
    FParentList->Remove_Objekt(this, true);
    return;
  }
  delete this;
}

// --- Plain properties ---

void TUniversalObject::SetName(const std::string& Value) {
  FName = Value;
  SetStatus_Changed(true);
}

void TUniversalObject::SetID(int32_t Value) {
  FID = Value;
  SetStatus_Changed(true);
}

void TUniversalObject::SetID2(uint8_t Value) {
  FID2 = Value;
  SetStatus_Changed(true);
}

void TUniversalObject::SetParentID(int32_t Value) {
  FParentID = Value;
  SetStatus_Changed(true);
}

void TUniversalObject::SetParentID2(uint8_t Value) {
  FParentID2 = Value;
  SetStatus_Changed(true);
}

void TUniversalObject::SetTypID(int32_t Value) {
  FTypID = Value;
  SetStatus_Changed(true);
}

void TUniversalObject::SetZuordnungNr(int32_t Value) {
  FZuordnungNr = Value;
  SetStatus_Changed(true);
}

void TUniversalObject::SetSecurityValue(int32_t Value) {
  FSecurityValue = Value;
  SetStatus_Changed(true);
}

void TUniversalObject::SetSortOrder(int32_t Value) {
  if (Value == FSortOrder) return;
  FSortOrder = Value;
  SetStatus_Changed(true);
}

std::unique_ptr<TPropertyList_Short> TUniversalObject::SetRefs(
    std::unique_ptr<TPropertyList_Short> Value) {
  std::swap(FRefs, Value);
  return Value;
}

// --- Status bits ---

bool TUniversalObject::status_bit(int bit) const {
  return GetBitOfInteger(FStatusDef, bit);
}
void TUniversalObject::set_status_bit(int bit, bool value) {
  SetBitOfInteger(FStatusDef, bit, value);
}

bool TUniversalObject::GetChildsExists() const {
  return status_bit(kChildsExists);
}
void TUniversalObject::SetChildsExists(bool Value) {
  set_status_bit(kChildsExists, Value);
}
bool TUniversalObject::GetProperties_Loaded() const {
  return status_bit(kProperties_Loaded);
}
void TUniversalObject::SetProperties_Loaded(bool Value) {
  set_status_bit(kProperties_Loaded, Value);
}
bool TUniversalObject::GetChildList_Loaded() const {
  return status_bit(kChildList_Loaded);
}
void TUniversalObject::SetChildList_Loaded(bool Value) {
  set_status_bit(kChildList_Loaded, Value);
}
bool TUniversalObject::GetStatus_Changed() const {
  return status_bit(kStatus_Changed);
}
void TUniversalObject::SetStatus_Changed(bool Value) {
  set_status_bit(kStatus_Changed, Value);
}
bool TUniversalObject::GetStatus_Deleted() const {
  return status_bit(kStatus_Deleted);
}
void TUniversalObject::SetStatus_Deleted(bool Value) {
  set_status_bit(kStatus_Deleted, Value);
  if (Value) SetStatus_Changed(true);
}
bool TUniversalObject::GetStatus_Moved() const {
  return status_bit(kStatus_Moved);
}
void TUniversalObject::SetStatus_Moved(bool Value) {
  set_status_bit(kStatus_Moved, Value);
}
bool TUniversalObject::GetStatus_Archiv() const {
  return status_bit(kStatus_Archiv);
}
void TUniversalObject::SetStatus_Archiv(bool Value) {
  set_status_bit(kStatus_Archiv, Value);
}
bool TUniversalObject::GetStatus_X() const {
  return status_bit(kStatus_X);
}
void TUniversalObject::SetStatus_X(bool Value) {
  set_status_bit(kStatus_X, Value);
}
bool TUniversalObject::GetParentObjStatusDeleted() const {
  return status_bit(kParentObjStatusDeleted);
}
void TUniversalObject::SetParentObjStatusDeleted(bool Value) {
  set_status_bit(kParentObjStatusDeleted, Value);
}
bool TUniversalObject::GetStatus_NameChanged() const {
  return status_bit(kStatus_NameChanged);
}
void TUniversalObject::SetStatus_NameChanged(bool Value) {
  set_status_bit(kStatus_NameChanged, Value);
}

bool TUniversalObject::GetPrivateStatusBit(int32_t Index) const {
  return Index >= 0 && Index < kPrivateBitCount && status_bit(kFirstPrivateBit + Index);
}

void TUniversalObject::SetPrivateStatusBit(int32_t Index, bool NewValue) {
  if (Index < 0 || Index >= kPrivateBitCount) return;
  set_status_bit(kFirstPrivateBit + Index, NewValue);
}

bool TUniversalObject::GetObjectStatusBit(int32_t Index) const {
  return GetBitOfInteger(FObjectStatus, Index);
}

void TUniversalObject::SetObjectStatusBit(int32_t Index, bool NewValue) {
  SetBitOfInteger(FObjectStatus, Index, NewValue);
}

void TUniversalObject::ResetStatus(bool WithProps) {
  for (int bit : {kStatus_Changed, kStatus_Deleted, kStatus_Moved, kStatus_NameChanged,
                  kParentObjStatusDeleted})
    set_status_bit(bit, false);
  if (!WithProps) return;
  if (FProps)
    for (int32_t i = 0; i < FProps->GetCount(); ++i) FProps->Get(i)->ResetStatus(false, false);
  reset_entries(FShortProps.get());
  reset_entries(FRefs.get());
}

// --- Lists on demand ---

TUniversalList* TUniversalObject::PrepareChildList() {
  if (!FChildList) FChildList = std::make_unique<TUniversalList>(this);
  return FChildList.get();
}

TUniversalList* TUniversalObject::adopt_child_list(std::unique_ptr<TUniversalList> List) {
  if (!FChildList) FChildList = std::move(List);
  return FChildList.get();
}

TPropertyList* TUniversalObject::PreparePropertyList() {
  if (!FProps) FProps = std::make_unique<TPropertyList>(this);
  return FProps.get();
}

TPropertyList_Short* TUniversalObject::PreparePropertyListShort() {
  if (!FShortProps) FShortProps = std::make_unique<TPropertyList_Short>(this);
  return FShortProps.get();
}

TPropertyList_Short* TUniversalObject::PrepareRefList(TPropertyList_Short* RefVorlage_) {
  if (!FRefs && RefVorlage_ && RefVorlage_->GetCount() > 0) {
    FRefs = std::make_unique<TPropertyList_Short>(this);
    for (int32_t i = 0; i < RefVorlage_->GetCount(); ++i) FRefs->CopyItem(RefVorlage_->Get(i));
  }
  return FRefs.get();
}

void TUniversalObject::FreeAndNilChildList() {
  FChildList.reset();
}
void TUniversalObject::FreeAndNilRefList() {
  FRefs.reset();
}
void TUniversalObject::FreeAndNilPropertyList() {
  FProps.reset();
}
void TUniversalObject::FreeAndNilShortPropertyList() {
  FShortProps.reset();
}

bool TUniversalObject::HasObjectProps() const {
  return FProps && FProps->GetCount() > 0;
}
bool TUniversalObject::HasObjectShortProps() const {
  return FShortProps && FShortProps->GetCount() > 0;
}
bool TUniversalObject::HasObjectRefs() const {
  return FRefs && FRefs->GetCount() > 0;
}

bool TUniversalObject::HasObjectChilds(TAccessKind MinAccessKind) const {
  if (!FChildList) return false;
  if (MinAccessKind == akAll) return FChildList->GetCount() > 0;
  for (int32_t i = 0; i < FChildList->GetCount(); ++i)
    if (HasAccess(MinAccessKind, FChildList->Get(i)->GetSecurityValue())) return true;
  return false;
}

// --- Copying ---

void TUniversalObject::Assign(TUniversalObject* Source, bool AssignProps, bool AssignChildList,
                              int32_t MaxChildLevel) {
  if (!Source) {
    Delete();
    return;
  }
  if (Source == this) return;
  // Copying between an object and its own ancestor or descendant would free or grow the tree
  // being copied; such a copy goes through a snapshot of the source.
  if (AssignChildList && (Source->IsObjectOneChild(this) || IsObjectOneChild(Source))) {
    std::unique_ptr<TUniversalObject> snapshot = Source->DuplicateObject(false, AssignProps, true);
    Assign(snapshot.get(), AssignProps, AssignChildList, MaxChildLevel);
    return;
  }

  FName = Source->FName;
  FID = Source->FID;
  FID2 = Source->FID2;
  FParentID = Source->FParentID;
  FParentID2 = Source->FParentID2;
  FTypID = Source->FTypID;
  FZuordnungNr = Source->FZuordnungNr;
  FSecurityValue = Source->FSecurityValue;
  FLastUpdate = Source->FLastUpdate;
  FUpdateNr = Source->FUpdateNr;
  FData = Source->FData;
  FStatusDef = Source->FStatusDef;
  FServerInfo = Source->FServerInfo;
  FSortOrder = Source->FSortOrder;
  FObjectStatus = Source->FObjectStatus;
  FSelectedIndex = Source->FSelectedIndex;
  FImageIndex = Source->FImageIndex;

  if (AssignProps) {
    if (FProps) FProps->Clear();
    if (Source->HasObjectProps()) PreparePropertyList()->Assign(Source->FProps.get());
    if (FShortProps) FShortProps->Clear();
    if (Source->HasObjectShortProps())
      PreparePropertyListShort()->Assign(Source->FShortProps.get(), false);
  }

  FRefs.reset();
  if (Source->HasObjectRefs()) {
    FRefs = std::make_unique<TPropertyList_Short>(this);
    FRefs->Assign(Source->FRefs.get(), false);
  }

  if (AssignChildList) {
    if (FChildList) FChildList->Clear();
    if (Source->HasObjectChilds())
      PrepareChildList()->Assign(Source->FChildList.get(), false, AssignProps, MaxChildLevel,
                                 false);
  }
}

std::unique_ptr<TUniversalObject> TUniversalObject::DuplicateObject(bool SetParentList,
                                                                    bool WithProps_And_ShortProps,
                                                                    bool WithChildLists) {
  auto copy = std::make_unique<TUniversalObject>(0, 0, 0, 0, 0, "", nullptr);
  copy->Assign(this, WithProps_And_ShortProps, WithChildLists, 0);
  if (SetParentList) copy->FParentList = FParentList;
  return copy;
}

// --- Change tests ---

bool TUniversalObject::HasObjectChanges(TSearchTyp SearchTyp, bool TestOwnChildList,
                                        bool TestAllChildLists) {
  if (SearchTyp == stAll) return true;
  const bool all = SearchTyp == stAllChanging;
  const bool object = all || SearchTyp == stObjectAllChanging;
  if ((object || SearchTyp == stObjectNew) && FID < 0) return true;
  if ((object || SearchTyp == stObjectTypNew) && FTypID < 0) return true;
  if ((object || SearchTyp == stObjectChanged) && GetStatus_Changed()) return true;
  if ((object || SearchTyp == stObjectToDelete) && GetStatus_Deleted()) return true;
  const bool property = SearchTyp >= stPropertyNew && SearchTyp <= stPropertyAllChanging;
  if ((all || property) && FProps && FProps->HasListChanges(SearchTyp)) return true;
  const bool short_property =
      SearchTyp >= stProperty_ShortNew && SearchTyp <= stProperty_ShortAllChanging;
  if ((all || short_property) && FShortProps && FShortProps->HasListChanges(SearchTyp)) return true;
  const bool reference = SearchTyp >= stRefNew && SearchTyp <= stRefAllChanging;
  if ((all || reference) && FRefs && FRefs->HasListChanges(SearchTyp)) return true;
  return TestOwnChildList && FChildList && FChildList->HasListChanges(SearchTyp, TestAllChildLists);
}

bool TUniversalObject::HasObjectServerInfo(TServerInfos ServerInfos_, bool TestOwnChildList,
                                           bool TestAllChildLists) {
  if (server_info_in(ServerInfos_, FServerInfo)) return true;
  if (FProps && FProps->HasListServerInfo(ServerInfos_)) return true;
  if (FShortProps && FShortProps->HasListServerInfo(ServerInfos_)) return true;
  if (FRefs && FRefs->HasListServerInfo(ServerInfos_)) return true;
  return TestOwnChildList && FChildList &&
         FChildList->HasListServerInfo(ServerInfos_, TestAllChildLists);
}

bool TUniversalObject::IsOlderThan(const TUniversalObject& Other, bool TestOnlyLastUpdate) const {
  if (TestOnlyLastUpdate) return FLastUpdate < Other.FLastUpdate;
  if (FUpdateNr < Other.FUpdateNr) return true;
  if (FUpdateNr == Other.FUpdateNr) return false;
  return FLastUpdate < Other.FLastUpdate;
}

// --- Property searches ---

TPropertyObject* TUniversalObject::SearchPropertyByName(const std::string& PropertyName_) const {
  if (!FProps) return nullptr;
  const int32_t index = FProps->IndexOfName(PropertyName_);
  return index < 0 ? nullptr : FProps->Get(index);
}

TPropertyObject* TUniversalObject::SearchPropertyByID(int32_t PropID_) const {
  return FProps ? FProps->SearchProperty(PropID_) : nullptr;
}

TPropertyObject_Short* TUniversalObject::SearchShortPropertyByID(int32_t PropID_) const {
  return FShortProps ? FShortProps->SearchProperty(PropID_) : nullptr;
}

TPropertyObject* TUniversalObject::GetError(uint8_t FehlerObjektOrt_, int32_t FehlerObjektIndex_,
                                            bool /*OnFailGiveFirstError*/) const {
  if (!FProps) return nullptr;
  // The first error stands in for a missing one whatever the flag says.
  TPropertyObject* error = FProps->GetError(FehlerObjektOrt_, FehlerObjektIndex_);
  return error ? error : FProps->GetFirstError();
}

std::string TUniversalObject::GetStringValueByPropertyName(const std::string& PropertyName_) const {
  return FProps ? FProps->GetStringValueByPropertyName(PropertyName_) : std::string();
}

TCustomPropertyObject* TUniversalObject::SearchConstruction(int32_t ConstructionID_,
                                                            int32_t ZeichnungsID_) const {
  if (FProps)
    if (TCustomPropertyObject* found = FProps->SearchConstruction(ConstructionID_, ZeichnungsID_))
      return found;
  return FShortProps ? FShortProps->SearchConstruction(ConstructionID_, ZeichnungsID_) : nullptr;
}

TCustomPropertyObject* TUniversalObject::SearchConstructionByList(
    const TIntegerList* ConstructionList_, int32_t ZeichnungsID_) const {
  if (FProps)
    if (TCustomPropertyObject* found =
            FProps->SearchConstructionByList(ConstructionList_, ZeichnungsID_))
      return found;
  return FShortProps ? FShortProps->SearchConstructionByList(ConstructionList_, ZeichnungsID_)
                     : nullptr;
}

TPropertyObject* TUniversalObject::SearchFirstCADConstruction() const {
  return FProps ? FProps->FindFirstCADConstruction() : nullptr;
}

}  // namespace objectlist
