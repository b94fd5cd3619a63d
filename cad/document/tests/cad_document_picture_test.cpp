// The document rendered off screen into pictures: tiles, the perspective pre-render, what
// stays out of the picture, the live view left as it was, and the failures.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "cad/document/cad_document.h"
#include "cad/document/tests/filled_square.h"
#include "cad/document/tests/view_host_double.h"
#include "cad/render/offscreen_gl_target.h"
#include "cad/render/testing/gl_context_required.h"

namespace cad {
namespace {

using Rgb = std::array<uint8_t, 3>;

// A snap object that has caught a point and marks it with a green square over the picture.
class CaughtFang : public TCAD_Fang {
 public:
  using TCAD_Fang::TCAD_Fang;
  // Raises the inherited flag directly, so a caught point is there without a mouse move or a timer
  // tick.
  void catch_point() { FPunktGefangen = true; }
  void RenderFangPoint() override {
    // With identity in both matrix stacks the rectangle from -1 to 1 covers the whole viewport,
    // whatever the camera. A marker that reached a picture would therefore turn it green. Both
    // matrices are popped again, and the mode ends as GL_MODELVIEW.
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glColor3f(0, 1, 0);
    glRectf(-1, -1, 1, 1);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
  }
};

// A document with a red square (-10 .. 10) shown by a live view of 200 x 150 on white; the
// live view's frames go into an off-screen target of their own.
class DocumentPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    try {
      // Where no context can be had, this throws before a view exists, which is why TearDown has
      // to accept a null view.
      live = std::make_unique<OffscreenGLTarget>(200, 150);
    } catch (const EOffscreenGL& e) {
      CAD_END_TEST_WITHOUT_GL_CONTEXT(e.what());
    }
    auto owned = std::make_unique<TCAD_View>();
    view = owned.get();
    view->SetHost(&host);
    document.Initialize(std::move(owned));
    document.New(true);
    view->SetVisibleZoomButtons(0);
    view->SetScrollsVisible(false);
    view->Resize(200, 150);
    square = test_support::add_filled_square(document, -10, -10, 10, 10);
  }
  void TearDown() override {
    // The document still holds the view at this point, so the host is unhooked while both are
    // alive.
    if (view != nullptr) view->SetHost(nullptr);
  }

  std::vector<uint8_t> live_frame() {
    // The frame goes to whatever context is current, and drawing a picture works off screen as
    // well, so the live target is made current before each frame.
    live->MakeCurrent();
    view->RenderFrame();
    return live->ReadRgb();
  }
  static int count(const CadPicture& picture, const Rgb& colour) {
    // The comparison is exact: a pixel blended at an edge counts for neither colour.
    int n = 0;
    for (int y = 0; y < picture.Height; ++y)
      for (int x = 0; x < picture.Width; ++x) n += picture.Pixel(x, y) == colour ? 1 : 0;
    return n;
  }
  // The red square's width in pixels along the middle row.
  static int square_width(const CadPicture& picture) {
    int n = 0;
    for (int x = 0; x < picture.Width; ++x) {
      n += picture.Pixel(x, picture.Height / 2) == Rgb{255, 0, 0} ? 1 : 0;
    }
    return n;
  }

  // Members are destroyed in reverse order: the document goes first, then the host, and the GL
  // target last.
  std::unique_ptr<OffscreenGLTarget> live;
  test_support::RecordingViewHost host;
  TCAD_Document document;
  TCAD_View* view = nullptr;
  test_support::FilledSquare* square = nullptr;
};

TEST_F(DocumentPictureTest, TwoTilesAreTheHalvesOfThePictureTwiceAsWide) {
  // The same drawing in one piece is the reference: two tiles of 60 x 40 side by side make 120 x
  // 40, so each tile must equal its section byte for byte.
  CadPicture whole(120, 40);
  document.DrawMetafile(whole, 1.0);
  ASSERT_GT(count(whole, {255, 0, 0}), 0);
  TMetafilePrint tiles;
  tiles.mcols = 2;
  tiles.mrows = 1;
  tiles.mfiles = {CadPicture(60, 40), CadPicture(60, 40), CadPicture(7, 3)};
  // A 2 x 1 grid uses two tiles. The third is filled with 9 so that any write to it, or a change
  // of its size, would show; it holds 7 * 3 pixels of 3 bytes.
  tiles.mfiles[2].Rgb.assign(tiles.mfiles[2].Rgb.size(), 9);  // past the grid
  document.DrawMetafile(tiles, 1.0);
  EXPECT_EQ(tiles.mfiles[0].Rgb, whole.Section(0, 0, 60, 40).Rgb);
  EXPECT_EQ(tiles.mfiles[1].Rgb, whole.Section(60, 0, 60, 40).Rgb);
  EXPECT_EQ(tiles.mfiles[2].Width, 7);
  EXPECT_EQ(tiles.mfiles[2].Rgb, std::vector<uint8_t>(7 * 3 * 3, 9));
}

TEST_F(DocumentPictureTest, AGridWithoutColumnsOrRowsIsAClearError) {
  // First no columns, then no rows. In both cases the tile must keep the pixels it was constructed
  // with.
  for (const auto& [cols, rows] : {std::pair{0, 1}, std::pair{2, 0}}) {
    TMetafilePrint tiles;
    tiles.mcols = static_cast<uint8_t>(cols);
    tiles.mrows = static_cast<uint8_t>(rows);
    tiles.mfiles = {CadPicture(10, 10)};
    EXPECT_THROW(document.DrawMetafile(tiles, 1.0), platform::Exception);
    EXPECT_EQ(tiles.mfiles[0].Rgb, CadPicture(10, 10).Rgb);
  }
}

TEST_F(DocumentPictureTest, AGridTooLargeForThirtyTwoBitsIsAClearError) {
  struct Case {
    const char* name;
    int32_t width, height;
    uint8_t cols, rows;
    const char* size;  // of the whole picture, in the message
  };
  // The first width is 2^30 * 4 = 2^32, which would wrap to 0 in 32 bits; the height is 2^28 *
  // 255; the last width is 2^31, one more than a signed 32-bit integer holds. The leading space in
  // the expected text makes the match start at the number's first digit.
  const Case cases[] = {
      {"too wide", 1 << 30, 1, 4, 1, " 4294967296 x 1"},
      {"too tall", 2, 1 << 28, 1, 255, " 2 x 68451041280"},
      {"just too wide", 1 << 30, 1, 2, 1, " 2147483648 x 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TMetafilePrint tiles;
    tiles.mcols = c.cols;
    tiles.mrows = c.rows;
    // The size alone: no pixels are needed to be refused.
    tiles.mfiles.resize(1);
    tiles.mfiles[0].Width = c.width;
    tiles.mfiles[0].Height = c.height;
    try {
      document.DrawMetafile(tiles, 1.0);
      FAIL() << "no error";
    } catch (const EOffscreenGL& e) {
      EXPECT_NE(std::string(e.what()).find(c.size), std::string::npos) << e.what();
    }
    // The refusal must come before the tile is resized or given any pixels.
    EXPECT_EQ(tiles.mfiles[0].Width, c.width);
    EXPECT_TRUE(tiles.mfiles[0].Rgb.empty());
  }
}

TEST_F(DocumentPictureTest, APerspectiveCameraRendersTwiceAParallelOneOnce) {
  CadPicture picture(80, 60);
  // The counter adds up over renders, so it is set back before each picture. The parallel camera
  // gives 1 draw, the perspective one 2: the pre-render and the picture itself.
  square->draws = 0;
  document.DrawMetafile(picture, 1.0);
  EXPECT_EQ(square->draws, 1);
  view->GetCamera().SetCameraStyle(csPerspective);
  square->draws = 0;
  document.DrawMetafile(picture, 1.0);
  EXPECT_EQ(square->draws, 2);
  EXPECT_GT(count(picture, {255, 0, 0}), 0);
}

TEST_F(DocumentPictureTest, NoRubberBandSnapMarkerOrRenderHookReachesThePicture) {
  auto* fang = new CaughtFang(&document);
  document.Fang.reset(fang);
  fang->catch_point();
  int hooks = 0;
  document.SetOnAfterRender([&](TRenderContextInfo&, bool, bool) { ++hooks; });
  document.Zoom->ZoomFenster_Start();
  // Starts a zoom window at (10, 10) and pulls it to (190, 140), so a rubber band is pending while
  // the picture is drawn.
  document.Zoom->ZoomFenster_Point({10, 10, 0});
  document.Zoom->PrepareZoomrect({190, 140});
  // The live frame shows both.
  live_frame();
  // One call here proves that the hook is connected; without it the zero for the picture would
  // mean nothing.
  EXPECT_EQ(hooks, 1);
  hooks = 0;

  CadPicture picture(200, 150);
  document.DrawMetafile(picture, 1.0);
  EXPECT_EQ(hooks, 0);
  EXPECT_EQ(count(picture, {0, 255, 0}), 0);
  int band = 0;
  for (int y = 0; y < picture.Height; ++y) {
    for (int x = 0; x < picture.Width; ++x) {
      const Rgb p = picture.Pixel(x, y);
      // Looks for the band's colour: full blue with equal red and green at half intensity, where
      // rounding may give 127 or 128.
      band += p[2] == 255 && p[0] >= 127 && p[0] <= 128 && p[1] == p[0] ? 1 : 0;
    }
  }
  EXPECT_EQ(band, 0);
  // The square must still be there, or an empty picture would pass the checks above.
  EXPECT_GT(count(picture, {255, 0, 0}), 0);
}

TEST_F(DocumentPictureTest, TheLiveViewStaysAsItWas) {
  view->RenderFrame();  // without context: the mapping only
  // Zoom and rotation move the view away from its defaults, so a picture that merely reset the
  // view afterwards would be noticed.
  document.Zoom->Zoom_Groesser();
  view->GetRootGLObject().SetMatrix(TMatrixUtils::RotateMatrix(0.3, {0, 0, 1}));
  const std::vector<uint8_t> before = live_frame();
  const TVector4f position = view->GetCamera().GetPosition();
  const float scale = view->GetCamera().GetSceneScale();
  const Matrix root = view->GetRootGLObject().GetMatrix();
  const int32_t memory = view->GetCamera().GetViewmemory().Count();

  CadPicture picture(90, 70);
  document.DrawMetafile(picture, 1.2);
  document.DrawBitmap2(picture, 2.0, true);

  EXPECT_EQ(view->GetCamera().GetPosition(), position);
  EXPECT_EQ(view->GetCamera().GetSceneScale(), scale);
  // Drawing pictures must not add an entry to the view memory.
  EXPECT_EQ(view->GetCamera().GetViewmemory().Count(), memory);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      EXPECT_EQ(view->GetRootGLObject().GetMatrix().val[r][c], root.val[r][c]);
  EXPECT_EQ(live_frame(), before);
}

TEST_F(DocumentPictureTest, BitmapsShowTheLiveViewUnlessAskedToFit) {
  const std::vector<uint8_t> frame = live_frame();
  document.DrawBitmap(nullptr, 96);  // nothing

  CadPicture bitmap(200, 150);
  // The bitmap has the live view's size, 200 x 150, so its bytes can be compared with the live
  // frame directly.
  document.DrawBitmap(&bitmap, 96);
  EXPECT_EQ(bitmap.DotsPerInch, 96);
  EXPECT_EQ(bitmap.Rgb, frame);

  CadPicture unscaled(200, 150);
  // With the last argument false the factor 3.0 has no effect; with true the drawing is fitted and
  // the square comes out wider.
  document.DrawBitmap2(unscaled, 3.0, false);
  EXPECT_EQ(unscaled.Rgb, frame);
  CadPicture scaled(200, 150);
  document.DrawBitmap2(scaled, 1.0, true);
  EXPECT_GT(square_width(scaled), square_width(unscaled));
  EXPECT_EQ(view->GetViewerWidth(), 200);
}

TEST_F(DocumentPictureTest, APictureBeyondTheContextsLimitIsAClearErrorAndStaysUntouched) {
  // Only the width is extreme: with a height of 4 the buffer stays at 1,200,000 bytes. The fill of
  // 7 shows whether the failed call wrote anything.
  CadPicture huge(100000, 4);
  huge.Rgb.assign(huge.Rgb.size(), 7);
  try {
    document.DrawMetafile(huge, 1.0);
    FAIL() << "no error";
  } catch (const EOffscreenGL& e) {
    EXPECT_NE(std::string(e.what()).find("100000 x 4"), std::string::npos) << e.what();
  }
  EXPECT_EQ(huge.Width, 100000);
  EXPECT_EQ(huge.Rgb, std::vector<uint8_t>(100000 * 4 * 3, 7));
}

// New works without Initialize, but drawing needs a view: a metafile and a bitmap both end in an
// exception.
TEST(DocumentPictureWithoutViewTest, IsAClearError) {
  TCAD_Document document;
  document.New(true);
  CadPicture picture(10, 10);
  EXPECT_THROW(document.DrawMetafile(picture, 1.0), platform::Exception);
  EXPECT_THROW(document.DrawBitmap(&picture, 300), platform::Exception);
}

}  // namespace
}  // namespace cad
