// The dimension on the screen: its block drawn under the dimension's OCS, the extents of the
// block and the hit tests that ask the block's entities.

#include <GL/gl.h>

#include <algorithm>

#include "cad/entities/blocks/cad_block_list.h"
#include "cad/entities/dimensions/dimension.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/entity_pick.h"
#include "cad/geometry/view_limits.h"
#include "cad/render/gl_matrix.h"
#include "cad/render/gl_scopes.h"

namespace cad {

namespace {

// Draws a dimension by rendering its block under the dimension's own OCS, rebuilding the block
// first when it is marked dirty. Extents and hit tests go through the same block entities, carried
// by the same OCS or by a screen matrix. Rendering also looks up the block by name and keeps the
// pointer, which the point test then reads directly.
constexpr int16_t kByBlock = 0;
constexpr int16_t kByLayer = 256;
constexpr int16_t kBlack = 7;
constexpr double kFarCoord = 2147483647;

}  // namespace

void TDimension_::DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                           const TParentDrawStates& ParentDrawStates) {
  // The rebuild must come before the base class renders and before the block is looked up, so that
  // both see the current pieces.
  if (DimOptions.Contains(doDimensionDirty)) BuildDimension();
  DimOptions.Exclude(doDimensionDirty);
  TCAD_Entity::DoRender(rci, renderSelf, renderChildren, ParentDrawStates);

  PushedMatrix dimension_matrix;
  const pMatrix ocs = GetOCS_WCS();
  const TGLMatrixf m = MatrixToGLMatrix(ocs != nullptr ? *ocs : IdentityMatrix);
  glMultMatrixf(&m[0][0]);
  TCAD_Block* block = FBlockPtr;
  if (block == nullptr) {
    EntityListDocument* document = owner_document();
    TCAD_BlockList* blocks = document != nullptr ? document->BlockList() : nullptr;
    if (blocks != nullptr) FBlockPtr = block = blocks->GetBlockByName(FBlockhandle);
  }
  // A by-block colour is replaced on the dimension itself before its colour is passed down, so the
  // block's entities receive 7 rather than 0.
  if (FColIndex == kByBlock) SetColIndex(kBlack);
  if (block == nullptr) return;

  TCAD_EntityList& entities = *block->GetEntityList();
  // By-layer is resolved to the layer's colour here, with a default when the layer yields none,
  // because the block's entities take a plain index.
  entities.SetBlockColInx(
      FColIndex == kByLayer
          ? FParentEntityList->LayerColIndex(FLayerID).value_or(kDefaultLayerColor)
          : FColIndex);
  entities.SetDrawStyle(FParentEntityList->GetDrawStyle());
  TParentDrawStates states = ParentDrawStates;
  // A chosen parent keeps its state; otherwise the dimension's own selection is passed to the
  // block's pieces.
  if (!states.ParentChoosed) states.ParentChoosed = GetChoosed();
  block->Render(rci, states);
}

// Starts from an inverted box, so the first real point replaces both bounds. An empty or missing
// block leaves the extents marked dirty rather than storing that inverted box.
void TDimension_::RebuildExtents() {
  TCAD_EntityList* entities = block_entities();
  TPoint3D bmax(-kFarCoord, -kFarCoord, -kFarCoord);
  TPoint3D bmin(kFarCoord, kFarCoord, kFarCoord);
  if (entities == nullptr || entities->Count() == 0 || !entities->max_min_extents(bmax, bmin)) {
    FEntityOptions.Include(eoExtentsDirty);
    return;
  }
  grow_extents_by_box(bmax, bmin);
}

// Transforms all the box corners before taking minima and maxima, since a rotated box needs new
// axis-aligned bounds. A box 2 by 1 at the origin turned by 90 degrees spans x -1 to 0 and y 0 to
// 2. The result is merged into the present extents, which are not reset here.
void TDimension_::grow_extents_by_box(const TPoint3D& bmax, const TPoint3D& bmin) {
  const pMatrix ocs = GetOCS_WCS();
  for (const TPoint3D& p : GetTransformedBoxCorners(bmax, bmin, ocs ? *ocs : IdentityMatrix)) {
    FMaxExtent = {std::max(FMaxExtent.x, p.x), std::max(FMaxExtent.y, p.y),
                  std::max(FMaxExtent.z, p.z)};
    FMinExtent = {std::min(FMinExtent.x, p.x), std::min(FMinExtent.y, p.y),
                  std::min(FMinExtent.z, p.z)};
  }
  FEntityOptions.Exclude(eoExtentsDirty);
}

bool TDimension_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                                const TPoint& RectP2) {
  TCAD_EntityList* entities = block_entities();
  if (entities == nullptr) return false;
  Matrix m = entity_pick::screen_matrix(*this, FangContext);
  TFangContextInfo context = FangContext;
  // The copied context points at the local matrix, so it is valid only during this call. The
  // caller's context stays unchanged.
  context.OCS = &m;
  for (int32_t i = 0; i < entities->Count(); ++i) {
    if (entities->GetItem(i)->IsTouchRect3D(context, RectP1, RectP2)) return true;
  }
  return false;
}

bool TDimension_::Is_Point_Inside_Object3D(const TPoint& aPoint,
                                           const TFangContextInfo& FangContext) {
  // Before a block pointer has been set the answer is false; no lookup by name is made here.
  // Otherwise the first entity that contains the point settles it.
  if (FBlockPtr == nullptr) return false;
  TCAD_EntityList* entities = FBlockPtr->GetEntityList();
  Matrix m = entity_pick::screen_matrix(*this, FangContext);
  TFangContextInfo context = FangContext;
  context.OCS = &m;
  for (int32_t i = 0; i < entities->Count(); ++i) {
    if (entities->GetItem(i)->Is_Point_Inside_Object3D(aPoint, context)) return true;
  }
  return false;
}

}  // namespace cad
