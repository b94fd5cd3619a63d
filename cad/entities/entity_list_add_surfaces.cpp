// The entity list's Add operations of the meshes, splines, hatches and planes.

#include <memory>

#include "cad/entities/curves/spline.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/surfaces/hatch.h"
#include "cad/entities/surfaces/plane.h"
#include "cad/entities/surfaces/polyface_mesh.h"
#include "cad/entities/surfaces/polygon_mesh.h"

namespace cad {

// Creates polyface meshes, polygon meshes, splines, hatches and planes for the list. The five
// methods work alike: a lambda combines the caller's geometry with the current colour, layer, line
// type and handle, and AddMadeEntity runs it and returns the new entity. The lambdas capture the
// arguments by reference, so they have to run before the Add call returns.
TPolyface_mesh_* TCAD_EntityList::AddPolyFace_mesh(uint8_t LW, double LTS, uint8_t Visibility_,
                                                   const TPoint3D& Extr,
                                                   const TVertexList& VertexList_,
                                                   double StartWidth_, double EndWidth_,
                                                   int32_t Flag70_, int32_t PointCount,
                                                   int32_t FaceCount) {
  return AddMadeEntity([&](const CurrentIndexValues& current) {
    // The vertex list goes in by address, so it has to stay alive at least until the constructor
    // returns. PointCount and FaceCount are passed on as given, without being compared with the
    // list here.
    return std::make_unique<TPolyface_mesh_>(
        LW, LTS, VisibleFromByte(Visibility_), Extr, &VertexList_, StartWidth_, EndWidth_, Flag70_,
        PointCount, FaceCount, current.ColIndex, current.LayerID, current.LinetypeID, this,
        entity_kind::kPolyfaceMesh, current.Entityhandle);
  });
}

// The six flags are bytes, whereas AddPolyFace_mesh takes a 32-bit Flag70_. A wider value given
// here keeps just its low eight bits: 256 arrives as 0 and 257 as 1.
TPolygon_mesh_* TCAD_EntityList::AddPolygon_mesh(uint8_t LW, double LTS, uint8_t Visibility_,
                                                 const TPoint3D& Extr, const TPoint3D& P1_,
                                                 const TVertexList& VertexList_, uint8_t Flag70_,
                                                 uint8_t Flag71_, uint8_t Flag72_, uint8_t Flag73_,
                                                 uint8_t Flag74_, uint8_t Flag75_) {
  return AddMadeEntity([&](const CurrentIndexValues& current) {
    return std::make_unique<TPolygon_mesh_>(
        LW, LTS, VisibleFromByte(Visibility_), Extr, P1_, &VertexList_, Flag70_, Flag71_, Flag72_,
        Flag73_, Flag74_, Flag75_, current.ColIndex, current.LayerID, current.LinetypeID, this,
        entity_kind::kPolygonMesh, current.Entityhandle);
  });
}

TSpline_* TCAD_EntityList::AddSpline(uint8_t LW, double LTS, uint8_t Visibility_,
                                     const TPoint3D& Extr, const TPoint3D& P3_, const TPoint3D& P4_,
                                     uint8_t SplineFlag_, int32_t Degree_) {
  return AddMadeEntity([&](const CurrentIndexValues& current) {
    // Degree_ goes before SplineFlag_ here, the reverse of the parameter order above. Both are
    // integers, so a mix-up would still compile.
    return std::make_unique<TSpline_>(LW, LTS, VisibleFromByte(Visibility_), Extr, P3_, P4_,
                                      Degree_, SplineFlag_, current.ColIndex, current.LayerID,
                                      current.LinetypeID, this, entity_kind::kSpline,
                                      current.Entityhandle);
  });
}

THatch_* TCAD_EntityList::AddHatch(uint8_t LW, double LineTypeScale_, uint8_t Visibility_,
                                   const TPoint3D& Extrusion_, const std::string& Namestr,
                                   double Angle_, const TPoint3D& P1_, uint8_t Solidfill_) {
  return AddMadeEntity([&](const CurrentIndexValues& current) {
    // Unlike the other constructors called in this group, this one takes the current values and
    // the list before the hatch's own name, angle, point and fill.
    return std::make_unique<THatch_>(LW, LineTypeScale_, VisibleFromByte(Visibility_), Extrusion_,
                                     current.ColIndex, current.LayerID, current.LinetypeID, this,
                                     Namestr, Angle_, P1_, Solidfill_, entity_kind::kHatch,
                                     current.Entityhandle);
  });
}

TPlane_* TCAD_EntityList::AddPlane(uint8_t LW, double LineTypeScale_, uint8_t Visibility_,
                                   const TPoint3D& Extrusion_, double Thickness_, double Angle_,
                                   const TPoint3D& P1_) {
  return AddMadeEntity([&](const CurrentIndexValues& current) {
    // Thickness_ and Angle_ are neighbouring doubles, so exchanging them would compile unnoticed.
    // The angle is passed on without any unit conversion.
    return std::make_unique<TPlane_>(LW, LineTypeScale_, VisibleFromByte(Visibility_), Extrusion_,
                                     Thickness_, Angle_, P1_, current.ColIndex, current.LayerID,
                                     current.LinetypeID, this, entity_kind::kPlane,
                                     current.Entityhandle);
  });
}

}  // namespace cad
