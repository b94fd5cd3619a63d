// The node list's searches, unique names, usage queries and upkeep over the subtree.

#include <algorithm>

#include "cad/document/universal_cad_list.h"
#include "platform/text_compare.h"

namespace cad {

// ---- searches ----

template <typename Match>
TUniversalCADObject* TUniversalCADList::find_first(const Match& match, bool OnlyOneLevel) const {
  // Each node is tried before its children, and its children before the next sibling: with floor A
  // holding group G, followed by floor B, the order is A, G, B. Hidden and deleted nodes are
  // searched too.
  for (TUniversalCADObject* node : FItems) {
    if (match(*node)) return node;
    if (!OnlyOneLevel && node->GetChildList() != nullptr) {
      if (TUniversalCADObject* found = node->GetChildList()->find_first(match, false)) {
        return found;
      }
    }
  }
  return nullptr;
}

// Ids are not checked for uniqueness here; where several nodes share one, the first in pre-order
// is returned.
TUniversalCADObject* TUniversalCADList::SearchObjectByID(int32_t ID_, bool OnlyOneLevel) const {
  return find_first([ID_](const TUniversalCADObject& node) { return node.GetID() == ID_; },
                    OnlyOneLevel);
}

TUniversalCADObject* TUniversalCADList::SearchObjectBySortOrder(int32_t SortOrder_,
                                                                bool OnlyOneLevel) const {
  return find_first(
      [SortOrder_](const TUniversalCADObject& node) { return node.GetSortOrder() == SortOrder_; },
      OnlyOneLevel);
}

TUniversalCADObject* TUniversalCADList::SearchObjectByEntityList(const TCAD_EntityList* EntityList,
                                                                 bool OnlyOneLevel) const {
  // A node without an entity list would compare equal to null, so a null argument is turned away
  // before the search.
  if (EntityList == nullptr) return nullptr;
  return find_first(
      [EntityList](const TUniversalCADObject& node) { return node.GetEntities() == EntityList; },
      OnlyOneLevel);
}

TUniversalCADObject* TUniversalCADList::SearchObjectByName(const std::string& Item_Name,
                                                           bool OnlyOneLevel,
                                                           bool CheckUppercase) const {
  return find_first(
      [&](const TUniversalCADObject& node) {
        if (!CheckUppercase) return node.GetName() == Item_Name;
        return platform::AnsiSameText(node.GetName(), Item_Name);
      },
      OnlyOneLevel);
}

bool TUniversalCADList::FindAndReplace_ParentID(int32_t OldParentID_, int32_t NewParentID_,
                                                bool SetStatus_Changed, bool StopAfterFirstObject) {
  // Without StopAfterFirstObject the answer is the one the last step left: a later child list
  // that has no such node answers false again.
  bool result = false;
  for (TUniversalCADObject* node : FItems) {
    if (node->GetParentID() == OldParentID_) {
      // Written to the field directly because SetParentID would mark the node changed in any case,
      // and here SetStatus_Changed decides that. Only the number changes; the node stays in the
      // list that holds it.
      node->FParentID = NewParentID_;
      if (SetStatus_Changed) node->SetStatus_Changed(true);
      result = true;
      if (StopAfterFirstObject) return true;
    }
    if (node->HasObjectChilds()) {
      result = node->GetChildList()->FindAndReplace_ParentID(
          OldParentID_, NewParentID_, SetStatus_Changed, StopAfterFirstObject);
      if (StopAfterFirstObject && result) return true;
    }
  }
  return result;
}

// Compares case-sensitively over all levels, so "Wall" and "wall" count as two different names for
// FindName_AlsEindeutig.
bool TUniversalCADList::subtree_has_name(const std::string& Name) const {
  return SearchObjectByName(Name, false, false) != nullptr;
}

std::string TUniversalCADList::FindName_AlsEindeutig(const std::string& CurName) const {
  if (CurName.empty()) return CurName;
  if (!subtree_has_name(CurName)) return CurName;
  // With "Wall" and "Wall1" taken the result is "Wall2". The number goes after the whole name, so
  // a taken "Wall1" is tried next as "Wall11". The loop ends because the tree holds a finite
  // number of names.
  for (int64_t number = 1;; ++number) {
    std::string candidate = CurName + std::to_string(number);
    if (!subtree_has_name(candidate)) return candidate;
  }
}

// ---- usage queries ----

template <typename Match>
bool TUniversalCADList::any_entity(const Match& match) const {
  // Visibility and deletion marks are ignored: a layer or style stays in use as long as a node
  // that is merely marked deleted still holds an entity with it.
  for (const TUniversalCADObject* node : FItems) {
    if (const TCAD_EntityList* entities = node->GetEntities()) {
      for (int32_t i = 0; i < entities->Count(); ++i) {
        if (match(*entities->GetItem(i))) return true;
      }
    }
    if (node->GetChildList() != nullptr && node->GetChildList()->any_entity(match)) return true;
  }
  return false;
}

bool TUniversalCADList::IsLayerUsed(int32_t LayerID_) const {
  return any_entity([LayerID_](const TCAD_Entity& e) { return e.GetLayerID() == LayerID_; });
}

bool TUniversalCADList::IsLTypeUsed(int32_t LTypeID_) const {
  return any_entity([LTypeID_](const TCAD_Entity& e) { return e.GetLineTypeID() == LTypeID_; });
}

bool TUniversalCADList::IsStyleUsed(const std::string& Stylename_) const {
  return any_entity([&Stylename_](const TCAD_Entity& e) {
    // Only entities that are also a TextStyleUser can name a text style; for the others the cast
    // gives null and they do not count.
    const auto* text = dynamic_cast<const TextStyleUser*>(&e);
    return text != nullptr && text->GetTextStyleName() == Stylename_;
  });
}

bool TUniversalCADList::IsDimStyleUsed(const std::string& DimStyleHandle_) const {
  return any_entity([&DimStyleHandle_](const TCAD_Entity& e) {
    // As with text styles, the cast picks out the entities that carry a dimension style; the match
    // is by the style's handle, not by a name.
    const auto* dimension = dynamic_cast<const DimStyleUser*>(&e);
    return dimension != nullptr && dimension->GetStylehandle() == DimStyleHandle_;
  });
}

TCAD_Entity* TUniversalCADList::GetEntityByHandle(const std::string& ahandle,
                                                  bool onlyonelevel) const {
  for (const TUniversalCADObject* node : FItems) {
    // True only when the node has a non-empty entity list of its own, which is why GetEntities can
    // be used below without a null test.
    if (node->HasObjectEntities(true)) {
      if (TCAD_Entity* entity = node->GetEntities()->GetEntityByHandle(ahandle)) return entity;
    }
    if (!onlyonelevel && node->GetChildList() != nullptr) {
      if (TCAD_Entity* entity = node->GetChildList()->GetEntityByHandle(ahandle, false)) {
        return entity;
      }
    }
  }
  return nullptr;
}

// ---- upkeep ----

void TUniversalCADList::NotifyEntityLists() {
  for (TUniversalCADObject* node : FItems) {
    if (TCAD_EntityList* entities = node->own_entities()) {
      std::vector<TCAD_Entity*> all;
      for (int32_t i = 0; i < entities->Count(); ++i) all.push_back(entities->GetItem(i));
      // The whole list is reported as changed, whether or not its entities were altered. Empty
      // lists are left out by own_entities, whereas the node's NotifyEntitiesChanged reports them
      // as well.
      entities->EntitiesChanged(all);
    }
    if (node->GetChildList() != nullptr) node->GetChildList()->NotifyEntityLists();
  }
}

// An empty Entityhandlelist keeps nothing and so frees every entity of the subtree. Each entity
// costs a linear search through the handles.
void TUniversalCADList::DeleteNotUsedEntities(const std::vector<std::string>& Entityhandlelist) {
  for (TUniversalCADObject* node : FItems) {
    if (TCAD_EntityList* entities = node->own_entities()) {
      // Runs backwards so that a removal shifts only entities already looked at.
      for (int32_t i = entities->Count() - 1; i >= 0; --i) {
        TCAD_Entity* entity = entities->GetItem(i);
        if (std::find(Entityhandlelist.begin(), Entityhandlelist.end(),
                      entity->GetEntityhandle()) != Entityhandlelist.end()) {
          continue;
        }
        entities->RemoveEntity(entity, true);
        // Also marks every ancestor changed. The entity is gone by now, so only the node may be
        // used here.
        node->SetStatus_Changed(true);
      }
    }
    if (node->GetChildList() != nullptr)
      node->GetChildList()->DeleteNotUsedEntities(Entityhandlelist);
  }
}

void TUniversalCADList::DeleteEmptyObjects() {
  // Runs backwards because take_out shortens FItems; the indexes still to come stay valid.
  for (int32_t i = Count() - 1; i >= 0; --i) {
    TUniversalCADObject* node = FItems[static_cast<size_t>(i)];
    // Must come first, since the node may be freed below. Emptiness is judged by entities and not
    // by child nodes, so tidying the children does not change the verdict on this node.
    if (node->GetChildList() != nullptr) node->GetChildList()->DeleteEmptyObjects();
    // Floors, groups and nodes of type kOldConstruction stay whatever they hold. Entities at any
    // depth below a construction keep it as well.
    if (node->GetTypID() != tree_node_type::kConstruction || node->HasObjectEntities(false) ||
        node->GetName() == "Standard") {
      continue;
    }
    // An id of -5 is freed, ids 0 and 7 are only marked.
    if (node->GetID() < 0) {
      // This node itself goes, not an earlier one that shares its id.
      take_out(i, true);
    } else {
      // The marked node stays in FItems and in Count; Render and PunktFang pass over it from now
      // on.
      node->SetStatus_Deleted(true);
    }
  }
}

}  // namespace cad
