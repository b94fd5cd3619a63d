// Object coordinate systems by the arbitrary-axis rule.

#include <cmath>

#include "cad/geometry/cad_types.h"
#include "cad/geometry/matrix4.h"

namespace cad {

namespace {

// Axes nearer to world Z than this in both x and y take world Y to build their X axis.
constexpr double kArbitraryAxisLimit = 1.0 / 64;

}  // namespace

void ArbitraryAxes(const TPoint3D& N, TPoint3D& Ax, TPoint3D& Ay) {
  const TPoint3D& base =
      (std::fabs(N.x) < kArbitraryAxisLimit && std::fabs(N.y) < kArbitraryAxisLimit) ? YAxis3D
                                                                                     : ZAxis3D;
  Ax = base.Cross(N).Normalize();
  Ay = N.Cross(Ax).Normalize();
}

namespace {

// World into the OCS of extrusion axis N; N is used as given (callers pass a unit vector).
// Rebuilt on every call.
Matrix ocs_matrix(const TPoint3D& N) {
  if (N.Equals(ZAxis3D, 0)) return IdentityMatrix;
  TPoint3D ax;
  TPoint3D ay;
  ArbitraryAxes(N, ax, ay);
  return TMatrixUtils::TransformationMatrix(ax, ay, N);
}

}  // namespace

TPoint3D TPoint3D::FromWcsToOcs(const TPoint3D& aOcsAxis) const {
  return TransformPoint3D(*this, ocs_matrix(aOcsAxis));
}

TPoint3D TPoint3D::FromOcsToWcs(const TPoint3D& aOcsAxis) const {
  return UnTransform(ocs_matrix(aOcsAxis));
}

}  // namespace cad
