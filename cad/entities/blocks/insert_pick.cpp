// The insert on the screen: its insertion snap and the hit tests, snaps and window test of its
// block's entities, asked with the insert's matrix (and the cell's offset) as their OCS.

#include <algorithm>
#include <vector>

#include "cad/entities/blocks/cad_block_list.h"
#include "cad/entities/blocks/insert.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/entity_pick.h"
#include "cad/entities/entity_sort_order.h"
#include "cad/entities/snap_kinds.h"
#include "cad/entities/texts/text_entity.h"

namespace cad {

using namespace entity_pick;

namespace {

// AttribFlag bit 0: the attribute is invisible.
constexpr uint8_t kInvisibleAttribute = 1;

// The block list's parent matrix while the block's entities are asked, back to the identity
// afterwards, also when one of them raises.
class ParentMatrixScope {
 public:
  ParentMatrixScope(TCAD_EntityList& list, const Matrix& m) : FList(list) {
    FList.SetParentMatrix(m);
  }
  ~ParentMatrixScope() { FList.SetParentMatrix(IdentityMatrix); }
  ParentMatrixScope(const ParentMatrixScope&) = delete;
  ParentMatrixScope& operator=(const ParentMatrixScope&) = delete;

 private:
  TCAD_EntityList& FList;
};

TAttrib_* visible_attribute(TCAD_EntityList& list, int32_t i) {
  auto* attribute = dynamic_cast<TAttrib_*>(list.GetItem(i));
  if (attribute == nullptr || (attribute->GetAttribFlag() & kInvisibleAttribute) != 0)
    return nullptr;
  return attribute;
}

}  // namespace

void TInsert_::OfferSnapPoints(const SnapSearch& Search) {
  const TFangContextInfo& FCI = Search.FCI;
  const BlockWalk walk(Block());
  TCAD_EntityList* entities = walk.Entities();
  Matrix m = screen_matrix(*this, FCI);
  Matrix s = *GetOCS_WCS();
  // In a block the insertion point shows where the block's own insert puts it.
  if (Search.InBlock()) s = s.MatrixMultiply(Search.list->GetParentMatrix());
  if (Search.IsOn(kSnapInsertion)) {
    const TPoint own = FCI.map_fn(ZeroPoint3D, &m);
    if (Check_closest_vertex(own, Search.cursor, Search.result, kSnapInsertion,
                             TransformPoint3DHomogeneous(ZeroPoint3D, s))) {
      Search.result.Entity = this;
    }
  }

  if (entities == nullptr || FFlag70 == 0) return;
  ParentMatrixScope scope(*entities, *GetOCS_WCS());
  for (int32_t c = 0; c < FFlag70; ++c) {
    for (int32_t r = 0; r < FFlag71; ++r) {
      Matrix cell = insert_cell_matrix(c, r, FFlag44, FFlag45).MatrixMultiply(m);
      TFangContextInfo context = FCI;
      context.OCS = &cell;
      entities->ClosestVertex(Search.cursor, context, Search.result);
    }
  }
}

bool TInsert_::IsIntersection(const TPoint& P, int32_t inx, const TFangContextInfo& FCI,
                              TFangResult& Fangresult) {
  const auto& candidates = Fangresult.EntityList;
  for (size_t i = inx < 0 ? 0 : static_cast<size_t>(inx); i < candidates.size(); ++i) {
    if (candidates[i] != this || !FScale.Equals(TPoint3D(1, 1, 1), 0)) continue;
    const BlockWalk walk(Block());
    TCAD_EntityList* entities = walk.Entities();
    if (entities == nullptr) continue;
    TFangResult inside;
    inside.closest_vertex = Fangresult.closest_vertex;
    inside.OsModeFlag = Fangresult.OsModeFlag;
    inside.SquareDistance = Fangresult.SquareDistance;
    inside.Entity = Fangresult.Entity;
    for (int32_t k = 0; k < entities->Count(); ++k)
      inside.EntityList.push_back(entities->GetItem(k));
    std::stable_sort(inside.EntityList.begin(), inside.EntityList.end(), TCADEntityComparer());
    for (size_t k = 0; k < inside.EntityList.size(); ++k) {
      for (int32_t c = 0; c < FFlag70; ++c) {
        for (int32_t r = 0; r < FFlag71; ++r) {
          // The block's entities are carried to where the cell shows, as the drawing puts it:
          // the crossings come out in world coordinates.
          ParentMatrixScope scope(
              *entities, insert_cell_matrix(c, r, FFlag44, FFlag45).MatrixMultiply(*GetOCS_WCS()));
          if (inside.EntityList[k]->IsIntersection(P, static_cast<int32_t>(k + 1), FCI, inside)) {
            Fangresult.closest_vertex = inside.closest_vertex;
            Fangresult.OsModeFlag = inside.OsModeFlag;
            Fangresult.SquareDistance = inside.SquareDistance;
            Fangresult.Entity = inside.Entity;
          }
        }
      }
    }
  }
  return false;
}

bool TInsert_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                             const TPoint& RectP2) {
  const BlockWalk walk(Block());
  TCAD_EntityList* entities = walk.Entities();
  if (entities == nullptr) return false;
  const Matrix m = screen_matrix(*this, FangContext);
  for (int32_t c = 0; c < FFlag70; ++c) {
    for (int32_t r = 0; r < FFlag71; ++r) {
      // Where the drawing puts the cell: its offset turns with the block.
      Matrix cell = insert_cell_matrix(c, r, FFlag44, FFlag45).MatrixMultiply(m);
      TFangContextInfo context = FangContext;
      context.OCS = &cell;
      for (int32_t i = 0; i < entities->Count(); ++i) {
        if (entities->GetItem(i)->IsTouchRect3D(context, RectP1, RectP2)) return true;
      }
    }
  }
  if (!AttribList) return false;
  for (int32_t i = 0; i < AttribList->Count(); ++i) {
    TAttrib_* attribute = visible_attribute(*AttribList, i);
    if (attribute != nullptr && attribute->IsTouchRect3D(FangContext, RectP1, RectP2)) return true;
  }
  return false;
}

bool TInsert_::Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) {
  const BlockWalk walk(FBlockName.empty() ? nullptr : Block());
  TCAD_EntityList* entities = walk.Entities();
  Matrix m = screen_matrix(*this, FangContext);
  TFangContextInfo context = FangContext;
  context.OCS = &m;
  if (entities != nullptr) {
    for (int32_t i = 0; i < entities->Count(); ++i) {
      if (entities->GetItem(i)->Is_Point_Inside_Object3D(aPoint, context)) return true;
    }
  }
  if (!AttribList) return false;
  for (int32_t i = 0; i < AttribList->Count(); ++i) {
    TAttrib_* attribute = visible_attribute(*AttribList, i);
    if (attribute != nullptr && attribute->Is_Point_Inside_Object3D(aPoint, FangContext))
      return true;
  }
  return false;
}

bool TInsert_::IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                              const TPoint& RectP2) {
  if (FBlockName.empty()) return true;
  const BlockWalk walk(Block());
  TCAD_EntityList* entities = walk.Entities();
  // A block reached again through its own inserts is not drawn here, so nothing of it lies
  // outside; a block that is missing draws nothing, so there is nothing to select.
  if (entities == nullptr) return walk.Reentered();
  Matrix m = screen_matrix(*this, FangContext);
  TFangContextInfo context = FangContext;
  context.OCS = &m;
  for (int32_t i = 0; i < entities->Count(); ++i) {
    TCAD_Entity* entity = entities->GetItem(i);
    if (dynamic_cast<TAttdef_*>(entity) != nullptr) continue;
    if (!entity->IsInsideRect3D(context, RectP1, RectP2)) return false;
  }
  return true;
}

}  // namespace cad
