// Viewports drawn by a document's view into an off-screen context. The model is a square face
// far off screen; each viewport shows it again, under its own view, inside its window. The
// viewport is part of the tree it draws, so every frame also runs into its own re-entry.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>

#include "cad/document/cad_document.h"
#include "cad/document/tests/bare_view_document.h"
#include "cad/document/tests/view_host_double.h"
#include "cad/entities/curves/circle.h"
#include "cad/entities/curves/line.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/polylines/lwpolyline.h"
#include "cad/entities/scene/viewport.h"
#include "cad/render/testing/gl_context_required.h"
#include "cad/render/testing/offscreen_gl_context.h"

namespace cad {
namespace {

using Rgb = std::array<uint8_t, 3>;

// A 64 x 48 viewer (0.64 pixels a unit, x -50 .. 50 on screen). The viewport's window is
// 60 x 40 about the origin and its view is centred on (100, 0), where the model lies.
class ViewportRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gl.Ok()) CAD_END_TEST_WITHOUT_GL_CONTEXT("no off-screen OpenGL context: " << gl.Reason());
    view = test_support::OpenBareView(document, host, 64, 48);
    TUniversalCADObject& construction = *document.GetCurrentConstruction();
    construction.PrepareEntityList();
    entities = construction.GetEntities();
    document.SetCurrentColIndex(3);
    viewport = entities->AddViewport(1, 0, ZAxis3D, "sheet");
    viewport->SetWidth(60);
    viewport->SetHeight(40);
    viewport->SetViewHeight(40);
    viewport->SetViewDir(ZAxis3D);
    viewport->SetViewCenter({100, 0});
    viewport->NotifyChange(viewport);
    document.SetCurrentColIndex(7);
  }
  void TearDown() override {
    if (view != nullptr) view->SetHost(nullptr);
  }

  // A square face, x0 .. x1 by y0 .. y1 (model coordinates).
  void AddModel(double x0, double x1, double y0, double y1) {
    entities->Add3DFace(1, 1, ZAxis3D, 0, {x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}, 0);
  }

  // Whether anything was drawn at or right next to the pixel of p (viewport coordinates).
  bool drawn_near(const TPoint3D& p) {
    const platform::TPoint w = view->CAD_to_Screen(p, nullptr);
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (gl.Pixel(w.X + dx, view->GetViewerHeight() - 1 - w.Y + dy) != background) return true;
      }
    }
    return false;
  }
  bool drawn_at(const TPoint3D& p) {
    const platform::TPoint w = view->CAD_to_Screen(p, nullptr);
    return gl.Pixel(w.X, view->GetViewerHeight() - 1 - w.Y) != background;
  }

  test_support::OffscreenGLContext gl{64, 48};
  test_support::RecordingViewHost host;
  TCAD_Document document;
  TCAD_View* view = nullptr;
  TCAD_EntityList* entities = nullptr;
  TViewport_* viewport = nullptr;
  const Rgb background{0, 0, 0};
  const TPoint3D top_border{27, 20, 0};  // beyond the model's reach
};

TEST_F(ViewportRenderTest, ShowsTheModelInItsRectangleWithABorderUnlessItsIDIs1) {
  AddModel(75, 125, -25, 25);
  for (const uint8_t id : {0, 1}) {
    viewport->SetID(id);
    view->RenderFrame();
    const bool shown = id != 1;
    EXPECT_EQ(drawn_at({0, 0, 0}), shown) << int{id};
    EXPECT_EQ(drawn_at({0, 15, 0}), shown) << int{id};
    EXPECT_EQ(drawn_near(top_border), shown) << int{id};
    EXPECT_FALSE(drawn_at({0, 23, 0})) << "clipped to the window";
    EXPECT_FALSE(drawn_at({40, 0, 0})) << "clipped to the window";
  }
  GLint depth = 0;
  glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &depth);
  EXPECT_EQ(depth, 0);
  EXPECT_FALSE(glIsEnabled(GL_STENCIL_TEST));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ViewportRenderTest, ACircleClipShowsTheModelOnlyInsideTheCircleWithoutBorder) {
  AddModel(75, 125, -25, 25);
  // The clip outline need not show itself.
  TCircle_* circle = entities->AddCircle(1, 1, 1, ZAxis3D, 0, 0, {0, 0, 0}, 12);
  viewport->SetClipboundobjecthandle(circle->GetEntityhandle());
  view->RenderFrame();
  EXPECT_TRUE(drawn_at({0, 0, 0}));
  EXPECT_TRUE(drawn_at({8, 0, 0}));
  EXPECT_FALSE(drawn_at({0, 16, 0})) << "inside the rectangle, outside the circle";
  EXPECT_FALSE(drawn_at({-20, -14, 0}));
  EXPECT_FALSE(drawn_near(top_border)) << "no border";
}

TEST_F(ViewportRenderTest, AClipWithoutAnAreaLeavesTheRectangle) {
  AddModel(75, 125, -25, 25);
  // A line has no outline; a polyline of two points has no area.
  TLine_* line = entities->AddLine(1, 1, 1, ZAxis3D, 0, {0, 0, 0}, {5, 5, 0});
  TLWPolyline_* two_points =
      entities->AddLWPolyLine(1, 1, 1, ZAxis3D, 0, {{0, 0, 0}, {8, 0, 0}}, {}, 0, 0, 0);
  for (const TCAD_Entity* clip :
       {static_cast<TCAD_Entity*>(line), static_cast<TCAD_Entity*>(two_points)}) {
    viewport->SetClipboundobjecthandle(clip->GetEntityhandle());
    view->RenderFrame();
    EXPECT_TRUE(drawn_at({0, 15, 0})) << clip->ClassName();
    EXPECT_TRUE(drawn_near(top_border)) << clip->ClassName();
  }
}

TEST_F(ViewportRenderTest, ZoomsByHeightOverViewHeight) {
  struct Row {
    double width, height, view_height;
    bool at_3, at_8;  // the model (40 wide) drawn 3 and 8 units right of the centre
  };
  // 50 / 200: the model is 10 wide; 50 / 50: 40 wide.
  const Row rows[] = {{100, 50, 200, true, false}, {100, 50, 50, true, true}};
  AddModel(80, 120, -20, 20);
  for (const Row& r : rows) {
    viewport->SetWidth(r.width);
    viewport->SetHeight(r.height);
    viewport->SetViewHeight(r.view_height);
    viewport->NotifyChange(viewport);
    view->RenderFrame();
    EXPECT_EQ(drawn_at({3, 0, 0}), r.at_3) << r.view_height;
    EXPECT_EQ(drawn_at({8, 0, 0}), r.at_8) << r.view_height;
  }
}

TEST_F(ViewportRenderTest, TheTwistTurnsTheModelTheOtherWay) {
  // The model lies right of the view centre; a twist of a quarter turn puts it below.
  AddModel(110, 120, -3, 3);
  struct Row {
    double twist;
    TPoint3D model_at;
    TPoint3D empty_at;
  };
  const Row rows[] = {{0, {15, 0, 0}, {0, -15, 0}}, {M_PI / 2, {0, -15, 0}, {15, 0, 0}}};
  for (const Row& r : rows) {
    viewport->SetViewTwist(r.twist);
    view->RenderFrame();
    EXPECT_TRUE(drawn_at(r.model_at)) << r.twist;
    EXPECT_FALSE(drawn_at(r.empty_at)) << r.twist;
    EXPECT_FALSE(drawn_at({0, 15, 0})) << r.twist;
  }
}

TEST_F(ViewportRenderTest, AViewHeightOf0ShowsTheBorderOnly) {
  AddModel(75, 125, -25, 25);
  viewport->SetViewHeight(0);
  view->RenderFrame();
  EXPECT_FALSE(drawn_at({0, 0, 0}));
  EXPECT_TRUE(drawn_near(top_border));
}

}  // namespace
}  // namespace cad
