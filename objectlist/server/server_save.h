#pragma once
// The client side of saving object lists through a data server. The changed part of a list is
// copied into a save list (TUniversalSaveList) of save objects that remember the local object
// they were copied from. The server answers with a list of the same shape in which every
// object, property, table column, row and cell carries a verdict (TServerInfo);
// Update_SavedListFromServer applies it to the local objects and remembers every id it
// changed. The propagation operations then rewrite those ids wherever other lists refer to
// them, and the removal operations strip from a save list what still refers to local ids.
//
// Ids below 0 exist only locally: whatever refers to one cannot be stored yet and goes with a
// later save, once the ids it refers to have been replaced.
//
// Nothing in the system drives a save; the operations are building blocks for a caller that
// does. The references a save list and its memories hold point into the local lists, which
// must outlive them.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "objectlist/core/slot_array.h"
#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/unilist_fwd.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"

namespace objectlist {

class TIntegerList2D;
class TIntegerDoubleList;
class TUniversalSaveList;

// Where a property handed to a property check event sits.
enum TPropertySource : uint8_t {
  psProperty,            // a full property
  psShortProperty,       // a short property
  psTableProperty,       // a column of a table definition
  psTableShortProperty,  // a cell of a short table's row
};

// --- Memory records. References point into the local data and are not owned; a reference to
// something the update released is nullptr. ---
struct RcSavedNewObjectMemory {
  int32_t OldID = 0;
  uint8_t OldID2 = 0;
  int32_t NewID = 0;
  int32_t NewID2 = 0;  // holds the new id page
  int32_t OldTypID = 0;
  int32_t NewTypID = 0;
  TUniversalObject* Referenz = nullptr;
};

// Ids of the object that owns the property.
struct RcSavedNewPropMemory {
  int32_t ID = 0;
  int32_t ID2 = 0;
  int32_t TypID = 0;
  int32_t OldPropID = 0;
  int32_t NewPropID = 0;
  TCustomPropertyObject* PropReferenz = nullptr;
};

struct RcSavedNewTableRowMemory {
  int32_t ID = 0;
  uint8_t ID2 = 0;
  int32_t TypID = 0;
  int32_t TablePropID = 0;
  int32_t OldRowID = 0;
  int32_t NewRowID = 0;
  TRowPropertyList_Short* RowReferenz = nullptr;
};

struct RcSavedNewTableColMemory {
  int32_t ID = 0;
  int32_t TypID = 0;
  int32_t TablePropID = 0;
  int32_t OldColID = 0;
  int32_t NewColID = 0;
  TPropertyObject* ColReferenz = nullptr;
};

struct RcDeletedObjectMemory {
  int32_t ID = 0;
  uint8_t ID2 = 0;
  int32_t TypID = 0;
  TUniversalObject* Referenz = nullptr;
};

struct RcDeletedPropMemory {
  int32_t ID = 0;
  int32_t ID2 = 0;
  int32_t TypID = 0;
  int32_t PropID = 0;
  TCustomPropertyObject* PropReferenz = nullptr;
};

// RowReferenz is the row of the save list that was sent.
struct RcDeletedTableRowMemory {
  int32_t ID = 0;
  int32_t TypID = 0;
  int32_t TablePropID = 0;
  int32_t RowID = 0;
  TRowPropertyList_Short* RowReferenz = nullptr;
};

// --- Check events: the local item before the save and the server's item. ---
using TUONameAlreadyExistsCheckEvent =
    std::function<void(TUniversalSaveList* Sender, TUniversalObject* ObjectRefBeforeSave,
                       TUniversalObject* ObjectAfterSave)>;
using TUONewObjectExistsCheckEvent = TUONameAlreadyExistsCheckEvent;
using TUOErrorCheckEvent = TUONameAlreadyExistsCheckEvent;
// TableRef: for a column the local table definition, for a cell the table value of the sent
// copy; RowRef: for a cell the local row.
using TPropNameAlreadyExistsCheckEvent =
    std::function<void(TUniversalSaveList* Sender, TCustomPropertyObject* ObjectRefBeforeSave,
                       TCustomPropertyObject* ObjectAfterSave, TPropertySource PropSource,
                       TCustomPropertyObject* TableRef, TRowPropertyList_Short* RowRef)>;
using TPropNewObjectExistsCheckEvent = TPropNameAlreadyExistsCheckEvent;
using TPropErrorCheckEvent = TPropNameAlreadyExistsCheckEvent;
// TableRef: the table value of the sent copy.
using TTableRowNewObjectExistsCheckEvent =
    std::function<void(TUniversalSaveList* Sender, TRowPropertyList_Short* TableRowRefBeforeSave,
                       TRowPropertyList_Short* TableRowAfterSave, TPropertyObject_Short* TableRef)>;
using TTableRowErrorCheckEvent = TTableRowNewObjectExistsCheckEvent;

// Called once per remembered id change; ObjectArt is the caller's and passed through.
using TAfterIDChangeProc = std::function<void(
    int32_t ObjectArt, int32_t OldID, int32_t NewID, uint8_t OldID2, uint8_t NewID2,
    int32_t OldPropID, int32_t NewPropID, int32_t OldDetailID, int32_t NewDetailID)>;

// A copy of a local object in a save list.
class TUniversalSaveObject : public TUniversalObject {
 public:
  TUniversalSaveObject(int32_t ID_, uint8_t ID2_, int32_t TypID_, int32_t ParentID_,
                       uint8_t ParentID2_, const std::string& Name_, TUniversalList* ParentList_);

  // The local object this copy was made from; not owned.
  TUniversalObject* GetSourceObject() const { return FSourceObject; }
  void SetSourceObject(TUniversalObject* Value) { FSourceObject = Value; }
  // Creates the child list as a save list when there is none; nullptr when the child list
  // exists and is of another class.
  TUniversalSaveList* PrepareSaveChildList();

 private:
  TUniversalObject* FSourceObject = nullptr;
};

class TUniversalSaveList : public TUniversalList {
 public:
  explicit TUniversalSaveList(TUniversalObject* ParentObject_ = nullptr);
  ~TUniversalSaveList() override;

  // --- Check events; each refusal they report counts once in Update_SavedListFromServer. ---
  const TUONameAlreadyExistsCheckEvent& GetOnUONameAlreadyExistsCheck() const {
    return FOnUONameAlreadyExistsCheck;
  }
  void SetOnUONameAlreadyExistsCheck(TUONameAlreadyExistsCheckEvent Value) {
    FOnUONameAlreadyExistsCheck = std::move(Value);
  }
  const TUONewObjectExistsCheckEvent& GetOnUONewObjectExistsCheck() const {
    return FOnUONewObjectExistsCheck;
  }
  void SetOnUONewObjectExistsCheck(TUONewObjectExistsCheckEvent Value) {
    FOnUONewObjectExistsCheck = std::move(Value);
  }
  const TUOErrorCheckEvent& GetOnUOErrorCheck() const { return FOnUOErrorCheck; }
  void SetOnUOErrorCheck(TUOErrorCheckEvent Value) { FOnUOErrorCheck = std::move(Value); }
  const TPropNameAlreadyExistsCheckEvent& GetOnPropNameAlreadyExistsCheck() const {
    return FOnPropNameAlreadyExistsCheck;
  }
  void SetOnPropNameAlreadyExistsCheck(TPropNameAlreadyExistsCheckEvent Value) {
    FOnPropNameAlreadyExistsCheck = std::move(Value);
  }
  const TPropNewObjectExistsCheckEvent& GetOnPropNewObjectExistsCheck() const {
    return FOnPropNewObjectExistsCheck;
  }
  void SetOnPropNewObjectExistsCheck(TPropNewObjectExistsCheckEvent Value) {
    FOnPropNewObjectExistsCheck = std::move(Value);
  }
  const TPropErrorCheckEvent& GetOnPropErrorCheck() const { return FOnPropErrorCheck; }
  void SetOnPropErrorCheck(TPropErrorCheckEvent Value) { FOnPropErrorCheck = std::move(Value); }
  const TTableRowNewObjectExistsCheckEvent& GetOnTableRowNewObjectExistsCheck() const {
    return FOnTableRowNewObjectExistsCheck;
  }
  void SetOnTableRowNewObjectExistsCheck(TTableRowNewObjectExistsCheckEvent Value) {
    FOnTableRowNewObjectExistsCheck = std::move(Value);
  }
  const TTableRowErrorCheckEvent& GetOnTableRowErrorCheck() const { return FOnTableRowErrorCheck; }
  void SetOnTableRowErrorCheck(TTableRowErrorCheckEvent Value) {
    FOnTableRowErrorCheck = std::move(Value);
  }

  // --- What Update_SavedListFromServer remembers; all off after Create. ---
  // New objects and new full properties.
  bool GetSaveNewValues() const { return FSaveNewValues; }
  void SetSaveNewValues(bool Value) { FSaveNewValues = Value; }
  // Deleted objects and full properties.
  bool GetSaveDeletedValues() const { return FSaveDeletedValues; }
  void SetSaveDeletedValues(bool Value) { FSaveDeletedValues = Value; }
  bool GetSaveNewTableRows() const { return FSaveNewTableRows; }
  void SetSaveNewTableRows(bool Value) { FSaveNewTableRows = Value; }
  bool GetSaveDeletedTableRows() const { return FSaveDeletedTableRows; }
  void SetSaveDeletedTableRows(bool Value) { FSaveDeletedTableRows = Value; }
  bool GetSaveNewTableCols() const { return FSaveNewTableCols; }
  void SetSaveNewTableCols(bool Value) { FSaveNewTableCols = Value; }

  // --- The memories, filled by Update_SavedListFromServer in walk order. Reading a record
  // outside 0 to count - 1 reports an index error and answers an empty record. Nothing is
  // remembered for short properties: their memories stay empty. ---
  void ClearMemory();
  int32_t GetCountOfSavedNewObject() const { return FSavedNewObjects.count(); }
  int32_t GetCountOfSavedNewProps() const { return FSavedNewProps.count(); }
  int32_t GetCountOfSavedNewShortProps() const { return FSavedNewShortProps.count(); }
  int32_t GetCountOfSavedNewTableRows() const { return FSavedNewTableRows.count(); }
  int32_t GetCountOfSavedNewTableCols() const { return FSavedNewTableCols.count(); }
  int32_t GetCountOfDeletedObject() const { return FDeletedObjects.count(); }
  int32_t GetCountOfDeletedProps() const { return FDeletedProps.count(); }
  int32_t GetCountOfDeletedShortProps() const { return FDeletedShortProps.count(); }
  int32_t GetCountOfDeletedTableRows() const { return FDeletedTableRows.count(); }
  RcSavedNewObjectMemory GetSavedNewObject(int32_t Index) const;
  RcSavedNewPropMemory GetSavedNewProps(int32_t Index) const;
  RcSavedNewPropMemory GetSavedNewShortProps(int32_t Index) const;
  RcSavedNewTableRowMemory GetSavedNewTableRows(int32_t Index) const;
  RcSavedNewTableColMemory GetSavedNewTableCol(int32_t Index) const;
  RcDeletedObjectMemory GetDeletedObject(int32_t Index) const;
  RcDeletedPropMemory GetDeletedProps(int32_t Index) const;
  RcDeletedPropMemory GetDeletedShortProps(int32_t Index) const;
  RcDeletedTableRowMemory GetDeletedTableRows(int32_t Index) const;

  // Appends a save object that is a copy of ItemToCopy (properties and child lists on
  // request) and remembers ItemToCopy as its source; nullptr for nullptr or when the list
  // cannot grow (reported as a list error).
  TUniversalSaveObject* CopySaveItem(TUniversalObject* ItemToCopy, bool CopyProperties,
                                     bool CopyChildLists);

  // Applies the server's answer to the local objects (server_save_update.cpp). ListAfterSave
  // must hold as many objects over all levels as this list; they are paired in search order.
  // Answers the number of refusals reported through the check events.
  int32_t Update_SavedListFromServer(TUniversalList* ListAfterSave, bool DeleteValuesDirectly,
                                     bool UpdateChildParentIDs, bool UpdateParentObjectStatus);

  // --- Id-change callbacks: AfterIDChangeProc once per record of one memory. ---
  void AfterObjectIDChangeUpdate(int32_t ObjectArt, bool IsTypObject,
                                 const TAfterIDChangeProc& AfterIDChangeProc);
  void AfterPropIDChangeUpdate(int32_t ObjectArt, bool IsTypObject,
                               TUniversalList* SourceObjectList,
                               const TAfterIDChangeProc& AfterIDChangeProc);
  void AfterTableColIDChangeUpdate(int32_t ObjectArt, bool IsTypObject,
                                   const TAfterIDChangeProc& AfterIDChangeProc);
  void AfterTableRowIDChangeUpdate(int32_t ObjectArt, const TAfterIDChangeProc& AfterIDChangeProc);
  void AfterZuordnungIDChangeUpdate(int32_t ObjectArt, int32_t ZuordnungTyp,
                                    const TAfterIDChangeProc& AfterIDChangeProc);

  // --- Id propagation (server_save_propagation.cpp): each walks one memory in record order
  // and rewrites the remembered ids in the given list without marking anything changed;
  // nothing (False) for an empty list. ---
  void Update_SavedTypIDDefinition(TUniversalList* ObjectList_To_Update);
  void Update_SavedTypIDDefinitionForLastPropertyPages(TIntegerList2D* LastSelectedPages);
  void Update_SavedIDDefinitionForPartedPropertyPages(TIntegerDoubleList* PartedPropertyPages);
  void Update_SavedPropertyPageIDDefinitionForGraphicLinks(TUniversalList* UniList);
  void Update_SavedPropIDDefinition(TUniversalList* ObjectList_To_Update);
  bool Update_SavedPropSourceIDDefinition(TUniversalList* ObjectList_To_Update, int32_t DataDef);
  void Update_SavedConditionPropIDDefinition(TUniversalList* TypList_To_Update);
  void Update_SavedUnitIDDefinition(TUniversalList* ObjectList_WithPropsWithUnits_To_Update);
  void Update_SavedGraphicIDDefinition(TUniversalList* ObjectList_WithGraphicLinks_To_Update);
  void Update_SavedChooseIDDefinition(TUniversalList* ObjectList_To_Update);
  bool Update_SavedZuordnungID_Definition(TUniversalList* ListToUpdate);
  void Update_SavedTypImageIDDefinition(TUniversalList* TypListToUpdate);
  // Document links of LinkTyp that name a saved object.
  void Update_SavedLinkDocumentIDDefinition(TUniversalList* ObjectList_To_Update, uint8_t LinkTyp);
  bool Update_SavedLinkZuordnungDefinition(TUniversalList* ZuordnungList_To_Update, bool IsTypList);
  // Choice values that point at renumbered table rows; TypList links values without definition.
  void Update_SavedRowIDDefinition_ForChooseProps(TUniversalList* ObjectList_To_Update,
                                                  TUniversalList* TypList);
  void Update_SavedObjectIDDefinition(TUniversalList* UniList_To_Update);

  // For every save object whose source object holds a table definition: the short lists of
  // the objects of ObjectList (all levels) of the source's type are brought in line with the
  // source's definitions (ReferenzUpdate).
  void TableReferenzUpdate_AfterTypSave(TUniversalList* ObjectList);

  // --- Removal (server_save_removal.cpp): takes out of this list what refers to local ids.
  // Objects are walked depth first; a removed object takes its child list with it. ---
  // Repeatedly the first object with a negative type id, with every object whose parent ids
  // are its ids (recursively, counted in DeletedChildCount); answers the first kind's number.
  int32_t RemoveObjects_WithNegativeTypID(int32_t& DeletedChildCount);
  bool RemoveObjects_WithNegativeParentIDOrZuordnungID();
  bool RemoveObjects_WithNegativeParentID();
  bool RemoveOneLevelObjects_WithNegativeParentID();
  bool RemoveTypes_WithNegativeTypImageLink();
  bool RemoveProperties_WithNegativeUnitID();
  // Short properties with a local id, and the rows of short tables holding a cell with one.
  int32_t RemoveShortProperties_WithNegativeID();
  // Choice definitions (and choice columns of tables) whose choice object is local.
  bool RemoveProperties_WithNegativeChooseObjectID();
  // Choices whose default or chosen row ids hold a local one: definitions, table columns,
  // values and the rows of short tables with such a cell.
  int32_t RemoveProperties_WithNegativeChooseRows();
  int32_t RemoveGraphicLinks_WithNegativeLinkID();
  int32_t RemoveGraphicLinks_WithNegativeConstructionID();
  bool RemoveServerSavedPropsWithNegativeCourceConditionID();
  // Top-level save objects that hold no change any more, from the last to the first.
  int32_t UpdateObjectsToSaveAfterPropRemove();
  // Deletes the property-source values of data definitions 1 and 2 whose source id is local,
  // in the full properties (and table columns) of the top-level objects.
  void PreparePropSourceIDs();

 private:
  friend class SavedListUpdate;

  // Appends Record_ to Memory; a memory that cannot grow is reported as a list error and the
  // record is not added.
  template <typename Record>
  static void remember(SlotArray<Record>& Memory, const Record& Record_) {
    try {
      Memory.make_room_for_one();
    } catch (const std::exception& e) {
      ReportLoadSaveError<EUniListError>(failure_text(e));
      return;
    }
    Memory.insert(Memory.count(), Record_);
  }

  TUONameAlreadyExistsCheckEvent FOnUONameAlreadyExistsCheck;
  TUONewObjectExistsCheckEvent FOnUONewObjectExistsCheck;
  TUOErrorCheckEvent FOnUOErrorCheck;
  TPropNameAlreadyExistsCheckEvent FOnPropNameAlreadyExistsCheck;
  TPropNewObjectExistsCheckEvent FOnPropNewObjectExistsCheck;
  TPropErrorCheckEvent FOnPropErrorCheck;
  TTableRowNewObjectExistsCheckEvent FOnTableRowNewObjectExistsCheck;
  TTableRowErrorCheckEvent FOnTableRowErrorCheck;
  bool FSaveNewValues = false;
  bool FSaveDeletedValues = false;
  bool FSaveNewTableRows = false;
  bool FSaveDeletedTableRows = false;
  bool FSaveNewTableCols = false;
  template <typename Record, typename Visit>
  static void for_each_record(const SlotArray<Record>& Memory, const Visit& visit) {
    for (int32_t i = 0; i < Memory.count(); ++i) visit(Memory[i]);
  }

  SlotArray<RcSavedNewObjectMemory> FSavedNewObjects;
  SlotArray<RcSavedNewPropMemory> FSavedNewProps;
  SlotArray<RcSavedNewPropMemory> FSavedNewShortProps;
  SlotArray<RcSavedNewTableRowMemory> FSavedNewTableRows;
  SlotArray<RcSavedNewTableColMemory> FSavedNewTableCols;
  SlotArray<RcDeletedObjectMemory> FDeletedObjects;
  SlotArray<RcDeletedPropMemory> FDeletedProps;
  SlotArray<RcDeletedPropMemory> FDeletedShortProps;
  SlotArray<RcDeletedTableRowMemory> FDeletedTableRows;
};

}  // namespace objectlist
