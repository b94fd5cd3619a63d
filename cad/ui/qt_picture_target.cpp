/*
 * Gives each picture its own OpenGL context and framebuffer object for as long as the target
 * lives. The constructor notes which context is current, then make() builds the new one and leaves
 * it current with the framebuffer bound, so drawing can start at once. MakeCurrent() is for coming
 * back after another context has been used, and ReadRgb() fetches the pixels. Both the destructor
 * and a failed construction end in release().
 */
#include "cad/ui/qt_picture_target.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <QGuiApplication>
#include <QOpenGLFramebufferObjectFormat>
#include <algorithm>
#include <string>

#include "cad/render/gl_context_key.h"
#include "cad/render/offscreen_gl_target.h"
#include "cad/ui/cad_view_widget.h"

namespace cad::ui {

namespace {

[[noreturn]] void fail(const std::string& reason) {
  throw EOffscreenGL("no off-screen OpenGL context: " + reason);
}

std::string size_text(int32_t Width, int32_t Height) {
  return std::to_string(Width) + " x " + std::to_string(Height);
}

}  // namespace

QtPictureTarget::QtPictureTarget(int32_t Width, int32_t Height)
    : FWidth(Width),
      FHeight(Height),
      FPrevious(QOpenGLContext::currentContext()),
      FPreviousSurface(FPrevious != nullptr ? FPrevious->surface() : nullptr) {
  if (Width < 1 || Height < 1) {
    throw EOffscreenGL("an off-screen picture needs at least one pixel, not " +
                       size_text(Width, Height));
  }
  // A constructor that throws gets no destructor call, so release() must run here or the caller
  // would lose its current context.
  try {
    make(DrawingSurfaceFormat());
  } catch (...) {
    release();
    throw;
  }
}

void QtPictureTarget::make(const QSurfaceFormat& Format) {
  FSurface.setFormat(Format);
  FSurface.create();
  FContext.setFormat(Format);
  if (!FContext.create()) fail("Qt makes no OpenGL context");
  if (!FContext.makeCurrent(&FSurface)) fail("the context cannot be made current");
  SetCurrentGLContext(&FContext);
  GLint viewport_limit[2] = {0, 0};
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport_limit);
  GLint texture_limit = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture_limit);
  GLint renderbuffer_limit = 0;
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer_limit);
  // The smallest limit decides for each side: with viewport 32768, texture 16384 and renderbuffer
  // 8192, a picture 10000 wide is refused.
  const int32_t limit_w = std::min({viewport_limit[0], texture_limit, renderbuffer_limit});
  const int32_t limit_h = std::min({viewport_limit[1], texture_limit, renderbuffer_limit});
  if (FWidth > limit_w || FHeight > limit_h) {
    throw EOffscreenGL("a picture of " + size_text(FWidth, FHeight) +
                       " pixels is larger than the off-screen OpenGL context can draw (" +
                       size_text(limit_w, limit_h) + ")");
  }
  QOpenGLFramebufferObjectFormat buffer_format;
  // Viewports and shadow planes clip by the stencil.
  buffer_format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
  buffer_format.setInternalTextureFormat(GL_RGBA8);
  FFramebuffer = std::make_unique<QOpenGLFramebufferObject>(FWidth, FHeight, buffer_format);
  if (!FFramebuffer->isValid() || !FFramebuffer->bind()) {
    fail("no framebuffer of " + size_text(FWidth, FHeight));
  }
  // A context's first viewport takes the size of its surface, not of the framebuffer object.
  glViewport(0, 0, FWidth, FHeight);
}

QtPictureTarget::~QtPictureTarget() {
  release();
}

void QtPictureTarget::release() noexcept {
  // Deleting the framebuffer needs its context current. If create() failed, this block is skipped
  // and only the caller's context is restored.
  if (FContext.isValid() && FContext.makeCurrent(&FSurface)) {
    // The font manager's glyph lists of this context go with it.
    NotifyGLContextDestroyed(&FContext);
    FFramebuffer.reset();
    FContext.doneCurrent();
  }
  SetCurrentGLContext(nullptr);
  if (FPrevious != nullptr && FPreviousSurface != nullptr) FPrevious->makeCurrent(FPreviousSurface);
}

bool QtPictureTarget::MakeCurrent() {
  // The surface's own framebuffer is current with the context: the picture's is bound again.
  if (!FContext.makeCurrent(&FSurface) || !FFramebuffer->bind()) return false;
  SetCurrentGLContext(&FContext);
  return true;
}

std::vector<uint8_t> QtPictureTarget::ReadRgb() {
  // Binds the framebuffer but not the context, which must already be current.
  FFramebuffer->bind();
  return ReadFramebufferRgb(FWidth, FHeight);
}

void UseQtPictureTargets() {
  SetPictureTargetFactory([](int32_t Width, int32_t Height) -> std::unique_ptr<TPictureTarget> {
    // Tested for each picture, not at registration, so the factory may be installed before the
    // application object exists.
    if (QGuiApplication::instance() != nullptr && OpenGLAvailable()) {
      return std::make_unique<QtPictureTarget>(Width, Height);
    }
    return std::make_unique<OffscreenGLTarget>(Width, Height);
  });
}

}  // namespace cad::ui
