// How a plane draws itself: one textured quad or one triangle strip per row of tiles, in the
// x-y plane of its object coordinate system.

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "cad/entities/entity_document.h"
#include "cad/entities/surfaces/plane.h"
#include "cad/render/gl_matrix.h"
#include "cad/render/gl_scopes.h"
#include "cad/render/render_buffer.h"

namespace cad {

// Places a plane's local x-y geometry in two ways: as GL vertices under the object matrix, and as
// a pixel rectangle worked out on the CPU. BuildList sends only a normal, texture coordinates and
// vertices, and leaves material, colour mask and polygon mode to its caller. ScreenRect takes the
// four corners through the object matrix, the document's view and the buffer's projection in turn,
// so it does not depend on the current GL matrix.
void TPlane_::BuildList(TRenderContextInfo&, const TParentDrawStates&) {
  PushedMatrix pushed;
  if (pMatrix m = GetOCS_WCS()) {
    const TGLMatrixd gl = MatrixToGLMatrixd(*m);
    glMultMatrixd(&gl[0][0]);
  }
  glNormal3f(0, 0, 1);
  const PlaneDrawing drawing = Drawing();
  if (FNoZWrite) glDepthMask(GL_FALSE);
  for (const std::vector<PlaneVertex>& strip : drawing.strips) {
    glBegin(drawing.single_quad ? GL_QUADS : GL_TRIANGLE_STRIP);
    for (const PlaneVertex& v : strip) {
      glTexCoord2f(v.s, v.t);
      glVertex2f(v.x, v.y);
    }
    glEnd();
  }
  if (FNoZWrite) glDepthMask(GL_TRUE);
}

}  // namespace cad

namespace cad {

platform::TRect TPlane_::ScreenRect(const TRenderContextInfo& RCI) {
  const pMatrix ocs = GetOCS_WCS();
  if (RCI.buffer == nullptr || ocs == nullptr) return {};
  const EntityListDocument* document = document_of(*this);
  const Matrix view = document != nullptr ? document->ViewCurrentOCS() : IdentityMatrix;
  const float hw = FWidth * 0.5f;
  const float hh = FHeight * 0.5f;
  const std::array<TPoint3D, 4> corners{TPoint3D(-hw, -hh, 0), TPoint3D(hw, -hh, 0),
                                        TPoint3D(hw, hh, 0), TPoint3D(-hw, hh, 0)};
  const int32_t height = RCI.buffer->Height();
  std::optional<platform::TRect> rect;
  for (const TPoint3D& corner : corners) {
    // The object matrix already holds the extrusion's axes: the corner is turned once.
    const TPoint3D p = TransformPoint3D(TransformPoint3D(corner, *ocs), view);
    const auto window = RCI.buffer->WorldToScreen(Point3DToAffineVector(p));
    if (!window) continue;
    const auto x = static_cast<int32_t>(std::lround((*window)[0]));
    // Window y counts up from the bottom, the rectangle counts down from the top: in a buffer 600
    // high, window y 450 becomes 150.
    const auto y = height - static_cast<int32_t>(std::lround((*window)[1]));
    // The first corner that projects seeds all four sides; starting from a zero rectangle would
    // stretch the result to the screen's origin.
    if (!rect) {
      rect = platform::TRect{x, y, x, y};
      continue;
    }
    rect->Left = std::min(rect->Left, x);
    rect->Right = std::max(rect->Right, x);
    rect->Top = std::min(rect->Top, y);
    rect->Bottom = std::max(rect->Bottom, y);
  }
  return rect.value_or(platform::TRect{});
}

}  // namespace cad
