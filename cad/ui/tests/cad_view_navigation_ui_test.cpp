// Zoom, pan and rotation driven the user's way: the view's buttons and mouse gestures on the
// viewer of the real host form, each picture rendered off screen and measured.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "cad/document/tests/document_doubles.h"
#include "cad/document/tests/filled_square.h"
#include "cad/entities/tests/keep_gl_driver_loaded.h"
#include "cad/render/testing/gl_context_required.h"
#include "cad/render/testing/offscreen_gl_context.h"
#include "cad/ui/cad_main_form.h"
#include "cad/ui/cad_view_widget.h"

namespace cad::ui {
namespace {

// Where the red square lies in the picture, in window pixels (top-down), edges included.
struct Box {
  // The defaults describe an empty box: right - left + 1 = -1 - 0 + 1 = 0. Edges are inclusive, so
  // columns 3 to 7 are 5 wide.
  int left = 0, top = 0, right = -1, bottom = -1;
  [[nodiscard]] int width() const { return right - left + 1; }
  [[nodiscard]] int height() const { return bottom - top + 1; }
  // Dividing by 2.0 keeps the half pixel of an even width: columns 10 to 13 have their centre at
  // 11.5.
  [[nodiscard]] double cx() const { return (left + right) / 2.0; }
  [[nodiscard]] double cy() const { return (top + bottom) / 2.0; }
};

class CadViewNavigationUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "cad_ui_tests";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QApplication>(argc, argv);
    form = std::make_unique<TCADMainForm>(nullptr, [](std::chrono::milliseconds) {});
    // 511 sets the bits of all nine buttons, so the tests can click them by index.
    form->ChangeToPlanvex(true, 511);
    form->show();
    widget = form->CADViewPanel->findChild<CadViewWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(widget, nullptr);
    view = widget->View();
    document = form->GetDocument();
    // 20 units on a view that shows about 100 across its width.
    test_support::add_filled_square(*document, -10, -10, 10, 10);
    // Two invisible points far out keep the drawing wider than the view, so both scroll bars
    // stay and the viewer keeps its size through every gesture.
    for (double corner : {-2000.0, 2000.0}) {
      test_support::add_entity(*document->GetCurrentConstruction(), "far")->offset = {corner,
                                                                                      corner, 0};
    }
    // render() reads an area of the viewer's size from this context, so 800 x 600 has to cover the
    // viewer.
    gl = std::make_unique<test_support::OffscreenGLContext>(800, 600);
    if (!gl->Ok())
      CAD_END_TEST_WITHOUT_GL_CONTEXT("no off-screen OpenGL context: " << gl->Reason());
  }
  // The form goes first, while the context its view has drawn in still exists. The application
  // goes last, after the deferred deletions.
  void TearDown() override {
    form.reset();
    gl.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    cad::test_support::keep_gl_driver_loaded();
    app.reset();
  }

  // The viewer's picture, top row first, RGB.
  std::vector<uint8_t> render() {
    // The viewer may have a context of its own, so the off-screen one is made current before the
    // frame is drawn and read.
    gl->MakeCurrent();
    view->RenderFrame();
    const int w = view->GetViewerWidth(), h = view->GetViewerHeight();
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    // Rows are packed without padding, which the index arithmetic below relies on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        // OpenGL delivers the bottom row first. With h = 200, picture row 0 comes from row 199 of
        // the buffer, and the alpha byte is dropped on the way.
        const size_t from = (static_cast<size_t>(h - 1 - y) * w + x) * 4;
        const size_t to = (static_cast<size_t>(y) * w + x) * 3;
        std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(from), 3,
                    rgb.begin() + static_cast<std::ptrdiff_t>(to));
      }
    }
    return rgb;
  }
  // Rows are as wide as the viewer was when the picture was made, so a picture must be read before
  // the viewer changes size. The coordinates are not checked.
  std::array<uint8_t, 3> pixel(const std::vector<uint8_t>& picture, int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * view->GetViewerWidth() + x) * 3;
    return {picture[i], picture[i + 1], picture[i + 2]};
  }
  Box square() {
    const std::vector<uint8_t> picture = render();
    // The start values lie beyond any picture, so the first red pixel sets all four edges. Without
    // a red pixel right stays -1 and the width comes out negative.
    Box box{1 << 20, 1 << 20, -1, -1};
    for (int y = 0; y < view->GetViewerHeight(); ++y) {
      for (int x = 0; x < view->GetViewerWidth(); ++x) {
        // Only pure red counts; a pixel blended at the square's edge is left out, one reason for
        // the tolerances in the tests.
        if (pixel(picture, x, y) != std::array<uint8_t, 3>{255, 0, 0}) continue;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
               std::max(box.bottom, y)};
      }
    }
    return box;
  }
  // A band-coloured pixel: (0.5, 0.5, 1) in eight bits.
  static bool band(const std::array<uint8_t, 3>& p) {
    // 0.5 * 255 is 127.5, which may be stored as 127 or 128, so both are accepted.
    return p[0] >= 127 && p[0] <= 128 && p[1] >= 127 && p[1] <= 128 && p[2] == 255;
  }
  static int band_pixels(const std::vector<uint8_t>& picture) {
    int n = 0;
    for (size_t i = 0; i + 2 < picture.size(); i += 3) {
      n += band({picture[i], picture[i + 1], picture[i + 2]}) ? 1 : 0;
    }
    return n;
  }
  void click(int button) { QTest::mouseClick(widget->Buttons()[button], Qt::LeftButton); }
  QWidget* viewer() const { return widget->Viewer(); }
  // A mouse move without a button, as the viewer gets it while it tracks the mouse.
  void hover(QPoint p) {
    QMouseEvent move(QEvent::MouseMove, p, viewer()->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewer(), &move);
  }

  std::unique_ptr<QApplication> app;
  std::unique_ptr<TCADMainForm> form;
  std::unique_ptr<test_support::OffscreenGLContext> gl;
  // These three point into objects that go away with the form and must not be used after it is
  // reset.
  CadViewWidget* widget = nullptr;
  TCAD_View* view = nullptr;
  TCAD_Document* document = nullptr;
};

// The values are the positions in Buttons(), counted from 0: kGroesser is 3 and kRotate is 6.
enum : int { kAlles, kVorher, kFenster, kGroesser, kKleiner, kPan, kRotate };

TEST_F(CadViewNavigationUiTest, ZoomButtonsScaleThePictureAndStepBack) {
  const Box start = square();
  // Above 50 pixels a zoom step changes the width by more than 12, which the tolerance of 1 pixel
  // cannot hide.
  ASSERT_GT(start.width(), 50);
  click(kGroesser);
  const Box larger = square();
  // One step enlarges by a quarter: a square 100 pixels wide becomes 125 wide.
  EXPECT_NEAR(larger.width(), start.width() * 1.25, 1);
  EXPECT_NEAR(larger.height(), start.height() * 1.25, 1);
  // The smaller step has to undo the larger one exactly, a factor of 1 / 1.25 = 0.8.
  click(kKleiner);
  EXPECT_NEAR(square().width(), start.width(), 1);
  click(kGroesser);
  // Goes back to the view before the last enlargement, which here has the size and place of the
  // start.
  click(kVorher);
  const Box back = square();
  EXPECT_NEAR(back.width(), start.width(), 1);
  EXPECT_NEAR(back.cx(), start.cx(), 1);
}

TEST_F(CadViewNavigationUiTest, AWindowDraggedOpenShowsItsBandThenFillsTheView) {
  const Box start = square();
  const int W = view->GetViewerWidth(), H = view->GetViewerHeight();
  // A window of 300 x 200 around a point left of and above the square's centre.
  const QPoint p1(static_cast<int>(start.cx()) - 170, static_cast<int>(start.cy()) - 120);
  // The window's centre is p1 + (150, 100), about 20 pixels left of and above the square's centre.
  // A zoom about the wrong point would therefore show up in the position checks at the end.
  const QPoint p2 = p1 + QPoint(300, 200);
  click(kFenster);
  EXPECT_TRUE(widget->Buttons()[kFenster]->isChecked());
  QTest::mousePress(viewer(), Qt::LeftButton, {}, p1);
  QTest::mouseMove(viewer(), p2);
  // Rendered while the button is still held, as the band is gone after the release.
  const std::vector<uint8_t> open = render();
  EXPECT_TRUE(band(pixel(open, p1.x() + 150, p1.y()))) << "top edge";
  EXPECT_TRUE(band(pixel(open, p1.x(), p1.y() + 100))) << "left edge";
  EXPECT_TRUE(band(pixel(open, p2.x(), p2.y() - 100))) << "right edge";
  QTest::mouseRelease(viewer(), Qt::LeftButton, {}, p2);
  EXPECT_FALSE(widget->Buttons()[kFenster]->isChecked());
  EXPECT_EQ(document->Zoom->GetZoomStatus(), zsNothing);

  EXPECT_EQ(band_pixels(render()), 0);
  // The tighter direction decides, so that the whole window fits. For a viewer of 600 x 280 it
  // would be min(2, 1.4) = 1.4.
  const double factor = std::min(static_cast<double>(W) / 300, static_cast<double>(H) / 200);
  const Box zoomed = square();
  // A square cut off at the top or bottom would give a wrong centre, so the measurements below
  // need it whole.
  ASSERT_TRUE(zoomed.top > 0 && zoomed.bottom < H - 1) << "the square lies inside the view";
  EXPECT_NEAR(zoomed.width(), start.width() * factor, 2);
  // The window's centre now lies in the middle of the view.
  const double wx = p1.x() + 150.0, wy = p1.y() + 100.0;
  // The square keeps its offset from the window's centre, enlarged by the factor: about 20 pixels
  // become 28 at a factor of 1.4.
  EXPECT_NEAR(zoomed.cx(), W / 2 + (start.cx() - wx) * factor, 2);
  EXPECT_NEAR(zoomed.cy(), H / 2 + (start.cy() - wy) * factor, 2);
}

TEST_F(CadViewNavigationUiTest, TheButtonPanFollowsTheMouseWithTheHandCursor) {
  const Box start = square();
  // Kept to check that the end of the pan brings the earlier cursor back.
  const Qt::CursorShape before = viewer()->cursor().shape();
  click(kPan);
  EXPECT_TRUE(widget->Buttons()[kPan]->isChecked());
  EXPECT_EQ(viewer()->cursor().shape(), Qt::PointingHandCursor);
  // This pan needs no held button: one click starts it, plain moves drag the picture and a second
  // click ends it.
  QTest::mouseClick(viewer(), Qt::LeftButton, {}, QPoint(100, 100));
  hover(QPoint(100, 100));  // where the drag starts
  hover(QPoint(130, 80));
  const Box moved = square();
  // From (100, 100) to (130, 80) is 30 to the right and 20 up, and the square moves by the same
  // pixels.
  EXPECT_NEAR(moved.left, start.left + 30, 1);
  EXPECT_NEAR(moved.top, start.top - 20, 1);
  QTest::mouseClick(viewer(), Qt::LeftButton, {}, QPoint(130, 80));  // ends the pan
  EXPECT_FALSE(widget->Buttons()[kPan]->isChecked());
  EXPECT_EQ(viewer()->cursor().shape(), before);
  // After the pan has ended, a move must leave the picture where it is.
  hover(QPoint(200, 200));
  EXPECT_NEAR(square().left, moved.left, 1);
}

TEST_F(CadViewNavigationUiTest, AnArcballDragTurnsThePictureAndItsEndReleasesTheButton) {
  const std::vector<uint8_t> before = render();
  click(kRotate);
  EXPECT_TRUE(widget->Buttons()[kRotate]->isChecked());
  // A drag of 90 pixels straight up. Only the fact that the picture changes is checked, not the
  // angle.
  QTest::mousePress(viewer(), Qt::LeftButton, {}, QPoint(200, 150));
  QTest::mouseMove(viewer(), QPoint(200, 60));
  QTest::mouseRelease(viewer(), Qt::LeftButton, {}, QPoint(200, 60));
  EXPECT_FALSE(widget->Buttons()[kRotate]->isChecked());
  EXPECT_EQ(document->Zoom->GetZoomStatus(), zsNothing);
  EXPECT_NE(render(), before);
}

TEST_F(CadViewNavigationUiTest, ALimitedRightDragStopsAtItsLimit) {
  TCAD_Zoom& zoom = *document->Zoom;
  // The 60 is the limit that both drags below run into, and mbRight ties the rotation to the right
  // button.
  zoom.GetMouseInteraction().EnableRotateXZ(-30, 60, -35995, 36005, 1.0, mbRight);
  const Matrix start = view->GetRootGLObject().GetMatrix();
  // Matrix and angles are put back first, so each drag starts from the same position and the two
  // pictures can be compared. The move is split in two, and 250 - 200 = 50 keeps even the longer
  // drag at a positive y.
  const auto drag_up = [&](int pixels) {
    view->GetRootGLObject().SetMatrix(start);
    zoom.RotateNew_ResetAngles();
    QTest::mousePress(viewer(), Qt::RightButton, {}, QPoint(200, 250));
    QTest::mouseMove(viewer(), QPoint(200, 250 - pixels / 2));
    QTest::mouseMove(viewer(), QPoint(200, 250 - pixels));
    QTest::mouseRelease(viewer(), Qt::RightButton, {}, QPoint(200, 250 - pixels));
    return render();
  };
  const std::vector<uint8_t> flat = render();
  const std::vector<uint8_t> hundred = drag_up(100);
  EXPECT_DOUBLE_EQ(zoom.GetRotateNewCurrentAngle1(), 60);
  EXPECT_EQ(zoom.GetZoomStatus(), zsNothing);
  EXPECT_NE(hundred, flat);
  // Twice the way gives the very same picture, so the matrix stops at the limit and not just the
  // reported angle.
  EXPECT_EQ(drag_up(200), hundred);
  EXPECT_DOUBLE_EQ(zoom.GetRotateNewCurrentAngle1(), 60);
}

}  // namespace
}  // namespace cad::ui
