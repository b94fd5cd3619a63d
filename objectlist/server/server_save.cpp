// Save objects and save lists: construction, the memories, save copies and the id-change
// callbacks.
#include "objectlist/server/server_save.h"

#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/universal_list_walk.h"

namespace objectlist {

namespace {

// The record at Index, or an empty record after the index error.
template <typename Record>
Record record_at(const SlotArray<Record>& Memory, int32_t Index) {
  if (!CheckListIndex(Index, Memory.count() - 1)) return Record{};
  return Memory[Index];
}

}  // namespace

// --- TUniversalSaveObject ---

TUniversalSaveObject::TUniversalSaveObject(int32_t ID_, uint8_t ID2_, int32_t TypID_,
                                           int32_t ParentID_, uint8_t ParentID2_,
                                           const std::string& Name_, TUniversalList* ParentList_)
    : TUniversalObject(ID_, ID2_, TypID_, ParentID_, ParentID2_, Name_, ParentList_) {}

TUniversalSaveList* TUniversalSaveObject::PrepareSaveChildList() {
  if (!GetChildList()) adopt_child_list(std::make_unique<TUniversalSaveList>(this));
  return dynamic_cast<TUniversalSaveList*>(GetChildList());
}

// --- TUniversalSaveList ---

TUniversalSaveList::TUniversalSaveList(TUniversalObject* ParentObject_)
    : TUniversalList(ParentObject_) {}

TUniversalSaveList::~TUniversalSaveList() {
  ClearMemory();
}

void TUniversalSaveList::ClearMemory() {
  FSavedNewObjects.clear(0);
  FSavedNewProps.clear(0);
  FSavedNewShortProps.clear(0);
  FSavedNewTableRows.clear(0);
  FSavedNewTableCols.clear(0);
  FDeletedObjects.clear(0);
  FDeletedProps.clear(0);
  FDeletedShortProps.clear(0);
  FDeletedTableRows.clear(0);
}

RcSavedNewObjectMemory TUniversalSaveList::GetSavedNewObject(int32_t Index) const {
  return record_at(FSavedNewObjects, Index);
}
RcSavedNewPropMemory TUniversalSaveList::GetSavedNewProps(int32_t Index) const {
  return record_at(FSavedNewProps, Index);
}
RcSavedNewPropMemory TUniversalSaveList::GetSavedNewShortProps(int32_t Index) const {
  return record_at(FSavedNewShortProps, Index);
}
RcSavedNewTableRowMemory TUniversalSaveList::GetSavedNewTableRows(int32_t Index) const {
  return record_at(FSavedNewTableRows, Index);
}
RcSavedNewTableColMemory TUniversalSaveList::GetSavedNewTableCol(int32_t Index) const {
  return record_at(FSavedNewTableCols, Index);
}
RcDeletedObjectMemory TUniversalSaveList::GetDeletedObject(int32_t Index) const {
  return record_at(FDeletedObjects, Index);
}
RcDeletedPropMemory TUniversalSaveList::GetDeletedProps(int32_t Index) const {
  return record_at(FDeletedProps, Index);
}
RcDeletedPropMemory TUniversalSaveList::GetDeletedShortProps(int32_t Index) const {
  return record_at(FDeletedShortProps, Index);
}
RcDeletedTableRowMemory TUniversalSaveList::GetDeletedTableRows(int32_t Index) const {
  return record_at(FDeletedTableRows, Index);
}

TUniversalSaveObject* TUniversalSaveList::CopySaveItem(TUniversalObject* ItemToCopy,
                                                       bool CopyProperties, bool CopyChildLists) {
  if (!ItemToCopy) return nullptr;
  auto copy = std::make_unique<TUniversalSaveObject>(ItemToCopy->GetID(), ItemToCopy->GetID2(),
                                                     ItemToCopy->GetTypID(), GetParentID(),
                                                     GetParentID2(), "", this);
  copy->Assign(ItemToCopy, CopyProperties, CopyChildLists, 0);
  copy->SetSourceObject(ItemToCopy);
  if (!Add(copy.get(), true)) return nullptr;  // reported; the copy is freed here
  return copy.release();
}

// --- Id-change callbacks ---

void TUniversalSaveList::AfterObjectIDChangeUpdate(int32_t ObjectArt, bool IsTypObject,
                                                   const TAfterIDChangeProc& AfterIDChangeProc) {
  if (!AfterIDChangeProc) return;
  for_each_record(FSavedNewObjects, [&](const RcSavedNewObjectMemory& r) {
    if (IsTypObject)
      AfterIDChangeProc(ObjectArt, r.OldTypID, r.NewTypID, 0, 0, 0, 0, 0, 0);
    else
      AfterIDChangeProc(ObjectArt, r.OldID, r.NewID, r.OldID2, static_cast<uint8_t>(r.NewID2), 0, 0,
                        0, 0);
  });
}

void TUniversalSaveList::AfterPropIDChangeUpdate(int32_t ObjectArt, bool IsTypObject,
                                                 TUniversalList* SourceObjectList,
                                                 const TAfterIDChangeProc& AfterIDChangeProc) {
  if (!AfterIDChangeProc) return;
  for_each_record(FSavedNewProps, [&](const RcSavedNewPropMemory& r) {
    if (IsTypObject) {
      AfterIDChangeProc(ObjectArt, r.TypID, r.TypID, 0, 0, r.OldPropID, r.NewPropID, 0, 0);
      return;
    }
    if (!SourceObjectList) return;
    for_each_object(*SourceObjectList, false, [&](TUniversalObject* o) {
      if (o->GetTypID() == r.TypID)
        AfterIDChangeProc(ObjectArt, o->GetID(), o->GetID(), o->GetID2(), o->GetID2(), r.OldPropID,
                          r.NewPropID, 0, 0);
    });
  });
}

void TUniversalSaveList::AfterTableColIDChangeUpdate(int32_t ObjectArt, bool IsTypObject,
                                                     const TAfterIDChangeProc& AfterIDChangeProc) {
  if (!AfterIDChangeProc) return;
  for_each_record(FSavedNewTableCols, [&](const RcSavedNewTableColMemory& r) {
    const int32_t id = IsTypObject ? r.TypID : r.ID;
    AfterIDChangeProc(ObjectArt, id, id, 0, 0, r.TablePropID, r.TablePropID, r.OldColID,
                      r.NewColID);
  });
}

void TUniversalSaveList::AfterTableRowIDChangeUpdate(int32_t ObjectArt,
                                                     const TAfterIDChangeProc& AfterIDChangeProc) {
  if (!AfterIDChangeProc) return;
  for_each_record(FSavedNewTableRows, [&](const RcSavedNewTableRowMemory& r) {
    AfterIDChangeProc(ObjectArt, r.ID, r.ID, r.ID2, r.ID2, r.TablePropID, r.TablePropID, r.OldRowID,
                      r.NewRowID);
  });
}

void TUniversalSaveList::AfterZuordnungIDChangeUpdate(int32_t ObjectArt, int32_t ZuordnungTyp,
                                                      const TAfterIDChangeProc& AfterIDChangeProc) {
  if (!AfterIDChangeProc) return;
  for_each_record(FSavedNewObjects, [&](const RcSavedNewObjectMemory& r) {
    AfterIDChangeProc(ObjectArt, r.OldID, r.NewID, r.OldID2, static_cast<uint8_t>(r.NewID2),
                      ZuordnungTyp, ZuordnungTyp, 0, 0);
  });
}

}  // namespace objectlist
