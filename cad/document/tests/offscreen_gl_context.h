#pragma once
// A small off-screen OpenGL context for rendering tests: Mesa's surfaceless EGL platform with
// a pixel buffer, made current on construction. Ok() is false (with a reason) when the
// machine cannot give one; tests then skip, or fail on CI (gl_context_required.h).

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>

#include <array>
#include <cstdint>
#include <string>

namespace cad::testing {

class OffscreenGLContext {
 public:
  OffscreenGLContext(int32_t width, int32_t height) : width_(width), height_(height) {
    const char* failure = create();
    ok_ = failure == nullptr;
    if (!ok_) reason_ = failure;
  }

 private:
  // Answers why no context could be made, or nullptr.
  const char* create() {
    auto get_display = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (get_display == nullptr) return ("no eglGetPlatformDisplayEXT");
    display_ = get_display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display_ == EGL_NO_DISPLAY) return ("no surfaceless EGL display");
    EGLint major = 0, minor = 0;
    if (eglInitialize(display_, &major, &minor) == EGL_FALSE) return ("eglInitialize failed");
    initialized_ = true;
    if (eglBindAPI(EGL_OPENGL_API) == EGL_FALSE) return ("no desktop OpenGL through EGL");
    const EGLint config_attributes[] = {EGL_SURFACE_TYPE,
                                        EGL_PBUFFER_BIT,
                                        EGL_RED_SIZE,
                                        8,
                                        EGL_GREEN_SIZE,
                                        8,
                                        EGL_BLUE_SIZE,
                                        8,
                                        EGL_DEPTH_SIZE,
                                        16,
                                        EGL_RENDERABLE_TYPE,
                                        EGL_OPENGL_BIT,
                                        EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (eglChooseConfig(display_, config_attributes, &config, 1, &count) == EGL_FALSE ||
        count < 1) {
      return ("no pixel-buffer configuration");
    }
    const EGLint surface_attributes[] = {EGL_WIDTH, width_, EGL_HEIGHT, height_, EGL_NONE};
    surface_ = eglCreatePbufferSurface(display_, config, surface_attributes);
    if (surface_ == EGL_NO_SURFACE) return ("no pixel buffer");
    context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, nullptr);
    if (context_ == EGL_NO_CONTEXT) return ("no OpenGL context");
    if (eglMakeCurrent(display_, surface_, surface_, context_) == EGL_FALSE) {
      return ("context cannot be made current");
    }
    glViewport(0, 0, width_, height_);
    return nullptr;
  }

 public:
  ~OffscreenGLContext() {
    if (!initialized_) return;
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
    if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
    // The display stays initialised: terminating it unloads the driver, and the driver's
    // own process-lifetime allocations could then no longer be told apart from ours.
  }
  OffscreenGLContext(const OffscreenGLContext&) = delete;
  OffscreenGLContext& operator=(const OffscreenGLContext&) = delete;

  [[nodiscard]] bool Ok() const { return ok_; }
  [[nodiscard]] const std::string& Reason() const { return reason_; }

  void Clear() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // RGB of the pixel at (x, y), origin bottom left.
  std::array<uint8_t, 3> Pixel(int32_t x, int32_t y) {
    glFinish();
    std::array<uint8_t, 4> rgba{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return {rgba[0], rgba[1], rgba[2]};
  }
  [[nodiscard]] int32_t Width() const { return width_; }
  [[nodiscard]] int32_t Height() const { return height_; }

 private:
  int32_t width_, height_;
  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLSurface surface_ = EGL_NO_SURFACE;
  EGLContext context_ = EGL_NO_CONTEXT;
  bool initialized_ = false;
  bool ok_ = false;
  std::string reason_;
};

}  // namespace cad::testing
