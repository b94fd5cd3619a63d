// The pair routines of lines, circles, lightweight circles, discs, arcs, ellipses and planes.

#include "cad/intersections/cad_intersections.h"

#include <cmath>

#include "cad/entities/curves/arc.h"
#include "cad/entities/curves/circle.h"
#include "cad/entities/curves/line.h"
#include "cad/entities/curves/lwcircle.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/surfaces/plane.h"
#include "cad/geometry/intersections.h"
#include "cad/geometry/matrix4.h"
#include "cad/intersections/intersection_frames.h"

namespace cad {

using namespace intersection_frames;

namespace {

constexpr double kZero = 1e-12;

bool line_circle(TLine_& Line, const Circle& c, TPoint3DList& List, bool SegmentsOnly) {
  const Segment s = segment_of(Line);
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
  if (line_circle(Line, circle_of(Disc, Disc.GetRadius()), List, SegmentsOnly)) return true;
  return line_circle(Line, circle_of(Disc, Disc.GetInnerRadius()), List, SegmentsOnly);
}

bool IntersectLineArc(TLine_& Line, TArc_& Arc, TPoint3DList& List, bool SegmentsOnly) {
  const Segment s = segment_of(Line);
  const Circle c = circle_of(Arc, Arc.GetRadius());
  return LineArcIntersection(s.P1, s.P2 - s.P1, c.C, c.N, c.R, Arc.GetAngle(), Arc.GetEndAngle(),
                             List, SegmentsOnly);
}

bool IntersectLineEllipse(const TPoint3D& P1, const TPoint3D& P2, TEllipse_& Ellipse,
                          TPoint3DList& List, bool SegmentsOnly) {
  const TPoint3D n = Ellipse.GetExtrusion();
  const double ratio = Ellipse.GetRadius();
  const TPoint3D axis = is_z_axis(n) ? Ellipse.GetP2() : Ellipse.GetP2().FromWcsToOcs(n);
  const TPoint3D centre = is_z_axis(n) ? Ellipse.GetP1() : Ellipse.GetP1().FromWcsToOcs(n);
  const double a = axis.VectorLength();
  // Nothing to map onto a circle: no point rather than a division by zero.
  if (ratio <= 0 || a <= kZero) return false;
  const double radius = ratio <= 1 ? a : a * ratio;
  // Onto the circle of that radius at the origin: moved, turned so that the major axis lies
  // on x, and stretched along the shorter axis; and back.
  Matrix turn = IdentityMatrix;
  Matrix turn_back = IdentityMatrix;
  if (!TPoint3D(axis.x, axis.y, 0).Normalize().Equals(TPoint3D(1, 0, 0), 0)) {
    const double alpha = std::atan2(axis.y, axis.x);
    turn = TMatrixUtils::RotateMatrix(-alpha, ZAxis3D);
    turn_back = TMatrixUtils::RotateMatrix(alpha, ZAxis3D);
  }
  const Matrix stretch = ratio <= 1 ? TMatrixUtils::ScaleMatrix(TPoint3D(1, 1 / ratio, 1))
                                    : TMatrixUtils::ScaleMatrix(TPoint3D(ratio, 1, 1));
  const Matrix shrink = ratio <= 1 ? TMatrixUtils::ScaleMatrix(TPoint3D(1, ratio, 1))
                                   : TMatrixUtils::ScaleMatrix(TPoint3D(1 / ratio, 1, 1));
  const Matrix forward =
      TMatrixUtils::TranslateMatrix(-centre).MatrixMultiply(turn).MatrixMultiply(stretch);
  const Matrix back =
      shrink.MatrixMultiply(turn_back).MatrixMultiply(TMatrixUtils::TranslateMatrix(centre));
  auto onto_circle = [&](const TPoint3D& p) {
    const TPoint3D q = TransformPoint3DHomogeneous(is_z_axis(n) ? p : p.FromWcsToOcs(n), forward);
    return TPoint3D(q.x, q.y, 0);
  };
  const TPoint3D q1 = onto_circle(P1);
  const TPoint3D q2 = onto_circle(P2);
  TPoint3DList found;
  if (!LineCircleIntersection(q1, q2 - q1, ZeroPoint3D, ZAxis3D, radius, found, SegmentsOnly))
    return false;
  for (const TPoint3D& p : found) {
    const TPoint3D ocs = TransformPoint3DHomogeneous(p, back);
    List.Add(is_z_axis(n) ? ocs : ocs.FromOcsToWcs(n));
  }
  return true;
}

bool IntersectLineEllipse(TLine_& Line, TEllipse_& Ellipse, TPoint3DList& List, bool SegmentsOnly) {
  return IntersectLineEllipse(Line.GetP1(), Line.GetP2(), Ellipse, List, SegmentsOnly);
}

bool IntersectLinePlane(const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& Base,
                        const TPoint3D& Normal, TPoint3DList& List, bool SegmentsOnly) {
  // A line of two equal points has no direction to pierce the plane along.
  if (P1.Equals(P2, 0)) return false;
  const TPoint3D base = Base.FromOcsToWcs(Normal);
  TPoint3D x;
  switch (LinePlaneIntersection(P1, P1.VectorTo(P2).Normalize(), Normal.x, Normal.y, Normal.z,
                                -Normal.Dot(base), x)) {
    case 1:
      if (SegmentsOnly && !x.IsOnLineSegment(P1, P2)) return false;
      List.Add(x);
      return true;
    case 2:
      List.Add(P1);
      return true;
    default:
      return false;
  }
}

bool IntersectLinePlane(TLine_& Line, TPlane_& Plane, TPoint3DList& List, bool SegmentsOnly) {
  return IntersectLinePlane(Line.GetP1(), Line.GetP2(), Plane.GetP1(), Plane.GetExtrusion(), List,
                            SegmentsOnly);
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
