#pragma once
// An OpenGL context without any window, for rendering tests and benchmarks: the picture
// renderer's own target (MakePictureTarget: EGL, or the program's window system where it set
// its factory), made current on construction, that reports a context the machine cannot give
// by Ok() and Reason() instead of raising, so a test can decide between skipping and failing
// (gl_context_required.h).

#include <GL/gl.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace cad {

class TPictureTarget;

namespace test_support {

class OffscreenGLContext {
 public:
  OffscreenGLContext(int32_t Width, int32_t Height);
  // Releases the context and its framebuffer (the target's destructor).
  ~OffscreenGLContext();
  OffscreenGLContext(const OffscreenGLContext&) = delete;
  OffscreenGLContext& operator=(const OffscreenGLContext&) = delete;

  [[nodiscard]] bool Ok() const { return FOk; }
  [[nodiscard]] const std::string& Reason() const { return FReason; }
  [[nodiscard]] int32_t Width() const { return FWidth; }
  [[nodiscard]] int32_t Height() const { return FHeight; }
  // The key under which the library keeps this context's display lists.
  [[nodiscard]] const void* Context() const;

  // Makes this context current again (after another one was).
  bool MakeCurrent();
  // Black, depth cleared.
  void Clear();
  // RGB of the pixel at (x, y), origin bottom left.
  std::array<uint8_t, 3> Pixel(int32_t x, int32_t y);

 private:
  int32_t FWidth;
  int32_t FHeight;
  std::unique_ptr<TPictureTarget> FTarget;
  bool FOk = false;
  std::string FReason;
};

}  // namespace test_support
}  // namespace cad
