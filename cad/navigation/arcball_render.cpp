// The arcball's overlay: the ball's circle and the arc of the running drag, drawn in
// normalised device coordinates over the picture.

#include <GL/gl.h>

#include <array>
#include <cmath>

#include "cad/navigation/arcball.h"

namespace cad {

namespace {

constexpr int kCircleSegments = 64;
constexpr int kArcPoints = 17;

float dot(const TQuaternion& a, const TQuaternion& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

void vertex(const TQuaternion& p) {
  glVertex3f(p.x, p.y, p.z);
}

// The great-circle arc from `from` to `to` in 16 steps: the first step by repeated halving,
// the rest by the recurrence of equally spaced points on a circle.
void draw_arc(const TQuaternion& from, const TQuaternion& to) {
  std::array<TQuaternion, kArcPoints> p{};
  p[0] = from;
  p[kArcPoints - 1] = to;
  p[1] = to;
  for (int i = 0; i < 4; ++i) p[1] = BisectVector(p[0], p[1]);
  const float d = 2.0f * dot(p[0], p[1]);
  for (int i = 2; i < kArcPoints - 1; ++i) {
    p[i] = {d * p[i - 1].x - p[i - 2].x, d * p[i - 1].y - p[i - 2].y, d * p[i - 1].z - p[i - 2].z,
            0};
  }
  glBegin(GL_LINE_STRIP);
  for (const TQuaternion& point : p) vertex(point);
  glEnd();
}

}  // namespace

void TArcball::Render() const {
  if (!FDragging) return;
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glDisable(GL_LIGHTING);

  glColor4f(0.5f, 0.5f, 1.0f, 0.0f);
  glLineWidth(3);
  glPointSize(10);

  glBegin(GL_LINE_LOOP);
  for (int i = 0; i < kCircleSegments; ++i) {
    const double a = i * 2.0 * M_PI / kCircleSegments;
    glVertex3f(static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a)), 0);
  }
  glEnd();

  glBegin(GL_POINTS);
  vertex(FvFrom);
  vertex(FvTo);
  glEnd();

  draw_arc(FvFrom, FvTo);

  glEnable(GL_LIGHTING);
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
}

}  // namespace cad
