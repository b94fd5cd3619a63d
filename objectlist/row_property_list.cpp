#include "objectlist/row_property_list.h"

#include "objectlist/property_object.h"
#include "objectlist/unilist_helpers.h"

namespace objectlist {

namespace {

constexpr int kBitChanged = 0;
constexpr int kBitDeleted = 1;
constexpr int kBitEmpty = 2;
constexpr int kBitNew = 3;
constexpr uint8_t kNewAndChanged = (1u << kBitNew) | (1u << kBitChanged);

}  // namespace

TRowPropertyList_Short::TRowPropertyList_Short(TUniversalObject* ParentObject_,
                                               TPropertyObject_Short* OwnerTable_Short_)
    : TPropertyList_Short(ParentObject_),
      FOwnerTable_Short(OwnerTable_Short_),
      FStatusDef(kNewAndChanged) {}

void TRowPropertyList_Short::set_status_bit(int Bit, bool Value) {
  SetBitOfByte(FStatusDef, Bit, Value);
}

void TRowPropertyList_Short::SetRowID(int32_t Value) {
  FRowID = Value;
  SetStatus_Changed(true);
}

void TRowPropertyList_Short::SetRowHeight(int32_t Value) {
  FRowHeight = Value;
  SetStatus_Changed(true);
}

void TRowPropertyList_Short::SetPropSortOrder(int16_t Value) {
  if (Value != FPropSortOrder && FOwnerTable_Short) FOwnerTable_Short->SetStatus_Changed(true);
  FPropSortOrder = Value;
  SetStatus_Changed(true);
}

bool TRowPropertyList_Short::GetStatus_Changed() const {
  return GetBitOfByte(FStatusDef, kBitChanged);
}
void TRowPropertyList_Short::SetStatus_Changed(bool Value) {
  set_status_bit(kBitChanged, Value);
}
bool TRowPropertyList_Short::GetStatus_Deleted() const {
  return GetBitOfByte(FStatusDef, kBitDeleted);
}
void TRowPropertyList_Short::SetStatus_Deleted(bool Value) {
  set_status_bit(kBitDeleted, Value);
  if (Value) SetStatus_Changed(true);
}
bool TRowPropertyList_Short::GetEmpty() const {
  return GetBitOfByte(FStatusDef, kBitEmpty);
}
void TRowPropertyList_Short::SetEmpty(bool Value) {
  set_status_bit(kBitEmpty, Value);
  SetStatus_Changed(true);
}
bool TRowPropertyList_Short::GetStatus_New() const {
  return GetBitOfByte(FStatusDef, kBitNew);
}
void TRowPropertyList_Short::SetStatus_New(bool Value) {
  set_status_bit(kBitNew, Value);
}

bool TRowPropertyList_Short::HasRowChanges(TSearchTyp SearchTyp) const {
  const bool any = SearchTyp == stAllChanging || SearchTyp == stObjectAllChanging ||
                   SearchTyp == stPropertyAllChanging;
  return (GetStatus_New() && (any || SearchTyp == stTableRowNew)) ||
         (GetStatus_Changed() && (any || SearchTyp == stTableRowChanged)) ||
         (GetStatus_Deleted() && (any || SearchTyp == stTableRowToDelete));
}

bool TRowPropertyList_Short::HasRowServerInfo(TServerInfos ServerInfos_) const {
  return (ServerInfos_ >> FPropServerInfo) & 1u;
}

int32_t TRowPropertyList_Short::GetListIndex() const {
  if (!FOwnerTable_Short) return -1;
  for (int32_t i = 0; i < FOwnerTable_Short->GetRowCount(); ++i)
    if (FOwnerTable_Short->GetRow(i) == this) return i;
  return -1;
}

int32_t TRowPropertyList_Short::GetSaveSize() const {
  return 30 + TPropertyList_Short::GetSaveSize();
}

void TRowPropertyList_Short::Assign(const TPropertyList_Short* Source, bool DoResetStatus) {
  Clear();
  if (const auto* row = dynamic_cast<const TRowPropertyList_Short*>(Source)) {
    FRowID = row->FRowID;
    FRowHeight = row->FRowHeight;
    FPropSortOrder = row->FPropSortOrder;
    FStatusDef = row->FStatusDef;
    FPropServerInfo = row->FPropServerInfo;
    FLastUpdate = row->FLastUpdate;
    FUpdateNr = row->FUpdateNr;
  } else if (Source) {
    FRowID = 0;
    FRowHeight = -1;
    FPropSortOrder = 0;
    FStatusDef = kNewAndChanged;
    FPropServerInfo = siNone;
    FLastUpdate = kEmptyTimeStamp;
    FUpdateNr = 0;
  }
  assign_values(Source, DoResetStatus);
}

void TRowPropertyList_Short::ResetStatus() {
  set_status_bit(kBitChanged, false);
  set_status_bit(kBitNew, false);
  set_status_bit(kBitDeleted, false);
  TPropertyList_Short::ResetStatus();
}

bool TRowPropertyList_Short::HasListChanges(TSearchTyp SearchTyp) const {
  return TPropertyList_Short::HasListChanges(SearchTyp) || HasRowChanges(SearchTyp);
}

bool TRowPropertyList_Short::HasListServerInfo(TServerInfos ServerInfos_) const {
  return TPropertyList_Short::HasListServerInfo(ServerInfos_) || HasRowServerInfo(ServerInfos_);
}

}  // namespace objectlist
