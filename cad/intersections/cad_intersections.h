#pragma once
// CADIntersections: the pair routines of the intersection snap for lines, circles, lightweight
// circles, discs, arcs, ellipses, planes, polylines and faces. Each reads both entities' data (a
// line's end points in world coordinates, a circle's centre in the OCS of its extrusion), carries
// an entity of a block's entity list by that list's parent matrix (the insert that draws the block
// sets it while it searches), and hands the geometry to Intersections. Points come back in world
// coordinates; a list routine expects its list empty and answers whether it holds a point.

#include "cad/geometry/cad_types.h"
#include "cad/geometry/point_list.h"

namespace cad {

class T3DFace_;
class TArc_;
class TCircle_;
class TDisc_;
class TEllipse_;
class TLine_;
class TLWCircle_;
class TLWPolyline_;
class TPlane_;
class TPolyline_;

// X written whenever the lines meet (IntersectLines3D with the slack 1e-10 of a segment).
bool IntersectLineLine(TLine_& Line1, TLine_& Line2, TPoint3D& X, bool SegmentsOnly);
bool IntersectLineCircle(TLine_& Line, TCircle_& Circle, TPoint3DList& List, bool SegmentsOnly);
bool IntersectLineLWCircle(TLine_& Line, TLWCircle_& Circle, TPoint3DList& List, bool SegmentsOnly);
// The outer circle; the inner one only when the outer gives nothing.
bool IntersectLineDisc(TLine_& Line, TDisc_& Disc, TPoint3DList& List, bool SegmentsOnly);
bool IntersectLineArc(TLine_& Line, TArc_& Arc, TPoint3DList& List, bool SegmentsOnly);
// The line, projected onto the ellipse's plane along its extrusion, against the whole ellipse
// (its start and end are ignored), both as stored. Appends to a list that may hold points
// already and answers whether it added one; an ellipse of ratio 0 or without a major axis
// gives none.
bool IntersectLineEllipse(TLine_& Line, TEllipse_& Ellipse, TPoint3DList& List, bool SegmentsOnly);
// The same for the line P1-P2 (world coordinates).
bool IntersectLineEllipse(const TPoint3D& P1, const TPoint3D& P2, TEllipse_& Ellipse,
                          TPoint3DList& List, bool SegmentsOnly);
// The line against the unbounded plane through Base (in the OCS of Normal): where it pierces
// it, or its P1 when it lies in it. No block's matrix is applied; a line of two equal points
// gives no point.
bool IntersectLinePlane(const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& Base,
                        const TPoint3D& Normal, TPoint3DList& List, bool SegmentsOnly);
bool IntersectLinePlane(TLine_& Line, TPlane_& Plane, TPoint3DList& List, bool SegmentsOnly);
bool IntersectCircleCircle(TCircle_& Circle1, TCircle_& Circle2, TPoint3DList& List);
// A disc counts with its outer radius.
bool IntersectLWCircleLWCircle(TLWCircle_& Circle1, TLWCircle_& Circle2, TPoint3DList& List);
bool IntersectLWCircleCircle(TLWCircle_& Circle1, TCircle_& Circle2, TPoint3DList& List);
bool IntersectArcArc(TArc_& Arc1, TArc_& Arc2, TPoint3DList& List);
// Both with their stored data: no block's matrix is applied.
bool IntersectCircleArc(TCircle_& Circle, TArc_& Arc, TPoint3DList& List);
bool IntersectCircleArc(TLWCircle_& Circle, TArc_& Arc, TPoint3DList& List);

// ---- polylines and faces ----
// A polyline is cut into its segments (the closing one last when Flag70 closes it), a face
// into its edges P1-P2, P2-P3, P3-P4, P4-P1; every piece is handed on and the points are
// appended in that order. A lightweight polyline paired with a line, a circle or a face lies
// at its elevation; a bulged segment is the arc through its two vertices. The face routines
// that pair a face with a polyline take its corners as stored; the others take them to world
// coordinates first. The ellipse routines take every piece as an infinite straight line,
// without a block's matrix.
bool IntersectLineLWPolyline(TLine_& Line, TLWPolyline_& Polyline, TPoint3DList& List,
                             bool SegmentsOnly);
bool IntersectLinePolyline(TLine_& Line, TPolyline_& Polyline, TPoint3DList& List,
                           bool SegmentsOnly);
// The line's SegmentsOnly holds for the edges too.
bool IntersectLine3DFace(TLine_& Line, T3DFace_& Face, TPoint3DList& List, bool SegmentsOnly);
bool IntersectArc3DFace(TArc_& Arc, T3DFace_& Face, TPoint3DList& List);
bool IntersectArcPolyline(TArc_& Arc, TPolyline_& Polyline, TPoint3DList& List);
bool IntersectCircleLWPolyline(TCircle_& Circle, TLWPolyline_& Polyline, TPoint3DList& List);
bool IntersectCircleLWPolyline(TLWCircle_& Circle, TLWPolyline_& Polyline, TPoint3DList& List);
bool IntersectCirclePolyline(TCircle_& Circle, TPolyline_& Polyline, TPoint3DList& List);
bool IntersectCirclePolyline(TLWCircle_& Circle, TPolyline_& Polyline, TPoint3DList& List);
bool IntersectCircle3DFace(TCircle_& Circle, T3DFace_& Face, TPoint3DList& List);
bool IntersectCircle3DFace(TLWCircle_& Circle, T3DFace_& Face, TPoint3DList& List);
// Every edge of Face1 against every edge of Face2; the points lie on Face1's edges.
bool Intersect3DFace3DFace(T3DFace_& Face1, T3DFace_& Face2, TPoint3DList& List);
bool Intersect3DFaceLWPolyline(T3DFace_& Face, TLWPolyline_& Polyline, TPoint3DList& List);
bool Intersect3DFacePolyline(T3DFace_& Face, TPolyline_& Polyline, TPoint3DList& List);
// Every segment of the first against every segment of the second; the vertices as stored
// (no elevation).
bool IntersectPolylinePolyline(TPolyline_& Polyline1, TPolyline_& Polyline2, TPoint3DList& List);
bool IntersectLWPolylineLWPolyline(TLWPolyline_& Polyline1, TLWPolyline_& Polyline2,
                                   TPoint3DList& List);
// Segments from the stored vertex points, bulges ignored.
bool IntersectEllipsePolyline(TEllipse_& Ellipse, TPolyline_& Polyline, TPoint3DList& List);
// Edges from the corner getters.
bool IntersectEllipse3DFace(TEllipse_& Ellipse, T3DFace_& Face, TPoint3DList& List);

}  // namespace cad
