// The load arrows drawn the way a drawing shows them: added to the current construction of a
// real document, rendered by the document into an off-screen OpenGL context (EGL), and seen
// in the picture's pixels.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "cad/document/cad_document.h"
#include "cad/entities/curves/arrow.h"
#include "cad/render/testing/gl_context_required.h"
#include "cad/render/testing/offscreen_gl_context.h"

namespace cad {
namespace {

using test_support::OffscreenGLContext;

constexpr int32_t kArrowsSize = 100;  // one pixel per drawing unit, the origin in the middle
constexpr int16_t kRed = 1;

class LoadArrowsRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gl.Ok()) CAD_END_TEST_WITHOUT_GL_CONTEXT("no off-screen OpenGL context: " << gl.Reason());
    gl.Clear();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-kArrowsSize / 2, kArrowsSize / 2, -kArrowsSize / 2, kArrowsSize / 2, -kArrowsSize / 2,
            kArrowsSize / 2);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    // A white light from the viewer; both sides of a surface are lit, as without the depth
    // test the tube shows its far half, drawn from inside, wherever that came last.
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    document.New(true);
    document.SetCurrentColIndex(kRed);
  }

  // Whether the drawing unit at (x, y) shows the arrows' lit red, paled by the light where
  // the surface faces it, against the black background.
  bool Red(int32_t x, int32_t y) {
    const std::array<uint8_t, 3> rgb = gl.Pixel(x + kArrowsSize / 2, y + kArrowsSize / 2);
    return rgb[0] > 200 && rgb[1] + 20 < rgb[0] && rgb[2] + 20 < rgb[0];
  }

  void Render() {
    TRenderContextInfo rci;
    document.Render(rci, true, true);
  }

  OffscreenGLContext gl{kArrowsSize, kArrowsSize};
  TCAD_Document document;
};

TEST_F(LoadArrowsRenderTest, ForceAndMomentArrowsShowAlongShaftAndTip) {
  TCAD_EntityList& list = *document.GetCurrentConstruction()->GetEntities();
  // A force along world x: in the OCS of that extrusion local x is world y and local z world
  // x, so it starts at world (-30, -20). Shaft 30 long of radius 2, tip 8 long of radius 5.
  TArrow_* force = list.AddArrow(1, 1, 0, XAxis3D, 16, 2, 5, 8, 30, {-20, 0, -30});
  ASSERT_NE(force, nullptr);
  // A moment about z: a half turn of radius 20 around (0, 15) from 0 to 180 degrees, the tube
  // of radius 4 (shaft factor 2), its tip of base radius 6 pointing down at (-20, 15).
  TRoundArrow_* moment = list.AddRoundArrow(1, 1, 0, ZAxis3D, 32, 0, 180, 20, 2, 3, 8, {0, 15, 0});
  ASSERT_NE(moment, nullptr);
  Render();

  struct Row {
    const char* where;
    int32_t x, y;
    bool red;
  };
  const Row rows[] = {
      {"force shaft", -20, -20, true},
      {"force shaft, near its start", -28, -20, true},
      {"force tip", 3, -20, true},
      {"force tip, beside the shaft's radius", 1, -23, true},
      {"beyond the force's apex", 12, -20, false},
      {"beside the shaft", -20, -25, false},
      {"moment tube at the top", 0, 35, true},
      {"moment tube at its start", 20, 16, true},
      {"moment tube, radius 4 out", 0, 38, true},
      {"moment tip", -20, 10, true},
      {"inside the moment's arc", 0, 20, false},
      {"beyond the moment's apex", -20, 2, false},
  };
  for (const Row& r : rows) EXPECT_EQ(Red(r.x, r.y), r.red) << r.where;
}

TEST_F(LoadArrowsRenderTest, AMomentArrowWithAPresetHandleWaitsForItsNotification) {
  TCAD_EntityList& list = *document.GetCurrentConstruction()->GetEntities();
  document.SetCurrentEntityhandle("7F");
  TRoundArrow_* moment = list.AddRoundArrow(1, 1, 0, ZAxis3D, 32, 0, 180, 20, 2, 3, 8, {});
  ASSERT_NE(moment, nullptr);
  Render();
  EXPECT_FALSE(Red(0, 20));
  moment->NotifyChange(nullptr);
  Render();
  EXPECT_TRUE(Red(0, 20));
}

}  // namespace
}  // namespace cad
