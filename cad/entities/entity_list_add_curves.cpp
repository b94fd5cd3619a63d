// The entity list's Add operations of the arcs, ellipses, arrows, lightweight circles and
// discs.

#include <memory>

#include "cad/entities/curves/arc.h"
#include "cad/entities/curves/arrow.h"
#include "cad/entities/curves/lwcircle.h"
#include "cad/entities/entity_list.h"

namespace cad {

// Builds curve entities by the same route: each method passes a lambda to a helper that supplies
// the current values, gets a unique_ptr back from it and returns a plain pointer. Both arrow kinds
// go through AddMadeEntityOrNull, so their callers must allow for null, while the others use
// AddMadeEntity. Geometry is forwarded without range checks or unit conversion. The lightweight
// circle and the disc take geometry only and fill the remaining constructor places with constants.
TArc_* TCAD_EntityList::AddArc(uint8_t LW, double LineTypeScale_, uint8_t Visibility_,
                               const TPoint3D& Extrusion_, double Thickness_, double Angle_,
                               double EndAngle_, const TPoint3D& P1_, double Radius_) {
  return AddMadeEntity([&](const CurrentIndexValues& current) {
    // Angle_ is the start and EndAngle_ the end. They aren't sorted or normalised here, so 350 and
    // 10 arrive as 350 and 10.
    return std::make_unique<TArc_>(LW, LineTypeScale_, VisibleFromByte(Visibility_), Extrusion_,
                                   Thickness_, Angle_, EndAngle_, P1_, Radius_, current.ColIndex,
                                   current.LayerID, current.LinetypeID, this, entity_kind::kArc,
                                   current.Entityhandle);
  });
}

// Takes two points and a ratio where AddArc takes one point and a radius. P1_ and P2_ have the
// same type, so swapping them would compile.
TEllipse_* TCAD_EntityList::AddEllipse(uint8_t LW, double LineTypeScale_, uint8_t Visibility_,
                                       const TPoint3D& Extrusion_, double Thickness_, double Angle_,
                                       double EndAngle_, const TPoint3D& P1_, const TPoint3D& P2_,
                                       double Ratio_) {
  return AddMadeEntity([&](const CurrentIndexValues& current) {
    return std::make_unique<TEllipse_>(LW, LineTypeScale_, VisibleFromByte(Visibility_), Extrusion_,
                                       Thickness_, Angle_, EndAngle_, P1_, P2_, Ratio_,
                                       current.ColIndex, current.LayerID, current.LinetypeID, this,
                                       entity_kind::kEllipse, current.Entityhandle);
  });
}

TRoundArrow_* TCAD_EntityList::AddRoundArrow(uint8_t LW, double LineTypeScale, uint8_t Visibility_,
                                             const TPoint3D& Extr, int32_t ASegments,
                                             double AStartAngle, double AEndAngle, double ARadius,
                                             double ARadiusSchaft, double ARadiusSpitze,
                                             double ALengthSpitze, const TPoint3D& P1_) {
  return AddMadeEntityOrNull([&](const CurrentIndexValues& current) {
    // The order of the sizes matches the parameter list, unlike in AddArrow: ARadius comes first
    // and ALengthSpitze last before P1_.
    return std::make_unique<TRoundArrow_>(
        LW, LineTypeScale, VisibleFromByte(Visibility_), Extr, ASegments, AStartAngle, AEndAngle,
        ARadius, ARadiusSchaft, ARadiusSpitze, ALengthSpitze, P1_, current.ColIndex,
        current.LayerID, current.LinetypeID, this, entity_kind::kRoundArrow, current.Entityhandle);
  });
}

TArrow_* TCAD_EntityList::AddArrow(uint8_t LW, double LineTypeScale, uint8_t Visibility_,
                                   const TPoint3D& Extr, int32_t ASegments, double ARadiusSchaft,
                                   double ARadiusSpitze, double ALengthSpitze, double ALengthSchaft,
                                   const TPoint3D& P1_) {
  return AddMadeEntityOrNull([&](const CurrentIndexValues& current) {
    // ALengthSchaft is the last size in the parameter list but the first one the constructor
    // takes. With ARadiusSchaft 1, ARadiusSpitze 2, ALengthSpitze 3 and ALengthSchaft 10, the
    // constructor receives 10, 1, 2, 3. All are doubles, so the compiler wouldn't notice a wrong
    // order.
    return std::make_unique<TArrow_>(
        LW, LineTypeScale, VisibleFromByte(Visibility_), Extr, ASegments, ALengthSchaft,
        ARadiusSchaft, ARadiusSpitze, ALengthSpitze, P1_, current.ColIndex, current.LayerID,
        current.LinetypeID, this, entity_kind::kArrow, current.Entityhandle);
  });
}

TLWCircle_* TCAD_EntityList::AddLWCircle(const TPoint3D& Extrusion_, const TPoint3D& P1_,
                                         double Radius_) {
  return AddMadeEntity([&](const CurrentIndexValues& current) {
    // Visibility is a literal true, so VisibleFromByte isn't needed. The two zeros stand where
    // AddCircle passes Thickness_ and Angle_.
    return std::make_unique<TLWCircle_>(1, 1, true, Extrusion_, 0, 0, P1_, Radius_,
                                        current.ColIndex, current.LayerID, current.LinetypeID, this,
                                        entity_kind::kLWCircle, current.Entityhandle);
  });
}

TDisc_* TCAD_EntityList::AddDisc(const TPoint3D& Extrusion_, const TPoint3D& P1_, double Radius_,
                                 double InnerRadius_) {
  return AddMadeEntity([&](const CurrentIndexValues& current) {
    // Uses the same constants as AddLWCircle, then the outer radius before the inner one. Nothing
    // here checks that InnerRadius_ is the smaller.
    return std::make_unique<TDisc_>(1, 1, true, Extrusion_, 0, 0, P1_, Radius_, InnerRadius_,
                                    current.ColIndex, current.LayerID, current.LinetypeID, this,
                                    entity_kind::kDisc, current.Entityhandle);
  });
}

}  // namespace cad
