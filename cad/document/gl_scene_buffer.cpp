/*
 * Maps world points to window points and back with the projection and view matrices kept from the
 * latest set-up. SetupFrame builds them through UpdateMatrices and, when a context is current,
 * loads the same pair into OpenGL, so picture and mappings agree. Points are row vectors
 * multiplied by view and then projection; the way back goes through unproject, which uses the
 * inverse of that product. The viewport has to be set before the matrices are built, because its
 * size enters both the projection and the pixel scaling.
 */
#include "cad/document/gl_scene_buffer.h"

#include <GL/gl.h>

#include <cmath>

#include "cad/geometry/matrix4.h"
#include "cad/navigation/camera_projection.h"

namespace cad {

namespace {

Matrix to_matrix(const TGLMatrixf& m) {
  Matrix r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) r.val[i][j] = m[i][j];
  return r;
}

// (x, y, z, 1) x M, all four components.
std::array<double, 4> times(const std::array<double, 4>& p, const Matrix& m) {
  std::array<double, 4> r{};
  for (int j = 0; j < 4; ++j) {
    for (int i = 0; i < 4; ++i) r[j] += p[i] * m.val[i][j];
  }
  return r;
}

bool finite(const TAffineDblVector& v) {
  return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
}

}  // namespace

// Negative sizes become 0, which makes the viewport invalid and lets unproject answer nothing. The
// kept projection is not rebuilt here, so UpdateMatrices or SetupFrame has to follow a change of
// size.
void TGLSceneBuffer::SetViewport(int32_t Width, int32_t Height) {
  FWidth = Width < 0 ? 0 : Width;
  FHeight = Height < 0 ? 0 : Height;
}

bool TGLSceneBuffer::HasCurrentContext() {
  // Without a current context GL answers nothing and the version stays null.
  return glGetString(GL_VERSION) != nullptr;
}

void TGLSceneBuffer::UpdateMatrices(const TGLCamera& Camera) {
  FProjection = BuildProjectionMatrix(Camera, FWidth, FHeight);
  FView = BuildViewMatrix(Camera);
  FViewStack.clear();
}

// Replaces the view matrix rather than multiplying onto it, and leaves OpenGL's own matrix
// untouched. Until the matching pop, all mappings here use the new matrix.
void TGLSceneBuffer::PushViewMatrix(const TGLMatrixf& NewMatrix) {
  FViewStack.push_back(FView);
  FView = NewMatrix;
}

void TGLSceneBuffer::PopViewMatrix() {
  if (FViewStack.empty()) return;
  FView = FViewStack.back();
  FViewStack.pop_back();
}

// Measures from the eye to the world point at the pixel's stored depth, with Y counted from the
// bottom. Where nothing can be read, depth stays 1 and the result is the distance to the far
// plane; 0 means the mapping failed.
double TGLSceneBuffer::PixelToDistance(int32_t X, int32_t Y) const {
  // Outside the viewport GL reads nothing: the pixel counts as empty.
  float depth = 1;
  if (HasCurrentContext() && X >= 0 && Y >= 0 && X < FWidth && Y < FHeight) {
    glReadPixels(X, Y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
  }
  const auto point = unproject(X, Y, depth);
  Matrix to_world = to_matrix(FView);
  // A singular view matrix has no inverse, so the determinant is tested before CADInvert runs.
  if (!point || MatrixDeterminant(to_world) == 0) return 0;
  to_world.CADInvert(0);
  // The eye is the origin of the view's coordinates.
  const std::array<double, 4> eye = times({0, 0, 0, 1}, to_world);
  double sum = 0;
  for (int i = 0; i < 3; ++i) sum += ((*point)[i] - eye[i]) * ((*point)[i] - eye[i]);
  return std::sqrt(sum);
}

bool TGLSceneBuffer::SetupFrame(const TGLCamera& Camera) {
  UpdateMatrices(Camera);
  if (!HasCurrentContext()) return false;
  FRenderedInContext = true;
  glViewport(0, 0, FWidth, FHeight);
  // The colour is split from the low byte up: 0xFF8000 gives red 0, green 128 / 255 and blue 1.
  glClearColor(static_cast<float>(FBackgroundColor & 0xFF) / 255,
               static_cast<float>((FBackgroundColor >> 8) & 0xFF) / 255,
               static_cast<float>((FBackgroundColor >> 16) & 0xFF) / 255, 1);
  // The stencil is cleared with the depth although every user clears it again: depth and
  // stencil share their words, and a clear of the depth alone has to keep each word's stencil
  // byte, a read and a write of every sample instead of a plain fill.
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  // The matrices go in without a transpose: OpenGL reads them column by column for column vectors,
  // which is the same memory order as rows used with row vectors.
  glLoadMatrixf(&FProjection[0][0]);
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(&FView[0][0]);
  return true;
}

bool TGLSceneBuffer::NothingRendered() const {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      if (FProjection[i][j] != 0 || FView[i][j] != 0) return false;
    }
  }
  return true;
}

std::optional<TAffineDblVector> TGLSceneBuffer::WorldToScreen(const TAffineVector& P) const {
  const Matrix m = to_matrix(FView).MatrixMultiply(to_matrix(FProjection));
  const std::array<double, 4> clip = times({P[0], P[1], P[2], 1}, m);
  // Before the first set-up both matrices are zero, so w is 0 and the answer is none.
  if (clip[3] == 0) return std::nullopt;
  // Division by w gives -1 to 1 across the viewport, which is then scaled to pixels: x / w = 0.5
  // at width 800 gives 1.5 / 2 * 800 = 600. A point outside the viewport or depth range still gets
  // a result, so an answer does not mean it is visible.
  const TAffineDblVector r{(clip[0] / clip[3] + 1) / 2 * FWidth,
                           (clip[1] / clip[3] + 1) / 2 * FHeight, (clip[2] / clip[3] + 1) / 2};
  if (!finite(r)) return std::nullopt;
  return r;
}

std::optional<TAffineDblVector> TGLSceneBuffer::unproject(double X, double Y, double Depth) const {
  if (!HasValidViewport()) return std::nullopt;
  Matrix inverse = to_matrix(FView).MatrixMultiply(to_matrix(FProjection));
  if (MatrixDeterminant(inverse) == 0) return std::nullopt;
  inverse.CADInvert(0);
  // Reverses the scaling of WorldToScreen: X = 600 at width 800 gives 0.5 again. Depth 0 becomes
  // -1, the near plane, and depth 1 becomes 1, the far plane.
  const std::array<double, 4> ndc{2 * X / FWidth - 1, 2 * Y / FHeight - 1, 2 * Depth - 1, 1};
  const std::array<double, 4> p = times(ndc, inverse);
  if (p[3] == 0) return std::nullopt;
  const TAffineDblVector r{p[0] / p[3], p[1] / p[3], p[2] / p[3]};
  if (!finite(r)) return std::nullopt;
  return r;
}

TAffineVector TGLSceneBuffer::ScreenToWorld(int32_t X, int32_t Y) const {
  // Mouse rows count from the top, so Y is flipped: row 0 at height 600 becomes 600. A failed
  // mapping answers the origin, which callers cannot tell from a real hit there.
  const auto p = unproject(X, static_cast<double>(FHeight) - Y, 0);
  if (!p) return {0, 0, 0};
  return {static_cast<float>((*p)[0]), static_cast<float>((*p)[1]), static_cast<float>((*p)[2])};
}

std::optional<TAffineVector> TGLSceneBuffer::ScreenVectorIntersectWithPlane(
    double X, double Y, const TAffineVector& PlanePoint, const TAffineVector& PlaneNormal) const {
  const auto nearPoint = unproject(X, Y, 0);
  const auto farPoint = unproject(X, Y, 1);
  if (!nearPoint || !farPoint) return std::nullopt;
  const TAffineDblVector& a = *nearPoint;
  double dir[3], denominator = 0, numerator = 0;
  for (int i = 0; i < 3; ++i) {
    dir[i] = (*farPoint)[i] - a[i];
    denominator += PlaneNormal[i] * dir[i];
    numerator += PlaneNormal[i] * (PlanePoint[i] - a[i]);
  }
  // The limit is absolute, so it depends on the lengths of the normal and of the ray between the
  // two planes, not on the angle alone.
  if (std::fabs(denominator) < 1e-12) return std::nullopt;
  // t is 0 on the near plane and 1 on the far plane but is not limited to that range. From z = 10
  // with dir z = -20, the plane z = 0 gives -10 / -20 = 0.5.
  const double t = numerator / denominator;
  TAffineVector r{};
  for (int i = 0; i < 3; ++i) r[i] = static_cast<float>(a[i] + t * dir[i]);
  if (!std::isfinite(r[0]) || !std::isfinite(r[1]) || !std::isfinite(r[2])) return std::nullopt;
  return r;
}

}  // namespace cad
