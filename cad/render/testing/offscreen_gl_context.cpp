/*
 * Gives rendering tests a windowless target: the constructor makes it and turns an exception into
 * FReason, while Clear and Pixel act on whichever context is current, so with several objects
 * MakeCurrent comes first.
 */
#include "cad/render/testing/offscreen_gl_context.h"

#include <GL/gl.h>

#include "cad/render/picture_target.h"

namespace cad::test_support {

OffscreenGLContext::OffscreenGLContext(int32_t Width, int32_t Height)
    : FWidth(Width), FHeight(Height) {
  try {
    FTarget = MakePictureTarget(Width, Height);
    FOk = true;
  } catch (const std::exception& e) {
    FReason = e.what();
  }
}

// Defaulted here because unique_ptr can delete a TPictureTarget only where that type is complete.
OffscreenGLContext::~OffscreenGLContext() = default;

const void* OffscreenGLContext::Context() const {
  return FTarget != nullptr ? FTarget->Context() : nullptr;
}

bool OffscreenGLContext::MakeCurrent() {
  return FTarget != nullptr && FTarget->MakeCurrent();
}

void OffscreenGLContext::Clear() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

std::array<uint8_t, 3> OffscreenGLContext::Pixel(int32_t x, int32_t y) {
  glFinish();
  std::array<uint8_t, 4> rgba{};
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  return {rgba[0], rgba[1], rgba[2]};
}

}  // namespace cad::test_support
