#pragma once
// NURBS curves flattened into polylines, and the control points of an interpolating cubic
// spline through given fit points.
//
// A spline of order Ordnung (degree + 1) has control points (x, y, z, weight) and a knot
// vector of (control point count + order) non-decreasing values; control point i pairs with
// the basis function N(i, degree). With at least two fit points the curve is drawn as a chain
// of cubic Bézier segments between them; otherwise the rational B-spline is evaluated.
// Either way a piece is halved until its midpoint lies within the tolerance of its chord.

#include <cstdint>
#include <vector>

#include "cad/geometry/cad_types.h"

namespace cad {

class TPoint3DList;

// Index errors raise platform::EListError "List index out of bounds (<index>)".
class TNurbsControlList {
 public:
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  void Clear() { FItems.clear(); }
  void GetFromPointList(const TPointList4D& PointList);
  // (x, y, z, Weights[i]) for every point; EInvalidArgument when Weights is shorter.
  void GetFromPointList(const TPointList& PointList, const TDoubleArray& Weights);
  TPoint4D GetNCP(int32_t Index) const;
  // Beyond the last element Value is appended, whatever Index was.
  void SetNCP(int32_t Index, const TPoint4D& Value);

 private:
  std::vector<TPoint4D> FItems;
};

class TNurbsKnotList {
 public:
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  void Clear() { FItems.clear(); }
  void GetFromDoubleArray(const TDoubleArray& DA);
  double GetNKP(int32_t Index) const;
  void SetNKP(int32_t Index, double Value);

 private:
  std::vector<double> FItems;
};

class TNurbs {
 public:
  int32_t GetOrdnung() const { return FOrdnung; }
  void SetOrdnung(int32_t Value) { FOrdnung = Value; }
  TNurbsControlList& ControlPoints() { return FControlPoints; }
  const TNurbsControlList& ControlPoints() const { return FControlPoints; }
  TNurbsKnotList& Knots() { return FKnots; }
  const TNurbsKnotList& Knots() const { return FKnots; }

  // The flattened rational B-spline from the first knot to the last knot − tolerance;
  // empty without knots.
  TPointList NurbSpline(double tolerance) const;
  // Appends the flattened curve to tmplist3d: the Bézier chain through the fit points when
  // there are at least two (which needs fit point count + 1 control points), else
  // NurbSpline(0.001). Nothing is appended when an error is raised.
  void NurbSpline2(double tolerance, const TPointList& fitpoints, TPoint3DList& tmplist3d) const;

 private:
  int32_t FOrdnung = 4;
  TNurbsControlList FControlPoints;
  TNurbsKnotList FKnots;
};

// The basis function N(i, p) of the knots at t (Cox–de Boor; half-open spans, but the last
// non-empty span holds the last knot too, so that the curve ends at its last control point).
double nurbs_basis(const TNurbsKnotList& knots, int32_t i, int32_t p, double t);
// The curve point at t: the weighted mean of the control points, or the origin when the
// weighted basis sum is exactly 0.
TPoint3D nurbs_point(const TNurbs& nurbs, double t);

// Loads a TNurbs of order degree + 1 and appends its NurbSpline2 points to list (not cleared).
void GetNurbsCurvePoints(const TPointList& fitpoints, const TPointList4D& controlpoints,
                         const TDoubleArray& knots, int32_t degree, double tolerance,
                         TPoint3DList& list);

// Overwrites x, y and z of control points 1 .. n + 1 (n = fit point count − 1) of the clamped
// cubic through the fit points, with the end tangents given; weights and the other control
// points stay. ControlPoints is changed in place and Result becomes the same points.
// Needs n + 3 control points and n + 4 knots (platform::ERangeError otherwise); solver
// errors pass through; a non-finite result raises platform::EInvalidOp. On any error
// ControlPoints is left as it was.
void CalcSplineControlPoints(TPointList4D& ControlPoints, const TPointList& FitPoints,
                             const TDoubleArray& Knots, const TPoint3D& FirstTangent,
                             const TPoint3D& SecondTangent, TPointList4D& Result);

}  // namespace cad
