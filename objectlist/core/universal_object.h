#pragma once
// TUniversalObject: one node of an object tree. It carries an identity (id, id page, type id,
// parent id), a name, server bookkeeping values, status bits, and owns an optional child list
// and up to three property lists (full, short and reference), each created on first use.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "objectlist/core/unilist_fwd.h"
#include "objectlist/core/unilist_types.h"

namespace platform {
class TMemoryStream;
class TStream;
}  // namespace platform

namespace objectlist {

class TIntegerList;
class TPicture;

class TUniversalObject {
 public:
  // Sets the fields; does not insert the object into ParentList_ (lists use NewItem for that).
  // A new object is marked changed and carries the empty time stamp.
  TUniversalObject(int32_t ID_, uint8_t ID2_, int32_t TypID_, int32_t ParentID_, uint8_t ParentID2_,
                   const std::string& Name_, TUniversalList* ParentList_);
  // Frees the full property list, the reference list, the child list and the short property
  // list, in this order. Does not take the object out of its list: callers remove it first.
  // Virtual: save objects (server_save.h) are owned and freed through this class.
  virtual ~TUniversalObject();
  TUniversalObject(const TUniversalObject&) = delete;
  TUniversalObject& operator=(const TUniversalObject&) = delete;

  // Frees the object. When its parent list holds it, the list lets go of it first, so the list
  // never keeps a freed entry; an object outside every list must have been created with new
  // and is then simply deleted. The object must not be used afterwards.
  void Delete();

  // --- Plain properties. Identity and name setters mark the object changed. ---
  const std::string& GetName() const { return FName; }
  void SetName(const std::string& Value);  // marks changed also when unchanged
  int32_t GetID() const { return FID; }
  void SetID(int32_t Value);
  uint8_t GetID2() const { return FID2; }
  void SetID2(uint8_t Value);
  int32_t GetParentID() const { return FParentID; }
  void SetParentID(int32_t Value);
  uint8_t GetParentID2() const { return FParentID2; }
  void SetParentID2(uint8_t Value);
  int32_t GetTypID() const { return FTypID; }
  void SetTypID(int32_t Value);
  int32_t GetZuordnungNr() const { return FZuordnungNr; }
  void SetZuordnungNr(int32_t Value);
  int32_t GetSecurityValue() const { return FSecurityValue; }
  void SetSecurityValue(int32_t Value);
  int32_t GetSortOrder() const { return FSortOrder; }
  void SetSortOrder(int32_t Value);  // marks changed only when the value differs

  // Plain stores.
  double GetLastUpdate() const { return FLastUpdate; }
  void SetLastUpdate(double Value) { FLastUpdate = Value; }
  int16_t GetUpdateNr() const { return FUpdateNr; }
  void SetUpdateNr(int16_t Value) { FUpdateNr = Value; }
  uint16_t GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(uint16_t Value) { FImageIndex = Value; }
  uint16_t GetSelectedIndex() const { return FSelectedIndex; }
  void SetSelectedIndex(uint16_t Value) { FSelectedIndex = Value; }
  TServerInfo GetServerInfo() const { return FServerInfo; }
  void SetServerInfo(TServerInfo Value) { FServerInfo = Value; }
  int32_t GetObjectStatus_AsInteger() const { return FObjectStatus; }
  void SetObjectStatus_AsInteger(int32_t Value) { FObjectStatus = Value; }
  void* GetData() const { return FData; }
  void SetData(void* Value) { FData = Value; }
  // A number no other object of the process had or will have. A holder of a bare pointer tells
  // its object from a later one that got the same address after the first was freed.
  uint64_t GetSerial() const { return FSerial; }
  // The whole status word, as stored in the object record.
  int32_t GetStatusDef() const { return FStatusDef; }
  void SetStatusDef(int32_t Value) { FStatusDef = Value; }

  // Lists; nullptr while not created.
  TUniversalList* GetParentList() const { return FParentList; }
  // Points the object at the list that holds it; the list operations keep it right.
  void SetParentList(TUniversalList* Value) { FParentList = Value; }
  TUniversalList* GetChildList() const { return FChildList.get(); }
  TPropertyList* GetProps() const { return FProps.get(); }
  TPropertyList_Short* GetShortProps() const { return FShortProps.get(); }
  TPropertyList_Short* GetRefs() const { return FRefs.get(); }
  // Puts the given list in place of the reference list and hands the old one back to the caller.
  std::unique_ptr<TPropertyList_Short> SetRefs(std::unique_ptr<TPropertyList_Short> Value);

  // --- Status bits of the status word. ---
  bool GetChildsExists() const;
  void SetChildsExists(bool Value);
  bool GetProperties_Loaded() const;
  void SetProperties_Loaded(bool Value);
  bool GetChildList_Loaded() const;
  void SetChildList_Loaded(bool Value);
  bool GetStatus_Changed() const;
  void SetStatus_Changed(bool Value);
  bool GetStatus_Deleted() const;
  void SetStatus_Deleted(bool Value);  // true also marks the object changed
  bool GetStatus_Moved() const;
  void SetStatus_Moved(bool Value);
  bool GetStatus_Archiv() const;
  void SetStatus_Archiv(bool Value);
  bool GetStatus_X() const;
  void SetStatus_X(bool Value);
  bool GetParentObjStatusDeleted() const;
  void SetParentObjStatusDeleted(bool Value);
  bool GetStatus_NameChanged() const;
  void SetStatus_NameChanged(bool Value);
  // Private bits 0 to 15 live in bits 15 to 30; larger indexes are ignored when written.
  bool GetPrivateStatusBit(int32_t Index) const;
  void SetPrivateStatusBit(int32_t Index, bool NewValue);
  // The 32 application bits of the object status.
  bool GetObjectStatusBit(int32_t Index) const;
  void SetObjectStatusBit(int32_t Index, bool NewValue);
  // Clears changed, deleted, moved, name-changed and parent-deleted; with WithProps also the
  // status of every entry of the three property lists.
  void ResetStatus(bool WithProps);

  // --- Lists on demand. ---
  TUniversalList* PrepareChildList();
  TPropertyList* PreparePropertyList();
  TPropertyList_Short* PreparePropertyListShort();
  // Creates the reference list from a non-empty template when there is none yet; answers the
  // reference list (nullptr when none exists).
  TPropertyList_Short* PrepareRefList(TPropertyList_Short* RefVorlage_);
  void FreeAndNilChildList();
  void FreeAndNilRefList();
  void FreeAndNilPropertyList();
  void FreeAndNilShortPropertyList();
  bool HasObjectProps() const;
  bool HasObjectShortProps() const;
  bool HasObjectRefs() const;
  // With akAll: the child list holds an entry; otherwise some child grants that access.
  bool HasObjectChilds(TAccessKind MinAccessKind = akAll) const;

  // --- Short properties by property id (short_property_access.cpp). None of these raise for
  // a missing or mistyped value. A setter creates the value (the list too) when the id is
  // absent, stores through the kind's own setter and answers the value; it answers nullptr and
  // stores nothing when the id holds another kind. A getter creates nothing: it answers the
  // value and its content when the id holds the getter's class (or a descendant), else nullptr
  // and the neutral value: empty, 0, false, nullptr, and for the date-time the current time. ---
  // The value with that id, appended as PK without source when absent; nullptr when its kind
  // is not PK.
  TPropertyObject_Short* FindOrCreateShortProperty(TPropertyKind PK, int32_t PropID);
  TPropertyObject_Short* FindShortProperty(int32_t PropID) const;
  TPropertyObject_Short* SetShortPropValue_Text(const std::string& Value, int32_t PropID);
  TPropertyObject_Short* SetShortPropValue_Byte(uint8_t Value, int32_t PropID);
  TPropertyObject_Short* SetShortPropValue_LongInt(int32_t Value, int32_t PropID);
  TPropertyObject_Short* SetShortPropValue_Single(float Value, int32_t PropID);
  TPropertyObject_Short* SetShortPropValue_Double(double Value, int32_t PropID);
  TPropertyObject_Short* SetShortPropValue_Boolean(bool Value, int32_t PropID);
  // The stream and the picture are copied into the value's own.
  TPropertyObject_Short* SetShortPropValue_Stream(platform::TMemoryStream* Value, int32_t PropID);
  TPropertyObject_Short* SetShortPropValue_Image(const TPicture* Value, int32_t PropID);
  TPropertyObject_Short* SetShortPropValue_DateTime(double Value, int32_t PropID);
  // The text getter also reads fixed-length texts and links.
  TPropertyObject_Short* GetShortPropValue_Text(int32_t PropID, std::string& Value) const;
  TPropertyObject_Short* GetShortPropValue_Byte(int32_t PropID, uint8_t& Value) const;
  TPropertyObject_Short* GetShortPropValue_LongInt(int32_t PropID, int32_t& Value) const;
  TPropertyObject_Short* GetShortPropValue_Single(int32_t PropID, float& Value) const;
  TPropertyObject_Short* GetShortPropValue_Double(int32_t PropID, double& Value) const;
  TPropertyObject_Short* GetShortPropValue_Boolean(int32_t PropID, bool& Value) const;
  // The stream and picture getters hand out the value's own object, still owned by it.
  TPropertyObject_Short* GetShortPropValue_Stream(int32_t PropID,
                                                  platform::TMemoryStream*& Value) const;
  TPropertyObject_Short* GetShortPropValue_Image(int32_t PropID, TPicture*& Value) const;
  TPropertyObject_Short* GetShortPropValue_DateTime(int32_t PropID, double& Value) const;

  // --- Copying. ---
  // Copies Source's fields (not its parent list) and, on request, its property lists and child
  // list; the reference list is always copied. MaxChildLevel counts the levels copied below
  // this object, 0 copies all. A nullptr Source frees this object (see Delete).
  void Assign(TUniversalObject* Source, bool AssignProps, bool AssignChildList,
              int32_t MaxChildLevel);
  // A copy outside any list; with SetParentList it points at this object's list without
  // being in it.
  std::unique_ptr<TUniversalObject> DuplicateObject(bool SetParentList,
                                                    bool WithProps_And_ShortProps,
                                                    bool WithChildLists);

  // Merges a newer copy from a server (universal_object_merge.cpp): the whole object when it
  // is older than Source, else only a new security value; with UseLastUpdateTimeProperties
  // and AssignProps property by property by their time stamps. ListObjectChanged tells
  // whether anything was taken over, OnlySecurityChanged whether that was the security value
  // alone.
  void Assign_OnlyNewerData(TUniversalObject* Source, bool AssignProps,
                            bool UseLastUpdateTimeProperties, bool UseLastUpdateTimeTables,
                            bool ResetStatusAssignedData, bool AssignData, bool AssignImageIndex,
                            bool& ListObjectChanged, bool TestOnlyLastUpdate,
                            bool& OnlySecurityChanged);

  // --- The object as a search description; its object status bits are the options. ---
  // Bit 1: compare case-sensitively (else Text is lower-cased); bit 2: anchor the pattern at
  // the start (and its last piece at the end); bit 3: "*" splits the pattern into pieces
  // found in order. "?" matches any one character; "*" and "*.*" match everything.
  bool MatchesSearchName(const std::string& Text, const std::string& Pattern) const;
  // Compares Refs with the own references at the positions where the own full property list
  // holds a Boolean that is true: all equal, or with Negate all unequal.
  bool MatchesRefs(TPropertyList_Short* Refs, bool Negate) const;

  // --- Change tests. ---
  bool HasObjectChanges(TSearchTyp SearchTyp, bool TestOwnChildList, bool TestAllChildLists);
  bool HasObjectServerInfo(TServerInfos ServerInfos_, bool TestOwnChildList,
                           bool TestAllChildLists);
  bool IsOlderThan(const TUniversalObject& Other, bool TestOnlyLastUpdate) const;

  // --- Navigation; nullptr where there is nothing. ---
  TUniversalObject* GetFirstChild() const;
  TUniversalObject* GetLastChild() const;
  TUniversalObject* GetFirstSibling() const;
  TUniversalObject* GetLastSibling() const;
  TUniversalObject* GetNextSibling();
  TUniversalObject* GetPrevSibling();
  // The next sibling, else the next sibling of the nearest ancestor that has one.
  TUniversalObject* GetNextSiblingEx();
  // Depth-first successor and predecessor.
  TUniversalObject* GetNext();
  TUniversalObject* GetPrev();
  // The same steps repeated until an object with changes of that kind.
  TUniversalObject* GetNext(TSearchTyp SearchTyp);
  TUniversalObject* GetPrev(TSearchTyp SearchTyp);
  TUniversalObject* GetNextSibling(TSearchTyp SearchTyp);
  TUniversalObject* GetPrevSibling(TSearchTyp SearchTyp);
  // The same steps repeated until CompareProc(object, ValueItem) holds.
  TUniversalObject* GetNext(TUOCompareProc CompareProc, TUniversalObject* ValueItem);
  TUniversalObject* GetPrev(TUOCompareProc CompareProc, TUniversalObject* ValueItem);
  TUniversalObject* GetNextSibling(TUOCompareProc CompareProc, TUniversalObject* ValueItem);
  TUniversalObject* GetPrevSibling(TUOCompareProc CompareProc, TUniversalObject* ValueItem);
  // Position in the parent list, -1 without one.
  int32_t GetListIndex();
  // True when TreeStartObject is this object or one of its ancestors.
  bool IsObjectOneChild(const TUniversalObject* TreeStartObject) const;
  // Sets object status bit 8 of the object that owns this object's list.
  void MarkParentObject();

  // --- Property searches; nullptr when the list is missing or nothing matches. ---
  TPropertyObject* SearchPropertyByName(const std::string& PropertyName_) const;
  TPropertyObject* SearchPropertyByID(int32_t PropID_) const;
  TPropertyObject_Short* SearchShortPropertyByID(int32_t PropID_) const;
  // The error of that place and index, else the first error of the list.
  TPropertyObject* GetError(uint8_t FehlerObjektOrt_, int32_t FehlerObjektIndex_,
                            bool OnFailGiveFirstError) const;
  std::string GetStringValueByPropertyName(const std::string& PropertyName_) const;
  // The graphic link holding that construction of that drawing: the full property list is
  // asked first, then the short one.
  TCustomPropertyObject* SearchConstruction(int32_t ConstructionID_, int32_t ZeichnungsID_) const;
  TCustomPropertyObject* SearchConstructionByList(const TIntegerList* ConstructionList_,
                                                  int32_t ZeichnungsID_) const;
  TPropertyObject* SearchFirstCADConstruction() const;
  // This object or the nearest ancestor whose short property list holds a graphic link.
  TUniversalObject* GetPrevObject_WithGraphicLink();

  // --- Stream format (stream_format.h). ---
  // Writes the object record (Version 15 to 17): fields, then the reference list, child list,
  // full and short property list, each when the list exists (also when empty).
  void SaveTo_MemoryStream(platform::TStream& Stream, int32_t Version);
  // Reads the object record behind its start marker. A failure is reported by the load/save
  // rule (stream_format.h).
  void LoadFrom_MemoryStream(platform::TStream& Stream, int32_t Version);
  // The size estimate of the object record: 55 bytes, the name's characters and the lists'.
  int32_t GetSaveSize() const;

 protected:
  // Installs List as the child list of an object that has none (for subclasses that keep
  // child lists of their own class); answers the child list.
  TUniversalList* adopt_child_list(std::unique_ptr<TUniversalList> List);

 private:
  friend class TUniversalList;

  // The object that owns the list holding this object; nullptr for a top-level object.
  TUniversalObject* parent_object() const;
  bool status_bit(int bit) const;
  void set_status_bit(int bit, bool value);
  TUniversalObject* step_until(TUniversalObject* (TUniversalObject::*step)(),
                               const std::function<bool(TUniversalObject*)>& accept);
  static uint64_t next_serial();

  std::string FName;
  int32_t FID;
  uint8_t FID2;
  int32_t FParentID;
  uint8_t FParentID2;
  int32_t FTypID;
  int32_t FZuordnungNr = 0;
  TUniversalList* FParentList;  // not owned
  int32_t FStatusDef = 0;
  TServerInfo FServerInfo = siNone;
  uint16_t FImageIndex = 0;
  uint16_t FSelectedIndex = 0;
  double FLastUpdate = kEmptyTimeStamp;
  int16_t FUpdateNr = 0;
  void* FData = nullptr;  // the caller's; never stored, never freed
  std::unique_ptr<TUniversalList> FChildList;
  std::unique_ptr<TPropertyList> FProps;
  std::unique_ptr<TPropertyList_Short> FShortProps;
  std::unique_ptr<TPropertyList_Short> FRefs;
  int32_t FSecurityValue = 0;
  int32_t FSortOrder = 0;
  int32_t FObjectStatus = 0;
  int32_t FInternListIndex = 0;  // cached position in the parent list, kept by the list
  const uint64_t FSerial = next_serial();
};

}  // namespace objectlist
