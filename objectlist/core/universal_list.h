#pragma once
// TUniversalList: the ordered, owning container of TUniversalObject nodes. A list is a top list
// (no parent object) or the child list of one object. Searches walk the tree below the list
// depth-first and answer the first match; ids are allocated over the whole tree.
//
// Ownership: the list owns its items. Clear, Delete(Index, true), Remove...(..., true) and the
// destructor free them; ClearListOnly, Delete(Index, false) and the other removals hand them
// back to the caller. Add and Insert take over the object passed in.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "objectlist/core/owned_slots.h"
#include "objectlist/core/unilist_fwd.h"
#include "objectlist/core/unilist_types.h"

namespace platform {
class TStream;
class TMemoryStream;
}  // namespace platform

namespace objectlist {

class TIntegerList;
class TUniversalSaveList;

// The order of an iteration: as stored, or objects marked deleted in a second pass.
enum TOrderKind : uint8_t { orNormal, orDeletedLast };

// Progress of AddAsNewItems: called once for every item, before it is copied, with
// "Bearbeite: " and the item's name; each call is one step.
using TAddAsNewItemsProgress = std::function<void(const std::string& StatusText)>;

class TUniversalList {
 public:
  explicit TUniversalList(TUniversalObject* ParentObject_ = nullptr);
  // Virtual: a save list (server_save.h) is owned and freed through this class.
  virtual ~TUniversalList();
  TUniversalList(const TUniversalList&) = delete;
  TUniversalList& operator=(const TUniversalList&) = delete;

  // Frees every item, then ClearListOnly.
  void Clear();
  // Forgets the items without freeing them, keeps at most 4 slots, ends a running iteration and
  // resets the list's time stamp, counter, assignment number and protection flag. FileName and
  // ListStatus stay.
  void ClearListOnly();

  // --- Properties. ---
  int32_t GetCount() const { return FItems.count(); }
  // The number of slots; at least Count.
  int32_t GetCapacity() const { return FItems.capacity(); }
  TUniversalObject* GetParentObject() const { return FParentObject; }
  void SetParentObject(TUniversalObject* Value) { FParentObject = Value; }
  // Id and id page of the parent object, 0 without one.
  int32_t GetParentID() const;
  uint8_t GetParentID2() const;
  double GetLastUpdate() const { return FLastUpdate; }
  void SetLastUpdate(double Value) { FLastUpdate = Value; }
  int16_t GetUpdateNr() const { return FUpdateNr; }
  void SetUpdateNr(int16_t Value) { FUpdateNr = Value; }
  int32_t GetZuordnungNr() const { return FZuordnungNr; }
  void SetZuordnungNr(int32_t Value) { FZuordnungNr = Value; }
  const std::string& GetFileName() const { return FFileName; }
  void SetFileName(const std::string& Value) { FFileName = Value; }
  bool GetSuperProtection() const { return FSuperProtection; }
  void SetSuperProtection(bool Value) { FSuperProtection = Value; }
  TUniListStatus GetListStatus() const { return FListStatus; }
  const TUniListNotifyEvent& GetBeforeDirectSaveToFile() const { return FBeforeDirectSaveToFile; }
  void SetBeforeDirectSaveToFile(TUniListNotifyEvent Value) {
    FBeforeDirectSaveToFile = std::move(Value);
  }
  bool GetExtendedStreamAssignMode() const { return FExtendedStreamAssignMode; }
  void SetExtendedStreamAssignMode(bool Value) { FExtendedStreamAssignMode = Value; }

  // --- Adding and removing. ---
  // Creates an object with that identity, the parent ids of the list's parent object and this
  // list as parent list, and appends it; nullptr when that failed (reported as load/save error).
  TUniversalObject* NewItem(int32_t ID_, uint8_t ID2_, int32_t TypID_, const std::string& Name_);
  // The same with the next free id of ListForStartAutoIDSearch's tree (nullptr: the top list).
  TUniversalObject* NewItem(TUniversalList* ListForStartAutoIDSearch, int32_t TypID_,
                            const std::string& Name_);
  // Appends the object itself and takes it over; with ChangeParentList it points at this list.
  TUniversalObject* Add(TUniversalObject* Item, bool ChangeParentList);
  // Appends a copy made by TUniversalObject::Assign; the copy keeps this list as parent list.
  TUniversalObject* CopyItem(TUniversalObject* ItemToCopy, bool CopyProperties, bool CopyChildLists,
                             int32_t MaxChildLevel);
  // Takes the object over and puts it at Index (0 to Count); its parent list stays as it was.
  bool Insert(int32_t Index, TUniversalObject* Item);
  bool Delete(int32_t Index, bool DoFree);
  // Former position of the object, or -1 when this list does not hold it.
  int32_t Remove_Objekt(TUniversalObject* Item, bool DoFree);
  // Removes the first object of the tree with that identity from the list that holds it.
  int32_t Remove(int32_t ID_, uint8_t ID2_, int32_t TypID_, bool DoFree);
  // Moves an object from its own list into another child list and marks it moved and changed.
  bool MoveObjectIntoOtherChildList(TUniversalObject* ObjectToMove,
                                    TUniversalList* DestinationChildList);
  bool Exchange(int32_t Index1, int32_t Index2);
  bool Exchange(TUniversalObject* Object1, TUniversalObject* Object2);
  void Move(int32_t CurIndex, int32_t NewIndex);
  TUniversalObject* Get(int32_t Index) const;
  // Replaces the slot without freeing the old item and without touching either object: the old
  // item passes to the caller, the new one to the list.
  void Put(int32_t Index, TUniversalObject* Item);
  bool ReserveCapacity(int32_t NewItemCount_ToReserve);
  // Trims the slots to Count in this list and every child list below; with WithProps also the
  // property lists of all these objects.
  void ResetAllCapacity(bool WithProps);
  TUniversalList* TopList();
  TUniversalObject* TopItem();
  TUniversalObject* LastItem() const;

  // --- Lookups on this level; -1 when not found. ---
  // Names compared with the letters a to z folded, everything else exact.
  int32_t IndexOfName(const std::string& Item_Name) const;
  int32_t IndexOfID(int32_t ID_, uint8_t ID2_) const;
  int32_t IndexOfObject(TUniversalObject* UniObject) const;

  // --- Depth-first searches over the tree; the first match or nullptr. ---
  TUniversalObject* SearchObject(int32_t ID_, uint8_t ID2_, int32_t TypID_, bool OnlyOneLevel);
  TUniversalObject* SearchObjectByID(int32_t ID_, uint8_t ID2_, bool OnlyOneLevel);
  TUniversalObject* SearchObjectByParentID(int32_t ParentID_, uint8_t ParentID2_,
                                           bool OnlyOneLevel);
  TUniversalObject* SearchObjectByParent(int32_t ParentID_, uint8_t ParentID2_, int32_t TypID_,
                                         bool OnlyOneLevel);
  TUniversalObject* SearchObjectByTypID(int32_t TypID_, bool OnlyOneLevel);
  TUniversalObject* SearchObjectBySecurityValue(int32_t SecurityValue_, bool OnlyOneLevel);
  TUniversalObject* SearchObjectBySortOrder(int32_t SortOrder_, bool OnlyOneLevel);
  TUniversalObject* SearchObjectByZuordnungNr(int32_t Zuordnung_Nr, bool OnlyOneLevel);
  TUniversalObject* SearchObjectByImageIndex(uint16_t ImageIndex_, bool OnlyOneLevel);
  TUniversalObject* SearchObjectBySelectedIndex(uint16_t SelectedIndex_, bool OnlyOneLevel);
  TUniversalObject* SearchObjectByData(void* Data_, bool OnlyOneLevel);
  // Exact names, or both sides lower-cased (locale-aware) with CompareLowerCase.
  TUniversalObject* SearchObjectByName(const std::string& Item_Name, bool OnlyOneLevel,
                                       bool CompareLowerCase);
  TUniversalObject* SearchObjectByNameAndParentID(const std::string& Item_Name,
                                                  int32_t Item_ParentID, bool OnlyOneLevel,
                                                  bool CompareLowerCase);
  TUniversalObject* SearchObjectByNameAndSelectedIndex(const std::string& Item_Name,
                                                       uint16_t Item_SelectedIndex,
                                                       bool OnlyOneLevel, bool CompareLowerCase);
  // An object whose full or short property list holds a graphic link to that construction.
  TUniversalObject* SearchObjectByConstruction(int32_t ConstructionID_, int32_t ZeichnungsID_,
                                               bool OnlyOneLevel);
  // An object whose reference list holds, position by position, the values of Ref_; a shorter
  // reference list does not match.
  TUniversalObject* SearchObjectByRef(TPropertyList_Short* Ref_, bool OnlyOneLevel);

  // --- Property searches over the tree; the property found or nullptr. ---
  TPropertyObject* SearchPropertyByName(const std::string& PropertyName_, bool OnlyOneLevel);
  TPropertyObject* SearchPropertyByID(int32_t TypID_, int32_t PropID_, bool OnlyOneLevel);
  // On this level objects of any type are asked unless UseTypID; below only that type.
  TPropertyObject_Short* SearchShortPropertyByID(int32_t TypID_, int32_t PropID_, bool OnlyOneLevel,
                                                 bool UseTypID);

  // --- Other tree queries. ---
  std::string NameOfTypID(int32_t TypID_, bool OnlyOneLevel);
  // Fills TypIDList (cleared, switched to refuse duplicates) with every type id of the tree in
  // search order; nothing for nullptr.
  void GetAllTypID(TIntegerList* TypIDList, bool OnlyOneLevel);
  int32_t TypIDOfName(const std::string& Name_, bool OnlyOneLevel);
  // New ids are negative and count downwards within the highest id page in use: an empty tree
  // yields -2 on page 0.
  void FindNextFreeID(int32_t& ID_, uint8_t& ID2_);
  int32_t FindNextFreeID_OnlyID1();
  // The smallest type id of the tree, at most -1, minus 1.
  int32_t FindNextFreeTypID();
  // A name no object uses yet: CurName (or CurName1 with MustNumberExtensionToFirstName), else
  // CurName2, CurName3, ...
  std::string FindName_AlsEindeutig(const std::string& CurName, bool OnlyOneLevel,
                                    bool CompareLowerCase, bool MustNumberExtensionToFirstName);
  std::string FindName_AlsEindeutig_WithParentID(const std::string& CurName, int32_t CurParentID,
                                                 bool OnlyOneLevel);
  std::string FindName_AlsEindeutig_WithSelectedIndex(const std::string& CurName,
                                                      uint16_t CurSelectedIndex, bool OnlyOneLevel);
  int32_t CountOfAllObjects();
  // 1 for a top list, plus 1 for every parent object above.
  int32_t Level();
  // The largest Level of any non-empty list of the tree (1 for a top list without children).
  int32_t MaxLevel();
  // The latest time stamp of the objects (and, unless TestOnlyObjects, of their property
  // lists); 0.0 for an empty list.
  double MaxItemDate(bool TestOnlyObjects, bool OnlyOneLevel);
  double MaxItemDateByParent(int32_t _ParentID);
  // Fills ParentOfParentList_ with the ancestors of StartObject_ as borrowed entries (nearest
  // first, or topmost first with StartAtTopList); earlier borrowed entries are only forgotten.
  // False, changing nothing, when StartObject_ lies in ParentOfParentList_ or below it.
  bool GetParentOfParent_ObjectList(TUniversalObject* StartObject_,
                                    TUniversalList* ParentOfParentList_, bool StartAtTopList);
  // Replaces DestinationList's content by copies of the ancestors of Item, each nested in the
  // previous one's child list, and Item innermost.
  bool CopyRetureItems(TUniversalObject* Item, bool CopyProperties,
                       TUniversalList* DestinationList);

  // --- Sorting: child lists first (unless OnlyOneLevel), then this list, by a gap sort. ---
  void CustomSort(TUOCustomSortProc UOCustomSortProc, bool OnlyOneLevel, int32_t Param);
  void CustomSortEx(const TUOCustomSortProcEx& UOCustomSortProcEx, bool OnlyOneLevel,
                    int32_t Param);
  // Names in locale order; A_to_Z false sorts from Z to A and swaps equal names too.
  void AlphaSort(bool A_to_Z, bool OnlyOneLevel);
  void SortOrderSort(bool OnlyOneLevel, bool SortAscending);
  // Ascending by the first differing reference value; objects without references first.
  void RefSort(bool OnlyOneLevel);

  // --- Copying. ---
  // Unless OnlyAppendNewItems, Clear first; then appends a copy of every item of Source.
  // MaxChildLevel counts the levels copied, this one included; 0 copies all.
  void Assign(TUniversalList* Source, bool OnlyOneLevel, bool CopyProperties, int32_t MaxChildLevel,
              bool OnlyAppendNewItems);

  // --- Change state. ---
  bool HasListChanges(TSearchTyp SearchTyp, bool TestChildLists);
  bool HasListServerInfo(TServerInfos ServerInfos_, bool TestChildLists);
  // The objects of the tree with changes of that kind.
  int32_t CalcListWithChanges(TSearchTyp SearchTyp);
  // Replaces Destination's items by a save copy of every object of the tree with changes, in
  // search order (child lists only where they hold changes), at most MaxSearchItemCount of them
  // (0 or less: no limit). A copy holds the changed full properties (without errors), the
  // changed short properties and the whole reference list, whose status is then reset in the
  // original. True when Destination holds any.
  bool GetList_With_Changes(TUniversalSaveList* Destination, TSearchTyp SearchTyp,
                            int32_t MaxSearchItemCount);
  // Counts over the tree. New is a negative type id (IsTypList) or id; changed and deleted are
  // the status bits. The Only counts are exclusive: objects below a deleted object count only
  // as OnlyDeletedChildObjects.
  void CountOfAllObjectStatus(int32_t& CountOfAll_Objects, int32_t& CountOfAll_StatusNewObjects,
                              int32_t& CountOfAll_StatusChangedObjects,
                              int32_t& CountOfAll_StatusDeletedObjects,
                              int32_t& CountOfAll_OnlyStatusNewObjects,
                              int32_t& CountOfAll_OnlyChangedObjects,
                              int32_t& CountOfAll_OnlyStatusDeletedObjects,
                              int32_t& CountOfAll_OnlyDeletedChildObjects, bool IsTypList);
  // Reports the list, every object and, on request, its property lists and child lists to
  // UniEnumProc (see TUniDataDef); UniTxt is handed through.
  void EnumItems(const TUniEnumProc& UniEnumProc, bool WithChilds, bool WithProps,
                 std::string* UniTxt);

  // --- Iteration over a snapshot of the tree (universal_list_iteration.cpp). ---
  // Takes the snapshot in search order; orDeletedLast hands out the objects marked deleted in
  // a second pass after all others.
  void InitializeSearchNext(TSearchTyp SearchTyp, TOrderKind SearchOrderKind_);
  // The next object of the snapshot that passes the filter; nullptr (and the iteration ended)
  // after the last one.
  TUniversalObject* GetNextObject();
  // Passes over the objects that descend from the current one (by parent id), so that the next
  // GetNextObject answers the first object after its subtree.
  void SkipChildObjects();
  void DeInitializeSearchNext();

  // --- Changing values in bulk (universal_list_bulk.cpp). Each answers whether it changed
  // something; the new value is written directly, and SetStatus_Changed marks what changed. ---
  // The first object of the tree with the old value.
  bool FindAndReplace_TypID(int32_t OldTypID_, int32_t NewTypID_, bool SetStatus_Changed);
  bool FindAndReplace_ObjectID(int32_t OldID_, int32_t NewID_, uint8_t OldID2_, uint8_t NewID2_,
                               bool SetStatus_Changed);
  bool FindAndReplace_ZuordnungNr(int32_t OldZuordnungNr_, int32_t NewZuordnungNr_,
                                  bool SetStatus_Changed);
  // The first short property found by SearchShortPropertyByID(TypID_, OldPropID_, false,
  // UseTypID).
  bool FindAndReplace_ShortPropID(int32_t TypID_, int32_t OldPropID_, int32_t NewPropID_,
                                  bool SetStatus_Changed, bool UseTypID);
  // Every object of this level with that type id and the old sort order.
  bool FindAndReplace_SortOrder(int32_t TypID_, int32_t OldSortOrder_, int32_t NewSortOrder_,
                                bool SetStatus_Changed);
  // Every object of the tree with the old parent ids (only the first with
  // StopAfterFirstObject).
  bool FindAndReplace_ParentID(int32_t OldParentID_, uint8_t OldParentID2_, int32_t NewParentID_,
                               uint8_t NewParentID2_, bool SetStatus_Changed,
                               bool StopAfterFirstObject);
  // Handed to the full property list of every object of the tree.
  bool FindAndReplace_UnitDefID(int32_t OldUnitDefID_, int32_t NewUnitDefID_,
                                bool SetStatus_Changed, bool EditOnlyNotServerSavedProps);
  // Handed to the full property list of every object of the tree.
  bool FindAndReplace_ChooseID(int32_t OldChooseObjectID_, int32_t NewChooseObjectID_,
                               bool SetStatus_Changed);
  // Handed to the full and the short property list of every object of the tree (TypList links
  // choice values without definition).
  bool FindAndReplace_ChooseRowIDValues(int32_t ChooseID_, int32_t TableID_, int32_t OldRowID_,
                                        int32_t NewRowID_, bool SetStatus_Changed,
                                        TUniversalList* TypList, bool EditOnlyNotServerSavedProps);
  // Handed to the full and the short property list of every object of the tree.
  bool FindAndReplace_DocumentID(uint8_t LinkTyp_, int32_t OldDocumentID_, int32_t NewDocumentID_,
                                 int32_t OldDocumentID2_, int32_t NewDocumentID2_,
                                 bool SetStatus_Changed, bool EditOnlyNotServerSavedProps_);
  // Converts the full property lists of every object of the top list's tree; true when any
  // list changed.
  bool ConvertPropertyKind_ImagesToStreams();
  bool ConvertPropertyKind_StreamsToImages();
  // Handed to the full and the short property list of every object of the tree.
  bool FindAndReplace_GraphicLink_ID(uint8_t GraphicTyp, int32_t OldID, int32_t NewID,
                                     bool SetStatus_Changed, bool EditOnlyNotServerSavedProps);

  // Appends copies of ItemList_'s items as new objects (see the .cpp for every field they
  // take); with WithChildLists_ their child lists the same way. Ids come from MainTopList
  // (nullptr: the top list) with AutoID_.
  void AddAsNewItems(TUniversalList* ItemList_, bool WithProperties_, bool WithChildLists_,
                     bool AutoID_, bool PropertyAutoID_, bool NameNichtMehrfach_,
                     bool PropertyID_Unveraendert_, const TAddAsNewItemsProgress& Progress = {},
                     TUniversalList* MainTopList = nullptr);

  // --- Server update; nothing in the system calls these. ---
  // Assigns Item to the object of this level with its type id (IsTypObject) or its id and page,
  // else appends a copy; DoResetStatus resets the result's status (and, WithProperties, that of
  // its entries). nullptr for nullptr.
  TUniversalObject* AddOrUpdate(TUniversalObject* Item, bool WithProperties, bool IsTypObject,
                                bool DoResetStatus);
  // Merges Item into SearchedObjectToUpdate (or the object AddOrUpdate would find) by
  // Assign_OnlyNewerData, else appends a copy without the properties the server refused.
  TUniversalObject* AddOrUpdate_WithTime(
      TUniversalObject* Item, bool WithProperties, bool UseLastUpdateTimeProperties,
      bool UseLastUpdateTimeTables, bool IsTypObject, bool& NewObjectCreated,
      bool& ListObjectChanged, bool AssignImageIndex, bool& ImageIndexChanged,
      bool& OnlySecurityChanged, TUniversalObject* SearchedObjectToUpdate, bool TestOnlyLastUpdate);
  // Takes over every object of OtherList's tree; objects without a usable id or type id are
  // skipped with a value message.
  void Update_WithOtherList(TUniversalList* OtherList, bool IsTypList, bool AcceptIDValue_0,
                            bool AcceptTypIDValue_0, bool SearchParentObject);
  // Every object takes both image indexes from the type object of its type id (0 without one).
  void UpdateImageIndex_WithTypList(TUniversalList* TypList_, bool OnlyOneLevel);

  // --- Extended searches (universal_list_search_ex.cpp). SearchObject describes the search
  // by its name, its references and its object status bits. Every match is copied, without
  // properties and children, into ResultList and counted in ResultCount. True when any
  // matched. ---
  // Names by MatchesSearchName; option bit 5 takes objects whose object status bit 0 is clear,
  // bit 6 those where it is set (neither: all). The copies take ObjectZuordnungTyp as type id
  // when ObjectArtAsSelectedIndex is 7.
  bool SearchNameEx(TUniversalObject* SearchObject, TUniversalList* ResultList,
                    int32_t& ResultCount, int32_t ObjectArtAsSelectedIndex,
                    int32_t ObjectZuordnungTyp);
  // Property names, searched by the full property lists.
  bool SearchPropNameEx(TUniversalObject* SearchObject, TUniversalList* ResultList,
                        int32_t& ResultCount, int32_t ObjectArtAsSelectedIndex,
                        bool SearchInTableCols);
  // References by MatchesRefs, option bit 8 negating.
  bool SearchRefEx(TUniversalObject* SearchObject, TUniversalList* ResultList, int32_t& ResultCount,
                   int32_t ObjectArtAsSelectedIndex, int32_t ObjectZuordnungTyp);

  // --- Stream format (stream_format.h). ---
  // The 12 header bytes: start byte, magic, password flag and check value, Version.
  static void WriteUniListHeader(platform::TStream& Stream, const std::string& Passwort,
                                 int32_t Version);
  // Checks the header from position 0: 0, 250 (not an object list) or 249 (wrong password);
  // a failure is reported by the load/save rule.
  static int32_t ReadUniListHeader(platform::TStream& Stream, const std::string& Passwort);
  // Reads the version and the top list record behind the header: 0, or 251 (reading failed,
  // the list is cleared), 252 (no list record), 253 (version too old), 254 (version too new);
  // a failure is reported by the load/save rule.
  int32_t ReadUniListBody(platform::TStream& Stream, int32_t& Version);
  // Writes the list record at the stream's position (Version 15 to 17).
  void SaveTo_MemoryStream(platform::TStream& Stream, int32_t Version);
  // Reads a list record behind its start marker and appends its objects. A failure clears the
  // list and is reported by the load/save rule (stream_format.h).
  void LoadFrom_MemoryStream(platform::TStream& Stream, int32_t Version);
  // The size estimate of the list record: 21 bytes plus the objects' estimates.
  int32_t GetSaveSize() const;

  // --- Loading and saving whole lists (an empty Passwort means none). Failures follow the
  // load/save switch: a message and false, or EUniListReadError / EUniListWriteError. The
  // status is lsReady again when an operation ends, except after a refusal because the list
  // is busy, which leaves the running operation's status alone. ---
  // Writes through a temporary file beside the target, so a failed save leaves the old file.
  bool SaveTo_File(const std::string& FileName, bool UsePacker, const std::string& Passwort,
                   bool SaveFileName, int32_t SaveToVersion);
  // Replaces the caller's stream's content by the stored list.
  bool SaveTo_ExternMemoryStream(platform::TMemoryStream& ExternStream, bool UsePacker,
                                 const std::string& Passwort, int32_t SaveToVersion);
  // Saves the top list to its FileName; false without one. Never raises.
  bool SaveTo_DefaultFile(bool UsePacker, const std::string& Passwort);
  // A missing file is refused before the list is cleared; any other load starts by clearing it,
  // so a failed load leaves it empty.
  bool LoadFrom_File(const std::string& FileName, const std::string& Passwort, bool SaveFileName);
  bool LoadFrom_FileEx(const std::string& FileName, const std::string& Passwort,
                       int32_t& StreamVersion, bool SaveFileName);
  // Without ModifyStreamAllowed the caller's stream stays as it was; with it the stream is
  // unpacked in place. Failures of the stream itself are raised in both switch positions.
  bool LoadFrom_ExternMemoryStream(platform::TMemoryStream& ExternStream,
                                   const std::string& Passwort, bool ModifyStreamAllowed);
  // The byte-array forms. SaveTo_OleVariant answers one zero byte when the save fails;
  // LoadFrom_OleVariant empties the array and answers 0 or the code of the failed check (249
  // to 254); CopyUniListFile_ToOleVariant answers the stored bytes of a file, ErrorCode 0, or
  // -1 (missing file, busy list), -2 (read failure).
  std::vector<uint8_t> SaveTo_OleVariant(bool UsePacker, const std::string& Passwort,
                                         int32_t SaveToVersion);
  bool SaveTo_OleVariantEx(std::vector<uint8_t>& OleVarList, bool UsePacker,
                           const std::string& Passwort, int32_t SaveToVersion);
  int32_t LoadFrom_OleVariant(std::vector<uint8_t>& OleVarArray, const std::string& Passwort);
  std::vector<uint8_t> CopyUniListFile_ToOleVariant(const std::string& FileName,
                                                    int32_t& ErrorCode);

 private:
  // Header and list record into Stream (emptied first), then the wrapping.
  void write_stored_stream(platform::TMemoryStream& Stream, bool UsePacker,
                           const std::string& Passwort, int32_t Version);
  // Unwraps Stream and reads header and body; answers 0 or the failed check's code and clears
  // the list after a failure.
  int32_t read_stored_stream(platform::TMemoryStream& Stream, const std::string& Passwort,
                             int32_t& StreamVersion);
  // True (and the status left alone) after reporting a busy list as E.
  template <typename E>
  bool refuse_when_busy(bool LoadingToo);

  // Appends Item, growing the slots first; false (reported) when growing failed, and the
  // item is then not taken over.
  bool append(std::unique_ptr<TUniversalObject>& Item);
  // Stores the cached positions of the items from From to the end.
  void renumber(int32_t From);
  void sort_this_level(const TUOCustomSortProcEx& Proc, int32_t Param);
  template <typename Pred>
  TUniversalObject* search(bool OnlyOneLevel, const Pred& Match);
  // Copies a match of an extended search into ResultList and counts it.
  static bool add_search_result(TUniversalObject* Found, TUniversalList* ResultList,
                                int32_t& ResultCount, int32_t ObjectArtAsSelectedIndex,
                                bool SetTypID, int32_t ObjectZuordnungTyp);

  OwnedSlots<TUniversalObject> FItems;  // holds the count and the capacity
  TUniversalObject* FParentObject;      // not owned
  TSearchTyp FGet_UniListSearchTyp = stAll;
  std::vector<TUniversalObject*> FGet_UniListSearchArray;
  int32_t FGet_UniListLastIndex = -1;
  double FLastUpdate = kEmptyTimeStamp;
  int16_t FUpdateNr = 0;
  int32_t FZuordnungNr = 0;
  std::string FFileName;
  bool FSuperProtection = false;
  TUniListStatus FListStatus = lsReady;
  int32_t FSearchNextKind = 0;
  TUniListNotifyEvent FBeforeDirectSaveToFile;
  bool FExtendedStreamAssignMode = false;
};

// 0 becomes 17; 15, 16 and 17 are accepted; any other version is reported as EUniListWriteError.
bool CheckSaveToVersion(int32_t& Version);

}  // namespace objectlist
