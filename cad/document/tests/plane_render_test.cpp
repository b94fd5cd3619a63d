// A plane drawn through the whole document into an off-screen OpenGL context (EGL): as one
// quad or as tiles it covers its rectangle and nothing else, and edge-on it covers nothing.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "cad/document/cad_document.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/surfaces/plane.h"
#include "cad/render/testing/gl_context_required.h"
#include "cad/render/testing/offscreen_gl_context.h"

namespace cad {
namespace {

using test_support::OffscreenGLContext;
using Rgb = std::array<uint8_t, 3>;

class PlaneDocumentRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gl.Ok()) CAD_END_TEST_WITHOUT_GL_CONTEXT("no off-screen OpenGL context: " << gl.Reason());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-10, 10, -10, 10, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    document.New(true);
    document.SetCurrentColIndex(1);  // red
  }

  // A 10 x 6 plane about (2, 0, 0) with the given normal and style, drawn alone.
  void Draw(const TPoint3D& normal, TPlaneStyles style) {
    TUniversalCADObject& construction = *document.GetCurrentConstruction();
    construction.PrepareEntityList();
    TPlane_* plane = construction.GetEntities()->AddPlane(1, 1, 0, normal, 0, 0, {2, 0, 0});
    plane->SetWidth(10);
    plane->SetHeight(6);
    plane->SetStyle(style);
    plane->SetXTiles(4);
    plane->SetYTiles(3);
    gl.Clear();
    TRenderContextInfo rci;
    document.Render(rci, true, true);
  }

  // Pixels are half units: the plane spans x -3 .. 7 (pixels 14 .. 34), y -3 .. 3 (14 .. 26).
  void ExpectTheRectangleOnly() {
    EXPECT_NE(gl.Pixel(24, 20), background) << "centre";
    EXPECT_NE(gl.Pixel(15, 15), background) << "lower left";
    EXPECT_NE(gl.Pixel(33, 25), background) << "upper right";
    EXPECT_EQ(gl.Pixel(12, 20), background) << "left of it";
    EXPECT_EQ(gl.Pixel(24, 28), background) << "above it";
  }

  OffscreenGLContext gl{40, 40};
  TCAD_Document document;
  const Rgb background{0, 0, 0};
};

TEST_F(PlaneDocumentRenderTest, TheQuadCoversTheRectangle) {
  Draw(ZAxis3D, TPlaneStyles{psSingleQuad});
  ExpectTheRectangleOnly();
}

TEST_F(PlaneDocumentRenderTest, TheTilesCoverTheRectangle) {
  Draw(ZAxis3D, TPlaneStyles{psTileTexture});
  ExpectTheRectangleOnly();
}

TEST_F(PlaneDocumentRenderTest, APlaneSeenEdgeOnCoversNothing) {
  Draw({1, 0, 0}, TPlaneStyles{psSingleQuad});
  for (int x = 0; x < 40; x += 3) {
    for (int y = 0; y < 40; y += 3) EXPECT_EQ(gl.Pixel(x, y), background) << x << "," << y;
  }
}

}  // namespace
}  // namespace cad
