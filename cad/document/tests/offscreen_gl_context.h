#pragma once
// The rendering tests' off-screen context is the library's own; tests without one skip, or
// fail on CI (gl_context_required.h).

#include <GL/gl.h>

#include "cad/document/offscreen_gl_context.h"

namespace cad::testing {

using OffscreenGLContext = cad::OffscreenGLContext;

}  // namespace cad::testing
