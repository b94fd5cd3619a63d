// The view's frame drawn into an off-screen context and read back.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <stdexcept>

#include "cad/document/cad_document.h"
#include "cad/document/tests/view_host_double.h"
#include "cad/render/testing/gl_context_required.h"
#include "cad/render/testing/offscreen_gl_context.h"

namespace cad {
namespace {

using Rgb = std::array<uint8_t, 3>;

// A 64 x 48 viewer (no strips) showing a document whose after-render hook draws a red square
// of side 4 around the CAD point (10, 5).
class CadViewRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gl.Ok()) CAD_END_TEST_WITHOUT_GL_CONTEXT("no off-screen OpenGL context: " << gl.Reason());
    auto owned = std::make_unique<TCAD_View>();
    view = owned.get();
    view->SetHost(&host);
    document.Initialize(std::move(owned));
    document.New(true);
    view->SetVisibleZoomButtons(0);
    view->SetScrollsVisible(false);
    view->Resize(64, 48);
    view->SetClientAreaColor(0x00FF00);  // green
    document.SetOnAfterRender([](TRenderContextInfo&, bool, bool) {
      glColor3f(1, 0, 0);
      glBegin(GL_QUADS);
      glVertex3f(8, 3, 0);
      glVertex3f(12, 3, 0);
      glVertex3f(12, 7, 0);
      glVertex3f(8, 7, 0);
      glEnd();
    });
  }
  void TearDown() override {
    if (view != nullptr) view->SetHost(nullptr);
  }

  // The pixel under a window point given top-down.
  Rgb at(const platform::TPoint& p) { return gl.Pixel(p.X, view->GetViewerHeight() - 1 - p.Y); }

  test_support::OffscreenGLContext gl{64, 48};
  test_support::RecordingViewHost host;
  TCAD_Document document;
  TCAD_View* view = nullptr;
};

TEST_F(CadViewRenderTest, DrawsTheDocumentWhereTheMappingSaysOnTheClientAreaColour) {
  view->RenderFrame();
  EXPECT_TRUE(view->GetSceneBuffer().HasRenderingContext());
  const platform::TPoint centre = view->CAD_to_Screen({10, 5, 0}, nullptr);
  // 100 units across 64 pixels: the square is about 2.5 pixels wide.
  EXPECT_EQ(centre.X, 38);
  EXPECT_EQ(centre.Y, 21);
  EXPECT_EQ(at(centre), (Rgb{255, 0, 0}));
  EXPECT_EQ(at(view->CAD_to_Screen({-10, -5, 0}, nullptr)), (Rgb{0, 255, 0}));
  EXPECT_EQ(at({2, 2}), (Rgb{0, 255, 0}));
  // The frame leaves the GL stacks as it found them.
  GLint depth = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
  EXPECT_EQ(depth, 1);
  glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &depth);
  EXPECT_EQ(depth, 0);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(CadViewRenderTest, TheDrawingTurnsWithTheRootObjectAndFollowsTheCamera) {
  // A quarter turn about Z: (10, 5) lies at (-5, 10).
  view->GetRootGLObject().SetMatrix(TMatrixUtils::RotateMatrix(M_PI / 2, {0, 0, 1}));
  TVector4f position = view->GetCamera().GetPosition();
  position[0] = -5;
  view->GetCamera().SetPosition(position);
  view->RenderFrame();
  const platform::TPoint centre = view->CAD_to_Screen({10, 5, 0}, nullptr);
  EXPECT_EQ(centre.X, 32);
  EXPECT_EQ(centre.Y, 18);
  EXPECT_EQ(at(centre), (Rgb{255, 0, 0}));
}

TEST_F(CadViewRenderTest, CopiesTheFrameToThePanelWhenAsked) {
  view->SetDrawFramebufferToPanel(true);
  view->RenderFrame();
  ASSERT_EQ(host.frame_width, 64);
  ASSERT_EQ(host.frame_height, 48);
  const platform::TPoint centre = view->CAD_to_Screen({10, 5, 0}, nullptr);
  const size_t row = static_cast<size_t>(47 - centre.Y);
  const size_t index = (row * 64 + static_cast<size_t>(centre.X)) * 3;
  // Blue, green, red.
  EXPECT_EQ(host.frame[index], 0);
  EXPECT_EQ(host.frame[index + 2], 255);
  EXPECT_EQ(host.frame[0 + 1], 255);
}

TEST_F(CadViewRenderTest, AFailingDrawingLeavesTheStacksBalanced) {
  document.SetOnAfterRender(
      [](TRenderContextInfo&, bool, bool) { throw std::runtime_error("drawing failed"); });
  EXPECT_THROW(view->RenderFrame(), std::runtime_error);
  GLint depth = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
  EXPECT_EQ(depth, 1);
  glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &depth);
  EXPECT_EQ(depth, 0);
}

}  // namespace
}  // namespace cad
