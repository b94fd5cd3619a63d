#pragma once
// What the pair routines of the intersection snap share: how an entity's points, normals and
// circles are read in one coordinate system, with an entity of a block's list carried by that
// list's parent matrix, and how a polyline or a face falls into straight and curved pieces.

#include <array>
#include <optional>
#include <vector>

#include "cad/entities/cad_entity.h"
#include "cad/geometry/cad_types.h"
#include "cad/geometry/matrix4.h"
#include "cad/geometry/vertex_list.h"

namespace cad {

class TLine_;
class T3DFace_;
class TLWPolyline_;
class TPolyline_;
class TPoint_;

namespace intersection_frames {

inline constexpr long double kSegmentSlack = 1e-10L;

[[nodiscard]] bool is_z_axis(const TPoint3D& N);
[[nodiscard]] TPoint3D to_world(const TPoint3D& p, const TPoint3D& N);
[[nodiscard]] TPoint3D to_ocs(const TPoint3D& p, const TPoint3D& N);

// The parent matrix of the entity's list when that list holds a block's entities.
[[nodiscard]] const Matrix* block_matrix(const TCAD_Entity& Entity);
// A normal carried by a block's matrix: the transform of N less that of the origin.
[[nodiscard]] TPoint3D carry_normal(const TPoint3D& N, const Matrix& M);
// A point given in the OCS of N, carried by M and expressed in the OCS of the carried N.
[[nodiscard]] TPoint3D carry_ocs_point(const TPoint3D& p, const TPoint3D& N,
                                       const TPoint3D& CarriedN, const Matrix& M);

struct Segment {
  TPoint3D P1;
  TPoint3D P2;
};
// A line's end points, as world points.
[[nodiscard]] Segment segment_of(const TLine_& Line);

// A circle's centre in the OCS of its normal.
struct Circle {
  TPoint3D C;
  TPoint3D N;
  double R;
};
[[nodiscard]] Circle circle_of(const TPoint_& Entity, double Radius);

// One segment of a polyline: straight between two world vertices, or the arc of its bulge
// with its centre, first and second end in the OCS of its normal.
struct Piece {
  TPoint3D Start;
  TPoint3D End;
  bool Bulged = false;
  TPoint3D Centre;
  TPoint3D Normal;
  double Radius = 0;
  TPoint3D First;
  TPoint3D Second;
  bool Ccw = true;
};
[[nodiscard]] inline Piece straight_piece(const TPoint3D& Start, const TPoint3D& End) {
  Piece piece;
  piece.Start = Start;
  piece.End = End;
  return piece;
}

// What the pieces of a polyline are made from.
struct PolylineData {
  const TVertexList& Vertices;
  bool Closed;
  // The z every vertex point takes, where the routine applies the elevation.
  std::optional<double> Elevation;
  TPoint3D Extrusion;
  const Matrix* Block;
};
[[nodiscard]] PolylineData polyline_data(const TLWPolyline_& Polyline, bool WithElevation);
[[nodiscard]] PolylineData polyline_data(const TPolyline_& Polyline);
// Segments 0 .. n-2, then the closing one; none below two vertices. A bulge between two equal
// vertices has no arc: that segment is left out.
[[nodiscard]] std::vector<Piece> pieces_of(const PolylineData& Data);

// The corners P1 .. P4 from the getters, taken to world coordinates with the extrusion when
// ToWorld, then carried by the block's matrix when Carried.
[[nodiscard]] std::array<TPoint3D, 4> corners_of(const T3DFace_& Face, bool ToWorld, bool Carried);

}  // namespace intersection_frames
}  // namespace cad
