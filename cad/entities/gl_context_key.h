#pragma once
// Which OpenGL context display lists made now belong to. The library cannot ask OpenGL for it
// (a Qt viewer, an EGL buffer or OSMesa may be current), so the render target names its
// context before it draws and tells before the context goes away; objects that keep display
// lists per context (the font manager's entries) listen.

#include <functional>

namespace cad {

// An opaque name of a context; null while no render target named one.
using GLContextKey = const void*;

[[nodiscard]] GLContextKey CurrentGLContext();
void SetCurrentGLContext(GLContextKey Context);

using GLContextListener = std::function<void(GLContextKey Context)>;
// Answers a token for RemoveGLContextListener.
int AddGLContextListener(GLContextListener Listener);
void RemoveGLContextListener(int Token);
// Called by the render target while its context is still current: every listener forgets
// what it holds in that context. The context stops being the current one.
void NotifyGLContextDestroyed(GLContextKey Context);

}  // namespace cad
