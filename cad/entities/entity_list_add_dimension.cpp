// The Add operations of the dimensions.

#include <memory>

#include "cad/entities/dimensions/dimension.h"
#include "cad/entities/entity_list.h"

namespace cad {

namespace {

// Builds aligned and linear dimensions from three definition points for the entity list. Both Add
// methods pass AddMadeEntity a lambda that calls this one template, so they differ just in the
// class they name. The colour, layer and line type come from the current values handed to the
// lambda, while scale, visibility and extrusion are fixed here because the Add methods take no
// such arguments.
template <typename Kind>
std::unique_ptr<Kind> make_dimension(TCAD_EntityList& list,
                                     const TCAD_EntityList::CurrentIndexValues& current,
                                     const TPoint3D& LineDefPoint_, const TPoint3D& P1_,
                                     const TPoint3D& P2_) {
  // The handle comes from the document when the list takes the dimension.
  auto dimension = std::make_unique<Kind>(1, 1.0, true, ZAxis3D, current.ColIndex, current.LayerID,
                                          current.LinetypeID, &list, entity_kind::kDimension, "");
  dimension->StoreDefinitionPoints(LineDefPoint_, P1_, P2_);
  // Comes after the points are stored, so whatever reacts to the change finds them in place.
  // AddMadeEntity has not received the dimension yet at this moment.
  dimension->NotifyChange(dimension.get());
  return dimension;
}

}  // namespace

TDimensionAligned_* TCAD_EntityList::AddDimensionAligned(const TPoint3D& LineDefPoint_,
                                                         const TPoint3D& P1_, const TPoint3D& P2_) {
  return AddMadeEntity([&](const CurrentIndexValues& current) {
    return make_dimension<TDimensionAligned_>(*this, current, LineDefPoint_, P1_, P2_);
  });
}

TDimensionLinear_* TCAD_EntityList::AddDimensionLinear(const TPoint3D& LineDefPoint_,
                                                       const TPoint3D& P1_, const TPoint3D& P2_) {
  return AddMadeEntity([&](const CurrentIndexValues& current) {
    return make_dimension<TDimensionLinear_>(*this, current, LineDefPoint_, P1_, P2_);
  });
}

}  // namespace cad
