// How the arrows draw themselves: the straight one of GLU quadrics, the curved one as a tube
// of rings swept along its path nodes, worked in single precision as OpenGL takes it.

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "cad/entities/curves/arrow.h"
#include "cad/render/gl_matrix.h"
#include "cad/render/gl_scopes.h"

namespace cad {

namespace {

using Vec = TAffineVector;

Vec operator+(const Vec& a, const Vec& b) {
  return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}
Vec operator-(const Vec& a, const Vec& b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
Vec operator*(float f, const Vec& a) {
  return {f * a[0], f * a[1], f * a[2]};
}
Vec cross(const Vec& a, const Vec& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
float norm(const Vec& a) {
  return a[0] * a[0] + a[1] * a[1] + a[2] * a[2];
}
// The zero vector stays zero.
Vec normalized(const Vec& a) {
  const float length = std::sqrt(norm(a));
  return length > 0 ? (1 / length) * a : a;
}
// The unit vector at that angle (degrees) in the xy plane.
Vec polar(double degrees) {
  const double a = degrees * std::numbers::pi / 180;
  return {static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a)), 0};
}

struct RingVertex {
  Vec position;
  Vec direction;
};
using Ring = std::vector<RingVertex>;

// The rings of the tube: Segments + 1 vertices, the last on the first.
class RingBuilder {
 public:
  RingBuilder(int32_t segments, float radius_schaft) : FRadiusSchaft(radius_schaft) {
    for (int32_t j = 0; j <= segments; ++j) {
      const double a = 2 * std::numbers::pi * j / segments;
      FCos.push_back(static_cast<float>(std::cos(a)));
      FSin.push_back(static_cast<float>(std::sin(a)));
    }
  }

  // The ring about centre across the tangent t, of radius f times RadiusSchaft.
  void Calculate(Ring& ring, const Vec& centre, const Vec& t, float f) const {
    constexpr float kTiny = 1e-7F;
    Vec ux = cross({0, 0, 1}, t);
    Vec uy;
    if (norm(ux) < kTiny) {
      if (norm(t) < kTiny) {
        ux = {1, 0, 0};
        uy = {0, 0, 1};
      } else {
        ux = normalized(cross({1, 0, 0}, t));
        uy = cross(t, ux);
      }
    } else {
      ux = normalized(ux);
      uy = cross(t, ux);
    }
    uy = normalized(uy);
    ux = FRadiusSchaft * ux;
    uy = FRadiusSchaft * uy;
    ring.resize(FCos.size());
    for (size_t j = 0; j < FCos.size(); ++j) {
      const Vec d = FCos[j] * ux + FSin[j] * uy;
      ring[j] = {centre + f * d, d};
    }
  }

 private:
  float FRadiusSchaft;
  std::vector<float> FCos, FSin;
};

void DrawCapFan(const Vec& centre, const Ring& ring, const Vec& normal, bool reversed) {
  glBegin(GL_TRIANGLE_FAN);
  glNormal3fv(normal.data());
  glVertex3fv(centre.data());
  const auto n = static_cast<int32_t>(ring.size());
  for (int32_t j = 0; j < n; ++j) glVertex3fv(ring[reversed ? n - 1 - j : j].position.data());
  glEnd();
}

// The band from ring A to ring B: per segment one quad over its four corners, all in one batch
// (a begin and end per segment made the driver's work per primitive most of the arrow's cost).
// The quad is split along B[j+1] to A[j], the diagonal of the strip B[j], B[j+1], A[j], A[j+1],
// so it draws the strip's two triangles from four vertices where two triangles took six.
void ConnectRings(const Ring& A, const Ring& B, float v, float dv) {
  const auto segments = static_cast<int32_t>(A.size()) - 1;
  const float du = 1.0F / static_cast<float>(segments);
  const auto corner = [](float u, float w, const Vec& p) {
    glTexCoord2f(u, w);
    glVertex3fv(p.data());
  };
  glBegin(GL_QUADS);
  for (int32_t j = 0; j < segments; ++j) {
    const float u = static_cast<float>(j) / static_cast<float>(segments);
    const Vec& b0 = B[j].position;
    const Vec& b1 = B[j + 1].position;
    const Vec& a0 = A[j].position;
    const Vec& a1 = A[j + 1].position;
    const Vec normal = normalized(cross(b1 - b0, a0 - b0));
    glNormal3fv(normal.data());
    corner(u, v, b0);
    corner(u + du, v, b1);
    corner(u + du, v + dv, a1);
    corner(u, v + dv, a0);
  }
  glEnd();
}

// a / b, or 0 where b is 0: only texture coordinates are divided so.
float ratio(float a, float b) {
  return b != 0 ? a / b : 0;
}

}  // namespace

void TRoundArrow_::BuildList(TRenderContextInfo&, const TParentDrawStates&) {
  // No nodes before the first change notification, none for a sweep of fewer than two;
  // a ring needs at least one segment.
  if (FNodes.Empty() || FSegments < 1) return;
  PushedMatrix pushed;
  const TGLMatrixf ocs = MatrixToGLMatrix(*GetOCS_WCS());
  glMultMatrixf(&ocs[0][0]);

  const auto radius_schaft = static_cast<float>(FRadiusSchaft);
  const RingBuilder rings(FSegments, radius_schaft);
  Ring ring[2];
  const int32_t count = FNodes.Count();

  const Vec t0 = polar(FStartAngle + 90);
  rings.Calculate(ring[0], FNodes.GetItem(0), t0, radius_schaft);
  DrawCapFan(FNodes.GetItem(0), ring[0], -1.0F * t0, true);

  const Vec tL = polar(FEndAngle + 90);
  // The shaft's length in circumferences of the tube: one texture unit each way.
  const float k =
      ratio(static_cast<float>((FEndAngle - FStartAngle) / 360 * 2 * std::numbers::pi * FRadius),
            static_cast<float>(2 * std::numbers::pi * FRadiusSchaft));
  const float dv = k / static_cast<float>(count);
  for (int32_t i = 1; i < count; ++i) {
    const Vec tangent = i == count - 1 ? tL : FNodes.Vector(i);
    Ring& previous = ring[(i - 1) % 2];
    Ring& current = ring[i % 2];
    rings.Calculate(current, FNodes.GetItem(i), tangent, radius_schaft);
    // One face of the band. Its reverse lies at exactly the same depth, so the depth test
    // only let it through in scattered pixels, specks of the other lighting, while it doubled
    // the tube's share of every frame; the caps close the tube, so its inside never shows.
    ConnectRings(previous, current, static_cast<float>(i) / static_cast<float>(count) * k, dv);
  }

  const Vec& last = FNodes.GetItem(count - 1);
  rings.Calculate(ring[0], last, tL, radius_schaft);
  DrawCapFan(last, ring[0], tL, false);
  rings.Calculate(ring[0], last, tL, static_cast<float>(FRadiusSpitze));
  DrawCapFan(last, ring[0], tL, false);
  DrawCapFan(last, ring[0], tL, true);
  const Vec apex = last + static_cast<float>(FLengthSpitze) * tL;
  DrawCapFan(apex, ring[0], tL, false);
}

void TArrow_::BuildList(TRenderContextInfo&, const TParentDrawStates&) {
  PushedMatrix pushed;
  const TGLMatrixd ocs = MatrixToGLMatrixd(*GetOCS_WCS());
  glMultMatrixd(&ocs[0][0]);
  const OwnedQuadric quadric(gluNewQuadric());
  if (!quadric) return;  // out of memory: nothing to draw with
  GLUquadric* q = quadric.get();
  SetupQuadric(q, !FPrivateBrush.empty());
  {
    PushedMatrix tip;
    glTranslatef(0, 0, static_cast<GLfloat>(FLengthSchaft));
    gluCylinder(q, FRadiusSpitze, 0, FLengthSpitze, FSegments, FStacks);
    // The ring under the tip faces backwards.
    ApplyReversedOrientation(q);
    gluDisk(q, FRadiusSchaft, FRadiusSpitze, FSegments, FLoops);
  }
  PushedMatrix shaft;
  ApplyOrientation(q);
  gluCylinder(q, FRadiusSchaft, FRadiusSchaft, FLengthSchaft, FSegments, FStacks);
  ApplyReversedOrientation(q);
  gluDisk(q, 0, FRadiusSchaft, FSegments, FLoops);
}

}  // namespace cad
