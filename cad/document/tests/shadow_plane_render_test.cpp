// A shadow plane drawn by a document's view into an off-screen context: a spot light over a
// square face over the plane darkens the plane where the face's shadow falls, and only there.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "cad/document/cad_document.h"
#include "cad/document/tests/bare_view_document.h"
#include "cad/document/tests/view_host_double.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/scene/light.h"
#include "cad/entities/surfaces/shadow_plane.h"
#include "cad/render/testing/gl_context_required.h"
#include "cad/render/testing/offscreen_gl_context.h"

namespace cad {
namespace {

using Rgb = std::array<uint8_t, 3>;

// A 64 x 48 viewer looking down on the plane z = 0 (0.64 pixels a unit). The plane spans
// x -30 .. 30, y -5 .. 25. The light at (0, 10, 40) throws the shadow of the 10 x 10 face at
// height 20 around (15, 10) twice as large around (30, 10): half on the plane, half beyond it.
class ShadowPlaneRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gl.Ok()) CAD_END_TEST_WITHOUT_GL_CONTEXT("no off-screen OpenGL context: " << gl.Reason());
    view = test_support::OpenBareView(document, host, 64, 48);
    TUniversalCADObject& construction = *document.GetCurrentConstruction();
    construction.PrepareEntityList();
    entities = construction.GetEntities();
    plane = static_cast<TShadowPlane_*>(entities->NewItem(entity_kind::kShadowPlane));
    plane->SetColIndex(5);  // blue
    plane->SetP1({0, 10, 0});
    plane->SetWidth(60);
    plane->SetHeight(30);
    // Green at half opacity, so a shadowed pixel mixes evenly with the blue plane and differs from
    // plane, face and background.
    plane->SetShadowColor({0, 1, 0, 0.5f});
    // Set after the plane has its own colour, so only the face added next comes out red.
    document.SetCurrentColIndex(1);  // red
    entities->Add3DFace(1, 1, ZAxis3D, 0, {10, 5, 20}, {20, 5, 20}, {20, 15, 20}, {10, 15, 20}, 0);
  }
  // Also runs when SetUp skipped before opening a view, hence the null check.
  void TearDown() override {
    if (view != nullptr) view->SetHost(nullptr);
  }

  // Adds a spot light pointing straight down and ties it to the plane. Without this call the plane
  // has no light to cast shadows from.
  void AddSpotLight() {
    light = entities->AddLight(1, 1, 0, {0, 10, 40}, true, 0, 0, 90, 0, 1, 0, 0xFFFFFF, 0, lsSpot,
                               {0, 0, -1});
    plane->SetShadowedLight(light);
  }

  // Reads the pixel where a drawing point appears. Screen rows count from the top and OpenGL rows
  // from the bottom, so in a viewer 48 high row 0 is read as 47.
  Rgb at(const TPoint3D& p) {
    const platform::TPoint w = view->CAD_to_Screen(p, nullptr);
    return gl.Pixel(w.X, view->GetViewerHeight() - 1 - w.Y);
  }

  // A leaked push or an enabled test would spoil whatever is drawn next. At rest the modelview
  // stack has depth 1 and the attribute stack 0.
  void ExpectStateRestored() {
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1);
    glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 0);
    EXPECT_FALSE(glIsEnabled(GL_STENCIL_TEST));
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_FALSE(glIsEnabled(GL_POLYGON_OFFSET_FILL));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  }

  // Declared first and so destroyed last: the document is destroyed while the context and the host
  // still exist.
  test_support::OffscreenGLContext gl{64, 48};
  test_support::RecordingViewHost host;
  TCAD_Document document;
  TCAD_View* view = nullptr;
  TCAD_EntityList* entities = nullptr;
  TShadowPlane_* plane = nullptr;
  TLight_* light = nullptr;
  const Rgb background{0, 0, 0};
  // The shadow spans x 20 .. 40 and the plane ends at 30, so x 25 is shadowed plane and x 36 lies
  // in the shadow's path but off the plane.
  const TPoint3D shadow_on_plane{25, 10, 0};
  const TPoint3D shadow_beyond{36, 10, 0};
  const TPoint3D plane_only{-20, 10, 0};
  const TPoint3D face{15, 10, 20};
};

TEST_F(ShadowPlaneRenderTest, TheShadowFallsOnThePlaneOnlyAlsoWhenTheDrawingTurns) {
  AddSpotLight();
  int begun = 0, ended = 0;
  // Only calls with the plane as sender count; one per frame gives 2 after both turns.
  plane->SetOnBeginRenderingShadows([&](TObject* sender) { begun += sender == plane; });
  plane->SetOnEndRenderingShadows([&](TObject* sender) { ended += sender == plane; });
  for (const double turn : {0.0, M_PI / 2}) {
    // The whole drawing turns while the tested points keep their drawing coordinates; at() finds
    // their new pixels.
    view->GetRootGLObject().SetMatrix(TMatrixUtils::RotateMatrix(turn, ZAxis3D));
    view->RenderFrame();
    const Rgb lit = at(plane_only);
    const Rgb shadow = at(shadow_on_plane);
    const Rgb caster = at(face);
    EXPECT_GT(lit[2], lit[0] + 60) << "the plane is blue; turn " << turn;
    // Half the plane's colour, half the green shadow colour.
    EXPECT_NEAR(shadow[1], (lit[1] + 255) / 2, 3) << turn;
    EXPECT_NEAR(shadow[2], lit[2] / 2, 3) << turn;
    EXPECT_EQ(at(shadow_beyond), background) << turn;
    EXPECT_GT(caster[0], caster[2] + 60) << "the red face itself; turn " << turn;
    ExpectStateRestored();
  }
  EXPECT_EQ(begun, 2);
  EXPECT_EQ(ended, 2);
}

TEST_F(ShadowPlaneRenderTest, ACameraBehindThePlaneSeesNeitherPlaneNorShadow) {
  AddSpotLight();
  // Turns the plane's normal away from the camera. The face is still drawn, which shows that the
  // frame was not simply empty.
  plane->SetExtrusion({0, 0, -1});
  view->RenderFrame();
  EXPECT_EQ(at(plane_only), background);
  EXPECT_EQ(at(shadow_on_plane), background);
  const Rgb caster = at(face);
  EXPECT_GT(caster[0], caster[2] + 60);
  ExpectStateRestored();
}

TEST_F(ShadowPlaneRenderTest, WithoutALightThePlaneDrawsAlone) {
  view->RenderFrame();
  EXPECT_NE(at(plane_only), background);
  // Equal colours at both points show that no shadow is drawn without a light.
  EXPECT_EQ(at(shadow_on_plane), at(plane_only));
  EXPECT_EQ(at(shadow_beyond), background);
  ExpectStateRestored();
}

// The fourth light component selects the kind: 1 is a position, 0 a direction. From (0, 0, 10)
// through (2, 1, 5) the ray reaches z = 1 after 1.8 times that step, at (3.6, 1.8, 1). Along (1,
// 0, 1) the point drops by 4 and lands on (-2, 1, 1).
TEST(ShadowMatrix, FlattensPointsOntoThePlaneAlongTheLight) {
  struct Row {
    const char* name;
    TVector4f light;
    std::array<float, 3> point, expected;
  };
  const Row rows[] = {
      {"point light", {0, 0, 10, 1}, {2, 1, 5}, {3.6f, 1.8f, 1}},
      {"parallel light", {1, 0, 1, 0}, {2, 1, 5}, {-2, 1, 1}},
  };
  // The plane z = 1.
  for (const Row& r : rows) {
    const TGLMatrixf m = TShadowPlane_::ShadowMatrix({0, 0, 1}, {0, 0, 1}, r.light);
    std::array<float, 4> out{};
    for (int row = 0; row < 4; ++row) {
      // The matrix is indexed column first, as OpenGL stores it, and the point has an implied w of
      // 1.
      out[row] =
          m[0][row] * r.point[0] + m[1][row] * r.point[1] + m[2][row] * r.point[2] + m[3][row];
    }
    // The projection leaves a w other than 1 in general, so the coordinates count only after
    // dividing by it.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(out[i] / out[3], r.expected[i], 1e-5) << r.name;
  }
}

}  // namespace
}  // namespace cad
