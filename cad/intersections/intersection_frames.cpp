// How the pair routines read lines, circles, polylines and faces.

#include "cad/intersections/intersection_frames.h"

#include <cmath>

#include "cad/entities/curves/line.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/points/point_entity.h"
#include "cad/entities/polylines/lwpolyline.h"
#include "cad/entities/polylines/polyline.h"
#include "cad/entities/surfaces/face3d.h"
#include "cad/geometry/bulge_arc.h"

namespace cad::intersection_frames {

namespace {

constexpr double kZAxisEpsilon = 1e-10;
// A bulge is the tangent of a quarter of the arc's angle, so the radius is chord * (1 + b * b) /
// (4 * |b|). At b = 1e-12 a chord of 1 would already need a radius of 2.5e11, so anything up to
// this counts as straight.
constexpr double kStraight = 1e-12;

}  // namespace

// Only the positive unit Z axis passes. For (0,0,-1) the last difference is -2, so an entity with
// a flipped extrusion still goes through the conversion.
bool is_z_axis(const TPoint3D& N) {
  return std::abs(N.x) <= kZAxisEpsilon && std::abs(N.y) <= kZAxisEpsilon &&
         std::abs(N.z - 1) <= kZAxisEpsilon;
}

// For the Z axis the OCS and the world system coincide, so the point is returned untouched and
// picks up no rounding.
TPoint3D to_world(const TPoint3D& p, const TPoint3D& N) {
  return is_z_axis(N) ? p : p.FromOcsToWcs(N);
}

TPoint3D to_ocs(const TPoint3D& p, const TPoint3D& N) {
  return is_z_axis(N) ? p : p.FromWcsToOcs(N);
}

// An entity without a parent list gives null too, since dynamic_cast of a null pointer is null.
// The pointer is no copy: it shows the matrix as it stands while the insert searches, so it should
// be used at once.
const Matrix* block_matrix(const TCAD_Entity& Entity) {
  const auto* list = dynamic_cast<const TCAD_EntityList*>(Entity.GetParentEntityList());
  return list != nullptr && list->GetListType() == eltBlock ? &list->GetParentMatrix() : nullptr;
}

// Subtracting the transformed origin removes the translation. With a shift of (10,0,0), the normal
// (0,0,1) gives (10,0,1) - (10,0,0) = (0,0,1). Normalize then takes out any scale.
TPoint3D carry_normal(const TPoint3D& N, const Matrix& M) {
  return (TransformPoint3DHomogeneous(N, M) - TransformPoint3DHomogeneous(ZeroPoint3D, M))
      .Normalize();
}

// CarriedN must come from carry_normal with the same N and M; otherwise the result is expressed in
// a system that does not match the piece or circle it is stored in.
TPoint3D carry_ocs_point(const TPoint3D& p, const TPoint3D& N, const TPoint3D& CarriedN,
                         const Matrix& M) {
  return to_ocs(TransformPoint3DHomogeneous(to_world(p, N), M), CarriedN);
}

Segment segment_of(const TLine_& Line) {
  const Matrix* m = block_matrix(Line);
  if (m == nullptr) return {Line.GetP1(), Line.GetP2()};
  return {TransformPoint3DHomogeneous(Line.GetP1(), *m),
          TransformPoint3DHomogeneous(Line.GetP2(), *m)};
}

Circle circle_of(const TPoint_& Entity, double Radius) {
  const TPoint3D n = Entity.GetExtrusion();
  const Matrix* m = block_matrix(Entity);
  // The stored centre is already in the OCS of n, so nothing needs converting.
  if (m == nullptr) return {Entity.GetP1(), n, Radius};
  // The centre is taken to world coordinates before the block's matrix carries it, so that a
  // circle of any extrusion lands where the block draws it.
  const TPoint3D carried_n = carry_normal(n, *m);
  return {carry_ocs_point(Entity.GetP1(), n, carried_n, *m), carried_n, Radius};
}

// PolylineData keeps a reference to the vertex list and a pointer to the matrix, so it must not
// outlive the polyline or its list.
PolylineData polyline_data(const TLWPolyline_& Polyline, bool WithElevation) {
  return {Polyline.GetVertexList(), Polyline.IsClosed(),
          WithElevation ? std::optional<double>(Polyline.GetFlag38()) : std::nullopt,
          Polyline.GetExtrusion(), block_matrix(Polyline)};
}

PolylineData polyline_data(const TPolyline_& Polyline) {
  return {Polyline.GetVertexList(), Polyline.IsClosed(), std::nullopt, Polyline.GetExtrusion(),
          block_matrix(Polyline)};
}

std::vector<Piece> pieces_of(const PolylineData& Data) {
  const int32_t n = Data.Vertices.Count();
  std::vector<Piece> pieces;
  if (n < 2) return pieces;
  const TPoint3D normal =
      Data.Block != nullptr ? carry_normal(Data.Extrusion, *Data.Block) : Data.Extrusion;
  // Both forms of each vertex are kept: straight pieces need world points, while the arc of a
  // bulge has to be worked out in the plane of the polyline.
  std::vector<TPoint3D> ocs;
  std::vector<TPoint3D> world;
  for (int32_t i = 0; i < n; ++i) {
    TPoint3D p = Data.Vertices.GetItem(i)->FP;
    // The elevation is measured along the extrusion, so it must be set before the point goes to
    // world coordinates.
    if (Data.Elevation) p.z = *Data.Elevation;
    ocs.push_back(p);
    const TPoint3D w = to_world(p, Data.Extrusion);
    world.push_back(Data.Block != nullptr ? TransformPoint3DHomogeneous(w, *Data.Block) : w);
  }
  // The bulge belongs to the vertex where the segment starts. With four vertices the closing call
  // add(3, 0) therefore reads the bulge of vertex 3.
  auto add = [&](int32_t a, int32_t b) {
    Piece piece = straight_piece(world[a], world[b]);
    const double bulge = Data.Vertices.GetItem(a)->FBulge;
    if (std::abs(bulge) > kStraight) {
      // Two equal vertices span no arc: the segment has no points.
      if (ocs[a].Equals(ocs[b], 0)) return;
      const std::optional<TBulgeArc> arc = BulgeArcCenter(ocs[a], ocs[b], bulge);
      if (!arc || !std::isfinite(arc->Radius)) return;
      piece.Bulged = true;
      piece.Normal = normal;
      piece.Radius = arc->Radius;
      piece.Ccw = bulge > 0;
      // The arc is solved from the stored vertices first, and only then are its centre and ends
      // carried, all three into the OCS of the same carried normal.
      if (Data.Block != nullptr) {
        piece.Centre = carry_ocs_point(arc->Center, Data.Extrusion, normal, *Data.Block);
        piece.First = carry_ocs_point(ocs[a], Data.Extrusion, normal, *Data.Block);
        piece.Second = carry_ocs_point(ocs[b], Data.Extrusion, normal, *Data.Block);
      } else {
        piece.Centre = arc->Center;
        piece.First = ocs[a];
        piece.Second = ocs[b];
      }
    }
    pieces.push_back(piece);
  };
  for (int32_t i = 0; i + 1 < n; ++i) add(i, i + 1);
  if (Data.Closed) add(n - 1, 0);
  return pieces;
}

std::array<TPoint3D, 4> corners_of(const T3DFace_& Face, bool ToWorld, bool Carried) {
  std::array<TPoint3D, 4> corners{Face.GetP1(), Face.GetP2(), Face.GetP3(), Face.GetP4()};
  const Matrix* m = Carried ? block_matrix(Face) : nullptr;
  for (TPoint3D& c : corners) {
    if (ToWorld) c = to_world(c, Face.GetExtrusion());
    if (m != nullptr) c = TransformPoint3DHomogeneous(c, *m);
  }
  return corners;
}

}  // namespace cad::intersection_frames
