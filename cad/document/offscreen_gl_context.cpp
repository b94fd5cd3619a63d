/*
 * Builds an EGL display, pixel buffer and OpenGL context step by step and reads pixels back from
 * it. The constructor runs the whole chain and records the first failure; handles are stored as
 * soon as they exist, so the destructor can release a half-built chain. Clear and Pixel act on
 * whichever context is current, so call MakeCurrent first if another one was used in between.
 */
#include "cad/document/offscreen_gl_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>

#include "cad/entities/gl_context_key.h"

namespace cad {

OffscreenGLContext::OffscreenGLContext(int32_t Width, int32_t Height)
    : FWidth(Width), FHeight(Height) {
  const char* failure = create();
  FOk = failure == nullptr;
  if (!FOk) FReason = failure;
}

const char* OffscreenGLContext::create() {
  // The entry point belongs to an EGL extension and has to be looked up at run time.
  auto get_display = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (get_display == nullptr) return "no eglGetPlatformDisplayEXT";
  EGLDisplay display = get_display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY) return "no surfaceless EGL display";
  FDisplay = display;
  EGLint major = 0, minor = 0;
  if (eglInitialize(display, &major, &minor) == EGL_FALSE) return "eglInitialize failed";
  // Set right after initialisation, so a later failure still gets its cleanup in the destructor.
  FInitialized = true;
  // Must come before eglCreateContext, which creates a context for the bound API; EGL's default is
  // OpenGL ES.
  if (eglBindAPI(EGL_OPENGL_API) == EGL_FALSE) return "no desktop OpenGL through EGL";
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
  // EGL also reports success when nothing matches, with a count of 0, so both are tested.
  if (eglChooseConfig(display, config_attributes, &config, 1, &count) == EGL_FALSE || count < 1) {
    return "no pixel-buffer configuration";
  }
  const EGLint surface_attributes[] = {EGL_WIDTH, FWidth, EGL_HEIGHT, FHeight, EGL_NONE};
  EGLSurface surface = eglCreatePbufferSurface(display, config, surface_attributes);
  if (surface == EGL_NO_SURFACE) return "no pixel buffer";
  FSurface = surface;
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, nullptr);
  if (context == EGL_NO_CONTEXT) return "no OpenGL context";
  FContext = context;
  if (!MakeCurrent()) return "context cannot be made current";
  glViewport(0, 0, FWidth, FHeight);
  return nullptr;
}

OffscreenGLContext::~OffscreenGLContext() {
  if (!FInitialized) return;
  // The font manager's glyph lists of this context go with it.
  if (FContext != nullptr && MakeCurrent()) NotifyGLContextDestroyed(FContext);
  // Unbinds first, because EGL puts off destroying a context or surface that is still current.
  eglMakeCurrent(FDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (FContext != nullptr) eglDestroyContext(FDisplay, FContext);
  if (FSurface != nullptr) eglDestroySurface(FDisplay, FSurface);
}

bool OffscreenGLContext::MakeCurrent() {
  if (FContext == nullptr || FSurface == nullptr) return false;
  if (eglMakeCurrent(FDisplay, FSurface, FSurface, FContext) == EGL_FALSE) return false;
  // Tells the library only after EGL has switched, so its current key never names a context that
  // failed to become current.
  SetCurrentGLContext(FContext);
  return true;
}

void OffscreenGLContext::Clear() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

std::array<uint8_t, 3> OffscreenGLContext::Pixel(int32_t x, int32_t y) {
  glFinish();
  // Four bytes are read though three are returned: one RGBA pixel fills a row exactly at OpenGL's
  // default pack alignment of 4.
  std::array<uint8_t, 4> rgba{};
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  return {rgba[0], rgba[1], rgba[2]};
}

}  // namespace cad
