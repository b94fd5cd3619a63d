// A lens flare drawn by a document's view into an off-screen context.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "cad/document/cad_document.h"
#include "cad/document/tests/bare_view_document.h"
#include "cad/document/tests/view_host_double.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/scene/flare_random.h"
#include "cad/entities/scene/lens_flare.h"
#include "cad/render/offscreen_gl_target.h"
#include "cad/render/render_point.h"
#include "cad/render/testing/gl_context_required.h"
#include "cad/render/testing/offscreen_gl_context.h"

namespace cad {
namespace {

using Rgb = std::array<uint8_t, 3>;

// A 128 x 96 viewer looking down (1.28 pixels a unit). The flare of size 15 at (25, 15) lies
// 32 pixels right of and 19 above the centre: at GL pixel (96, 67).
class LensFlareRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // If there is no context, set-up ends here and view and entities stay null, so TearDown has to
    // test view before using it.
    if (!gl.Ok()) CAD_END_TEST_WITHOUT_GL_CONTEXT("no off-screen OpenGL context: " << gl.Reason());
    view = test_support::OpenBareView(document, host, 128, 96);
    TUniversalCADObject& construction = *document.GetCurrentConstruction();
    construction.PrepareEntityList();
    entities = construction.GetEntities();
  }
  void TearDown() override {
    // The view belongs to the document, which outlives this call, so the host is detached while
    // both still exist.
    if (view != nullptr) view->SetHost(nullptr);
  }

  TLensFlare_* AddFlare(const TPoint3D& at) {
    auto* flare = static_cast<TLensFlare_*>(entities->AddLensflare(0, at));
    flare->SetSize(15);
    return flare;
  }
  // Renders one frame and reads it back from row 0, the bottom one, as 128 x 96 x 3 = 36864 bytes,
  // so two frames can be compared as whole vectors.
  std::vector<uint8_t> Frame() {
    view->RenderFrame();
    std::vector<uint8_t> pixels;
    for (int y = 0; y < 96; ++y) {
      for (int x = 0; x < 128; ++x) {
        const Rgb p = gl.Pixel(x, y);
        pixels.insert(pixels.end(), p.begin(), p.end());
      }
    }
    return pixels;
  }

  // Members are destroyed in reverse order: the document goes first, then the host, and the
  // context last. Keep this order so the document and its view are torn down while the context
  // exists.
  test_support::OffscreenGLContext gl{128, 96};
  test_support::RecordingViewHost host;
  TCAD_Document document;
  TCAD_View* view = nullptr;
  TCAD_EntityList* entities = nullptr;
  const Rgb background{0, 0, 0};
};

TEST_F(LensFlareRenderTest, OneSeedDrawsTheSamePixelsAtThePointAndKeepsTheGenerator) {
  AddFlare({25, 15, 0});
  // The global generator gets a known state before the first frame. Drawing must leave 4242 in
  // place, or rendering would disturb other users of the generator.
  SetRandSeed(4242);
  const std::vector<uint8_t> first = Frame();
  EXPECT_EQ(GetRandSeed(), 4242U);
  EXPECT_EQ(Frame(), first);
  EXPECT_GT(gl.Pixel(96, 67)[0], 50) << "the glow about the point";
  // Row 29 is row 67 reflected about the centre: 48 + 19 = 67 and 48 - 19 = 29. A flare drawn with
  // y reversed would light this pixel.
  EXPECT_EQ(gl.Pixel(96, 29), background) << "not mirrored";
  EXPECT_EQ(gl.Pixel(10, 90), background);
  GLint depth = 0;
  glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &depth);
  // A depth of 1 is the bottom of the stack. A projection matrix pushed for the flare and not
  // popped would leave 2 or more.
  EXPECT_EQ(depth, 1);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(LensFlareRenderTest, AnotherSeedDrawsAnotherPicture) {
  TLensFlare_* flare = AddFlare({25, 15, 0});
  const std::vector<uint8_t> first = Frame();
  flare->SetSeed(7);
  EXPECT_NE(Frame(), first);
}

TEST_F(LensFlareRenderTest, APickingPassDrawsNothing) {
  TLensFlare_* flare = AddFlare({25, 15, 0});
  // The ordinary frame comes first, then the clear, so whatever is lit afterwards was drawn by the
  // direct BuildList call.
  view->RenderFrame();
  gl.Clear();
  TRenderContextInfo rci;
  rci.drawState = dsPicking;
  rci.buffer = &view->GetSceneBuffer();
  rci.viewPortSize = {128, 96};
  rci.cameraPosition = {0, 0, 1000, 1};
  flare->BuildList(rci, {});
  for (int x = 0; x < 128; x += 4) {
    for (int y = 0; y < 96; y += 4) EXPECT_EQ(gl.Pixel(x, y), background) << x << "," << y;
  }
}

TEST_F(LensFlareRenderTest, ASteadyFlareHasItsSizeOnlyWhereItIsSeen) {
  struct Row {
    const char* name;
    TPoint3D at;
    bool cover;           // a face between the flare and the camera
    float first, second;  // the size in the first and the second frame
  };
  // At 1.28 pixels a unit, x = 200 is 256 pixels right of the centre, well past the half width of
  // 64. The covering face spans 20 to 30 by 10 to 20 at z = 10, around the flare's (25, 15).
  const Row rows[] = {
      {"on screen", {25, 15, 0}, false, 15, 15},
      {"off screen", {200, 15, 0}, false, 0, 0},
      {"behind the camera", {25, 15, 1500}, false, 0, 0},
      {"covered: from the next frame", {25, 15, 0}, true, 15, 0},
  };
  for (const Row& r : rows) {
    entities->Clear();
    if (r.cover) {
      entities->Add3DFace(1, 1, ZAxis3D, 0, {20, 10, 10}, {30, 10, 10}, {30, 20, 10}, {20, 20, 10},
                          0);
    }
    TLensFlare_* flare = AddFlare(r.at);
    view->RenderFrame();
    EXPECT_EQ(flare->GetFlareInstantaneousSize(), r.first) << r.name;
    view->RenderFrame();
    EXPECT_EQ(flare->GetFlareInstantaneousSize(), r.second) << r.name;
  }
}

TEST_F(LensFlareRenderTest, ADynamicFlareLearnsOfItsCoverFromTheFrameBefore) {
  for (const bool cover : {false, true}) {
    entities->Clear();
    if (cover) {
      entities->Add3DFace(1, 1, ZAxis3D, 0, {20, 10, 10}, {30, 10, 10}, {30, 20, 10}, {20, 20, 10},
                          0);
    }
    TLensFlare_* flare = AddFlare({25, 15, 0});
    flare->SetDynamic(true);
    view->RenderFrame();
    // This holds even with the face in place, because the first frame has no earlier result to go
    // by. The second frame is the first that can report the cover.
    EXPECT_TRUE(flare->GetFlareIsNotOccluded()) << cover;
    view->RenderFrame();
    EXPECT_EQ(flare->GetFlareIsNotOccluded(), !cover) << cover;
    // Nothing feeds the elapsed time: the size stays.
    EXPECT_EQ(flare->GetFlareInstantaneousSize(), 0) << cover;
  }
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(LensFlareRenderTest, ARenderPointDrawsTheRaysIntoATextureOnce) {
  TLensFlare_* flare = AddFlare({25, 15, 0});
  TGLRenderPoint& point = view->GetPreRenderPoint();
  flare->SetPreRenderPoint(&point);
  // The repeated call is deliberate: setting the same point again must not register a second
  // callback.
  flare->SetPreRenderPoint(&point);
  EXPECT_EQ(point.CallBackCount(), 1U);
  // The rays texture is drawn in a corner of the frame buffer, over a black square.
  view->SetClientAreaColor(0x404040);
  view->RenderFrame();
  EXPECT_TRUE(flare->HasRaysTexture());
  EXPECT_GT(gl.Pixel(96, 67)[0], 50);
  // The client colour 0x404040 has 64 in all three channels, so a leftover of the black square
  // would show here as 0.
  EXPECT_EQ(gl.Pixel(10, 10), (Rgb{64, 64, 64})) << "the texture's drawing is no part of the frame";
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  flare->SetPreRenderPoint(nullptr);
  EXPECT_EQ(point.CallBackCount(), 0U);
}

TEST(LensFlare, RaysTextureSize) {
  struct Row {
    int32_t size, max, expected;
  };
  // The results are twice the size, rounded up to a power of two and capped at max: 50 gives 100,
  // then 128; 64 gives exactly 128; 100 gives 200, then 256, or 128 under a cap of 128.
  const Row rows[] = {
      {50, 4096, 128}, {64, 4096, 128}, {100, 4096, 256}, {100, 128, 128}, {1, 4096, 2}};
  for (const Row& r : rows) {
    EXPECT_EQ(TLensFlare_::RaysTextureSize(r.size, r.max), r.expected) << r.size;
  }
}

}  // namespace
}  // namespace cad
