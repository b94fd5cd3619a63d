#pragma once
// An OpenGL context without any window: Mesa's surfaceless EGL platform with a pixel buffer of
// a fixed size, made current on construction. It lets a drawing be rendered and read back on
// a machine without a display. Ok() is false (with a reason) when the machine cannot give one.

#include <array>
#include <cstdint>
#include <string>

namespace cad {

class OffscreenGLContext {
 public:
  OffscreenGLContext(int32_t Width, int32_t Height);
  // Releases the context and its pixel buffer; the display stays initialised (terminating it
  // unloads the driver, whose own process-lifetime allocations could then no longer be told
  // apart from ours).
  ~OffscreenGLContext();
  OffscreenGLContext(const OffscreenGLContext&) = delete;
  OffscreenGLContext& operator=(const OffscreenGLContext&) = delete;

  [[nodiscard]] bool Ok() const { return FOk; }
  [[nodiscard]] const std::string& Reason() const { return FReason; }
  [[nodiscard]] int32_t Width() const { return FWidth; }
  [[nodiscard]] int32_t Height() const { return FHeight; }
  // The key under which the library keeps this context's display lists.
  [[nodiscard]] const void* Context() const { return FContext; }

  // Makes this context current again (after another one was).
  bool MakeCurrent();
  // Black, depth cleared.
  void Clear();
  // RGB of the pixel at (x, y), origin bottom left.
  std::array<uint8_t, 3> Pixel(int32_t x, int32_t y);

 private:
  // Why no context could be made, or nullptr.
  const char* create();

  int32_t FWidth;
  int32_t FHeight;
  void* FDisplay = nullptr;
  void* FSurface = nullptr;
  void* FContext = nullptr;
  bool FInitialized = false;
  bool FOk = false;
  std::string FReason;
};

}  // namespace cad
