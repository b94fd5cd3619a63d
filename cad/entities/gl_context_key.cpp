#include "cad/entities/gl_context_key.h"

#include <map>

namespace cad {
namespace {

GLContextKey g_current = nullptr;

// Never freed: managers that live until the program ends still remove themselves.
std::map<int, GLContextListener>& listeners() {
  static auto* all = new std::map<int, GLContextListener>;
  return *all;
}

}  // namespace

GLContextKey CurrentGLContext() {
  return g_current;
}

void SetCurrentGLContext(GLContextKey Context) {
  g_current = Context;
}

int AddGLContextListener(GLContextListener Listener) {
  static int next = 0;
  listeners().emplace(++next, std::move(Listener));
  return next;
}

void RemoveGLContextListener(int Token) {
  listeners().erase(Token);
}

void NotifyGLContextDestroyed(GLContextKey Context) {
  // The listeners delete what they hold in it, so it must be the current one meanwhile.
  g_current = Context;
  // A listener may remove itself (a manager freed by a client's reaction): walk a copy.
  const auto all = listeners();
  for (const auto& [token, listener] : all)
    if (listeners().count(token) != 0) listener(Context);
  g_current = nullptr;
}

}  // namespace cad
