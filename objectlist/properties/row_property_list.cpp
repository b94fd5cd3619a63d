/*
 * Implements a table row as a short list of cells that also has row fields and a status byte of
 * its own. Setters record a change in the row's own status, and only a differing sort order is
 * passed up to the owning table value. The list-wide queries and the reset cover the cells and the
 * row together, so code that handles a row as a plain short list still sees the row's state.
 */
#include "objectlist/properties/row_property_list.h"

#include "objectlist/properties/property_object.h"

namespace objectlist {

TRowPropertyList_Short::TRowPropertyList_Short(TUniversalObject* ParentObject_,
                                               TPropertyObject_Short* OwnerTable_Short_)
    : TPropertyList_Short(ParentObject_), FOwnerTable_Short(OwnerTable_Short_) {}

void TRowPropertyList_Short::SetRowID(int32_t Value) {
  FRowID = Value;
  SetStatus_Changed(true);
}

void TRowPropertyList_Short::SetRowHeight(int32_t Value) {
  FRowHeight = Value;
  SetStatus_Changed(true);
}

void TRowPropertyList_Short::SetPropSortOrder(int16_t Value) {
  // Compared before the assignment below, which would hide the difference. Going from 3 to 5 marks
  // owner and row; setting 3 again marks the row alone.
  if (Value != FPropSortOrder && FOwnerTable_Short) FOwnerTable_Short->SetStatus_Changed(true);
  FPropSortOrder = Value;
  SetStatus_Changed(true);
}

bool TRowPropertyList_Short::HasRowChanges(TSearchTyp SearchTyp) const {
  const bool any = SearchTyp == stAllChanging || SearchTyp == stObjectAllChanging ||
                   SearchTyp == stPropertyAllChanging;
  // The bits are tested independently: a new row, being New and Changed, matches both
  // stTableRowNew and stTableRowChanged.
  return (GetStatus_New() && (any || SearchTyp == stTableRowNew)) ||
         (GetStatus_Changed() && (any || SearchTyp == stTableRowChanged)) ||
         (GetStatus_Deleted() && (any || SearchTyp == stTableRowToDelete));
}

bool TRowPropertyList_Short::HasRowServerInfo(TServerInfos ServerInfos_) const {
  return server_info_in(ServerInfos_, FPropServerInfo);
}

int32_t TRowPropertyList_Short::GetListIndex() const {
  if (!FOwnerTable_Short) return -1;
  // Searches by address, not by row id, so a row its owner doesn't hold gives -1.
  for (int32_t i = 0; i < FOwnerTable_Short->GetRowCount(); ++i)
    if (FOwnerTable_Short->GetRow(i) == this) return i;
  return -1;
}

int32_t TRowPropertyList_Short::GetSaveSize() const {
  return 30 + TPropertyList_Short::GetSaveSize();
}

void TRowPropertyList_Short::Assign(const TPropertyList_Short* Source, bool DoResetStatus) {
  Clear();
  // The owner is not taken over: the row stays with its own table value. A null Source enters
  // neither branch and leaves the row fields as they were.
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
    FStatusDef = StatusByte();
    FPropServerInfo = siNone;
    FLastUpdate = kEmptyTimeStamp;
    FUpdateNr = 0;
  }
  assign_values(Source, DoResetStatus);
}

void TRowPropertyList_Short::ResetStatus() {
  FStatusDef.reset();
  TPropertyList_Short::ResetStatus();
}

bool TRowPropertyList_Short::HasListChanges(TSearchTyp SearchTyp) const {
  return TPropertyList_Short::HasListChanges(SearchTyp) || HasRowChanges(SearchTyp);
}

bool TRowPropertyList_Short::HasListServerInfo(TServerInfos ServerInfos_) const {
  return TPropertyList_Short::HasListServerInfo(ServerInfos_) || HasRowServerInfo(ServerInfos_);
}

}  // namespace objectlist
