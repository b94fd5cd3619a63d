#pragma once
// TRowPropertyList_Short: one row of a table value. Its cells are short properties; the row
// carries its own id, height, sort order and status (bit 0 Changed, 1 Deleted, 2 Empty, 3 New;
// a new row is New and Changed).

#include <cstdint>

#include "objectlist/core/status_byte.h"
#include "objectlist/properties/property_list_short.h"

namespace objectlist {

class TRowPropertyList_Short : public TPropertyList_Short {
 public:
  TRowPropertyList_Short(TUniversalObject* ParentObject_, TPropertyObject_Short* OwnerTable_Short_);

  int32_t GetRowID() const { return FRowID; }
  void SetRowID(int32_t Value);  // marks the row changed
  int32_t GetRowHeight() const { return FRowHeight; }
  void SetRowHeight(int32_t Value);  // marks the row changed
  // The table value that holds the row; not owned.
  TPropertyObject_Short* GetOwnerTableShort() const { return FOwnerTable_Short; }
  int16_t GetPropSortOrder() const { return FPropSortOrder; }
  // Marks the row changed, and the owner table value too when the value differs.
  void SetPropSortOrder(int16_t Value);
  TServerInfo GetPropServerInfo() const { return FPropServerInfo; }
  void SetPropServerInfo(TServerInfo Value) { FPropServerInfo = Value; }
  bool GetStatus_Changed() const { return FStatusDef.changed(); }
  void SetStatus_Changed(bool Value) { FStatusDef.set_changed(Value); }
  bool GetStatus_Deleted() const { return FStatusDef.deleted(); }
  void SetStatus_Deleted(bool Value) { FStatusDef.set_deleted(Value); }  // true marks changed
  bool GetEmpty() const { return FStatusDef.empty(); }
  void SetEmpty(bool Value) { FStatusDef.set_empty(Value); }  // marks the row changed
  bool GetStatus_New() const { return FStatusDef.is_new(); }
  void SetStatus_New(bool Value) { FStatusDef.set_new(Value); }
  // The whole status byte, as stored in streams.
  uint8_t GetStatusDef() const { return FStatusDef.bits; }
  void SetStatusDef(uint8_t Value) { FStatusDef.bits = Value; }
  double GetLastUpdate() const { return FLastUpdate; }
  void SetLastUpdate(double Value) { FLastUpdate = Value; }
  int16_t GetUpdateNr() const { return FUpdateNr; }
  void SetUpdateNr(int16_t Value) { FUpdateNr = Value; }

  bool HasRowChanges(TSearchTyp SearchTyp) const;
  bool HasRowServerInfo(TServerInfos ServerInfos_) const;
  // The row's position in its owner table value; -1 without owner.
  int32_t GetListIndex() const;

  int32_t GetSaveSize() const override;
  // The row block: the cells as a short list block, then the row's own fields.
  void SaveTo_MemoryStream(platform::TStream& mStream, int32_t Version) const override;
  // Reads the row behind its marker 9; a failure empties the row and is reported as for a
  // short list.
  void LoadFrom_MemoryStream(platform::TStream& mStream, int32_t Version) override;
  // Frees the cells; takes the row fields from a row Source (a plain short list gives the row
  // defaults), then copies Source's cells (DoResetStatus applies to the cells only).
  void Assign(const TPropertyList_Short* Source, bool DoResetStatus) override;
  // Clears the row's Changed, New and Deleted, then the cells' status.
  void ResetStatus() override;
  bool HasListChanges(TSearchTyp SearchTyp) const override;
  bool HasListServerInfo(TServerInfos ServerInfos_) const override;

 private:
  int32_t FRowID = 0;
  int32_t FRowHeight = -1;
  TPropertyObject_Short* FOwnerTable_Short;  // not owned
  int16_t FPropSortOrder = 0;
  TServerInfo FPropServerInfo = siNone;
  StatusByte FStatusDef;
  double FLastUpdate = kEmptyTimeStamp;
  int16_t FUpdateNr = 0;
};

}  // namespace objectlist
