// TUniversalList: changing values in bulk, adding copies as new objects, and the server update.
#include <vector>

#include "objectlist/core/list_status_scope.h"
#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_list_walk.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/property_list_walks.h"
#include "objectlist/properties/property_object.h"
#include "platform/format.h"

namespace objectlist {

namespace {

// A copied property starts as a new one that no server has seen.
void mark_as_new(TCustomPropertyObject& Property) {
  // Copying brings along the server state of the source, so each of these values is overwritten.
  Property.SetPropServerInfo(siNone);
  Property.SetStatus_Deleted(false);
  Property.SetStatus_Changed(true);
  Property.SetStatus_New(true);
  Property.SetUpdateNr(0);
  Property.SetLastUpdate(kEmptyTimeStamp);
}

// Deletes the entries the server refused (siError) and resets the status of the others.
template <typename List>
void keep_accepted_entries(List* list) {
  // Objects without properties have no list at all.
  if (!list) return;
  // Runs backwards because Delete closes the gap: when entry 1 of 0 to 2 goes, the old entry 2
  // moves to 1, which has already been handled.
  for (int32_t i = list->GetCount() - 1; i >= 0; --i) {
    if (list->Get(i)->GetPropServerInfo() == siError)
      list->Delete(i, true);
    else
      list->Get(i)->ResetStatus(false, false);
  }
}

// Reports and returns; the callers then go on with the next item.
void report_skipped(const char* Text, const TUniversalObject& Item) {
  ReportValueMessage(platform::Format(Text, {Item.GetName()}), mtError);
}

}  // namespace

// --- Find and replace ---

bool TUniversalList::FindAndReplace_TypID(int32_t OldTypID_, int32_t NewTypID_,
                                          bool SetStatus_Changed) {
  if (OldTypID_ == NewTypID_) return false;
  TUniversalObject* found = SearchObjectByTypID(OldTypID_, false);
  if (!found) return false;
  // Written to the field because SetTypID would mark the object as changed even when the caller
  // asked for no mark.
  found->FTypID = NewTypID_;
  if (SetStatus_Changed) found->SetStatus_Changed(true);
  return true;
}

bool TUniversalList::FindAndReplace_ObjectID(int32_t OldID_, int32_t NewID_, uint8_t OldID2_,
                                             uint8_t NewID2_, bool SetStatus_Changed) {
  // The two ID parts form one key, so a replacement that changes either of them counts.
  if (OldID_ == NewID_ && OldID2_ == NewID2_) return false;
  TUniversalObject* found = SearchObjectByID(OldID_, OldID2_, false);
  if (!found) return false;
  // The children keep their stored parent ID; FindAndReplace_ParentID is the pass that changes
  // those.
  found->FID = NewID_;
  found->FID2 = NewID2_;
  if (SetStatus_Changed) found->SetStatus_Changed(true);
  return true;
}

bool TUniversalList::FindAndReplace_ZuordnungNr(int32_t OldZuordnungNr_, int32_t NewZuordnungNr_,
                                                bool SetStatus_Changed) {
  // Equal old and new numbers are not turned away here: a match then returns true and can set the
  // mark.
  TUniversalObject* found = SearchObjectByZuordnungNr(OldZuordnungNr_, false);
  if (!found) return false;
  found->FZuordnungNr = NewZuordnungNr_;
  if (SetStatus_Changed) found->SetStatus_Changed(true);
  return true;
}

bool TUniversalList::FindAndReplace_ShortPropID(int32_t TypID_, int32_t OldPropID_,
                                                int32_t NewPropID_, bool SetStatus_Changed,
                                                bool UseTypID) {
  if (OldPropID_ == NewPropID_) return false;
  TPropertyObject_Short* found = SearchShortPropertyByID(TypID_, OldPropID_, false, UseTypID);
  if (!found) return false;
  // The ID goes through the property's setter and not into a field, so the helper is given
  // SetStatus_Changed to decide about the mark.
  return replace_keeping_mark(*found, SetStatus_Changed, [&] {
    found->SetID(NewPropID_);
    return true;
  });
}

bool TUniversalList::FindAndReplace_SortOrder(int32_t TypID_, int32_t OldSortOrder_,
                                              int32_t NewSortOrder_, bool SetStatus_Changed) {
  bool replaced = false;
  // Looks at this level without descending, and changes each object that matches both type and
  // sort order.
  for (int32_t i = 0; i < GetCount(); ++i) {
    TUniversalObject* item = FItems.get(i);
    if (item->FTypID != TypID_ || item->FSortOrder != OldSortOrder_) continue;
    item->FSortOrder = NewSortOrder_;
    if (SetStatus_Changed) item->SetStatus_Changed(true);
    replaced = true;
  }
  return replaced;
}

bool TUniversalList::FindAndReplace_ParentID(int32_t OldParentID_, uint8_t OldParentID2_,
                                             int32_t NewParentID_, uint8_t NewParentID2_,
                                             bool SetStatus_Changed, bool StopAfterFirstObject) {
  bool replaced = false;
  // The value returned by the lambda tells the walk whether to stop: false goes on after a
  // mismatch, and a hit stops if StopAfterFirstObject is set.
  walk(*this, false, [&](const TUniversalList&, int32_t, TUniversalObject* o) {
    if (o->FParentID != OldParentID_ || o->FParentID2 != OldParentID2_) return false;
    o->FParentID = NewParentID_;
    o->FParentID2 = NewParentID2_;
    if (SetStatus_Changed) o->SetStatus_Changed(true);
    replaced = true;
    return StopAfterFirstObject;
  });
  return replaced;
}

bool TUniversalList::FindAndReplace_UnitDefID(int32_t OldUnitDefID_, int32_t NewUnitDefID_,
                                              bool SetStatus_Changed,
                                              bool EditOnlyNotServerSavedProps) {
  // Collected with |=, which calls the right side even when replaced is already true. A
  // short-circuiting || would skip the remaining objects after the first hit.
  bool replaced = false;
  for_each_object(*this, false, [&](TUniversalObject* o) {
    if (o->GetProps())
      replaced |= o->GetProps()->FindAndReplace_UnitDefID(
          OldUnitDefID_, NewUnitDefID_, SetStatus_Changed, EditOnlyNotServerSavedProps);
  });
  return replaced;
}

bool TUniversalList::FindAndReplace_ChooseID(int32_t OldChooseObjectID_, int32_t NewChooseObjectID_,
                                             bool SetStatus_Changed) {
  bool replaced = false;
  for_each_object(*this, false, [&](TUniversalObject* o) {
    // Only the full properties are searched here; the short values are left alone.
    if (o->GetProps())
      replaced |= o->GetProps()->FindAndReplace_ChooseID(OldChooseObjectID_, NewChooseObjectID_,
                                                         SetStatus_Changed);
  });
  return replaced;
}

bool TUniversalList::FindAndReplace_ChooseRowIDValues(int32_t ChooseID_, int32_t TableID_,
                                                      int32_t OldRowID_, int32_t NewRowID_,
                                                      bool SetStatus_Changed,
                                                      TUniversalList* TypList,
                                                      bool EditOnlyNotServerSavedProps) {
  bool replaced = false;
  for_each_object(*this, false, [&](TUniversalObject* o) {
    if (o->GetProps())
      replaced |= o->GetProps()->FindAndReplace_ChooseRowIDValues(ChooseID_, TableID_, OldRowID_,
                                                                  NewRowID_, SetStatus_Changed,
                                                                  EditOnlyNotServerSavedProps);
    // The short values additionally get TypList, which the full properties do not need for this
    // call. An object may have either list, both or none, so each is tested by itself.
    if (o->GetShortProps())
      replaced |= o->GetShortProps()->FindAndReplace_ChooseRowIDValues(
          ChooseID_, TableID_, OldRowID_, NewRowID_, SetStatus_Changed, TypList,
          EditOnlyNotServerSavedProps);
  });
  return replaced;
}

bool TUniversalList::FindAndReplace_DocumentID(uint8_t LinkTyp_, int32_t OldDocumentID_,
                                               int32_t NewDocumentID_, int32_t OldDocumentID2_,
                                               int32_t NewDocumentID2_, bool SetStatus_Changed,
                                               bool EditOnlyNotServerSavedProps_) {
  bool replaced = false;
  for_each_object(*this, false, [&](TUniversalObject* o) {
    if (o->GetProps())
      replaced |= o->GetProps()->FindAndReplace_DocumentID(
          LinkTyp_, OldDocumentID_, NewDocumentID_, OldDocumentID2_, NewDocumentID2_,
          SetStatus_Changed, EditOnlyNotServerSavedProps_);
    // The same replacement has a different name on the short list, where it takes the same
    // arguments.
    if (o->GetShortProps())
      replaced |= o->GetShortProps()->FindAndReplace_LinkDocumentID(
          LinkTyp_, OldDocumentID_, NewDocumentID_, OldDocumentID2_, NewDocumentID2_,
          SetStatus_Changed, EditOnlyNotServerSavedProps_);
  });
  return replaced;
}

namespace {

// Runs Convert on the full property list of every object of List's whole top tree.
bool convert_top_tree(TUniversalList& List, bool (TPropertyList::*Convert)()) {
  bool changed = false;
  // Starts at the first object of the top list and follows GetNext depth first, so objects outside
  // this list's own subtree are converted too.
  for (TUniversalObject* o = List.TopItem(); o; o = o->GetNext())
    if (o->GetProps()) changed |= (o->GetProps()->*Convert)();
  return changed;
}

}  // namespace

// May be called on any list of a tree with the same effect, because the conversion begins at the
// top.
bool TUniversalList::ConvertPropertyKind_ImagesToStreams() {
  return convert_top_tree(*this, &TPropertyList::ConvertPropertyKind_ImagesToStreams);
}

bool TUniversalList::ConvertPropertyKind_StreamsToImages() {
  return convert_top_tree(*this, &TPropertyList::ConvertPropertyKind_StreamsToImages);
}

bool TUniversalList::FindAndReplace_GraphicLink_ID(uint8_t GraphicTyp, int32_t OldID, int32_t NewID,
                                                   bool SetStatus_Changed,
                                                   bool EditOnlyNotServerSavedProps) {
  bool replaced = false;
  // Passing false for the one-level argument takes in the child lists, so the link is replaced in
  // the whole subtree.
  for_each_object(*this, false, [&](TUniversalObject* o) {
    if (o->GetProps())
      replaced |= o->GetProps()->FindAndReplace_GraphicLink_ID(
          GraphicTyp, OldID, NewID, SetStatus_Changed, EditOnlyNotServerSavedProps);
    if (o->GetShortProps())
      replaced |= o->GetShortProps()->FindAndReplace_GraphicLink_ID(
          GraphicTyp, OldID, NewID, SetStatus_Changed, EditOnlyNotServerSavedProps);
  });
  return replaced;
}

// --- Adding copies as new objects ---

void TUniversalList::AddAsNewItems(TUniversalList* ItemList_, bool WithProperties_,
                                   bool WithChildLists_, bool AutoID_, bool PropertyAutoID_,
                                   bool NameNichtMehrfach_, bool PropertyID_Unveraendert_,
                                   const TAddAsNewItemsProgress& Progress,
                                   TUniversalList* MainTopList) {
  if (!ItemList_ || ItemList_->GetCount() == 0) return;
  // Free IDs are drawn from one list for the whole copy. The recursion below hands the same list
  // on, so copied children are numbered against the main tree and not against their own small
  // level.
  TUniversalList* id_source = MainTopList ? MainTopList : TopList();
  // The sources are taken first: the list may be asked to copy its own items.
  std::vector<TUniversalObject*> sources;
  for (int32_t i = 0; i < ItemList_->GetCount(); ++i) sources.push_back(ItemList_->Get(i));
  // This saves repeated growth and nothing depends on it, since append makes its own room for each
  // item.
  ReserveCapacity(static_cast<int32_t>(sources.size()));
  // The copies take this bit from the object they are placed under, not from their source. In the
  // recursion that object is the copy made one level up, so the value passes down the tree.
  const bool owner_bit = FParentObject && FParentObject->GetObjectStatusBit(0);

  for (TUniversalObject* source : sources) {
    if (Progress) Progress("Bearbeite: " + source->GetName());
    int32_t id = 0;
    uint8_t id2 = 0;
    // Found before the copy exists in the list, because CopyItem brings the source's ID with it.
    // Without AutoID_ the copy keeps that ID.
    if (AutoID_) id_source->FindNextFreeID(id, id2);
    // Asked before the copy joins the list, which would otherwise always hold the name.
    const std::string name = NameNichtMehrfach_
                                 ? FindName_AlsEindeutig(source->GetName(), false, false, false)
                                 : source->GetName();
    // Properties and children are left out here and added one by one further down, where each of
    // them can be marked as new. The references come along with the copy.
    TUniversalObject* copy = CopyItem(source, false, false, 0);
    // A failed copy was already reported, and the remaining sources are still tried.
    if (!copy) continue;
    if (AutoID_) {
      copy->FID = id;
      copy->FID2 = id2;
    }
    if (name != copy->GetName()) copy->SetName(name);
    // The copied parent IDs still point to the parent of the source.
    copy->FParentID = GetParentID();
    copy->FParentID2 = GetParentID2();
    copy->SetServerInfo(siNone);
    // The reset comes after SetName and before SetStatus_Changed: it clears the marks taken over
    // from the source and the one for the name, and the copy is left as plainly changed. The other
    // way round it would wipe the changed mark.
    copy->ResetStatus(false);
    copy->SetStatus_Changed(true);
    copy->SetProperties_Loaded(true);
    copy->SetObjectStatusBit(0, owner_bit);
    copy->SetUpdateNr(0);
    copy->SetLastUpdate(kEmptyTimeStamp);

    if (WithProperties_) {
      if (source->HasObjectProps()) {
        TPropertyList* props = copy->PreparePropertyList();
        for (int32_t i = 0; i < source->GetProps()->GetCount(); ++i) {
          // Asked before the property is added, so the copy's own ID does not take part in the
          // search. Without PropertyAutoID_ the new ID is 0, and it is used only if the IDs are
          // not to be kept.
          const int32_t new_id = PropertyAutoID_ ? props->FindNextFreeID(-1) : 0;
          TPropertyObject* property = props->CopyItem(source->GetProps()->Get(i));
          if (!property) continue;
          if (!PropertyID_Unveraendert_) property->SetID(new_id);
          // Comes last so that the final state does not depend on marks set by SetID.
          mark_as_new(*property);
        }
      }
      if (source->HasObjectShortProps()) {
        // Short values keep their IDs whatever the ID options say; only their state is set back to
        // new.
        TPropertyList_Short* values = copy->PreparePropertyListShort();
        for (int32_t i = 0; i < source->GetShortProps()->GetCount(); ++i)
          if (TPropertyObject_Short* value = values->CopyItem(source->GetShortProps()->Get(i)))
            mark_as_new(*value);
      }
    }
    // The copy's own child list does the same work one level down, with the same options, until a
    // source has no children.
    if (WithChildLists_ && source->HasObjectChilds())
      copy->PrepareChildList()->AddAsNewItems(
          source->GetChildList(), WithProperties_, WithChildLists_, AutoID_, PropertyAutoID_,
          NameNichtMehrfach_, PropertyID_Unveraendert_, Progress, id_source);
  }
}

// --- Server update ---

namespace {

// Gives the position of the object that Item stands for: matched by the ID pair for objects, or by
// type ID for types, where the first match wins. -1 means that it has to be added.
int32_t index_on_level(const TUniversalList& List, const TUniversalObject& Item, bool IsTypObject) {
  if (!IsTypObject) return List.IndexOfID(Item.GetID(), Item.GetID2());
  for (int32_t i = 0; i < List.GetCount(); ++i)
    if (List.Get(i)->GetTypID() == Item.GetTypID()) return i;
  return -1;
}

}  // namespace

TUniversalObject* TUniversalList::AddOrUpdate(TUniversalObject* Item, bool WithProperties,
                                              bool IsTypObject, bool DoResetStatus) {
  if (!Item) return nullptr;
  const int32_t index = index_on_level(*this, *Item, IsTypObject);
  TUniversalObject* target = nullptr;
  if (index >= 0) {
    target = FItems.get(index);
    // The children of Item are not copied, neither here nor for a new object; this method handles
    // one object at a time.
    target->Assign(Item, WithProperties, false, 0);
  } else {
    target = CopyItem(Item, WithProperties, false, 0);
  }
  // Assign takes over the status of Item, so the reset has to follow it. Without DoResetStatus the
  // target shows the marks of its source.
  if (target && DoResetStatus) target->ResetStatus(WithProperties);
  return target;
}

TUniversalObject* TUniversalList::AddOrUpdate_WithTime(
    TUniversalObject* Item, bool WithProperties, bool UseLastUpdateTimeProperties,
    bool UseLastUpdateTimeTables, bool IsTypObject, bool& NewObjectCreated, bool& ListObjectChanged,
    bool AssignImageIndex, bool& ImageIndexChanged, bool& OnlySecurityChanged,
    TUniversalObject* SearchedObjectToUpdate, bool TestOnlyLastUpdate) {
  // All four results are set before the first return, so the caller can read them even when null
  // comes back.
  NewObjectCreated = false;
  ListObjectChanged = false;
  ImageIndexChanged = false;
  OnlySecurityChanged = false;
  if (!Item) return nullptr;
  // A caller that already knows the object saves the search; it is then updated whether or not it
  // stands on this level.
  TUniversalObject* target = SearchedObjectToUpdate;
  if (!target) {
    const int32_t index = index_on_level(*this, *Item, IsTypObject);
    if (index >= 0) target = FItems.get(index);
  }
  if (target) {
    // Remembered before the update, because afterwards a comparison is the only way to tell
    // whether the image index changed.
    const uint16_t image_index = target->GetImageIndex();
    target->Assign_OnlyNewerData(Item, WithProperties, UseLastUpdateTimeProperties,
                                 UseLastUpdateTimeTables, true, false, AssignImageIndex,
                                 ListObjectChanged, TestOnlyLastUpdate, OnlySecurityChanged);
    ImageIndexChanged = target->GetImageIndex() != image_index;
    return target;
  }
  // With no object to compare against, no time stamps are weighed and Item is copied whole.
  target = CopyItem(Item, WithProperties, false, 0);
  if (!target) return nullptr;
  // The copy still holds what the server refused. Those entries are dropped, while the references
  // are merely reset.
  keep_accepted_entries(target->GetProps());
  keep_accepted_entries(target->GetShortProps());
  if (target->GetRefs()) target->GetRefs()->ResetStatus();
  target->ResetStatus(false);
  NewObjectCreated = true;
  ListObjectChanged = true;
  return target;
}

void TUniversalList::Update_WithOtherList(TUniversalList* OtherList, bool IsTypList,
                                          bool AcceptIDValue_0, bool AcceptTypIDValue_0,
                                          bool SearchParentObject) {
  if (!OtherList || OtherList->GetCount() == 0) return;
  // Holds the updating status until the method is left, across each continue in the loop.
  ListStatusScope status(FListStatus, lsUpdating);
  // The search position is kept in OtherList itself, so no other search of this kind may run on
  // that list until the loop ends.
  OtherList->InitializeSearchNext(stAll, orNormal);
  while (TUniversalObject* item = OtherList->GetNextObject()) {
    if (IsTypList) {
      // A type is found again by its type ID. With 0, unrelated types would all match each other
      // and overwrite one another, so they are skipped unless the caller allows it.
      if (item->GetTypID() == 0 && !AcceptTypIDValue_0) {
        report_skipped(
            "Typ >%s< wird nicht übernommen, da TypID=0! (Keine eindeutige Zuordnung möglich)",
            *item);
        continue;
      }
      // Types go into the top list, whichever list of the tree the update was called on.
      TopList()->AddOrUpdate(item, true, true, true);
      continue;
    }
    if (item->GetID() == 0 && !AcceptIDValue_0) {
      report_skipped(
          "Objekt >%s< wird nicht übernommen, da ID=0! (Keine eindeutige Zuordnung möglich)",
          *item);
      continue;
    }
    if (item->GetTypID() == 0 && !AcceptTypIDValue_0) {
      report_skipped(
          "Objekt >%s< wird nicht übernommen, da TypID=0! (Keine eindeutige Zuordnung möglich)",
          *item);
      continue;
    }
    // Without SearchParentObject each item goes straight into this list. With it, an item with
    // parent ID 7 goes into the children of object 7 if that is found, and into the top list if it
    // is not or if the parent ID is 0. Parents should therefore come before their children in
    // OtherList.
    TUniversalList* target = this;
    if (SearchParentObject) {
      target = TopList();
      if (item->GetParentID() != 0)
        if (TUniversalObject* parent =
                target->SearchObjectByID(item->GetParentID(), item->GetParentID2(), false))
          target = parent->PrepareChildList();
    }
    // Matched by ID, with properties, and with the status reset, so data from the other list does
    // not show up as a local change.
    target->AddOrUpdate(item, true, false, true);
  }
}

void TUniversalList::UpdateImageIndex_WithTypList(TUniversalList* TypList_, bool OnlyOneLevel) {
  if (!TypList_) return;
  for_each_object(*this, OnlyOneLevel, [&](TUniversalObject* o) {
    const TUniversalObject* type = TypList_->SearchObjectByTypID(o->GetTypID(), false);
    // An object whose type is not in TypList_ falls back to index 0 instead of keeping an old one.
    // Neither of the two setters marks the object as changed, so refreshing the images causes
    // nothing to be saved.
    o->SetImageIndex(type ? type->GetImageIndex() : 0);
    o->SetSelectedIndex(type ? type->GetSelectedIndex() : 0);
  });
}

}  // namespace objectlist
