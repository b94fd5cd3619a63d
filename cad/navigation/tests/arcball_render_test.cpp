#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "cad/navigation/arcball.h"
#include "cad/render/testing/gl_context_required.h"
#include "cad/render/testing/offscreen_gl_context.h"

namespace cad {
namespace {

using Rgb = std::array<uint8_t, 3>;
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kBallColour{128, 128, 255};

bool is_ball_colour(const Rgb& c) {
  return c[0] >= 126 && c[0] <= 129 && c[1] >= 126 && c[1] <= 129 && c[2] == 255;
}

// A 64 x 64 buffer whose model-view and projection matrices are a shifted, scaled scene,
// as the view leaves them when the arcball draws.
class ArcballRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gl.Ok()) CAD_END_TEST_WITHOUT_GL_CONTEXT("no off-screen OpenGL context: " << gl.Reason());
    gl.Clear();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-500, 500, -500, 500, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(300, 0, 0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    ball.SetXRadius(32);
    ball.SetYRadius(32);
  }

  struct Matrices {
    std::array<float, 16> modelview, projection;
    GLint mode;
    bool operator==(const Matrices&) const = default;
  };
  static Matrices matrices() {
    Matrices m{};
    glGetFloatv(GL_MODELVIEW_MATRIX, m.modelview.data());
    glGetFloatv(GL_PROJECTION_MATRIX, m.projection.data());
    glGetIntegerv(GL_MATRIX_MODE, &m.mode);
    return m;
  }

  test_support::OffscreenGLContext gl{64, 64};
  TArcball ball;
};

TEST_F(ArcballRenderTest, DrawsNothingWithoutADrag) {
  const Matrices before = matrices();
  ball.Render();
  EXPECT_EQ(gl.Pixel(32, 32), kBlack);
  EXPECT_EQ(gl.Pixel(54, 54), kBlack);
  EXPECT_EQ(matrices(), before);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ArcballRenderTest, DrawsTheBallCircleAndTheDragPointsInWindowCoordinates) {
  ball.MouseMove(32, 32);  // the centre
  ball.BeginDrag();
  ball.MouseMove(48, 32);  // half way to the right rim
  const Matrices before = matrices();
  ball.Render();

  // The circle of the whole viewport, whatever the scene's matrices: at 45 degrees it runs
  // through (32 + 22.6, 32 + 22.6).
  EXPECT_TRUE(is_ball_colour(gl.Pixel(54, 54)));
  EXPECT_TRUE(is_ball_colour(gl.Pixel(9, 54)));
  // The drag's start point at the centre and its end point half way to the right.
  EXPECT_TRUE(is_ball_colour(gl.Pixel(32, 32)));
  EXPECT_TRUE(is_ball_colour(gl.Pixel(48, 32)));
  // Inside the ball, away from circle, points and arc, nothing is drawn.
  EXPECT_EQ(gl.Pixel(32, 16), kBlack);
  EXPECT_EQ(gl.Pixel(20, 44), kBlack);

  // Both matrix stacks are as they were; lighting is switched back on for the view to reset.
  EXPECT_EQ(matrices(), before);
  EXPECT_EQ(glIsEnabled(GL_LIGHTING), static_cast<GLboolean>(GL_TRUE));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace cad
