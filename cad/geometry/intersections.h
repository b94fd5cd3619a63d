#pragma once
// Intersections: where lines, planes, circles and arcs cross, on points and vectors only. The
// entity pair routines of the intersection snap bring the entities' data into one coordinate
// system and call these.
//
// A circle is given by its centre C in the object coordinate system (OCS) of its normal N
// and its radius; an arc also by its start and end angle (radians, counterclockwise in the
// OCS XY plane), a bulge arc by its end points First and Second (OCS) and its turn. Lines and
// results are in world coordinates. A routine that fills List expects it empty and answers
// true exactly when it holds a point on return; it appends only, never frees. A routine that
// answers false adds nothing.

#include <cstdint>

#include "cad/geometry/cad_types.h"
#include "cad/geometry/point_list.h"

namespace cad {

// A.x * B.y - B.x * A.y.
[[nodiscard]] double Cross2D(const TPoint3D& A, const TPoint3D& B);

// The line through P0 along D against the plane a x + b y + c z + d = 0: 0 no point, 1 one
// point in X, 2 the line lies in the plane (X = P0).
uint8_t LinePlaneIntersection(const TPoint3D& P0, const TPoint3D& D, double a, double b, double c,
                              double d, TPoint3D& X);
// The ray from A along D (strictly ahead of A) against the plane through B with normal N, in
// single precision; X is written only on success.
bool RayPlaneIntersection(const TPoint3D& A, const TPoint3D& D, const TPoint3D& B,
                          const TPoint3D& N, TPoint3D& X);
// D and N normalised first.
bool RayPlaneIntersectionNormalized(const TPoint3D& P0, const TPoint3D& D, const TPoint3D& N,
                                    const TPoint3D& PlanePoint, TPoint3D& X);

// The lines P1-P2 and Q1-Q2 meet when their closest points lie within about 0.237 (the fourth
// power of their squared distance at most 1e-5); parallel lines only when collinear, at Q1.
// X is the closest point on the first line, written whenever they meet, also when
// SegmentsOnly then refuses a parameter TA or TB outside -Tol .. 1 + Tol. False for a line of
// two equal points.
bool IntersectLines3DEx(const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& Q1,
                        const TPoint3D& Q2, TPoint3D& X, double& TA, double& TB, bool SegmentsOnly,
                        long double Tol);
bool IntersectLines3D(const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& Q1,
                      const TPoint3D& Q2, TPoint3D& X, bool SegmentsOnly, long double Tol);
// The line P1-P2 (its segment only with SegmentsOnly) against every edge of the closed
// polygon Points, the closing edge last. Empties List first; a crossing already in it (a
// corner on the line) is not added again.
bool IntersectLinePointList(const TPoint3D& P1, const TPoint3D& P2, const TPointList& Points,
                            TPoint3DList& List, bool SegmentsOnly);

// The line from P (parameter 0) to P + D (parameter 1) against a circle: in the circle's
// plane up to two points (a tangent adds one), else the point where it pierces the plane on
// the circle. A zero direction gives no point.
bool LineCircleIntersection(const TPoint3D& P, const TPoint3D& D, const TPoint3D& C,
                            const TPoint3D& N, double Radius, TPoint3DList& List,
                            bool SegmentsOnly);
bool LineArcIntersection(const TPoint3D& P, const TPoint3D& D, const TPoint3D& C, const TPoint3D& N,
                         double Radius, double StartAngle, double EndAngle, TPoint3DList& List,
                         bool SegmentsOnly);
// Ccw: counterclockwise from First to Second, else clockwise.
bool LineBulgeArcIntersection(const TPoint3D& P, const TPoint3D& D, const TPoint3D& C,
                              const TPoint3D& N, double Radius, const TPoint3D& First,
                              const TPoint3D& Second, bool Ccw, TPoint3DList& List,
                              bool SegmentsOnly);

// The line (Point along Dir) in which the planes of two circles meet; false for equal normals.
bool PlanePlaneIntersection(const TPoint3D& C1, const TPoint3D& N1, const TPoint3D& C2,
                            const TPoint3D& N2, TPoint3D& Point, TPoint3D& Dir);

// Two circles; equal concentric circles give no point.
bool CircleCircleIntersection(const TPoint3D& C1, const TPoint3D& N1, const TPoint3D& C2,
                              const TPoint3D& N2, double R1, double R2, TPoint3DList& List);
bool CircleArcIntersection(const TPoint3D& C1, const TPoint3D& N1, const TPoint3D& C2,
                           const TPoint3D& N2, double R1, double R2, double Start2, double End2,
                           TPoint3DList& List);
bool CircleBulgeArcIntersection(const TPoint3D& C1, const TPoint3D& N1, const TPoint3D& C2,
                                const TPoint3D& N2, double R1, double R2, const TPoint3D& First2,
                                const TPoint3D& Second2, bool Ccw2, TPoint3DList& List);
bool ArcArcIntersection(const TPoint3D& C1, const TPoint3D& N1, const TPoint3D& C2,
                        const TPoint3D& N2, double R1, double R2, double Start1, double End1,
                        double Start2, double End2, TPoint3DList& List);
bool ArcBulgeArcIntersection(const TPoint3D& C1, const TPoint3D& N1, const TPoint3D& C2,
                             const TPoint3D& N2, double R1, double R2, double Start1, double End1,
                             const TPoint3D& First2, const TPoint3D& Second2, bool Ccw2,
                             TPoint3DList& List);
bool BulgeArcBulgeArcIntersection(const TPoint3D& C1, const TPoint3D& N1, const TPoint3D& C2,
                                  const TPoint3D& N2, double R1, double R2, const TPoint3D& First1,
                                  const TPoint3D& Second1, const TPoint3D& First2,
                                  const TPoint3D& Second2, bool Ccw1, bool Ccw2,
                                  TPoint3DList& List);

}  // namespace cad
