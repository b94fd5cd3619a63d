// The node list's drawing, measuring, snapping, construction picking and window tests.

#include "cad/document/universal_cad_list.h"

namespace cad {

namespace {

// Two type ids count as constructions here; SearchConstruction_FromCAD3D still walks nodes of
// other types but does not report their ids.
bool is_pickable_construction(uint8_t type) {
  return type == tree_node_type::kConstruction || type == tree_node_type::kOldConstruction;
}

// OCFlag bit 6 keeps an entity out of the list-level window tests.
constexpr int32_t kNoWindowTestBit = 64;

}  // namespace

// No status is tested here because the node's own Render turns away hidden and deleted nodes. That
// Render calls back into this one for the child list, so the recursion alternates between node and
// list.
void TUniversalCADList::Render(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates) {
  for (TUniversalCADObject* node : FItems) node->Render(rci, ParentDrawStates);
}

// The same emax and emin travel by reference through every entity list and child list reached.
// Nothing in this walk gives them a starting value, so the caller must.
void TUniversalCADList::UpdateLimits(TPoint3D& emax, TPoint3D& emin,
                                     bool OnlyVisibleConstructions) {
  for (TUniversalCADObject* node : FItems) {
    // Skipping a hidden node leaves out its whole subtree, even children that are visible
    // themselves.
    if (OnlyVisibleConstructions && !node->GetVisible()) continue;
    if (TCAD_EntityList* entities = node->own_entities()) entities->max_min_extents(emax, emin);
    if (node->HasObjectChilds()) {
      node->GetChildList()->UpdateLimits(emax, emin, OnlyVisibleConstructions);
    }
  }
}

void TUniversalCADList::PunktFang(const platform::TPoint& P_, const TFangContextInfo& FCI,
                                  TFangResult& Fangresult, bool StopAfterFirstSuccess) {
  // Looks at Fangresult itself, so an entity already set on entry also counts as a success and
  // ends the walk after the first node visited.
  const auto done = [&] { return StopAfterFirstSuccess && Fangresult.Entity != nullptr; };
  for (TUniversalCADObject* node : FItems) {
    if (!node->GetVisible() || node->GetStatus_Deleted()) continue;
    if (TCAD_EntityList* entities = node->own_entities()) {
      entities->ClosestVertex(P_, FCI, Fangresult);
      // Tested before the descent: once the node's own entities gave a hit, its children are not
      // asked.
      if (done()) return;
    }
    if (node->HasObjectChilds()) {
      node->GetChildList()->PunktFang(P_, FCI, Fangresult, StopAfterFirstSuccess);
    }
    // Needed a second time because a return inside the child list only ends that level; without it
    // the next sibling would still be asked after a hit further down.
    if (done()) return;
  }
}

void TUniversalCADList::SearchConstruction_FromCAD3D(const platform::TPoint& P,
                                                     const TFangContextInfo& FangContext,
                                                     const platform::TPoint& Pmin,
                                                     const platform::TPoint& Pmax,
                                                     objectlist::TIntegerList& SelectionList) {
  for (TUniversalCADObject* node : FItems) {
    // A node that is hidden, deleted or has GetShellFang off takes its whole subtree out of the
    // picking.
    if (!node->GetVisible() || !node->GetShellFang() || node->GetStatus_Deleted()) continue;
    if (TCAD_EntityList* entities = node->own_entities()) {
      const bool pickable = is_pickable_construction(node->GetTypID());
      for (int32_t i = 0; i < entities->Count(); ++i) {
        TCAD_Entity* entity = entities->GetItem(i);
        if (!entity->IsLayerVisible()) continue;
        // The point test only runs when the window test has missed, so either one is enough for a
        // hit.
        const bool hit = entity->IsTouchRect3D(FangContext, Pmin, Pmax) ||
                         entity->Is_Point_Inside_Object3D(P, FangContext);
        if (hit && pickable) {
          SelectionList.NewItem(node->GetID());
          // One hit settles the node: a construction with three touched entities is listed once.
          // The break leaves only the entity loop, so the child list below is still searched.
          break;
        }
      }
    }
    if (node->HasObjectChilds()) {
      node->GetChildList()->SearchConstruction_FromCAD3D(P, FangContext, Pmin, Pmax, SelectionList);
    }
  }
}

// Collects every match rather than stopping at the first. OCFlag is not consulted, so an entity
// with bit 6 set is collected here although entities_in_rect passes over it.
void TUniversalCADList::FindEntities_TouchedRect(const TFangContextInfo& FangContext,
                                                 const platform::TPoint& Pmin,
                                                 const platform::TPoint& Pmax,
                                                 TCAD_ChooseList& Selection) {
  for (TUniversalCADObject* node : FItems) {
    if (!node->GetVisible()) continue;
    if (TCAD_EntityList* entities = node->own_entities()) {
      for (int32_t i = 0; i < entities->Count(); ++i) {
        TCAD_Entity* entity = entities->GetItem(i);
        if (entity->IsTouchRect3D(FangContext, Pmin, Pmax) && entity->IsLayerVisible()) {
          Selection.Add(entity);
        }
      }
    }
    if (node->HasObjectChilds()) {
      node->GetChildList()->FindEntities_TouchedRect(FangContext, Pmin, Pmax, Selection);
    }
  }
}

// The same walk as FindEntities_TouchedRect, with IsInsideRect3D as the geometric test.
void TUniversalCADList::FindEntities_InsideRect(const TFangContextInfo& FangContext,
                                                const platform::TPoint& Pmin,
                                                const platform::TPoint& Pmax,
                                                TCAD_ChooseList& Selection) {
  for (TUniversalCADObject* node : FItems) {
    if (!node->GetVisible()) continue;
    if (TCAD_EntityList* entities = node->own_entities()) {
      for (int32_t i = 0; i < entities->Count(); ++i) {
        TCAD_Entity* entity = entities->GetItem(i);
        if (entity->IsInsideRect3D(FangContext, Pmin, Pmax) && entity->IsLayerVisible()) {
          Selection.Add(entity);
        }
      }
    }
    if (node->HasObjectChilds()) {
      node->GetChildList()->FindEntities_InsideRect(FangContext, Pmin, Pmax, Selection);
    }
  }
}

// The walk shared by Entities_InsideRect and Entities_TouchedRect, which differ only in the test
// they hand in. It ends at the first entity accepted.
template <typename Test>
bool TUniversalCADList::entities_in_rect(const Test& test) {
  for (TUniversalCADObject* node : FItems) {
    if (!node->GetVisible()) continue;
    if (TCAD_EntityList* entities = node->own_entities()) {
      for (int32_t i = 0; i < entities->Count(); ++i) {
        TCAD_Entity* entity = entities->GetItem(i);
        // The flag is checked first, so an excluded entity never reaches the geometric test. An
        // OCFlag of 65 (64 + 1) is passed over, one of 63 is tested.
        if ((entity->GetOCFlag() & kNoWindowTestBit) == 0 && test(*entity) &&
            entity->IsLayerVisible()) {
          return true;
        }
      }
    }
    // Recurses from list to list, not through the node's own window tests, so the bit 6 rule holds
    // at every depth.
    if (node->HasObjectChilds() && node->GetChildList()->entities_in_rect(test)) return true;
  }
  return false;
}

bool TUniversalCADList::Entities_InsideRect(const TFangContextInfo& FangContext,
                                            const platform::TPoint& Pmin,
                                            const platform::TPoint& Pmax) {
  return entities_in_rect(
      [&](TCAD_Entity& entity) { return entity.IsInsideRect3D(FangContext, Pmin, Pmax); });
}

bool TUniversalCADList::Entities_TouchedRect(const TFangContextInfo& FangContext,
                                             const platform::TPoint& Pmin,
                                             const platform::TPoint& Pmax) {
  return entities_in_rect(
      [&](TCAD_Entity& entity) { return entity.IsTouchRect3D(FangContext, Pmin, Pmax); });
}

}  // namespace cad
