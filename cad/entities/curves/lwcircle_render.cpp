// How a lightweight circle or a disc draws itself: the dash pieces, repeated up a thick wall;
// or in its own (turned) coordinates a flat disc or ring, its outlines, a wire frame of rings
// and risers, or a closed cylinder with caps, its walls quad by quad when it has a brush.

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <numbers>

#include "cad/entities/curves/lwcircle.h"
#include "cad/entities/curves/round_wall.h"
#include "cad/render/gl_scopes.h"

namespace cad {

namespace {

constexpr double kFlat = 1e-12;
constexpr double kTwoPi = 2 * std::numbers::pi;

void strip_at(const TPoint3DList& points, double z) {
  glBegin(GL_LINE_STRIP);
  for (const TPoint3D& p : points) glVertex3d(p.x, p.y, z);
  glEnd();
}

void risers(const TPoint3DList& points, double height) {
  for (const TPoint3D& p : points) {
    glBegin(GL_LINE_STRIP);
    glVertex3d(p.x, p.y, 0);
    glVertex3d(p.x, p.y, height);
    glEnd();
  }
}

}  // namespace

void TLWCircle_::BuildContinuousList(TRenderContextInfo&, const TParentDrawStates&) {
  const bool flat = std::abs(FThickness) <= kFlat;
  const bool filled = (FOCFlag & kFilledBit) != 0;
  const TPoint3DList* inner = inner_points();
  const bool has_inner = inner != nullptr && inner->Count() > 0;

  if (flat && filled) {
    const OwnedQuadric quadric(gluNewQuadric());
    if (!quadric) return;  // out of memory: nothing to draw with
    SetupQuadric(quadric.get(), !FPrivateBrush.empty());
    PushedMatrix disc;
    // Both faces, so that the disc is lit from either side.
    ApplyOrientation(quadric.get());
    gluDisk(quadric.get(), inner_radius(), FRadius, FSegments, FLoops);
    ApplyReversedOrientation(quadric.get());
    gluDisk(quadric.get(), inner_radius(), FRadius, FSegments, FLoops);
  } else if (flat) {
    strip_at(FVirtualPoints, 0);
    if (has_inner) strip_at(*inner, 0);
  } else if (!filled) {
    strip_at(FVirtualPoints, 0);
    if (has_inner) strip_at(*inner, 0);
    for (int32_t t = 1; t <= FStacks; ++t) {
      const double z = static_cast<double>(t) / FStacks * FThickness;
      strip_at(FVirtualPoints, z);
      if (has_inner) strip_at(*inner, z);
    }
    risers(FVirtualPoints, FThickness);
    if (has_inner) risers(*inner, FThickness);
  } else {
    render_thick_filled();
  }
}

void TLWCircle_::render_thick_filled() {
  const OwnedQuadric owned(gluNewQuadric());
  if (!owned) return;  // out of memory: nothing to draw with
  GLUquadric* q = owned.get();
  SetupQuadric(q, false);
  ApplyOrientation(q);
  const double band = FThickness / FStacks;
  const bool downwards = FThickness < 0;
  auto bottom_orientation = [&] {
    if (downwards) {
      ApplyOrientation(q);
    } else {
      ApplyReversedOrientation(q);
    }
  };
  auto top_orientation = [&] {
    if (downwards) {
      ApplyReversedOrientation(q);
    } else {
      ApplyOrientation(q);
    }
  };
  auto caps = [&] {
    bottom_orientation();
    gluDisk(q, inner_radius(), FRadius, FSegments, FLoops);
    PushedMatrix lid;
    glTranslated(0, 0, FThickness);
    top_orientation();
    gluDisk(q, inner_radius(), FRadius, FSegments, FLoops);
  };

  if (FPrivateBrush.empty()) {
    {
      PushedMatrix wall;
      if (downwards) glTranslated(0, 0, FThickness);
      const double height = std::abs(FThickness);
      gluCylinder(q, FRadius, FRadius, height, FSegments, FStacks);
      if (inner_points() != nullptr) {
        ApplyReversedOrientation(q);
        gluCylinder(q, inner_radius(), inner_radius(), height, FSegments, FStacks);
      }
    }
    caps();
    return;
  }

  // The wall quads of one outline of radius r; one texture unit covers one circumference of
  // that wall in both directions.
  auto wall = [&](const TPoint3DList& points, double r) {
    PushedMatrix bands;
    const double circumference = kTwoPi * r;
    const double dt = circumference != 0 ? std::abs(band) / circumference : 0;
    const TPoint3D up{0, 0, band};
    for (int32_t u = 0; u < FStacks; ++u) {
      for (int32_t i = 0; i + 1 < points.Count(); ++i) {
        const TPoint3D& a = points.GetItem(i);
        const TPoint3D& b = points.GetItem(i + 1);
        round_wall::draw_wall_quad(
            a, b, a + up, b + up, downwards,
            {static_cast<double>(i) / FSegments, 1.0 / FSegments, u * dt, dt}, true);
      }
      glTranslated(0, 0, band);
    }
  };
  wall(FVirtualPoints, FRadius);
  if (const TPoint3DList* inner = inner_points(); inner != nullptr && inner->Count() > 0) {
    wall(*inner, inner_radius());
  }
  PushedMatrix turned;
  glRotatef(-90, 0, 0, 1);
  caps();
}

}  // namespace cad
