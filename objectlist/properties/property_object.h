#pragma once
// Typed properties of universal objects. A full property (TPropertyObject) is a definition:
// name, sort order, security value, display condition and the kind's settings. A short property
// (TPropertyObject_Short) is a bare value tied to its definition by its id and, while the
// definition is at hand, by SourceProperty. Each TPropertyKind has one full and one short
// class derived from these (property_factory.h maps kinds to classes).
//
// Contract for a kind class:
// - construct with its own kind; override GetValueAsString, and CompareValue, AssignValue,
//   Assign, SetStandardValue, GetSaveSize as its kind needs (each calling the base where the
//   base does part of the work);
// - write and read its value block in write_value_block / read_value_block (the common header
//   in front of it belongs to the base, SaveTo_MemoryStream / LoadFrom_MemoryStream, which kinds
//   do not override); a corrupt or truncated value block raises (any exception) and the list
//   reading it reports the failure;
// - numbers, dates and times override GetValueAsDouble (and the definitions the Min/Max forms);
// - table kinds override HeaderRow (definition) or GetRowCount/GetRow and ReferenzUpdate
//   (value), which the base and the lists consult for the status, change, server-answer and
//   linking rules; the multi-list kinds override MultiListPropValuesResetStatus.
//
// Status byte: bit 0 Changed, bit 1 Deleted, bit 2 Empty, bit 3 New. A new property is New and
// Changed.

#include <cstdint>
#include <memory>
#include <string>

#include "objectlist/core/small_block_pool.h"
#include "objectlist/core/status_byte.h"
#include "objectlist/core/unilist_fwd.h"
#include "objectlist/core/unilist_types.h"
#include "objectlist/numbers/number_lists.h"
#include "platform/exception.h"
#include "platform/stream.h"

namespace objectlist {

class TCustomPropertyObject {
 public:
  virtual ~TCustomPropertyObject();
  // Properties come from the list's pool of small blocks (the destructor is virtual, so the
  // size handed back is the whole object's).
  static void* operator new(size_t Size) { return AllocateListBlock(Size); }
  static void operator delete(void* Block, size_t Size) noexcept { FreeListBlock(Block, Size); }
  TCustomPropertyObject(const TCustomPropertyObject&) = delete;
  TCustomPropertyObject& operator=(const TCustomPropertyObject&) = delete;

  TUniversalObject* GetParentObject() const { return FParentObject; }
  void SetParentObject(TUniversalObject* Value) { FParentObject = Value; }
  // Not owned: for a value its definition, for a copy of a change list its original.
  TCustomPropertyObject* GetSourceProperty() const { return FSourceProperty; }
  void SetSourceProperty(TCustomPropertyObject* Value) { FSourceProperty = Value; }
  int32_t GetID() const { return FID; }
  void SetID(int32_t Value);  // marks changed
  TPropertyKind GetPropertyKind() const { return FPropertyKind; }

  bool GetStatus_Changed() const;
  void SetStatus_Changed(bool Value);
  bool GetStatus_Deleted() const;
  void SetStatus_Deleted(bool Value);  // true also marks changed
  bool GetStatus_New() const;
  void SetStatus_New(bool Value);
  bool GetEmpty() const;
  void SetEmpty(bool Value);  // marks changed
  // The whole status byte, as stored in streams.
  uint8_t GetStatusDef() const { return FStatusDef.bits; }
  void SetStatusDef(uint8_t Value) { FStatusDef.bits = Value; }

  TServerInfo GetPropServerInfo() const { return FPropServerInfo; }
  void SetPropServerInfo(TServerInfo Value) { FPropServerInfo = Value; }
  double GetLastUpdate() const { return FLastUpdate; }
  void SetLastUpdate(double Value) { FLastUpdate = Value; }
  int16_t GetUpdateNr() const { return FUpdateNr; }
  void SetUpdateNr(int16_t Value) { FUpdateNr = Value; }
  int32_t GetPropStatus() const { return FPropStatus; }
  void SetPropStatus(int32_t Value) { FPropStatus = Value; }
  bool GetPropStatusBit(int32_t Index) const;
  void SetPropStatusBit(int32_t Index, bool Value);  // marks changed
  // An empty event when none was set.
  const TGetValueAsStringEvent& GetOnGetValueAsString() const;
  void SetOnGetValueAsString(TGetValueAsStringEvent Value);

  // --- Virtual operations of every kind. ---
  // An estimate in bytes of what the property writes into a stream.
  virtual int32_t GetSaveSize() const;
  // 0 for equal values, nonzero otherwise; -2 when the values cannot be compared.
  virtual int32_t CompareValue(TCustomPropertyObject* ValueToCompare);
  // Takes over only the value of a source the kind accepts; false for any other source.
  virtual bool AssignValue(TCustomPropertyObject* Source);
  // The value as text, passed through DoGetValueAsString.
  virtual std::string GetValueAsString() = 0;
  // The kind's value block, which follows the common property header in a stream.
  virtual void write_value_block(platform::TStream& mStream, int32_t Version) const;
  virtual void read_value_block(platform::TStream& mStream, int32_t Version);
  // Writes the kind byte and the common header (id up to the property-source table). Writers
  // write versions 15 to 17: every field of the current layout, only the strings depend on it.
  virtual void SaveTo_MemoryStream(platform::TStream& mStream, int32_t Version) const;
  // Reads the common header from the id on, with the version gates (the list has read the
  // marker and the kind byte and created the class).
  virtual void LoadFrom_MemoryStream(platform::TStream& mStream, int32_t Version);

  // Clears Changed, Deleted and New (Empty stays); on request also the status of a table's own
  // values and of a multi-list's values.
  void ResetStatus(bool Reset_Without_TableValues, bool ResetMultiListPropValues);
  // Resets the status of a table's columns or rows; nothing for the other kinds.
  virtual void ResetStatusTableValues() = 0;
  // Resets the status of a multi-list's values; nothing for the other kinds.
  virtual void MultiListPropValuesResetStatus() {}
  // True when the server answer is in the set, or a table's columns or rows report one.
  virtual bool HasPropertyServerInfo(TServerInfos ServerInfos_) const;

  // --- Property-source table: per DataDef key one row of integers. ---
  // 0 when there is no table or no row for DataDef.
  int32_t GetPropSourceValue(int32_t DataDef, int32_t Index) const;
  // Creates the table and the row on demand (a 0 creates neither) and marks changed.
  void SetPropSourceValue(int32_t DataDef, int32_t Index, int32_t CountOfCol, int32_t Value);
  void DeletePropSourceValues(int32_t DataDef);
  TIntegerList2D* GetInternPSList() const { return FRare ? FRare->InternPSList.get() : nullptr; }
  // Creates an empty table of CountOfCol columns when there is none; answers the table.
  TIntegerList2D* PrepareInternPSList(int32_t CountOfCol);
  void FreeInternPSList() {
    if (FRare) FRare->InternPSList.reset();
  }

  // Copies id, server answer, counter, time stamp, property status, status byte and a deep copy
  // of the property-source table.
  void AssignCustomFields(const TCustomPropertyObject& Source);
  // Hands Value to OnGetValueAsString when assigned.
  void DoGetValueAsString(std::string& Value);

 protected:
  // A new property is New and Changed, carries the empty time stamp and no source table.
  TCustomPropertyObject(TCustomPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                        TPropertyKind PropertyKind_);
  void mark_changed() { SetStatus_Changed(true); }
  // Marker, kind byte and the common header as one block, then the source table: what the
  // marked kinds write before their own fields.
  void write_marked_header(platform::TStream& mStream, uint8_t Marker) const;

 private:
  // What few properties have: a source table, an event. Kept apart, so that the values of a
  // product database (a hundred per anchor, thousands of anchors) stay small.
  struct TRareParts {
    std::unique_ptr<TIntegerList2D> InternPSList;
    TGetValueAsStringEvent OnGetValueAsString;
  };

  // The common header's fields from the kind byte on, in the current layout.
  void put_header_fields(platform::FieldWriter& Fields) const;
  // The rare parts, made on first use.
  TRareParts& rare_parts();

  // Ordered by size: the small fields end the object, and a kind's own small field fills the
  // room behind them.
  TUniversalObject* FParentObject;         // not owned
  TCustomPropertyObject* FSourceProperty;  // not owned
  double FLastUpdate = kEmptyTimeStamp;
  std::unique_ptr<TRareParts> FRare;

 protected:
  int32_t FID = 0;

 private:
  int32_t FPropStatus = 0;
  int16_t FUpdateNr = 0;
  TPropertyKind FPropertyKind;
  TServerInfo FPropServerInfo = siNone;
  StatusByte FStatusDef;
};

// A property definition: the entries of full property lists.
class TPropertyObject : public TCustomPropertyObject {
 public:
  TPropertyObject(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_,
                  TPropertyKind PropertyKind_);

  const std::string& GetName() const { return FName; }
  void SetName(const std::string& Value);  // marks changed, also when unchanged
  int32_t GetExternFormatID() const { return FExternFormatID; }
  void SetExternFormatID(int32_t Value);
  int32_t GetPropSecurityValue() const { return FPropSecurityValue; }
  void SetPropSecurityValue(int32_t Value);
  int16_t GetPropSortOrder() const { return FPropSortOrder; }
  void SetPropSortOrder(int16_t Value);  // marks changed only when the value differs
  // Id of the condition property that decides whether this one is shown; 0 for none.
  int32_t GetSourceConditionPropID() const { return FSourceConditionPropID; }
  void SetSourceConditionPropID(int32_t Value);
  int32_t GetPropertyStatus_AsInteger() const { return FPropertyStatus; }
  void SetPropertyStatus_AsInteger(int32_t Value) { FPropertyStatus = Value; }
  bool GetPropertyStatus(uint8_t Index) const;
  void SetPropertyStatus(uint8_t Index, bool Value);

  // The property-source values of a DataDef (a table of 5 columns); setting marks changed.
  int32_t GetPropSourceIDex(int32_t DataDef) const;
  void SetPropSourceIDex(int32_t DataDef, int32_t Value);
  uint8_t GetPropSourceID2ex(int32_t DataDef) const;
  void SetPropSourceID2ex(int32_t DataDef, uint8_t Value);
  uint8_t GetPropSourceObjectArtex(int32_t DataDef) const;
  void SetPropSourceObjectArtex(int32_t DataDef, uint8_t Value);
  int32_t GetQueryCommandex(int32_t DataDef) const;
  void SetQueryCommandex(int32_t DataDef, int32_t Value);

  int32_t GetSaveSize() const override;
  std::string GetValueAsString() override;
  // Marker 7, the common header, the definition's fields, marker 8, then the value block.
  void SaveTo_MemoryStream(platform::TStream& mStream, int32_t Version) const final;
  void LoadFrom_MemoryStream(platform::TStream& mStream, int32_t Version) final;
  // Copies every field but the kind, ParentObject, SourceProperty and the event. A kind copies
  // its own fields from a source of its own class (EInvalidCast otherwise), then calls this.
  virtual void Assign(const TPropertyObject& Source);

  // Whether the property belongs to a search of that type (stAll: always).
  virtual bool HasPropertyChanges(TSearchTyp SearchTyp) const;
  // A number, date, time or cardinal whose unit id is below 0, or a table with such a column.
  virtual bool HasProperty_NegativeUnitID() const;
  // False for streams, errors and graphic links.
  bool IsPropertyToView() const;
  // A copy made by CopyItem in Destination; its parent is this property's parent with
  // SetParentObject, else nullptr. nullptr when no copy was made.
  TPropertyObject* DuplicateProperty(TPropertyList& Destination, bool SetParentObject);
  // The same outside any list; the caller owns the copy.
  std::unique_ptr<TPropertyObject> DuplicateProperty(bool SetParentObject);
  // Clears SourceProperty, for a table also that of every column.
  void SetSourcePropertyNil();
  // Position in the parent object's full property list; -1 when not there.
  int32_t GetListIndex() const;
  // Value, minimum and maximum of integer, real, date and time kinds; Success false and 0 for
  // every other kind.
  virtual double GetValueAsDouble(bool& Success) const;
  virtual double GetMinValueAsDouble(bool& Success) const;
  virtual double GetMaxValueAsDouble(bool& Success) const;
  // Removes the property from its parent object's full property list and frees it. Without a
  // parent object or list it frees itself (it must then have been created with new); when the
  // parent's list does not hold it, nothing happens.
  void Delete();

  // The column definitions of a table definition; nullptr for every other kind.
  virtual TPropertyList* HeaderRow() const { return nullptr; }
  void ResetStatusTableValues() override;
  bool HasPropertyServerInfo(TServerInfos ServerInfos_) const override;

 private:
  std::string FName;
  int32_t FExternFormatID = 0;
  int32_t FPropSecurityValue = 0;
  int16_t FPropSortOrder = 0;
  int32_t FSourceConditionPropID = 0;
  int32_t FPropertyStatus = 0;
};

// A property value: the entries of short property lists and reference lists.
class TPropertyObject_Short : public TCustomPropertyObject {
 public:
  // The id is SourceProperty_'s, 0 without one.
  TPropertyObject_Short(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                        TPropertyKind PK_);

  // The property-source value of a DataDef (a table of 2 columns); setting marks changed.
  int32_t GetQueryResultex(int32_t DataDef) const;
  void SetQueryResultex(int32_t DataDef, int32_t Value);

  int32_t GetSaveSize() const override;
  std::string GetValueAsString() override;
  // Marker 11, the common header, then the value block (no end marker).
  void SaveTo_MemoryStream(platform::TStream& mStream, int32_t Version) const final;
  void LoadFrom_MemoryStream(platform::TStream& mStream, int32_t Version) final;
  // Sets the value to the kind's standard value (the definition's), without marking changed.
  virtual void SetStandardValue() {}
  // Copies id, status, server answer, dates and the property-source table; kinds add their
  // value from a source of their own class (EInvalidCast otherwise).
  virtual void Assign(const TPropertyObject_Short& Source);

  virtual bool HasPropertyChanges(TSearchTyp SearchTyp) const;
  // Position in the parent object's short property list; -1 on any failure.
  int32_t GetListIndex() const;
  // As for definitions, and the unsigned value of pkCardinal.
  virtual double GetValueAsDouble(bool& Success) const;
  TPropertyObject_Short* DuplicateProperty(TPropertyList_Short& Destination, bool SetParentObject);
  std::unique_ptr<TPropertyObject_Short> DuplicateProperty(bool SetParentObject);
  // Clears SourceProperty, for a table value also that of every cell.
  void SetSourcePropertyNil();
  // As TPropertyObject::Delete, through the parent object's short property list.
  void Delete();

  // Brings a table value's rows in line with its definition; false when that failed. Every
  // other kind has nothing to align.
  virtual bool ReferenzUpdate(TPropertyObject* /*ReferenzTableProperty*/) { return true; }
  // The rows of a table value; none for every other kind.
  virtual int32_t GetRowCount() const { return 0; }
  virtual TRowPropertyList_Short* GetRow(int32_t /*RowIndex*/) const { return nullptr; }
  void ResetStatusTableValues() override;
  bool HasPropertyServerInfo(TServerInfos ServerInfos_) const override;
};

// Text as the property shows it: passed through its OnGetValueAsString.
inline std::string shown_value_text(TCustomPropertyObject& Property, std::string Text) {
  Property.DoGetValueAsString(Text);
  return Text;
}

// Source as the class T, for the Assign of a kind; EInvalidCast for a source of another class.
template <typename T, typename S>
const T& assign_source_cast(const S& Source) {
  const T* typed = dynamic_cast<const T*>(&Source);
  if (!typed) throw platform::EInvalidCast("Invalid class typecast");
  return *typed;
}

}  // namespace objectlist
