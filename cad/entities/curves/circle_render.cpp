// How a circle draws itself: an outline, a disc or ring, or a cylinder or cone wall with its
// caps, textured quad by quad when the circle has a private brush; with a patterned line type
// the dash pieces, repeated up the wall.

#include <GL/gl.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "cad/entities/curves/circle.h"
#include "cad/entities/curves/round_wall.h"
#include "cad/entities/entity_list.h"
#include "cad/geometry/matrix4.h"
#include "cad/render/gl_scopes.h"
#include "cad/tables/cad_ltype.h"

namespace cad {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kTinyLength = 1e-12;

// A closed line strip of Segments vertices on radius r, closed at angle 0.
void outline(double r, int32_t segments) {
  glBegin(GL_LINE_STRIP);
  for (int32_t i = 0; i < segments; ++i) {
    const double a = kTwoPi * i / segments;
    glVertex3d(r * std::cos(a), r * std::sin(a), 0);
  }
  glVertex3d(r, 0, 0);
  glEnd();
}

}  // namespace

int32_t TCircle_::wall_stacks() const {
  // A zero radius has no circumference to measure the wall by: one band.
  if (FRadius == 0) return 1;
  const double n = std::ceil(std::abs(FThickness / (FRadius * kTwoPi)));
  if (!std::isfinite(n) || n < 1) return 1;
  return n > 1e6 ? 1000000 : static_cast<int32_t>(n);
}

void TCircle_::BuildContinuousList(TRenderContextInfo&, const TParentDrawStates&) {
  if (FThickness == 0 && (FOCFlag & kFilledBit) == 0) {
    outline(FRadius, FSegments);
    if ((FOCFlag & kRingBit) != 0) outline(FAngle, FSegments);
    return;
  }
  const OwnedQuadric quadric(gluNewQuadric());
  if (!quadric) return;  // out of memory: nothing to draw with
  if (FThickness == 0) {
    render_flat(quadric.get());
  } else {
    render_thick(quadric.get());
  }
}

void TCircle_::render_flat(GLUquadric* quadric) {
  SetupQuadric(quadric, !FPrivateBrush.empty());
  PushedMatrix pushed;
  const double inner = (FOCFlag & kRingBit) != 0 ? FAngle : 0;
  // Both faces, so that the disc is lit from either side.
  ApplyOrientation(quadric);
  gluDisk(quadric, inner, FRadius, FSegments, FLoops);
  ApplyReversedOrientation(quadric);
  gluDisk(quadric, inner, FRadius, FSegments, FLoops);
}

void TCircle_::render_wall(GLUquadric* quadric, double bottom, double top, int32_t stacks) {
  if (FThickness > 0) {
    gluCylinder(quadric, bottom, top, FThickness, FSegments, stacks);
    return;
  }
  // Below the plane: the same solid, drawn upwards from its lower end.
  PushedMatrix pushed;
  glTranslated(0, 0, FThickness);
  gluCylinder(quadric, top, bottom, -FThickness, FSegments, stacks);
}

void TCircle_::render_thick(GLUquadric* quadric) {
  const int32_t n = wall_stacks();
  const bool brush = !FPrivateBrush.empty();
  const TPointList top = circle_at(FTopRadius, FThickness);
  const int32_t count = FVirtualPoints.Count();
  SetupQuadric(quadric, false);

  if ((FOCFlag & kRingBit) != 0) {
    PushedMatrix pushed;
    if (brush) {
      const Matrix quarter = TMatrixUtils::RotateMatrix(std::numbers::pi / 2, ZAxis3D);
      auto turned = [&quarter](const TPoint3D& p) { return TransformPoint3D(p, quarter); };
      for (int32_t i = 0; i + 1 < count && i + 1 < static_cast<int32_t>(top.size()); ++i) {
        DrawWallQuad(turned(FVirtualPoints.GetItem(i)), turned(FVirtualPoints.GetItem(i + 1)),
                     turned(top[i]), turned(top[i + 1]), static_cast<double>(i) / FSegments, true);
      }
    } else {
      render_wall(quadric, FRadius, FTopRadius, n);
    }
    ApplyReversedOrientation(quadric);
    gluDisk(quadric, FAngle, FRadius, FSegments, n);
    if (FTopRadius > 0) {
      PushedMatrix lid;
      glTranslated(0, 0, FThickness);
      if (FThickness < 0) {
        ApplyReversedOrientation(quadric);
      } else {
        ApplyOrientation(quadric);
      }
      gluDisk(quadric, FAngle, FTopRadius, FSegments, n);
    }
    if (!brush) {
      ApplyReversedOrientation(quadric);
      render_wall(quadric, FAngle, FAngle, n);
    } else if (std::abs(FAngle) > kTinyLength) {
      const TPointList inner = circle_at(FAngle, 0);
      const TPointList inner_top = circle_at(FAngle, FThickness);
      for (size_t i = 0; i + 1 < inner.size(); ++i) {
        DrawWallQuad(inner[i], inner[i + 1], inner_top[i], inner_top[i + 1],
                     static_cast<double>(i) / FSegments, true);
      }
    }
    return;
  }

  ApplyOrientation(quadric);
  auto bottom_disc_orientation = [&] {
    if (FThickness < 0) {
      ApplyOrientation(quadric);
    } else {
      ApplyReversedOrientation(quadric);
    }
  };
  auto top_disc_orientation = [&] {
    if (FThickness < 0) {
      ApplyReversedOrientation(quadric);
    } else {
      ApplyOrientation(quadric);
    }
  };
  if (brush) {
    for (int32_t i = 0; i + 1 < count && i + 1 < static_cast<int32_t>(top.size()); ++i) {
      DrawWallQuad(FVirtualPoints.GetItem(i), FVirtualPoints.GetItem(i + 1), top[i], top[i + 1],
                   static_cast<double>(i) / FSegments, true);
    }
    PushedMatrix turned;
    glRotatef(-90, 0, 0, 1);
    bottom_disc_orientation();
    gluDisk(quadric, 0, FRadius, FSegments, n);
    PushedMatrix lid;
    glTranslated(0, 0, FThickness);
    top_disc_orientation();
    gluDisk(quadric, 0, FTopRadius, FSegments, n);
    return;
  }
  render_wall(quadric, FRadius, FTopRadius, n);
  if ((FOCFlag & kFilledBit) == 0) return;
  bottom_disc_orientation();
  gluDisk(quadric, 0, FRadius, FSegments, n);
  if (FTopRadius > 0) {
    PushedMatrix lid;
    glTranslated(0, 0, FThickness);
    top_disc_orientation();
    gluDisk(quadric, 0, FTopRadius, FSegments, n);
  }
}

void TCircle_::DrawWallQuad(TPoint3D A, TPoint3D B, TPoint3D topA, TPoint3D topB, double u,
                            bool back) {
  // One texture unit covers one circumference in both directions.
  const double dv = FRadius != 0 ? std::abs(FThickness) / (FRadius * kTwoPi) : 0;
  round_wall::draw_wall_quad(A, B, topA, topB, FThickness < 0, {u, 1.0 / FSegments, 0, dv}, back);
}

}  // namespace cad
