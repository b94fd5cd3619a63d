// The arcball's quaternion arithmetic and its drag state.

#include "cad/navigation/arcball.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace cad {

// Turns mouse positions into a rotation matrix. MouseMove scales a pixel to ball coordinates,
// BeginDrag remembers the starting point, and Update lifts both points onto the unit ball, forms
// the quaternion between them and multiplies its matrix onto the one kept from finished drags.
// EndDrag then stores the product as the base for the next drag. The quaternion functions hold no
// state; the class keeps all of it.
TQuaternion QuatIdentity() {
  return {0, 0, 0, 1};
}

TQuaternion MouseOnSphere(const TQuaternion& v) {
  const float r = v.x * v.x + v.y * v.y;
  // The test keeps the root's argument at 0 or above: (0.6, 0) lifts to z = 0.8. Outside the
  // circle r exceeds 1, so the division below is defined, and (3, 4) becomes (0.6, 0.8, 0).
  if (r <= 1.0f) return {v.x, v.y, std::sqrt(1.0f - r), 0};
  const float s = 1.0f / std::sqrt(r);
  return {v.x * s, v.y * s, 0, 0};
}

TQuaternion QuatFromBallPoints(const TQuaternion& from, const TQuaternion& to) {
  return {from.y * to.z - from.z * to.y, from.z * to.x - from.x * to.z,
          from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y + from.z * to.z};
}

void QuatToBallPoints(const TQuaternion& q, TQuaternion& arcFrom, TQuaternion& arcTo) {
  const float s = std::sqrt(q.x * q.x + q.y * q.y);
  if (s != 0.0f) {
    arcFrom = {-q.y / s, q.x / s, 0, 0};
  } else {
    arcFrom = {0, 1, 0, 0};
  }
  arcTo = {q.w * arcFrom.x - q.z * arcFrom.y, q.w * arcFrom.y + q.z * arcFrom.x,
           q.x * arcFrom.y - q.y * arcFrom.x, 0};
  // Runs after arcTo, which needs the unflipped start. With w below 0 the two ends are more than a
  // quarter turn apart; flipping one leaves the shorter arc for the same rotation.
  if (q.w < 0.0f) arcFrom = {-arcFrom.x, -arcFrom.y, 0, 0};
}

TQuaternion QuatMultiply(const TQuaternion& qL, const TQuaternion& qR) {
  return {qL.w * qR.x + qR.w * qL.x + qL.y * qR.z - qR.y * qL.z,
          qL.w * qR.y + qR.w * qL.y + qL.z * qR.x - qL.x * qR.z,
          qL.w * qR.z + qR.w * qL.z + qL.x * qR.y - qR.x * qL.y,
          qL.w * qR.w - qL.x * qR.x - qL.y * qR.y - qL.z * qR.z};
}

TQuaternion QuatConjugate(const TQuaternion& q) {
  return {-q.x, -q.y, -q.z, q.w};
}

TMatrix4f QuatToMatrix(const TQuaternion& q) {
  const float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
  const float s = n > 0.0f ? 2.0f / n : 0.0f;
  const float xs = q.x * s, ys = q.y * s, zs = q.z * s;
  const float wx = q.w * xs, wy = q.w * ys, wz = q.w * zs;
  const float xx = q.x * xs, xy = q.x * ys, xz = q.x * zs;
  const float yy = q.y * ys, yz = q.y * zs, zz = q.z * zs;
  TMatrix4f m{};
  m[0] = {1.0f - (yy + zz), xy + wz, xz - wy, 0};
  m[1] = {xy - wz, 1.0f - (xx + zz), yz + wx, 0};
  m[2] = {xz + wy, yz - wx, 1.0f - (xx + yy), 0};
  m[3] = {0, 0, 0, 1};
  return m;
}

TQuaternion BisectVector(const TQuaternion& a, const TQuaternion& b) {
  const TQuaternion v{a.x + b.x, a.y + b.y, a.z + b.z, 0};
  const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  if (length < 1.0e-5f) return {0, 0, 0, 0};
  return {v.x / length, v.y / length, v.z / length, 0};
}

TMatrix4f Matrix4fMultiply(const TMatrix4f& A, const TMatrix4f& B) {
  TMatrix4f result{};
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += A[i][k] * B[k][j];
      result[i][j] = sum;
    }
  }
  return result;
}

TMatrix4f Matrix4fIdentity() {
  TMatrix4f m{};
  for (int i = 0; i < 4; ++i) m[i][i] = 1;
  return m;
}

namespace {

// A window coordinate relative to the centre, scaled so that the ball's rim lies at +-1.
float to_ball_coordinate(int32_t pixel, float radius) {
  // Written as a negation so that a NaN radius is caught as well as zero. With radius 200, pixel
  // 300 gives 0.5.
  if (!(radius > 0.0f)) return 0.0f;
  return (static_cast<float>(pixel) - radius) / radius;
}

// Rounds half to even and keeps the result inside the 32-bit range.
int32_t round_to_int32(double v) {
  constexpr double kLow = std::numeric_limits<int32_t>::min();
  constexpr double kHigh = std::numeric_limits<int32_t>::max();
  // NaN and out-of-range values are handled before the cast, which would be undefined for them.
  if (std::isnan(v)) return 0;
  const double r = std::nearbyint(v);
  if (r <= kLow) return std::numeric_limits<int32_t>::min();
  if (r >= kHigh) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(r);
}

}  // namespace

TArcball::TArcball() {
  Init(1.0f);
}

void TArcball::Init(float /*radius*/) {
  FCenter = {0, 0, 0};
  FvDown = QuatIdentity();
  FvNow = QuatIdentity();
  FqDown = QuatIdentity();
  FqNow = QuatIdentity();
  FmNow = Matrix4fIdentity();
  FmDown = Matrix4fIdentity();
}

void TArcball::SetXRadius(float Value) {
  if (Value == FXRadius) return;
  FXRadius = Value;
  Init(1.0f);
}

void TArcball::SetYRadius(float Value) {
  if (Value == FYRadius) return;
  FYRadius = Value;
  Init(1.0f);
}

void TArcball::MouseMove(int32_t x, int32_t y) {
  FvNow.x = to_ball_coordinate(x, FXRadius);
  // Window y grows downwards, the ball's y upwards.
  FvNow.y = -to_ball_coordinate(y, FYRadius);
  FvNow.z = 0;
  // After EndDrag, FqNow still holds the finished turn that FmDown already contains, so an Update
  // here would apply it twice.
  if (FDragging) Update();
}

void TArcball::BeginDrag() {
  FDragging = true;
  FvDown = FvNow;
}

void TArcball::EndDrag() {
  FvDown = FvNow;
  FmDown = FmNow;
  FDragging = false;
}

void TArcball::Update() {
  FvFrom = MouseOnSphere(FvDown);
  FvTo = MouseOnSphere(FvNow);
  if (FDragging) {
    FqDrag = QuatFromBallPoints(FvFrom, FvTo);
    FqNow = QuatMultiply(FqDrag, FqDown);
  }
  QuatToBallPoints(FqDown, FvrFrom, FvrTo);
  // Points are row vectors, so the accumulated matrix on the left acts first and the running
  // drag's turn after it.
  FmNow = Matrix4fMultiply(FmDown, QuatToMatrix(QuatConjugate(FqNow)));
}

void TArcball::PointRotateArcball(Point3D& lPoint3D) const {
  // Copied first, because each result overwrites a coordinate the next rows still need.
  const double x = lPoint3D.x, y = lPoint3D.y, z = lPoint3D.z;
  const TMatrix4f& m = FmNow;
  lPoint3D.x = round_to_int32(x * m[0][0] + y * m[1][0] + z * m[2][0]);
  lPoint3D.y = round_to_int32(x * m[0][1] + y * m[1][1] + z * m[2][1]);
  lPoint3D.z = round_to_int32(x * m[0][2] + y * m[1][2] + z * m[2][2]);
}

}  // namespace cad
