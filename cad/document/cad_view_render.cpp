// The view's frame: the camera's matrices, the root object's lights and matrix, and the render
// pass of the root object in which the document draws.

#include <GL/gl.h>

#include <algorithm>

#include "cad/document/cad_view.h"

namespace cad {

namespace {

// Pops what was pushed on every path, also when the document's drawing throws.
class MatrixPush {
 public:
  MatrixPush() { glPushMatrix(); }
  ~MatrixPush() { glPopMatrix(); }
  MatrixPush(const MatrixPush&) = delete;
  MatrixPush& operator=(const MatrixPush&) = delete;
};

class AttribPush {
 public:
  AttribPush() { glPushAttrib(GL_ALL_ATTRIB_BITS); }
  ~AttribPush() {
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glPopAttrib();
  }
  AttribPush(const AttribPush&) = delete;
  AttribPush& operator=(const AttribPush&) = delete;
};

constexpr int32_t kGLLights = 8;

}  // namespace

void TCAD_View::RenderFrame() {
  if (!FSceneBuffer.SetupFrame(ClientAreaCamera)) return;
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_LIGHTING);
  MatrixPush frame;
  const TGLMatrixd root = MatrixToGLMatrixd(FRootGLObject.GetMatrix());
  glMultMatrixd(&root[0][0]);
  // The lights are children of the root object: they turn with the drawing.
  const int32_t lights = std::min(FRootGLObject.LightCount(), kGLLights);
  for (int32_t i = 0; i < kGLLights; ++i) {
    const auto id = static_cast<GLenum>(GL_LIGHT0 + i);
    if (i < lights) {
      ApplyGLLight(id, FRootGLObject.GetLight(i));
    } else {
      glDisable(id);
    }
  }
  TRenderContextInfo rci;
  FRootGLObject.DoRender(rci, true, true);
}

void TCAD_View::RootObjectRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren) {
  {
    MatrixPush rotation;
    const TMatrix4f& arcball = ClientAreaCamera.GetArcball().GetMatrix();
    glMultMatrixf(&arcball[0][0]);
    if (FOnBeforeRender) FOnBeforeRender(rci, renderSelf, renderChildren);
    if (FOnRender) FOnRender(rci, renderSelf, renderChildren);
    AttribPush attributes;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    ClientAreaCamera.GetArcball().Render();
    if (FOnAfterRender) FOnAfterRender(rci, renderSelf, renderChildren);
  }
  if (FDrawFramebufferToPanel) CopyFramebufferToPanel();
}

void TCAD_View::CopyFramebufferToPanel() {
  if (FHost == nullptr || !TGLSceneBuffer::HasCurrentContext()) return;
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  const int32_t width = viewport[2];
  const int32_t height = viewport[3];
  if (width <= 0 || height <= 0) return;
  std::vector<uint8_t> bgr(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(viewport[0], viewport[1], width, height, GL_BGR, GL_UNSIGNED_BYTE, bgr.data());
  FHost->ShowFramebuffer(width, height, bgr);
}

}  // namespace cad
