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
  fill_render_context(rci);
  if (FPreRenderPoint.CallBackCount() > 0) {
    FPreRenderPoint.Render(rci);
    // What the pre-render steps drew to build their textures is no part of the picture.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  FRootGLObject.DoRender(rci, true, true);
}

void TCAD_View::fill_render_context(TRenderContextInfo& rci) {
  rci.buffer = &FSceneBuffer;
  rci.viewPortSize = {FSceneBuffer.Width(), FSceneBuffer.Height()};
  // The entities compare the camera with their own points: take it into drawing coordinates.
  Matrix to_drawing = GetCurrentOCS();
  const TVector4f& position = ClientAreaCamera.GetPosition();
  const TVector4f& direction = ClientAreaCamera.GetDirection();
  if (MatrixDeterminant(to_drawing) == 0) {
    rci.cameraPosition = {position[0], position[1], position[2], 1};
    rci.cameraDirection = {direction[0], direction[1], direction[2], 0};
    return;
  }
  to_drawing.CADInvert(0);
  const TPoint3D p = TransformPoint3D(TPoint3D(position[0], position[1], position[2]), to_drawing);
  const TPoint3D origin = TransformPoint3D(TPoint3D(0, 0, 0), to_drawing);
  const TPoint3D d =
      TransformPoint3D(TPoint3D(direction[0], direction[1], direction[2]), to_drawing);
  rci.cameraPosition = {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z),
                        1};
  rci.cameraDirection = {static_cast<float>(d.x - origin.x), static_cast<float>(d.y - origin.y),
                         static_cast<float>(d.z - origin.z), 0};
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
