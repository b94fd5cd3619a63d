#pragma once
// What the round entities (circles, arcs, ellipses, lightweight circles and discs) share to
// draw their walls: the textured quad of one wall segment, and the dash pieces of a patterned
// line type repeated up the wall.

#include "cad/entities/cad_entity.h"
#include "cad/geometry/cad_types.h"

namespace cad {

class TCAD_LType;

namespace round_wall {

// Texture coordinates of one quad: u along the outline, from t0 up the wall.
struct WallTexture {
  double u;
  double du;
  double t0;
  double dv;
};

// The quad from the bottom edge A-B up to topA-topB with the normal of the edge and height,
// and, when back, its back side. Nothing for an edge or height of at most 1e-12 or an edge
// along the height. For a wall that runs downwards the rows are swapped and the normal turned,
// so that the face still points outwards.
void draw_wall_quad(TPoint3D A, TPoint3D B, TPoint3D topA, TPoint3D topB, bool downwards,
                    const WallTexture& texture, bool back);

// The patterned line type the entity is drawn with: its pattern has dashes (Flag73) and the
// type a handle. Null for a continuous line or without a list or document.
[[nodiscard]] TCAD_LType* dash_pattern(const TCAD_Entity& entity);

// The entity's dash pieces (world coordinates) Stacks + 1 times, from the bottom to the top of
// its wall along the extrusion, and a stroke up the wall from every dash end.
void render_dashed_wall(TCAD_Entity& entity, TCAD_LType* LType, TRenderContextInfo& rci,
                        const TParentDrawStates& ParentDrawStates);

}  // namespace round_wall
}  // namespace cad
