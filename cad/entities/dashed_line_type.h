#pragma once
// The line type an entity is drawn with, when it is patterned: such an entity is drawn as its
// dash pieces instead of its own outline.

namespace cad {

class TCAD_Entity;
class TCAD_LType;

// The effective line type of the entity's list when it has dash items and a handle; null for a
// continuous one, or an entity outside an entity list.
[[nodiscard]] TCAD_LType* dashed_line_type(const TCAD_Entity& Entity);

}  // namespace cad
