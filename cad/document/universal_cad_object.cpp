// The object-tree node: status, structure, copies and the node-level drawing, measuring and
// window tests.

#include "cad/document/universal_cad_object.h"

#include "cad/document/cad_document.h"
#include "cad/document/universal_cad_list.h"
#include "objectlist/core/unilist_helpers.h"

namespace cad {

using objectlist::GetBitOfByte;
using objectlist::GetBitOfInteger;
using objectlist::SetBitOfByte;
using objectlist::SetBitOfInteger;

namespace {

// The entities of a list, for the list's change notification.
std::vector<TCAD_Entity*> entities_of(const TCAD_EntityList& list) {
  // The pointers are borrowed: the list goes on owning the entities, so the vector must not
  // outlive them.
  std::vector<TCAD_Entity*> entities;
  entities.reserve(static_cast<size_t>(list.Count()));
  for (int32_t i = 0; i < list.Count(); ++i) entities.push_back(list.GetItem(i));
  return entities;
}

}  // namespace

// Only records ParentList_; the node is not added to that list. ParentID_ is stored as given and
// is not checked against the list's parent node.
TUniversalCADObject::TUniversalCADObject(int32_t ID_, uint8_t TypID_, int32_t ParentID_,
                                         const std::string& Name_, TUniversalCADList* ParentList_)
    : FName(Name_), FID(ID_), FParentID(ParentID_), FTypID(TypID_), FParentList(ParentList_) {}

TUniversalCADObject::~TUniversalCADObject() {
  // The document must not keep a freed node as its current one.
  if (TCAD_Document* document = GetCADDocument()) {
    // The document is reached through FParentList, so that list must still exist when the node is
    // freed. A node without a parent list skips this step.
    if (document->GetCurrentFloor() == this) document->SetCurrentFloor(nullptr);
    if (document->GetCurrentGroup() == this) document->SetCurrentGroup(nullptr);
    if (document->GetCurrentConstruction() == this) document->SetCurrentConstruction(nullptr);
  }
  if (FEntities != nullptr) {
    // Emptied first while the node still exists: the list's notifications reach the node.
    FEntities->Clear();
    FEntities.reset();
  }
  // The child list frees its nodes, and each of them runs through this destructor in turn,
  // clearing its own place as the document's current node.
  FChildList.reset();
}

// ---- status ----

bool TUniversalCADObject::GetStatus_Changed() const {
  return GetBitOfByte(FStatusDef, node_status::kChanged);
}

// Setting the bit also sets it on every ancestor: changing a construction marks its group and its
// floor. Clearing it affects this node alone.
void TUniversalCADObject::SetStatus_Changed(bool v) {
  SetBitOfByte(FStatusDef, node_status::kChanged, v);
  if (!v) return;
  // Climbs through the lists' parent objects and writes each ancestor's bit directly, since
  // calling the setter there would start a new climb at every level.
  for (TUniversalCADObject* node = this; node->FParentList != nullptr;) {
    node = node->FParentList->GetParentObject();
    if (node == nullptr) break;
    SetBitOfByte(node->FStatusDef, node_status::kChanged, true);
  }
}

bool TUniversalCADObject::GetStatus_Deleted() const {
  return GetBitOfByte(FStatusDef, node_status::kDeleted);
}

// Touches this node's bit only: neither the children nor the changed status follow.
void TUniversalCADObject::SetStatus_Deleted(bool v) {
  SetBitOfByte(FStatusDef, node_status::kDeleted, v);
}

bool TUniversalCADObject::GetStatus_StandardObject() const {
  return GetBitOfByte(FStatusDef, node_status::kStandardObject);
}

void TUniversalCADObject::SetStatus_StandardObject(bool v) {
  SetBitOfByte(FStatusDef, node_status::kStandardObject, v);
  SetStatus_Changed(true);
}

// A flag of its own in FCustomStatus, independent of the changed bit in FStatusDef. It does not
// climb to the parents, and ResetStatus leaves it alone.
bool TUniversalCADObject::GetChanged() const {
  return GetBitOfInteger(FCustomStatus, 3);
}

void TUniversalCADObject::SetChanged(bool v) {
  SetBitOfInteger(FCustomStatus, 3, v);
}

// Works on this node only; ancestors marked by an earlier change keep their mark, and the
// standard-object bit stays.
void TUniversalCADObject::ResetStatus() {
  SetStatus_Changed(false);
  SetStatus_Deleted(false);
}

// ---- setters that mark the node changed ----

void TUniversalCADObject::SetName(const std::string& v) {
  FName = v;
  SetStatus_Changed(true);
}

void TUniversalCADObject::SetCustomName(const std::string& v) {
  FCustomName = v;
  SetStatus_Changed(true);
}

// The children's parent ids are not adjusted; FindAndReplace_ParentID on a list does that.
void TUniversalCADObject::SetID(int32_t v) {
  FID = v;
  SetStatus_Changed(true);
}

// Changes the number only. The node stays in its list, and ParentNode goes on answering the node
// that owns that list.
void TUniversalCADObject::SetParentID(int32_t v) {
  FParentID = v;
  SetStatus_Changed(true);
}

// Creates no child or entity list for the new type; Initialize_Standard does that from the type
// set at the time.
void TUniversalCADObject::SetTypID(uint8_t v) {
  FTypID = v;
  SetStatus_Changed(true);
}

void TUniversalCADObject::SetVisible(bool v) {
  // Setting the same value again leaves the changed status alone, unlike the setters above, which
  // mark the node every time.
  if (v == FVisible) return;
  FVisible = v;
  SetStatus_Changed(true);
}

void TUniversalCADObject::SetChildList(std::unique_ptr<TUniversalCADList> v) {
  FChildList = std::move(v);
}

// ---- structure ----

CADTreeNode* TUniversalCADObject::ParentNode() const {
  // The parent is found through the list that holds the node, not through FParentID, so the two
  // can differ.
  return FParentList != nullptr ? FParentList->GetParentObject() : nullptr;
}

bool TUniversalCADObject::HasObjectChilds() const {
  return FChildList != nullptr && FChildList->Count() > 0;
}

// Answers null both for a missing and for an empty entity list, so callers need a single test and
// never get an empty list.
TCAD_EntityList* TUniversalCADObject::own_entities() const {
  return FEntities != nullptr && FEntities->Count() > 0 ? FEntities.get() : nullptr;
}

// Below the node's own entities the search goes to any depth and ends at the first node that has
// some; hidden and deleted nodes count.
bool TUniversalCADObject::HasObjectEntities(bool onlyOneLevel) const {
  if (own_entities() != nullptr) return true;
  if (onlyOneLevel || FChildList == nullptr) return false;
  for (int32_t i = 0; i < FChildList->Count(); ++i) {
    if (FChildList->Get(i)->HasObjectEntities(false)) return true;
  }
  return false;
}

TUniversalCADObject* TUniversalCADObject::TopObject() {
  TUniversalCADObject* node = this;
  while (auto* parent = static_cast<TUniversalCADObject*>(node->ParentNode())) node = parent;
  return node;
}

// The node stores no document of its own. Without a parent list it has none, and lists prepared in
// that state are built with a null document.
TCAD_Document* TUniversalCADObject::GetCADDocument() const {
  return FParentList != nullptr ? FParentList->GetCADDocument() : nullptr;
}

void TUniversalCADObject::PrepareChildList() {
  // An existing list is kept with its nodes. A new one takes the document known at this moment.
  if (FChildList == nullptr)
    FChildList = std::make_unique<TUniversalCADList>(this, GetCADDocument());
}

void TUniversalCADObject::PrepareEntityList() {
  if (FEntities != nullptr) return;
  FEntities = std::make_unique<TCAD_EntityList>(GetCADDocument(), eltStandard);
  // Links the list back to the node, which is how its notifications find their way here.
  FEntities->SetParentObject(this);
}

// Floors and groups get a child list, constructions an entity list, other types nothing. A second
// call changes nothing because both Prepare methods keep what is there.
void TUniversalCADObject::Initialize_Standard() {
  switch (FTypID) {
    case tree_node_type::kFloor:
    case tree_node_type::kGroup:
      PrepareChildList();
      break;
    case tree_node_type::kConstruction:
      PrepareEntityList();
      break;
    default:
      break;
  }
}

// The node itself counts as well as its ancestors; one hidden node on the way up is enough for
// false.
bool TUniversalCADObject::Parentsvisible() const {
  for (const CADTreeNode* node = this; node != nullptr; node = node->ParentNode()) {
    if (!node->GetVisible()) return false;
  }
  return true;
}

bool TUniversalCADObject::GetShellFangWithParents() const {
  for (const TUniversalCADObject* node = this; node != nullptr;
       node = static_cast<const TUniversalCADObject*>(node->ParentNode())) {
    if (!node->FShellFang) return false;
  }
  return true;
}

// Builds the name from the inside out: with "/" as delimiter, construction C in group G on floor F
// goes from "C" to "G/C" to "F/G/C".
std::string TUniversalCADObject::NameWithParent(const std::string& DelimiterStr) const {
  std::string result = FName;
  for (auto* node = static_cast<const TUniversalCADObject*>(ParentNode()); node != nullptr;
       node = static_cast<const TUniversalCADObject*>(node->ParentNode())) {
    result = node->FName + DelimiterStr + result;
  }
  return result;
}

void TUniversalCADObject::NotifyEntitiesChanged() {
  // Tests for null rather than using own_entities, so a list that has just become empty is
  // notified too.
  if (FEntities != nullptr) FEntities->EntitiesChanged(entities_of(*FEntities));
  if (FChildList == nullptr) return;
  for (int32_t i = 0; i < FChildList->Count(); ++i) FChildList->Get(i)->NotifyEntitiesChanged();
}

// ---- copies ----

void TUniversalCADObject::Assign(const TUniversalCADObject* Source, bool AssignEntities,
                                 bool AssignChildList) {
  // A node copied onto itself would lose what it is copied from.
  if (Source == nullptr || Source == this) return;
  // The subtree copy is made first: a source inside the node's own subtree is still there
  // while it is read, and a failing entity copy leaves the node as it was.
  std::unique_ptr<TUniversalCADList> children;
  if (AssignChildList && Source->HasObjectChilds()) {
    children = std::make_unique<TUniversalCADList>(this, GetCADDocument());
    for (int32_t i = 0; i < Source->FChildList->Count(); ++i) {
      // The id, type and name passed to NewItem last only until the nested Assign overwrites them
      // with those of the source child. Children are copied with their entities and subtrees even
      // when AssignEntities is false.
      children->NewItem(-88, 88, "Assign_Name")->Assign(Source->FChildList->Get(i), true, true);
    }
  }
  if (AssignEntities) {
    if (Source->own_entities() != nullptr) {
      PrepareEntityList();
      // Frees the entities held only once every entity of Source proved copyable.
      FEntities->assign(Source->FEntities.get());
    } else if (FEntities != nullptr) {
      // A source without entities empties this node's list but keeps the list object. With
      // AssignEntities false the entities held stay untouched.
      FEntities->Clear();
    }
  }

  // The fields are written directly, as the setters would mark this node's ancestors changed. The
  // id is copied as well, so both nodes share it until one is renumbered.
  FName = Source->FName;
  FID = Source->FID;
  FParentID = Source->FParentID;
  FTypID = Source->FTypID;
  FCanMove = Source->FCanMove;
  FVisible = Source->FVisible;
  FStatusDef = Source->FStatusDef;
  FCustomStatus = Source->FCustomStatus;

  if (AssignChildList) {
    // Comes after the last read of Source, because Clear may free Source when it lies in this
    // node's subtree. The old children also go when Source has none.
    if (FChildList != nullptr) FChildList->Clear();
    if (children != nullptr) {
      PrepareChildList();
      for (int32_t i = 0; i < children->Count(); ++i) {
        TUniversalCADObject* child = children->Get(i);
        // Add leaves the parent fields alone, and the temporary list is about to disappear, so the
        // pointer is set by hand.
        child->FParentList = FChildList.get();
        FChildList->Add(child);
      }
      // The nodes now belong to FChildList; without this the temporary list's destructor would
      // free them as well.
      children->ClearListOnly();
    }
  }
}

// ---- drawing, measuring, window tests ----

TSelectDrawStyle TUniversalCADObject::selection_draw_style() const {
  TCAD_Document* document = GetCADDocument();
  if (document == nullptr || document->Fang == nullptr) return sdLayer;
  const objectlist::TIntegerList& selected = *document->Fang->SelectedConstr;
  // Any selection switches highlighting off for all nodes: with 5 selected and 7 highlighted, node
  // 7 is drawn as sdLayer. Once the selection is empty, it is drawn as sdHighlighted.
  if (selected.GetCount() > 0) {
    return selected.IndexOfNumber(FID) >= 0 ? sdSelected : sdLayer;
  }
  return document->Fang->HighlightedConstr->IndexOfNumber(FID) >= 0 ? sdHighlighted : sdLayer;
}

void TUniversalCADObject::Render(TRenderContextInfo& rci,
                                 const TParentDrawStates& ParentDrawStates) {
  if (!FVisible || GetStatus_Deleted()) return;
  if (TCAD_EntityList* entities = own_entities()) {
    // A node with entities of its own draws only those.
    entities->Render_Primitives(rci, selection_draw_style(), ParentDrawStates);
  } else if (HasObjectChilds()) {
    FChildList->Render(rci, ParentDrawStates);
  }
}

// Unlike Render, this does not test the node's own visibility or deletion and draws both children
// and entities. Its own entities are drawn as sdLayer even when the node is selected, while the
// children still choose their style in Render.
void TUniversalCADObject::RenderContents(TRenderContextInfo& rci,
                                         const TParentDrawStates& ParentDrawStates) {
  if (HasObjectChilds()) FChildList->Render(rci, ParentDrawStates);
  if (HasObjectEntities(true)) FEntities->Render_Primitives(rci, sdLayer, ParentDrawStates);
}

void TUniversalCADObject::UpdateLimits(TPoint3D& emax, TPoint3D& emin,
                                       bool OnlyVisibleConstructions) {
  // A deleted node never counts, a hidden one only when OnlyVisibleConstructions is false.
  if (GetStatus_Deleted() || (OnlyVisibleConstructions && !FVisible)) return;
  if (FEntities != nullptr) FEntities->max_min_extents(emax, emin);
  if (FChildList != nullptr) FChildList->UpdateLimits(emax, emin, OnlyVisibleConstructions);
}

void TUniversalCADObject::FindEntities_InsideRect(const TFangContextInfo& FangContext,
                                                  const platform::TPoint& Pmin,
                                                  const platform::TPoint& Pmax,
                                                  TCAD_ChooseList& Selection) {
  // Being hidden rules out the whole subtree; hidden ancestors are not looked at, Parentsvisible
  // answers that.
  if (!FVisible) return;
  if (FEntities != nullptr) {
    for (int32_t i = 0; i < FEntities->Count(); ++i) {
      TCAD_Entity* entity = FEntities->GetItem(i);
      if (entity->IsInsideRect3D(FangContext, Pmin, Pmax) && entity->IsLayerVisible()) {
        Selection.Add(entity);
      }
    }
  }
  if (FChildList != nullptr)
    FChildList->FindEntities_InsideRect(FangContext, Pmin, Pmax, Selection);
}

void TUniversalCADObject::FindEntities_TouchedRect(const TFangContextInfo& FangContext,
                                                   const platform::TPoint& Pmin,
                                                   const platform::TPoint& Pmax,
                                                   TCAD_ChooseList& Selection) {
  if (!FVisible) return;
  if (FEntities != nullptr) {
    for (int32_t i = 0; i < FEntities->Count(); ++i) {
      TCAD_Entity* entity = FEntities->GetItem(i);
      if (entity->IsTouchRect3D(FangContext, Pmin, Pmax) && entity->IsLayerVisible()) {
        Selection.Add(entity);
      }
    }
  }
  if (FChildList != nullptr) {
    FChildList->FindEntities_TouchedRect(FangContext, Pmin, Pmax, Selection);
  }
}

// The node's own entities are tested without regard to OCFlag, while the child list leaves out
// those with bit 6 set. The children are asked only when no entity of the node itself matched.
bool TUniversalCADObject::Entities_InsideRect(const TFangContextInfo& FangContext,
                                              const platform::TPoint& Pmin,
                                              const platform::TPoint& Pmax) {
  if (!FVisible) return false;
  if (FEntities != nullptr) {
    for (int32_t i = 0; i < FEntities->Count(); ++i) {
      TCAD_Entity* entity = FEntities->GetItem(i);
      if (entity->IsInsideRect3D(FangContext, Pmin, Pmax) && entity->IsLayerVisible()) return true;
    }
  }
  return FChildList != nullptr && FChildList->Entities_InsideRect(FangContext, Pmin, Pmax);
}

// Follows the same order and the same OCFlag rule as Entities_InsideRect, with touching as the
// test.
bool TUniversalCADObject::Entities_TouchedRect(const TFangContextInfo& FangContext,
                                               const platform::TPoint& Pmin,
                                               const platform::TPoint& Pmax) {
  if (!FVisible) return false;
  if (FEntities != nullptr) {
    for (int32_t i = 0; i < FEntities->Count(); ++i) {
      TCAD_Entity* entity = FEntities->GetItem(i);
      if (entity->IsTouchRect3D(FangContext, Pmin, Pmax) && entity->IsLayerVisible()) return true;
    }
  }
  return FChildList != nullptr && FChildList->Entities_TouchedRect(FangContext, Pmin, Pmax);
}

}  // namespace cad
