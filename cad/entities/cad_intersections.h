#pragma once
// CADIntersections: the pair routines of the intersection snap for lines, circles, lightweight
// circles, discs and arcs. Each reads both entities' data (a line's end points in world
// coordinates, a circle's centre in the OCS of its extrusion), carries an entity of a block's
// entity list by that list's parent matrix (the insert that draws the block sets it while it
// searches), and hands the geometry to Intersections. Points come back in world coordinates;
// a list routine expects its list empty and answers whether it holds a point.

#include "cad/geometry/cad_types.h"
#include "cad/geometry/point_list.h"

namespace cad {

class TArc_;
class TCircle_;
class TDisc_;
class TEllipse_;
class TLine_;
class TLWCircle_;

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
bool IntersectCircleCircle(TCircle_& Circle1, TCircle_& Circle2, TPoint3DList& List);
// A disc counts with its outer radius.
bool IntersectLWCircleLWCircle(TLWCircle_& Circle1, TLWCircle_& Circle2, TPoint3DList& List);
bool IntersectLWCircleCircle(TLWCircle_& Circle1, TCircle_& Circle2, TPoint3DList& List);
bool IntersectArcArc(TArc_& Arc1, TArc_& Arc2, TPoint3DList& List);
// Both with their stored data: no block's matrix is applied.
bool IntersectCircleArc(TCircle_& Circle, TArc_& Arc, TPoint3DList& List);
bool IntersectCircleArc(TLWCircle_& Circle, TArc_& Arc, TPoint3DList& List);

}  // namespace cad
