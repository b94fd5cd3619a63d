// The rebuilt drawing rendered through its view into an off-screen context: seen from the top
// with a parallel projection, OpenGL's feedback puts the concrete box, the plate outline and
// one rod per anchor where the view's mapping says; the start view renders without error.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "cad/render/testing/gl_context_required.h"
#include "cad/render/testing/offscreen_gl_context.h"
#include "plate_drawing/concrete_extents.h"
#include "plate_drawing/drawing_groups.h"
#include "plate_drawing/tests/plate_drawing_fixture.h"

namespace plate_drawing {
namespace {

constexpr int32_t kWidth = 800;
constexpr int32_t kHeight = 600;

struct WindowPoint {
  double x, y;
};

class PlateRenderTest : public test_support::PlateDrawingTest {
 protected:
  void SetUp() override {
    if (!gl.Ok()) CAD_END_TEST_WITHOUT_GL_CONTEXT("no off-screen OpenGL context: " << gl.Reason());
    view().SetVisibleZoomButtons(0);
    view().SetScrollsVisible(false);
    drawing_->SetPanelSizeSource([] { return platform::TPoint{kWidth, kHeight}; });
    drawing_->Init();
  }

  // Every vertex the frame hands to the rasteriser, in window coordinates (origin bottom
  // left).
  std::vector<WindowPoint> RenderFeedback() {
    std::vector<GLfloat> buffer(1 << 21);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    view().RenderFrame();
    const GLint size = glRenderMode(GL_RENDER);
    EXPECT_GE(size, 0) << "feedback buffer overflow";
    std::vector<WindowPoint> points;
    auto vertex = [&](GLint& i) {
      points.push_back({buffer[static_cast<size_t>(i)], buffer[static_cast<size_t>(i) + 1]});
      i += 3;
    };
    for (GLint i = 0; i < size;) {
      const auto token = static_cast<GLint>(buffer[static_cast<size_t>(i++)]);
      switch (token) {
        case GL_POLYGON_TOKEN: {
          const auto n = static_cast<GLint>(buffer[static_cast<size_t>(i++)]);
          for (GLint k = 0; k < n; ++k) vertex(i);
          break;
        }
        case GL_LINE_TOKEN:
        case GL_LINE_RESET_TOKEN:
          vertex(i);
          vertex(i);
          break;
        case GL_POINT_TOKEN:
        case GL_BITMAP_TOKEN:
        case GL_DRAW_PIXEL_TOKEN:
        case GL_COPY_PIXEL_TOKEN:
          vertex(i);
          break;
        case GL_PASS_THROUGH_TOKEN:
          ++i;
          break;
        default:
          ADD_FAILURE() << "unexpected feedback token " << token;
          return points;
      }
    }
    return points;
  }

  // The frame as OpenGL's feedback hands it to the rasteriser: every primitive with its
  // vertices' window positions and colours.
  std::vector<GLfloat> FrameFeedback() {
    std::vector<GLfloat> buffer(1 << 22);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR, buffer.data());
    glRenderMode(GL_FEEDBACK);
    view().RenderFrame();
    const GLint size = glRenderMode(GL_RENDER);
    EXPECT_GE(size, 0) << "feedback buffer overflow";
    buffer.resize(static_cast<size_t>(std::max(size, 0)));
    return buffer;
  }

  // Where the view maps a drawing point, as a window point.
  WindowPoint Mapped(const cad::TPoint3D& P) {
    const platform::TPoint p = view().CAD_to_Screen(P, nullptr);
    return {static_cast<double>(p.X), static_cast<double>(kHeight - p.Y)};
  }
  // The nearest drawn vertex's distance from a window point.
  static double Nearest(const std::vector<WindowPoint>& Points, const WindowPoint& To) {
    double best = 1e9;
    for (const WindowPoint& p : Points) best = std::min(best, std::hypot(p.x - To.x, p.y - To.y));
    return best;
  }
  // Drawn vertices at Radius (within a pixel) around a window point.
  static int CountAt(const std::vector<WindowPoint>& Points, const WindowPoint& Centre,
                     double Radius) {
    int n = 0;
    for (const WindowPoint& p : Points) {
      n += std::abs(std::hypot(p.x - Centre.x, p.y - Centre.y) - Radius) <= 1.0;
    }
    return n;
  }

  cad::test_support::OffscreenGLContext gl{kWidth, kHeight};
};

TEST_F(PlateRenderTest, SeenFromTheTopBoxPlateAndRodsLieWhereTheyBelong) {
  // Top view, parallel projection, zoomed to the whole drawing.
  view().Reset_Matrix();
  view().GetCamera().SetCameraStyle(cad::csOrthogonal);
  view().RenderFrame();  // the mapping follows the first frame
  view().Zoom_Alles(document().GetCurrentSpace());
  view().RenderFrame();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

  // A known scale: 500 mm along drawing x and along drawing y map to the same pixel length.
  const WindowPoint origin = Mapped({0, 0, 0});
  const double scale =
      std::hypot(Mapped({500, 0, 0}).x - origin.x, Mapped({500, 0, 0}).y - origin.y) / 500;
  EXPECT_NEAR(std::hypot(Mapped({0, 500, 0}).x - origin.x, Mapped({0, 500, 0}).y - origin.y) / 500,
              scale, 0.005);
  EXPECT_NEAR(Mapped({100, 0, 0}).y, origin.y, 1);  // drawing x runs across the picture
  ASSERT_GT(scale, 0.5);

  // The texts (anchor numbers, dimension values, load values) draw glyph outlines whose vertices
  // could ring a point by chance: only the bodies are looked at here.
  for (const char* group : {"Massketten", "Lasten"}) {
    const cad::TUniversalCADList& parts = *FindNode(document(), group)->GetChildList();
    for (int32_t i = 0; i < parts.Count(); ++i) {
      cad::TUniversalCADObject& part = *parts.Get(i);
      if (!part.GetName().ends_with("_Pfeil")) part.SetVisible(false);
    }
  }
  const std::vector<WindowPoint> drawn = RenderFeedback();
  ASSERT_FALSE(drawn.empty());
  const double left = ConcreteLeftX(params_), right = ConcreteRightX(params_);
  const double bottom = ConcreteBottomY(params_), top = ConcreteTopY(params_);
  for (const cad::TPoint3D& corner :
       {cad::TPoint3D{left, top, 0}, cad::TPoint3D{right, top, 0}, cad::TPoint3D{right, bottom, 0},
        cad::TPoint3D{left, bottom, 0}}) {
    EXPECT_LE(Nearest(drawn, Mapped(corner)), 1.0) << corner.x << ", " << corner.y;
  }
  // The box spans 850 mm, the plate 250 mm.
  EXPECT_NEAR(Mapped({right, 0, 0}).x - Mapped({left, 0, 0}).x, 850 * scale, 1);
  for (const cad::TPoint3D& corner : {cad::TPoint3D{-125, 125, 0}, cad::TPoint3D{125, 125, 0},
                                      cad::TPoint3D{125, -125, 0}, cad::TPoint3D{-125, -125, 0}}) {
    EXPECT_LE(Nearest(drawn, Mapped(corner)), 1.0) << corner.x << ", " << corner.y;
  }
  // Each anchor's rod (radius 5) shows its ring of vertices, and no rod stands elsewhere.
  for (const cad::TPoint3D& anchor : {cad::TPoint3D{-75, 75, 0}, cad::TPoint3D{75, 75, 0},
                                      cad::TPoint3D{-75, -75, 0}, cad::TPoint3D{75, -75, 0}}) {
    EXPECT_GE(CountAt(drawn, Mapped(anchor), 5 * scale), 8) << anchor.x << ", " << anchor.y;
  }
  // The load arrows stand at the plate's centre, as real 3D arrows.
  EXPECT_GE(CountAt(drawn, Mapped({0, 0, 0}), 5 * scale), 8);
  EXPECT_EQ(CountAt(drawn, Mapped({-75, 0, 0}), 5 * scale), 0);
  EXPECT_EQ(CountAt(drawn, Mapped({75, 0, 0}), 5 * scale), 0);
}

TEST_F(PlateRenderTest, ARebuildAfterEachChangeDrawsWhatAFreshDrawingDraws) {
  anchormodel::TCustomBelastung& loads = *params_.GetBelastung();
  loads.SetBemessungswerte(true);
  loads.SetN(-25000);
  loads.SetVy(4000);
  drawing_->Init();
  struct Change {
    const char* What;
    std::function<void()> Apply;
  };
  const Change changes[] = {
      {"nothing", [] {}},
      {"a load", [&] { loads.SetN(-13000); }},
      {"a load's direction", [&] { loads.SetVy(-4000); }},
      {"the plate's thickness", [&] { geometrie().Seth(35); }},
      {"the plate's width", [&] { geometrie().Setb(300); }},
      {"an edge", [&] { SetEdges(150, 10000, 10000, 80); }},
      {"the anchors",
       [&] {
         SetAnchors({{-90, 60}, {90, 60}, {-90, -60}, {90, -60}});
       }},
      {"a slot", [&] { geometrie().SetLanglochvalue(1); }},
      {"the profile", [&] { params_.GetAnschlussProfil()->Setbp(150); }},
      {"the profile's position", [&] { geometrie().Setey(40); }},
      {"no plate", [&] { geometrie().SetAnkerplatteVorhanden(false); }},
  };
  for (const Change& change : changes) {
    change.Apply();
    drawing_->UpdateGrafik(0);
    const std::vector<GLfloat> rebuilt = FrameFeedback();
    document().New(true);
    drawing_->Init();
    const std::vector<GLfloat> fresh = FrameFeedback();
    ASSERT_FALSE(fresh.empty()) << change.What;
    EXPECT_TRUE(rebuilt == fresh) << "after " << change.What << ": " << rebuilt.size()
                                  << " feedback values rebuilt, " << fresh.size() << " fresh";
  }
}

TEST_F(PlateRenderTest, TheStartViewRendersWithoutErrorAndShowsTheDrawing) {
  // Without a profile its outline has no vertex, and is drawn as nothing.
  params_.GetAnschlussProfil()->SetTypAnschlussprofil(0);
  drawing_->UpdateGrafik(0);
  view().RenderFrame();
  view().Zoom_Alles(document().GetCurrentSpace());
  gl.Clear();
  view().RenderFrame();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_EQ(view().GetCamera().GetCameraStyle(), cad::csPerspective);
  // The plate in the middle of the picture is not the white background.
  const std::array<uint8_t, 3> middle = gl.Pixel(kWidth / 2, kHeight / 2);
  EXPECT_NE(middle, (std::array<uint8_t, 3>{255, 255, 255}));
  EXPECT_EQ(gl.Pixel(2, 2), (std::array<uint8_t, 3>{255, 255, 255}));
}

TEST_F(PlateRenderTest, ThePictureShowsTheDrawingOnWhiteAndZoomsTheViewOnlyTheFirstTime) {
  drawing_->SetButtonFaceColor(0x00D4D0C8);
  cad::CadPicture picture(200, 150);
  cad::TCADCamera& camera = view().GetCamera();
  camera.SetSceneScale(7);
  drawing_->DrawToMetafile(picture);
  EXPECT_NE(camera.GetSceneScale(), 7);
  ASSERT_EQ(picture.Rgb.size(), 200u * 150u * 3u);
  // White round the drawing, the drawing in the middle.
  EXPECT_EQ(picture.Rgb[0], 255);
  const size_t middle = (75u * 200u + 100u) * 3u;
  EXPECT_NE(std::vector<uint8_t>(picture.Rgb.begin() + middle, picture.Rgb.begin() + middle + 3),
            (std::vector<uint8_t>{255, 255, 255}));
  EXPECT_EQ(view().GetClientAreaColor(), 0x00D4D0C8u);
  EXPECT_FALSE(view().IsPainting());

  camera.SetSceneScale(7);
  drawing_->DrawToMetafile(picture);
  EXPECT_EQ(camera.GetSceneScale(), 7);
}

}  // namespace
}  // namespace plate_drawing
