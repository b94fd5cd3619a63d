// The rubber band drawn in window pixels over the picture.

#include "cad/document/zoom_rect.h"

#include <GL/gl.h>

namespace cad {

void TZoomrect::Render(int32_t ViewWidth, int32_t ViewHeight) const {
  // The size test also keeps the divisions by ViewWidth and ViewHeight below away from zero.
  if (!FDragging || ViewWidth <= 0 || ViewHeight <= 0) return;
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
  // Both matrices are identity here, so vertices are given in the range -1 to 1: in a viewer 800
  // wide, px 200 gives 2 * 200 / 800 - 1 = -0.5.
  const auto x = [ViewWidth](int32_t px) { return 2.0 * static_cast<double>(px) / ViewWidth - 1; };
  // Window rows count downwards and GL's y upwards, hence the flip: with 600 rows, py 150 gives 2
  // * 450 / 600 - 1 = 0.5.
  const auto y = [ViewHeight](int32_t py) {
    return 2.0 * static_cast<double>(ViewHeight - py) / ViewHeight - 1;
  };
  glBegin(GL_LINE_LOOP);
  glVertex3d(x(FStartPoint.X), y(FStartPoint.Y), 0);
  glVertex3d(x(FStartPoint.X), y(FEndPoint.Y), 0);
  glVertex3d(x(FEndPoint.X), y(FEndPoint.Y), 0);
  glVertex3d(x(FEndPoint.X), y(FStartPoint.Y), 0);
  glEnd();
  glEnable(GL_LIGHTING);
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
}

}  // namespace cad
