// The pair routines in which a polyline or a face takes part: each is cut into its pieces and
// every piece handed to the geometric routine of its kind.

#include <vector>

#include "cad/entities/curves/arc.h"
#include "cad/entities/curves/circle.h"
#include "cad/entities/curves/line.h"
#include "cad/entities/curves/lwcircle.h"
#include "cad/entities/polylines/lwpolyline.h"
#include "cad/entities/polylines/polyline.h"
#include "cad/entities/surfaces/face3d.h"
#include "cad/geometry/intersections.h"
#include "cad/intersections/cad_intersections.h"
#include "cad/intersections/intersection_frames.h"

namespace cad {

using namespace intersection_frames;

namespace {

using Pieces = std::vector<Piece>;

// The four edges of a face as straight pieces.
Pieces edges_of(const T3DFace_& Face, bool ToWorld, bool Carried) {
  // All four corners are read in one call, so neighbouring edges share exactly the same corner
  // point. ToWorld and Carried go straight through to corners_of and decide which system the edges
  // are in; the caller must choose them to suit what the edges are paired with.
  const std::array<TPoint3D, 4> c = corners_of(Face, ToWorld, Carried);
  Pieces edges;
  // The modulo closes the ring: for i = 3, (3 + 1) % 4 = 0, so the last edge runs from P4 back to
  // P1. An edge is made even when its two corners coincide.
  for (size_t i = 0; i < c.size(); ++i)
    edges.push_back(straight_piece(c[i], c[(i + 1) % c.size()]));
  return edges;
}

// Appends what a routine found into its own emptied list.
template <typename Routine>
void collect(TPoint3DList& List, Routine routine) {
  // List already holds the points of earlier pieces, while a list routine may expect an empty one.
  // Each call therefore fills its own list, which is appended afterwards and keeps the points in
  // piece order.
  TPoint3DList found;
  routine(found);
  List.AddList(found);
}

// The straight line P1-P2 against every piece; X lies on the line.
void line_against(const TPoint3D& P1, const TPoint3D& P2, const Pieces& pieces, TPoint3DList& List,
                  bool SegmentsOnly) {
  // Points are not compared with earlier ones here, so a line through a vertex shared by two
  // pieces can be reported once by each of them.
  for (const Piece& b : pieces) {
    if (!b.Bulged) {
      TPoint3D x;
      // Only the answer tells whether x counts: x can be written for lines that meet outside their
      // segments.
      if (IntersectLines3D(P1, P2, b.Start, b.End, x, SegmentsOnly, kSegmentSlack)) List.Add(x);
      continue;
    }
    // The line goes in as a start point and the full difference P2 - P1, not a unit vector,
    // because its length is the only record of where the segment ends. From (2,0,0) to (5,0,0) the
    // direction is (3,0,0).
    collect(List, [&](TPoint3DList& found) {
      LineBulgeArcIntersection(P1, P2 - P1, b.Centre, b.Normal, b.Radius, b.First, b.Second, b.Ccw,
                               found, SegmentsOnly);
    });
  }
}

// The two kinds of piece are read in different systems. Start and End of a straight piece are
// world points, while the centre and ends of a bulged one lie in the OCS of its normal, just as
// c.C lies in the OCS of c.N.
void circle_against(const Circle& c, const Pieces& pieces, TPoint3DList& List) {
  for (const Piece& b : pieces) {
    collect(List, [&](TPoint3DList& found) {
      if (b.Bulged) {
        // Both centres with their normals come first, then both radii. The radii are plain
        // doubles, so swapping them would still compile.
        CircleBulgeArcIntersection(c.C, c.N, b.Centre, b.Normal, c.R, b.Radius, b.First, b.Second,
                                   b.Ccw, found);
      } else {
        // The final true keeps the crossing within the piece; with false, a polyline would be hit
        // on the extension of its segments.
        LineCircleIntersection(b.Start, b.End - b.Start, c.C, c.N, c.R, found, true);
      }
    });
  }
}

void arc_against(TArc_& Arc, const Pieces& pieces, TPoint3DList& List) {
  // The circle under the arc is read once, before the loop, because it is the same for every
  // piece.
  const Circle c = circle_of(Arc, Arc.GetRadius());
  for (const Piece& b : pieces) {
    collect(List, [&](TPoint3DList& found) {
      if (b.Bulged) {
        // The two arcs are limited in different ways: the entity by its start and end angle, the
        // bulge arc by its two end points and its direction of travel. Hence the mix of angles and
        // points in the arguments.
        ArcBulgeArcIntersection(c.C, c.N, b.Centre, b.Normal, c.R, b.Radius, Arc.GetAngle(),
                                Arc.GetEndAngle(), b.First, b.Second, b.Ccw, found);
      } else {
        LineArcIntersection(b.Start, b.End - b.Start, c.C, c.N, c.R, Arc.GetAngle(),
                            Arc.GetEndAngle(), found, true);
      }
    });
  }
}

// Every piece of the first against every piece of the second; straight crossings lie on the
// first's piece.
void pieces_against(const Pieces& first, const Pieces& second, TPoint3DList& List) {
  // Every pair is tried without a bounding test, so the cost is the product of the piece counts:
  // two faces give 4 x 4 = 16 calls. Points are ordered by the first's pieces, then by the
  // second's.
  for (const Piece& a : first) {
    for (const Piece& b : second) {
      if (!a.Bulged && !b.Bulged) {
        TPoint3D x;
        if (IntersectLines3D(a.Start, a.End, b.Start, b.End, x, true, kSegmentSlack)) List.Add(x);
        continue;
      }
      // At least one of the two pieces is bulged from here on. When just one is, the straight
      // piece always takes the line's role, whichever side it comes from, so the two calls mirror
      // each other.
      collect(List, [&](TPoint3DList& found) {
        if (!a.Bulged) {
          LineBulgeArcIntersection(a.Start, a.End - a.Start, b.Centre, b.Normal, b.Radius, b.First,
                                   b.Second, b.Ccw, found, true);
        } else if (!b.Bulged) {
          LineBulgeArcIntersection(b.Start, b.End - b.Start, a.Centre, a.Normal, a.Radius, a.First,
                                   a.Second, a.Ccw, found, true);
        } else {
          BulgeArcBulgeArcIntersection(a.Centre, a.Normal, b.Centre, b.Normal, a.Radius, b.Radius,
                                       a.First, a.Second, b.First, b.Second, a.Ccw, b.Ccw, found);
        }
      });
    }
  }
}

// Every segment against every face edge; straight crossings lie on the edge.
void face_against(const Pieces& edges, const Pieces& segments, TPoint3DList& List) {
  // The segments form the outer loop, so the points follow the polyline, yet the edge stays the
  // first argument below and the crossing is taken on it.
  for (const Piece& s : segments) {
    for (const Piece& e : edges) {
      // Only the segment is tested for a bulge, since edges_of makes nothing but straight pieces.
      if (!s.Bulged) {
        TPoint3D x;
        if (IntersectLines3D(e.Start, e.End, s.Start, s.End, x, true, kSegmentSlack)) List.Add(x);
        continue;
      }
      collect(List, [&](TPoint3DList& found) {
        LineBulgeArcIntersection(e.Start, e.End - e.Start, s.Centre, s.Normal, s.Radius, s.First,
                                 s.Second, s.Ccw, found, true);
      });
    }
  }
}

// Every piece as the infinite line through its stored vertex points.
void ellipse_against(TEllipse_& Ellipse, const std::vector<Segment>& lines, TPoint3DList& List) {
  // No separate list is needed here: IntersectLineEllipse appends to a list that may already hold
  // points. The false makes each segment count as an endless line.
  for (const Segment& s : lines) IntersectLineEllipse(s.P1, s.P2, Ellipse, List, false);
}

// Without the elevation the vertices keep their stored z.
Pieces lw_pieces(const TLWPolyline_& Polyline, bool WithElevation) {
  return pieces_of(polyline_data(Polyline, WithElevation));
}

Pieces heavy_pieces(const TPolyline_& Polyline) {
  return pieces_of(polyline_data(Polyline));
}

// The answer concerns the whole list, not just what the last call added. A list that held a point
// on entry would give true even if nothing was found.
bool holds_point(const TPoint3DList& List) {
  return List.Count() > 0;
}

}  // namespace

// Line and polyline are each carried by the matrix of their own list, so the two may belong to
// different blocks and still meet in world coordinates.
bool IntersectLineLWPolyline(TLine_& Line, TLWPolyline_& Polyline, TPoint3DList& List,
                             bool SegmentsOnly) {
  const Segment s = segment_of(Line);
  line_against(s.P1, s.P2, lw_pieces(Polyline, true), List, SegmentsOnly);
  return holds_point(List);
}

bool IntersectLinePolyline(TLine_& Line, TPolyline_& Polyline, TPoint3DList& List,
                           bool SegmentsOnly) {
  const Segment s = segment_of(Line);
  line_against(s.P1, s.P2, heavy_pieces(Polyline), List, SegmentsOnly);
  return holds_point(List);
}

bool IntersectLine3DFace(TLine_& Line, T3DFace_& Face, TPoint3DList& List, bool SegmentsOnly) {
  const Segment s = segment_of(Line);
  line_against(s.P1, s.P2, edges_of(Face, true, true), List, SegmentsOnly);
  return holds_point(List);
}

// The corners must be taken to world coordinates and carried, because arc_against reads the ends
// of straight pieces as world points.
bool IntersectArc3DFace(TArc_& Arc, T3DFace_& Face, TPoint3DList& List) {
  arc_against(Arc, edges_of(Face, true, true), List);
  return holds_point(List);
}

bool IntersectArcPolyline(TArc_& Arc, TPolyline_& Polyline, TPoint3DList& List) {
  arc_against(Arc, heavy_pieces(Polyline), List);
  return holds_point(List);
}

// circle_of sees the entity only as a TPoint_, which is why the radius is handed over separately.
// Both circle classes can share it that way.
bool IntersectCircleLWPolyline(TCircle_& Circle, TLWPolyline_& Polyline, TPoint3DList& List) {
  circle_against(circle_of(Circle, Circle.GetRadius()), lw_pieces(Polyline, true), List);
  return holds_point(List);
}

bool IntersectCircleLWPolyline(TLWCircle_& Circle, TLWPolyline_& Polyline, TPoint3DList& List) {
  circle_against(circle_of(Circle, Circle.GetRadius()), lw_pieces(Polyline, true), List);
  return holds_point(List);
}

bool IntersectCirclePolyline(TCircle_& Circle, TPolyline_& Polyline, TPoint3DList& List) {
  circle_against(circle_of(Circle, Circle.GetRadius()), heavy_pieces(Polyline), List);
  return holds_point(List);
}

bool IntersectCirclePolyline(TLWCircle_& Circle, TPolyline_& Polyline, TPoint3DList& List) {
  circle_against(circle_of(Circle, Circle.GetRadius()), heavy_pieces(Polyline), List);
  return holds_point(List);
}

bool IntersectCircle3DFace(TCircle_& Circle, T3DFace_& Face, TPoint3DList& List) {
  circle_against(circle_of(Circle, Circle.GetRadius()), edges_of(Face, true, true), List);
  return holds_point(List);
}

bool IntersectCircle3DFace(TLWCircle_& Circle, T3DFace_& Face, TPoint3DList& List) {
  circle_against(circle_of(Circle, Circle.GetRadius()), edges_of(Face, true, true), List);
  return holds_point(List);
}

// All edges are straight, so only the line-to-line branch of pieces_against runs and each pair
// gives at most one point.
bool Intersect3DFace3DFace(T3DFace_& Face1, T3DFace_& Face2, TPoint3DList& List) {
  pieces_against(edges_of(Face1, true, true), edges_of(Face2, true, true), List);
  return holds_point(List);
}

bool Intersect3DFaceLWPolyline(T3DFace_& Face, TLWPolyline_& Polyline, TPoint3DList& List) {
  face_against(edges_of(Face, false, true), lw_pieces(Polyline, true), List);
  return holds_point(List);
}

bool Intersect3DFacePolyline(T3DFace_& Face, TPolyline_& Polyline, TPoint3DList& List) {
  face_against(edges_of(Face, false, true), heavy_pieces(Polyline), List);
  return holds_point(List);
}

bool IntersectPolylinePolyline(TPolyline_& Polyline1, TPolyline_& Polyline2, TPoint3DList& List) {
  pieces_against(heavy_pieces(Polyline1), heavy_pieces(Polyline2), List);
  return holds_point(List);
}

bool IntersectLWPolylineLWPolyline(TLWPolyline_& Polyline1, TLWPolyline_& Polyline2,
                                   TPoint3DList& List) {
  pieces_against(lw_pieces(Polyline1, false), lw_pieces(Polyline2, false), List);
  return holds_point(List);
}

// The segments are built here rather than through pieces_of, which would apply the extrusion and
// the block's matrix and leave out a bulged segment between equal vertices.
bool IntersectEllipsePolyline(TEllipse_& Ellipse, TPolyline_& Polyline, TPoint3DList& List) {
  const TVertexList& v = Polyline.GetVertexList();
  const int32_t n = v.Count();
  std::vector<Segment> lines;
  for (int32_t i = 0; i + 1 < n; ++i) lines.push_back({v.GetItem(i)->FP, v.GetItem(i + 1)->FP});
  // The guard on n keeps GetItem(n - 1) from being asked for index -1 on an empty list. A closed
  // polyline of two vertices gives the same endless line twice, 0-1 and 1-0, so its crossings can
  // appear twice.
  if (n >= 2 && Polyline.IsClosed()) lines.push_back({v.GetItem(n - 1)->FP, v.GetItem(0)->FP});
  ellipse_against(Ellipse, lines, List);
  return holds_point(List);
}

bool IntersectEllipse3DFace(TEllipse_& Ellipse, T3DFace_& Face, TPoint3DList& List) {
  std::vector<Segment> lines;
  // Both flags are false, so the corners come exactly as the getters give them.
  for (const Piece& e : edges_of(Face, false, false)) lines.push_back({e.Start, e.End});
  ellipse_against(Ellipse, lines, List);
  return holds_point(List);
}

}  // namespace cad
