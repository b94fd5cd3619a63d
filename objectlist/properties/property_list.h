#pragma once
// TPropertyList: the full properties (definitions) of one universal object, the column
// definitions of a table definition, an object's error entries and its graphic links. It owns
// its properties: Clear, the destructor and Delete with DoFree free them; Add takes over the
// property passed in. Searches are linear and answer the first match. Duplicate ids or names
// are not prevented.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "objectlist/core/owned_slots.h"
#include "objectlist/core/unilist_fwd.h"
#include "objectlist/core/unilist_types.h"

namespace platform {
class TStream;
}

namespace objectlist {

class TIntegerList;
class TPr_Error;

class TPropertyList {
 public:
  explicit TPropertyList(TUniversalObject* ParentObject_ = nullptr);
  ~TPropertyList();
  TPropertyList(const TPropertyList&) = delete;
  TPropertyList& operator=(const TPropertyList&) = delete;

  // Frees every property, then ClearListOnly.
  void Clear();
  // Count 0 without freeing; keeps the smaller of 4 and capacity - 1 slots.
  void ClearListOnly();

  int32_t GetCount() const { return FItems.count(); }
  int32_t GetCapacity() const { return FItems.capacity(); }
  // Every property the list creates gets it as its parent object.
  TUniversalObject* GetParentObject() const { return FParentObject; }
  void SetParentObject(TUniversalObject* Value) { FParentObject = Value; }

  // --- Creation, filling and removal. ---
  // A property of the kind's class; nullptr for kinds without class (24, 25, 26) and for a
  // creation that failed (reported by the load/save rule).
  TPropertyObject* NewItem(int32_t ID_, const std::string& Name_, TPropertyKind PropertyKind_);
  // Appends and takes over the property itself; its parent object stays.
  TPropertyObject* Add(TPropertyObject* Item_);
  // Appends a copy made by the kind's Assign.
  TPropertyObject* CopyItem(const TPropertyObject* ItemToCopy);
  // Assigns Item to the property with its id (which must be of the same kind), else appends a
  // copy; then resets the result's status.
  TPropertyObject* AddOrUpdate(const TPropertyObject* Item);
  void UpdateWithOtherList(const TPropertyList* ListWithNews);
  static void Assign(TPropertyObject& Destination, const TPropertyObject& Source);
  // Clear, then a copy of every property of Source.
  void Assign(const TPropertyList* Source);
  bool Delete(int32_t Index, bool DoFree);
  // The index the property had, or -1. Remove_ByName and Remove_ByID always free.
  int32_t Remove_ByProperty(TPropertyObject* Item, bool DoFree);
  int32_t Remove_ByName(const std::string& Item_Name);
  int32_t Remove_ByID(int32_t ID_);
  void Move(int32_t CurIndex, int32_t NewIndex);
  TPropertyObject* Get(int32_t Index) const;
  // Replaces the slot: the old property passes to the caller, the new one to the list.
  void Put(int32_t Index, TPropertyObject* Item);
  bool ReserveCapacity(int32_t NewItemCount_ToReserve);
  void ResetCapacity();

  // --- Search. ---
  int32_t IndexOfProperty(const TCustomPropertyObject* Item) const;
  int32_t IndexOfID(int32_t ID_) const;
  TPropertyObject* SearchProperty(int32_t ID_) const;
  // Names compared with the letters a to z folded, everything else exact.
  int32_t IndexOfName(const std::string& Item_Name) const;
  int32_t CountOfNames(const std::string& Item_Name) const;
  // Names compared locale-aware and case-insensitive.
  TPropertyObject* SearchPropertyByName(const std::string& PropName) const;
  // The text of a text kind found by IndexOfName, else empty.
  std::string GetStringValueByPropertyName(const std::string& PropertyName_) const;
  // The value of an integer kind (byte, smallint, longint), else 0.
  int32_t GetIntegerValueByPropertyName(const std::string& PropertyName_) const;
  // The value of a real kind (single, double, money), else 0.
  double GetDoubleValueByPropertyName(const std::string& PropertyName_) const;
  int16_t MaxPropSortOrder() const;  // at least 0
  double MaxItemDate() const;        // at least 0
  // The first id from StartID (or -1 when StartID is -1 or more) downwards that no property has.
  int32_t FindNextFreeID(int32_t StartID) const;
  // CurName, else CurName1, CurName2, ... the first not found by IndexOfName.
  std::string FindName_AlsEindeutig(const std::string& CurName) const;
  int32_t CountOfPropViewObjects() const;
  // Whether the property at PropIndex is shown, following its chain of condition properties.
  bool IsPropertyToView_ByCondition(int32_t PropIndex, bool IsTypProperty) const;
  // Searches the property names (or, with SearchInTableCols, the column names of the tables)
  // for SearchObject's name by its MatchesSearchName. Every hit's object is copied into
  // ResultList without properties and children, with ObjectArtAsSelectedIndex as selected
  // index and a copy of the property found (of TableProp holding only that column, when
  // given); ResultCount counts the hits. True when any.
  bool SearchPropNameEx(TUniversalObject* SearchObject, TUniversalList* ResultList,
                        int32_t& ResultCount, int32_t ObjectArtAsSelectedIndex,
                        TPropertyObject* TableProp, bool SearchInTableCols);

  // --- Error entries (pkError). ---
  // A new error property (id 999, name "Fehler") holding the seven values.
  TPropertyObject* NewError(int32_t FehlerNummer_, uint8_t Schweregrad_, const std::string& Sender_,
                            uint8_t FehlerObjektOrt_, int32_t FehlerObjektIndex_,
                            const std::string& FehlermeldungEinfach_,
                            const std::string& FehlermeldungErweitert_);
  TPropertyObject* GetError(uint8_t FehlerObjektOrt_, int32_t FehlerObjektIndex_) const;
  TPropertyObject* GetFirstError() const;
  int32_t CountOfAllErrorProps() const;
  // Deletes and frees every error, from the end; answers how many.
  int32_t Delete_AllErrors();
  // Hands every error over to ErrorList, walking from the end (so ErrorList gets them in
  // reverse order); their parent object stays.
  void Move_AllErrors_ToErrorList(TPropertyList* ErrorList);

  // --- Graphic links (pkGraphicLink), called CAD constructions by the callers. ---
  int32_t CountOfAllCADConstructions() const;
  // A new graphic link with the next free local id for that construction and drawing.
  TPropertyObject* NewCADConstruction(int32_t ConstructionID_, int32_t ZeichnungsID_);
  TPropertyObject* FindFirstCADConstruction() const;
  // The first graphic link whose id has no value in ObjectPropertyList_Short.
  TPropertyObject* FindFirstUnAssignedCADConstruction(
      const TPropertyList_Short* ObjectPropertyList_Short) const;
  // The first graphic link of that drawing whose id list holds ConstructionID_.
  TPropertyObject* SearchConstruction(int32_t ConstructionID_, int32_t ZeichnungsID_) const;
  // The first graphic link of that drawing whose id list equals ConstructionIDList_.
  TPropertyObject* SearchConstructionByList(const TIntegerList* ConstructionIDList_,
                                            int32_t ZeichnungsID_) const;

  // --- Renumbering: true when at least one reference was replaced. ---
  bool FindAndReplace_UnitDefID(int32_t OldUnitDefID_, int32_t NewUnitDefID_,
                                bool SetStatus_Changed, bool EditOnlyNotServerSavedProps);
  bool FindAndReplace_PropSourceID(int32_t OldID, uint8_t OldID2, int32_t NewID, uint8_t NewID2,
                                   bool SetStatus_Changed, int32_t DataDef);
  bool FindAndReplace_SourceConditionID(int32_t OldValue, int32_t NewValue,
                                        bool DoSetStatus_Changed);
  // Graphic links of that type pointing at drawing _OldID point at _NewID.
  bool FindAndReplace_GraphicLink_ID(uint8_t _GraphicTyp, int32_t _OldID, int32_t _NewID,
                                     bool SetStatus_Changed, bool EditOnlyNotServerSavedProps);
  // In the graphic links of that drawing, construction id _OldConstrID becomes _NewConstrID.
  bool FindAndReplace_ConstructionIDs(int32_t ZeichnungsID_, int32_t _OldConstrID,
                                      int32_t _NewConstrID, bool SetStatus_Changed,
                                      bool EditOnlyNotServerSavedProps);

  // --- Choice properties (pkChoose), also in the columns of tables. ---
  // The first choice property of that choice object on this level.
  TPropertyObject* SearchPropertyByChooseID(int32_t ChooseID_) const;
  // The last table with a column of that choice object, and that column in ColProp; nullptr and
  // nullptr when no table has one.
  TPropertyObject* SearchPropertyTableByChooseID(int32_t ChooseID_,
                                                 TPropertyObject*& ColProp) const;
  bool FindAndReplace_ChooseID(int32_t OldChooseObjectID_, int32_t NewChooseObjectID_,
                               bool SetStatus_Changed);
  // Links (also in table columns) to that document get the new ids; a link of a type above 1
  // whose new id is 0 loses its text. EditOnlyNotServerSavedProps leaves links that are not
  // new alone.
  bool FindAndReplace_DocumentID(uint8_t LinkTyp_, int32_t OldDocumentID_, int32_t NewDocumentID_,
                                 int32_t OldDocumentID2_, int32_t NewDocumentID2_,
                                 bool SetStatus_Changed, bool EditOnlyNotServerSavedProps);
  // Every image property is replaced in its place by a stream property holding the picture
  // block, or the other way round; true when any was.
  bool ConvertPropertyKind_ImagesToStreams();
  bool ConvertPropertyKind_StreamsToImages();
  // In the default ids of the choices of that choice object, OldRowID_ becomes NewRowID_;
  // TableID_ takes no part in the match.
  bool FindAndReplace_ChooseRowIDValues(int32_t ChooseID_, int32_t TableID_, int32_t OldRowID_,
                                        int32_t NewRowID_, bool SetStatus_Changed,
                                        bool EditOnlyNotServerSavedProps);

  // --- Change state and enumeration. ---
  void SetAllProps_Status_Changed();
  bool HasListChanges(TSearchTyp SearchTyp) const;
  bool HasListServerInfo(TServerInfos ServerInfos_) const;
  // Appends to Destination a copy of every property with changes of that kind; each copy's
  // SourceProperty is its original, its server answer siNone unless siOverWriteNewerVersion.
  void GetListWithChanges(TPropertyList& Destination, TSearchTyp SearchTyp) const;
  void EnumItems(const TUniEnumProc& UniEnumProc, std::string* UniTxt);

  // --- Sorting (a gap sort, equal items may change places). ---
  void CustomSort(const TPropCustomSortProc& PropCustomSortProc);
  void SortOrderSort();
  void AlphaSort_ByPropertyNames(bool A_to_Z);
  // Moves condition properties with local ids in front of the properties they control.
  void ConditionSort();

  // The list block's size estimate: 5 plus the properties' estimates.
  int32_t GetSaveSize() const;
  // The list block: marker 5, the count, every property, marker 6.
  void SaveTo_MemoryStream(platform::TStream& mStream, int32_t Version) const;
  // Reads the block behind its marker 5, appending the properties; kind 26 is stepped over.
  // A failure empties the list and is reported by the load/save rule (stream_format.h).
  void LoadFrom_MemoryStream(platform::TStream& mStream, int32_t Version);

 private:
  // Creates the kind's class behind the last property (growing the slots first) and counts it.
  TPropertyObject* create_item_of_kind(TPropertyKind Kind, int32_t ID_, const std::string& Name_);
  // Makes room for one more property; false (reported) when the slots cannot grow.
  bool grow_for_one();
  TPr_Error* error_at(int32_t Index) const;

  OwnedSlots<TPropertyObject> FItems;  // holds the count and the capacity
  TUniversalObject* FParentObject;     // not owned
};

}  // namespace objectlist
