// The Add operations of the scene objects: viewports and lens flares.

#include "cad/entities/entity_list.h"
#include "cad/entities/scene/lens_flare.h"
#include "cad/entities/scene/viewport.h"

namespace cad {

// Builds viewports and lens flares inside lambdas that AddMadeEntity calls with the current
// colour, layer, line type and handle. The unique_ptr hands ownership over, and the caller gets
// back a plain pointer that it must not delete.
TViewport_* TCAD_EntityList::AddViewport(double LineTypeScale_, uint8_t Visibility_,
                                         const TPoint3D& Extrusion_, const std::string& name) {
  return AddMadeEntity([&](const CurrentIndexValues& current) {
    return std::make_unique<TViewport_>(1, LineTypeScale_, VisibleFromByte(Visibility_), Extrusion_,
                                        current.ColIndex, current.LayerID, current.LinetypeID, name,
                                        this, entity_kind::kViewport, current.Entityhandle);
  });
}

// Takes no line type scale or extrusion, unlike AddViewport. The result is typed as the base
// entity, so a caller needing lens flare members has to cast.
TCAD_Entity* TCAD_EntityList::AddLensflare(uint8_t Visibility_, const TPoint3D& Position_) {
  return AddMadeEntity([&](const CurrentIndexValues& current) {
    return std::make_unique<TLensFlare_>(VisibleFromByte(Visibility_), Position_, current.ColIndex,
                                         current.LayerID, current.LinetypeID, this,
                                         entity_kind::kLensFlare, current.Entityhandle);
  });
}

}  // namespace cad
