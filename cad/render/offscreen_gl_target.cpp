// The off-screen OpenGL target over EGL.

#include "cad/render/offscreen_gl_target.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>

#include <algorithm>
#include <string>

#include "cad/render/gl_context_key.h"

namespace cad {

// Owns the EGL objects apart from the constructor of the target. When that constructor throws
// halfway, this member is already complete, so its destructor still runs and releases whatever had
// been made; the EGL_NO_ values mark what had not.
struct OffscreenGLTarget::Handles {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLSurface surface = EGL_NO_SURFACE;
  EGLContext context = EGL_NO_CONTEXT;
  // What was current before, given back at the end.
  EGLDisplay previous_display = EGL_NO_DISPLAY;
  EGLSurface previous_draw = EGL_NO_SURFACE;
  EGLSurface previous_read = EGL_NO_SURFACE;
  EGLContext previous_context = EGL_NO_CONTEXT;

  ~Handles() {
    // No display was opened, as after a refused size, so nothing was created or made current.
    if (display == EGL_NO_DISPLAY) return;
    // The font manager's glyph lists of this context go with it.
    if (context != EGL_NO_CONTEXT &&
        eglMakeCurrent(display, surface, surface, context) != EGL_FALSE) {
      // The listeners' glDeleteLists calls act on the context that is current, so this has to
      // follow a successful eglMakeCurrent and precede eglDestroyContext.
      NotifyGLContextDestroyed(context);
    }
    // The notification has already cleared the name; this matters when the context could not be
    // made current and would otherwise stay named after its destruction.
    if (CurrentGLContext() == context) SetCurrentGLContext(nullptr);
    if (eglGetCurrentContext() == context) {
      if (previous_context != EGL_NO_CONTEXT) {
        eglMakeCurrent(previous_display, previous_draw, previous_read, previous_context);
      } else {
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
      }
    }
    // Destroying comes after the switch above because EGL puts off the deletion of a context or
    // surface for as long as it is current.
    if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
    if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
    // The display stays initialised: terminating it unloads the driver, and its own
    // process-lifetime allocations could then no longer be told apart from leaks.
  }
};

namespace {

[[noreturn]] void fail(const std::string& reason) {
  throw EOffscreenGL("no off-screen OpenGL context: " + reason);
}

// Mesa's surfaceless platform needs no display server; the default display is the fallback.
EGLDisplay open_display() {
  // The entry point belongs to an extension, so it is looked up at run time. A non-null address
  // does not prove that the platform is supported, so the display and its initialisation are
  // checked too before it is chosen over the default.
  auto get_platform_display = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (get_platform_display != nullptr) {
    EGLDisplay display =
        get_platform_display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr) == EGL_TRUE) {
      return display;
    }
  }
  EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr) == EGL_TRUE) {
    return display;
  }
  fail("no EGL display");
}

}  // namespace

OffscreenGLTarget::OffscreenGLTarget(int32_t Width, int32_t Height)
    : FWidth(Width), FHeight(Height), FHandles(std::make_unique<Handles>()) {
  if (Width < 1 || Height < 1) {
    throw EOffscreenGL("an off-screen picture needs at least one pixel, not " +
                       std::to_string(Width) + " x " + std::to_string(Height));
  }
  Handles& h = *FHandles;
  // Saved before eglMakeCurrent below replaces them, so that the destructor of Handles can put
  // them back.
  h.previous_context = eglGetCurrentContext();
  h.previous_display = eglGetCurrentDisplay();
  h.previous_draw = eglGetCurrentSurface(EGL_DRAW);
  h.previous_read = eglGetCurrentSurface(EGL_READ);
  h.display = open_display();
  // Must precede eglCreateContext, which makes a context for the bound API, and EGL starts out
  // with OpenGL ES.
  if (eglBindAPI(EGL_OPENGL_API) == EGL_FALSE) fail("no desktop OpenGL through EGL");
  // Attribute and value pairs closed by EGL_NONE. The colour, depth and stencil sizes are
  // minimums, so the chosen configuration may have more bits.
  const EGLint config_attributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RED_SIZE, 8,
                                      EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_DEPTH_SIZE, 16,
                                      // Viewports and shadow planes clip by the stencil.
                                      EGL_STENCIL_SIZE, 8, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                      EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  // eglChooseConfig also succeeds when nothing matches, and then reports a count of 0, so both are
  // tested.
  if (eglChooseConfig(h.display, config_attributes, &config, 1, &count) == EGL_FALSE || count < 1) {
    fail("no pixel-buffer configuration");
  }
  EGLint max_width = 0, max_height = 0;
  eglGetConfigAttrib(h.display, config, EGL_MAX_PBUFFER_WIDTH, &max_width);
  eglGetConfigAttrib(h.display, config, EGL_MAX_PBUFFER_HEIGHT, &max_height);
  const auto too_large = [&](int32_t max_w, int32_t max_h) {
    throw EOffscreenGL("a picture of " + std::to_string(Width) + " x " + std::to_string(Height) +
                       " pixels is larger than the off-screen OpenGL context can draw (" +
                       std::to_string(max_w) + " x " + std::to_string(max_h) + ")");
  };
  // Some drivers report no limit (0) for pixel buffers; the viewport limit below still holds.
  if ((max_width > 0 && Width > max_width) || (max_height > 0 && Height > max_height)) {
    too_large(max_width, max_height);
  }
  const EGLint surface_attributes[] = {EGL_WIDTH, Width, EGL_HEIGHT, Height, EGL_NONE};
  h.surface = eglCreatePbufferSurface(h.display, config, surface_attributes);
  if (h.surface == EGL_NO_SURFACE)
    fail("no pixel buffer of " + std::to_string(Width) + " x " + std::to_string(Height));
  h.context = eglCreateContext(h.display, config, EGL_NO_CONTEXT, nullptr);
  if (h.context == EGL_NO_CONTEXT) fail("no OpenGL context");
  if (eglMakeCurrent(h.display, h.surface, h.surface, h.context) == EGL_FALSE) {
    fail("the context cannot be made current");
  }
  // Named as soon as it is current, so that display lists made from here on are filed under it. If
  // the size check below throws, the destructor of Handles takes the name away again.
  SetCurrentGLContext(h.context);
  GLint viewport_limit[2] = {0, 0};
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport_limit);
  GLint texture_limit = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture_limit);
  // The renderer's own surfaces are no larger than its largest texture.
  const int32_t limit_w = std::min<int32_t>(viewport_limit[0], texture_limit);
  // The smaller limit decides: with a viewport limit of 32768 and a texture limit of 16384, a
  // height of 20000 is refused although the viewport could take it.
  const int32_t limit_h = std::min<int32_t>(viewport_limit[1], texture_limit);
  if (Width > limit_w || Height > limit_h) too_large(limit_w, limit_h);
  glViewport(0, 0, Width, Height);
}

// Defaulted here and not in the header because unique_ptr needs the complete Handles type to
// delete it.
OffscreenGLTarget::~OffscreenGLTarget() = default;

GLContextKey OffscreenGLTarget::Context() const {
  return FHandles->context;
}

// The context is named only after EGL has accepted it, since naming runs the deferred
// glDeleteLists calls, which would otherwise hit the lists of another context. On failure the
// earlier name stays.
bool OffscreenGLTarget::MakeCurrent() {
  if (eglMakeCurrent(FHandles->display, FHandles->surface, FHandles->surface, FHandles->context) ==
      EGL_FALSE) {
    return false;
  }
  SetCurrentGLContext(FHandles->context);
  return true;
}

// Reads from whichever context is current, so after another one was in use MakeCurrent has to come
// first.
std::vector<uint8_t> OffscreenGLTarget::ReadRgb() {
  return ReadFramebufferRgb(FWidth, FHeight);
}

}  // namespace cad
