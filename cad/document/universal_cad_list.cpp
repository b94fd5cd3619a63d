// The node list: content, position in the tree and the standard nodes.

#include "cad/document/universal_cad_list.h"

#include <algorithm>
#include <memory>

#include "cad/document/cad_document.h"

namespace cad {

// Keeps the nodes of one tree level in order and owns them: destroying the list deletes its nodes,
// and removals do so when DoFree is set. Nodes are identified by id, in the comparer as well as in
// the lookups. Deeper levels hang off the nodes as child lists, which removal and counting visit
// recursively. Standard nodes are built from the top down, a floor making its group and a group
// its construction, and each is registered with the document as the current one.
int32_t TUniversalCADComparer::Compare(const TUniversalCADObject* Left,
                                       const TUniversalCADObject* Right) const {
  if (Left->GetID() < Right->GetID()) return -1;
  return Left->GetID() > Right->GetID() ? 1 : 0;
}

TUniversalCADList::TUniversalCADList(TUniversalCADObject* ParentObject_,
                                     TCAD_Document* CADDocument_)
    : FCADDocument(CADDocument_), FParentObject(ParentObject_) {}

TUniversalCADList::~TUniversalCADList() {
  Clear();
}

// ---- content ----

void TUniversalCADList::check_index(int32_t Index) const {
  if (Index < 0 || Index >= Count()) {
    throw platform::EArgumentOutOfRangeException("Argument out of range");
  }
}

void TUniversalCADList::Clear() {
  // Emptied before the nodes go, so that nothing they notify while freed finds them here.
  std::vector<TUniversalCADObject*> doomed;
  doomed.swap(FItems);
  for (TUniversalCADObject* node : doomed) delete node;
}

// Forgets the nodes without freeing them, so someone else must hold them by now.
void TUniversalCADList::ClearListOnly() {
  FItems.clear();
}

TUniversalCADObject* TUniversalCADList::Get(int32_t Index) const {
  check_index(Index);
  return FItems[static_cast<size_t>(Index)];
}

// Takes over Item and frees the node it replaces, but only after the slot holds the new one.
// Putting the same node again returns early, since it would otherwise be freed while still listed.
// A bad index throws before anything changes.
void TUniversalCADList::Put(int32_t Index, TUniversalCADObject* Item) {
  check_index(Index);
  TUniversalCADObject*& slot = FItems[static_cast<size_t>(Index)];
  if (slot == Item) return;
  std::unique_ptr<TUniversalCADObject> replaced(slot);
  slot = Item;
}

// Leaves the node's parent list and parent id as they are; AddWithParent sets both.
int32_t TUniversalCADList::Add(TUniversalCADObject* Item) {
  FItems.push_back(Item);
  return Count() - 1;
}

int32_t TUniversalCADList::AddWithParent(TUniversalCADObject* Item) {
  const int32_t index = Add(Item);
  Item->SetParentList(this);
  Item->SetParentID(GetParentID());
  return index;
}

// An index equal to Count() appends. Any other index out of range returns false instead of
// throwing, and the node then still belongs to the caller.
bool TUniversalCADList::Insert(int32_t Index, TUniversalCADObject* Item) {
  if (Index < 0 || Index > Count()) return false;
  FItems.insert(FItems.begin() + Index, Item);
  return true;
}

// Expects an index that the caller has checked. The node leaves the list before it is deleted, so
// nothing that runs during its destruction finds it here.
void TUniversalCADList::take_out(int32_t Index, bool DoFree) {
  TUniversalCADObject* node = FItems[static_cast<size_t>(Index)];
  FItems.erase(FItems.begin() + Index);
  if (DoFree) delete node;
}

void TUniversalCADList::Delete(int32_t Index, bool DoFree, bool onlyonelevel) {
  check_index(Index);
  take_out(Index, DoFree);
  if (onlyonelevel) return;
  // The walk covers the nodes that remain; the children of the one just taken out are not visited.
  for (TUniversalCADObject* node : FItems) {
    if (node->HasObjectChilds()) node->GetChildList()->Delete(Index, DoFree, false);
  }
}

void TUniversalCADList::Remove(TUniversalCADObject* Item, bool DoFree, bool onlyonelevel) {
  if (Item == nullptr) return;
  // By id: Item itself may be the node that is freed.
  remove_id(Item->GetID(), DoFree, onlyonelevel);
}

// An id that is absent is no error. The search goes on below even after a hit, so a node with the
// same id deeper in the tree goes as well, though at most one per list.
void TUniversalCADList::remove_id(int32_t ID_, bool DoFree, bool onlyonelevel) {
  const int32_t index = IndexOfID(ID_);
  if (index >= 0) take_out(index, DoFree);
  if (onlyonelevel) return;
  for (TUniversalCADObject* node : FItems) {
    if (node->HasObjectChilds()) node->GetChildList()->remove_id(ID_, DoFree, false);
  }
}

void TUniversalCADList::Exchange(int32_t Index1, int32_t Index2) {
  check_index(Index1);
  check_index(Index2);
  std::swap(FItems[static_cast<size_t>(Index1)], FItems[static_cast<size_t>(Index2)]);
}

// NewIndex is the position the node has afterwards, with no correction for the gap it leaves.
// Moving 0 to 2 in A B C D first gives B C D and then B C A D.
void TUniversalCADList::Move(int32_t CurIndex, int32_t NewIndex) {
  check_index(CurIndex);
  check_index(NewIndex);
  TUniversalCADObject* node = FItems[static_cast<size_t>(CurIndex)];
  FItems.erase(FItems.begin() + CurIndex);
  FItems.insert(FItems.begin() + NewIndex, node);
}

// ---- lookups on this level ----

int32_t TUniversalCADList::IndexOfName(const std::string& Item_Name) const {
  for (size_t i = 0; i < FItems.size(); ++i) {
    if (FItems[i]->GetName() == Item_Name) return static_cast<int32_t>(i);
  }
  return -1;
}

int32_t TUniversalCADList::IndexOfID(int32_t ID_) const {
  for (size_t i = 0; i < FItems.size(); ++i) {
    if (FItems[i]->GetID() == ID_) return static_cast<int32_t>(i);
  }
  return -1;
}

// Matches by id rather than by address, so another object with the same id is found too. The first
// match wins, and null gives -1.
int32_t TUniversalCADList::IndexOfObject(const TUniversalCADObject* UniObject) const {
  if (UniObject == nullptr) return -1;
  const TUniversalCADComparer comparer;
  for (size_t i = 0; i < FItems.size(); ++i) {
    if (comparer.Compare(FItems[i], UniObject) == 0) return static_cast<int32_t>(i);
  }
  return -1;
}

// ---- position in the tree ----

int32_t TUniversalCADList::GetParentID() const {
  // 0 stands for no parent, as in a top list.
  return FParentObject != nullptr ? FParentObject->GetID() : 0;
}

// Climbs from list to parent node to that node's list, and stops at a list without a parent or
// whose parent is in no list. A top list returns itself.
TUniversalCADList* TUniversalCADList::TopList() {
  TUniversalCADList* list = this;
  while (list->FParentObject != nullptr && list->FParentObject->GetParentList() != nullptr) {
    list = list->FParentObject->GetParentList();
  }
  return list;
}

// Taken from the parent's type id rather than by walking up the tree: a parent of type 100 gives
// level 2.
int32_t TUniversalCADList::Level() const {
  return FParentObject == nullptr ? 1 : FParentObject->GetTypID() - 98;
}

// Counts every depth: two nodes with three children each give 2 + 3 + 3 = 8.
int32_t TUniversalCADList::CountOfAllObjects() const {
  int32_t count = Count();
  for (const TUniversalCADObject* node : FItems) {
    if (node->GetChildList() != nullptr) count += node->GetChildList()->CountOfAllObjects();
  }
  return count;
}

// ---- standard nodes ----

TCAD_Document& TUniversalCADList::document_for_new_nodes() const {
  // A list may exist without a document, but new standard nodes need one for their ids and to
  // become current.
  if (FCADDocument == nullptr) {
    throw ECADObjectTreeError("A node list without a document cannot make standard nodes");
  }
  return *FCADDocument;
}

// Uses the id as given, without checking that it is free; callers that need a new one ask the
// document first. The list owns the returned node.
TUniversalCADObject* TUniversalCADList::NewItem(int32_t ID_, uint8_t TypID_,
                                                const std::string& Name_) {
  auto* node = new TUniversalCADObject(ID_, TypID_, GetParentID(), Name_, this);
  Add(node);
  return node;
}

TUniversalCADObject* TUniversalCADList::NewConstruction(const std::string& Name_) {
  TCAD_Document& document = document_for_new_nodes();
  TUniversalCADObject* construction =
      NewItem(document.FindNextFreeID(), tree_node_type::kConstruction, Name_);
  construction->Initialize_Standard();
  // The node is already in the list here, so a count of 1 means it is the first on this level.
  if (Count() == 1) construction->SetStatus_StandardObject(true);
  document.SetCurrentConstruction(construction);
  return construction;
}

TUniversalCADObject* TUniversalCADList::NewGroup(const std::string& Name_) {
  TCAD_Document& document = document_for_new_nodes();
  TUniversalCADObject* group = NewItem(document.FindNextFreeID(), tree_node_type::kGroup, Name_);
  group->Initialize_Standard();
  if (Count() == 1) group->SetStatus_StandardObject(true);
  // The nested call also makes this construction the document's current one, so group and
  // construction change together.
  TUniversalCADObject* construction = group->GetChildList()->NewConstruction("Standard");
  construction->Initialize_Standard();
  construction->SetStatus_StandardObject(true);
  document.SetCurrentGroup(group);
  return group;
}

TUniversalCADObject* TUniversalCADList::NewFloor(const std::string& Name_) {
  TCAD_Document& document = document_for_new_nodes();
  TUniversalCADObject* floor = NewItem(document.FindNextFreeID(), tree_node_type::kFloor, Name_);
  floor->Initialize_Standard();
  // The floor becomes current before its group is built; NewGroup then sets the current group and
  // construction, so all three end up on the new branch.
  document.SetCurrentFloor(floor);
  TUniversalCADObject* group = floor->GetChildList()->NewGroup("Standard");
  group->Initialize_Standard();
  group->SetStatus_StandardObject(true);
  return floor;
}

// Adds a node for the three known types only; any other type returns null and leaves the list as
// it was.
TUniversalCADObject* TUniversalCADList::Initialize_Standard(uint8_t TypID) {
  TUniversalCADObject* node = nullptr;
  switch (TypID) {
    case tree_node_type::kFloor:
      node = NewFloor("Standard");
      break;
    case tree_node_type::kGroup:
      node = NewGroup("Standard");
      break;
    case tree_node_type::kConstruction:
      node = NewConstruction("Standard");
      break;
    default:
      return nullptr;
  }
  node->mark_standard_object();
  return node;
}

TUniversalCADObject* TUniversalCADList::CopyItem(const TUniversalCADObject* ItemToCopy,
                                                 bool CopyEntities, bool /*CopyBlocks*/,
                                                 bool CopyChildLists) {
  // The node joins the list under placeholder values before Assign fills it, so a failure has to
  // take it out again.
  TUniversalCADObject* copy = NewItem(-88, 88, "");
  try {
    copy->Assign(ItemToCopy, CopyEntities, CopyChildLists);
  } catch (...) {
    // No placeholder node stays behind; the copy is still the last node.
    take_out(Count() - 1, true);
    // The caller still sees the error, with the list back at its former length.
    throw;
  }
  return copy;
}

}  // namespace cad
