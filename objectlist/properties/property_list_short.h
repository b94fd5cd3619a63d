#pragma once
// TPropertyList_Short: the short properties (values) of one universal object, addressed by
// property id; a second instance holds the object's references. It owns its values: Clear, the
// destructor and Delete with DoFree free them; Add and Insert take over the value passed in.

#include <cstdint>
#include <memory>
#include <string>

#include "objectlist/core/owned_slots.h"
#include "objectlist/core/unilist_fwd.h"
#include "objectlist/core/unilist_types.h"
#include "objectlist/properties/id_position_index.h"

namespace platform {
class TStream;
}

namespace objectlist {

class TIntegerList;

class TPropertyList_Short {
 public:
  explicit TPropertyList_Short(TUniversalObject* ParentObject_ = nullptr);
  virtual ~TPropertyList_Short();
  TPropertyList_Short(const TPropertyList_Short&) = delete;
  TPropertyList_Short& operator=(const TPropertyList_Short&) = delete;

  // Frees every value, then ClearListOnly.
  void Clear();
  // Count 0 without freeing; keeps the smaller of 4 and capacity - 1 slots.
  void ClearListOnly();

  int32_t GetCount() const { return FItems.count(); }
  int32_t GetCapacity() const { return FItems.capacity(); }
  TUniversalObject* GetParentObject() const { return FParentObject; }
  void SetParentObject(TUniversalObject* Value) { FParentObject = Value; }
  // A definition list the list only stores.
  TPropertyList* GetSourcePropertyList() const { return FSourcePropertyList; }
  void SetSourcePropertyList(TPropertyList* Value) { FSourcePropertyList = Value; }

  // --- Virtual operations; a table row overrides them. ---
  // Size estimate of the list block: 6 plus the values' estimates.
  virtual int32_t GetSaveSize() const;
  // Clear, then a copy of every value of Source (each copy's status reset with DoResetStatus).
  virtual void Assign(const TPropertyList_Short* Source, bool DoResetStatus);
  // Resets the status of every value.
  virtual void ResetStatus();
  virtual bool HasListChanges(TSearchTyp SearchTyp) const;
  virtual bool HasListServerInfo(TServerInfos ServerInfos_) const;
  // The list block: marker 9, the count, every value, marker 10.
  virtual void SaveTo_MemoryStream(platform::TStream& mStream, int32_t Version) const;
  // Reads the block behind its marker 9, appending the values; kind 26 is stepped over. A
  // failure empties the list and is reported by the load/save rule (stream_format.h).
  virtual void LoadFrom_MemoryStream(platform::TStream& mStream, int32_t Version);

  // --- Creation, filling and removal. ---
  // A value of the kind's short class for SourceProperty_ (its id, 0 without one); nullptr for
  // kinds without class and for a creation that failed (reported by the load/save rule).
  TPropertyObject_Short* NewItem(TPropertyObject* SourceProperty_, TPropertyKind PK_);
  // A copy made by the kind's Assign; its SourceProperty is ItemToCopy's when that is a
  // definition.
  TPropertyObject_Short* CopyItem(const TPropertyObject_Short* ItemToCopy);
  // Appends and takes over the value itself. When the slots cannot grow, "Nicht genügend
  // Speicher im System vorhanden!" is shown whatever the switches say, and nullptr answered.
  TPropertyObject_Short* Add(TPropertyObject_Short* Item_);
  // Takes over the value and puts it at Index (0 to Count); false for nullptr.
  bool Insert(TPropertyObject_Short* Item_, int32_t Index);
  // Destination's Assign(Source), then its status reset with DoResetStatus.
  static void Assign(TPropertyObject_Short& Destination, const TPropertyObject_Short& Source,
                     bool DoResetStatus);
  bool Delete(int32_t Index, bool DoFree);
  // The index the value had, or -1. Remove_ByID always frees.
  int32_t Remove_ByProperty(TPropertyObject_Short* Item, bool DoFree);
  int32_t Remove_ByID(int32_t ID_);
  void Move(int32_t CurIndex, int32_t NewIndex);
  bool Exchange(int32_t Index1, int32_t Index2);
  TPropertyObject_Short* Get(int32_t Index) const;
  // Replaces the slot: the old value passes to the caller, the new one to the list.
  void Put(int32_t Index, TPropertyObject_Short* Item);
  // A failure to grow is raised as EUniListReadError when errors are exceptions.
  bool ReserveCapacity(int32_t NewItemCount_ToReserve);
  void ResetCapacity();
  void CustomSort(const TShortPropCustomSortProcEx& ShortPropCustomSortProcEx, int32_t Param);

  // --- Search and evaluation. ---
  int32_t IndexOfProperty(const TCustomPropertyObject* Item) const;
  int32_t IndexOfID(int32_t ID_) const;
  TPropertyObject_Short* SearchProperty(int32_t ID_) const;
  // True when both lists hold, position by position, values of the same kind that compare 0;
  // false for an empty list, a nullptr Source or different counts.
  bool CompareListValues(const TPropertyList_Short* Source) const;
  // The number of values equal to SearchedValue's within its family (texts, integers, reals,
  // dates, times, Booleans); other kinds never count.
  int32_t CountOfExistingValues(TPropertyObject_Short* SearchedValue) const;
  // When the value with that id is an integer, real, date or time value beyond ValueToCalc, it
  // is stored there and the answer is true.
  bool CalcMaxValue(int32_t PropertyID, double& ValueToCalc) const;
  bool CalcMinValue(int32_t PropertyID, double& ValueToCalc) const;
  double MaxItemDate() const;  // at least 0
  // Whether the value with id PropID is shown, by the condition definitions in
  // SourcePropertyList and the condition values of this list.
  bool IsShortPropertyToView_ByCondition(int32_t PropID,
                                         const TPropertyList* SourcePropertyList) const;

  // --- Graphic links (pkGraphicLink), called CAD constructions by the callers. ---
  // The number of graphic links, only those of that type unless GraphicTyp_ is 0.
  int32_t CADConstructionCount(uint8_t GraphicTyp_) const;
  TPropertyObject_Short* SearchConstruction(int32_t ConstructionID_, int32_t ZeichnungsID_) const;
  TPropertyObject_Short* SearchConstructionByList(const TIntegerList* ConstructionIDList_,
                                                  int32_t ZeichnungsID_) const;
  TPropertyObject_Short* GetFirstGraphicLink(int32_t ZeichnungsID_) const;
  // Fills Destination with this list's graphic links themselves (not copies), by ascending
  // Priority, equal priorities in list order; answers their number, -1 for a nullptr
  // Destination. Destination's former entries are handed back, not freed: they are borrowed
  // values from an earlier call. The caller empties Destination with ClearListOnly before it
  // frees it.
  int32_t GetSortedCADConstructionList(TPropertyList_Short* Destination);

  // --- Linking and renumbering. ---
  // Ties the values to the definitions of their type object. A value that no longer fits is
  // offered for deletion (Yes/No) only while value messages are on; otherwise it stays.
  void ReferenzUpdate(TPropertyList* ObjectTyp_PropertyList);
  // Sets ValueTest_BySourceProperty of every number, date, time and cardinal value.
  void SetNumberValueTest_BySourceProperty(bool NewValue);
  bool FindAndReplacePropertyID(int32_t OldID, int32_t NewID, bool SetStatus_Changed);
  bool FindAndReplace_GraphicLinkPropertyPageID(int32_t OldPageID, int32_t NewPageID,
                                                bool SetStatus_Changed);
  bool FindAndReplace_GraphicLink_ID(uint8_t _GraphicTyp, int32_t _OldID, int32_t _NewID,
                                     bool SetStatus_Changed, bool EditOnlyNotServerSavedProps);
  bool FindAndReplace_ConstructionIDs(int32_t ZeichnungsID_, int32_t _OldConstrID,
                                      int32_t _NewConstrID, bool SetStatus_Changed,
                                      bool EditOnlyNotServerSavedProps);

  // Link values (also in table rows) to that document get the new ids; a link of a type above
  // 1 whose new id is 0 loses its text, which marks it changed. EditOnlyNotServerSavedProps
  // leaves values that are not new alone.
  bool FindAndReplace_LinkDocumentID(uint8_t LinkTyp_, int32_t OldDocumentID_,
                                     int32_t NewDocumentID_, int32_t OldDocumentID2_,
                                     int32_t NewDocumentID2_, bool SetStatus_Changed,
                                     bool EditOnlyNotServerSavedProps);
  // In the chosen ids of the choice values of that choice object (also in table rows),
  // OldRowID_ becomes NewRowID_. A choice value without definition is first linked through the
  // type object of its object's type in TypList; one that cannot be linked is skipped. TableID_
  // takes no part in the match.
  bool FindAndReplace_ChooseRowIDValues(int32_t ChooseID_, int32_t TableID_, int32_t OldRowID_,
                                        int32_t NewRowID_, bool SetStatus_Changed,
                                        TUniversalList* TypList, bool EditOnlyNotServerSavedProps);

  // --- Change state and enumeration. ---
  // Appends to Destination a copy of every value with changes of that kind; each copy's
  // SourceProperty is its original, its server answer siNone unless siOverWriteNewerVersion.
  void GetListWithChanges(TPropertyList_Short& Destination, TSearchTyp SearchTyp) const;
  void EnumItems(const TUniEnumProc& UniEnumProc, std::string* UniTxt);

 protected:
  // Frees the values and then copies Source's, as Assign does.
  void assign_values(const TPropertyList_Short* Source, bool DoResetStatus);
  // The block from the count to marker 10, without the failure handling.
  void read_values(platform::TStream& mStream, int32_t Version);

 private:
  TPropertyObject_Short* create_item_of_kind(TPropertyKind Kind, TPropertyObject* SourceProperty_);
  // Makes room for one more value; false (reported) when the slots cannot grow.
  bool grow_for_one();
  // Shows the question through the hook when value messages are on; true on Yes.
  bool ask_to_delete(const std::string& Question) const;
  // Prepares the id index for the values held now (see IdPositionIndex::prepare_now).
  void prepare_id_index();

  OwnedSlots<TPropertyObject_Short> FItems;      // holds the count and the capacity
  TUniversalObject* FParentObject;               // not owned
  TPropertyList* FSourcePropertyList = nullptr;  // not owned

  // Look-ups by id; dropped by every member that changes the slots.
  mutable IdPositionIndex FIdIndex;
};

// True when both values belong to one family (texts, integer kinds, real kinds, dates, times,
// Booleans) and hold equal values; the rule by which values are counted as equal.
bool HoldsEqualValue(TPropertyObject_Short* Value, TPropertyObject_Short* SearchedValue);

}  // namespace objectlist
