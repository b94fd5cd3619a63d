#pragma once
// Which OpenGL context display lists made now belong to. The library cannot ask OpenGL for it
// (a Qt viewer, an EGL buffer or OSMesa may be current), so the render target names its
// context before it draws and tells before the context goes away; objects that keep display
// lists per context (the font manager's entries) listen.

#include <cstdint>
#include <functional>

namespace cad {

// An opaque name of a context; null while no render target named one.
using GLContextKey = const void*;

[[nodiscard]] GLContextKey CurrentGLContext();
// A render target names its context while it is current, and null when its drawing ends, so
// that nothing outside a drawing takes another context's objects for those of the named one.
// Naming a context runs the deletes deferred to it.
void SetCurrentGLContext(GLContextKey Context);

// Deletes Count display lists from First, which Context made: at once while Context is the
// named one, else when it is named next (or goes away); never in another context, where the
// same ids name other lists.
void DeleteGLLists(GLContextKey Context, uint32_t First, int32_t Count);

using GLContextListener = std::function<void(GLContextKey Context)>;
// Answers a token for RemoveGLContextListener.
int AddGLContextListener(GLContextListener Listener);
void RemoveGLContextListener(int Token);
// Called by the render target while its context is still current: every listener forgets
// what it holds in that context. The context stops being the current one.
void NotifyGLContextDestroyed(GLContextKey Context);

}  // namespace cad
