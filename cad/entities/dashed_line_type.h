#pragma once
// The line type an entity is drawn with, when it is patterned: such an entity is drawn as its
// dash pieces instead of its own outline, with a thickness stacked up its wall.

namespace cad {

class TCAD_Entity;
class TCAD_LType;
struct TParentDrawStates;
struct TRenderContextInfo;

// The effective line type of the entity's list when it has dash items and a handle; null for a
// continuous one, or an entity outside an entity list.
[[nodiscard]] TCAD_LType* dashed_line_type(const TCAD_Entity& Entity);

// The entity's dash pieces (world coordinates) Stacks + 1 times, from the bottom to the top of
// its wall along the extrusion, and a stroke up the wall from every dash end.
void render_dashed_wall(TCAD_Entity& Entity, TCAD_LType* LType, TRenderContextInfo& rci,
                        const TParentDrawStates& ParentDrawStates);

}  // namespace cad
