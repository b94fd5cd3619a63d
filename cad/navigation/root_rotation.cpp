// Turning the view's root object about its own or an absolute axis.

#include "cad/navigation/root_rotation.h"

#include <array>
#include <cmath>
#include <numbers>

#include "cad/geometry/matrix4.h"

namespace cad {

namespace {

using Vec = std::array<double, 3>;

Vec row(const Matrix& m, int r) {
  return {m.val[r][0], m.val[r][1], m.val[r][2]};
}

// Column 3 is left alone, so the row's fourth component survives a turn.
void set_row(Matrix& m, int r, const Vec& v) {
  for (int c = 0; c < 3; ++c) m.val[r][c] = v[c];
}

Vec cross(const Vec& a, const Vec& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double dot(const Vec& a, const Vec& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Rodrigues' rotation of v about the unit axis k, right-handed by Radians.
Vec rotate(const Vec& v, const Vec& k, double Radians) {
  const double c = std::cos(Radians);
  const double s = std::sin(Radians);
  const Vec kxv = cross(k, v);
  const double kv = dot(k, v) * (1 - c);
  return {v[0] * c + kxv[0] * s + k[0] * kv, v[1] * c + kxv[1] * s + k[1] * kv,
          v[2] * c + kxv[2] * s + k[2] * kv};
}

bool normalise(Vec& v) {
  const double length = std::sqrt(dot(v, v));
  // The negated comparison catches NaN as well as axes too short to give a direction.
  if (!(length > 1e-12) || !std::isfinite(length)) return false;
  for (double& x : v) x /= length;
  return true;
}

// Turns the three axes of the object about Axis (parent coordinates) by Radians.
void rotate_axes(TGLQVZBaseRootClass& Root, Vec Axis, double Radians) {
  if (!normalise(Axis)) return;
  Matrix m = Root.GetMatrix();
  // Each row is turned about a copy of the axis, so it does not matter that a local turn's axis is
  // itself one of the rows. Row 3, the position, is not touched.
  for (int r = 0; r < 3; ++r) set_row(m, r, rotate(row(m, r), Axis, Radians));
  Root.SetMatrix(m);
}

double radians(float Degrees) {
  return static_cast<double>(Degrees) * std::numbers::pi / 180;
}

// The minus sign makes the right-handed rotation clockwise. Pitching an unrotated root by 90 turns
// its direction row (0, 0, 1) by -90 about X into (0, 1, 0), which is up on the screen.
void rotate_local(TGLQVZBaseRootClass& Root, int AxisRow, float Angle) {
  rotate_axes(Root, row(Root.GetMatrix(), AxisRow), -radians(Angle));
}

}  // namespace

void PitchRoot(TGLQVZBaseRootClass& Root, float Angle) {
  rotate_local(Root, 0, Angle);
}

void TurnRoot(TGLQVZBaseRootClass& Root, float Angle) {
  rotate_local(Root, 1, Angle);
}

void RollRoot(TGLQVZBaseRootClass& Root, float Angle) {
  rotate_local(Root, 2, Angle);
}

void RotateRootAbsolute(TGLQVZBaseRootClass& Root, const TPoint3D& Axis, float Angle) {
  rotate_axes(Root, {Axis.x, Axis.y, Axis.z}, radians(Angle));
}

// The vectors are stored as given, neither normalised nor made perpendicular, so a pure rotation
// needs unit vectors at right angles. Up (0, 1, 0) and direction (0, 0, 1) give right (1, 0, 0).
// Row 0 keeps its fourth component.
void SetRootUpAndDirection(TGLQVZBaseRootClass& Root, const TVector4f& Up,
                           const TVector4f& Direction) {
  Matrix m = Root.GetMatrix();
  const Vec up{Up[0], Up[1], Up[2]};
  const Vec direction{Direction[0], Direction[1], Direction[2]};
  set_row(m, 0, cross(up, direction));
  set_row(m, 1, up);
  set_row(m, 2, direction);
  m.val[1][3] = Up[3];
  m.val[2][3] = Direction[3];
  Root.SetMatrix(m);
}

}  // namespace cad
