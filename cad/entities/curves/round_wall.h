#pragma once
// What the round entities (circles, arcs, ellipses, lightweight circles and discs) share to
// draw their walls: the textured quad of one wall segment. Their dashed walls:
// cad/entities/dashed_line_type.h.

#include "cad/geometry/cad_types.h"

namespace cad {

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

}  // namespace round_wall
}  // namespace cad
