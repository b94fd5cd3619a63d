// Where lines, planes, circles and arcs cross.

#include "cad/geometry/intersections.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace cad {

namespace {

constexpr double kZero = 1e-12;
constexpr long double kZeroExtended = 1e-16L;
constexpr double kZAxisEpsilon = 1e-10;
// A line lies in a circle's plane, and a pierced point lies on the circle, within this.
constexpr double kInPlane = 1e-5;
constexpr double kSegmentFrom = -1e-5;
constexpr double kSegmentTo = 1.00001;
constexpr double kLineArcSide = 1e-5;
constexpr double kArcSide = 1e-10;
constexpr double kTangency = 1e-10;
constexpr float kSameCirclePoint = 0.00001F;
// Closest points of two lines at most about 0.237 apart: the fourth power of their squared
// distance at most this.
constexpr long double kLinesMeet = 1e-5L;
constexpr long double kParallel = 1e-5L;
// A polygon edge's own range, whatever the line's.
constexpr long double kSegmentSlack = 1e-10L;
constexpr double kEdgeFrom = -1e-8;
constexpr double kEdgeTo = 1.00000001;

bool is_z_axis(const TPoint3D& N) {
  return std::fabs(N.x) <= kZAxisEpsilon && std::fabs(N.y) <= kZAxisEpsilon &&
         std::fabs(N.z - 1) <= kZAxisEpsilon;
}

TPoint3D to_ocs(const TPoint3D& p, const TPoint3D& N) {
  return is_z_axis(N) ? p : p.FromWcsToOcs(N);
}

TPoint3D to_world(const TPoint3D& p, const TPoint3D& N) {
  return is_z_axis(N) ? p : p.FromOcsToWcs(N);
}

bool finite(const TPoint3D& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

long double dot80(const TPoint3D& a, const TPoint3D& b) {
  return static_cast<long double>(a.x) * b.x + static_cast<long double>(a.y) * b.y +
         static_cast<long double>(a.z) * b.z;
}

// Rounded to 8 decimal places, halves away from zero.
double round8(double x) {
  return std::round(x * 1e8) / 1e8;
}

// The part of a circle that an arc keeps, as a side of its chord (OCS of the arc's normal):
// counterclockwise from First to Second, or clockwise.
struct ArcChord {
  TPoint3D First;
  TPoint3D Second;
  bool Ccw = true;
  double Tolerance = kArcSide;

  static ArcChord ByAngles(const TPoint3D& C, double R, double Start, double End, double Tol) {
    return {TPoint3D(C.x + R * std::cos(Start), C.y + R * std::sin(Start), C.z),
            TPoint3D(C.x + R * std::cos(End), C.y + R * std::sin(End), C.z), true, Tol};
  }
  // p in the arc's OCS. An arc whose ends coincide keeps every point.
  [[nodiscard]] bool Keeps(const TPoint3D& p) const {
    if (Ccw) return Cross2D(p - First, Second - First) >= -Tolerance;
    return Cross2D(p - Second, First - Second) >= -Tolerance;
  }
};

// Deletes, from the last point to the first, the points (world) the arc of normal N does not
// keep; true when a point remains.
bool keep_on_arc(TPoint3DList& List, const TPoint3D& N, const ArcChord& arc) {
  for (int32_t i = List.Count() - 1; i >= 0; --i) {
    if (!arc.Keeps(to_ocs(List.GetItem(i), N))) List.Delete(i);
  }
  return List.Count() > 0;
}

// The points (world) of both circles' crossings that the given arcs keep: at most the first
// two with Limit 2.
bool circle_points_on_arcs(const TPoint3D& C1, const TPoint3D& N1, const TPoint3D& C2,
                           const TPoint3D& N2, double R1, double R2, const ArcChord* Arc1,
                           const ArcChord* Arc2, int32_t Limit, TPoint3DList& List) {
  TPoint3DList crossings;
  CircleCircleIntersection(C1, N1, C2, N2, R1, R2, crossings);
  for (int32_t i = 0; i < std::min(crossings.Count(), Limit); ++i) {
    const TPoint3D p = crossings.GetItem(i);
    if (Arc1 != nullptr && !Arc1->Keeps(to_ocs(p, N1))) continue;
    if (Arc2 != nullptr && !Arc2->Keeps(to_ocs(p, N2))) continue;
    List.Add(p);
  }
  return List.Count() > 0;
}

constexpr int32_t kEveryPoint = 1 << 30;

}  // namespace

double Cross2D(const TPoint3D& A, const TPoint3D& B) {
  return A.x * B.y - B.x * A.y;
}

uint8_t LinePlaneIntersection(const TPoint3D& P0, const TPoint3D& D, double a, double b, double c,
                              double d, TPoint3D& X) {
  const TPoint3D direction = D.Normalize();
  const TPoint3D normal(a, b, c);
  const double den = direction.Dot(normal.Normalize());
  const long double value = static_cast<long double>(a) * P0.x +
                            static_cast<long double>(b) * P0.y +
                            static_cast<long double>(c) * P0.z + d;
  if (std::fabs(den) <= kZero) {
    if (std::fabs(value) > kZeroExtended) return 0;
    X = P0;
    return 2;
  }
  const double t = static_cast<double>(-value / normal.Dot(direction));
  const TPoint3D hit = P0 + direction * t;
  // Where the platform raises on an overflow, the line has no point.
  if (!finite(hit)) return 0;
  X = hit;
  return 1;
}

bool RayPlaneIntersection(const TPoint3D& A, const TPoint3D& D, const TPoint3D& B,
                          const TPoint3D& N, TPoint3D& X) {
  const auto dot = [](const TPoint3D& u, const TPoint3D& v) {
    return static_cast<float>(u.x) * static_cast<float>(v.x) +
           static_cast<float>(u.y) * static_cast<float>(v.y) +
           static_cast<float>(u.z) * static_cast<float>(v.z);
  };
  const float dn = dot(D, N);
  if (!(dn > 1e-30F || dn < -1e-30F)) return false;
  const float t = dot(B - A, N) * (1 / dn);
  if (!(t > 0)) return false;
  X = A + D * static_cast<double>(t);
  return true;
}

bool RayPlaneIntersectionNormalized(const TPoint3D& P0, const TPoint3D& D, const TPoint3D& N,
                                    const TPoint3D& PlanePoint, TPoint3D& X) {
  return RayPlaneIntersection(P0, D.Normalize(), PlanePoint, N.Normalize(), X);
}

bool IntersectLines3DEx(const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& Q1,
                        const TPoint3D& Q2, TPoint3D& X, double& TA, double& TB, bool SegmentsOnly,
                        long double Tol) {
  if (P1.Equals(P2, 0) || Q1.Equals(Q2, 0)) return false;
  const TPoint3D u = P2 - P1;
  const TPoint3D v = Q2 - Q1;
  const TPoint3D w = P1 - Q1;
  const long double a = dot80(u, u);
  const long double b = -dot80(u, v);
  const long double c = dot80(v, v);
  const long double d = dot80(w, u);
  const long double e = dot80(w, w);
  const long double det = std::fabs(a * c - b * b);
  long double ta = 0;
  long double tb = 0;
  long double s = 0;
  bool met = true;
  if (det < kParallel) {
    // Parallel: the foot of Q1 on the first line, meeting only when collinear.
    ta = -d / a;
    s = d * ta + e;
    met = std::fabs(s) <= kZeroExtended;
  } else {
    const long double f = -dot80(w, v);
    ta = (b * f - c * d) / det;
    tb = (b * d - a * f) / det;
    s = ta * (a * ta + b * tb + 2 * d) + tb * (b * ta + c * tb + 2 * f) + e;
  }
  TA = static_cast<double>(ta);
  TB = static_cast<double>(tb);
  if (s * s * s * s > kLinesMeet) return false;
  X = P1 + u * TA;
  if (SegmentsOnly) met = met && -Tol <= ta && ta <= 1 + Tol && -Tol <= tb && tb <= 1 + Tol;
  return met;
}

bool IntersectLines3D(const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& Q1,
                      const TPoint3D& Q2, TPoint3D& X, bool SegmentsOnly, long double Tol) {
  double ta = 0;
  double tb = 0;
  return IntersectLines3DEx(P1, P2, Q1, Q2, X, ta, tb, SegmentsOnly, Tol);
}

bool IntersectLinePointList(const TPoint3D& P1, const TPoint3D& P2, const TPointList& Points,
                            TPoint3DList& List, bool SegmentsOnly) {
  List.Clear();
  const size_t n = Points.size();
  if (n < 2) return false;
  for (size_t k = 0; k < n; ++k) {
    TPoint3D x;
    double ta = 0;
    double tb = 0;
    if (!IntersectLines3DEx(P1, P2, Points[k], Points[(k + 1) % n], x, ta, tb, SegmentsOnly,
                            kSegmentSlack)) {
      continue;
    }
    if (tb < kEdgeFrom || tb > kEdgeTo || List.Contains(x)) continue;
    List.Add(x);
  }
  return List.Count() > 0;
}

bool LineCircleIntersection(const TPoint3D& P, const TPoint3D& D, const TPoint3D& C,
                            const TPoint3D& N, double Radius, TPoint3DList& List,
                            bool SegmentsOnly) {
  const TPoint3D p = to_ocs(P, N);
  const TPoint3D d = to_ocs(D, N);
  const double dd = d.Dot(d);
  // A line of two equal points has no direction to meet anything along.
  if (dd <= kZero * kZero) return false;
  if (std::fabs(p.z - C.z) <= kInPlane && std::fabs(d.z) <= kInPlane) {
    const TPoint3D W = p - C;
    const double dw = d.Dot(W);
    const double disc = dw * dw - (W.Dot(W) - Radius * Radius) * dd;
    if (disc < 0 && std::fabs(disc) > kZero) return false;
    const double q = std::sqrt(std::fabs(round8(disc)));
    const double t1 = (-dw + q) / dd;
    const double t2 = (-dw - q) / dd;
    auto accepted = [&](double t) {
      return !SegmentsOnly || (t >= kSegmentFrom && t <= kSegmentTo);
    };
    const bool ok1 = accepted(t1);
    const bool ok2 = accepted(t2);
    const TPoint3D x1 = to_world(p + d * t1, N);
    const TPoint3D x2 = to_world(p + d * t2, N);
    if (ok1) List.Add(x1);
    if (ok2 && !List.Contains(x2)) List.Add(x2);
    return ok1 || ok2;
  }
  TPoint3D x;
  if (!RayPlaneIntersectionNormalized(p, d, ZAxis3D, C, x)) return false;
  if (std::fabs((C - x).VectorLength() - Radius) > kInPlane) return false;
  if (SegmentsOnly && (x - p).VectorLength() > kSegmentTo * std::sqrt(dd)) return false;
  List.Add(to_world(x, N));
  return true;
}

bool LineArcIntersection(const TPoint3D& P, const TPoint3D& D, const TPoint3D& C, const TPoint3D& N,
                         double Radius, double StartAngle, double EndAngle, TPoint3DList& List,
                         bool SegmentsOnly) {
  if (!LineCircleIntersection(P, D, C, N, Radius, List, SegmentsOnly)) return false;
  return keep_on_arc(List, N, ArcChord::ByAngles(C, Radius, StartAngle, EndAngle, kLineArcSide));
}

bool LineBulgeArcIntersection(const TPoint3D& P, const TPoint3D& D, const TPoint3D& C,
                              const TPoint3D& N, double Radius, const TPoint3D& First,
                              const TPoint3D& Second, bool Ccw, TPoint3DList& List,
                              bool SegmentsOnly) {
  if (!LineCircleIntersection(P, D, C, N, Radius, List, SegmentsOnly)) return false;
  return keep_on_arc(List, N, ArcChord{First, Second, Ccw, kArcSide});
}

bool PlanePlaneIntersection(const TPoint3D& C1, const TPoint3D& N1, const TPoint3D& C2,
                            const TPoint3D& N2, TPoint3D& Point, TPoint3D& Dir) {
  if (N1.Equals(N2, 0)) return false;
  const double n11 = N1.Dot(N1);
  const double n22 = N2.Dot(N2);
  const double n12 = N1.Dot(N2);
  const double det = n11 * n22 - n12 * n12;
  // Opposite normals: parallel planes, which the platform's division fault turns into false.
  if (std::fabs(det) <= kZero) return false;
  const double c1 = (C1.z * n22 - C2.z * n12) / det;
  const double c2 = (C2.z * n11 - C1.z * n12) / det;
  const TPoint3D point = N1 * c1 + N2 * c2;
  if (!finite(point)) return false;
  Dir = N1.Cross(N2);
  Point = point;
  return true;
}

bool CircleCircleIntersection(const TPoint3D& C1, const TPoint3D& N1, const TPoint3D& C2,
                              const TPoint3D& N2, double R1, double R2, TPoint3DList& List) {
  // Two points for circles: nothing to meet (and nothing to divide by).
  if (R1 + R2 <= kZero) return false;
  const bool same = N1.Equals(N2, 0);
  if (same || (-N1).Equals(N2, 0)) {
    const TPoint3D c2 = same ? C2 : to_ocs(to_world(C2, N2), N1);
    const TPoint3D D = c2 - C1;
    const double d = D.VectorLength();
    auto add = [&](const TPoint3D& p) { List.Add(to_world(p, N1)); };
    if (std::fabs(d - R1 - R2) <= kTangency) {
      add(C1 + D * (R1 / (R1 + R2)));
      return true;
    }
    if (std::fabs(d - std::fabs(R1 - R2)) <= kTangency) {
      // Concentric, or as good as concentric with equal radii: no single point.
      if (C1.Equals(c2, 0) || std::fabs(R1 - R2) <= kZero) return false;
      add(C1 + D * (R1 / (R1 - R2)));
      return true;
    }
    if (std::fabs(R1 - R2) <= d && d <= R1 + R2) {
      const double k = ((R1 * R1 - R2 * R2) / (d * d) + 1) * 0.5;
      // Rounding may push the radicand just below 0 for nearly touching circles.
      const double h = std::sqrt(std::max(0.0, R1 * R1 / (d * d) - k * k));
      const TPoint3D perp(D.y, -D.x, 0);
      add(C1 + D * k + perp * h);
      add(C1 + D * k - perp * h);
      return true;
    }
    return false;
  }
  TPoint3D point;
  TPoint3D dir;
  if (!PlanePlaneIntersection(C1, N1, C2, N2, point, dir)) return false;
  TPoint3DList l1;
  TPoint3DList l2;
  const bool b1 = LineCircleIntersection(point, dir, C1, N1, R1, l1, false);
  const bool b2 = LineCircleIntersection(point, dir, C2, N2, R2, l2, false);
  if (!b1 || !b2) return false;
  for (const TPoint3D& p : l1) {
    const std::ptrdiff_t matches = std::count_if(
        l2.begin(), l2.end(), [&](const TPoint3D& q) { return p.Equals(q, kSameCirclePoint); });
    // A single point of the first circle is added once for every point of the second it meets.
    const std::ptrdiff_t times = l1.Count() == 1 ? matches : std::min<std::ptrdiff_t>(matches, 1);
    for (std::ptrdiff_t i = 0; i < times; ++i) List.Add(p);
  }
  return List.Count() > 0;
}

bool CircleArcIntersection(const TPoint3D& C1, const TPoint3D& N1, const TPoint3D& C2,
                           const TPoint3D& N2, double R1, double R2, double Start2, double End2,
                           TPoint3DList& List) {
  const ArcChord arc2 = ArcChord::ByAngles(C2, R2, Start2, End2, kArcSide);
  return circle_points_on_arcs(C1, N1, C2, N2, R1, R2, nullptr, &arc2, kEveryPoint, List);
}

bool CircleBulgeArcIntersection(const TPoint3D& C1, const TPoint3D& N1, const TPoint3D& C2,
                                const TPoint3D& N2, double R1, double R2, const TPoint3D& First2,
                                const TPoint3D& Second2, bool Ccw2, TPoint3DList& List) {
  const ArcChord arc2{First2, Second2, Ccw2, kArcSide};
  return circle_points_on_arcs(C1, N1, C2, N2, R1, R2, nullptr, &arc2, kEveryPoint, List);
}

bool ArcArcIntersection(const TPoint3D& C1, const TPoint3D& N1, const TPoint3D& C2,
                        const TPoint3D& N2, double R1, double R2, double Start1, double End1,
                        double Start2, double End2, TPoint3DList& List) {
  const ArcChord arc1 = ArcChord::ByAngles(C1, R1, Start1, End1, kArcSide);
  const ArcChord arc2 = ArcChord::ByAngles(C2, R2, Start2, End2, kArcSide);
  return circle_points_on_arcs(C1, N1, C2, N2, R1, R2, &arc1, &arc2, 2, List);
}

bool ArcBulgeArcIntersection(const TPoint3D& C1, const TPoint3D& N1, const TPoint3D& C2,
                             const TPoint3D& N2, double R1, double R2, double Start1, double End1,
                             const TPoint3D& First2, const TPoint3D& Second2, bool Ccw2,
                             TPoint3DList& List) {
  const ArcChord arc1 = ArcChord::ByAngles(C1, R1, Start1, End1, kArcSide);
  const ArcChord arc2{First2, Second2, Ccw2, kArcSide};
  return circle_points_on_arcs(C1, N1, C2, N2, R1, R2, &arc1, &arc2, 2, List);
}

bool BulgeArcBulgeArcIntersection(const TPoint3D& C1, const TPoint3D& N1, const TPoint3D& C2,
                                  const TPoint3D& N2, double R1, double R2, const TPoint3D& First1,
                                  const TPoint3D& Second1, const TPoint3D& First2,
                                  const TPoint3D& Second2, bool Ccw1, bool Ccw2,
                                  TPoint3DList& List) {
  const ArcChord arc1{First1, Second1, Ccw1, kArcSide};
  const ArcChord arc2{First2, Second2, Ccw2, kArcSide};
  return circle_points_on_arcs(C1, N1, C2, N2, R1, R2, &arc1, &arc2, 2, List);
}

}  // namespace cad
