// The view's mapping between CAD points and window pixels, and the pan step built on it.

#include <cmath>
#include <exception>
#include <limits>

#include "cad/document/cad_view.h"

namespace cad {

namespace {

// Releases the view lock on every path.
class ViewLockGuard {
 public:
  explicit ViewLockGuard(const TCAD_View& view) : view_(view) { view_.Lock(); }
  ~ViewLockGuard() { view_.UnLock(); }
  ViewLockGuard(const ViewLockGuard&) = delete;
  ViewLockGuard& operator=(const ViewLockGuard&) = delete;

 private:
  const TCAD_View& view_;
};

TPoint3D widen(const TAffineVector& v) {
  return {static_cast<double>(v[0]), static_cast<double>(v[1]), static_cast<double>(v[2])};
}

TAffineVector narrow(const TPoint3D& p) {
  return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
}

// A direction turns with the matrix but does not move with its translation.
TPoint3D transform_direction(const TPoint3D& d, const Matrix& m) {
  return {d.x * m.val[0][0] + d.y * m.val[1][0] + d.z * m.val[2][0],
          d.x * m.val[0][1] + d.y * m.val[1][1] + d.z * m.val[2][1],
          d.x * m.val[0][2] + d.y * m.val[1][2] + d.z * m.val[2][2]};
}

// Round half to even; false when the value does not fit a window coordinate.
bool to_pixel(double value, int32_t& pixel) {
  const double r = std::nearbyint(value);
  if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max())) {
    return false;
  }
  pixel = static_cast<int32_t>(r);
  return true;
}

}  // namespace

Matrix TCAD_View::GetCurrentOCS() const {
  Matrix result = IdentityMatrix;
  ViewLockGuard guard(*this);
  result = result.MatrixMultiply(FRootGLObject.GetMatrix());
  const Matrix arcball = GLMatrixToMatrix(ClientAreaCamera.GetArcball().GetMatrix());
  return arcball.MatrixMultiply(result);
}

platform::TPoint TCAD_View::CAD_to_Screen(const TPoint3D& P, const Matrix* OCS) const {
  try {
    return map_to_screen(P, OCS);
  } catch (const std::exception&) {
    // A view that cannot be mapped steps back to the one before; a failure while stepping
    // back does not step back again.
    if (!FSteppingBack) {
      FSteppingBack = true;
      struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
      } clear{FSteppingBack};
      try {
        const_cast<TCAD_View*>(this)->Zoom_Vorher();
      } catch (const std::exception&) {
      }
    }
    return {0, 0};
  }
}

platform::TPoint TCAD_View::map_to_screen(const TPoint3D& P, const Matrix* OCS) const {
  const TPoint3D p = TransformPoint3D(P, OCS != nullptr ? *OCS : GetCurrentOCS());
  if (FSceneBuffer.NothingRendered()) return {0, 0};
  const auto window = FSceneBuffer.WorldToScreen(Point3DToAffineVector(p));
  platform::TPoint result{0, 0};
  int32_t x = 0, y = 0;
  // A point in the camera's eye plane, or one projected beyond any window coordinate, has
  // no pixel: it answers the origin instead of an overflowing conversion.
  if (!window || !to_pixel((*window)[0], x) || !to_pixel((*window)[1], y)) return result;
  result.X = x;
  result.Y = static_cast<int32_t>(static_cast<int64_t>(GetViewerHeight()) - y);
  return result;
}

coord_convert TCAD_View::CoordConvert() const {
  return [this](const TPoint3D& P, pMatrix OCS) { return CAD_to_Screen(P, OCS); };
}

TPoint3D TCAD_View::Screen_to_CAD3D(const platform::TPoint& P, const Matrix& /*OCS*/) const {
  if (!FSceneBuffer.HasValidViewport()) return {0, 0, 0};
  return widen(FSceneBuffer.ScreenToWorld(P.X, P.Y));
}

TPoint3D TCAD_View::Screen_to_CAD3D(const platform::TPoint& P1, const TPoint3D& PlanePoint,
                                    const TPoint3D& PlaneNormal) const {
  const Matrix ocs = GetCurrentOCS();
  const TAffineVector point = narrow(TransformPoint3DHomogeneous(PlanePoint, ocs));
  const TAffineVector normal = narrow(transform_direction(PlaneNormal, ocs));
  const auto hit = FSceneBuffer.ScreenVectorIntersectWithPlane(P1.X, P1.Y, point, normal);
  if (!hit) return {0, 0, 0};
  Matrix inverse = ocs;
  inverse.CADInvert(1e-40f);
  return TransformPoint3DHomogeneous(widen(*hit), inverse);
}

TGLMatrixf TCAD_View::BaseProjectionMatrix() const {
  return FSceneBuffer.BaseProjectionMatrix();
}

void TCAD_View::Pan(int32_t Ax, int32_t Ay) {
  const platform::TPoint start = AktPanStartpunkt;
  AktPanStartpunkt = {Ax, Ay};
  if (FSceneBuffer.NothingRendered() || !FSceneBuffer.HasValidViewport()) return;
  TAffineVector p0{}, p1{};
  const TGLCameraStyle style = ClientAreaCamera.GetCameraStyle();
  if (style == csOrthogonal || style == csOrtho2D) {
    p0 = FSceneBuffer.ScreenToWorld(start.X, start.Y);
    p1 = FSceneBuffer.ScreenToWorld(Ax, Ay);
  } else {
    const double h = GetViewerHeight();
    const auto a =
        FSceneBuffer.ScreenVectorIntersectWithPlane(start.X, h - start.Y, {0, 0, 0}, {0, 0, 1});
    const auto b = FSceneBuffer.ScreenVectorIntersectWithPlane(Ax, h - Ay, {0, 0, 0}, {0, 0, 1});
    if (!a || !b) return;
    p0 = *a;
    p1 = *b;
  }
  TVector4f position = ClientAreaCamera.GetPosition();
  for (int i = 0; i < 3; ++i) position[i] += p0[i] - p1[i];
  ClientAreaCamera.SetPosition(position);
  try {
    ReSet_ScrollParams();
  } catch (const std::exception&) {
    // The bars catch up with the next step.
  }
  Invalidate();
}

}  // namespace cad
