#pragma once
// Where the document's off-screen pictures (prints, reports) are drawn: an OpenGL context made
// current on a framebuffer of the picture's size, for as long as the target lives. By default
// the window-system-free EGL target; a program that shows its drawing in a window sets a
// factory whose contexts live beside the window system's own, so that a picture can be made
// while a viewer's context is current.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "cad/render/gl_context_key.h"

namespace cad {

class TPictureTarget {
 public:
  virtual ~TPictureTarget() = default;
  // Makes this context and its framebuffer current again, after another one was; false when
  // the window system refuses.
  virtual bool MakeCurrent() = 0;
  // The key under which the library keeps this context's display lists.
  [[nodiscard]] virtual GLContextKey Context() const = 0;
  // The framebuffer's pixels, top row first, three bytes (red, green, blue) a pixel.
  [[nodiscard]] virtual std::vector<uint8_t> ReadRgb() = 0;
};

// Makes a target of Width x Height pixels, current on return, or raises (EOffscreenGL when no
// context can be made).
using TPictureTargetFactory =
    std::function<std::unique_ptr<TPictureTarget>(int32_t Width, int32_t Height)>;

// An empty factory brings back the EGL target.
void SetPictureTargetFactory(TPictureTargetFactory Factory);
[[nodiscard]] std::unique_ptr<TPictureTarget> MakePictureTarget(int32_t Width, int32_t Height);

// The pixels of the framebuffer bound in the current context, as ReadRgb gives them.
[[nodiscard]] std::vector<uint8_t> ReadFramebufferRgb(int32_t Width, int32_t Height);

}  // namespace cad
