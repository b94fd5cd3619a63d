// The pair routines of lines, circles, lightweight circles, discs and arcs.

#include "cad/entities/cad_intersections.h"

#include <cmath>

#include "cad/entities/arc.h"
#include "cad/entities/circle.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/line.h"
#include "cad/entities/lwcircle.h"
#include "cad/geometry/intersections.h"
#include "cad/geometry/matrix4.h"

namespace cad {

namespace {

// Reduces each pair of entities to a call into the geometry solvers. Stored data becomes a Segment
// or a Circle, carried by the block's matrix when block_matrix finds one, and line_circle and
// circle_circle pass these on. Circle against arc skips that step and works on the stored values.
// The ellipse goes its own way: it and the line are mapped onto a circle at the origin, and the
// hits are mapped back. Nothing is kept between calls, so a block list's parent matrix has to be
// in place before a routine is called.
constexpr long double kSegmentSlack = 1e-10L;
constexpr double kZAxisEpsilon = 1e-10;
constexpr double kZero = 1e-12;

// The parent matrix of the entity's list when that list holds a block's entities.
const Matrix* block_matrix(const TCAD_Entity& Entity) {
  // The cast yields null for an entity without a list as well as for another kind of owner, so
  // both count as not being in a block. The returned pointer refers to the list's own matrix and
  // must not outlive the list.
  const auto* list = dynamic_cast<const TCAD_EntityList*>(Entity.GetParentEntityList());
  return list != nullptr && list->GetListType() == eltBlock ? &list->GetParentMatrix() : nullptr;
}

struct Segment {
  TPoint3D P1;
  TPoint3D P2;
};

Segment segment_of(const TLine_& Line) {
  const Matrix* m = block_matrix(Line);
  if (m == nullptr) return {Line.GetP1(), Line.GetP2()};
  return {TransformPoint3DHomogeneous(Line.GetP1(), *m),
          TransformPoint3DHomogeneous(Line.GetP2(), *m)};
}

// True means OCS and world axes coincide, so callers skip the conversion. A normal of (0, 0, -1)
// fails, since its z differs from 1 by 2, and takes the full conversion.
bool is_z_axis(const TPoint3D& N) {
  return std::abs(N.x) <= kZAxisEpsilon && std::abs(N.y) <= kZAxisEpsilon &&
         std::abs(N.z - 1) <= kZAxisEpsilon;
}

// A circle's centre in the OCS of its normal.
struct Circle {
  TPoint3D C;
  TPoint3D N;
  double R;
};

// The radius comes separately because TPoint_ supplies just the centre and normal; this lets a
// disc pass either of its two radii.
Circle circle_of(const TPoint_& Entity, double Radius) {
  const TPoint3D n = Entity.GetExtrusion();
  const Matrix* m = block_matrix(Entity);
  if (m == nullptr) return {Entity.GetP1(), n, Radius};
  // The centre is taken to world coordinates before the block's matrix carries it, so that a
  // circle of any extrusion lands where the block draws it.
  const TPoint3D centre = is_z_axis(n) ? Entity.GetP1() : Entity.GetP1().FromOcsToWcs(n);
  // The normal is a direction, so the image of the origin is subtracted to cancel the matrix's
  // translation. Under a move by (5, 0, 0), (0, 0, 1) goes to (5, 0, 1) and the origin to (5, 0,
  // 0), which leaves (0, 0, 1). Normalizing removes any scale.
  const TPoint3D carried_n =
      (TransformPoint3DHomogeneous(n, *m) - TransformPoint3DHomogeneous(ZeroPoint3D, *m))
          .Normalize();
  const TPoint3D carried_c = TransformPoint3DHomogeneous(centre, *m);
  // The centre goes back into the OCS of the carried normal, so both return paths hand over the
  // same kind of coordinates.
  return {is_z_axis(carried_n) ? carried_c : carried_c.FromWcsToOcs(carried_n), carried_n, Radius};
}

bool line_circle(TLine_& Line, const Circle& c, TPoint3DList& List, bool SegmentsOnly) {
  const Segment s = segment_of(Line);
  // The solver takes a start point and a direction; the direction keeps the segment's full length.
  return LineCircleIntersection(s.P1, s.P2 - s.P1, c.C, c.N, c.R, List, SegmentsOnly);
}

bool circle_circle(const Circle& a, const Circle& b, TPoint3DList& List) {
  return CircleCircleIntersection(a.C, a.N, b.C, b.N, a.R, b.R, List);
}

bool circle_arc_stored(const TPoint_& Circle, double Radius, TArc_& Arc, TPoint3DList& List) {
  return CircleArcIntersection(Circle.GetP1(), Circle.GetExtrusion(), Arc.GetP1(),
                               Arc.GetExtrusion(), Radius, Arc.GetRadius(), Arc.GetAngle(),
                               Arc.GetEndAngle(), List);
}

}  // namespace

bool IntersectLineLine(TLine_& Line1, TLine_& Line2, TPoint3D& X, bool SegmentsOnly) {
  const Segment a = segment_of(Line1);
  const Segment b = segment_of(Line2);
  return IntersectLines3D(a.P1, a.P2, b.P1, b.P2, X, SegmentsOnly, kSegmentSlack);
}

bool IntersectLineCircle(TLine_& Line, TCircle_& Circle, TPoint3DList& List, bool SegmentsOnly) {
  return line_circle(Line, circle_of(Circle, Circle.GetRadius()), List, SegmentsOnly);
}

bool IntersectLineLWCircle(TLine_& Line, TLWCircle_& Circle, TPoint3DList& List,
                           bool SegmentsOnly) {
  return line_circle(Line, circle_of(Circle, Circle.GetRadius()), List, SegmentsOnly);
}

bool IntersectLineDisc(TLine_& Line, TDisc_& Disc, TPoint3DList& List, bool SegmentsOnly) {
  // With radii 5 and 2, a segment from (-3, 0) to (3, 0) misses the outer circle and is then tried
  // against the inner one. A line that crosses both reports the outer hits alone.
  if (line_circle(Line, circle_of(Disc, Disc.GetRadius()), List, SegmentsOnly)) return true;
  return line_circle(Line, circle_of(Disc, Disc.GetInnerRadius()), List, SegmentsOnly);
}

bool IntersectLineArc(TLine_& Line, TArc_& Arc, TPoint3DList& List, bool SegmentsOnly) {
  const Segment s = segment_of(Line);
  const Circle c = circle_of(Arc, Arc.GetRadius());
  return LineArcIntersection(s.P1, s.P2 - s.P1, c.C, c.N, c.R, Arc.GetAngle(), Arc.GetEndAngle(),
                             List, SegmentsOnly);
}

bool IntersectLineEllipse(TLine_& Line, TEllipse_& Ellipse, TPoint3DList& List, bool SegmentsOnly) {
  const TPoint3D n = Ellipse.GetExtrusion();
  const double ratio = Ellipse.GetRadius();
  // Unlike a circle's centre, the ellipse's centre and axis are stored in world coordinates, so
  // both are turned into the OCS here.
  const TPoint3D axis = is_z_axis(n) ? Ellipse.GetP2() : Ellipse.GetP2().FromWcsToOcs(n);
  const TPoint3D centre = is_z_axis(n) ? Ellipse.GetP1() : Ellipse.GetP1().FromWcsToOcs(n);
  const double a = axis.VectorLength();
  // Nothing to map onto a circle: no point rather than a division by zero.
  if (ratio <= 0 || a <= kZero) return false;
  // This is the longer half axis. With a = 10, ratio 0.5 gives radius 10 and y is stretched by 2;
  // ratio 2 gives radius 20 and x is stretched by 2.
  const double radius = ratio <= 1 ? a : a * ratio;
  // Onto the circle of that radius at the origin: moved, turned so that the major axis lies
  // on x, and stretched along the shorter axis; and back.
  Matrix turn = IdentityMatrix;
  Matrix turn_back = IdentityMatrix;
  // An axis already along +x needs no turn, and both matrices stay the identity. An axis of (0, 4,
  // 0) gives alpha = pi/2 and is turned by -pi/2 onto x.
  if (!TPoint3D(axis.x, axis.y, 0).Normalize().Equals(TPoint3D(1, 0, 0), 0)) {
    const double alpha = std::atan2(axis.y, axis.x);
    turn = TMatrixUtils::RotateMatrix(-alpha, ZAxis3D);
    turn_back = TMatrixUtils::RotateMatrix(alpha, ZAxis3D);
  }
  const Matrix stretch = ratio <= 1 ? TMatrixUtils::ScaleMatrix(TPoint3D(1, 1 / ratio, 1))
                                    : TMatrixUtils::ScaleMatrix(TPoint3D(ratio, 1, 1));
  const Matrix shrink = ratio <= 1 ? TMatrixUtils::ScaleMatrix(TPoint3D(1, ratio, 1))
                                   : TMatrixUtils::ScaleMatrix(TPoint3D(1 / ratio, 1, 1));
  // Factors apply from left to right. The way back must hold the inverses in reverse order, or
  // hits on a turned or off-centre ellipse would land elsewhere.
  const Matrix forward =
      TMatrixUtils::TranslateMatrix(-centre).MatrixMultiply(turn).MatrixMultiply(stretch);
  const Matrix back =
      shrink.MatrixMultiply(turn_back).MatrixMultiply(TMatrixUtils::TranslateMatrix(centre));
  auto onto_circle = [&](const TPoint3D& p) {
    const TPoint3D q = TransformPoint3DHomogeneous(is_z_axis(n) ? p : p.FromWcsToOcs(n), forward);
    // Dropping z flattens the line into the ellipse's plane; the translation in back later
    // restores the centre's height.
    return TPoint3D(q.x, q.y, 0);
  };
  const TPoint3D q1 = onto_circle(Line.GetP1());
  const TPoint3D q2 = onto_circle(Line.GetP2());
  // Hits are collected apart because List may already hold finished points, which must not go
  // through the back mapping.
  TPoint3DList found;
  if (!LineCircleIntersection(q1, q2 - q1, ZeroPoint3D, ZAxis3D, radius, found, SegmentsOnly))
    return false;
  for (const TPoint3D& p : found) {
    const TPoint3D ocs = TransformPoint3DHomogeneous(p, back);
    List.Add(is_z_axis(n) ? ocs : ocs.FromOcsToWcs(n));
  }
  return true;
}

bool IntersectCircleCircle(TCircle_& Circle1, TCircle_& Circle2, TPoint3DList& List) {
  return circle_circle(circle_of(Circle1, Circle1.GetRadius()),
                       circle_of(Circle2, Circle2.GetRadius()), List);
}

bool IntersectLWCircleLWCircle(TLWCircle_& Circle1, TLWCircle_& Circle2, TPoint3DList& List) {
  return circle_circle(circle_of(Circle1, Circle1.GetRadius()),
                       circle_of(Circle2, Circle2.GetRadius()), List);
}

bool IntersectLWCircleCircle(TLWCircle_& Circle1, TCircle_& Circle2, TPoint3DList& List) {
  return circle_circle(circle_of(Circle1, Circle1.GetRadius()),
                       circle_of(Circle2, Circle2.GetRadius()), List);
}

bool IntersectArcArc(TArc_& Arc1, TArc_& Arc2, TPoint3DList& List) {
  const Circle a = circle_of(Arc1, Arc1.GetRadius());
  const Circle b = circle_of(Arc2, Arc2.GetRadius());
  // The angles travel beside the full circles so that crossings can be limited to both sweeps.
  return ArcArcIntersection(a.C, a.N, b.C, b.N, a.R, b.R, Arc1.GetAngle(), Arc1.GetEndAngle(),
                            Arc2.GetAngle(), Arc2.GetEndAngle(), List);
}

bool IntersectCircleArc(TCircle_& Circle, TArc_& Arc, TPoint3DList& List) {
  return circle_arc_stored(Circle, Circle.GetRadius(), Arc, List);
}

bool IntersectCircleArc(TLWCircle_& Circle, TArc_& Arc, TPoint3DList& List) {
  return circle_arc_stored(Circle, Circle.GetRadius(), Arc, List);
}

}  // namespace cad
