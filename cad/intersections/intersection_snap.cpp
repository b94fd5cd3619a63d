// The intersection snap of the entities: each kind pairs itself with the candidates after it
// in the snap's list (itself included), choosing the pair routine by the candidate's class,
// the more derived classes first, and offers every crossing as a snap point.

#include <functional>

#include "cad/entities/curves/arc.h"
#include "cad/entities/curves/circle.h"
#include "cad/entities/curves/line.h"
#include "cad/entities/curves/lwcircle.h"
#include "cad/entities/polylines/lwpolyline.h"
#include "cad/entities/polylines/polyline.h"
#include "cad/entities/snap_kinds.h"
#include "cad/entities/surfaces/face3d.h"
#include "cad/entities/surfaces/plane.h"
#include "cad/intersections/cad_intersections.h"

namespace cad {

namespace {

// What a candidate's row gave: no routine, a routine that found nothing or points, or a row
// that turns the answer false (the hit stored in the result stays).
enum class Row { None, Ran, TurnsFalse };
using Dispatch = std::function<Row(TCAD_Entity& Other, TPoint3DList& Found)>;

// A null result means another class. The cast also succeeds for classes derived from T, so the
// order of the tests in the chains below decides which routine runs.
template <typename T>
T* as(TCAD_Entity& e) {
  return dynamic_cast<T*>(&e);
}

// Runs the row of every candidate from inx on and offers the points (world coordinates) at
// the pixel where they show; true when one became the best hit and no later row turned the
// answer false.
bool snap_crossings(TCAD_Entity& Self, int32_t inx, bool SkipExcluded, const platform::TPoint& P,
                    const TFangContextInfo& FCI, TFangResult& Fangresult,
                    const Dispatch& dispatch) {
  // Without a mapping function no crossing can be placed on the screen and compared with the
  // cursor's pixel, so the search ends before it changes the result.
  if (!FCI.map_fn) return false;
  bool answer = false;
  // A negative index starts at 0. Cast directly, -1 would become the largest size_t and the loop
  // would never run.
  for (size_t i = inx < 0 ? 0 : static_cast<size_t>(inx); i < Fangresult.EntityList.size(); ++i) {
    TCAD_Entity* other = Fangresult.EntityList[i];
    if (other == nullptr || (SkipExcluded && other == FCI.ExcludeEntity)) continue;
    // Each candidate gets a fresh list, as the pair routines expect an empty one and points of an
    // earlier candidate must not be offered again.
    TPoint3DList found;
    const Row row = dispatch(*other, found);
    // Only the answer is reset, and a later candidate can set it again. A hit followed by such a
    // row ends as false; the same row followed by a hit ends as true.
    if (row == Row::TurnsFalse) {
      answer = false;
      continue;
    }
    // None and Ran need no separate handling here: without a routine the list is empty and the
    // loop does nothing.
    for (const TPoint3D& p : found) {
      // The pixel is used for the comparison with P, while the world point p goes along for the
      // result. A crossing that does not win leaves the answer as it was.
      if (TCAD_Entity::Check_closest_vertex(FCI.map_fn(p, FCI.OCS), P, Fangresult,
                                            kSnapIntersection, p)) {
        // The hit is credited to the entity that runs the snap, not to the candidate it crosses.
        Fangresult.Entity = &Self;
        answer = true;
      }
    }
  }
  return answer;
}

}  // namespace

bool TLine_::IsIntersection(const TPoint& P, int32_t inx, const TFangContextInfo& FCI,
                            TFangResult& Fangresult) {
  // The pair routines' own answers are ignored throughout the chain, because snap_crossings looks
  // only at the points in L. Every routine is called with SegmentsOnly true, so the extension of a
  // line gives no snap point.
  return snap_crossings(*this, inx, true, P, FCI, Fangresult, [this](TCAD_Entity& e, auto& L) {
    if (auto* line = as<TLine_>(e)) {
      TPoint3D x;
      // This routine returns a single point instead of filling a list, so it is added by hand, and
      // only when the answer says the segments meet.
      if (IntersectLineLine(*this, *line, x, true)) L.Add(x);
    } else if (auto* face = as<T3DFace_>(e)) {
      IntersectLine3DFace(*this, *face, L, true);
    } else if (auto* ellipse = as<TEllipse_>(e)) {
      // Ellipses must be tested before arcs: an ellipse also passes the cast to TArc_ and would
      // otherwise be treated as a circular arc.
      IntersectLineEllipse(*this, *ellipse, L, true);
    } else if (auto* arc = as<TArc_>(e)) {
      IntersectLineArc(*this, *arc, L, true);
    } else if (auto* disc = as<TDisc_>(e)) {
      // A disc also counts as a lightweight circle, so it has to be caught first to reach the
      // routine that can fall back on its inner circle.
      IntersectLineDisc(*this, *disc, L, true);
    } else if (auto* lw_circle = as<TLWCircle_>(e)) {
      IntersectLineLWCircle(*this, *lw_circle, L, true);
    } else if (auto* circle = as<TCircle_>(e)) {
      IntersectLineCircle(*this, *circle, L, true);
    } else if (auto* lw_polyline = as<TLWPolyline_>(e)) {
      IntersectLineLWPolyline(*this, *lw_polyline, L, true);
    } else if (auto* polyline = as<TPolyline_>(e)) {
      IntersectLinePolyline(*this, *polyline, L, true);
    } else if (auto* plane = as<TPlane_>(e)) {
      IntersectLinePlane(*this, *plane, L, true);
    } else {
      // An unknown class is passed over without touching the answer, unlike TurnsFalse.
      return Row::None;
    }
    return Row::Ran;
  });
}

bool TCircle_::IsIntersection(const TPoint& P, int32_t inx, const TFangContextInfo& FCI,
                              TFangResult& Fangresult) {
  return snap_crossings(*this, inx, true, P, FCI, Fangresult, [this](TCAD_Entity& e, auto& L) {
    // This test has to stay ahead of the arc test, which would accept the ellipse and pair it as
    // an arc.
    if (as<TEllipse_>(e) != nullptr) return Row::TurnsFalse;
    if (auto* arc = as<TArc_>(e)) {
      IntersectCircleArc(*this, *arc, L);
    } else if (auto* circle = as<TCircle_>(e)) {
      IntersectCircleCircle(*this, *circle, L);
    } else if (auto* lw_polyline = as<TLWPolyline_>(e)) {
      IntersectCircleLWPolyline(*this, *lw_polyline, L);
    } else if (auto* polyline = as<TPolyline_>(e)) {
      IntersectCirclePolyline(*this, *polyline, L);
    } else if (auto* face = as<T3DFace_>(e)) {
      IntersectCircle3DFace(*this, *face, L);
    } else {
      return Row::None;
    }
    return Row::Ran;
  });
}

bool TArc_::IsIntersection(const TPoint& P, int32_t inx, const TFangContextInfo& FCI,
                           TFangResult& Fangresult) {
  // With SkipExcluded false, FCI.ExcludeEntity is paired like any other candidate; the circles and
  // the line pass true and leave it out.
  return snap_crossings(*this, inx, false, P, FCI, Fangresult, [this](TCAD_Entity& e, auto& L) {
    if (as<TEllipse_>(e) != nullptr) return Row::TurnsFalse;
    if (auto* arc = as<TArc_>(e)) {
      IntersectArcArc(*this, *arc, L);
    } else if (auto* face = as<T3DFace_>(e)) {
      IntersectArc3DFace(*this, *face, L);
    } else if (auto* polyline = as<TPolyline_>(e)) {
      IntersectArcPolyline(*this, *polyline, L);
    } else {
      return Row::None;
    }
    return Row::Ran;
  });
}

bool TEllipse_::IsIntersection(const TPoint& P, int32_t inx, const TFangContextInfo& FCI,
                               TFangResult& Fangresult) {
  return snap_crossings(*this, inx, false, P, FCI, Fangresult, [this](TCAD_Entity& e, auto& L) {
    // One cast covers both arcs and ellipses. Such a candidate adds no point and resets an answer
    // that an earlier face or polyline made true, though the stored hit remains.
    if (as<TArc_>(e) != nullptr) return Row::TurnsFalse;  // ellipses included
    if (auto* face = as<T3DFace_>(e)) {
      // Face edges and polyline segments count as endless lines here, so a snap point may lie
      // beyond the drawn piece.
      IntersectEllipse3DFace(*this, *face, L);
    } else if (auto* polyline = as<TPolyline_>(e)) {
      IntersectEllipsePolyline(*this, *polyline, L);
    } else {
      return Row::None;
    }
    return Row::Ran;
  });
}

bool TLWCircle_::IsIntersection(const TPoint& P, int32_t inx, const TFangContextInfo& FCI,
                                TFangResult& Fangresult) {
  return snap_crossings(*this, inx, true, P, FCI, Fangresult, [this](TCAD_Entity& e, auto& L) {
    if (as<TEllipse_>(e) != nullptr) return Row::TurnsFalse;
    if (auto* arc = as<TArc_>(e)) {
      IntersectCircleArc(*this, *arc, L);
    } else if (auto* lw_circle = as<TLWCircle_>(e)) {
      // Discs arrive here as well, and they take part with their outer radius.
      IntersectLWCircleLWCircle(*this, *lw_circle, L);
    } else if (auto* circle = as<TCircle_>(e)) {
      IntersectLWCircleCircle(*this, *circle, L);
    } else if (auto* lw_polyline = as<TLWPolyline_>(e)) {
      IntersectCircleLWPolyline(*this, *lw_polyline, L);
    } else if (auto* polyline = as<TPolyline_>(e)) {
      IntersectCirclePolyline(*this, *polyline, L);
    } else if (auto* face = as<T3DFace_>(e)) {
      IntersectCircle3DFace(*this, *face, L);
    } else {
      return Row::None;
    }
    return Row::Ran;
  });
}

// A disc starts no search of its own and leaves the result untouched. Its crossings are found when
// another entity, such as a line, meets it as a candidate.
bool TDisc_::IsIntersection(const TPoint&, int32_t, const TFangContextInfo&, TFangResult&) {
  return false;
}

bool TLWPolyline_::IsIntersection(const TPoint& P, int32_t inx, const TFangContextInfo& FCI,
                                  TFangResult& Fangresult) {
  return snap_crossings(*this, inx, true, P, FCI, Fangresult, [this](TCAD_Entity& e, auto& L) {
    auto* other = as<TLWPolyline_>(e);
    if (other == nullptr) return Row::None;
    // The candidate goes first, so a crossing of two straight segments is taken on the candidate's
    // segment. Where the lines pass within the slack of each other, swapping the arguments could
    // shift the point slightly.
    IntersectLWPolylineLWPolyline(*other, *this, L);
    return Row::Ran;
  });
}

bool TPolyline_::IsIntersection(const TPoint& P, int32_t inx, const TFangContextInfo& FCI,
                                TFangResult& Fangresult) {
  return snap_crossings(*this, inx, false, P, FCI, Fangresult, [this](TCAD_Entity& e, auto& L) {
    auto* other = as<TPolyline_>(e);
    if (other == nullptr) return Row::None;
    // As with lightweight polylines, the candidate is the first argument and supplies the crossing
    // point of straight segments.
    IntersectPolylinePolyline(*other, *this, L);
    return Row::Ran;
  });
}

bool T3DFace_::IsIntersection(const TPoint& P, int32_t inx, const TFangContextInfo& FCI,
                              TFangResult& Fangresult) {
  return snap_crossings(*this, inx, false, P, FCI, Fangresult, [this](TCAD_Entity& e, auto& L) {
    if (auto* face = as<T3DFace_>(e)) {
      // The candidate's edges supply the points here, whereas in the two polyline rows below this
      // face comes first and its own edges supply them.
      Intersect3DFace3DFace(*face, *this, L);
    } else if (auto* lw_polyline = as<TLWPolyline_>(e)) {
      Intersect3DFaceLWPolyline(*this, *lw_polyline, L);
    } else if (auto* polyline = as<TPolyline_>(e)) {
      Intersect3DFacePolyline(*this, *polyline, L);
    } else {
      return Row::None;
    }
    return Row::Ran;
  });
}

}  // namespace cad
