#pragma once
// Drawing limits of a view as three coordinate ranges, the eight corners of a box and the
// scale that fits such a box into a window of a given pixel size, for a parallel view and,
// through the view's projection, for a perspective one.
//
// Corner order of every routine here that yields eight corners, with lo and hi the two
// opposite corners: x changes fastest, then y, then z:
//   (lo.x, lo.y, lo.z), (hi.x, lo.y, lo.z), (lo.x, hi.y, lo.z), (hi.x, hi.y, lo.z),
//   (lo.x, lo.y, hi.z), (hi.x, lo.y, hi.z), (lo.x, hi.y, hi.z), (hi.x, hi.y, hi.z).

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "cad/geometry/cad_types.h"
#include "cad/geometry/matrix4.h"
#include "platform/screen_point.h"

namespace cad {

// The view's world-to-screen projection of a point in the object coordinate system OCS.
using coord_convert = std::function<platform::TPoint(const TPoint3D& P, pMatrix OCS)>;

class TCAD_ViewDimension {
 public:
  long double GetMin() const { return FMin; }
  void SetMin(long double v) { FMin = v; }
  long double GetMax() const { return FMax; }
  void SetMax(long double v) { FMax = v; }
  void Assign(const TCAD_ViewDimension& Source) { *this = Source; }
  void Init(long double AMax, long double AMin) {
    FMax = AMax;
    FMin = AMin;
  }

 private:
  long double FMin = 0;
  long double FMax = 0;
};

class TCAD_ViewDimensions {
 public:
  TCAD_ViewDimension& GetX() { return FXDimension; }
  TCAD_ViewDimension& GetY() { return FYDimension; }
  TCAD_ViewDimension& GetZ() { return FZDimension; }
  const TCAD_ViewDimension& GetX() const { return FXDimension; }
  const TCAD_ViewDimension& GetY() const { return FYDimension; }
  const TCAD_ViewDimension& GetZ() const { return FZDimension; }

  void Assign(const TCAD_ViewDimensions& Source) { *this = Source; }
  // Maxima first, then minima.
  void Init(long double XMax, long double YMax, long double ZMax, long double XMin,
            long double YMin, long double ZMin);
  // lo = the minima, hi = the maxima, as doubles.
  TPointList GetCubePoints() const;

  // Parallel fit: 100 / d, d the drawing length that falls on the longer side of the window;
  // 1 when the X and Y extents are both 0 (within 1e-16), and also when the extents or the
  // window leave no finite scale (only one extent 0, no height).
  double CalculateScaleFromLimits(int32_t Width, int32_t Height) const;
  // Projected fit: the corners are projected with a copy of OCS and the box then fills 95 %
  // of the window in its tighter direction; 1, without calling CAD2Screen, for empty extents.
  double CalculateScaleFromLimitsPerspective(int32_t Width, int32_t Height,
                                             const coord_convert& CAD2Screen,
                                             const Matrix& OCS) const;

 private:
  TCAD_ViewDimension FYDimension;
  TCAD_ViewDimension FXDimension;
  TCAD_ViewDimension FZDimension;
};

class TCubePoints {
 public:
  void Initialize(const TPoint3D& emin, const TPoint3D& emax);
  // Index 0 .. 7.
  TPoint3D GetItem(int32_t Index) const { return FPoints.at(static_cast<size_t>(Index)); }
  void SetItem(int32_t Index, const TPoint3D& Value) {
    FPoints.at(static_cast<size_t>(Index)) = Value;
  }
  // Every corner through TransformPoint3D.
  void Transform(const Matrix& M);

  // The running minimum starts at CADMaxCoord and the maximum at CADMinCoord, so the results
  // never lie outside +-2147483647.
  double MinX() const;
  double MinY() const;
  double MinZ() const;
  double MaxX() const;
  double MaxY() const;
  double MaxZ() const;

  // The fit rules of TCAD_ViewDimensions over the cube's own extents and corners.
  double CalculateScaleFromCubePoints(int32_t Width, int32_t Height) const;
  double CalculateScaleFromCubePointsPerspective(int32_t Width, int32_t Height,
                                                 const coord_convert& CAD2Screen,
                                                 const Matrix& OCS) const;

 private:
  std::array<TPoint3D, 8> FPoints{};
};

// The 8 corners with lo = B and hi = A: the second point's coordinates come first.
TPointList GetBoxCorners(const TPoint3D& A, const TPoint3D& B);
// GetBoxCorners, every corner through TransformPoint3DHomogeneous with M.
TPointList GetTransformedBoxCorners(const TPoint3D& A, const TPoint3D& B, const Matrix& M);
// The corners of an extents pair stored minimum first, maximum second.
TPointList GetExtentsCorners(std::span<const TPoint3D, 2> Extents);

// Per coordinate minimum / maximum of two screen points, into A.
void KeepMinPoint(platform::TPoint& A, const platform::TPoint& B);
void KeepMaxPoint(platform::TPoint& A, const platform::TPoint& B);

}  // namespace cad
