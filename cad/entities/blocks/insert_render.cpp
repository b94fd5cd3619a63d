// How an insert draws: its block once per cell through the insert's matrix, in the insert's
// colour, material and draw style, then its attributes outside that matrix.

#include <GL/gl.h>

#include "cad/entities/blocks/cad_block_list.h"
#include "cad/entities/blocks/insert.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/texts/text_entity.h"
#include "cad/render/gl_matrix.h"
#include "cad/render/gl_scopes.h"

namespace cad {

namespace {

constexpr int16_t kByLayer = 256;

// BeginWrite now, EndWrite on leaving the scope, also by an exception.
class ListWrite {
 public:
  explicit ListWrite(TCAD_EntityList& list) : FList(list) { FList.BeginWrite(); }
  ~ListWrite() { FList.EndWrite(); }
  ListWrite(const ListWrite&) = delete;
  ListWrite& operator=(const ListWrite&) = delete;

 private:
  TCAD_EntityList& FList;
};

}  // namespace

void TInsert_::DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                        const TParentDrawStates& ParentDrawStates) {
  TCAD_Entity::DoRender(rci, renderSelf, renderChildren, ParentDrawStates);
  TParentDrawStates states = ParentDrawStates;
  if (!states.ParentChoosed) states.ParentChoosed = GetChoosed();
  {
    // Looked up before the matrix, which takes the block's base point. A block reached again
    // through its own inserts is drawn once, by its first walk.
    const BlockWalk walk(Block());
    TCAD_Block* block = walk.Block();
    PushedMatrix insert_matrix;
    const TGLMatrixd ocs = MatrixToGLMatrixd(*GetOCS_WCS());
    glMultMatrixd(&ocs[0][0]);
    if (block != nullptr) {
      TCAD_EntityList& entities = *block->GetEntityList();
      ListWrite bracket(entities);
      // A layer missing from the table gives the standard colour rather than stopping the
      // frame halfway.
      entities.SetBlockColInx(
          FColIndex == kByLayer
              ? FParentEntityList->LayerColIndex(FLayerID).value_or(kDefaultLayerColor)
              : FColIndex);
      entities.SetBlockMaterialInfo(FMaterialInfo);
      entities.SetDrawStyle(FParentEntityList->GetDrawStyle());
    }
    if (block != nullptr && !FBlockName.empty()) {
      for (int32_t c = 0; c < FFlag70; ++c) {
        for (int32_t r = 0; r < FFlag71; ++r) {
          PushedMatrix cell_matrix;
          // In block coordinates: the cell offset is scaled and turned with the block.
          glTranslatef(static_cast<float>(c * FFlag44), static_cast<float>(r * FFlag45), 0);
          block->Render(rci, states);
        }
      }
    }
  }
  if (!AttribList) return;
  {
    ListWrite bracket(*AttribList);
    AttribList->SetBlockColInx(FColIndex);
    AttribList->SetDrawStyle(FParentEntityList->GetDrawStyle());
  }
  EntityListDocument* document = owner_document();
  for (int32_t i = 0; i < AttribList->Count(); ++i) {
    auto* attribute = dynamic_cast<TAttrib_*>(AttribList->GetItem(i));
    if (attribute == nullptr) continue;
    if (document == nullptr || !document->IsLayerVisible(attribute->GetLayerID())) continue;
    attribute->SetInsertRotation(FAngle);
    attribute->Render(rci, ParentDrawStates);
  }
}

}  // namespace cad
