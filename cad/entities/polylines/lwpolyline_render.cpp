// How a lightweight polyline draws itself: the outline as a line strip, or, when closed, as
// caps (filled and double-sided, or outlined), and with a thickness the walls (filled strips
// front and back, or vertical lines with intermediate outlines) between bottom and top cap.

#include <GL/gl.h>

#include "cad/entities/entity_list.h"
#include "cad/entities/polylines/lwpolyline.h"
#include "cad/entities/polylines/polyline_nodes.h"
#include "cad/geometry/angle_utils.h"
#include "cad/render/gl_scopes.h"
#include "cad/tables/cad_ltype.h"

namespace cad {

namespace {

// Bits of OCFlag that fill a closed polyline's caps and its walls.
constexpr int32_t kTopFilled = 1;
constexpr int32_t kBottomFilled = 2;
constexpr int32_t kWallsFilled = 4;

// Outline ends closer than this are one point: the chain is already closed.
constexpr double kSamePointEpsilon = 1e-10;

constexpr TAffineVector kUp{0, 0, 1};
constexpr TAffineVector kDown{0, 0, -1};

}  // namespace

void TLWPolyline_::BuildContinuousList(TRenderContextInfo&, const TParentDrawStates&) {
  const bool closed = IsClosed();
  const bool fill = GetPolygonMode() != GL_LINE;
  const bool top_filled = fill && (FOCFlag & kTopFilled) != 0;
  const bool bottom_filled = fill && (FOCFlag & kBottomFilled) != 0;
  const bool walls_filled = fill && (FOCFlag & kWallsFilled) != 0;

  const int32_t n = FVirtualPoints.Count();
  if (n == 0) return;
  const TPoint3D first = FVirtualPoints.First();
  const TPoint3D last = FVirtualPoints.Last();
  const bool ends_meet = IsSamePoint3D(first, last, kSamePointEpsilon);

  // The caps lie in the polyline's plane: the outline's own z is not used for them.
  TGLPolyLineNodes nodes(this);
  for (const TPoint3D& p : FVirtualPoints) {
    nodes.AddNode(static_cast<float>(p.x), static_cast<float>(p.y), 0);
  }
  if (closed && !ends_meet) {
    nodes.AddNode(static_cast<float>(first.x), static_cast<float>(first.y), 0);
  }

  const bool textured = !FPrivateBrush.empty();
  auto draw_cap = [&](const TAffineVector& normal, bool filled) {
    glNormal3fv(normal.data());
    if (filled) {
      nodes.RenderTesselatedPolygon(textured, normal);
    } else {
      nodes.RenderLineStrip();
    }
  };
  // A filled cap is drawn once facing down and once facing up, so that it shows from both
  // sides whatever the face culling.
  auto draw_double_sided_cap = [&] {
    draw_cap(kDown, true);
    draw_cap(kUp, true);
  };

  const bool capable = (closed || ends_meet) && n > 2;

  if (FThickness != 0) {
    if (walls_filled) {
      for (int32_t i = 0; i + 1 < n; ++i) {
        const TPoint3D a = FVirtualPoints.GetItem(i);
        const TPoint3D b = FVirtualPoints.GetItem(i + 1);
        if (a == b) continue;  // arcs repeat their start point
        RenderThicknessStrip(a, b, false);
        RenderThicknessStrip(a, b, true);
      }
      if (closed && n > 2 && last != first) {
        RenderThicknessStrip(last, first, false);
        RenderThicknessStrip(last, first, true);
      }
      glTexCoord2f(0, 0);
    } else {
      glBegin(GL_LINES);
      for (const TPoint3D& p : FVirtualPoints) {
        glVertex3d(p.x, p.y, p.z);
        glVertex3d(p.x, p.y, FThickness);
      }
      glEnd();
      for (int32_t k = 1; k < FStacks; ++k) {
        PushedMatrix band;
        glTranslatef(0, 0, static_cast<float>(k * FThickness / FStacks));
        draw_cap(kUp, false);
      }
    }
    if (capable) {
      if (bottom_filled) {
        draw_double_sided_cap();
      } else {
        draw_cap(kUp, false);
      }
      {
        PushedMatrix top;
        glTranslated(0, 0, FThickness);
        if (top_filled) {
          draw_double_sided_cap();
        } else {
          draw_cap(kUp, false);
        }
      }
    }
  } else if (capable) {
    if (top_filled || bottom_filled) {
      draw_cap(kUp, true);
      draw_cap(kDown, true);
    } else {
      draw_cap(kDown, false);
    }
  } else {
    draw_cap(kUp, false);  // the open chain
  }
}

}  // namespace cad
