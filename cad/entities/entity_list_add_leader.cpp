// The entity list's Add operation for leaders.

#include <memory>

#include "cad/entities/dimensions/leader.h"
#include "cad/entities/entity_list.h"

namespace cad {

// Adds a leader built from the caller's scale, visibility byte and extrusion plus the current
// colour, layer, line type and handle. No points are passed in, so the caller has to supply the
// leader's geometry afterwards through the returned pointer.
TLeader_* TCAD_EntityList::AddLeader(double LineTypeScale_, uint8_t Visibility_,
                                     const TPoint3D& Extrusion_) {
  return AddMadeEntity([&](const CurrentIndexValues& current) {
    return std::make_unique<TLeader_>(1, LineTypeScale_, VisibleFromByte(Visibility_), Extrusion_,
                                      current.ColIndex, current.LayerID, current.LinetypeID, this,
                                      entity_kind::kLeader, current.Entityhandle);
  });
}

}  // namespace cad
