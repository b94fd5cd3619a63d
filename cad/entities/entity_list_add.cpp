// The entity list's Add operations: one per entity kind, each making the kind with the given
// values and the document's current colour, layer, line type and preset handle.

#include <memory>

#include "cad/entities/curves/circle.h"
#include "cad/entities/curves/line.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/points/point_entity.h"
#include "cad/entities/points/quadric_point.h"
#include "cad/entities/polylines/lwpolyline.h"
#include "cad/entities/polylines/polyline.h"
#include "cad/entities/scene/light.h"
#include "cad/entities/surfaces/face3d.h"

namespace cad {

// Turns plain values into entities through one shared path: an Add method wraps the constructor
// call in a lambda and hands it to AddMadeEntity, or to AddMadeEntityOrNull for lights, which
// supplies the CurrentIndexValues. The lambda returns a unique_ptr, so ownership passes to that
// helper while the caller gets a plain pointer. Visibility bytes go through VisibleFromByte, and
// the list passes itself and an entity_kind constant to the constructor. The point-list form of
// AddPolyLine differs: it builds a vertex list and calls the other form.
TLWPolyline_* TCAD_EntityList::AddLWPolyLine(uint8_t LW, double LTS, uint8_t Visibility_,
                                             const TPoint3D& Extr, double Thickness_,
                                             const TPointList& Points_, const TBulgeList& Bulges_,
                                             uint8_t Flag70_, double Flag38_, double Flag43_) {
  return AddMadeEntity([&](const CurrentIndexValues& current) {
    // The constructor takes Flag38_ and Flag43_ before Flag70_, whereas the method takes Flag70_
    // first. All three are numbers that convert implicitly, so a swapped order would still compile
    // and put the values in the wrong places.
    return std::make_unique<TLWPolyline_>(LW, LTS, VisibleFromByte(Visibility_), Extr, Thickness_,
                                          Points_, Bulges_, Flag38_, Flag43_, Flag70_,
                                          current.ColIndex, current.LayerID, current.LinetypeID,
                                          this, entity_kind::kLWPolyline, current.Entityhandle);
  });
}

// Both forms of AddPolyLine end here, so a change to how a polyline is constructed needs making
// only once.
TPolyline_* TCAD_EntityList::AddPolyLine(uint8_t LW, double LTS, uint8_t Visibility_,
                                         const TPoint3D& Extr, const TPoint3D& P1_,
                                         double Thickness_, const TVertexList& VertexList_,
                                         double StartWidth_, double EndWidth_, uint8_t Flag70_) {
  return AddMadeEntity([&](const CurrentIndexValues& current) {
    // The vertices go in by address, unlike the points and bulges of AddLWPolyLine. The list may
    // be a local of the caller, as in the overload below, so its address can be counted on only
    // while this call runs.
    return std::make_unique<TPolyline_>(LW, LTS, VisibleFromByte(Visibility_), Extr, P1_,
                                        Thickness_, &VertexList_, StartWidth_, EndWidth_, Flag70_,
                                        current.ColIndex, current.LayerID, current.LinetypeID, this,
                                        entity_kind::kPolyline, current.Entityhandle);
  });
}

// Accepts bare positions instead of full vertices; the type of the list argument selects the
// overload. An empty Points_ skips the loop and passes on an empty vertex list, with no check
// here.
TPolyline_* TCAD_EntityList::AddPolyLine(uint8_t LW, double LTS, uint8_t Visibility_,
                                         const TPoint3D& Extr, const TPoint3D& P1_,
                                         double Thickness_, const TPoint3DList& Points_,
                                         double StartWidth_, double EndWidth_, uint8_t Flag70_) {
  TVertexList vertices;
  // Only FP is written, so the other members of a vertex stay as NewItem leaves them. Three points
  // make three NewItem calls, in the order of Points_.
  for (const TPoint3D& p : Points_) vertices.NewItem()->FP = p;
  // The argument is a TVertexList, so this resolves to the other overload and doesn't recurse. The
  // local list is destroyed on return.
  return AddPolyLine(LW, LTS, Visibility_, Extr, P1_, Thickness_, vertices, StartWidth_, EndWidth_,
                     Flag70_);
}

// Lines, rays and xlines take identical parameters, and P1_ and P2_ are forwarded unchanged in
// that order. What sets the three apart here is the class constructed and its entity_kind
// constant, which must be changed together.
TLine_* TCAD_EntityList::AddLine(uint8_t LW, double LineTypeScale_, uint8_t Visibility_,
                                 const TPoint3D& Extrusion_, double Thickness_, const TPoint3D& P1_,
                                 const TPoint3D& P2_) {
  return AddMadeEntity([&](const CurrentIndexValues& current) {
    return std::make_unique<TLine_>(LW, LineTypeScale_, VisibleFromByte(Visibility_), Extrusion_,
                                    Thickness_, P1_, P2_, current.ColIndex, current.LayerID,
                                    current.LinetypeID, this, entity_kind::kLine,
                                    current.Entityhandle);
  });
}

TRay_* TCAD_EntityList::AddRay(uint8_t LW, double LineTypeScale_, uint8_t Visibility_,
                               const TPoint3D& Extrusion_, double Thickness_, const TPoint3D& P1_,
                               const TPoint3D& P2_) {
  // The lambda captures by reference, so it may run only while the parameters of this call are
  // alive; it must not be stored for later.
  return AddMadeEntity([&](const CurrentIndexValues& current) {
    return std::make_unique<TRay_>(LW, LineTypeScale_, VisibleFromByte(Visibility_), Extrusion_,
                                   Thickness_, P1_, P2_, current.ColIndex, current.LayerID,
                                   current.LinetypeID, this, entity_kind::kRay,
                                   current.Entityhandle);
  });
}

TXLine_* TCAD_EntityList::AddXLine(uint8_t LW, double LineTypeScale_, uint8_t Visibility_,
                                   const TPoint3D& Extrusion_, double Thickness_,
                                   const TPoint3D& P1_, const TPoint3D& P2_) {
  return AddMadeEntity([&](const CurrentIndexValues& current) {
    return std::make_unique<TXLine_>(LW, LineTypeScale_, VisibleFromByte(Visibility_), Extrusion_,
                                     Thickness_, P1_, P2_, current.ColIndex, current.LayerID,
                                     current.LinetypeID, this, entity_kind::kXLine,
                                     current.Entityhandle);
  });
}

// Here the extrusion comes before the visibility byte, the reverse of AddSolid, and the
// constructor expects the same order. There is no thickness parameter. All four corners are
// required; they go through in the given order without a test for coinciding points.
T3DFace_* TCAD_EntityList::Add3DFace(uint8_t LW, double LineTypeScale_, const TPoint3D& Extr_,
                                     uint8_t Visibility_, const TPoint3D& P1_, const TPoint3D& P2_,
                                     const TPoint3D& P3_, const TPoint3D& P4_, uint8_t Flag70_) {
  return AddMadeEntity([&](const CurrentIndexValues& current) {
    return std::make_unique<T3DFace_>(LW, LineTypeScale_, Extr_, VisibleFromByte(Visibility_), P1_,
                                      P2_, P3_, P4_, Flag70_, current.ColIndex, current.LayerID,
                                      current.LinetypeID, this, entity_kind::k3DFace,
                                      current.Entityhandle);
  });
}

// The corners come before the extrusion and thickness, unlike in AddLine. P1_ to P4_ and
// Extrusion_ share the type TPoint3D, so the compiler can't catch a mix-up among these five
// arguments.
TSolid_* TCAD_EntityList::AddSolid(uint8_t LW, double LTS, uint8_t Visibility_, const TPoint3D& P1_,
                                   const TPoint3D& P2_, const TPoint3D& P3_, const TPoint3D& P4_,
                                   const TPoint3D& Extrusion_, double Thickness_) {
  return AddMadeEntity([&](const CurrentIndexValues& current) {
    return std::make_unique<TSolid_>(LW, LTS, VisibleFromByte(Visibility_), P1_, P2_, P3_, P4_,
                                     Extrusion_, Thickness_, current.ColIndex, current.LayerID,
                                     current.LinetypeID, this, entity_kind::kSolid,
                                     current.Entityhandle);
  });
}

TPoint_* TCAD_EntityList::AddPoint(double LineTypeScale_, uint8_t Visibility_,
                                   const TPoint3D& Extrusion_, double Thickness_, double Angle_,
                                   const TPoint3D& P1_) {
  return AddMadeEntity([&](const CurrentIndexValues& current) {
    // The leading 1 stands where the other constructors receive LW, because this method has no
    // such parameter. The line type scale still comes from the caller.
    return std::make_unique<TPoint_>(1, LineTypeScale_, VisibleFromByte(Visibility_), Extrusion_,
                                     Thickness_, Angle_, P1_, current.ColIndex, current.LayerID,
                                     current.LinetypeID, this, entity_kind::kPoint,
                                     current.Entityhandle);
  });
}

TSphere_* TCAD_EntityList::AddSphere(uint8_t Visibility_, const TPoint3D& Extrusion_,
                                     const TPoint3D& P1_, double Radius_) {
  // Fixed for spheres made through this method: a radius of 0.5 and one of 500 both get 32
  // segments.
  constexpr int32_t kSphereSegments = 32;
  return AddMadeEntity([&](const CurrentIndexValues& current) {
    // Both the LW and the line type scale places get 1. Unlike the other constructors called here,
    // this one receives no LinetypeID, so the current line type doesn't reach the sphere through
    // this call.
    return std::make_unique<TSphere_>(1, 1, VisibleFromByte(Visibility_), Extrusion_, P1_,
                                      kSphereSegments, Radius_, current.ColIndex, current.LayerID,
                                      this, entity_kind::kSphere, current.Entityhandle);
  });
}

// Thickness_, Angle_ and Radius_ are all doubles, with P1_ between the last two. The radius isn't
// checked here, so zero or negative values reach the constructor as given.
TCircle_* TCAD_EntityList::AddCircle(uint8_t LW, double LineTypeScale_, uint8_t Visibility_,
                                     const TPoint3D& Extrusion_, double Thickness_, double Angle_,
                                     const TPoint3D& P1_, double Radius_) {
  return AddMadeEntity([&](const CurrentIndexValues& current) {
    return std::make_unique<TCircle_>(LW, LineTypeScale_, VisibleFromByte(Visibility_), Extrusion_,
                                      Thickness_, Angle_, P1_, Radius_, current.ColIndex,
                                      current.LayerID, current.LinetypeID, this,
                                      entity_kind::kCircle, current.Entityhandle);
  });
}

TLight_* TCAD_EntityList::AddLight(uint8_t LW, double LineTypeScale, uint8_t Visibility_,
                                   const TPoint3D& P1_, bool AShining, float ALinearAttenuation,
                                   float AQuadraticAttenuation, float ASpotCutOff,
                                   float ASpotExponent, float AConstAttenuation, TColor ASpecular,
                                   TColor ADiffuse, TColor AAmbient, TLightStyle ALightStyle,
                                   const TPoint3D& ASpotDirection) {
  // The OrNull helper is used here instead of AddMadeEntity, so callers should test the returned
  // pointer before using it.
  return AddMadeEntityOrNull([&](const CurrentIndexValues& current) {
    // ZAxis3D fills the extrusion place, since the method has no parameter for it; the light's own
    // direction travels separately in ASpotDirection. The attenuation and spot values are five
    // adjacent floats in the order linear, quadratic, cut-off, exponent, constant, so the constant
    // term comes last and not first.
    return std::make_unique<TLight_>(
        LW, LineTypeScale, VisibleFromByte(Visibility_), ZAxis3D, P1_, AShining, ALinearAttenuation,
        AQuadraticAttenuation, ASpotCutOff, ASpotExponent, AConstAttenuation, ASpecular, ADiffuse,
        AAmbient, ALightStyle, ASpotDirection, current.ColIndex, current.LayerID,
        current.LinetypeID, this, entity_kind::kLight, current.Entityhandle);
  });
}

}  // namespace cad
