/*
 * Turns a camera's settings into two matrices for GL without changing the camera. The projection
 * reduces the viewport to shares of its longer side and replaces unusable settings by defaults,
 * then sizes a box or a pyramid according to the camera style. The viewing matrix is built
 * separately from an orthonormal frame, computed in double precision and rounded to float when
 * stored. Both fall back to the identity when their input defines no view.
 */
#include "cad/navigation/camera_projection.h"

#include <algorithm>
#include <cmath>

namespace cad {

namespace {

constexpr float kParallelSpan = 100;
constexpr float kFilmSide = 36;
constexpr float kDefaultFocalLength = 50;
// The near plane of a perspective camera, as a share of its depth of view.
constexpr float kNearShare = 1e-3f;

TGLMatrixf identity() {
  TGLMatrixf m{};
  for (int i = 0; i < 4; ++i) m[i][i] = 1;
  return m;
}

// Zero, negative, infinite and NaN settings take the fallback, which keeps zero out of the
// divisions by scale and focal length.
float positive_or(float value, float fallback) {
  return std::isfinite(value) && value > 0 ? value : fallback;
}

TGLMatrixf ortho(float l, float r, float b, float t, float n, float f) {
  TGLMatrixf m{};
  m[0][0] = 2 / (r - l);
  m[1][1] = 2 / (t - b);
  m[2][2] = -2 / (f - n);
  m[3][0] = -(r + l) / (r - l);
  m[3][1] = -(t + b) / (t - b);
  m[3][2] = -(f + n) / (f - n);
  m[3][3] = 1;
  return m;
}

TGLMatrixf frustum(float l, float r, float b, float t, float n, float f) {
  TGLMatrixf m{};
  m[0][0] = 2 * n / (r - l);
  m[1][1] = 2 * n / (t - b);
  m[2][0] = (r + l) / (r - l);
  m[2][1] = (t + b) / (t - b);
  m[2][2] = -(f + n) / (f - n);
  // Puts -z into w, so the later division by w shrinks things with distance.
  m[2][3] = -1;
  m[3][2] = -2 * f * n / (f - n);
  return m;
}

struct Vec3 {
  double x, y, z;
};
Vec3 cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double dot(const Vec3& a, const Vec3& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
// The negated comparison also rejects NaN; on failure v is left unchanged.
bool normalise(Vec3& v) {
  const double length = std::sqrt(dot(v, v));
  if (!(length > 1e-12)) return false;
  v = {v.x / length, v.y / length, v.z / length};
  return true;
}

}  // namespace

TGLMatrixf BuildProjectionMatrix(const TGLCamera& Camera, int32_t Width, int32_t Height) {
  if (Width <= 0 || Height <= 0) return identity();
  const float longer = static_cast<float>(std::max(Width, Height));
  const float wShare = static_cast<float>(Width) / longer;
  const float hShare = static_cast<float>(Height) / longer;
  const float scale = positive_or(Camera.GetSceneScale(), 1);
  const float depth = positive_or(Camera.GetDepthOfView(), 1);

  switch (Camera.GetCameraStyle()) {
    case csOrthogonal:
    case csOrtho2D: {
      // An 800 x 400 viewport with scale 2 and bias 1 has a span of 50: hw is 25 and hh 12.5.
      const float span = kParallelSpan * positive_or(Camera.GetNearPlaneBias(), 1) / scale;
      const float hw = span * wShare / 2;
      const float hh = span * hShare / 2;
      return ortho(-hw, hw, -hh, hh, -depth, depth);
    }
    case csPerspective:
    case csInfinitePerspective: {
      const float focal = positive_or(Camera.GetFocalLength(), kDefaultFocalLength);
      const float n = depth * kNearShare * positive_or(Camera.GetNearPlaneBias(), 1);
      // With depth 2000, bias 1, focal length 50 and scale 1, n is 2 and half is 0.72; at distance
      // 50 that widens to 18, half the film side.
      const float half = n * (kFilmSide / 2) / (focal * scale);
      return frustum(-half * wShare, half * wShare, -half * hShare, half * hShare, n, depth);
    }
    case csCustom:
      break;
  }
  return identity();
}

TGLMatrixf BuildViewMatrix(const TGLCamera& Camera) {
  const TVector4f& p = Camera.GetPosition();
  const TVector4f& d = Camera.GetDirection();
  const TVector4f& u = Camera.GetUp();
  Vec3 f{d[0], d[1], d[2]};
  Vec3 up{u[0], u[1], u[2]};
  if (!normalise(f)) return identity();
  Vec3 s = cross(f, up);
  if (!normalise(s)) return identity();
  // s and f are perpendicular unit vectors, so v has unit length without normalising, even when
  // the camera's up vector leans towards f.
  const Vec3 v = cross(s, f);
  const Vec3 eye{p[0], p[1], p[2]};
  TGLMatrixf m{};
  m[0] = {static_cast<float>(s.x), static_cast<float>(v.x), static_cast<float>(-f.x), 0};
  m[1] = {static_cast<float>(s.y), static_cast<float>(v.y), static_cast<float>(-f.y), 0};
  m[2] = {static_cast<float>(s.z), static_cast<float>(v.z), static_cast<float>(-f.z), 0};
  m[3] = {static_cast<float>(-dot(s, eye)), static_cast<float>(-dot(v, eye)),
          static_cast<float>(dot(f, eye)), 1};
  return m;
}

}  // namespace cad
