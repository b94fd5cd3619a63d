/*
 * Chooses who makes the off-screen pictures, a factory set by the program or else the EGL target,
 * and reads a finished picture back from the current context.
 */
#include "cad/render/picture_target.h"

#include <GL/gl.h>

#include <algorithm>

#include "cad/render/offscreen_gl_target.h"

namespace cad {
namespace {

TPictureTargetFactory& factory() {
  static TPictureTargetFactory set;
  return set;
}

}  // namespace

void SetPictureTargetFactory(TPictureTargetFactory Factory) {
  factory() = std::move(Factory);
}

std::unique_ptr<TPictureTarget> MakePictureTarget(int32_t Width, int32_t Height) {
  if (factory()) return factory()(Width, Height);
  return std::make_unique<OffscreenGLTarget>(Width, Height);
}

std::vector<uint8_t> ReadFramebufferRgb(int32_t Width, int32_t Height) {
  const auto w = static_cast<size_t>(Width);
  const auto h = static_cast<size_t>(Height);
  std::vector<uint8_t> bottom_up(w * h * 3);
  glFinish();
  // Rows are packed without padding: at the default alignment of 4, a row 5 pixels wide would take
  // 16 bytes, not 15.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, Width, Height, GL_RGB, GL_UNSIGNED_BYTE, bottom_up.data());
  std::vector<uint8_t> rgb(bottom_up.size());
  for (size_t y = 0; y < h; ++y) {
    // OpenGL delivers the bottom row first, so with h = 3 output row 0 comes from row 2.
    std::copy_n(bottom_up.begin() + static_cast<std::ptrdiff_t>((h - 1 - y) * w * 3), w * 3,
                rgb.begin() + static_cast<std::ptrdiff_t>(y * w * 3));
  }
  return rgb;
}

}  // namespace cad
