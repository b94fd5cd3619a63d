#pragma once
// The document's off-screen pictures through Qt's own OpenGL: an off-screen surface, a context
// of the compatibility profile (the drawing uses the fixed-function pipeline) and a framebuffer
// object of the picture's size. Qt makes its contexts with the same interface (GLX or EGL) as
// the viewers' ones, so a picture can be drawn while a viewer's context is current; the
// window-system-free EGL context could not be made current beside a GLX one.

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPointer>
#include <memory>

#include "cad/render/picture_target.h"

namespace cad::ui {

class QtPictureTarget : public TPictureTarget {
 public:
  // Raises EOffscreenGL when Qt makes no context or the size is beyond its limits.
  QtPictureTarget(int32_t Width, int32_t Height);
  // Frees the context's glyph lists, then gives back the context that was current before.
  ~QtPictureTarget() override;
  QtPictureTarget(const QtPictureTarget&) = delete;
  QtPictureTarget& operator=(const QtPictureTarget&) = delete;

  bool MakeCurrent() override;
  [[nodiscard]] GLContextKey Context() const override { return &FContext; }
  [[nodiscard]] std::vector<uint8_t> ReadRgb() override;

 private:
  void make(const QSurfaceFormat& Format);
  void release() noexcept;

  int32_t FWidth;
  int32_t FHeight;
  QPointer<QOpenGLContext> FPrevious;
  QSurface* FPreviousSurface;
  QOffscreenSurface FSurface;
  QOpenGLContext FContext;
  std::unique_ptr<QOpenGLFramebufferObject> FFramebuffer;
};

// From now on the document draws its pictures through Qt where this process's window system
// makes OpenGL contexts, and through the EGL target where it makes none (the offscreen
// platform).
void UseQtPictureTargets();

}  // namespace cad::ui
