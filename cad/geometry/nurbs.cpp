#include "cad/geometry/nurbs.h"

#include <cmath>
#include <string>

#include "cad/geometry/double_matrix.h"
#include "cad/geometry/point_list.h"
#include "cad/geometry/tolerance.h"
#include "platform/exception.h"

namespace cad {
namespace {

// Halving stops at these depths even when a piece is still not flat: only absurd data (huge
// coordinates against a tiny tolerance) gets there, and it must not run away. A cubic Bézier
// piece flattens by a factor 4 per halving, so 16 halvings cover a size 4e9 times the
// tolerance; a whole B-spline needs a few more for its spans.
constexpr int kMaxBezierDepth = 16;
constexpr int kMaxSplineDepth = 24;

platform::EListError list_index_error(int32_t index) {
  return platform::EListError("List index out of bounds (" + std::to_string(index) + ")");
}

TPoint3D xyz(const TPoint4D& p) {
  return {p.x, p.y, p.z};
}

bool is_finite(const TPoint3D& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// Degenerate data (a zero weight sum that is not exactly 0, zero spans in a quotient) gives
// non-finite coordinates; they are refused rather than handed on.
template <typename Points>
void check_finite(const Points& points) {
  for (const TPoint3D& p : points) {
    if (!is_finite(p)) throw platform::EInvalidOp("Invalid floating point operation");
  }
}

class SplineFlattener {
 public:
  SplineFlattener(const TNurbs& nurbs, double tolerance, TPointList& out)
      : nurbs_(nurbs), tolerance_(tolerance), out_(out) {}

  // Appends the interior points between a (at ta) and b (at tb) in parameter order.
  void Refine(const TPoint3D& a, const TPoint3D& b, double ta, double tb, int depth) {
    if (depth >= kMaxSplineDepth) return;
    const double tm = (ta + tb) / 2;
    const TPoint3D m = nurbs_point(nurbs_, tm);
    if (!(m.DistanceToLine(a, b) > tolerance_)) return;
    Refine(a, m, ta, tm, depth + 1);
    out_.push_back(m);
    Refine(m, b, tm, tb, depth + 1);
  }

 private:
  const TNurbs& nurbs_;
  double tolerance_;
  TPointList& out_;
};

TPoint3D half_sum(const TPoint3D& u, const TPoint3D& v) {
  return u / 2 + v / 2;
}

// Appends the interior points of the cubic Bézier segment b0..b3 (de Casteljau at ½).
void split_bezier(const TPoint3D& b0, const TPoint3D& b1, const TPoint3D& b2, const TPoint3D& b3,
                  double tolerance, int depth, TPointList& out) {
  if (depth >= kMaxBezierDepth) return;
  const TPoint3D b01 = half_sum(b0, b1);
  const TPoint3D b12 = half_sum(b1, b2);
  const TPoint3D b23 = half_sum(b2, b3);
  const TPoint3D b012 = half_sum(b01, b12);
  const TPoint3D b123 = half_sum(b12, b23);
  const TPoint3D m = half_sum(b012, b123);
  if (!(m.DistanceToLine(b0, b3) > tolerance)) return;
  split_bezier(b0, b01, b012, m, tolerance, depth + 1, out);
  out.push_back(m);
  split_bezier(m, b123, b23, b3, tolerance, depth + 1, out);
}

struct BezierSegment {
  TPoint3D b0, b1, b2, b3;
};

// The cubic Bézier chain through the fit points derived from the control points by the knot
// spans.
std::vector<BezierSegment> bezier_chain(const TNurbs& nurbs, const TPointList& fit) {
  const int32_t n = static_cast<int32_t>(fit.size()) - 1;
  const int32_t order = nurbs.GetOrdnung();
  const TNurbsKnotList& knots = nurbs.Knots();
  std::vector<double> spans(n);
  for (int32_t a = 0; a < n; ++a) {
    spans[a] = knots.GetNKP(a + order) - knots.GetNKP(a + order - 1);
  }
  auto delta = [&](int32_t a) { return a < 0 || a >= n ? 0.0 : spans[a]; };
  std::vector<TPoint3D> d(n + 1);
  for (int32_t j = 0; j <= n; ++j) d[j] = xyz(nurbs.ControlPoints().GetNCP(j + 1));

  std::vector<BezierSegment> segments(n);
  for (int32_t i = 0; i < n; ++i) {
    segments[i].b0 = fit[i];
    segments[i].b3 = fit[i + 1];
  }
  segments[0].b1 = d[0];
  segments[n - 1].b2 = d[n];
  {
    const double s = delta(n - 1) + delta(n - 2);
    segments[n - 1].b1 =
        is_zero(s, 1e-8) ? d[n] : (delta(n - 1) / s) * d[n - 1] + (delta(n - 2) / s) * d[n];
  }
  {
    const double s = delta(0) + delta(1);
    segments[0].b2 = is_zero(s, 1e-8) ? d[0] : (delta(0) / s) * d[1] + (delta(1) / s) * d[0];
  }
  for (int32_t j = 1; j <= n - 2; ++j) {
    const double s = delta(j - 1) + delta(j) + delta(j + 1);
    if (is_zero(s, 1e-8)) {
      segments[j].b1 = d[j];
      segments[j].b2 = d[j];
    } else {
      segments[j].b1 = ((delta(j) + delta(j + 1)) / s) * d[j] + (delta(j - 1) / s) * d[j + 1];
      segments[j].b2 = (delta(j + 1) / s) * d[j] + ((delta(j - 1) + delta(j)) / s) * d[j + 1];
    }
  }
  return segments;
}

}  // namespace

void TNurbsControlList::GetFromPointList(const TPointList4D& PointList) {
  FItems.assign(PointList.begin(), PointList.end());
}

void TNurbsControlList::GetFromPointList(const TPointList& PointList, const TDoubleArray& Weights) {
  if (Weights.size() < PointList.size()) {
    throw platform::EInvalidArgument("Fewer weights than control points");
  }
  FItems.clear();
  for (size_t i = 0; i < PointList.size(); ++i) {
    FItems.push_back(PointList[i].ToPoint4d(Weights[i]));
  }
}

TPoint4D TNurbsControlList::GetNCP(int32_t Index) const {
  if (Index < 0 || Index >= Count()) throw list_index_error(Index);
  return FItems[Index];
}

void TNurbsControlList::SetNCP(int32_t Index, const TPoint4D& Value) {
  if (Index >= Count()) {
    FItems.push_back(Value);
  } else {
    if (Index < 0) throw list_index_error(Index);
    FItems[Index] = Value;
  }
}

void TNurbsKnotList::GetFromDoubleArray(const TDoubleArray& DA) {
  FItems.assign(DA.begin(), DA.end());
}

double TNurbsKnotList::GetNKP(int32_t Index) const {
  if (Index < 0 || Index >= Count()) throw list_index_error(Index);
  return FItems[Index];
}

void TNurbsKnotList::SetNKP(int32_t Index, double Value) {
  if (Index >= Count()) {
    FItems.push_back(Value);
  } else {
    if (Index < 0) throw list_index_error(Index);
    FItems[Index] = Value;
  }
}

double nurbs_basis(const TNurbsKnotList& knots, int32_t i, int32_t p, double t) {
  if (p < 0) return 0;
  // Spans are half-open, except that the last one also holds the last knot: there the curve
  // ends at its last control point instead of falling to the origin.
  const double last = knots.Count() > 0 ? knots.GetNKP(knots.Count() - 1) : 0.0;
  const auto within = [&](double from, double to) {
    return from <= t && (t < to || (t == last && to == last && from < to));
  };
  // Bottom-up over the recursion's triangle: the same products and sums as the plain
  // recursion, each formed once (the recursion would form N(i+j, q) many times over).
  std::vector<double> n(p + 1);
  for (int32_t j = 0; j <= p; ++j) {
    n[j] = within(knots.GetNKP(i + j), knots.GetNKP(i + j + 1)) ? 1.0 : 0.0;
  }
  for (int32_t q = 1; q <= p; ++q) {
    for (int32_t j = 0; j + q <= p; ++j) {
      const int32_t k = i + j;
      const double k0 = knots.GetNKP(k);
      const double kq = knots.GetNKP(k + q);
      const double k1 = knots.GetNKP(k + 1);
      const double kq1 = knots.GetNKP(k + q + 1);
      const double a = within(k0, kq) ? (t - k0) / (kq - k0) : 0.0;
      const double b = within(k1, kq1) ? (kq1 - t) / (kq1 - k1) : 0.0;
      n[j] = a * n[j] + b * n[j + 1];
    }
  }
  return n[0];
}

TPoint3D nurbs_point(const TNurbs& nurbs, double t) {
  const int32_t p = nurbs.GetOrdnung() - 1;
  double x = 0, y = 0, z = 0, s = 0;
  const TNurbsControlList& points = nurbs.ControlPoints();
  for (int32_t i = 0; i < points.Count(); ++i) {
    const TPoint4D cp = points.GetNCP(i);
    const double c = cp.w * nurbs_basis(nurbs.Knots(), i, p, t);
    x += cp.x * c;
    y += cp.y * c;
    z += cp.z * c;
    s += c;
  }
  if (s != 0) return {x / s, y / s, z / s};
  return {x, y, z};
}

TPointList TNurbs::NurbSpline(double tolerance) const {
  TPointList result;
  if (FKnots.Count() == 0) return result;
  const double t0 = FKnots.GetNKP(0);
  const TPoint3D p0 = nurbs_point(*this, t0);
  result.push_back(p0);
  const double t1 = FKnots.GetNKP(FKnots.Count() - 1) - tolerance;
  const TPoint3D p1 = nurbs_point(*this, t1);
  SplineFlattener(*this, tolerance, result).Refine(p0, p1, t0, t1, 0);
  result.push_back(p1);
  check_finite(result);
  return result;
}

void TNurbs::NurbSpline2(double tolerance, const TPointList& fitpoints,
                         TPoint3DList& tmplist3d) const {
  if (fitpoints.size() < 2) {
    tmplist3d.AddList(NurbSpline(0.001));
    return;
  }
  TPointList points;
  const std::vector<BezierSegment> segments = bezier_chain(*this, fitpoints);
  for (const BezierSegment& s : segments) {
    points.push_back(s.b0);
    const double length = s.b0.Distance(s.b1) + s.b1.Distance(s.b2) + s.b2.Distance(s.b3);
    if (!is_zero(length, 1e-10)) split_bezier(s.b0, s.b1, s.b2, s.b3, tolerance, 0, points);
  }
  points.push_back(segments.back().b3);
  check_finite(points);
  for (const TPoint3D& p : points) tmplist3d.Add(p);
}

void GetNurbsCurvePoints(const TPointList& fitpoints, const TPointList4D& controlpoints,
                         const TDoubleArray& knots, int32_t degree, double tolerance,
                         TPoint3DList& list) {
  TNurbs nurbs;
  nurbs.SetOrdnung(degree + 1);
  nurbs.ControlPoints().GetFromPointList(controlpoints);
  nurbs.Knots().GetFromDoubleArray(knots);
  nurbs.NurbSpline2(tolerance, fitpoints, list);
}

void CalcSplineControlPoints(TPointList4D& ControlPoints, const TPointList& FitPoints,
                             const TDoubleArray& Knots, const TPoint3D& FirstTangent,
                             const TPoint3D& SecondTangent, TPointList4D& Result) {
  const int32_t n = static_cast<int32_t>(FitPoints.size()) - 1;
  if (n < 0) {
    Result = ControlPoints;
    return;
  }
  if (ControlPoints.size() < static_cast<size_t>(n) + 3 ||
      Knots.size() < static_cast<size_t>(n) + 4) {
    throw platform::ERangeError("Range check error");
  }
  auto delta = [&](int32_t a) { return a < 0 || a >= n ? 0.0 : Knots[a + 4] - Knots[a + 3]; };
  const std::vector<TPoint3D>& d = FitPoints;
  // Control points P(0) .. P(n + 2) as plain points; worked on apart so an error changes nothing.
  std::vector<TPoint3D> p(n + 3);
  for (int32_t i = 0; i <= n + 2; ++i) p[i] = xyz(ControlPoints[i]);

  p[1] = d[0] + (delta(0) / 3) * FirstTangent;
  p[n + 1] = d[n] + (delta(n - 1) / 3) * SecondTangent;  // the tangent points back into the curve

  if (n == 2) {
    const double s = delta(0) + delta(1);
    if (is_zero(s, 1e-10)) {
      p[2] = d[1];
    } else {
      const double d0 = delta(0), d1 = delta(1);
      const TPoint3D numerator = s * d[1] - (d1 * d1 / s) * p[1] - (d0 * d0 / s) * p[3];
      const double denominator = 2 * d0 * d1 / s;
      p[2] = {numerator.x / denominator, numerator.y / denominator, numerator.z / denominator};
    }
  } else if (n > 2) {
    // Equations i = 1 .. n-1 for the unknowns P(2) .. P(n), tridiagonal.
    const int32_t m = n - 1;
    TMatrix coefficients(m, m);
    std::vector<TPoint3D> rhs(m);
    for (int32_t i = 1; i <= m; ++i) {
      const double alpha = delta(i) * delta(i) / (delta(i - 2) + delta(i - 1) + delta(i));
      const double beta =
          delta(i) * (delta(i - 2) + delta(i - 1)) / (delta(i - 2) + delta(i - 1) + delta(i)) +
          delta(i - 1) * (delta(i) + delta(i + 1)) / (delta(i - 1) + delta(i) + delta(i + 1));
      const double gamma = delta(i - 1) * delta(i - 1) / (delta(i - 1) + delta(i) + delta(i + 1));
      rhs[i - 1] = (delta(i - 1) + delta(i)) * d[i];
      if (i > 1) {
        coefficients.setvalues(i - 1, i, alpha);
      } else {
        rhs[0] = rhs[0] - alpha * p[1];
      }
      coefficients.setvalues(i, i, beta);
      if (i < m) {
        coefficients.setvalues(i + 1, i, gamma);
      } else {
        rhs[m - 1] = rhs[m - 1] - gamma * p[n + 1];
      }
    }
    for (int coordinate = 0; coordinate < 3; ++coordinate) {
      TMatrix work(0, 0);
      work.CopyFromMatrix(coefficients);
      TMatrix right(1, m);
      for (int32_t i = 0; i < m; ++i) {
        const TPoint3D& r = rhs[i];
        right.At(i, 0) = coordinate == 0 ? r.x : coordinate == 1 ? r.y : r.z;
      }
      TMatrix solution(1, m);
      work.DreieckSolve_WithPivot(right, solution);
      for (int32_t k = 0; k < m; ++k) {
        double& target = coordinate == 0 ? p[k + 2].x : coordinate == 1 ? p[k + 2].y : p[k + 2].z;
        target = solution.At(k, 0);
      }
    }
  }
  check_finite(p);
  for (int32_t i = 1; i <= n + 1; ++i) {
    ControlPoints[i].x = p[i].x;
    ControlPoints[i].y = p[i].y;
    ControlPoints[i].z = p[i].z;
  }
  Result = ControlPoints;
}

}  // namespace cad
