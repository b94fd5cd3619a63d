#include "cad/render/gl_context_key.h"

#include <GL/gl.h>

#include <map>
#include <utility>
#include <vector>

namespace cad {
namespace {

GLContextKey g_current = nullptr;

// Never freed: managers that live until the program ends still remove themselves.
std::map<int, GLContextListener>& listeners() {
  static auto* all = new std::map<int, GLContextListener>;
  return *all;
}

using ListRange = std::pair<uint32_t, int32_t>;

// The lists freed while their context was not the named one, by context.
std::map<GLContextKey, std::vector<ListRange>>& deferred_deletes() {
  static auto* all = new std::map<GLContextKey, std::vector<ListRange>>;
  return *all;
}

// Only while Context is current.
void run_deferred_deletes(GLContextKey Context) {
  const auto it = deferred_deletes().find(Context);
  if (it == deferred_deletes().end()) return;
  const std::vector<ListRange> ranges = std::move(it->second);
  deferred_deletes().erase(it);
  for (const auto& [first, count] : ranges) glDeleteLists(first, count);
}

}  // namespace

GLContextKey CurrentGLContext() {
  return g_current;
}

void SetCurrentGLContext(GLContextKey Context) {
  g_current = Context;
  if (Context != nullptr) run_deferred_deletes(Context);
}

void DeleteGLLists(GLContextKey Context, uint32_t First, int32_t Count) {
  if (Count < 1) return;
  if (Context != nullptr && Context == g_current) {
    glDeleteLists(First, Count);
  } else if (Context != nullptr) {
    deferred_deletes()[Context].emplace_back(First, Count);
  }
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
  run_deferred_deletes(Context);
  // A listener may remove itself (a manager freed by a client's reaction): walk a copy.
  const auto all = listeners();
  for (const auto& [token, listener] : all)
    if (listeners().count(token) != 0) listener(Context);
  g_current = nullptr;
}

}  // namespace cad
