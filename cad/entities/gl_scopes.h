#pragma once
// Scoped OpenGL state for the entities' drawing: a pushed model-view matrix and an owned GLU
// quadric, both released also when the drawing ends by an exception.

#include <GL/gl.h>
#include <GL/glu.h>

#include <memory>

namespace cad {

// glPushMatrix now, glPopMatrix at the end of the scope.
class PushedMatrix {
 public:
  PushedMatrix() { glPushMatrix(); }
  ~PushedMatrix() { glPopMatrix(); }
  PushedMatrix(const PushedMatrix&) = delete;
  PushedMatrix& operator=(const PushedMatrix&) = delete;
};

struct QuadricDeleter {
  void operator()(GLUquadric* q) const { gluDeleteQuadric(q); }
};
// Null when GLU has no memory for one.
using OwnedQuadric = std::unique_ptr<GLUquadric, QuadricDeleter>;

}  // namespace cad
