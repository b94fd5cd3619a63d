#pragma once
// An off-screen OpenGL context (OSMesa) of Size x Size pixels for the drawing tests, looking
// down the z axis at -Extent .. Extent in x, y and z with an orthographic projection. A machine
// whose OSMesa makes no context skips the test, or fails it on CI.

#include <GL/gl.h>
#include <GL/osmesa.h>
#include <gtest/gtest.h>

#include <vector>

#include "cad/render/testing/gl_context_required.h"
namespace cad::test_support {

template <int Size, int Extent>
class OSMesaOrthoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    context_ = OSMesaCreateContextExt(OSMESA_RGBA, 16, 0, 0, nullptr);
    if (context_ == nullptr)
      CAD_END_TEST_WITHOUT_GL_CONTEXT("no off-screen OpenGL context (OSMesa)");
    if (!OSMesaMakeCurrent(context_, pixels_.data(), GL_UNSIGNED_BYTE, Size, Size)) {
      CAD_END_TEST_WITHOUT_GL_CONTEXT("the off-screen OpenGL context cannot be made current");
    }
    glViewport(0, 0, Size, Size);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-Extent, Extent, -Extent, Extent, -Extent, Extent);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
  }
  void TearDown() override {
    if (context_ != nullptr) OSMesaDestroyContext(context_);
  }

  // RGBA, bottom row first.
  std::vector<GLubyte> pixels_ = std::vector<GLubyte>(Size * Size * 4);

 private:
  OSMesaContext context_ = nullptr;
};

}  // namespace cad::test_support
