#pragma once
// Scoped OpenGL state for the entities' drawing: a pushed model-view matrix, pushed attributes
// and an owned GLU quadric, all released also when the drawing ends by an exception; and an
// action run when a scope ends.

#include <GL/gl.h>
#include <GL/glu.h>

#include <memory>
#include <utility>

#include "cad/render/render_context.h"

namespace cad {

// glPushMatrix now, glPopMatrix at the end of the scope.
class PushedMatrix {
 public:
  PushedMatrix() { glPushMatrix(); }
  ~PushedMatrix() { glPopMatrix(); }
  PushedMatrix(const PushedMatrix&) = delete;
  PushedMatrix& operator=(const PushedMatrix&) = delete;
};

// glPushAttrib(Mask) now; at the end of the scope glPopAttrib, and the render context's state
// cache as it was then, so that the cache tells the truth again.
class PushedCachedAttributes {
 public:
  PushedCachedAttributes(GLbitfield Mask, TGLStateCache& Cache) : FCache(Cache), FSaved(Cache) {
    glPushAttrib(Mask);
  }
  ~PushedCachedAttributes() {
    glPopAttrib();
    FCache = FSaved;
  }
  PushedCachedAttributes(const PushedCachedAttributes&) = delete;
  PushedCachedAttributes& operator=(const PushedCachedAttributes&) = delete;

 private:
  TGLStateCache& FCache;
  TGLStateCache FSaved;
};

// Runs Action when the scope ends, also by an exception.
template <typename Action>
class OnScopeExit {
 public:
  explicit OnScopeExit(Action action) : FAction(std::move(action)) {}
  ~OnScopeExit() { FAction(); }
  OnScopeExit(const OnScopeExit&) = delete;
  OnScopeExit& operator=(const OnScopeExit&) = delete;

 private:
  Action FAction;
};

struct QuadricDeleter {
  void operator()(GLUquadric* q) const { gluDeleteQuadric(q); }
};
// Null when GLU has no memory for one.
using OwnedQuadric = std::unique_ptr<GLUquadric, QuadricDeleter>;

}  // namespace cad
