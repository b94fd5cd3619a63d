#pragma once
// OffscreenGLTarget: an OpenGL context with a framebuffer of a given size and no window, for
// pictures rendered off screen (prints, reports) and for rendering tests. EGL on Mesa's
// surfaceless platform, else the default EGL display, with a pixel buffer of the asked size;
// desktop OpenGL (the drawing uses the fixed-function pipeline).
//
// Made current on construction. On destruction the context that was current before (an EGL
// one) is current again, or none: a window system makes its own current before it paints.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cad/render/picture_target.h"
#include "platform/exception.h"

namespace cad {

// "no off-screen OpenGL context: <reason>", or a size the context cannot draw.
BRIMLOW_DECLARE_EXCEPTION(EOffscreenGL, platform::Exception);

class OffscreenGLTarget : public TPictureTarget {
 public:
  // Raises EOffscreenGL when no context can be made or the size is beyond its limits.
  OffscreenGLTarget(int32_t Width, int32_t Height);
  ~OffscreenGLTarget() override;
  OffscreenGLTarget(const OffscreenGLTarget&) = delete;
  OffscreenGLTarget& operator=(const OffscreenGLTarget&) = delete;

  bool MakeCurrent() override;
  [[nodiscard]] GLContextKey Context() const override;
  [[nodiscard]] int32_t Width() const { return FWidth; }
  [[nodiscard]] int32_t Height() const { return FHeight; }
  // The framebuffer's pixels, top row first, three bytes (red, green, blue) a pixel.
  [[nodiscard]] std::vector<uint8_t> ReadRgb() override;

 private:
  struct Handles;

  int32_t FWidth;
  int32_t FHeight;
  std::unique_ptr<Handles> FHandles;
};

}  // namespace cad
